/*
 * Wraps Qt's SQL calls so that every failure becomes a thrown SqlFailure, and sorts a failure by
 * its SQLite result code into the kinds the store handles.
 */
#include "progress/sql.h"

namespace kalkora::progress {
namespace {

// SQLite's primary result codes (the driver reports the extended ones, whose low byte they are).
enum SqliteCode {
  kPermission = 3,
  kBusy = 5,
  kLocked = 6,
  kReadOnly = 8,
  kIoError = 10,
  kCorrupt = 11,
  kFull = 13,
  kCannotOpen = 14,
  kNotADatabase = 26,
};

}  // namespace

FailureKind KindOfFailure(const QSqlError& error) {
  bool ok = false;
  // A native code that is not a number, an empty one included, gives Other; the mask takes the
  // primary code, so an extended code of 261 becomes 5, Busy.
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  if (!ok) return FailureKind::Other;
  switch (code) {
    case kCorrupt:
    case kNotADatabase: return FailureKind::Damaged;
    case kBusy:
    case kLocked: return FailureKind::Busy;
    case kFull: return FailureKind::Full;
    case kPermission:
    case kReadOnly:
    case kCannotOpen:
    case kIoError: return FailureKind::NotWritable;
    default: return FailureKind::Other;
  }
}

QSqlQuery Run(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
  QSqlQuery query(db);
  // Rows are read once and in order, so Qt need not keep them for moving back.
  query.setForwardOnly(true);
  if (!query.prepare(statement)) throw SqlFailure{query.lastError()};
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) throw SqlFailure{query.lastError()};
  return query;
}

bool Next(QSqlQuery& query) {
  if (query.next()) return true;
  if (query.lastError().isValid()) throw SqlFailure{query.lastError()};
  return false;
}

QVariant RunForValue(const QSqlDatabase& db, const QString& statement, const QVariantList& values) {
  QSqlQuery query = Run(db, statement, values);
  return Next(query) ? query.value(0) : QVariant();
}

void RollBack(const QSqlDatabase& db) {
  QSqlQuery query(db);
  // The result is not checked, so this can run inside a catch block without throwing anew.
  query.exec(QStringLiteral("ROLLBACK"));
}

}  // namespace kalkora::progress
