#include "topics/fractions/items/cancelling_generator.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::DrawnValues;
using kalkora::test::Range;

// The signs between the terms of a text, in order: 1 for " + ", −1 for " – ".
std::vector<int> SignsOf(TextView text) {
  std::vector<int> signs;
  for (std::size_t k = 1; k + 1 < text.size(); ++k) {
    if (text[k - 1] == u' ' && text[k + 1] == u' ' && (text[k] == u'+' || text[k] == u'–')) {
      signs.push_back(text[k] == u'+' ? 1 : -1);
    }
  }
  return signs;
}

// The exponent of the letter in a single-term text.
int ExponentOf(const test::Polynomial& p, char16_t letter) {
  EXPECT_EQ(p.terms.size(), 1u);
  const auto& m = p.terms.begin()->first;
  const auto it = m.find(letter);
  return it == m.end() ? 0 : it->second;
}

TEST(KuerzenU, SolutionIsTheTaskInLowestTerms) {
  std::set<int> variants;
  int denominatorOne = 0;
  int numeratorOne = 0;
  std::map<int, int> numeratorFactored;  // by variant
  test::ForManyItems(201, KuerzenU, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 12);
    EXPECT_NE(item.Var1, item.Var2);
    test::ExpectDisplayForm(item.Text[1]);
    test::ExpectDisplayForm(item.Text[4]);
    test::ExpectFinishedSolution(item);
    const test::FractionParts solution = test::SplitFraction(item.Loesung);
    if (solution.denominator == u"1") ++denominatorOne;
    if (solution.numerator == u"1") ++numeratorOne;
    const Text letters{item.Var1, item.Var2};
    test::ExpectSameValues(
        [&](const test::LetterValues& v) {
          return test::ValueOf(item.Text[1], v) / test::ValueOf(item.Text[4], v);
        },
        [&](const test::LetterValues& v) { return test::FractionValueOf(item.Loesung, v); },
        letters);
    test::ExpectLowestTerms(solution.numerator, solution.denominator);
    // "Hebe im Zähler und Nenner heraus": a sum over a monomial keeps in its numerator what
    // both terms still share after cancelling (‹2·(x^3 + 2)›, ‹y^2·(x + y^4)›).
    if (item.Variante >= 3 && item.Variante <= 6) {
      const test::Polynomial numerator = test::MustRead(solution.numerator);
      test::ExpectFactoredExactlyWhereTermsShare(solution.numerator, numerator);
      if (test::CommonFactorOf(numerator).exists()) ++numeratorFactored[item.Variante];
    }
  });
  EXPECT_EQ(variants.size(), 12u);
  EXPECT_GT(denominatorOne, 0);
  EXPECT_GT(numeratorOne, 0);
  EXPECT_GT(numeratorFactored[5], 0);
  EXPECT_GT(numeratorFactored[6], 0);
}

