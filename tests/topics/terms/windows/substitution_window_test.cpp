// The substitution exercise as a learner meets it: opened from the main window's menu with the
// fixed seed of the program tests, answers typed into the fields, the pictures and counters,
// the drawn rows, and the evaluation after three passes.

#include "topics/terms/windows/substitution_exercise_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/window_set.h"
#include "base/shared_functions.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "frame/palette.h"
#include "frame/status_pictures.h"
#include "frame/text_conversion.h"
#include "practice/evaluation_window.h"
#include "practice/practice_run.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using terms_topic::EinsetzenTerme;
using test::ProcessEvents;
using test::Typed;

// Item(i) reads EinsetzenTerme directly by the field number, so these tests use slots 1 to 5, the
// items the opened window has drawn.
const TTerm& Item(int i) { return EinsetzenTerme[static_cast<std::size_t>(i)]; }

class SubstitutionWindowTest : public test::ExerciseTest {
 protected:
  // Information-box texts go into boxes so WeiterWithThreeEmptyFieldsIsRefused can read them, and
  // the evaluation's step interval is set to 0 so its count-up ends inside the 5000 ms wait of
  // ThreePassesThenTheEvaluationThenANewRun.
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([this](const QString& text) { boxes.push_back(text); });
    TfrmAuswertung::SetStepIntervalForTesting(0);
  }
  // Both hooks are reset, to an empty handler and an interval of 100, before the base fixture
  // tears down.
  void TearDown() override {
    SetInformationBoxForTesting({});
    TfrmAuswertung::SetStepIntervalForTesting(100);
    ExerciseTest::TearDown();
  }

  // Menu "Terme" › "Übungsbeispele" › "Einsetzen" › "Stufe n".
  void open(int level) {
    // The exercise is opened by its menu action name, such as menStufe2E; qobject_cast yields null
    // for any other window class, which ASSERT_NE reports.
    window = qobject_cast<TfrmEinsetzenU*>(openExercise(QStringLiteral("menStufe%1E").arg(level)));
    ASSERT_NE(window, nullptr);
  }

  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
  // The face is matched by pixels: the pixmap of label img<i> is turned into an image and compared
  // with the image of FacePicture(face).
  bool faceIs(int i, Face face) const {
    const QPixmap shown = window->findChild<QLabel*>(QStringLiteral("img%1").arg(i))->pixmap();
    return shown.toImage() == FacePicture(face).toImage();
  }

  void answerRight(int i) { answer(i, Typed(Item(i).Antwort)); }
  // A number answer that is never the value (|value| ≤ 100); a term answer needs its letter.
  void answerWrong(int i, const QString& text = QStringLiteral("999")) { answer(i, text); }

  // The paint-box pixel where the answer prefix of a level starts.
  static int prefixPixel(int level) { return 500 + 10 * (level == 1 ? 9 : level == 2 ? 5 : 8); }

  TfrmEinsetzenU* window = nullptr;
  std::vector<QString> boxes;
};

