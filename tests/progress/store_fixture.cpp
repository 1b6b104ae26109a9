/*
 * Gives the progress tests a temporary folder for the store's file, settings that point the store
 * at that file with the test's clock, and a separate reader connection for checking what was
 * written. Reader failures are reported as non-fatal test failures, so one test can go on checking
 * several things, while WriteAll stops the calling test.
 */
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "progress/sql.h"

namespace kalkora::progress::test {
namespace {

// Only the file is set; the reader's settings take no test clock.
StoreSettings ReaderSettings(const QString& file) {
  StoreSettings settings;
  settings.file = file;
  return settings;
}

}  // namespace

QStringList StoreFolder::entries() const {
  return QDir(path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

StoreSettings StoreFolder::settings(const TestClock& clock) const {
  StoreSettings settings;
  settings.file = file();
  settings.clock = clock.clock();
  return settings;
}

// settings_ is declared before connection_, so it is filled in before the connection is built from
// it.
FileReader::FileReader(const QString& file)
    : settings_(ReaderSettings(file)), connection_(settings_) {
  EXPECT_TRUE(connection_.open()) << file.toStdString();
}

QVariant FileReader::value(const QString& statement, const QVariantList& values) const {
  try {
    return RunForValue(db(), statement, values);
  } catch (const SqlFailure& failure) {
    ADD_FAILURE() << statement.toStdString() << ": " << failure.error.text().toStdString();
    return {};
  }
}

QStringList FileReader::column(const QString& statement, const QVariantList& values) const {
  QStringList column;
  // If a statement fails, the rows read before the failure are still returned.
  try {
    QSqlQuery query = Run(db(), statement, values);
    while (query.next()) column << query.value(0).toString();
  } catch (const SqlFailure& failure) {
    ADD_FAILURE() << statement.toStdString() << ": " << failure.error.text().toStdString();
  }
  return column;
}

QString FileReader::integrityCheck() const {
  return column(QStringLiteral("PRAGMA integrity_check")).join(u'\n');
}

QByteArray ReadAll(const QString& file) {
  QFile in(file);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
  return in.readAll();
}

void WriteAll(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
  ASSERT_EQ(out.write(bytes), bytes.size());
}

}  // namespace kalkora::progress::test
