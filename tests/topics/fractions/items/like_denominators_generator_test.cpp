/*
 * Property tests for AddSubGleichU, which generates sums and differences of two or three fractions
 * over one common denominator. The first test checks the shape of each record. It compares the
 * solution with the combined numerators at sampled letter values. For the number variants it
 * checks the constant result and counts negative and zero results; for the letter variants it
 * checks that like terms are collected and written in letter order. The second test sends fixed
 * coefficients through CollectedNumerator and FinishSolution. The third notes every drawn number,
 * operator and sign and checks coprimality with the denominator.
 */
#include "topics/fractions/items/like_denominators_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/finishing_steps.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

// The form of the common denominator (0 … 4) as its text shows it.
int DenominatorForm(TextView text, char16_t x) {
  // A denominator starting with a bracket is form 4, one of degree 2 in x is form 3, and a single
  // term is form 0; otherwise "x + 3" is form 1 and "2·x + 3" is form 2.
  if (!text.empty() && text.front() == u'(') return 4;
  const test::Polynomial p = test::MustRead(text);
  if (p.degree(x) == 2) return 3;
  if (p.terms.size() == 1) return 0;
  return p.coefficient({{x, 1}}) == 1 ? 1 : 2;
}

double Combined(double left, char16_t op, double right) {
  // Any operator other than '+' subtracts, so callers must first turn "–" into '+' or '-'.
  return op == u'+' ? left + right : left - right;
}

TEST(AddSubGleichU, ResultIsTheSumOfTheNumerators) {
  std::set<int> variants;
  std::set<std::pair<int, int>> forms;
  int negative = 0;
  int zero = 0;
  test::ForManyItems(401, AddSubGleichU, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 4);
    // Variants 3 and 4 combine three fractions.
    const bool three = item.Variante >= 3;
    ASSERT_EQ(item.Anzahl, three ? 3 : 2);
    const std::set<char16_t> letters{item.Var1, item.Var2, item.Var3};
    EXPECT_EQ(letters.size(), 3u);
    EXPECT_TRUE(item.Op1 == u'+' || item.Op1 == u'–');
    if (three) {
      EXPECT_TRUE(item.Op2 == u'+' || item.Op2 == u'–');
    }
    // The common denominator is stored in slots 5, 6 and 7, and all three must match.
    EXPECT_EQ(item.Text[5], item.Text[6]);
    EXPECT_EQ(item.Text[5], item.Text[7]);
    test::ExpectDisplayForm(item.Text[5]);
    for (int k = 1; k <= item.Anzahl; ++k)
      test::ExpectDisplayForm(item.Text[static_cast<std::size_t>(k)]);
    test::ExpectFinishedSolution(item);
    const int form = DenominatorForm(item.Text[5], item.Var1);
    forms.insert({item.Variante, form});
    // The two-fraction variants may use forms 0 … 4, while the three-fraction variants use only 0
    // … 3.
    EXPECT_LT(form, three ? 4 : 5);

    const auto numeratorSum = [&](const test::LetterValues& v) {
      // Maps the display "–" to ASCII '-' before Combined applies it.
      double sum = Combined(test::ValueOf(item.Text[1], v), item.Op1 == u'+' ? u'+' : u'-',
                            test::ValueOf(item.Text[2], v));
      if (three)
        sum = Combined(sum, item.Op2 == u'+' ? u'+' : u'-', test::ValueOf(item.Text[3], v));
      return sum;
    };
    const Text allLetters{item.Var1, item.Var2, item.Var3};
    test::ExpectSameValues(
        numeratorSum, [&](const test::LetterValues& v) { return test::ValueOf(item.Loesung, v); },
        allLetters);
    if (item.Variante == 1 || item.Variante == 3) {
      const test::Polynomial result = test::MustRead(item.Loesung);
      EXPECT_TRUE(result.isConstant());
      // A zero polynomial has no terms, so its value is read as 0 instead of from the first term.
      const long long value = result.isZero() ? 0 : result.terms.begin()->second;
      // The constant variants contain no letters, so an empty value set is enough to evaluate the
      // task.
      EXPECT_EQ(static_cast<double>(value), numeratorSum({}));
      if (value < 0) ++negative;
      if (value == 0) {
        ++zero;
        EXPECT_EQ(item.Loesung, u"0");
      }
    } else {
      // The collected numerator: x, y, z in this order, each once.
      const test::Polynomial result = test::MustRead(item.Loesung);
      // One summand per term means like terms have been collected; a zero result is the single
      // summand "0".
      EXPECT_EQ(test::Summands(item.Loesung).size(), result.isZero() ? 1u : result.terms.size());
      std::size_t last = 0;
      for (char16_t letter : allLetters) {
        // Compares the first occurrence of each letter, which must not come before that of an
        // earlier letter.
        const auto at = item.Loesung.find(letter);
        if (at == Text::npos) continue;
        EXPECT_GE(at, last);
        last = at;
      }
    }
  });
  EXPECT_EQ(variants.size(), 4u);
  // 18 (variant, form) pairs: variants 1 and 2 each reach forms 0 … 4, and variants 3 and 4 reach
  // forms 0 … 3.
  EXPECT_EQ(forms.size(), 5u + 5u + 4u + 4u);
  // Over the run, at least one number result must be negative and at least one must be zero.
  EXPECT_GT(negative, 0);
  EXPECT_GT(zero, 0);
}