// Every range met at both ends over the items, by variant where the ranges differ; the signs
// s, t and u take both values.
TEST(KuerzenU, RangesAndRedrawConditions) {
  DrawnValues drawn;
  test::ForManyItems(202, KuerzenU, [&](const TBruchM& item) {
    const char16_t x = item.Var1;
    const char16_t y = item.Var2;
    const test::Polynomial numerator = test::MustRead(item.Text[1]);
    const test::Polynomial denominator = test::MustRead(item.Text[4]);
    const std::vector<long long> numbers = test::NumbersInText(item.Text[1] + u" " + item.Text[4]);
    const std::vector<int> above = SignsOf(item.Text[1]);
    const std::vector<int> below = SignsOf(item.Text[4]);
    switch (item.Variante) {
      case 1:
      case 2: {
        const int e1 = ExponentOf(numerator, x);
        const int e2 = ExponentOf(denominator, x);
        EXPECT_NE(e1, e2);
        EXPECT_TRUE(e1 >= 1 && e1 <= 9 && e2 >= 1 && e2 <= 9);
        drawn.Note("e1 in 1, 2", e1);
        drawn.Note("e2 in 1, 2", e2);
        if (item.Variante == 2) {
          const long long a = numerator.terms.begin()->second;
          const long long b = denominator.terms.begin()->second;
          EXPECT_TRUE(a >= 2 && a <= 51 && b >= 2 && b <= 51);
          EXPECT_NE(a, b);
          EXPECT_NE(std::gcd(a, b), 1);
          EXPECT_GT(b / std::gcd(a, b), 1);
          drawn.Note("a in 2", a);
          drawn.Note("b in 2", b);
        }
        break;
      }
      case 3:
      case 4:
      case 5:
      case 6: {
        // The exponents: e2 < e1 < e3, e4 < e5, e6 < e5, read back in the order of the task.
        const std::vector<Text> summands = test::Summands(item.Text[1]);
        ASSERT_EQ(summands.size(), 2u);
        const test::Polynomial first = test::MustRead(summands[0]);
        const test::Polynomial second = test::MustRead(summands[1]);
        const int e3 = ExponentOf(denominator, x);
        drawn.Note("s", above.at(0));
        if (item.Variante == 3) {
          // x ± x·y over x^e1 with 2 ≤ e1 ≤ 9.
          EXPECT_EQ(ExponentOf(first, x), 1);
          EXPECT_EQ(ExponentOf(second, x), 1);
          EXPECT_TRUE(e3 >= 2 && e3 <= 9);
          drawn.Note("e1", e3);
        } else {
          const int e1 = ExponentOf(first, x);
          const int e2 = ExponentOf(second, x);
          EXPECT_GE(e2, 1);
          EXPECT_LT(e2, e1);
          EXPECT_LT(e1, e3);
          EXPECT_LE(e3, 9);
          drawn.Note("e1", e1);
          drawn.Note("e2", e2);
          drawn.Note("e3", e3);
        }
        if (item.Variante == 5) {
          const int e4 = ExponentOf(first, y);
          const int e5 = ExponentOf(second, y);
          const int e6 = ExponentOf(denominator, y);
          EXPECT_GE(e4, 1);
          EXPECT_GE(e6, 1);
          EXPECT_LT(e4, e5);
          EXPECT_LT(e6, e5);
          EXPECT_LE(e5, 9);
          drawn.Note("e4", e4);
          drawn.Note("e5", e5);
          drawn.Note("e6", e6);
        }
        if (item.Variante == 6) {
          ASSERT_EQ(numbers.size(), 3u);
          EXPECT_EQ(std::set<long long>(numbers.begin(), numbers.end()).size(), 3u);
          for (long long n : numbers) EXPECT_TRUE(n >= 2 && n <= 51);
          EXPECT_NE(std::gcd(std::gcd(numbers[0], numbers[1]), numbers[2]), 1);
          drawn.Note("a in 6", numbers[0]);
          drawn.Note("b in 6", numbers[1]);
          drawn.Note("c in 6", numbers[2]);
        }
        break;
      }
      case 11:
      case 12: {
        // a·x^2 – ab² over c·x ± cb: a, b, c from 2 … 6, Gcd(a, c) = 1.
        const long long a = numbers[0];
        const long long c = numbers[2];
        const long long b = numbers[3] / c;
        EXPECT_TRUE(a >= 2 && a <= 6 && b >= 2 && b <= 6 && c >= 2 && c <= 6);
        EXPECT_EQ(numbers[1], a * b * b);
        EXPECT_EQ(std::gcd(a, c), 1);
        drawn.Note("a in 11, 12", a);
        drawn.Note("b in 11, 12", b);
        drawn.Note("c in 11, 12", c);
        drawn.Note("a·b² in 11, 12", a * b * b);
        drawn.Note("s", below.at(0));
        break;
      }
      case 9:
      case 10: {
        const long long r = item.Variante == 9 ? numbers[1] : numbers[0];
        EXPECT_TRUE(r >= 2 && r <= 11) << r;
        drawn.Note("r in " + std::to_string(item.Variante), r);
        if (item.Variante == 10) drawn.Note("s", above.at(0));
        break;
      }
      default: {
        // Variants 7 and 8: a, b, c, d (and e) pairwise different from 1 … 9, Gcd(a, c) ≠ 1.
        std::vector<long long> values;
        if (item.Variante == 7) {
          ASSERT_EQ(numbers.size(), 5u);  // a, ab, c, b, d
          EXPECT_EQ(numbers[1], numbers[0] * numbers[3]);
          values = {numbers[0], numbers[3], numbers[2], numbers[4]};
        } else {
          ASSERT_EQ(numbers.size(), 6u);  // a, ab, d, e, c, bc
          const long long b = numbers[1] / numbers[0];
          EXPECT_EQ(numbers[1], numbers[0] * b);
          EXPECT_EQ(numbers[5], numbers[4] * b);
          values = {numbers[0], b, numbers[4], numbers[2], numbers[3]};
        }
        EXPECT_EQ(std::set<long long>(values.begin(), values.end()).size(), values.size());
        for (long long n : values) EXPECT_TRUE(n >= 1 && n <= 9) << n;
        EXPECT_NE(std::gcd(values[0], values[2]), 1);
        const char* names[] = {"a in 7, 8", "b in 7, 8", "c in 7, 8", "d in 7, 8", "e in 8"};
        for (std::size_t k = 0; k < values.size(); ++k) drawn.Note(names[k], values[k]);
        // 7: a·x^2 s ab·x over c·(x s b)·(x t d); 8: (a·x^2 s ab·x)·(x t d) over
        // (x u e)·(c·x s bc).
        drawn.Note("s", above.at(0));
        drawn.Note("t", item.Variante == 7 ? below.at(1) : above.at(1));
        if (item.Variante == 8) drawn.Note("u", below.at(0));
        break;
      }
    }
  });
  EXPECT_TRUE(drawn.AreExactly("e1 in 1, 2", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("e2 in 1, 2", Range(1, 9)));
  // a ≠ b from 2 … 51 with a common divisor g and b/g > 1, so b is at least 4.
  EXPECT_TRUE(drawn.Spans("a in 2", 2, 51));
  EXPECT_TRUE(drawn.Spans("b in 2", 4, 51));
  for (const char* number : {"a in 6", "b in 6", "c in 6"}) {
    EXPECT_TRUE(drawn.Spans(number, 2, 51));
  }
  // e2 < e1 < e3, e4 < e5 and e6 < e5, all from 1 … 9.
  EXPECT_TRUE(drawn.AreExactly("e1", Range(2, 8)));
  EXPECT_TRUE(drawn.AreExactly("e2", Range(1, 7)));
  EXPECT_TRUE(drawn.AreExactly("e3", Range(3, 9)));
  EXPECT_TRUE(drawn.AreExactly("e4", Range(1, 8)));
  EXPECT_TRUE(drawn.AreExactly("e5", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("e6", Range(1, 8)));
  // Gcd(a, c) ≠ 1 keeps a and c from 1, 5 and 7.
  EXPECT_TRUE(drawn.AreExactly("a in 7, 8", {2, 3, 4, 6, 8, 9}));
  EXPECT_TRUE(drawn.AreExactly("c in 7, 8", {2, 3, 4, 6, 8, 9}));
  for (const char* number : {"b in 7, 8", "d in 7, 8", "e in 8"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(1, 9)));
  }
  EXPECT_TRUE(drawn.AreExactly("r in 9", Range(2, 11)));
  EXPECT_TRUE(drawn.AreExactly("r in 10", Range(2, 11)));
  for (const char* number : {"a in 11, 12", "b in 11, 12", "c in 11, 12"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 6)));
  }
  EXPECT_TRUE(drawn.Spans("a·b² in 11, 12", 8, 108));  // 3·6², the greatest up to 120
  for (const char* sign : {"s", "t", "u"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
}

}  // namespace
}  // namespace kalkora::fractions
