/*
 * Builds the German notice texts and keeps a board shared by the store's thread, which says
 * notices, and a window, which takes them; one mutex guards the pending texts, the kinds already
 * said and the listener.
 */
#include "progress/notices.h"

namespace kalkora::progress {

QString DamagedFileNotice(const QString& asideName) {
  return QStringLiteral(
             "Die Datei mit deinem Lernfortschritt war beschädigt und konnte nicht "
             "gelesen werden. Sie wurde als „%1“ aufbewahrt, und dein Fortschritt "
             "wird ab jetzt in einer neuen Datei gespeichert.")
      .arg(asideName);
}

QString NewerFileNotice() {
  return QStringLiteral(
      "Dein Lernfortschritt wurde von einer neueren Version von Kalkora "
      "gespeichert. Diese Version lässt die Datei unverändert und speichert "
      "deinen Fortschritt nicht, bis du Kalkora beendest.");
}

QString CannotKeepNotice() {
  return QStringLiteral(
      "Dein Lernfortschritt kann im Moment nicht gespeichert werden. Du kannst "
      "wie gewohnt weiterüben, aber deine Ergebnisse werden nicht aufbewahrt.");
}

void NoticeBoard::say(NoticeKind kind, const QString& text) {
  std::function<void()> listener;
  {
    const std::lock_guard lock(mutex_);
    // Newer and CannotKeep pass only once per board, and any later say of either kind is dropped;
    // Damaged always passes, giving one notice per moved-aside file.
    if (kind != NoticeKind::Damaged && !said_.insert(kind).second) return;
    pending_ << text;
    listener = listener_;
  }
  // Called after the lock is released, so a listener that calls take() at once cannot block on
  // this same mutex.
  if (listener) listener();
}

QStringList NoticeBoard::take() {
  const std::lock_guard lock(mutex_);
  QStringList taken;
  taken.swap(pending_);
  return taken;
}

void NoticeBoard::setListener(std::function<void()> listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

}  // namespace kalkora::progress
