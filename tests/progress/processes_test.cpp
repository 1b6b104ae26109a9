// The file against other processes: a program killed with SIGKILL at random moments keeps every
// answer it reported committed, and the file stays sound; two programs recording into one file
// at the same time lose no row. The programs are progress_recording_child.

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <chrono>
#include <random>
#include <thread>

#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

// The codes of the complete "committed CODE" lines of a program's output.
QStringList CommittedCodes(const QByteArray& output) {
  QStringList codes;
  const QList<QByteArray> lines = output.split('\n');
  // The text after the last line break is a line the program did not finish.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].startsWith("committed ")) codes << QString::fromUtf8(lines[i].mid(10));
  }
  return codes;
}

QStringList StoredCodes(const FileReader& file) { return file.column("SELECT code FROM answers"); }

TEST(KilledProgram, KeepsEveryAnswerItReportedCommittedAndASoundFile) {
  constexpr int kKills = 200;
  StoreFolder folder;
  std::mt19937 random(20261224);
  QStringList reported;
  int killedWhileRecording = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    QProcess child;
    child.start(RECORDING_CHILD, {folder.file(), QStringLiteral("k%1").arg(kill)});
    ASSERT_TRUE(child.waitForStarted()) << kill;
    // A random moment: after 0 … 5 answers were reported, then 0 … 30 ms on, which lands
    // anywhere in the start, the opening of the file, a commit or the time between two.
    const int answersFirst = static_cast<int>(random() % 6);
    QByteArray output;
    while (CommittedCodes(output).size() < answersFirst && child.waitForReadyRead(10'000)) {
      output += child.readAllStandardOutput();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 31));
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished()) << kill;
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << kill << " ended before it was killed";
    output += child.readAllStandardOutput();
    const QStringList codes = CommittedCodes(output);
    if (!codes.isEmpty()) ++killedWhileRecording;
    reported << codes;
  }
  // Most kills came after answers had been committed, so they hit commits and the time between.
  EXPECT_GT(killedWhileRecording, kKills * 3 / 4);

  FileReader file(folder.file());
  EXPECT_EQ(file.integrityCheck(), "ok");
  EXPECT_EQ(file.column("PRAGMA foreign_key_check"), QStringList());
  const QStringList stored = StoredCodes(file);
  const QSet<QString> storedSet(stored.begin(), stored.end());
  QStringList lost;
  for (const QString& code : reported) {
    if (!storedSet.contains(code)) lost << code;
  }
  EXPECT_EQ(lost, QStringList()) << "of " << reported.size() << " reported";
  EXPECT_GE(stored.size(), reported.size());
}

TEST(TwoPrograms, RecordingIntoOneFileAtOnceLoseNoRow) {
  constexpr int kAnswers = 45;
  StoreFolder folder;
  QProcess first;
  QProcess second;
  // Up to 20 ms between two answers: the programs' commits interleave and often wait for each
  // other's lock.
  first.start(RECORDING_CHILD, {folder.file(), "A", QString::number(kAnswers), "20"});
  second.start(RECORDING_CHILD, {folder.file(), "B", QString::number(kAnswers), "20"});
  for (QProcess* child : {&first, &second}) {
    ASSERT_TRUE(child->waitForFinished(120'000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    EXPECT_EQ(CommittedCodes(child->readAllStandardOutput()).size(), kAnswers);
  }
  FileReader file(folder.file());
  EXPECT_EQ(file.integrityCheck(), "ok");
  QStringList expected;
  for (const char* tag : {"A", "B"}) {
    for (int n = 0; n < kAnswers; ++n) expected << QStringLiteral("%1-%2").arg(tag).arg(n);
  }
  QStringList stored = StoredCodes(file);
  stored.sort();
  expected.sort();
  EXPECT_EQ(stored, expected);
  // Each program's runs: three of 15 answers, all evaluated.
  EXPECT_EQ(file.value("SELECT count(*) FROM runs WHERE finished = 1 AND attempts = 15").toInt(),
            2 * kAnswers / 15);
  EXPECT_EQ(file.value("SELECT count(*) FROM learners").toInt(), 1);
}

}  // namespace
}  // namespace kalkora::progress::test
