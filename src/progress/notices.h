#pragma once
// What the learner is told when the progress cannot be kept as usual, in plain German. The
// store collects the notices; a window takes and shows them. A file from a newer version and
// a progress that cannot be kept are told once a session, each moved-aside file once.

#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>
#include <set>

namespace kalkora::progress {

enum class NoticeKind { Damaged, Newer, CannotKeep };

// `asideName`: the name the damaged file was given ("fortschritt.sqlite.beschaedigt-2026-12-24").
QString DamagedFileNotice(const QString& asideName);
QString NewerFileNotice();
QString CannotKeepNotice();

// The notices not yet shown. Safe to use from the store's thread and the window's.
class NoticeBoard {
 public:
  void say(NoticeKind kind, const QString& text);
  // The notices said since the last call, oldest first.
  QStringList take();
  // Called (on the thread that says it) after each new notice, for a window that wants to
  // know at once; it calls take() from its own thread.
  void setListener(std::function<void()> listener);

 private:
  std::mutex mutex_;
  QStringList pending_;
  std::set<NoticeKind> said_;
  std::function<void()> listener_;
};

}  // namespace kalkora::progress
