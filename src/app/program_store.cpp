/*
 * Ties the progress store to the running program. The store is made from settings a test can
 * replace, and it stays registered as the recorder for exercise reports while this object exists.
 * Its notices are raised on the store's thread, queued to this object's thread, and shown one box
 * at a time.
 */
#include "app/program_store.h"

#include <QApplication>
#include <QWidget>

#include "frame/information_box.h"

namespace kalkora {
namespace {

// A function-local static, made on first use. It stays empty until SetProgramStoreSettings stores
// settings, and while it is empty ProgramStoreSettings falls back to the defaults.
std::optional<progress::StoreSettings>& chosenSettings() {
  static std::optional<progress::StoreSettings> settings;
  return settings;
}

}  // namespace

progress::StoreSettings ProgramStoreSettings() {
  return chosenSettings().value_or(progress::DefaultStoreSettings());
}

void SetProgramStoreSettings(std::optional<progress::StoreSettings> settings) {
  chosenSettings() = std::move(settings);
}

ProgramStore::ProgramStore(QWidget& mainWindow)
    : mainWindow_(mainWindow), store_(ProgramStoreSettings()) {
  progress::SetRecorder(&store_);
  // Said on the store's thread; shown on the window's.
  store_.setNoticeListener([this] {
    QMetaObject::invokeMethod(this, &ProgramStore::showNotices, Qt::QueuedConnection);
  });
}

ProgramStore::~ProgramStore() {
  progress::SetRecorder(nullptr);
  store_.setNoticeListener({});
}

void ProgramStore::openInBackground() {
  if (opening_) return;
  opening_ = true;
  store_.openInBackground();
}

void ProgramStore::showNotices() {
  // A notice said while a box is open waits for it and is shown after it.
  if (showingNotices_) return;
  showingNotices_ = true;
  // The loop takes notices again after each batch. A notice queued while a box is open re-enters
  // showNotices, returns at the guard, and is picked up by the next take; the loop ends only when
  // a take comes back empty.
  for (QStringList notices = store_.takeNotices(); !notices.isEmpty();
       notices = store_.takeNotices()) {
    for (const QString& notice : notices) {
      QWidget* over = QApplication::activeWindow();
      ShowInformation(over != nullptr ? over : &mainWindow_, notice);
    }
  }
  showingNotices_ = false;
}

}  // namespace kalkora
