// The file under everything a learner's computer can do to it: damaged (random bytes, cut
// short, not a database at all) it is moved aside and a new one made, with one notice; from a
// newer version it is left untouched and nothing is kept; a folder that cannot be written, a
// full disk or a file another program keeps locked: the program goes on, says once that the
// progress cannot be kept, and never waits a second for it.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <functional>
#include <random>

#include "progress/notices.h"
#include "progress/progress_store.h"
#include "progress/schema.h"
#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

using namespace std::chrono_literals;
using practice::Verdict;

const QString kAside = QStringLiteral("fortschritt.sqlite.beschaedigt-2026-12-01");

// Records a run of `answers` answers with the codes CODE-1, CODE-2, …; true when all were
// committed.
bool RecordRun(ProgressStore& store, int answers, const std::string& code = "vorher") {
  store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
  bool committed = true;
  for (int n = 1; n <= answers; ++n) {
    const std::string numbered = code + "-" + std::to_string(n);
    committed &=
        store.recordAnswer({1 + (n - 1) / 5 % 3, 1 + (n - 1) % 5, Verdict::RightFirst, numbered})
            .get();
  }
  store.runEnded({static_cast<float>(answers), answers, false});
  return committed;
}

class StoreFile : public testing::Test {
 protected:
  void SetUp() override { qputenv("USER", "mia"); }

  // A file of the store's with data on several pages: a run recorded, then many more answers
  // of it written at once.
  static void MakeFileWithData(const StoreFolder& folder, const TestClock& clock) {
    {
      ProgressStore store(folder.settings(clock));
      ASSERT_TRUE(RecordRun(store, 1));
    }
    FileReader file(folder.file());
    QSqlQuery(file.db()).exec("BEGIN");
    for (int n = 0; n < 300; ++n) {
      QSqlQuery(file.db()).exec(
          QStringLiteral("INSERT INTO answers (run_id, judged, pass, item, verdict, code) "
                         "VALUES (1, %1, 1, 1, 'wrong-first', 'frueher-%2')")
              .arg(clock.now() + n)
              .arg(n));
    }
    ASSERT_TRUE(QSqlQuery(file.db()).exec("COMMIT"));
  }

  StoreFolder folder_;
  TestClock clock_;
};

// What a damage does to the bytes of a file with data.
struct Damage {
  const char* name;
  std::function<QByteArray(const QByteArray& file)> apply;
};

