// Recording practice runs through the store as an exercise window does: every judged answer is
// committed with its run's totals so far, a run ends evaluated or unfinished, and a run without
// a judged answer leaves nothing behind.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "progress/progress_store.h"
#include "progress/schema.h"
#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

using practice::Verdict;

class Recording : public testing::Test {
 protected:
  void SetUp() override { qputenv("USER", "mia"); }

  // Records `verdicts` as the answers of one run, items 1 … 5 of passes 1 … 3, each a minute
  // after the one before; the codes are "c1", "c2", …
  static void Answer(ProgressStore& store, const std::vector<Verdict>& verdicts, TestClock& clock) {
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
      clock.advance(60 * 1000);
      const std::string code = "c" + std::to_string(i + 1);
      const int pass = 1 + static_cast<int>(i) / 5 % 3;
      const int item = 1 + static_cast<int>(i) % 5;
      EXPECT_TRUE(store.recordAnswer({pass, item, verdicts[i], code}).get()) << i;
    }
  }

  StoreFolder folder_;
  TestClock clock_;
};

// A window that names no diagnosis passes an empty code that points nowhere; the answer is
// committed with an empty code all the same.
TEST_F(Recording, AnAnswerWithoutACodeIsKept) {
  {
    ProgressStore store(folder_.settings(clock_));
    store.runStarted({"frmEinsetzenU", "terme-einsetzen", 1});
    EXPECT_TRUE(store.recordAnswer({1, 1, Verdict::WrongFirst, std::string_view{}}).get());
    EXPECT_TRUE(store.recordAnswer({1, 1, Verdict::RightSecond, {}}).get());
    store.runEnded({0.5f, 2, true});
    EXPECT_EQ(store.takeNotices(), QStringList());
  }
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT verdict || '|' || code || '|' FROM answers ORDER BY id"),
            (QStringList{"wrong-first||", "right-second||"}));
  EXPECT_EQ(file.value("SELECT points || '/' || attempts FROM runs").toString(), "0.5/2");
}

TEST_F(Recording, ARunIsKeptWithEveryJudgedAnswerAndItsEvaluation) {
  // 10 right at once, one right at the second attempt, two shown after two wrong ones:
  // 16 attempts, 10.5 points, 65.625 % rounded to 66.
  std::vector<Verdict> verdicts(10, Verdict::RightFirst);
  verdicts.insert(verdicts.end(),
                  {Verdict::WrongFirst, Verdict::RightSecond, Verdict::WrongFirst,
                   Verdict::WrongSecond, Verdict::WrongFirst, Verdict::WrongSecond});
  const qint64 started = clock_.now();
  {
    ProgressStore store(folder_.settings(clock_));
    store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 2});
    Answer(store, verdicts, clock_);
    clock_.advance(30 * 1000);
    store.runEnded({10.5f, 16, true});
    EXPECT_EQ(store.takeNotices(), QStringList());
  }
  FileReader file(folder_.file());
  EXPECT_EQ(file.value("PRAGMA user_version").toInt(), kSchemaVersion);
  EXPECT_EQ(file.column("SELECT learners.name || '|' || window || '|' || kind || '|' || level || "
                        "'|' || points || '|' || attempts || '|' || percentage || '|' || finished "
                        "FROM runs JOIN learners ON learners.id = learner_id"),
            QStringList{"mia|TfrmEinsetzenU|terme-einsetzen|2|10.5|16|66|1"});
  EXPECT_EQ(file.value("SELECT started FROM runs").toLongLong(), started);
  EXPECT_EQ(file.value("SELECT ended FROM runs").toLongLong(), clock_.now());
  const QStringList answers = file.column(
      "SELECT pass || '/' || item || ' ' || verdict || ' ' || code FROM answers ORDER BY id");
  ASSERT_EQ(answers.size(), 16);
  EXPECT_EQ(answers[0], "1/1 right-first c1");
  EXPECT_EQ(answers[9], "2/5 right-first c10");
  EXPECT_EQ(answers[11], "3/2 right-second c12");
  EXPECT_EQ(answers[15], "1/1 wrong-second c16");
  EXPECT_EQ(file.value("SELECT max(judged) - min(judged) FROM answers").toLongLong(),
            15 * 60 * 1000);
  // The rollback journal is gone after every commit.
  EXPECT_EQ(folder_.entries(), QStringList{"fortschritt.sqlite"});
}

