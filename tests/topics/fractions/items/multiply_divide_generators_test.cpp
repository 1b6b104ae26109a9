/*
 * Tests the three multiply/divide item generators MultDivU1, MultDivU2 and MultDivU3 by running
 * each over many items with test::ForManyItems. Every item first goes through ExpectRightProduct,
 * which checks numerically that the task fractions give the solution both as a product and as a
 * division, and that the solution is in lowest terms. Each test then reads the drawn numbers back
 * from the display texts and checks their ranges, coprimality and sign rules. Sets collect the
 * variants, schemes and sign patterns seen, and DrawnValues records every number, so the final
 * checks can require that each case occurs and that each number covers exactly its range. Text
 * slots 1 and 5 hold the first fraction's numerator and denominator, and slots 2 and 6 hold the
 * second's.
 */
#include "topics/fractions/items/multiply_divide_generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::DrawnValues;
using kalkora::test::Range;
using test::Polynomial;

// Maps '+' to 1 and anything else to −1, including '–' and the 0 that SignOf returns when it finds
// no sign, so a drawn sign can be noted as a number and checked against {−1, 1}.
int SignValue(char16_t sign) { return sign == u'+' ? 1 : -1; }

// Notes each named number with the suffix (‹A in 1›).
void NoteEach(DrawnValues& drawn, const std::string& suffix,
              std::initializer_list<std::pair<const char*, long long>> numbers) {
  // The key is the name followed by the suffix, so "A" with " in 2" becomes "A in 2" and the same
  // letter is counted separately in each variant.
  for (const auto& [name, value] : numbers) drawn.Note(name + suffix, value);
}

// The sign between the two summands of a binomial ("+" or "–").
char16_t SignOf(TextView binomial) {
  // Looks for a character with a blank on each side; in "3·x – 5" the window starting at the blank
  // before "–" matches. Only the first match is returned, and the bound i + 2 < size keeps the
  // look-ahead inside the text.
  for (std::size_t i = 0; i + 2 < binomial.size(); ++i) {
    if (binomial[i] == u' ' && binomial[i + 2] == u' ') return binomial[i + 1];
  }
  // 0 means no sign was found, as in a text with only one summand.
  return 0;
}

long long Root(long long square) {
  // Rounds the floating square root to the nearest integer, and the check below reports numbers
  // that are not perfect squares: 49 gives 7 and passes, 50 also gives 7 but fails because 49 ≠
  // 50. The rounded root is returned in both cases.
  const auto root = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(square))));
  EXPECT_EQ(root * root, square);
  return root;
}

bool AllDifferent(const std::vector<long long>& numbers) {
  // Duplicates collapse in the set, so {2, 3, 2} gives size 2 against 3 and the result is false.
  return std::set<long long>(numbers.begin(), numbers.end()).size() == numbers.size();
}

// What every multiply/divide item must satisfy: the product of the two task fractions, and
// the quotient as the division window shows it (second fraction upside down after ":"), equal
// the solution, which is in lowest terms.
void ExpectRightProduct(const TBruchM& item) {
  // The four letters are distinct exactly when the set keeps four entries.
  const std::set<char16_t> letters{item.Var1, item.Var2, item.Var3, item.Var4};
  EXPECT_EQ(letters.size(), 4u);
  EXPECT_EQ(item.Op1, u'·');
  // Slots 1, 2, 5 and 6 are the four fraction parts shown in the task.
  for (std::size_t slot : {1u, 2u, 5u, 6u}) test::ExpectDisplayForm(item.Text[slot]);
  test::ExpectFinishedSolution(item);
  const Text allLetters{item.Var1, item.Var2, item.Var3, item.Var4};
  // The solution is read as a single fraction and is shared by both value comparisons below.
  const auto solution = [&](const test::LetterValues& v) {
    return test::FractionValueOf(item.Loesung, v);
  };
  test::ExpectSameValues(
      [&](const test::LetterValues& v) {
        return test::ValueOf(item.Text[1], v) / test::ValueOf(item.Text[5], v) *
               (test::ValueOf(item.Text[2], v) / test::ValueOf(item.Text[6], v));
      },
      solution, allLetters);
  // Dividing by the reciprocal Text[6]/Text[2] must give the same value as the multiplication
  // above, so both readings are compared with the same solution.
  test::ExpectSameValues(
      [&](const test::LetterValues& v) {
        return test::ValueOf(item.Text[1], v) / test::ValueOf(item.Text[5], v) /
               (test::ValueOf(item.Text[6], v) / test::ValueOf(item.Text[2], v));
      },
      solution, allLetters);
  const test::FractionParts parts = test::SplitFraction(item.Loesung);
  test::ExpectLowestTerms(parts.numerator, parts.denominator);
}