QByteArray RandomBytes(qsizetype size, std::uint32_t seed) {
  std::mt19937 random(seed);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

const Damage kDamages[] = {
    {"random bytes", [](const QByteArray&) { return RandomBytes(20'000, 1); }},
    {"a text file", [](const QByteArray&) { return QByteArray("Name;Punkte\nmia;12,5\n"); }},
    {"cut within the header", [](const QByteArray& file) { return file.left(60); }},
    {"cut to half", [](const QByteArray& file) { return file.left(file.size() / 2 + 123); }},
    {"last page cut off", [](const QByteArray& file) { return file.left(file.size() - 4096); }},
    {"pages after the first overwritten",
     [](const QByteArray& file) { return file.left(4096) + RandomBytes(file.size() - 4096, 2); }},
};

TEST_F(StoreFile, ADamagedFileIsMovedAsideAndANewOneMade) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    StoreFolder folder;
    MakeFileWithData(folder, clock_);
    const QByteArray damaged = damage.apply(ReadAll(folder.file()));
    WriteAll(folder.file(), damaged);

    {
      ProgressStore store(folder.settings(clock_));
      EXPECT_TRUE(RecordRun(store, 1, "danach"));
      EXPECT_TRUE(RecordRun(store, 1, "noch"));
      EXPECT_EQ(store.takeNotices(), QStringList{DamagedFileNotice(kAside)});
    }
    EXPECT_EQ(folder.entries(), (QStringList{"fortschritt.sqlite", kAside}));
    EXPECT_EQ(ReadAll(folder.path() + "/" + kAside), damaged);
    FileReader file(folder.file());
    EXPECT_EQ(file.integrityCheck(), "ok");
    EXPECT_EQ(file.column("SELECT code FROM answers ORDER BY id"),
              (QStringList{"danach-1", "noch-1"}));
    EXPECT_EQ(file.column("SELECT name FROM learners"), QStringList{"mia"});
  }
}

TEST_F(StoreFile, ADatabaseOfAnotherProgramIsMovedAsideToo) {
  {
    FileReader other(folder_.file());
    QSqlQuery(other.db()).exec("CREATE TABLE kontakte (name TEXT)");
    QSqlQuery(other.db()).exec("INSERT INTO kontakte VALUES ('Oma')");
  }
  const QByteArray theirs = ReadAll(folder_.file());
  ProgressStore store(folder_.settings(clock_));
  EXPECT_TRUE(RecordRun(store, 1));
  EXPECT_EQ(store.takeNotices(), QStringList{DamagedFileNotice(kAside)});
  EXPECT_EQ(ReadAll(folder_.path() + "/" + kAside), theirs);
}

TEST_F(StoreFile, ASecondDamagedFileOfTheDayGetsANameOfItsOwn) {
  WriteAll(folder_.file(), RandomBytes(8192, 3));
  WriteAll(folder_.path() + "/" + kAside, "the first one");
  {
    ProgressStore store(folder_.settings(clock_));
    EXPECT_TRUE(RecordRun(store, 2));
    EXPECT_EQ(store.takeNotices(), QStringList{DamagedFileNotice(kAside + "-2")});
  }
  EXPECT_EQ(folder_.entries(), (QStringList{"fortschritt.sqlite", kAside, kAside + "-2"}));
  EXPECT_EQ(ReadAll(folder_.path() + "/" + kAside), "the first one");
  EXPECT_EQ(FileReader(folder_.file()).value("SELECT count(*) FROM answers").toInt(), 2);
}

// A journal left beside a damaged file belongs to it: played back into the new file, it would
// damage that one too.
TEST(MovingAside, TakesTheJournalAlong) {
  StoreFolder folder;
  WriteAll(folder.file(), "damaged");
  WriteAll(folder.file() + "-journal", "its journal");
  const QString aside = MoveAside(folder.file(), QDate(2026, 12, 24));
  EXPECT_EQ(aside, folder.file() + ".beschaedigt-2026-12-24");
  EXPECT_EQ(folder.entries(), (QStringList{"fortschritt.sqlite.beschaedigt-2026-12-24",
                                           "fortschritt.sqlite.beschaedigt-2026-12-24-journal"}));
  EXPECT_EQ(ReadAll(aside + "-journal"), "its journal");
  // The same day again: the next free name, for the file and its journal.
  WriteAll(folder.file(), "damaged again");
  EXPECT_EQ(MoveAside(folder.file(), QDate(2026, 12, 24)), aside + "-2");
  // Nothing to move.
  EXPECT_EQ(MoveAside(folder.file(), QDate(2026, 12, 24)), QString());
}

// Damage anywhere: random bytes at random places or the file cut at a random length. The store
// either goes on with the file (a sound one, with the new answer in it) or moves it aside as it
// was and starts a new one, and says so exactly then; it never crashes.
TEST_F(StoreFile, AnyDamageIsEitherHarmlessOrMovedAside) {
  MakeFileWithData(folder_, clock_);
  const QByteArray sound = ReadAll(folder_.file());
  int movedAside = 0;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    QByteArray damaged = sound;
    if (seed % 3 == 0) {
      damaged.truncate(1 + static_cast<qsizetype>(random() % (sound.size() - 1)));
    } else {
      const int bytes = 1 + static_cast<int>(random() % 64);
      for (int i = 0; i < bytes; ++i) {
        damaged[static_cast<qsizetype>(random() % sound.size())] = static_cast<char>(random());
      }
    }
    StoreFolder folder;
    WriteAll(folder.file(), damaged);
    QStringList notices;
    {
      ProgressStore store(folder.settings(clock_));
      EXPECT_TRUE(RecordRun(store, 1, "danach"));
      notices = store.takeNotices();
    }
    FileReader file(folder.file());
    EXPECT_EQ(file.integrityCheck(), "ok");
    EXPECT_EQ(file.value("SELECT count(*) FROM answers WHERE code = 'danach-1'").toInt(), 1);
    if (notices.isEmpty()) {
      EXPECT_EQ(folder.entries(), QStringList{"fortschritt.sqlite"});
    } else {
      ++movedAside;
      EXPECT_EQ(notices, QStringList{DamagedFileNotice(kAside)});
      EXPECT_EQ(ReadAll(folder.path() + "/" + kAside), damaged);
      EXPECT_EQ(file.value("SELECT count(*) FROM answers").toInt(), 1);
    }
  }
  // Every cut file and many of the others were damaged beyond use.
  EXPECT_GE(movedAside, 20);
}

TEST_F(StoreFile, AFileOfANewerVersionIsLeftUntouchedAndNothingKept) {
  MakeFileWithData(folder_, clock_);
  {
    FileReader file(folder_.file());
    QSqlQuery(file.db()).exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
  }
  const QByteArray newer = ReadAll(folder_.file());
  const QDateTime modified = QFileInfo(folder_.file()).lastModified();
  {
    ProgressStore store(folder_.settings(clock_));
    EXPECT_FALSE(RecordRun(store, 3, "neu"));
    EXPECT_EQ(store.learners(), std::nullopt);
    EXPECT_EQ(store.addLearner("Lea"), LearnerChange::NotKept);
    EXPECT_EQ(store.takeNotices(), QStringList{NewerFileNotice()});
    EXPECT_FALSE(RecordRun(store, 1, "neu"));
    EXPECT_EQ(store.takeNotices(), QStringList());
  }
  EXPECT_EQ(ReadAll(folder_.file()), newer);
  EXPECT_EQ(QFileInfo(folder_.file()).lastModified(), modified);
  EXPECT_EQ(folder_.entries(), QStringList{"fortschritt.sqlite"});
}

// The program goes on without the store: every call returns, the questions answer nothing, and
// the learner is told once.
void ExpectNothingKeptAndToldOnce(ProgressStore& store) {
  EXPECT_FALSE(RecordRun(store, 3));
  EXPECT_EQ(store.learners(), std::nullopt);
  EXPECT_EQ(store.addLearner("Lea"), LearnerChange::NotKept);
  EXPECT_FALSE(RecordRun(store, 2));
  EXPECT_EQ(store.takeNotices(), QStringList{CannotKeepNotice()});
}

TEST_F(StoreFile, AFolderThatCannotBeMadeKeepsNothing) {
  // The data folder's place is taken by a file (a folder that cannot be written, also for root).
  WriteAll(folder_.path() + "/kalkora", "no folder");
  StoreSettings settings = folder_.settings(clock_);
  settings.file = folder_.path() + "/kalkora/fortschritt.sqlite";
  ProgressStore store(settings);
  ExpectNothingKeptAndToldOnce(store);
}

TEST_F(StoreFile, AFolderWithoutWritePermissionKeepsNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
  {
    ProgressStore store(folder_.settings(clock_));
    ExpectNothingKeptAndToldOnce(store);
  }
  QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(folder_.entries(), QStringList());
}

TEST_F(StoreFile, AFullDiskKeepsWhatWasCommittedAndTellsOnce) {
  StoreSettings settings = folder_.settings(clock_);
  settings.pageLimit = 12;  // the tables take 8 pages
  int committed = 0;
  int refused = 0;
  {
    ProgressStore store(settings);
    store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
    const std::string longCode(300, 'x');
    for (int n = 0; n < 200; ++n) {
      (store.recordAnswer({1, 1, Verdict::WrongSecond, longCode + std::to_string(n)}).get()
           ? committed
           : refused)++;
    }
    EXPECT_EQ(store.takeNotices(), QStringList{CannotKeepNotice()});
  }
  EXPECT_GT(committed, 0);
  EXPECT_GT(refused, 0);
  FileReader file(folder_.file());
  EXPECT_EQ(file.integrityCheck(), "ok");
  EXPECT_EQ(file.value("SELECT count(*) FROM answers").toInt(), committed);
  EXPECT_EQ(file.value("PRAGMA page_count").toInt(), 12);
}

TEST_F(StoreFile, AFileAnotherProgramKeepsLockedNeverHoldsTheProgramUp) {
  ProgressStore store(folder_.settings(clock_));
  ASSERT_TRUE(RecordRun(store, 1));
  FileReader other(folder_.file());
  ASSERT_TRUE(QSqlQuery(other.db()).exec("BEGIN EXCLUSIVE"));

  QElapsedTimer held;
  held.start();
  store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 2});
  std::future<bool> answer = store.recordAnswer({1, 1, Verdict::RightFirst, "gesperrt"});
  EXPECT_LT(held.elapsed(), 100) << "recording an answer waited for the lock";
  held.restart();
  EXPECT_EQ(store.learners(), std::nullopt);
  EXPECT_LT(held.elapsed(), 1000);
  EXPECT_FALSE(answer.get());
  EXPECT_EQ(store.takeNotices(), QStringList{CannotKeepNotice()});

  // Once the other program lets go, answers are kept again, without another notice.
  ASSERT_TRUE(QSqlQuery(other.db()).exec("ROLLBACK"));
  EXPECT_TRUE(store.recordAnswer({1, 2, Verdict::RightFirst, "frei"}).get());
  EXPECT_EQ(store.takeNotices(), QStringList());
  EXPECT_EQ(other.column("SELECT code FROM answers ORDER BY id"),
            (QStringList{"vorher-1", "frei"}));
}

}  // namespace
}  // namespace kalkora::progress::test
