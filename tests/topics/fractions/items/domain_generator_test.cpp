/*
 * Checks the domain generator DefmengeU over many drawn items. The first test parses each
 * solution, a comma list of excluded values such as ‹–5y/3›, with a small reader. It evaluates
 * each value with the second letter set to 0.37 and confirms through the test evaluator that the
 * denominator in Text[4] is zero exactly at the listed values, scanning the integers –30 … 30 for
 * unlisted zeros. It also checks the variant-specific shapes of the numerator and the solution.
 * The second test reads the numbers shown in the numerator and denominator and checks the gcd and
 * distinctness rules of each variant. It notes every drawn number and sign so that each range must
 * be hit at both ends.
 */
#include "topics/fractions/items/domain_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using test::LetterValues;
using test::ValueOf;

// One excluded value as written: [–] [number] [letter] [/ number].
struct ExcludedValue {
  bool negative = false;
  // Stays 1 when no digits are written, so a bare ‹y› or ‹–y› evaluates as 1·y.
  long long number = 1;
  bool withLetter = false;
  // Stays 1 without a slash, so Evaluated divides by 1.
  long long divisor = 1;
  // The two flags tell a written 1 from a default 1; only a written divisor is checked for lowest
  // terms.
  bool numberWritten = false;
  bool divisorWritten = false;
};

// Reads the parts in a fixed order (en-dash sign, digits, the given letter, slash with digits) and
// returns true only if the whole text is used. ‹–5y/3› gives negative, 5, letter, divisor 3.
// ‹5/–3› fails because no digit follows the slash. ‹y5/3› fails because digits after the letter
// are left over. A text with neither digits nor the letter, such as the empty text, is rejected.
bool ReadValue(TextView text, char16_t letter, ExcludedValue& value) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == u'–') {
    value.negative = true;
    ++i;
  }
  auto readNumber = [&](long long& number) {
    const std::size_t start = i;
    long long n = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') n = n * 10 + (text[i++] - u'0');
    // Writes the result only when at least one digit was read, so the defaults of 1 survive for
    // absent parts.
    if (i > start) number = n;
    return i > start;
  };
  value.numberWritten = readNumber(value.number);
  if (i < text.size() && text[i] == letter) {
    value.withLetter = true;
    ++i;
  }
  if (!value.numberWritten && !value.withLetter) return false;
  if (i < text.size() && text[i] == u'/') {
    ++i;
    value.divisorWritten = readNumber(value.divisor);
    if (!value.divisorWritten) return false;
  }
  return i == text.size();
}

// Worked example: ‹–5y/3› with letterValue 0.37 gives –(5·0.37/3) ≈ –0.6167; ‹–1/2› ignores
// letterValue and gives –0.5.
double Evaluated(const ExcludedValue& v, double letterValue) {
  const double magnitude = static_cast<double>(v.number) * (v.withLetter ? letterValue : 1.0) /
                           static_cast<double>(v.divisor);
  return v.negative ? -magnitude : magnitude;
}

// Always returns at least one part: the empty text gives one empty part, and ‹–3,7,› gives three
// parts, the last one empty. ‹0,–1› gives {‹0›, ‹–1›}.
std::vector<Text> SplitAtComma(TextView text) {
  std::vector<Text> parts;
  std::size_t start = 0;
  for (;;) {
    const auto comma = text.find(u',', start);
    parts.emplace_back(
        text.substr(start, comma == TextView::npos ? TextView::npos : comma - start));
    if (comma == TextView::npos) return parts;
    start = comma + 1;
  }
}

// The first bracket group of a text (without its brackets), or the empty text.
Text FirstBracket(TextView text) {
  // Takes the first '(' and the first ')' found anywhere in the text, so for ‹(x – 2)·(x + 3)› the
  // result is ‹x – 2›.
  const auto open = text.find(u'(');
  const auto close = text.find(u')');
  if (open == TextView::npos || close == TextView::npos) return Text{};
  return Text{text.substr(open + 1, close - open - 1)};
}

