/*
 * Generates long divisions at levels 2 and 3 over many seeds and checks each record from its texts
 * alone. The checks cover the shape of each variant and fields left over from a larger division,
 * coefficient ranges, sign patterns and the Gcd conditions. They also cover the remainder's shape,
 * the Koeff array, dividend = quotient · divisor + remainder (as polynomials and as text values),
 * and every product and difference line. A Coverage object collects what was drawn across all
 * items. After the run it is compared with the expected sets, so every sign case, remainder shape
 * and magnitude must occur. A separate test checks that the single-variant builders follow the
 * variant they are given and clear the record they rewrite.
 */
#include "topics/fractions/long_division/long_division_generators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "base/random.h"
#include "base/shared_functions.h"
#include "drawn_values.h"
#include "items/generator_checks.h"
#include "long_division/long_division_reading.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using test::DivisionRead;
using test::Polynomial;

// These bind the level, so ForManyItems gets a maker that takes only the item index.
void MakeStufe2(int index) { MakeDivisionItem(2, index); }
void MakeStufe3(int index) { MakeDivisionItem(3, index); }

// The sign cases of each variant: the signs of the quotient's coefficients after the first,
// "/", the divisor's after the first (variant 2: all three). The case whose third quotient
// coefficient is drawn from 1, 0, −1 … −4 shows as "++/+++" (1) or "+-/+++" (−2 … −4).
const std::map<int, std::set<std::string>> kSignCases = {
    {1, {"++/+", "++/-", "+-/+", "+-/-", "-+/+", "-+/-", "--/+", "--/-"}},
    {2,
     {"++/+++", "++/++-", "++/+-+", "+-/-++", "+-/+++", "++/+--", "+-/++-", "-+/++-", "+-/+--",
      "-+/+--", "--/+-+"}},
    {3,
     {"+++/+", "+++/-", "++-/+", "++-/-", "+-+/+", "+-+/-", "-++/+", "-++/-", "+--/+", "+--/-",
      "-+-/+", "-+-/-", "--+/+", "--+/-", "---/+"}},
    {4,
     {"+++/++", "+++/+-", "+++/-+", "+--/++", "+-+/++", "--+/++", "+++/--", "++-/+-", "+-+/+-",
      "-++/+-", "-+-/+-", "++-/--", "+-+/--", "-++/--", "---/+-", "+--/--", "-+-/--", "--+/--",
      "---/-+"}},
};

// The number of quotient and divisor terms of each variant. The dividend has nq + nd − 1 columns,
// so variant 4 gives 4 + 3 − 1 = 6, the largest Dividend index checked below.
struct Shape {
  int quotientTerms;
  int divisorTerms;
};
const std::map<int, Shape> kShapes = {{1, {3, 2}}, {2, {3, 3}}, {3, {4, 2}}, {4, {4, 3}}};

// Gives one character per coefficient from index `from` on, and a zero counts as "+". For example,
// {3, −2, 1} from 1 gives "-+".
std::string Signs(const std::vector<long long>& coefficients, std::size_t from) {
  std::string signs;
  for (std::size_t i = from; i < coefficients.size(); ++i) signs += coefficients[i] < 0 ? '-' : '+';
  return signs;
}

// An empty cell does not count as blank, only a nonempty text of spaces does. This way an
// unwritten cell is never counted as a blank column.
bool IsBlank(const Text& text) {
  return !text.empty() && text.find_first_not_of(u' ') == Text::npos;
}

// The remainder as Rest writes it (‹2›, ‹3·h›, ‹h + 5›, ‹6·t + 5›): its coefficients, linear
// first, for the shape RestArt; numbers 1 … 9, a coefficient 1 left out.
std::vector<long long> ReadRest(const Text& rest, int restArt, char16_t x) {
  // A bare letter means coefficient 1. A written coefficient of 1 is a failure, because Rest
  // leaves it out, and an unreadable coefficient gives 0.
  const auto linear = [&](TextView text) -> long long {
    if (text == TextView(&x, 1)) return 1;
    const auto value = test::WrittenCoefficient(text, x, 1, true);
    EXPECT_TRUE(value.has_value() && *value != 1) << Utf8FromText(rest);
    return value.value_or(0);
  };
  const auto constant = [&](TextView text) {
    return test::WrittenCoefficient(text, x, 0, true).value_or(0);
  };
  // RestArt 0 is a constant only, 1 a linear term only, and 2 "linear + constant" split at " + ".
  // The result is {linear, constant}, so "6·t + 5" gives {6, 5}.
  switch (restArt) {
    case 0: return {0, constant(rest)};
    case 1: return {linear(rest), 0};
    default: {
      const auto plus = rest.find(u" + ");
      if (plus == Text::npos) {
        ADD_FAILURE() << "no constant in " << Utf8FromText(rest);
        return {0, 0};
      }
      return {linear(TextView(rest).substr(0, plus)), constant(TextView(rest).substr(plus + 3))};
    }
  }
}