// The collected numerator as the learner sees it and types it, after the finishing steps:
// every coefficient 1 dropped (also next to an 11), a first coefficient 0 leaves neither a
// blank nor a "+" in front, and all coefficients 0 give "0".
TEST(AddSubGleichU, CollectedNumeratorWritten) {
  const struct {
    int coefficients[3];
    const char16_t* solution;
    const char16_t* answer;
  } cases[] = {
      {{0, 0, 0}, u"0", u"0"},           {{0, -3, 2}, u"–3·y + 2·z", u"–3y+2z"},
      {{0, 3, -1}, u"3·y – z", u"3y–z"}, {{11, 1, 0}, u"11·x + y", u"11x+y"},
      {{-1, 0, 1}, u"–x + z", u"–x+z"},  {{4, -7, -10}, u"4·x – 7·y – 10·z", u"4x–7y–10z"},
  };
  const char16_t letters[3] = {u'x', u'y', u'z'};
  for (const auto& c : cases) {
    TBruchM item;
    // For example, {11, 1, 0} must come out as "11·x + y", with the 1 dropped from y but kept in
    // 11.
    item.Loesung = CollectedNumerator(c.coefficients, letters);
    FinishSolution(item);
    EXPECT_EQ(item.Loesung, c.solution);
    EXPECT_EQ(item.Antwort, c.answer);
  }
}

// Every number 2 … 11 reached at both ends, the operators and signs either way.
TEST(AddSubGleichU, NumbersInTheirRangesAndCoprimeToTheDenominator) {
  kalkora::test::DrawnValues drawn;
  test::ForManyItems(402, AddSubGleichU, [&](const TBruchM& item) {
    std::vector<long long> abc;
    const std::string variante = " in " + std::to_string(item.Variante);
    drawn.Note("Op1" + variante, item.Op1 == u'+' ? 1 : -1);
    if (item.Variante >= 3) drawn.Note("Op2" + variante, item.Op2 == u'+' ? 1 : -1);
    if (item.Variante == 1 || item.Variante == 3) {
      for (int k = 1; k <= item.Anzahl; ++k) {
        // In the number variants, a, b and c are the first number of each numerator.
        abc.push_back(test::NumbersInText(item.Text[static_cast<std::size_t>(k)]).front());
      }
    } else {
      // In the letter variants, a, b and c are the coefficients of the first numerator, and the
      // later numerators give d … i.
      abc = test::NumbersInText(item.Text[1]);
      const auto def = test::NumbersInText(item.Text[2]);
      for (long long n : def) EXPECT_TRUE(n >= 2 && n <= 11);
      const char* names[] = {"d", "e", "f", "g", "h", "i"};
      std::vector<long long> more = def;
      if (item.Variante == 4) {
        for (long long n : test::NumbersInText(item.Text[3])) EXPECT_TRUE(n >= 2 && n <= 11);
        for (long long n : test::NumbersInText(item.Text[3])) more.push_back(n);
      }
      ASSERT_EQ(more.size(), item.Variante == 4 ? 6u : 3u);
      for (std::size_t k = 0; k < more.size(); ++k) drawn.Note(names[k], more[k]);
      // The signs inside the numerators: a·x s b·y t c·z, d·x u e·y v f·z, …
      for (int k = 1; k <= item.Anzahl; ++k) {
        const Text& numerator = item.Text[static_cast<std::size_t>(k)];
        for (std::size_t i = 1; i + 1 < numerator.size(); ++i) {
          // A sign preceded by a blank joins two terms; a leading sign of the numerator is not
          // counted.
          if (numerator[i - 1] == u' ' && (numerator[i] == u'+' || numerator[i] == u'–')) {
            drawn.Note("sign in a numerator" + variante, numerator[i] == u'+' ? 1 : -1);
          }
        }
      }
    }
    const std::vector<long long> denominator = test::NumbersInText(item.Text[5]);
    ASSERT_FALSE(denominator.empty());
    const long long n = denominator[0];
    ASSERT_GE(abc.size(), 2u);
    const long long a = abc[0];
    const long long b = abc[1];
    if (denominator.size() >= 2) {
      // When the denominator shows a second number, it must equal a.
      EXPECT_EQ(denominator[1], a);
    }
    for (long long v : abc) EXPECT_TRUE(v >= 2 && v <= 11) << v;
    EXPECT_TRUE(n >= 2 && n <= 11);
    EXPECT_EQ(std::set<long long>(abc.begin(), abc.end()).size(), abc.size());
    for (long long v : abc) EXPECT_EQ(std::gcd(n, v), 1);
    EXPECT_EQ(std::gcd(n, a + b), 1);
    // For example, n = 5 with a = 3 and b = 7 fails, since a + b = 10.
    EXPECT_EQ(std::gcd(n, std::abs(a - b)), 1);
    drawn.Note("n", n);
    const char* names[] = {"a", "b", "c"};
    for (std::size_t k = 0; k < abc.size(); ++k) drawn.Note(names[k], abc[k]);
  });
  // n is coprime to a, b, a + b and a − b: an even n or a multiple of 3 always divides one
  // of them, which leaves 5, 7 and 11.
  EXPECT_TRUE(drawn.AreExactly("n", {5, 7, 11}));
  for (const char* number : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
    EXPECT_TRUE(drawn.AreExactly(number, kalkora::test::Range(2, 11)));
  }
  for (const char* sign : {"Op1 in 1", "Op1 in 2", "Op1 in 3", "Op1 in 4", "Op2 in 3", "Op2 in 4",
                           "sign in a numerator in 2", "sign in a numerator in 4"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
}

}  // namespace
}  // namespace kalkora::fractions
