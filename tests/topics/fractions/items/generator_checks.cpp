/*
 * Shared checks for the property tests of the fraction generators. ForManyItems reseeds the random
 * source, cycles a generator through record slots 1 … 5 and hands each record from the global
 * Bruch array to a test's check. The other helpers are such checks. Some inspect the displayed
 * text: the sign characters, unit coefficients and the typed answer. Others compare values
 * numerically at sampled letter values, or read texts into Polynomial and compare common factors,
 * brackets and lowest terms. MustRead records an unreadable text as a failure but returns an empty
 * polynomial, so the callers can keep going.
 */
#include "items/generator_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "base/random.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions::test {

void ForManyItems(std::uint32_t seed, void (*generator)(int),
                  const std::function<void(const TBruchM&)>& check) {
  // Reseeding before the loop makes each seed give the same sequence of items, so a failure can be
  // reproduced.
  SetRandomSeed(seed);
  for (int n = 0; n < kItemsPerGenerator; ++n) {
    // Cycles 1 … 5: n = 0 gives 1, n = 4 gives 5 and n = 5 gives 1 again, so 4000 items give 800
    // per slot.
    const int index = n % 5 + 1;
    generator(index);
    const TBruchM& item = Bruch[static_cast<std::size_t>(index)];
    // The trace prints text slots 1, 4, 5, 2 and 6 and the solution, so any failure names the item
    // that caused it.
    SCOPED_TRACE(testing::Message()
                 << "item " << n << " Variante " << item.Variante << ": "
                 << Utf8FromText(item.Text[1]) << " | " << Utf8FromText(item.Text[4]) << " | "
                 << Utf8FromText(item.Text[5]) << " | " << Utf8FromText(item.Text[2]) << " | "
                 << Utf8FromText(item.Text[6]) << " => " << Utf8FromText(item.Loesung));
    check(item);
    // Ends the run at the first failing item instead of repeating it thousands of times; the
    // failure flags cover the whole current test, so a failure recorded before this call also ends
    // the loop.
    if (testing::Test::HasFatalFailure() || testing::Test::HasNonfatalFailure()) return;
  }
}

void ExpectDisplayForm(TextView text) {
  const std::string shown = Utf8FromText(text);
  // The display form uses the en dash "–", so an ASCII hyphen or a "*" means the finishing steps
  // did not run.
  EXPECT_EQ(text.find(u'-'), TextView::npos) << shown;
  EXPECT_EQ(text.find(u'*'), TextView::npos) << shown;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'^' && text[i + 1] == u'1') {
      // An exponent such as "^12" starts with 1 and is accepted; "x^1" or "x^1·y" is not.
      const bool longer = i + 2 < text.size() && text[i + 2] >= u'0' && text[i + 2] <= u'9';
      EXPECT_TRUE(longer) << "exponent 1 in " << shown;
    }
  }
  // Each sign pair is checked both with and without the blank between the signs.
  for (TextView pair : {u"+ –", u"– –", u"+ +", u"– +", u"+–", u"–+", u"––"}) {
    EXPECT_EQ(text.find(pair), TextView::npos) << shown;
  }
}

void ExpectNoUnitCoefficient(TextView text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'1' || text[i + 1] != u'·') continue;
    // A 1 that follows a digit is part of a longer number, as in "11·x", and passes; "1·x" at the
    // start or "–1·x" fails.
    const bool longer =
        i > 0 && ((text[i - 1] >= u'0' && text[i - 1] <= u'9') || text[i - 1] == u'^');
    EXPECT_TRUE(longer) << "coefficient 1 in " << Utf8FromText(text);
  }
}

void ExpectFinishedSolution(const TBruchM& item) {
  const Text& solution = item.Loesung;
  const std::string shown = Utf8FromText(solution);
  // This is an ASSERT and not an EXPECT because front() below needs a non-empty text.
  ASSERT_FALSE(solution.empty());
  ExpectDisplayForm(solution);
  EXPECT_NE(solution.front(), u' ') << shown;
  EXPECT_NE(solution.front(), u'+') << shown;
  ExpectNoUnitCoefficient(solution);
  Text answer;
  // Rebuilds the typed answer by dropping blanks and "·", for example "–3·y + 2·z" becomes
  // "–3y+2z".
  for (char16_t ch : solution) {
    if (ch != u' ' && ch != u'·') answer += ch;
  }
  EXPECT_EQ(item.Antwort, answer);
}