// This is the first number in the text that is not an exponent, so "7·x^3" gives 7.
long long Coefficient(TextView text) { return test::NumbersInText(text).front(); }

TEST(MultDivU1, EveryVariantAndSchemeGivesTheCancelledProduct) {
  std::set<int> variants;
  std::set<int> schemes;
  int numeratorWithoutNumber = 0;
  int denominatorOne = 0;
  DrawnValues drawn;
  test::ForManyItems(501, MultDivU1, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 3);
    ExpectRightProduct(item);
    const long long A = Coefficient(item.Text[1]);
    const long long B = Coefficient(item.Text[2]);
    // Which denominator counts as C depends on the variant: Text[6] in variants 1 and 2, Text[5]
    // in variant 3. D takes the other denominator.
    const long long C = Coefficient(item.Variante == 3 ? item.Text[5] : item.Text[6]);
    const long long D = Coefficient(item.Variante == 3 ? item.Text[6] : item.Text[5]);
    for (long long n : {A, B, C, D}) EXPECT_TRUE(n >= 2 && n <= 12) << n;
    // A with C and B with D must share no factor, so any cancelling can only come from A with D or
    // from B with C.
    EXPECT_EQ(std::gcd(A, C), 1);
    EXPECT_EQ(std::gcd(B, D), 1);
    const bool ad = std::gcd(A, D) != 1;
    const bool bc = std::gcd(B, C) != 1;
    // A common factor is allowed only between different numbers: A = 4 with D = 6 passes, A = D =
    // 4 fails.
    if (ad) {
      EXPECT_NE(A, D);
    }
    if (bc) {
      EXPECT_NE(B, C);
    }
    // The scheme code adds 2 when A and D cancel and 1 when B and C cancel, giving 0 … 3. For
    // example, a cancelling B–C pair alone gives 1. All four codes must occur across the run.
    schemes.insert((ad ? 2 : 0) + (bc ? 1 : 0));
    drawn.Note("A", A);
    drawn.Note("B", B);
    drawn.Note("C", C);
    drawn.Note("D", D);
    if (item.Variante == 3) {
      // In variant 3, Var1 carries e1 in Text[1] and e4 in Text[6], and Var2 carries e3 in Text[5]
      // and e2 in Text[2]. The two exponents of each letter must differ.
      const int e1 = test::MustRead(item.Text[1]).degree(item.Var1);
      const int e3 = test::MustRead(item.Text[5]).degree(item.Var2);
      const int e2 = test::MustRead(item.Text[2]).degree(item.Var2);
      const int e4 = test::MustRead(item.Text[6]).degree(item.Var1);
      for (int e : {e1, e2, e3, e4}) EXPECT_TRUE(e >= 1 && e <= 6);
      EXPECT_NE(e1, e4);
      EXPECT_NE(e2, e3);
      drawn.Note("e1", e1);
      drawn.Note("e2", e2);
      drawn.Note("e3", e3);
      drawn.Note("e4", e4);
    }
    const test::FractionParts parts = test::SplitFraction(item.Loesung);
    // Counts solutions whose numerator starts with something other than a digit, such as a letter,
    // and solutions with denominator 1. Each kind must appear at least once.
    if (parts.numerator.front() < u'0' || parts.numerator.front() > u'9') ++numeratorWithoutNumber;
    if (parts.denominator == u"1") ++denominatorOne;
  });
  EXPECT_EQ(variants.size(), 3u);
  EXPECT_EQ(schemes.size(), 4u);
  EXPECT_GT(numeratorWithoutNumber, 0);
  EXPECT_GT(denominatorOne, 0);
  for (const char* number : {"A", "B", "C", "D"}) {
    // The values drawn for each number, taken over all items, must be exactly the range 2 … 12.
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 12)));
  }
  for (const char* exponent : {"e1", "e2", "e3", "e4"}) {
    EXPECT_TRUE(drawn.AreExactly(exponent, Range(1, 6)));
  }
}

