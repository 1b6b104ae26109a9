// The hint line of the polynomial exercises as a learner meets it: a binomial answered without
// its middle term, a right answer in another order (still wrong), an answer the diagnosis cannot
// explain, the hint going with its message, and the gaps of a formula diagnosed in their order.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "base/random.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "frame/status_pictures.h"
#include "recorder_spy.h"
#include "topics/polynomials/items/completion_generators.h"
#include "topics/polynomials/items/completion_record.h"
#include "topics/polynomials/windows/completion_exercise_window.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

const QString kMiddleTermHint =
    QString::fromUtf8("Tipp: Beim Quadrieren eines Binoms fehlt das Mittelglied 2·a·b.");
const QString kOrderHint = QString::fromUtf8(
    "Dein Ergebnis ist gleichwertig, aber die Glieder stehen in einer anderen Reihenfolge als "
    "verlangt: ordne sie nach fallenden Hochzahlen.");
const QString kFirstWrong = QString::fromUtf8(
    "Deine Eingabe ist leider falsch!\nÜberprüfe deine Eingabe und versuche es noch einmal.");
const QString kInstruction = QString::fromUtf8(
    "Gib den jeweiligen Term ohne Multiplikationszeichen ein\n"
    "Drücke die Enter–Taste oder klicke mit der Maus ins nächste Feld!");
// The hint's teal and the purple of the kind's note.
const QColor kHintColour(0, 110, 120);
const QColor kNoteColour(153, 0, 153);

// The summands of an answer as typed ("x^2", "+6x", "+9"): a "+" or "-" that does not start
// the answer or an exponent starts the next one.
QStringList Summands(const QString& typed) {
  QStringList summands{QString()};
  for (int k = 0; k < typed.size(); ++k) {
    const QChar c = typed[k];
    if ((c == '+' || c == '-') && k > 0 && typed[k - 1] != '^') summands << QString();
    summands.back() += c;
  }
  return summands;
}

// The summands in the opposite order, without a "+" before the first.
QString Reversed(const QStringList& summands) {
  QString text;
  for (auto s = summands.rbegin(); s != summands.rend(); ++s) {
    const bool hasSign = s->startsWith('+') || s->startsWith('-');
    text += (hasSign || text.isEmpty()) ? *s : "+" + *s;
  }
  return text.startsWith('+') ? text.mid(1) : text;
}

class PolynomialHintTest : public test::ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([this](const QString& text) { boxes.push_back(text); });
  }
  void TearDown() override {
    TfrmErgaenzen::SetItemMakerForTesting({});
    SetInformationBoxForTesting({});
    ExerciseTest::TearDown();
  }

  // Opens "Formeln für Binome", Stufe 1, from the menu with seeds 1, 2, … until its pass holds a
  // square (an answer of three summands) and returns that row.
  int openWithASquare() {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      SetRandomSeed(seed);
      if (openExercise("menStufe1Bin") == nullptr) return 0;
      for (int i = 1; i <= exercise->itemCount(); ++i) {
        if (Summands(rightTexts(i).front()).size() == 3) return i;
      }
      closeExercise();
    }
    return 0;
  }

  // Pixels of the colour in the band above the counters, as the window shows it.
  int bandPixels(const QColor& colour) const {
    const QImage band = exercise->clientArea()
                            ->grab(ExerciseWindow::kHintLinePlace)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < band.height(); ++y) {
      for (int x = 0; x < band.width(); ++x) {
        if (band.pixel(x, y) == colour.rgb()) ++count;
      }
    }
    return count;
  }
  // The hint stands in the band and the kind's note has given way to it.
  void expectHintInsteadOfNote(const QString& hint) {
    EXPECT_EQ(shownHint().toStdString(), hint.toStdString());
    EXPECT_GT(bandPixels(kHintColour), 50);
    EXPECT_EQ(bandPixels(kNoteColour), 0);
  }
  // No hint: the band shows the kind's note as before.
  void expectNoteWithoutHint() {
    EXPECT_EQ(shownHint().toStdString(), "");
    EXPECT_EQ(bandPixels(kHintColour), 0);
    EXPECT_GT(bandPixels(kNoteColour), 50);
  }
  bool showsPicture(const char* name, const QPixmap& picture) const {
    return exercise->findChild<QLabel*>(name)->pixmap().toImage() == picture.toImage();
  }

  std::vector<QString> boxes;
};

