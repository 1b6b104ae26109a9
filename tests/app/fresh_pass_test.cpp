// Every exercise window starts each pass and each new run fresh. After passes whose rows were
// answered right, right at the second attempt, wrong twice and wrong once, "Weiter" (and, after
// the third pass, the evaluation closed) shows only blue faces, no tick or cross, the
// instruction, empty answer fields and nothing of the old answers.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "app/window_set.h"
#include "base/random.h"
#include "exercise_menus.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "practice/evaluation_window.h"
#include "topics/polynomials/items/completion_exercise.h"
#include "topics/polynomials/windows/completion_exercise_window.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

constexpr unsigned kSeed = 7;
// The rows, the faces, the result pictures and the message lie above the counters.
constexpr int kCountersTop = 655;
constexpr int kMessageHeight = 97;

// The window as the learner sees it, above the counters: the answer fields are blanked out
// (a focused field's cursor blinks) and listed with their texts.
struct Shown {
  QImage picture;
  std::vector<QRect> fields;
  QStringList texts;
  QString message;
  QColor messageColour;
};

// One window and level of the table, in a program started for it: the window opens for the
// first time, so what it shows then is fresh for certain.
class FreshPassTest : public test::ExerciseTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([this](const QString& text) { boxes.push_back(text); });
    TfrmAuswertung::SetStepIntervalForTesting(0);
  }
  void TearDown() override {
    TfrmAuswertung::SetStepIntervalForTesting(100);
    SetInformationBoxForTesting({});
    ExerciseTest::TearDown();
  }

  Shown shown() const {
    QWidget* client = exercise->clientArea();
    Shown now;
    now.picture = client->grab(QRect(0, 0, client->width(), kCountersTop)).toImage();
    QPainter blank(&now.picture);
    for (int i = 1; i <= exercise->itemCount(); ++i) {
      for (int k = 1; k <= exercise->fieldsPerRow(); ++k) {
        const AnswerField* field = exercise->answerField(i, k);
        if (!field->isVisibleTo(exercise)) continue;
        now.fields.push_back(field->geometry());
        now.texts << field->text();
        blank.fillRect(field->geometry(), Qt::magenta);
      }
    }
    now.message = label("lblAnzeige");
    now.messageColour = exercise->instructionLabel()->palette().color(QPalette::WindowText);
    return now;
  }

  // Answers the rows of the pass from row `from` on: right at once, or, when `mixed`, row 2
  // wrong and then right, row 3 wrong twice and the last row wrong once, left so where its
  // field is judged on leaving it (the next click judges it again), and corrected where
  // "Prüfen" judges it.
  void answerPass(bool mixed, int from = 1) {
    const int last = exercise->itemCount();
    for (int i = from; i <= last; ++i) {
      const std::vector<QString> right = rightTexts(i);
      std::vector<QString> wrong = right;
      wrong.front() += QLatin1Char('1');
      if (!mixed || i == 1 || (i > 3 && i < last)) {
        answerRow(i, right);
        continue;
      }
      answerRow(i, wrong);
      ASSERT_EQ(test::Typed(ToText(exercise->answerField(i)->text())), wrong.front());
      if (i == 2) answerRow(i, right);
      if (i == 3) answerRow(i, wrong);
      const QPushButton* check = exercise->checkButton(i);
      if (i == last && check != nullptr && check->isVisible()) answerRow(i, right);
    }
  }
  QPushButton* button(const char* name) const { return exercise->findChild<QPushButton*>(name); }
  void click(const char* name) {
    ASSERT_TRUE(button(name)->isVisible()) << name;
    QTest::mouseClick(button(name), Qt::LeftButton);
    ProcessEvents();
  }
  // Opens the evaluation after the last pass and closes it when it has counted up. A row
  // answered wrong once is judged again by the click on "Weiter", which then gives its place
  // to "Auswertung".
  void evaluateAndClose() {
    if (button("btnWeiter")->isVisible()) {
      ASSERT_NO_FATAL_FAILURE(click("btnWeiter"));
    }
    ASSERT_NO_FATAL_FAILURE(click("btnAuswertung"));
    TfrmAuswertung& evaluation = *Windows().frmAuswertung;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !evaluation.countUpRunning(); }, 5000));
    QTest::mouseClick(evaluation.findChild<QPushButton*>("btnSchliessen"), Qt::LeftButton);
    ProcessEvents();
  }

  std::vector<QString> boxes;
};

// The pixels in which two pictures differ, and where.
struct Difference {
  int pixels = 0;
  QRect where;
};
Difference Compare(const QImage& a, const QImage& b) {
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  Difference difference;
  for (int y = 0; y < std::min(first.height(), second.height()); ++y) {
    for (int x = 0; x < std::min(first.width(), second.width()); ++x) {
      if (first.pixel(x, y) == second.pixel(x, y)) continue;
      ++difference.pixels;
      difference.where |= QRect(x, y, 1, 1);
    }
  }
  return difference;
}