TEST(DefmengeU, ExcludedValuesAreExactlyTheZerosOfTheDenominator) {
  std::set<int> variants;
  int withMinus = 0;
  std::set<int> numeratorLetters;  // variants 14–17: 1 for a·Var1, 2 for a·Var2
  // Each drawn item is checked in turn; the sets and counters collect across all items for the
  // checks after the loop.
  test::ForManyItems(101, DefmengeU, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    // Variants run from 1 to 25, and the check after the loop requires every one of them to occur.
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 25);
    const char16_t x = item.Var1;
    const char16_t y = item.Var2;
    EXPECT_LT(x, y);
    // Neither letter may be 'l'; the letters must also come in alphabetical order.
    EXPECT_NE(x, u'l');
    EXPECT_NE(y, u'l');
    test::ExpectDisplayForm(item.Text[1]);
    test::ExpectDisplayForm(item.Text[4]);
    // A numerator 1·x is written ‹x›.
    EXPECT_NE(item.Text[1].rfind(u"1·", 0), 0u) << Utf8FromText(item.Text[1]);
    const Text& solution = item.Loesung;
    EXPECT_EQ(solution.find(u' '), Text::npos);
    EXPECT_EQ(solution.find(u'·'), Text::npos);
    if (solution.find(u'–') != Text::npos) ++withMinus;

    const std::vector<Text> parts = SplitAtComma(solution);
    // Variants 18–25 have two excluded values and all others one; in 18–23 the first is always 0.
    ASSERT_EQ(parts.size(), item.Variante >= 18 ? 2u : 1u) << Utf8FromText(solution);
    if (item.Variante >= 18 && item.Variante <= 23) {
      EXPECT_EQ(parts[0], u"0");
    }
    if (item.Variante == 1) {
      EXPECT_EQ(solution, u"0");
    }
    if (item.Variante >= 18 && item.Variante <= 20) {
      EXPECT_TRUE(solution == u"0,–1" || solution == u"0,1") << Utf8FromText(solution);
    }

    // The letter y takes a value that no integer x can reach by accident.
    const double yValue = 0.37;
    std::vector<double> excluded;
    for (const Text& part : parts) {
      ExcludedValue value;
      ASSERT_TRUE(ReadValue(part, y, value)) << Utf8FromText(part);
      // The letter appears in the excluded values only in variants 10–17.
      EXPECT_EQ(value.withLetter, item.Variante >= 10 && item.Variante <= 17);
      if (value.divisorWritten) {
        EXPECT_GT(value.divisor, 1);
        // A written divisor must exceed 1 and share no factor with the number, so ‹4/2› or ‹3/1›
        // fail.
        EXPECT_EQ(std::gcd(value.number, value.divisor), 1) << "not in lowest terms";
      }
      excluded.push_back(Evaluated(value, yValue));
    }
    // Every listed value must make the denominator vanish.
    for (double value : excluded) {
      const double at = ValueOf(item.Text[4], LetterValues{{x, value}, {y, yValue}});
      EXPECT_NEAR(at, 0.0, 1e-9) << "denominator not 0 at " << value;
    }
    // The converse: every integer from –30 to 30 that is not listed must leave the denominator
    // nonzero, which catches a zero left out of the solution.
    for (int k = -30; k <= 30; ++k) {
      bool listed = false;
      for (double value : excluded) listed = listed || std::abs(value - k) < 1e-12;
      if (listed) continue;
      const double at = ValueOf(item.Text[4], LetterValues{{x, k}, {y, yValue}});
      EXPECT_GT(std::abs(at), 1e-9) << "denominator 0 at " << k << " but not excluded";
    }
    // In variants 24 and 25 the first excluded value must be the zero of the first bracketed
    // factor of the denominator.
    if (item.Variante >= 24) {
      // The values stand in the order of their factors.
      const double first = ValueOf(FirstBracket(item.Text[4]), LetterValues{{x, excluded[0]}});
      EXPECT_NEAR(first, 0.0, 1e-9);
    }
    // The numerator: a number 1 … 20, or that number times a letter.
    const test::Polynomial numerator = test::MustRead(item.Text[1]);
    ASSERT_EQ(numerator.terms.size(), 1u);
    const long long a = numerator.terms.begin()->second;
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 20);
    // Variants 6–9 and 14–17 have a letter in the numerator; all other variants have a bare
    // number.
    const bool letterNumerator =
        (item.Variante >= 6 && item.Variante <= 9) || (item.Variante >= 14 && item.Variante <= 17);
    EXPECT_EQ(numerator.isConstant(), !letterNumerator);
    if (letterNumerator) {
      // The letter is read as the last character of the numerator text.
      const char16_t letter = item.Text[1].back();
      if (item.Variante <= 9) {
        EXPECT_EQ(letter, x);
      } else {
        EXPECT_TRUE(letter == x || letter == y) << Utf8FromText(item.Text[1]);
        numeratorLetters.insert(letter == x ? 1 : 2);
      }
    }
  });
  EXPECT_EQ(variants.size(), 25u);
  EXPECT_GT(withMinus, 0);
  EXPECT_EQ(numeratorLetters, (std::set<int>{1, 2}));
}

