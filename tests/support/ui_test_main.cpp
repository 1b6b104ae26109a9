// The main of every UI test program: an application on the offscreen platform (unless the
// environment names another), 96 dots per inch, set up as the program sets itself up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "app/application.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  // An English setting: the program writes its numbers the German way on every machine, and
  // the tests must see it do so where the machine's own setting would write "0.5".
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Whatever a test leaves to the program's defaults, the user's own data folder (the
  // learner's progress) stays untouched: the data folder is one of the tests' own.
  const QTemporaryDir dataFolder;
  qputenv("XDG_DATA_HOME", dataFolder.path().toUtf8());
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  kalkora::PrepareApplication(app);
  return RUN_ALL_TESTS();
}