// The face and the result pictures of row i show what they show in `expected`.
void ExpectSamePictures(const ExerciseWindow& window, int i, const Shown& shown,
                        const Shown& expected) {
  for (const QString& name :
       {QStringLiteral("img%1").arg(i), QStringLiteral("imgZ%1%2").arg(i).arg(1),
        QStringLiteral("imgZ%1%2").arg(i).arg(2)}) {
    const QRect place = window.findChild<QWidget*>(name)->geometry();
    EXPECT_EQ(Compare(shown.picture.copy(place), expected.picture.copy(place)).pixels, 0)
        << "row " << i << ", " << name.toStdString();
  }
}

// The faces and the result pictures of every row show what they show in `fresh`.
void ExpectFreshPictures(const ExerciseWindow& window, const Shown& shown, const Shown& fresh) {
  for (int i = 1; i <= window.itemCount(); ++i) ExpectSamePictures(window, i, shown, fresh);
}

void ExpectSameWindow(const Shown& shown, const Shown& expected, bool sameMessage) {
  QImage picture = shown.picture;
  QImage reference = expected.picture;
  if (!sameMessage) {
    // The message is compared by its text; the rest by its pixels.
    QPainter(&picture).fillRect(0, 0, picture.width(), kMessageHeight, Qt::magenta);
    QPainter(&reference).fillRect(0, 0, reference.width(), kMessageHeight, Qt::magenta);
  }
  const Difference difference = Compare(picture, reference);
  EXPECT_EQ(difference.pixels, 0) << "differs in x " << difference.where.left() << " … "
                                  << difference.where.right() << ", y " << difference.where.top()
                                  << " … " << difference.where.bottom();
  EXPECT_EQ(shown.fields, expected.fields);
  for (const QString& text : shown.texts) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
  EXPECT_EQ(shown.messageColour, palette::palBrown);
}

// After a pass answered with every verdict, "Weiter" shows the window as after a pass answered
// right throughout (the same items follow from the same seed), with the faces and result
// pictures of a window just opened, and the new pass counts from a first attempt.
TEST_P(FreshPassTest, WeiterShowsAFreshPass) {
  SetRandomSeed(kSeed);
  ASSERT_NE(openExercise(GetParam()), nullptr);
  const Shown opened = shown();
  answerRow(1, rightTexts(1));
  const Shown firstAnswerOfTheRun = shown();
  ASSERT_NO_FATAL_FAILURE(answerPass(false, 2));
  ASSERT_NO_FATAL_FAILURE(click("btnWeiter"));
  const Shown afterRightPass = shown();
  closeExercise();

  SetRandomSeed(kSeed);
  ASSERT_NE(openExercise(GetParam()), nullptr);
  ASSERT_NO_FATAL_FAILURE(answerPass(true));
  ASSERT_NO_FATAL_FAILURE(click("btnWeiter"));
  EXPECT_EQ(label("lblDurchgang").toStdString(), "2 / 3");
  EXPECT_EQ(label("lblAnzeige").toStdString(), opened.message.toStdString());
  const Shown now = shown();
  ExpectSameWindow(now, afterRightPass, true);
  ExpectFreshPictures(*exercise, now, opened);
  // A right answer earns a whole point, a green face and a tick in the first result picture.
  answerRow(1, rightTexts(1));
  EXPECT_EQ(label("lblAktPunkte").toStdString(), "1,0");
  ExpectSamePictures(*exercise, 1, shown(), firstAnswerOfTheRun);
  EXPECT_TRUE(boxes.empty());
}

// The run that starts when the evaluation closes has the items the window opened with (the
// seed is fixed) and shows them as the window did when it opened.
TEST_P(FreshPassTest, TheRunAfterTheEvaluationShowsAFreshWindow) {
  SetRandomSeed(kSeed);
  ASSERT_NE(openExercise(GetParam()), nullptr);
  const Shown opened = shown();
  for (int pass = 1; pass <= 3; ++pass) {
    ASSERT_NO_FATAL_FAILURE(answerPass(true));
    if (pass < 3) {
      ASSERT_NO_FATAL_FAILURE(click("btnWeiter"));
    }
  }
  ASSERT_NO_FATAL_FAILURE(evaluateAndClose());
  EXPECT_EQ(label("lblDurchgang").toStdString(), "1 / 3");
  const QString instruction = qobject_cast<TfrmErgaenzen*>(exercise) != nullptr
                                  ? ToQString(completion_exercise::InstructionWhileTyping())
                                  : opened.message;
  EXPECT_EQ(label("lblAnzeige").toStdString(), instruction.toStdString());
  ExpectSameWindow(shown(), opened, false);
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryExerciseWindow, FreshPassTest,
                         testing::ValuesIn(test::ExerciseMenus()),
                         [](const testing::TestParamInfo<const char*>& menu) {
                           return std::string(menu.param);
                         });

}  // namespace
}  // namespace kalkora
