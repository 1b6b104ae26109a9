// A fraction quoted on one line and a typed numerator or denominator compared with the
// expected one.

#include "terms/fraction_parts.h"

#include <gtest/gtest.h>

#include "letter_sets.h"

namespace kalkora {
namespace {

TEST(HasSeveralTerms, ASignBetweenTermsOutsideBrackets) {
  const struct {
    const char16_t* term;
    bool several;
  } cases[] = {
      {u"5·n – 3", true},
      {u"5n–3", true},
      {u"x + 4", true},
      {u"x+4", true},
      {u"3·x - 1", true},
      {u"(x + 1)–3", true},
      {u"–2·x", false},
      {u"–2·x – 1", true},
      {u"(z – 7)", false},
      {u"3·(x + 1)", false},
      {u"(a+1)(a–1)", false},
      {u"x^2·y", false},
      {u"2·x^–1", false},
      {u"3·–2", false},
      {u"1", false},
      {u"", false},
      {u" – 4", false},
      {u"((x – 1))", false},
      {u"x·(x – 1) + 1", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasSeveralTerms(c.term), c.several) << Utf8FromText(c.term);
  }
}

// Quoted after a second wrong answer, a fraction must read as the fraction it is.
TEST(OneLineFraction, SumsStandInBracketsSingleTermsStayBare) {
  const struct {
    const char16_t* fraction;
    const char16_t* line;
  } cases[] = {
      {u"5·n – 3/7·a – 4", u"(5·n – 3)/(7·a – 4)"},
      {u"y – d^3/y^5·d", u"(y – d^3)/y^5·d"},
      {u"x + 3/x", u"(x + 3)/x"},
      {u"a/b – 1", u"a/(b – 1)"},
      {u"2/7·z^4", u"2/7·z^4"},
      {u"x^3/1", u"x^3/1"},
      {u"(z – 7)/z", u"(z – 7)/z"},
      {u"2·(x^3 + 2)/3·x", u"2·(x^3 + 2)/3·x"},
      {u"–4·a/3", u"–4·a/3"},
      {u"5n–3/7a–4", u"(5n–3)/(7a–4)"},
      {u"12·(x + 3)", u"12·(x + 3)"},  // no fraction: as it is
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromText(OneLineFraction(c.fraction)), Utf8FromText(c.line));
  }
  EXPECT_EQ(OneLineFraction(u"5·n – 3", u"7"), u"(5·n – 3)/7");
}

TEST(WithoutEnclosingBrackets, OnlyAPairAroundTheWhole) {
  const struct {
    const char16_t* text;
    const char16_t* without;
  } cases[] = {
      {u"(a+1)", u"a+1"},
      {u"((a+1))", u"(a+1)"},
      {u"(a+1)(a–1)", u"(a+1)(a–1)"},
      {u"a+1", u"a+1"},
      {u"(a+1)·2", u"(a+1)·2"},
      {u"2(a+1)", u"2(a+1)"},
      {u"(", u"("},
      {u"()", u""},
      {u"(a+1", u"(a+1"},
      {u"a+1)", u"a+1)"},
      {u"(a)+(b)", u"(a)+(b)"},
      {u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromText(WithoutEnclosingBrackets(c.text)), Utf8FromText(c.without))
        << Utf8FromText(c.text);
  }
}

// One pair of brackets around a whole numerator or denominator is optional, with every letter
// the generators draw; anything else is compared exactly, and a wrong letter is wrong.
TEST(IsSameFractionPart, OnePairAroundTheWholeIsOptional) {
  const struct {
    const char16_t* typed;
    const char16_t* expected;
    bool right;
  } cases[] = {
      {u"x–7", u"(x–7)", true},
      {u"(x–7)", u"(x–7)", true},
      {u"(x–7)", u"x–7", true},
      {u"x–7", u"x–7", true},
      {u"((x–7))", u"x–7", false},
      {u"((x–7))", u"(x–7)", false},
      {u"(x+1)(x–1)", u"x+1)(x–1", false},
      {u"(x+1)(x–1)", u"(x+1)(x–1)", true},
      {u"x+1)(x–1", u"(x+1)(x–1)", false},
      {u"(3x)", u"3x", true},
      {u"3(x–7)", u"3x–7", false},
      {u"3x–7", u"3(x–7)", false},
      {u"(x–7", u"x–7", false},
      {u"x–7)", u"x–7", false},
      {u"7–x", u"(x–7)", false},
      {u"(x+7)", u"x–7", false},
      {u"(x–7)y", u"(x–7)·y", false},  // no other tolerance: blanks and "·" are not removed
      {u"(X–7)", u"x–7", false},
      {u"(y+2x)", u"2x+y", false},
  };
  for (const Text& letters : test::LetterSets()) {
    for (const auto& c : cases) {
      const Text typed = test::WithLetters(c.typed, letters);
      const Text expected = test::WithLetters(c.expected, letters);
      EXPECT_EQ(IsSameFractionPart(typed, expected), c.right)
          << Utf8FromText(typed) << " for " << Utf8FromText(expected);
      if (c.right) {
        const Text other = test::WithAnotherLetter(typed, letters);
        EXPECT_FALSE(IsSameFractionPart(other, expected))
            << Utf8FromText(other) << " for " << Utf8FromText(expected);
      }
    }
  }
}

}  // namespace
}  // namespace kalkora