void ExpectSameValues(const std::function<double(const LetterValues&)>& task,
                      const std::function<double(const LetterValues&)>& solution,
                      TextView letters) {
  int counted = 0;
  for (int trial = 0; trial < 12; ++trial) {
    // The trial index selects the value set, so the same twelve sets are used every time.
    const LetterValues values = SampleValues(letters, trial);
    const double expected = task(values);
    const double actual = solution(values);
    // Only the task side filters out trials with no finite value or a magnitude above 1e12; once a
    // trial counts, the solution must be finite too.
    if (!std::isfinite(expected) || std::abs(expected) > 1e12) continue;
    ASSERT_TRUE(std::isfinite(actual)) << "trial " << trial;
    // The tolerance is relative: an expected 5000 allows 5e-4, while anything up to magnitude 1
    // allows 1e-7.
    EXPECT_NEAR(actual, expected, 1e-7 * std::max(1.0, std::abs(expected))) << "trial " << trial;
    ++counted;
  }
  EXPECT_GE(counted, 3);
}

Polynomial MustRead(TextView text) {
  const auto p = ReadPolynomial(text);
  EXPECT_TRUE(p.has_value()) << "cannot read " << Utf8FromText(text);
  return p.value_or(Polynomial{});
}

long long GcdOf(long long a, long long b) { return std::gcd(a, b); }

CommonFactor CommonFactorOf(const Polynomial& sum) {
  CommonFactor common;
  common.number = sum.content();
  // A letter enters only when its lowest exponent is above 0; for 6·x^2 + 4·x^3 this gives number
  // 2 and x^2, so the sum would be written 2·x^2·(…).
  for (const char16_t letter : sum.letters()) {
    const int lowest = sum.minExponent(letter);
    if (lowest > 0) common.letters[letter] = lowest;
  }
  return common;
}

void ExpectFactoredExactlyWhereTermsShare(TextView text, const Polynomial& value) {
  const std::string shown = Utf8FromText(text);
  ASSERT_GE(value.terms.size(), 2u) << "not a sum: " << shown;
  EXPECT_EQ(MustRead(text), value) << shown;
  const CommonFactor common = CommonFactorOf(value);
  const std::size_t open = text.find(u'(');
  if (!common.exists()) {
    EXPECT_EQ(open, TextView::npos) << "nothing to take out, yet a bracket: " << shown;
    EXPECT_EQ(Summands(text).size(), value.terms.size()) << shown;
    return;
  }
  ASSERT_NE(open, TextView::npos) << "the common factor is not taken out: " << shown;
  // At least one character and the "·" must stand before the bracket, and the bracket must close
  // the text.
  ASSERT_GE(open, 2u) << shown;
  ASSERT_EQ(text[open - 1], u'·') << shown;
  ASSERT_EQ(text.back(), u')') << shown;
  Polynomial outside;
  outside.terms[common.letters] = common.number;
  EXPECT_EQ(MustRead(text.substr(0, open - 1)), outside) << "taken out: " << shown;
  // The length cuts off the opening bracket and the final ")"; the inside must keep every term and
  // share nothing more.
  const Polynomial inside = MustRead(text.substr(open + 1, text.size() - open - 2));
  EXPECT_EQ(inside.terms.size(), value.terms.size()) << shown;
  EXPECT_FALSE(CommonFactorOf(inside).exists()) << "not taken out completely: " << shown;
}

void ExpectLowestTerms(TextView numerator, TextView denominator) {
  const Polynomial num = MustRead(numerator);
  const Polynomial den = MustRead(denominator);
  ASSERT_FALSE(num.isZero());
  ASSERT_FALSE(den.isZero());
  EXPECT_EQ(std::gcd(num.content(), den.content()), 1) << "common number factor";
  // A letter is a common factor only if it appears in every term of both sides, that is, if its
  // lowest exponent is above 0 on each side.
  for (char16_t letter : num.letters()) {
    EXPECT_TRUE(num.minExponent(letter) == 0 || den.minExponent(letter) == 0)
        << "common letter " << Utf8FromText(Text(1, letter));
  }
  const Factorisation fn = Factorise(num);
  const Factorisation fd = Factorise(den);
  // The bracket factors found by Factorise must not appear on both sides.
  for (const auto& [factor, count] : fn.factors) {
    EXPECT_EQ(fd.factors.count(factor), 0u) << "common factor";
  }
}

FractionParts SplitFraction(TextView solution) {
  const auto slash = solution.find(u'/');
  EXPECT_NE(slash, TextView::npos) << Utf8FromText(solution);
  // With no slash, the whole text is treated as the numerator over "1", after the failure has been
  // recorded.
  if (slash == TextView::npos) return {Text{solution}, Text{u"1"}};
  EXPECT_EQ(solution.find(u'/', slash + 1), TextView::npos) << Utf8FromText(solution);
  return {Text{solution.substr(0, slash)}, Text{solution.substr(slash + 1)}};
}

}  // namespace kalkora::fractions::test
