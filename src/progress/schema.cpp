#include "progress/schema.h"

#include <array>

#include "progress/sql.h"

namespace kalkora::progress {
namespace {

// Times are milliseconds since 1970 (UTC). A run's `ended` is when it was last recorded: its
// end, or its last judged answer while it is unfinished. Points are whole or half.
void CreateTables(const QSqlDatabase& db) {
  Run(db, QStringLiteral("CREATE TABLE learners ("
                         " id INTEGER PRIMARY KEY,"
                         " name TEXT NOT NULL UNIQUE,"
                         " created INTEGER NOT NULL)"));
  // "chosen-learner": the id of the learner the program records for.
  Run(db, QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
  Run(db, QStringLiteral("CREATE TABLE runs ("
                         " id INTEGER PRIMARY KEY,"
                         " learner_id INTEGER NOT NULL REFERENCES learners(id),"
                         " window TEXT NOT NULL,"
                         " kind TEXT NOT NULL,"
                         " level INTEGER NOT NULL,"
                         " started INTEGER NOT NULL,"
                         " ended INTEGER NOT NULL,"
                         " points REAL NOT NULL,"
                         " attempts INTEGER NOT NULL,"
                         " percentage INTEGER NOT NULL,"
                         " finished INTEGER NOT NULL CHECK (finished IN (0, 1)))"));
  Run(db, QStringLiteral("CREATE INDEX runs_of_row ON runs (learner_id, kind, level, finished,"
                         " ended)"));
  Run(db, QStringLiteral("CREATE INDEX runs_by_time ON runs (learner_id, ended)"));
  Run(db, QStringLiteral("CREATE TABLE answers ("
                         " id INTEGER PRIMARY KEY,"
                         " run_id INTEGER NOT NULL REFERENCES runs(id),"
                         " judged INTEGER NOT NULL,"
                         " pass INTEGER NOT NULL,"
                         " item INTEGER NOT NULL,"
                         " verdict TEXT NOT NULL CHECK (verdict IN ('right-first', 'right-second',"
                         " 'wrong-first', 'wrong-second')),"
                         " code TEXT NOT NULL)"));
  Run(db, QStringLiteral("CREATE INDEX answers_of_run ON answers (run_id, judged)"));
}

// Migration i takes a file from version i to version i + 1.
using Migration = void (*)(const QSqlDatabase&);
constexpr std::array<Migration, kSchemaVersion> kMigrations{CreateTables};

// Every table and index with the statement that made it.
QStringList SchemaOf(const QSqlDatabase& db) {
  QSqlQuery query = Run(db, QStringLiteral("SELECT type || ' ' || name || ' ' || tbl_name || ': ' "
                                           "|| ifnull(sql, '') FROM sqlite_master "
                                           "ORDER BY type, name"));
  QStringList schema;
  while (Next(query)) schema << query.value(0).toString();
  return schema;
}

// The tables the migrations make in an empty database in memory.
const QStringList& ExpectedSchema() {
  static const QStringList expected = [] {
    const QString name = QStringLiteral("kalkora-progress-expected-schema");
    QStringList schema;
    {
      QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      memory.setDatabaseName(QStringLiteral(":memory:"));
      memory.open();
      for (const Migration migration : kMigrations) migration(memory);
      schema = SchemaOf(memory);
      memory.close();
    }
    QSqlDatabase::removeDatabase(name);
    return schema;
  }();
  return expected;
}

}  // namespace

SchemaState PrepareSchema(const QSqlDatabase& db) {
  // The version is read inside the transaction: a second program that made the tables while
  // this one waited for the lock is seen.
  return InTransaction(db, [&db] {
    const int version = RunForValue(db, QStringLiteral("PRAGMA user_version")).toInt();
    if (version > kSchemaVersion) return SchemaState::Newer;
    if (version == 0 &&
        RunForValue(db, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0) {
      return SchemaState::Foreign;
    }
    for (int step = version; step < kSchemaVersion; ++step) kMigrations[step](db);
    if (version != kSchemaVersion) {
      // PRAGMA takes no bound values; the version is this program's own constant.
      Run(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    }
    return SchemaOf(db) == ExpectedSchema() ? SchemaState::Ready : SchemaState::Foreign;
  });
}

}  // namespace kalkora::progress
