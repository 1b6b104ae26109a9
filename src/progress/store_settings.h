#pragma once
// Where the progress file lies and how the store treats it.

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>

namespace kalkora::progress {

// Milliseconds since 1970 (UTC).
using Clock = std::function<qint64()>;

struct StoreSettings {
  QString file;
  // How long a statement waits for another program's lock before it gives up.
  std::chrono::milliseconds busyTimeout{250};
  // PRAGMA max_page_count when above 0: the file grows to at most this many pages (as on a
  // full disk).
  int pageLimit = 0;
  // How long a caller (a window) waits for the store to answer a question before it goes on
  // without the answer.
  std::chrono::milliseconds longestWait{900};
  Clock clock;  // the current time; the system's clock when empty
};

// The file in the user's data folder: ~/.local/share/kalkora/fortschritt.sqlite. It is the
// program's AppDataLocation (application "kalkora", no organisation), named here so that the
// command line, tests and tools find the same file whatever their own process is called.
QString DefaultProgressFile();

StoreSettings DefaultStoreSettings();

}  // namespace kalkora::progress
