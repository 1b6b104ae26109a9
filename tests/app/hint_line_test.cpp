// The hint line in every exercise window, over many items at every level. A learner answers
// each row with slips (a digit changed, then the sign of the answer turned), which the
// diagnosis often explains, through the three passes of several runs. Whenever the hint shows,
// it lies in the band between the last row and the counters: nothing the rows draw is under it,
// no field, face, result picture, button or counter overlaps it, and its text fits the band.
// Where no note of the kind is drawn there, the band holds nothing of the rows in any state.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "base/random.h"
#include "exercise_menus.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "painted_page.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

// Runs per window and level, each of three passes.
constexpr unsigned kSeeds = 3;

// The windows whose page draws the kind's note in the band, which gives way to the hint line:
// like terms, multiplying and adding powers, raising powers.
bool DrawsItsNoteOnThePage(const QString& menu) {
  for (const char* kind : {"AS", "Mult", "PAS", "Pot"}) {
    if (menu.endsWith(QLatin1String(kind))) return true;
  }
  return false;
}

// The fraction exercise window does not diagnose its answers.
bool Diagnoses(const QString& menu) {
  for (const char* fractions : {"menDefmengeU", "menKuerzenU", "menKgvU", "menAddSubGU", "MultB",
                                "DivB", "menStufe1DivTB"}) {
    if (menu.endsWith(QLatin1String(fractions))) return false;
  }
  return true;
}

// The answer with its first digit one more (a 9 one less).
QString DigitSlip(const QString& typed) {
  QString slip = typed;
  for (QChar& c : slip) {
    if (!c.isDigit()) continue;
    c = c == '9' ? QChar('8') : QChar(c.unicode() + 1);
    break;
  }
  return slip;
}

// The answer with its sign turned.
QString SignTurned(const QString& typed) {
  return typed.startsWith('-') ? typed.mid(1) : "-" + typed;
}

class HintLineTest : public test::ExerciseTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([](const QString&) {});
  }
  void TearDown() override {
    SetInformationBoxForTesting({});
    ExerciseTest::TearDown();
  }

  void checkBand() {
    const auto* hint = exercise->findChild<QLabel*>("lblHinweis");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->geometry(), ExerciseWindow::kHintLinePlace);
    const bool shown = hint->isVisible();
    auto* paintBox = exercise->findChild<QWidget*>("pntUeb");
    if (shown || !DrawsItsNoteOnThePage(GetParam())) {
      const test::PaintedPage page(*paintBox);
      EXPECT_EQ(page.inkIn(page.onPage(hint->geometry())), 0) << shown;
    }
    if (!shown) return;
    ++hints;
    const QString text = shownHint();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << text.toStdString();
    for (const QWidget* control :
         exercise->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == hint || control == paintBox || !control->isVisible()) continue;
      EXPECT_FALSE(control->geometry().intersects(hint->geometry()))
          << control->objectName().toStdString();
    }
  }

  // Answers row i with the slips, one per attempt, while it is open.
  void answerWithSlips(int i) {
    for (QString (*slip)(const QString&) : {DigitSlip, SignTurned}) {
      if (!exercise->answerField(i)->isVisible()) return;
      std::vector<QString> texts = rightTexts(i);
      texts.front() = slip(texts.front());
      answerRow(i, texts);
      checkBand();
    }
  }

  int hints = 0;
};

TEST_P(HintLineTest, StandsClearOfEveryRowInEveryState) {
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SetRandomSeed(seed);
    ASSERT_NE(openExercise(GetParam()), nullptr);
    for (int pass = 1; pass <= 3; ++pass) {
      SCOPED_TRACE(testing::Message() << "pass " << pass);
      checkBand();
      for (int i = 1; i <= exercise->itemCount(); ++i) answerWithSlips(i);
      if (pass == 3) break;
      auto* weiter = exercise->findChild<QPushButton*>("btnWeiter");
      ASSERT_TRUE(weiter->isVisible());
      QTest::mouseClick(weiter, Qt::LeftButton);
      ProcessEvents();
    }
    closeExercise();
  }
  // The slips were explained often enough for the checks of a shown hint to have run.
  if (Diagnoses(GetParam())) {
    EXPECT_GT(hints, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryExerciseWindow, HintLineTest,
                         testing::ValuesIn(test::ExerciseMenus()),
                         [](const testing::TestParamInfo<const char*>& menu) {
                           return std::string(menu.param);
                         });

}  // namespace
}  // namespace kalkora