TEST_F(PolynomialHintTest, ASquareWithoutItsMiddleTermShowsTheBinomialHint) {
  const int row = openWithASquare();
  ASSERT_GT(row, 0);
  expectNoteWithoutHint();
  test::RecorderSpy progress;
  progress.install();
  const QStringList summands = Summands(rightTexts(row).front());
  answer(row, summands[0] + summands[2]);
  EXPECT_EQ(label("lblAnzeige"), kFirstWrong);
  expectHintInsteadOfNote(kMiddleTermHint);
  EXPECT_EQ(label("lblAktPunkte"), "0");
  EXPECT_EQ(label("lblAktVersuche"), "1");

  // The second wrong answer fills the message; the hint stands under the rows again.
  answer(row, summands[0] + summands[2]);
  EXPECT_TRUE(label("lblAnzeige").startsWith("Deine Eingabe ist leider wieder falsch!"));
  expectHintInsteadOfNote(kMiddleTermHint);
  EXPECT_EQ(label("lblAktVersuche"), "2");
  // The learner's progress keeps the error the hint named with each answer.
  ASSERT_FALSE(progress.runs.empty());
  const std::vector<test::ReportedAnswer>& kept = progress.runs.back().answers;
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].verdict, practice::Verdict::WrongFirst);
  EXPECT_EQ(kept[0].code, "binom-mittelglied-fehlt");
  EXPECT_EQ(kept[1].verdict, practice::Verdict::WrongSecond);
  EXPECT_EQ(kept[1].code, "binom-mittelglied-fehlt");

  // The line takes no focus: Tab goes round the window's controls (the rows' fields are empty
  // or closed, so leaving them judges nothing) without reaching it.
  QLabel* hint = exercise->findChild<QLabel*>("lblHinweis");
  for (int press = 0; press < 12; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_NE(QApplication::focusWidget(), hint);
  }
  EXPECT_EQ(shownHint(), kMiddleTermHint);
  // A screen reader reads it.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(hint);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "Hinweis");
  EXPECT_EQ(reader->text(QAccessible::Description), kMiddleTermHint);
}

TEST_F(PolynomialHintTest, ARightAnswerInAnotherOrderIsStillWrongAndShowsTheOrderHint) {
  const int row = openWithASquare();
  ASSERT_GT(row, 0);
  const QString reversed = Reversed(Summands(rightTexts(row).front()));
  ASSERT_NE(reversed, rightTexts(row).front());
  answer(row, reversed);
  // Judged by the exact comparison: a cross, a red face, no point.
  EXPECT_EQ(label("lblAnzeige"), kFirstWrong);
  EXPECT_TRUE(showsPicture(qPrintable(QStringLiteral("imgZ%1%2").arg(row).arg(1)), CrossPicture()));
  EXPECT_TRUE(showsPicture(qPrintable(QStringLiteral("img%1").arg(row)), FacePicture(Face::Red)));
  EXPECT_EQ(label("lblAktPunkte"), "0");
  EXPECT_EQ(label("lblAktVersuche"), "1");
  expectHintInsteadOfNote(kOrderHint);

  // Corrected, the answer is right at the second attempt, and the hint is gone.
  answer(row, rightTexts(row).front());
  EXPECT_EQ(label("lblAnzeige"),
            QString::fromUtf8("Beim zweiten Versuch ist deine Eingabe richtig!"));
  EXPECT_EQ(label("lblAktPunkte"), "0,5");
  expectNoteWithoutHint();
}