TEST_F(SubstitutionWindowTest, OpensEachLevelFromTheMenu) {
  // The field width is 70 for the number levels 1 and 2 and 160 for level 3, where a term is
  // typed.
  struct Case {
    int level;
    const char* caption;
    const char* instruction;
    int fieldWidth;
  };
  for (const Case& c :
       {Case{1, "Übungsbeispiele: Werte einsetzen (Stufe 1)", "Gib die jeweiligen Zahlen ein.", 70},
        Case{2, "Übungsbeispiele: Werte einsetzen (Stufe 2)", "Gib die jeweiligen Zahlen ein.", 70},
        Case{3, "Übungsbeispiele: Werte einsetzen (Stufe 3)",
             "Gib den jeweiligen Term ohne Multiplikationszeichen ein.", 160}}) {
    SCOPED_TRACE(c.level);
    open(c.level);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(label("lblAnzeige").startsWith(QString::fromUtf8(c.instruction)));
    // Every level starts at pass 1 of 3 with both counters at zero.
    EXPECT_EQ(label("lblDurchgang"), "1 / 3");
    EXPECT_EQ(label("lblAktVersuche"), "0");
    EXPECT_EQ(label("lblAktPunkte"), "0");
    for (int i = 1; i <= 5; ++i) {
      AnswerField* field = window->answerField(i);
      EXPECT_TRUE(field->isVisible());
      EXPECT_TRUE(field->text().isEmpty());
      EXPECT_EQ(field->width(), c.fieldWidth);
      // A blue face marks an item that has not been answered yet.
      EXPECT_TRUE(faceIs(i, Face::Blue));
      EXPECT_TRUE(Item(i).Aktiv);
      // The field starts 10 pixels after the measured prefix, on the row of its item.
      EXPECT_GT(Item(i).Praefixbreite, 40);
      // The offset of prefixPixel is 590, 550 or 580 for levels 1, 2 and 3. For example, at level
      // 1 with a Praefixbreite of 60 the field stands at 10 + 590 + 60 + 10 = 670.
      EXPECT_EQ(field->x(), 10 + prefixPixel(c.level) + Item(i).Praefixbreite + 10);
      // Row i lies 100 pixels below the one before: item 1 at y 120, item 5 at y 520.
      EXPECT_EQ(field->y(), 100 * i + 20);
      // The open prefix is drawn in black, nothing in violet or rose yet.
      EXPECT_GT(pixelsInRow(i, Qt::black, prefixPixel(c.level)), 20);
      EXPECT_EQ(pixelsInRow(i, palette::palViolet), 0);
      EXPECT_EQ(pixelsInRow(i, palette::palRose), 0);
    }
    EXPECT_TRUE(window->answerField(1)->hasFocus());
    // The window is closed and events are processed before the next level is opened from the menu.
    window->close();
    ProcessEvents();
  }
}

TEST_F(SubstitutionWindowTest, FiveRightAnswers) {
  open(1);
  for (int i = 1; i <= 5; ++i) answerRight(i);
  // Five first-try answers give 5 attempts and 5 points, shown with a decimal comma.
  EXPECT_EQ(label("lblAktVersuche"), "5");
  EXPECT_EQ(label("lblAktPunkte"), "5,0");
  EXPECT_EQ(label("lblAnzeige"), "Bravo, deine Eingabe ist richtig!");
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(window->answerField(i)->isVisible());
    EXPECT_TRUE(faceIs(i, Face::Green));
    EXPECT_TRUE(Item(i).Richtig);
    // The solution stands after the prefix in violet.
    EXPECT_GT(pixelsInRow(i, palette::palViolet, prefixPixel(1)), 20);
  }
  // Weiter appears only once every item of the pass is settled.
  EXPECT_TRUE(button("btnWeiter")->isVisible());
}

TEST_F(SubstitutionWindowTest, WrongThenRight) {
  open(1);
  answerWrong(2);
  EXPECT_TRUE(window->answerField(2)->isVisible());
  EXPECT_TRUE(window->answerField(2)->hasFocus());
  // A first wrong answer leaves the field open with focus and shows the red face.
  EXPECT_TRUE(faceIs(2, Face::Red));
  EXPECT_EQ(label("lblAktVersuche"), "1");
  EXPECT_EQ(label("lblAktPunkte"), "0");
  EXPECT_TRUE(label("lblAnzeige").startsWith("Deine Eingabe ist leider falsch!"));
  answerRight(2);
  // A right second attempt earns half a point and the orange face.
  EXPECT_TRUE(faceIs(2, Face::Orange));
  EXPECT_EQ(label("lblAktVersuche"), "2");
  EXPECT_EQ(label("lblAktPunkte"), "0,5");
  EXPECT_EQ(label("lblAnzeige"), "Beim zweiten Versuch ist deine Eingabe richtig!");
  EXPECT_FALSE(window->answerField(2)->isVisible());
  EXPECT_GT(pixelsInRow(2, palette::palViolet, prefixPixel(1)), 20);
}

