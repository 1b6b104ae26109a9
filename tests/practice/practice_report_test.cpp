// What a practice run tells the recorder, as a learner works it from the menu: the run's row
// when it starts, every answer as it is judged, and its end — with the evaluation, or
// unfinished when the window is closed before it. Every window of the exercise menus names the
// row of the menu command that opened it.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "app/window_set.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "practice/evaluation_window.h"
#include "progress/exercise_rows.h"
#include "recorder_spy.h"

namespace kalkora {
namespace {

using practice::Verdict;
using test::ProcessEvents;
using test::ReportedAnswer;

class PracticeReportTest : public test::ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([](const QString&) {});
    TfrmAuswertung::SetStepIntervalForTesting(0);
    spy.install();
  }
  void TearDown() override {
    TfrmAuswertung::SetStepIntervalForTesting(100);
    SetInformationBoxForTesting({});
    ExerciseTest::TearDown();
  }

  QPushButton* button(const char* name) const { return exercise->findChild<QPushButton*>(name); }
  static QString wrong(const std::vector<QString>& right) { return right.front() + "7"; }

  test::RecorderSpy spy;
};

// A pass as the learner answers it: item 1 right, item 2 right at the second attempt, item 3
// wrong twice, items 4 and 5 right.
TEST_F(PracticeReportTest, AnEvaluatedRunReportsItsRowEveryAnswerAndItsEnd) {
  ASSERT_NE(openExercise("menStufe2E"), nullptr);
  std::vector<ReportedAnswer> expected;
  for (int pass = 1; pass <= 3; ++pass) {
    answer(1, rightTexts(1).front());
    answer(2, wrong(rightTexts(2)));
    answer(2, rightTexts(2).front());
    answer(3, wrong(rightTexts(3)));
    answer(3, wrong(rightTexts(3)) + "7");
    answer(4, rightTexts(4).front());
    answer(5, rightTexts(5).front());
    for (const auto& [item, verdict] :
         std::vector<std::pair<int, Verdict>>{{1, Verdict::RightFirst},
                                              {2, Verdict::WrongFirst},
                                              {2, Verdict::RightSecond},
                                              {3, Verdict::WrongFirst},
                                              {3, Verdict::WrongSecond},
                                              {4, Verdict::RightFirst},
                                              {5, Verdict::RightFirst}}) {
      expected.push_back({pass, item, verdict, ""});
    }
    if (pass < 3) button("btnWeiter")->click();
    ProcessEvents();
  }
  ASSERT_EQ(spy.runs.size(), 1u);
  EXPECT_FALSE(spy.runs[0].end.has_value());  // nothing ends before the evaluation

  button("btnAuswertung")->click();
  ProcessEvents();
  TfrmAuswertung& evaluation = *Windows().frmAuswertung;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !evaluation.countUpRunning(); }, 5000));
  ASSERT_EQ(spy.runs.size(), 1u);
  const test::ReportedRun& run = spy.runs[0];
  EXPECT_EQ(run.window, "frmEinsetzenU");
  EXPECT_EQ(run.kind, "terme-einsetzen");
  EXPECT_EQ(run.level, 2);
  EXPECT_EQ(run.answers, expected);
  ASSERT_TRUE(run.end.has_value());
  EXPECT_TRUE(run.end->finished);
  // The end has the totals the evaluation shows: 3 · 3,5 points in 3 · 7 attempts.
  EXPECT_EQ(evaluation.pointsPanel()->text(), "10,5 / 21");
  EXPECT_EQ(run.end->points, 10.5f);
  EXPECT_EQ(run.end->attempts, 21);

  // The evaluation closed, a new run of the same row starts; closed before an answer, it ends
  // unfinished with nothing judged.
  evaluation.findChild<QPushButton*>("btnSchliessen")->click();
  ProcessEvents();
  ASSERT_EQ(spy.runs.size(), 2u);
  EXPECT_EQ(spy.runs[1].kind, "terme-einsetzen");
  EXPECT_EQ(spy.runs[1].level, 2);
  EXPECT_FALSE(spy.runs[1].end.has_value());
  QTest::keyClick(exercise, Qt::Key_Escape);
  ProcessEvents();
  ASSERT_TRUE(spy.runs[1].end.has_value());
  EXPECT_FALSE(spy.runs[1].end->finished);
  EXPECT_EQ(spy.runs[1].end->attempts, 0);
  EXPECT_TRUE(spy.runs[1].answers.empty());
}

TEST_F(PracticeReportTest, AWindowClosedInTheMiddleOfARunEndsItUnfinished) {
  ASSERT_NE(openExercise("menStufe1MultB"), nullptr);  // rows checked by "Prüfen"
  answerRow(1, rightTexts(1));
  std::vector<QString> second = rightTexts(2);
  second.front() += "7";
  answerRow(2, second);
  button("btnWeiter")->click();  // refused: rows are open
  ProcessEvents();
  exercise->close();
  ProcessEvents();

  ASSERT_EQ(spy.runs.size(), 1u);
  const test::ReportedRun& run = spy.runs[0];
  EXPECT_EQ(run.window, "frmBruchU");
  EXPECT_EQ(run.kind, "bruchterme-multiplizieren");
  EXPECT_EQ(run.level, 1);
  EXPECT_EQ(run.answers, (std::vector<ReportedAnswer>{{1, 1, Verdict::RightFirst, ""},
                                                      {1, 2, Verdict::WrongFirst, ""}}));
  ASSERT_TRUE(run.end.has_value());
  EXPECT_FALSE(run.end->finished);
  EXPECT_EQ(run.end->points, 1.0f);
  EXPECT_EQ(run.end->attempts, 2);

  // Opened again, the window starts a new run; nothing more is said of the old one.
  clickMenu("menStufe1MultB");
  ASSERT_EQ(spy.runs.size(), 2u);
  EXPECT_FALSE(spy.runs[1].end.has_value());
}

// The commands of the three "Übungsbeispiele" menus, each level of a kind in order: the rows
// of the exercise menus (their captions are compared with the rows elsewhere).
std::vector<QAction*> ExerciseCommands(const QMenuBar& bar) {
  std::vector<QAction*> commands;
  for (const char* menuName : {"menTermU", "menPotenzU", "menBruchU"}) {
    for (QAction* command : bar.findChild<QMenu*>(menuName)->actions()) {
      if (command->menu() == nullptr) {
        commands.push_back(command);
        continue;
      }
      for (QAction* level : command->menu()->actions()) commands.push_back(level);
    }
  }
  return commands;
}

TEST_F(PracticeReportTest, EveryExerciseCommandReportsItsOwnRow) {
  const std::vector<QAction*> commands = ExerciseCommands(*mainWindow().mainMenu());
  const std::span<const progress::ExerciseRow> rows = progress::ExerciseRows();
  ASSERT_EQ(commands.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(commands[i]->objectName().toStdString());
    spy.runs.clear();
    commands[i]->trigger();
    ProcessEvents();
    QWidget* window = openChildWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(spy.runs.size(), 1u);
    EXPECT_EQ(spy.runs[0].window, window->objectName().toStdString());
    EXPECT_EQ(progress::FindExerciseRow(spy.runs[0].kind, spy.runs[0].level), rows[i]);
    window->close();
    ProcessEvents();
    ASSERT_TRUE(spy.runs[0].end.has_value());
    EXPECT_FALSE(spy.runs[0].end->finished);
  }
}

}  // namespace
}  // namespace kalkora
