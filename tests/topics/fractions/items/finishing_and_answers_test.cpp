/*
 * Tests the text finishing steps and the answer checkers of the fraction exercises.
 * FinishedTaskText, WithoutUnitCoefficients and FinishSolution are checked against fixed pairs of
 * input and output. The checker tests pass their case tables through
 * ExpectVerdictsWithEveryLetter, which replaces x, y and z by every letter set from LetterSets and
 * expects the stated verdict. For a right case it also expects a wrong verdict once any field has
 * one letter exchanged. The last test checks that TBruchM has text slots 0 to 16 and that slot 17
 * dies with a message naming TextSlots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letter_sets.h"
#include "topics/fractions/items/answer_rules.h"
#include "topics/fractions/items/finishing_steps.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::LetterSets;
using kalkora::test::WithAnotherLetter;
using kalkora::test::WithLetters;

// Per the cases, an exponent ^1 is dropped, an ASCII '-' becomes the en dash '–', and a
// coefficient 1· stays in a task.
TEST(FinishingSteps, TaskTexts) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"3·x^1 - 4", u"3·x – 4"},
      {u"x^1·y^12 - x^10", u"x·y^12 – x^10"},
      {u"(x - 1)^2", u"(x – 1)^2"},
      {u"1·x", u"1·x"},  // tasks keep their coefficients
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FinishedTaskText(text), expected);
}

// A 1· goes only where 1 is a whole number on its own: 11·x and 101·y keep their digits, –1·x
// becomes –x, and 1/x, x/1 and x^1 are left as they are.
TEST(FinishingSteps, UnitCoefficientsEverywhereButInLongerNumbers) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"1·x^3 + 5/21·x", u"x^3 + 5/21·x"},
      {u"11·x + 1·y", u"11·x + y"},
      {u"1·(x + 3)/1·(x – 3)", u"(x + 3)/(x – 3)"},
      {u"–1·x + 101·y – 1·z", u"–x + 101·y – z"},
      {u"1·x·(1·x^2 + 1)", u"x·(x^2 + 1)"},
      {u"x^1·y", u"x^1·y"},  // an exponent is no coefficient
      {u"1/x", u"1/x"},
      {u"x/1", u"x/1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(WithoutUnitCoefficients(text), expected);
}

TEST(FinishingSteps, SolutionAndAnswer) {
  TBruchM item;
  item.Loesung = u" + 1·x^1 - 12·y";
  // FinishSolution rewrites Loesung in place and sets Antwort.
  FinishSolution(item);
  EXPECT_EQ(item.Loesung, u" x – 12·y");  // one leading blank, then the "+", go
  item.Loesung = u"1·x^2·y/21·z";
  FinishSolution(item);
  EXPECT_EQ(item.Loesung, u"x^2·y/21·z");
  // Antwort is the finished Loesung without '·' and, as the last case shows, without blanks.
  EXPECT_EQ(item.Antwort, u"x^2y/21z");
  item.Loesung = u"3·(a - 2)/1";
  FinishSolution(item);
  EXPECT_EQ(item.Loesung, u"3·(a – 2)/1");
  EXPECT_EQ(item.Antwort, u"3(a–2)/1");
}

// The cases of a checker, written with the letters x, y, z, and run with every letter the
// generators draw in their place: a right text stays right with each, and the same text with a
// letter changed is wrong.
struct AnswerCase {
  std::vector<const char16_t*> typed;  // one text per field
  const char16_t* expected;            // Loesung, or Antwort for two fields
  bool right;
};

// For each letter set, each case is rewritten with those letters and judged. Wrong cases stop
// there. For right cases each field in turn gets another letter, and every such changed answer
// must be judged wrong, so a checker that ignores the letters fails.
template <typename Checker>
void ExpectVerdictsWithEveryLetter(const std::vector<AnswerCase>& cases, Checker isRight) {
  for (const Text& letters : LetterSets()) {
    for (const AnswerCase& c : cases) {
      std::vector<Text> typed;
      for (const char16_t* text : c.typed) typed.push_back(WithLetters(text, letters));
      const Text expected = WithLetters(c.expected, letters);
      std::string shown = Utf8FromText(typed.front());
      if (typed.size() > 1) shown += " | " + Utf8FromText(typed[1]);
      // The message shows the typed fields, joined by " | " when there are two, and the expected
      // text.
      EXPECT_EQ(isRight(typed, expected), c.right) << shown << " for " << Utf8FromText(expected);
      if (!c.right) continue;
      for (std::size_t k = 0; k < typed.size(); ++k) {
        std::vector<Text> other = typed;
        other[k] = WithAnotherLetter(typed[k], letters);
        if (other[k] == typed[k]) continue;  // no letter in this field
        EXPECT_FALSE(isRight(other, expected))
            << Utf8FromText(other[k]) << " for " << Utf8FromText(expected);
      }
    }
  }
}

// Per the cases, the answer must use the en dash, no '·' and no outer brackets, and keep the order
// of the factors; the empty text is wrong.
TEST(AnswerRules, OneField) {
  const std::vector<AnswerCase> cases = {
      {{u"60x^5y^7"}, u"60·x^5·y^7", true},
      {{u"4y–25x+5z"}, u"4·y – 25·x + 5·z", true},
      {{u"4y-25x+5z"}, u"4·y – 25·x + 5·z", false},
      {{u"60·x^5·y^7"}, u"60·x^5·y^7", false},
      {{u"60X^5y^7"}, u"60·x^5·y^7", false},
      {{u"60y^7x^5"}, u"60·x^5·y^7", false},  // the factors in their order
      {{u"(60x^5y^7)"}, u"60·x^5·y^7", false},
      {{u"3x^2(x+2)"}, u"3·x^2·(x + 2)", true},
      {{u"3x^2(2+x)"}, u"3·x^2·(x + 2)", false},
      {{u"3x^2x+2"}, u"3·x^2·(x + 2)", false},
      {{u""}, u"60·x^5·y^7", false},
  };
  ExpectVerdictsWithEveryLetter(cases, [](const std::vector<Text>& typed, TextView loesung) {
    return IsRightOneFieldAnswer(typed[0], loesung);
  });
  // The expected typed form drops the blanks and every '·'.
  EXPECT_EQ(ExpectedOneFieldText(u"12·(3·x + 2)"), u"12(3x+2)");
}

// Two excluded values may stand in either order; one value is as written.
TEST(AnswerRules, DomainValuesInEitherOrder) {
  // Per the cases, a trailing comma, a blank, a repeated value or a sign behind the slash makes
  // the answer wrong, while a '·' between number and letter is accepted.
  const std::vector<AnswerCase> cases = {
      {{u"0,–1"}, u"0,–1", true},     {{u"–1,0"}, u"0,–1", true},
      {{u"–3,7"}, u"–3,7", true},     {{u"7,–3"}, u"–3,7", true},
      {{u"7,3"}, u"–3,7", false},     {{u"–3,7,"}, u"–3,7", false},
      {{u"–5/3"}, u"–5/3", true},     {{u"5/–3"}, u"–5/3", false},
      {{u"–5y/3"}, u"–5y/3", true},   {{u"–5·y/3"}, u"–5y/3", true},
      {{u"3/–5y"}, u"–5y/3", false},  {{u"–y5/3"}, u"–5y/3", false},
      {{u"–y"}, u"–y", true},         {{u"y"}, u"–y", false},
      {{u"0,–y"}, u"0,–y", true},     {{u"–y,0"}, u"0,–y", true},
      {{u"y,0"}, u"0,–y", false},     {{u"0,y–"}, u"0,–y", false},
      {{u"0"}, u"0", true},           {{u"0,0"}, u"0", false},
      {{u"3,–1/2"}, u"–1/2,3", true}, {{u"–1/2 ,3"}, u"–1/2,3", false},
      {{u"3y/2,0"}, u"0,3y/2", true}, {{u"2/3y,0"}, u"0,3y/2", false},
  };
  ExpectVerdictsWithEveryLetter(cases, [](const std::vector<Text>& typed, TextView loesung) {
    return IsRightDomainAnswer(typed[0], loesung);
  });
}

// Each of the two fields holds a whole numerator or denominator: one pair of brackets around
// it is optional; otherwise the texts are compared exactly.
TEST(AnswerRules, FractionInTwoFields) {
  // Cases where Antwort is ‹x+3/x› show that brackets may be added around either field even when
  // the expected text has none.
  const std::vector<AnswerCase> cases = {
      {{u"x^3", u"1"}, u"x^3/1", true},
      {{u"x^3", u""}, u"x^3/1", false},
      {{u"3(x–1)", u"5"}, u"3(x–1)/5", true},
      {{u"5", u"3(x–1)"}, u"3(x–1)/5", false},
      {{u"3(x–1)/5", u""}, u"3(x–1)/5", false},
      {{u"z–7", u"z"}, u"(z–7)/z", true},
      {{u"(z–7)", u"z"}, u"(z–7)/z", true},
      {{u"((z–7))", u"z"}, u"(z–7)/z", false},
      {{u"(z–7)", u"(z)"}, u"(z–7)/z", true},
      {{u"7–z", u"z"}, u"(z–7)/z", false},
      {{u"(x+3)", u"x"}, u"x+3/x", true},
      {{u"x+3", u"(x)"}, u"x+3/x", true},
      {{u"(x)+(3)", u"x"}, u"x+3/x", false},
      {{u"3", u"x+3"}, u"x+3/x", false},
      {{u"2", u"(7y–6)"}, u"2/(7y–6)", true},
      {{u"2", u"7y–6"}, u"2/(7y–6)", true},
      {{u"2", u"(7y+6)"}, u"2/(7y–6)", false},
      {{u"(x+1)(x–1)", u"y"}, u"(x+1)(x–1)/y", true},
      {{u"x+1)(x–1", u"y"}, u"(x+1)(x–1)/y", false},
      {{u"(x–1)(x+1)", u"y"}, u"(x+1)(x–1)/y", false},
      {{u"xy^2", u"3"}, u"xy^2/3", true},
      {{u"y^2x", u"3"}, u"xy^2/3", false},
  };
  ExpectVerdictsWithEveryLetter(cases, [](const std::vector<Text>& typed, TextView antwort) {
    return IsRightFractionAnswer(typed[0], typed[1], antwort);
  });
}

TEST(FractionRecord, TextSlotsRunFromZeroToSixteen) {
  TBruchM item;
  item.Text[0] = u"null";
  item.Text[16] = u"sechzehn";
  EXPECT_EQ(item.Text[0], u"null");
  EXPECT_EQ(item.Text[16], u"sechzehn");
  // The death test needs the failing access to report a message containing "TextSlots".
  EXPECT_DEATH(static_cast<void>(item.Text[17]), "TextSlots");
}

}  // namespace
}  // namespace kalkora::fractions