TEST_F(SubstitutionWindowTest, TwoWrongAnswersShowTheSolutionAndKeepTheWrongTextInRose) {
  open(1);
  answerWrong(3, "98");
  // The first wrong text is not drawn in rose yet, because the field is still open.
  EXPECT_EQ(pixelsInRow(3, palette::palRose), 0);  // still open: only the prefix is drawn
  answerWrong(3, "-97");
  EXPECT_FALSE(window->answerField(3)->isVisible());
  EXPECT_TRUE(faceIs(3, Face::Red));
  EXPECT_TRUE(Item(3).Gezeigt);
  // Two wrong attempts close the item with no points. The solution is written into lblAnzeige.
  EXPECT_EQ(label("lblAktVersuche"), "2");
  EXPECT_EQ(label("lblAktPunkte"), "0,0");
  EXPECT_TRUE(label("lblAnzeige")
                  .contains(QStringLiteral("Das Ergebnis lautet ") + ToQString(Item(3).Loesung)));
  // The field keeps the learner's text, with the typed hyphen shown as an en dash (U+2013).
  EXPECT_EQ(window->answerField(3)->text(), QStringLiteral("–97"));
  // The learner's wrong text is drawn after the prefix in rose, where the field was.
  const int fieldLeft = prefixPixel(1) + Item(3).Praefixbreite + 10;
  EXPECT_GT(pixelsInRow(3, palette::palRose, fieldLeft - 15), 20);
  EXPECT_EQ(pixelsInRow(3, palette::palViolet), 0);
  // Row 2 was never answered, so nothing is drawn in rose there.
  EXPECT_EQ(pixelsInRow(2, palette::palRose), 0);
}

TEST_F(SubstitutionWindowTest, WeiterWithThreeEmptyFieldsIsRefused) {
  open(1);
  answerRight(2);
  answerRight(4);
  button("btnWeiter")->click();
  ProcessEvents();
  // Only items 2 and 4 are answered, so exactly one box reports the 3 missing items, focus goes to
  // field 1 and the pass does not advance.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], QString::fromUtf8("Es fehlen noch 3 Einträge!"));
  EXPECT_TRUE(window->answerField(1)->hasFocus());
  EXPECT_EQ(label("lblDurchgang"), "1 / 3");
}

// Twelve right first answers and three items wrong twice: 12 points in 18 attempts.
TEST_F(SubstitutionWindowTest, ThreePassesThenTheEvaluationThenANewRun) {
  open(1);
  // Pass 1 has no wrong items, pass 2 has item 5 wrong and pass 3 has items 4 and 5 wrong. That
  // gives 5 + 4 + 3 = 12 right answers and 5 + 6 + 7 = 18 attempts.
  const std::array<int, 3> wrongItems{0, 1, 2};  // per pass: the last n items are wrong twice
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    // The first wrong item per pass is 6, 5 and 4, so wrongFrom 6 makes every item of the first
    // pass right.
    const int wrongFrom = 6 - wrongItems[static_cast<std::size_t>(pass - 1)];
    for (int i = 1; i <= 5; ++i) {
      if (i < wrongFrom) {
        answerRight(i);
      } else {
        // Two wrong texts are needed, because one wrong answer leaves the item open.
        answerWrong(i, "998");
        answerWrong(i, "999");
      }
    }
    EXPECT_EQ(label("lblDurchgang"), QStringLiteral("%1 / 3").arg(pass));
    if (pass < 3) {
      ASSERT_TRUE(button("btnWeiter")->isVisible());
      button("btnWeiter")->click();
      ProcessEvents();
      // After Weiter the point counter reads "0,0", not the "0" shown when the exercise opens.
      EXPECT_EQ(label("lblAktVersuche"), "0");
      EXPECT_EQ(label("lblAktPunkte"), "0,0");
      EXPECT_TRUE(window->answerField(1)->hasFocus());
      for (int i = 1; i <= 5; ++i) EXPECT_TRUE(window->answerField(i)->isVisible());
    }
  }
  // The counters cover only pass 3: 3 + 2 × 2 = 7 attempts and 3 points.
  EXPECT_EQ(label("lblAktVersuche"), "7");
  EXPECT_EQ(label("lblAktPunkte"), "3,0");
  EXPECT_FALSE(button("btnWeiter")->isVisible());
  ASSERT_TRUE(button("btnAuswertung")->isVisible());

  button("btnAuswertung")->click();
  ProcessEvents();
  // The evaluation is the shared window held by Windows().
  TfrmAuswertung& evaluation = *Windows().frmAuswertung;
  ASSERT_TRUE(evaluation.isVisible());
  // qWaitFor polls for up to 5000 ms until the count-up has stopped.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !evaluation.countUpRunning(); }, 5000));
  auto text = [&](const char* name) { return evaluation.findChild<QLabel*>(name)->text(); };
  // The wrong count is 18 − 12 = 6 attempts, and 12 / 18 gives 66,667 %.
  EXPECT_EQ(text("pnlRichtig"), "12,0 / 18");
  EXPECT_EQ(text("pnlFalsch"), "6,0 / 18");
  EXPECT_EQ(text("lblPRichtig"), "66,667 %");
  EXPECT_EQ(text("lblPFalsch"), "33,333 %");
  EXPECT_EQ(text("lblAnzeige"),
            QString::fromUtf8("Du bist schon recht gut. Ein wenig Übung wäre aber günstig."));

  auto* schliessen = evaluation.findChild<QPushButton*>("btnSchliessen");
  ASSERT_TRUE(schliessen->isVisible());
  // Closing the evaluation starts a new run in the same window: pass 1, counters back to "0",
  // empty fields and blue faces.
  schliessen->click();
  ProcessEvents();
  EXPECT_FALSE(evaluation.isVisible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(label("lblDurchgang"), "1 / 3");
  EXPECT_EQ(label("lblAktVersuche"), "0");
  EXPECT_EQ(label("lblAktPunkte"), "0");
  EXPECT_TRUE(button("btnWeiter")->isVisible());
  EXPECT_TRUE(label("lblAnzeige").startsWith("Gib die jeweiligen Zahlen ein."));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(window->answerField(i)->isVisible());
    EXPECT_TRUE(window->answerField(i)->text().isEmpty());
    EXPECT_TRUE(faceIs(i, Face::Blue));
  }
}