// Everything a division must be, read back from the record alone.
struct Coverage {
  // The sign cases reached, keyed by variant, which the end of the test compares with kSignCases.
  std::map<int, std::set<std::string>> signCases;
  // The values that actually occurred for this case. The end of the test compares them with the
  // expected set.
  std::set<long long> unsureThirdCoefficients;  // the third quotient coefficient of "+-/+++"
  // For each number of divisor terms, the set of RestArt values that occurred.
  std::map<int, std::set<int>> restShapes;      // by number of divisor terms
  // Counts the middle cells of difference lines left blank. The test requires at least one.
  int blankColumns = 0;
  // The magnitudes by variant and place ("Q2 in 3": the second quotient coefficient of
  // variant 3), and the remainder's numbers.
  kalkora::test::DrawnValues drawn;
};

// The ASSERTs on variant and shape come first, because every later read indexes the record by
// these counts.
void CheckDivision(const TBruchM& item, int level, Coverage& coverage) {
  const TTermDiv& d = item.TermDiv;
  const char16_t x = item.Var1;
  ASSERT_TRUE(item.Variante >= 1 && item.Variante <= 4);
  const Shape shape = kShapes.at(item.Variante);
  ASSERT_EQ(d.AnzQuotient, shape.quotientTerms);
  ASSERT_EQ(d.AnzDivisor, shape.divisorTerms);
  const int nq = d.AnzQuotient;
  const int nd = d.AnzDivisor;
  EXPECT_TRUE(x >= u'a' && x <= u'z' && x != u'l');

  const DivisionRead read = test::ReadDivision(d, x);
  // ReadDivision reports its faults as test failures. Stopping here keeps the checks below from
  // indexing a partial read.
  ASSERT_FALSE(testing::Test::HasFailure());
  const int columns = read.columns;

  // Nothing of an earlier, larger division is left.
  for (int c = columns + 1; c <= 6; ++c) EXPECT_TRUE(d.Dividend[c].empty()) << c;
  // The Divisor and Quotient arrays are used from index 1 and hold up to 3 and 4 terms.
  for (int j = nd + 1; j <= 3; ++j) EXPECT_TRUE(d.Divisor[j].empty()) << j;
  for (int k = nq + 1; k <= 4; ++k) EXPECT_TRUE(d.Quotient[k].empty()) << k;
  // Product k sits in row 2k − 1 and difference k in row 2k for k < nq. The last used row is
  // therefore 2nq − 1, and rows 2nq … 8 must be empty. With nq = 3, rows 1 … 5 are used and rows 6
  // … 8 are empty.
  for (int row = 2 * nq; row <= 8; ++row) {
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(d.Zeilen[row][j].empty()) << row << "/" << j;
  }

  // Magnitudes, signs and the Gcd conditions (with the program's Gcd and its signs).
  const auto& q = read.quotient;
  const auto& v = read.divisor;
  // The quotient's leading coefficient must be positive, from 2 to 7. The divisor's leading
  // coefficient is checked only in size here.
  EXPECT_TRUE(q[0] >= 2 && q[0] <= 7) << q[0];
  EXPECT_TRUE(std::abs(v[0]) >= 2 && std::abs(v[0]) <= 7) << v[0];
  for (std::size_t i = 1; i < q.size(); ++i)
    EXPECT_TRUE(std::abs(q[i]) >= 1 && std::abs(q[i]) <= 6);
  for (std::size_t j = 1; j < v.size(); ++j)
    EXPECT_TRUE(std::abs(v[j]) >= 1 && std::abs(v[j]) <= 6);
  // The sign of the divisor's leading coefficient belongs to the sign case only in variant 2.
  // Elsewhere it must be positive, and the divisor's signs start at index 1.
  const bool allDivisorSigns = item.Variante == 2;
  if (!allDivisorSigns) { EXPECT_GT(v[0], 0); }
  // For example, a variant 1 quotient {3, −2, 1} with divisor {4, −5} gives "-+/-".
  const std::string signCase = Signs(q, 1) + "/" + Signs(v, allDivisorSigns ? 0 : 1);
  EXPECT_TRUE(kSignCases.at(item.Variante).contains(signCase)) << signCase;
  coverage.signCases[item.Variante].insert(signCase);
  if (item.Variante == 2 && signCase == "+-/+++") coverage.unsureThirdCoefficients.insert(q[2]);
  const std::string variante = " in " + std::to_string(item.Variante);
  for (std::size_t i = 0; i < q.size(); ++i) {
    coverage.drawn.Note("Q" + std::to_string(i + 1) + variante, std::abs(q[i]));
  }
  for (std::size_t j = 0; j < v.size(); ++j) {
    coverage.drawn.Note("D" + std::to_string(j + 1) + variante, std::abs(v[j]));
  }

  // The values are narrowed to int for the program's Gcd and Gcd3, and the sign of their results
  // is kept in the comparison with 1.
  const auto gcd = [](long long a, long long b) {
    return Gcd(static_cast<int>(a), static_cast<int>(b));
  };
  const auto gcd3 = [](long long a, long long b, long long c) {
    return Gcd3(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
  };
  // Variant 3 has four quotient coefficients, so it combines pairwise gcds, and variant 4 checks
  // only the divisor.
  switch (item.Variante) {
    case 1:
      EXPECT_EQ(gcd(v[0], v[1]), 1);
      EXPECT_EQ(gcd3(q[0], q[1], q[2]), 1);
      break;
    case 2:
      EXPECT_EQ(gcd(v[0], v[2]), 1);
      EXPECT_EQ(gcd3(q[0], q[1], q[2]), 1);
      if (level == 3) { EXPECT_NE(q[2], v[2]); }
      break;
    case 3:
      EXPECT_EQ(gcd(v[0], v[1]), 1);
      EXPECT_EQ(gcd(gcd(q[0], q[1]), gcd(q[2], q[3])), 1);
      break;
    default: EXPECT_EQ(gcd3(v[0], v[1], v[2]), 1); break;
  }

  // The remainder: of lower degree than the divisor, constant only over two divisor terms.
  Polynomial remainder;
  // Level 2 divisions have no remainder.
  if (level == 2) {
    EXPECT_TRUE(d.Rest.empty());
    EXPECT_EQ(d.RestArt, 0);
  } else {
    ASSERT_TRUE(d.RestArt >= 0 && d.RestArt <= 2);
    // With two divisor terms, the remainder must have degree below 1, so only a constant is
    // allowed.
    if (nd == 2) { EXPECT_EQ(d.RestArt, 0); }
    coverage.restShapes[nd].insert(d.RestArt);
    const std::vector<long long> rest = ReadRest(d.Rest, d.RestArt, x);
    // The linear part is nonzero exactly when RestArt is not 0, and the constant exactly when
    // RestArt is not 1, so RestArt 2 has both.
    EXPECT_EQ(rest[0] != 0, d.RestArt != 0);
    EXPECT_EQ(rest[1] != 0, d.RestArt != 1);
    for (long long r : rest) EXPECT_TRUE(r >= 0 && r <= 9);
    if (d.RestArt != 0) coverage.drawn.Note("r1", rest[0]);
    if (d.RestArt != 1) coverage.drawn.Note("r0", rest[1]);
    remainder = test::FromCoefficients(rest, x);
    // With nd = 3, the remainder may have degree up to 1.
    if (!remainder.isZero()) { EXPECT_LT(remainder.degree(x), nd - 1); }
  }

  // Koeff: the quotient's, the divisor's, then the dividend's constant and linear coefficient.
  for (int i = 1; i <= 36; ++i) {
    // Koeff holds the quotient at 1 … nq, the divisor at nq + 1 … nq + nd, the dividend's constant
    // at 33 and its linear coefficient at 34. Everything else must be 0. For example, variant 4
    // uses 1 … 4, 5 … 7, 33 and 34.
    long long expected = 0;
    if (i <= nq) expected = q[static_cast<std::size_t>(i - 1)];
    if (i > nq && i <= nq + nd) expected = v[static_cast<std::size_t>(i - nq - 1)];
    if (i == 33) expected = read.dividend.back();
    if (i == 34) expected = read.dividend[read.dividend.size() - 2];
    EXPECT_EQ(d.Koeff[i], expected) << "Koeff " << i;
  }

  // dividend = quotient · divisor + remainder, as polynomials and as values of the texts.
  EXPECT_TRUE(read.dividendPolynomial ==
              read.quotientPolynomial * read.divisorPolynomial + remainder);
  // Joins the entries 1 … count, so index 0 is skipped.
  const auto joined = [](const auto& texts, int count) {
    Text text;
    for (int i = 1; i <= count; ++i) text += texts[static_cast<std::size_t>(i)];
    return text;
  };
  const Text dividendText = joined(d.Dividend, columns);
  const Text quotientText = joined(d.Quotient, nq);
  const Text divisorText = joined(d.Divisor, nd);
  test::ExpectSameValues(
      [&](const test::LetterValues& at) { return test::ValueOf(dividendText, at); },
      [&](const test::LetterValues& at) {
        // Only level 3 has a Rest text whose value is added.
        const double rest = level == 3 ? test::ValueOf(d.Rest, at) : 0.0;
        return test::ValueOf(quotientText, at) * test::ValueOf(divisorText, at) + rest;
      },
      Text(1, x));

  // The lines: P_k = Q_k · divisor under columns k … k + nd − 1; Q_k is the current line's
  // leading term over the divisor's; R_k is what remains in columns k + 1 … k + nd once the
  // products so far are subtracted, the last of them the dividend term brought down.
  Polynomial current = read.dividendPolynomial;
  // `current` is the dividend minus the products subtracted so far. For each k, its leading term
  // must divide exactly by the divisor's leading coefficient to give Q_k.
  for (int k = 1; k <= nq; ++k) {
    SCOPED_TRACE(testing::Message() << "k = " << k);
    const long long qk = q[static_cast<std::size_t>(k - 1)];
    const int leadingExponent = read.exponentOf(k);
    const long long leading = current.coefficient({{x, leadingExponent}});
    EXPECT_EQ(current.degree(x), leadingExponent);
    EXPECT_EQ(leading % v[0], 0);
    EXPECT_EQ(leading / v[0], qk);
    // Quotient term k has exponent nq − k. With nq = 4 and nd = 2, k = 1 leads at exponent 3 + 1 =
    // 4.
    EXPECT_EQ(nq - k, leadingExponent - (nd - 1));

    const auto& product = d.Zeilen[static_cast<std::size_t>(2 * k - 1)];
    Polynomial productRead;
    for (int j = 1; j <= nd; ++j) {
      const int exponent = read.exponentOf(k + j - 1);
      const auto value = test::WrittenCoefficient(product[j], x, exponent, j == 1);
      ASSERT_TRUE(value.has_value()) << "P term " << j << ": " << Utf8FromText(product[j]);
      productRead = productRead + test::Term(*value, x, exponent);
    }
    if (nd == 2) { EXPECT_TRUE(product[3].empty()); }
    // The product row must be Q_k · x^(nq − k) times the whole divisor.
    EXPECT_TRUE(productRead == test::Term(qk, x, nq - k) * read.divisorPolynomial);
    current = current - productRead;
    // The last product has no difference row below it. What is left is compared with the remainder
    // after the loop.
    if (k == nq) break;

    const auto& difference = d.Zeilen[static_cast<std::size_t>(2 * k)];
    Polynomial differenceRead;
    for (int j = 1; j <= nd; ++j) {
      const int exponent = read.exponentOf(k + j);
      // Only a middle cell may be left blank. The first cell and the brought-down cell must always
      // be written.
      if (j > 1 && j < nd && IsBlank(difference[j])) {
        ++coverage.blankColumns;
        continue;
      }
      const auto value = test::WrittenCoefficient(difference[j], x, exponent, j == 1);
      ASSERT_TRUE(value.has_value()) << "R term " << j << ": " << Utf8FromText(difference[j]);
      differenceRead = differenceRead + test::Term(*value, x, exponent);
    }
    if (nd == 2) { EXPECT_TRUE(difference[3].empty()); }
    // The difference line's last cell is the dividend term brought down, so it must be the same
    // text as Dividend[k + nd].
    EXPECT_EQ(difference[nd], d.Dividend[k + nd]);
    // Keeps the terms of `current` in columns k + 1 … k + nd. Lower dividend terms have not been
    // brought down yet and so are not on the line.
    Polynomial inColumns;
    for (const auto& [monomial, value] : current.terms) {
      const auto power = monomial.find(x);
      const int exponent = power == monomial.end() ? 0 : power->second;
      if (exponent >= read.exponentOf(k + nd)) inColumns.terms[monomial] = value;
    }
    EXPECT_TRUE(differenceRead == inColumns);
  }
  // Once all products are subtracted, what remains must be exactly the remainder, which is zero at
  // level 2.
  EXPECT_TRUE(current == remainder);
}

// The parameter is the level, 2 or 3.
class LongDivisionBuilders : public testing::TestWithParam<int> {};

TEST_P(LongDivisionBuilders, EveryDivisionIsRightAndEveryCaseIsReached) {
  const int level = GetParam();
  Coverage coverage;
  // Each level has its own fixed seed.
  test::ForManyItems(level == 2 ? 1902 : 1903, level == 2 ? MakeStufe2 : MakeStufe3,
                     [&](const TBruchM& item) {
                       const TTermDiv& d = item.TermDiv;
                       Text task;
                       for (const Text& term : d.Dividend) task += term;
                       task += u" : ";
                       for (const Text& term : d.Divisor) task += term;
                       SCOPED_TRACE("(" + Utf8FromText(task) + ") Rest " + Utf8FromText(d.Rest));
                       CheckDivision(item, level, coverage);
                     });
  // Every sign case of every variant must have been drawn at least once.
  for (const auto& [variante, cases] : kSignCases) {
    EXPECT_EQ(coverage.signCases[variante], cases) << "Variante " << variante;
  }
  // Gcd(…, −1) is −1, so of 1, 0, −1 … −4 only 1, −2, −3, −4 pass.
  EXPECT_EQ(coverage.unsureThirdCoefficients, (std::set<long long>{-4, -3, -2}));
  // At least one difference line must leave a middle cell blank.
  EXPECT_GT(coverage.blankColumns, 0);
  if (level == 3) {
    // With two divisor terms only a constant remainder occurs. With three, all three shapes occur.
    EXPECT_EQ(coverage.restShapes[2], std::set<int>{0});
    EXPECT_EQ(coverage.restShapes[3], (std::set<int>{0, 1, 2}));
    // Every number from 1 to 9 must occur, and no other, for both the constant and the linear part
    // of the remainder.
    EXPECT_TRUE(coverage.drawn.AreExactly("r0", kalkora::test::Range(1, 9)));
    EXPECT_TRUE(coverage.drawn.AreExactly("r1", kalkora::test::Range(1, 9)));
  }
  // The leading coefficients 2 … 7, every other one 1 … 6 in size, at every place.
  for (const auto& [variante, shape] : kShapes) {
    // At every place of every variant, all magnitudes of the range must occur, and nothing outside
    // it.
    const std::string in = " in " + std::to_string(variante);
    for (int i = 1; i <= shape.quotientTerms; ++i) {
      const std::string name = "Q" + std::to_string(i) + in;
      EXPECT_TRUE(
          coverage.drawn.AreExactly(name, kalkora::test::Range(i == 1 ? 2 : 1, i == 1 ? 7 : 6)));
    }
    for (int j = 1; j <= shape.divisorTerms; ++j) {
      const std::string name = "D" + std::to_string(j) + in;
      EXPECT_TRUE(
          coverage.drawn.AreExactly(name, kalkora::test::Range(j == 1 ? 2 : 1, j == 1 ? 7 : 6)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stufe, LongDivisionBuilders, testing::Values(2, 3));

// Variants 0 and 7 lie outside 1 … 4 and must give the shape of variant 1. The same record is
// reused across the loop, so fields left over from a larger variant would show up.
TEST(LongDivisionBuilders, TakeTheVariantGivenAndWriteAFreshRecord) {
  // A fixed seed makes the draws repeatable. It is cleared at the end so other tests are not
  // affected.
  SetRandomSeed(44);
  TTermDiv record;
  char16_t letter = 0;
  for (int variante : {4, 1, 3, 2, 0, 7}) {
    TermDivU3(variante, letter, record);
    const Shape shape = kShapes.at(variante >= 1 && variante <= 4 ? variante : 1);
    EXPECT_EQ(record.AnzQuotient, shape.quotientTerms) << variante;
    EXPECT_EQ(record.AnzDivisor, shape.divisorTerms) << variante;
    EXPECT_NE(record.Dividend[1].find(letter), Text::npos);
    // TermDivU2 follows TermDivU3, which may have set a remainder, so it must clear Rest and
    // RestArt.
    TermDivU2(variante, letter, record);
    EXPECT_TRUE(record.Rest.empty());
    EXPECT_EQ(record.RestArt, 0);
  }
  ClearFixedRandomSeed();
}

}  // namespace
}  // namespace kalkora::fractions
