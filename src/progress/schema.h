#pragma once
// The tables of the progress file and how an older file is brought up to them. The file's
// version is PRAGMA user_version; each migration takes it one version further, and all that a
// file needs runs in one transaction, so a file is never left half migrated.

#include <QSqlDatabase>

namespace kalkora::progress {

// The version this program writes.
inline constexpr int kSchemaVersion = 1;

enum class SchemaState {
  Ready,  // the file has this program's tables (made or migrated now, if needed)
  Newer,  // a newer program wrote the file: it is left as it is
  // Not this program's tables: a database of something else, or the statements that make
  // the tables changed by damage (which no check of the pages finds)
  Foreign,
};

// Makes or migrates the tables, then compares them with the ones the migrations make in an
// empty database. Throws SqlFailure.
SchemaState PrepareSchema(const QSqlDatabase& db);

}  // namespace kalkora::progress