// Stufe 2: the numbers P1 … P4 (2 … 7) and q1 … q4 (1 … 10) that could have made the task.
struct Stufe2Numbers {
  // Index 0 is unused, so indices 1 … 4 match the names P1 … P4 and q1 … q4.
  int P[5];
  int q[5];
};

// Reads each of the four task fraction parts as lin·x ± con and searches all 6⁴ = 1296 choices of
// P1 … P4 in 2 … 7 for numbers that explain them. Part 1 must be P1·(q1·x ± q2), part 2 P2·(q3·x ±
// q4), part 3 P3·(q3·x ± q4) and part 4 P4·(q1·x ± q2). Every consistent choice with all q in 1 …
// 10 is returned, so one text can yield several readings.
std::vector<Stufe2Numbers> Stufe2Readings(const TBruchM& item) {
  const char16_t x = item.Var1;
  long long lin[5];
  long long con[5];
  // Parts 1 … 4 are Text[1], Text[5], Text[2] and Text[6]: first the numerator and denominator of
  // the first fraction, then those of the second. Entry 0 is a placeholder.
  const std::size_t slots[5] = {0, 1, 5, 2, 6};  // fraction parts 1 … 4 in task order
  for (int k = 1; k <= 4; ++k) {
    const Polynomial p = test::MustRead(item.Text[slots[k]]);
    lin[k] = p.coefficient({{x, 1}});
    // Only the absolute constant is kept; the sign between the summands is checked separately with
    // SignOf.
    con[k] = std::abs(p.coefficient({}));
  }
  std::vector<Stufe2Numbers> readings;
  for (int P1 = 2; P1 <= 7; ++P1)
    for (int P2 = 2; P2 <= 7; ++P2)
      for (int P3 = 2; P3 <= 7; ++P3)
        for (int P4 = 2; P4 <= 7; ++P4) {
          // P1·q1, P1·q2 / P2·q3, P2·q4 / P3·q3, P3·q4 / P4·q1, P4·q2
          const int P[5] = {0, P1, P2, P3, P4};
          bool fits = true;
          // P_k must divide both coefficients of part k.
          for (int k = 1; k <= 4; ++k) fits = fits && lin[k] % P[k] == 0 && con[k] % P[k] == 0;
          if (!fits) continue;
          // q1 and q2 come from part 1, and q3 and q4 from part 2. Part 3 must repeat part 2's
          // pair and part 4 must repeat part 1's. For example, 6x + 9 with P1 = 3 gives q1 = 2 and
          // q2 = 3, and 4x + 6 with P4 = 2 reproduces 2 and 3.
          const long long q1 = lin[1] / P1;
          const long long q2 = con[1] / P1;
          const long long q3 = lin[2] / P2;
          const long long q4 = con[2] / P2;
          if (lin[3] / P3 != q3 || con[3] / P3 != q4 || lin[4] / P4 != q1 || con[4] / P4 != q2) {
            continue;
          }
          const long long q[5] = {0, q1, q2, q3, q4};
          bool inRange = true;
          for (int k = 1; k <= 4; ++k) inRange = inRange && q[k] >= 1 && q[k] <= 10;
          if (!inRange) continue;
          readings.push_back({{0, P1, P2, P3, P4},
                              {0, static_cast<int>(q1), static_cast<int>(q2), static_cast<int>(q3),
                               static_cast<int>(q4)}});
        }
  return readings;
}