TEST_F(PolynomialHintTest, AWrongAnswerTheDiagnosisCannotExplainShowsNoHint) {
  const int row = openWithASquare();
  ASSERT_GT(row, 0);
  answer(row, "123456");
  EXPECT_EQ(label("lblAnzeige"), kFirstWrong);
  EXPECT_TRUE(showsPicture(qPrintable(QStringLiteral("imgZ%1%2").arg(row).arg(1)), CrossPicture()));
  expectNoteWithoutHint();
}

TEST_F(PolynomialHintTest, TheHintGoesWithItsMessage) {
  const int row = openWithASquare();
  ASSERT_GT(row, 0);
  const QStringList summands = Summands(rightTexts(row).front());
  const QString withoutMiddle = summands[0] + summands[2];

  // Editing the answer brings the instruction back, and the hint goes with the message.
  answer(row, withoutMiddle);
  expectHintInsteadOfNote(kMiddleTermHint);
  AnswerField* field = exercise->answerField(row);
  field->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(field, Qt::Key_Backspace);
  ProcessEvents();
  EXPECT_EQ(label("lblAnzeige"), kInstruction);
  expectNoteWithoutHint();

  // The next judged answer replaces it: here a right answer in another row.
  answer(row, withoutMiddle);
  expectHintInsteadOfNote(kMiddleTermHint);
  const int other = row == 1 ? 2 : 1;
  answer(other, rightTexts(other).front());
  expectNoteWithoutHint();

  // The pass ends with a hint; "Weiter" starts the next pass without it.
  int last = 0;
  for (int i = 1; i <= exercise->itemCount(); ++i) {
    if (i != row && i != other) last = i;
  }
  for (int i = 1; i <= exercise->itemCount(); ++i) {
    if (i != row && i != other && i != last) answer(i, rightTexts(i).front());
  }
  const QString lastReversed = Reversed(Summands(rightTexts(last).front()));
  answer(last, lastReversed);
  answer(last, lastReversed);
  expectHintInsteadOfNote(kOrderHint);
  QTest::mouseClick(exercise->findChild<QPushButton*>("btnWeiter"), Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(label("lblDurchgang"), "2 / 3");
  expectNoteWithoutHint();

  // A new run (the window opened again) starts without it.
  answer(1, "1");
  answer(1, Reversed(Summands(rightTexts(1).front())));
  ASSERT_FALSE(shownHint().isEmpty());
  closeExercise();
  ASSERT_NE(openExercise("menStufe1Bin"), nullptr);
  EXPECT_EQ(label("lblDurchgang"), "1 / 3");
  expectNoteWithoutHint();
}

// ‹(8·t + #9#)^2 = 64·t^2 + #144·t# + 81›: the gaps are judged and diagnosed in their order, so
// the middle gap without its factor 2 is found as such.
TEST_F(PolynomialHintTest, TheGapsOfAFormulaAreDiagnosedInTheirOrder) {
  TfrmErgaenzen::SetItemMakerForTesting([](int i) {
    WriteErgaenzen(polynomials::Ergaenzen[static_cast<std::size_t>(i)], 1, 1,
                   CompletionValues{u't', 0, 8, 9, 1, 1});
  });
  ASSERT_NE(openExercise("menStufe1Erg"), nullptr);
  ASSERT_EQ(rightTexts(1), (std::vector<QString>{"9", "144t"}));
  answerRow(1, {"9", "72t"});
  EXPECT_EQ(label("lblAnzeige"), kFirstWrong);
  EXPECT_TRUE(showsPicture("imgZ11", CrossPicture()));
  EXPECT_EQ(shownHint().toStdString(),
            "Tipp: Das Mittelglied heißt 2·a·b – hast du den Faktor 2 vergessen?");
}

}  // namespace
}  // namespace kalkora
