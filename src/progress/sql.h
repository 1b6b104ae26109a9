#pragma once
// Statements on one connection, every value bound, never written into the statement. A
// statement that fails throws SqlFailure, so that the steps of a transaction read as a list;
// the database side of the store catches it and decides what the learner is told.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <type_traits>

namespace kalkora::progress {

struct SqlFailure {
  QSqlError error;
};

// What a failure means for the store.
enum class FailureKind {
  Damaged,      // the file is no database or a damaged one
  Busy,         // another program holds the file locked
  Full,         // the disk or the page limit is full
  NotWritable,  // the file or its folder cannot be written or opened
  Other,
};
FailureKind KindOfFailure(const QSqlError& error);

// Prepares `statement`, binds `values` in order and runs it. A query that returns rows is left
// on them for the caller to read.
QSqlQuery Run(const QSqlDatabase& db, const QString& statement, const QVariantList& values = {});

// Moves to the next row: false after the last one. A row that cannot be read (a damaged page)
// throws, rather than looking like the end.
bool Next(QSqlQuery& query);

// The first column of the first row, or an invalid value when there is no row.
QVariant RunForValue(const QSqlDatabase& db, const QString& statement,
                     const QVariantList& values = {});

// Ends an open transaction without its changes; never throws.
void RollBack(const QSqlDatabase& db);

// Runs `work` inside BEGIN IMMEDIATE … COMMIT: the write lock is taken at the start, so two
// programs writing the same file wait for each other instead of failing at the commit. When
// anything throws, the transaction is rolled back and the failure passed on.
template <typename Work>
auto InTransaction(const QSqlDatabase& db, Work&& work) -> decltype(work()) {
  Run(db, QStringLiteral("BEGIN IMMEDIATE"));
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      Run(db, QStringLiteral("COMMIT"));
    } else {
      auto result = work();
      Run(db, QStringLiteral("COMMIT"));
      return result;
    }
  } catch (...) {
    RollBack(db);
    throw;
  }
}

}  // namespace kalkora::progress