TEST_F(Recording, ARunLeftBeforeTheEvaluationKeepsItsTotalsSoFar) {
  {
    ProgressStore store(folder_.settings(clock_));
    // Closed in the middle: the window's own counters.
    store.runStarted({"TfrmAddSubU", "terme-addieren-subtrahieren", 1});
    Answer(store, {Verdict::RightFirst, Verdict::WrongFirst, Verdict::RightSecond}, clock_);
    store.runEnded({1.5f, 3, false});
    // The program ends during a run: the totals of the answers committed.
    store.runStarted({"TfrmAddSubU", "terme-addieren-subtrahieren", 3});
    Answer(store, {Verdict::WrongFirst, Verdict::WrongSecond, Verdict::RightFirst}, clock_);
  }
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT level || ': ' || points || '/' || attempts || ' ' || percentage || "
                        "'% ' || finished FROM runs ORDER BY id"),
            (QStringList{"1: 1.5/3 50% 0", "3: 1.0/3 33% 0"}));
  EXPECT_EQ(file.value("SELECT count(*) FROM answers").toInt(), 6);
}

TEST_F(Recording, NothingIsTouchedUntilAnAnswerIsJudged) {
  {
    ProgressStore store(folder_.settings(clock_));
    store.runStarted({"TfrmBruchU", "bruchterme-kuerzen", 1});
    store.runEnded({0, 0, false});
    // An answer without a run (never sent by a window) is not kept either.
    EXPECT_FALSE(store.recordAnswer({1, 1, Verdict::RightFirst, ""}).get());
  }
  EXPECT_EQ(folder_.entries(), QStringList());
}

TEST_F(Recording, ANewRunLeavesTheRunBeforeUnfinished) {
  {
    ProgressStore store(folder_.settings(clock_));
    store.runStarted({"TfrmPotenzenU", "potenzen-multiplizieren", 1});
    Answer(store, {Verdict::RightFirst}, clock_);
    store.runStarted({"TfrmPotenzenU", "potenzen-multiplizieren", 2});
    Answer(store, {Verdict::RightFirst, Verdict::RightFirst}, clock_);
    store.runEnded({2, 2, true});
  }
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT level || ' ' || attempts || ' ' || finished FROM runs ORDER BY id"),
            (QStringList{"1 1 0", "2 2 1"}));
  EXPECT_EQ(file.column("SELECT run_id FROM answers ORDER BY id"), (QStringList{"1", "2", "2"}));
}

TEST_F(Recording, RunsBelongToTheLearnerChosenWhenTheyStart) {
  {
    ProgressStore store(folder_.settings(clock_));
    ASSERT_EQ(store.addLearner("Lea"), LearnerChange::Done);
    const std::optional<std::vector<Learner>> learners = store.learners();
    ASSERT_TRUE(learners);
    ASSERT_EQ(learners->size(), 1u);
    ASSERT_TRUE(store.chooseLearner(learners->front().id));
    store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
    Answer(store, {Verdict::RightFirst}, clock_);
    store.runEnded({1, 1, false});
  }
  FileReader file(folder_.file());
  EXPECT_EQ(file.column("SELECT name FROM runs JOIN learners ON learners.id = learner_id"),
            QStringList{"Lea"});
  // Lea was added before anyone needed a learner: the account's one was never made.
  EXPECT_EQ(file.column("SELECT name FROM learners"), QStringList{"Lea"});
}

// A window reports to whatever recorder is set; with none set, to one that keeps nothing.
class CountingRecorder final : public PracticeRecorder {
 public:
  void runStarted(const RunStart&) override { ++calls; }
  void answerJudged(const JudgedAnswer&) override { ++calls; }
  void runEnded(const RunEnd&) override { ++calls; }
  int calls = 0;
};

TEST(RecorderOfTheWindows, IsTheOneSetOrNone) {
  CountingRecorder counting;
  SetRecorder(&counting);
  Recorder().runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
  Recorder().answerJudged({1, 1, Verdict::RightFirst, ""});
  Recorder().runEnded({1, 1, false});
  SetRecorder(nullptr);
  Recorder().runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
  EXPECT_EQ(counting.calls, 3);
}

}  // namespace
}  // namespace kalkora::progress::test