TEST_F(SubstitutionWindowTest, StufeThreeExpectsTheTermInInputForm) {
  open(3);
  // At level 3 the expected answer is a term, typed through Typed like the numbers.
  for (int i = 1; i <= 5; ++i) answerRight(i);
  EXPECT_EQ(label("lblAktPunkte"), "5,0");
  for (int i = 1; i <= 5; ++i) EXPECT_GT(pixelsInRow(i, palette::palViolet, prefixPixel(3)), 20);
}

// What each level's answer field lets through, typed key by key.
TEST_F(SubstitutionWindowTest, KeyFilterOfEachLevel) {
  struct Case {
    int level;
    QString typed;
    // The placeholder %2 stands for another letter and %3 for the item's letter in upper case.
    // Both are replaced only in the typed keys.
    QString shown;  // "%1" stands for the item's letter
  };
  const QChar dash(0x2013);
  const std::vector<Case> cases{
      {1, "-12", QString(dash) + "12"},
      {1, "3+4", "34"},
      {1, "2a x*·", "2"},
      {2, "+-7", QString(dash) + "7"},
      {2, "5b", "5"},
      {3, "-2%1+3", QString(dash) + "2%1+3"},
      {3, "4%2", "4"},  // another letter
      {3, "6%3", "6"},  // the item's letter in upper case
      {3, "1 *·%1", "1%1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // The cases are grouped by level, so the window is closed and reopened only when the level
    // changes, three times in all.
    if (!window || TfrmEinsetzenU::Level() != c.level) {
      if (window) {
        window->close();
        ProcessEvents();
      }
      open(c.level);
    }
    const QChar letter(Item(1).Var1);
    // The other letter is b, or c when the item's letter is b, so it always differs from the
    // item's letter.
    const QChar other(letter == QLatin1Char('b') ? QLatin1Char('c') : QLatin1Char('b'));
    const QChar upper = letter.toUpper();
    const QString keys =
        QString(c.typed).replace("%1", letter).replace("%2", other).replace("%3", upper);
    // Only %1 is replaced in the expected text, because the filter drops the other letter and the
    // upper-case letter.
    EXPECT_EQ(typeKeys(1, keys), QString(c.shown).replace("%1", letter));
  }
}

}  // namespace
}  // namespace kalkora
