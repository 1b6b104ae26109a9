#pragma once
// Opening the progress file: a connection with the rollback journal, synchronous=FULL and a
// short busy timeout, the file's integrity checked and its tables made or migrated. A file that
// is no database, a damaged one or a database of something else is moved aside as
// "….beschaedigt-DATE" (with its journal) and a new one is made in its place.

#include <QDate>
#include <QSqlDatabase>
#include <memory>

#include "progress/notices.h"
#include "progress/store_settings.h"

namespace kalkora::progress {

// One connection to the progress file, used on the thread that made it. Removed from the
// driver's list when destroyed.
class Connection {
 public:
  explicit Connection(const StoreSettings& settings);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool open();
  const QSqlDatabase& db() const { return db_; }

 private:
  QString name_;
  QSqlDatabase db_;
};

enum class FileState {
  Keeping,      // open: progress is kept
  Newer,        // written by a newer version: left untouched, nothing kept this session
  Unavailable,  // cannot be opened or made now (folder not writable, locked, …)
};

struct OpenedFile {
  FileState state = FileState::Unavailable;
  std::unique_ptr<Connection> connection;  // only while Keeping
};

// Opens the file, making it and its folder when missing; tells `notices` what the learner
// must know. `today` dates a moved-aside file.
OpenedFile OpenProgressFile(const StoreSettings& settings, NoticeBoard& notices, QDate today);

// Moves a damaged file and its journal aside as "FILE.beschaedigt-DATE" (then "-2", "-3", …
// when that name is taken). Returns the new name, or empty when it could not be moved.
QString MoveAside(const QString& file, QDate today);

}  // namespace kalkora::progress