// The scheme of the common factors of P1 … P4, or −1 when no scheme holds.
int Stufe2Scheme(const Stufe2Numbers& n) {
  const bool g12 = std::gcd(n.P[1], n.P[2]) != 1;
  const bool g14 = std::gcd(n.P[1], n.P[4]) != 1;
  const bool g23 = std::gcd(n.P[2], n.P[3]) != 1;
  const bool g34 = std::gcd(n.P[3], n.P[4]) != 1;
  if (n.q[1] == n.q[2] || n.q[3] == n.q[4]) return -1;
  if (g12 && !g14 && !g23 && !g34 && n.P[1] != n.P[3] && n.P[2] != n.P[4]) return 0;
  if (!g12 && g14 && !g23 && !g34) return 1;
  if (!g12 && !g14 && g23 && !g34) return 2;
  if (!g12 && !g14 && !g23 && g34) return 3;
  return -1;
}

TEST(MultDivU2, EverySchemeAndSignPatternGivesTheCancelledProduct) {
  std::set<int> schemes;
  std::set<std::u16string> patterns;
  DrawnValues drawn;
  test::ForManyItems(502, MultDivU2, [&](const TBruchM& item) {
    EXPECT_EQ(item.Variante, 2);
    ExpectRightProduct(item);
    // Several readings may fit one text. possible gathers their schemes, and admissible keeps the
    // readings that have a scheme.
    std::set<int> possible;
    std::vector<Stufe2Numbers> admissible;
    for (const Stufe2Numbers& n : Stufe2Readings(item)) {
      possible.insert(Stufe2Scheme(n));
      if (Stufe2Scheme(n) >= 0) admissible.push_back(n);
    }
    // −1 marks readings with no scheme, so it is removed before checking that some real scheme
    // remains.
    possible.erase(-1);
    EXPECT_FALSE(possible.empty()) << "no numbers in range satisfy a scheme";
    // A scheme is recorded only when it is unambiguous, so the final check that all four occur
    // relies on items that can be read in one way.
    if (possible.size() == 1) schemes.insert(*possible.begin());
    if (admissible.size() == 1) {  // the numbers are known
      for (int k = 1; k <= 4; ++k) {
        drawn.Note("P" + std::to_string(k), admissible[0].P[k]);
        drawn.Note("q" + std::to_string(k), admissible[0].q[k]);
      }
    }
    // The signs are taken in task order: first numerator, first denominator, second numerator,
    // second denominator.
    const std::u16string pattern{SignOf(item.Text[1]), SignOf(item.Text[5]), SignOf(item.Text[2]),
                                 SignOf(item.Text[6])};
    patterns.insert(pattern);
    // σ1 … σ4 always hold three of one sign and one of the other.
    const auto plus = std::count(pattern.begin(), pattern.end(), u'+');
    EXPECT_TRUE(plus == 1 || plus == 3) << Utf8FromText(pattern);
  });
  EXPECT_EQ(schemes.size(), 4u);
  // There are 8 patterns because the single odd sign can sit in any of 4 positions and be either
  // '+' or '–'.
  EXPECT_EQ(patterns.size(), 8u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(drawn.AreExactly("P" + std::to_string(k), Range(2, 7)));
    EXPECT_TRUE(drawn.AreExactly("q" + std::to_string(k), Range(1, 10)));
  }
}