// The numbers a, b, c (and d) as the texts show them: Gcd(a, b) = 1 and Gcd(b, c) = 1 in
// variants 1–17; pairwise different and Gcd(b, c) = 1 in 18–25. Every range is met at both
// ends, and the signs s and t take both values.
TEST(DefmengeU, RedrawConditionsHold) {
  kalkora::test::DrawnValues drawn;
  test::ForManyItems(102, DefmengeU, [&](const TBruchM& item) {
    const std::vector<long long> numerator = test::NumbersInText(item.Text[1]);
    ASSERT_LE(numerator.size(), 1u);
    // A numerator without digits is a bare letter, so its number counts as 1.
    const long long a = numerator.empty() ? 1 : numerator[0];  // ‹x› stands for 1·x
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 20);
    const std::vector<long long> numbers = test::NumbersInText(item.Text[4]);
    for (long long n : numbers) {
      EXPECT_GE(n, 2);
      EXPECT_LE(n, 9);
    }
    const int v = item.Variante;
    // In variants 1–17, gcd(a, b) = 1 is checked on the first denominator number and gcd(b, c) = 1
    // on a second one when present.
    if (v <= 17) {
      if (!numbers.empty()) {
        EXPECT_EQ(std::gcd(a, numbers[0]), 1);
      }
      if (numbers.size() == 2) {
        EXPECT_EQ(std::gcd(numbers[0], numbers[1]), 1);
      }
    } else {
      // Variant 20 shows the same number twice in its denominator, so it is exempt from the
      // distinctness check below.
      if (v == 20) {
        ASSERT_EQ(numbers.size(), 2u);
        EXPECT_EQ(numbers[0], numbers[1]);
      } else if (numbers.size() >= 2) {
        EXPECT_EQ(std::gcd(numbers[0], numbers[1]), 1);
      }
      std::set<long long> all{a};
      all.insert(numbers.begin(), numbers.end());
      if (v != 20) {
        // Otherwise a and the denominator numbers must all differ: the set holds one more element
        // than the denominator list.
        EXPECT_EQ(all.size(), numbers.size() + 1);
      }
    }
    // How many numbers each variant's denominator shows.
    static constexpr std::size_t kNumbersShown[26] = {0, 0, 1, 1, 2, 2, 1, 1, 2, 2, 0, 1, 1,
                                                      2, 0, 1, 1, 2, 0, 0, 2, 1, 2, 2, 3, 3};
    // Indexed by the variant; slot 0 is never used. For example, variant 24 shows three numbers
    // and variant 19 none.
    const std::size_t expectedCount = kNumbersShown[v];
    EXPECT_EQ(numbers.size(), expectedCount);

    // The denominator shows b, c, d in this order; the signs s, then t.
    drawn.Note(v <= 17 ? "a in 1–17" : "a in 18–25", a);
    const char* names[] = {"b", "c", "d"};
    for (std::size_t k = 0; k < numbers.size(); ++k) drawn.Note(names[k], numbers[k]);
    int signs = 0;
    // A sign counts only when a blank stands before it, so a leading minus or one right after '('
    // is not taken for s or t.
    for (std::size_t k = 1; k < item.Text[4].size(); ++k) {
      const char16_t c = item.Text[4][k];
      if ((c == u'+' || c == u'–') && item.Text[4][k - 1] == u' ') {
        drawn.Note(signs++ == 0 ? "s" : "t", c == u'+' ? 1 : -1);
      }
    }
    // Variant 1 has no sign, variants 24 and 25 have two, and every other variant has one.
    EXPECT_EQ(signs, v == 1 ? 0 : v >= 24 ? 2 : 1);
  });
  // AreExactly requires the drawn values to be exactly the given range, so each range must be hit
  // at both ends and at every value in between.
  EXPECT_TRUE(drawn.AreExactly("a in 1–17", kalkora::test::Range(1, 20)));
  EXPECT_TRUE(drawn.AreExactly("a in 18–25", kalkora::test::Range(1, 20)));
  for (const char* number : {"b", "c", "d"}) {
    EXPECT_TRUE(drawn.AreExactly(number, kalkora::test::Range(2, 9)));
  }
  EXPECT_TRUE(drawn.AreExactly("s", {-1, 1}));
  EXPECT_TRUE(drawn.AreExactly("t", {-1, 1}));
}

}  // namespace
}  // namespace kalkora::fractions
