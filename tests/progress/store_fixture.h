#pragma once
// What the progress tests share: a store file in a folder of its own, a clock the test sets,
// and a connection of the test's own to look into a file.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <atomic>
#include <memory>

#include "progress/database_file.h"
#include "progress/store_settings.h"

namespace kalkora::progress::test {

inline constexpr qint64 kDay = 24 * 60 * 60 * 1000;
// 1 December 2026, 10:00 UTC.
inline constexpr qint64 kFirstDecember = 1796119200000;

// A clock that stands still until the test moves it; safe to read from the store's thread.
class TestClock {
 public:
  explicit TestClock(qint64 start = kFirstDecember)
      : now_(std::make_shared<std::atomic<qint64>>(start)) {}
  Clock clock() const {
    return [now = now_] { return now->load(); };
  }
  qint64 now() const { return *now_; }
  void set(qint64 ms) { *now_ = ms; }
  void advance(qint64 ms) { *now_ += ms; }

 private:
  std::shared_ptr<std::atomic<qint64>> now_;
};

// A folder of its own with the store's file in it (not made yet).
class StoreFolder {
 public:
  QString path() const { return dir_.path(); }
  QString file() const { return dir_.filePath(QStringLiteral("fortschritt.sqlite")); }
  QStringList entries() const;
  StoreSettings settings(const TestClock& clock) const;

 private:
  QTemporaryDir dir_;
};

// A connection of the test's own to a file, to look at what the store wrote.
class FileReader {
 public:
  explicit FileReader(const QString& file);
  QVariant value(const QString& statement, const QVariantList& values = {}) const;
  QStringList column(const QString& statement, const QVariantList& values = {}) const;
  // "ok" for a sound file.
  QString integrityCheck() const;
  const QSqlDatabase& db() const { return connection_.db(); }

 private:
  StoreSettings settings_;
  Connection connection_;
};

// Bytes of a file, and writing them back.
QByteArray ReadAll(const QString& file);
void WriteAll(const QString& file, const QByteArray& bytes);

}  // namespace kalkora::progress::test

// Readable texts in the failures of the tests.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
