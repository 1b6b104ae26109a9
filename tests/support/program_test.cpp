/*
 * Brings the whole program up before each test and takes it down after, resetting shared state
 * both times so that one test cannot leak into the next. The store settings are installed before
 * the program starts, so it uses the test's own progress file.
 */
#include "program_test.h"

#include <QMenuBar>

#include "app/application.h"
#include "app/program_store.h"
#include "app/window_set.h"
#include "base/random.h"
#include "base/selection.h"
#include "frame/screen.h"

namespace kalkora::test {

void ProcessEvents() {
  QApplication::processEvents();
  QApplication::sendPostedEvents();
}

progress::StoreSettings ProgramTest::storeSettings() const {
  progress::StoreSettings settings;
  settings.file = progressFile();
  return settings;
}

QString ProgramTest::progressFile() const {
  return progressFolder_.filePath(QStringLiteral("fortschritt.sqlite"));
}

void ProgramTest::SetUp() {
  // Set before StartKalkora, so the program starts with this test's store.
  SetProgramStoreSettings(storeSettings());
  selection::ResetSelection();
  // A fixed seed makes the generated exercises the same on every run.
  SetRandomSeed(20261209);
  StartKalkora();
  ProcessEvents();
}

void ProgramTest::TearDown() {
  DestroyWindows();
  // Every setting a test may change is reset here, so the next test starts from the defaults.
  SetProgramStoreSettings(std::nullopt);
  SetScreenSizeForTesting(std::nullopt);
  selection::ResetSelection();
  ClearFixedRandomSeed();
  ProcessEvents();
}

TfrmKalkora& ProgramTest::mainWindow() const { return *Windows().frmKalkora; }

void ProgramTest::clickMenu(const QString& itemName) const {
  auto* item = mainWindow().mainMenu()->findChild<QAction*>(itemName);
  ASSERT_NE(item, nullptr) << itemName.toStdString();
  item->trigger();
  ProcessEvents();
}

QWidget* ProgramTest::openChildWindow() const {
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Of several such windows, the last one in Qt's list is returned.
    if (window != &mainWindow() && window->isVisible() && qobject_cast<KalkoraWindow*>(window)) {
      found = window;
    }
  }
  return found;
}

}  // namespace kalkora::test
