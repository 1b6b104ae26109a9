// The hint line of dividing powers as a learner meets it: a quotient answered in its numerator
// and denominator fields with the powers of the numerator in another order is still wrong, and
// the hint names the order of the factors, which it can only do when it reads the two fields
// as numerator over denominator.

#include <gtest/gtest.h>

#include <QLabel>

#include "base/random.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "frame/status_pictures.h"

namespace kalkora {
namespace {

// The powers of a typed product in reverse order, its number first: "7g^6s^5" gives
// "7s^5g^6". Each power starts with its letter.
QString PowersReversed(const QString& product) {
  int first = 0;
  while (first < product.size() && product[first].isDigit()) ++first;
  QStringList powers;
  for (int k = first; k < product.size(); ++k) {
    if (product[k].isLetter()) powers << QString();
    if (!powers.isEmpty()) powers.back() += product[k];
  }
  QString reversed = product.left(first);
  for (auto p = powers.rbegin(); p != powers.rend(); ++p) reversed += *p;
  return reversed;
}

class DivideRaiseHintTest : public test::ExerciseTest {
 protected:
  void SetUp() override {
    ExerciseTest::SetUp();
    SetInformationBoxForTesting([](const QString&) {});
  }
  void TearDown() override {
    SetInformationBoxForTesting({});
    ExerciseTest::TearDown();
  }
};

TEST_F(DivideRaiseHintTest, AQuotientWithItsPowersInAnotherOrderShowsTheOrderHint) {
  int row = 0;
  for (unsigned seed = 1; seed <= 40 && row == 0; ++seed) {
    SetRandomSeed(seed);
    ASSERT_NE(openExercise("menStufe2Div"), nullptr);
    for (int i = 1; i <= exercise->itemCount() && row == 0; ++i) {
      const std::vector<QString> right = rightTexts(i);
      if (right.size() == 2 && PowersReversed(right[0]) != right[0]) row = i;
    }
    if (row == 0) closeExercise();
  }
  ASSERT_GT(row, 0);
  const std::vector<QString> right = rightTexts(row);
  answerRow(row, {PowersReversed(right[0]), right[1]});

  EXPECT_EQ(label("lblAnzeige").toStdString(),
            "Deine Eingabe ist leider falsch!\n"
            "Überprüfe deine Eingabe und versuche es noch einmal.");
  const auto* result = exercise->findChild<QLabel*>(QStringLiteral("imgZ%1%2").arg(row).arg(1));
  EXPECT_EQ(result->pixmap().toImage(), CrossPicture().toImage());
  EXPECT_EQ(label("lblAktPunkte"), "0");
  EXPECT_EQ(shownHint().toStdString(),
            "Dein Ergebnis ist gleichwertig, aber die Faktoren stehen in einer anderen "
            "Reihenfolge als verlangt: halte die Reihenfolge der Angabe ein, die Zahl zuerst.");
}

}  // namespace
}  // namespace kalkora
