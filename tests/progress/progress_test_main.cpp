// The main of the progress tests: a core application (the SQL driver is a plugin, which needs
// one) under an English setting, so that a number written with the machine's setting instead of
// the German way shows up as "0.5".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