TEST(MultDivU3, EveryVariantAndSubSchemeGivesTheCancelledProduct) {
  std::set<int> variants;
  std::set<std::pair<int, int>> subSchemes;
  std::set<std::pair<int, std::u16string>> signPairs;
  DrawnValues drawn;  // by variant: "A in 2" is A in variant 2
  test::ForManyItems(503, MultDivU3, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 5);
    ExpectRightProduct(item);
    const char16_t x = item.Var1;
    const auto in2to7 = [](long long n) { return n >= 2 && n <= 7; };
    const auto in2to9 = [](long long n) { return n >= 2 && n <= 9; };
    // Each of the five variants lays out its numbers differently, so each case reads them back in
    // its own way.
    switch (item.Variante) {
      case 1: {
        const Polynomial first = test::MustRead(item.Text[1]);
        const Polynomial den = test::MustRead(item.Text[5]);
        const long long A = first.coefficient({{x, 1}});
        const long long P = std::abs(first.coefficient({}));
        // The first denominator has the form Q·x² ± Q·Y·x, so Y is the x coefficient divided by Q.
        // For example, 3x² – 12x gives Q = 3 and Y = 4.
        const long long Q = den.coefficient({{x, 2}});
        const long long Y = std::abs(den.coefficient({{x, 1}})) / Q;
        const long long d = Coefficient(item.Text[2]);
        const long long Z = Coefficient(item.Text[6]);
        EXPECT_TRUE(in2to7(A) && in2to7(P) && in2to7(Q) && in2to7(Y) && in2to9(d) && in2to9(Z));
        EXPECT_TRUE(AllDifferent({A, P, Q, Y, d, Z}));
        EXPECT_EQ(std::gcd(d, Z), 1);
        // Each key pairs the variant with whether a factor cancels, so five variants with two
        // outcomes each give the 10 keys required at the end.
        subSchemes.insert({1, std::gcd(Q, d) != 1});
        NoteEach(drawn, " in 1", {{"A", A}, {"P", P}, {"Q", Q}, {"Y", Y}, {"d", d}, {"Z", Z}});
        const std::u16string pair{SignOf(item.Text[1]), SignOf(item.Text[5])};
        // Variant 1 never puts '–' in both places, and the second numerator repeats the sign of
        // the first denominator. That leaves 3 sign pairs here and 4 in variant 3, which makes the
        // 3 + 4 checked at the end.
        EXPECT_NE(pair, u"––");
        EXPECT_EQ(SignOf(item.Text[2]), SignOf(item.Text[5]));
        signPairs.insert({1, pair});
        break;
      }
      case 2: {
        const long long A = Coefficient(item.Text[1]);
        // Text[5] holds two perfect squares, and their roots must be the numbers of Text[2] in the
        // same order. For example, "16·x^2 – 9" gives 16 and 9, so Text[2] must show 4 and 3.
        const auto squares = test::NumbersInText(item.Text[5]);
        const long long P = Root(squares[0]);
        const long long Q = Root(squares[1]);
        EXPECT_EQ(test::NumbersInText(item.Text[2]), (std::vector<long long>{P, Q}));
        const long long Y = Coefficient(item.Text[6]);
        EXPECT_TRUE(in2to7(A) && in2to7(P) && in2to7(Q) && in2to7(Y));
        EXPECT_TRUE(AllDifferent({A, P, Q, Y}));
        subSchemes.insert({2, std::gcd(A, Y) != 1});
        NoteEach(drawn, " in 2", {{"A", A}, {"P", P}, {"Q", Q}, {"Y", Y}});
        drawn.Note("R in 2", SignValue(SignOf(item.Text[2])));
        break;
      }
      case 3: {
        const long long A = test::NumbersInText(item.Text[1]).front();
        const auto p = test::NumbersInText(item.Text[5]);
        const long long P = p[0];
        // Text[5] shows the same number P twice.
        EXPECT_EQ(p[1], P);
        const long long Q = Coefficient(item.Text[2]);
        const long long Y = Coefficient(item.Text[6]);
        EXPECT_TRUE(in2to7(A) && in2to7(P) && in2to7(Q) && in2to7(Y));
        EXPECT_TRUE(AllDifferent({A, P, Q, Y}));
        subSchemes.insert({3, std::gcd(P, Q) != 1});
        NoteEach(drawn, " in 3", {{"A", A}, {"P", P}, {"Q", Q}, {"Y", Y}});
        signPairs.insert({3, std::u16string{SignOf(item.Text[1]), SignOf(item.Text[5])}});
        break;
      }
      case 4: {
        const long long A = Coefficient(item.Text[1]);
        const auto squares = test::NumbersInText(item.Text[5]);
        const long long P = Root(squares[0]);
        const long long Q = Root(squares[1]);
        EXPECT_EQ(test::NumbersInText(item.Text[2]), (std::vector<long long>{P, Q}));
        const long long Y = Coefficient(item.Text[6]);
        EXPECT_TRUE(in2to7(A) && in2to7(P) && in2to7(Q) && in2to7(Y));
        EXPECT_TRUE(AllDifferent({A, P, Q, Y}));
        // Variant 4 matches variant 2's layout and also requires A and P to be coprime.
        EXPECT_EQ(std::gcd(A, P), 1);
        subSchemes.insert({4, std::gcd(A, Y) != 1});
        NoteEach(drawn, " in 4", {{"A", A}, {"P", P}, {"Q", Q}, {"Y", Y}});
        drawn.Note("s in 4", SignValue(SignOf(item.Text[2])));
        break;
      }
      // Only variant 5 reaches this case, because of the bounds asserted above. Text[1] and
      // Text[5] each hold two squares, and their roots reappear crosswise: the roots from Text[5]
      // in Text[2] and those from Text[1] in Text[6].
      default: {
        const auto first = test::NumbersInText(item.Text[1]);
        const auto second = test::NumbersInText(item.Text[5]);
        const long long A = Root(first[0]);
        const long long P = Root(first[1]);
        const long long Q = Root(second[0]);
        const long long N = Root(second[1]);
        EXPECT_EQ(test::NumbersInText(item.Text[2]), (std::vector<long long>{Q, N}));
        EXPECT_EQ(test::NumbersInText(item.Text[6]), (std::vector<long long>{A, P}));
        EXPECT_TRUE(in2to7(A) && in2to7(P) && in2to7(Q) && in2to7(N));
        EXPECT_TRUE(AllDifferent({A, P, Q, N}));
        // In variant 5, a factor cancels when either pair of roots shares one.
        subSchemes.insert({5, std::gcd(A, P) != 1 || std::gcd(Q, N) != 1});
        NoteEach(drawn, " in 5", {{"A", A}, {"P", P}, {"Q", Q}, {"N", N}});
        drawn.Note("s in 5", SignValue(SignOf(item.Text[2])));
        drawn.Note("t in 5", SignValue(SignOf(item.Text[6])));
        break;
      }
    }
  });
  EXPECT_EQ(variants.size(), 5u);
  EXPECT_EQ(subSchemes.size(), 10u);
  EXPECT_EQ(signPairs.size(), 3u + 4u);
  for (const std::string variante : {" in 1", " in 2", " in 3", " in 4", " in 5"}) {
    for (const char* number : {"A", "P", "Q"}) {
      EXPECT_TRUE(drawn.AreExactly(number + variante, Range(2, 7)));
    }
    // The fourth number is N in variant 5 and Y in every other variant.
    const char* fourth = variante == " in 5" ? "N" : "Y";
    EXPECT_TRUE(drawn.AreExactly(fourth + variante, Range(2, 7)));
  }
  EXPECT_TRUE(drawn.AreExactly("d in 1", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("Z in 1", Range(2, 9)));
  for (const char* sign : {"R in 2", "s in 4", "s in 5", "t in 5"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
}

}  // namespace
}  // namespace kalkora::fractions
