#include "progress/database_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>

#include "progress/schema.h"
#include "progress/sql.h"

namespace kalkora::progress {
namespace {

QString NewConnectionName() {
  // Qt keys connections by name, and a repeated name would replace a connection still in use. The
  // atomic counter keeps names distinct even when connections are made on several threads.
  static std::atomic<int> made{0};
  return QStringLiteral("kalkora-progress-%1").arg(++made);
}

QString JournalOf(const QString& file) { return file + QStringLiteral("-journal"); }

enum class Health { Ready, Newer, Damaged, Failed };

// The settings of the connection, then whether the file is a sound database of this program.
Health Prepare(Connection& connection, const StoreSettings& settings) {
  if (!connection.open()) {
    return KindOfFailure(connection.db().lastError()) == FailureKind::Damaged ? Health::Damaged
                                                                              : Health::Failed;
  }
  const QSqlDatabase& db = connection.db();
  try {
    // The first statement reads the file's header: a file that is no database fails here.
    Run(db, QStringLiteral("PRAGMA journal_mode = DELETE"));
    Run(db, QStringLiteral("PRAGMA synchronous = FULL"));
    Run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    // A limit of 0 or less leaves SQLite's own page limit in place.
    if (settings.pageLimit > 0) {
      Run(db, QStringLiteral("PRAGMA max_page_count = %1").arg(settings.pageLimit));
    }
    QSqlQuery check = Run(db, QStringLiteral("PRAGMA integrity_check"));
    QStringList findings;
    while (Next(check)) findings << check.value(0).toString();
    check.finish();
    // A sound file yields exactly the single row "ok". Any other list, including an empty one,
    // counts as damaged.
    if (findings != QStringList{QStringLiteral("ok")}) return Health::Damaged;
    switch (PrepareSchema(db)) {
      case SchemaState::Ready: return Health::Ready;
      case SchemaState::Newer: return Health::Newer;
      case SchemaState::Foreign: return Health::Damaged;
    }
  } catch (const SqlFailure& failure) {
    return KindOfFailure(failure.error) == FailureKind::Damaged ? Health::Damaged : Health::Failed;
  }
  // Reached only when PrepareSchema returns a value outside the three it is checked for.
  return Health::Failed;
}

}  // namespace

Connection::Connection(const StoreSettings& settings) : name_(NewConnectionName()) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  db_.setDatabaseName(settings.file);
  db_.setConnectOptions(
      QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(settings.busyTimeout.count()));
}

Connection::~Connection() {
  db_.close();
  // db_ is cleared first, so the driver's list holds no other copy when removeDatabase drops the
  // connection.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

bool Connection::open() { return db_.open(); }

QString MoveAside(const QString& file, QDate today) {
  const QString base = file + QStringLiteral(".beschaedigt-") + today.toString(Qt::ISODate);
  QString aside = base;
  // A name is skipped when either the file or its journal already exists there, so a moved journal
  // never lands on an older one. The names run from the plain one to "-2", "-3" and so on.
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(JournalOf(aside)); ++n) {
    aside = base + QStringLiteral("-%1").arg(n);
  }
  if (!QFile::rename(file, aside)) return {};
  // A journal left beside the new file would be played back into it.
  const QString journal = JournalOf(file);
  // If the journal can be neither moved nor deleted, the result is empty even though the file
  // itself was already moved.
  if (QFileInfo::exists(journal) && !QFile::rename(journal, JournalOf(aside)) &&
      !QFile::remove(journal)) {
    return {};
  }
  return aside;
}

OpenedFile OpenProgressFile(const StoreSettings& settings, NoticeBoard& notices, QDate today) {
  OpenedFile opened;
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(QFileInfo(settings.file).absolutePath())) {
    notices.say(NoticeKind::CannotKeep, CannotKeepNotice());
    return opened;
  }
  // A damaged file is moved aside once; a new file that fails as well is not kept.
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto connection = std::make_unique<Connection>(settings);
    const Health health = Prepare(*connection, settings);
    if (health == Health::Ready) {
      opened.state = FileState::Keeping;
      opened.connection = std::move(connection);
      return opened;
    }
    // The connection is released before any renaming, so the file is no longer held open when
    // MoveAside moves it.
    connection.reset();
    if (health == Health::Newer) {
      notices.say(NoticeKind::Newer, NewerFileNotice());
      opened.state = FileState::Newer;
      return opened;
    }
    // A plain failure, such as a locked file, is not moved aside, since the file itself may be
    // sound.
    if (health == Health::Failed) break;
    const QString aside = MoveAside(settings.file, today);
    // If the new file is damaged as well, it is moved aside too and the loop ends, so the learner
    // is then told progress cannot be kept.
    if (aside.isEmpty()) break;
    notices.say(NoticeKind::Damaged, DamagedFileNotice(QFileInfo(aside).fileName()));
  }
  notices.say(NoticeKind::CannotKeep, CannotKeepNotice());
  return opened;
}

}  // namespace kalkora::progress
