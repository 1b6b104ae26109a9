#pragma once
// The learner's progress as the running program keeps it: one store, made with the main window
// (which touches nothing: no thread, no file), the recorder the exercise windows report to,
// and opened in the background after the main window's first paint, so that the start stays
// as fast as before. What the store has to tell the learner (a damaged file moved aside, a
// file of a newer version, progress that cannot be kept) is shown once, in an information box.

#include <QObject>
#include <optional>

#include "progress/progress_store.h"

class QWidget;

namespace kalkora {

class ProgramStore : public QObject {
  Q_OBJECT

 public:
  // `mainWindow` is the window the notices are shown over while no other is active.
  explicit ProgramStore(QWidget& mainWindow);
  // The exercise windows report to nobody after this.
  ~ProgramStore() override;
  ProgramStore(const ProgramStore&) = delete;
  ProgramStore& operator=(const ProgramStore&) = delete;

  progress::ProgressStore& store() { return store_; }

  // Opens the file on the store's thread, once; for the main window after its first paint.
  void openInBackground();

 private:
  // Shows the notices not yet shown, each in its own information box.
  void showNotices();

  QWidget& mainWindow_;
  progress::ProgressStore store_;
  bool opening_ = false;
  bool showingNotices_ = false;
};

// The settings the program's store is made with: the file in the user's data folder and the
// system clock, unless tests and tools named their own (a temporary folder, a clock they set),
// so that they never touch the user's progress.
progress::StoreSettings ProgramStoreSettings();
// Settings for the stores made from now on; none: the user's data folder again.
void SetProgramStoreSettings(std::optional<progress::StoreSettings> settings);

}  // namespace kalkora
