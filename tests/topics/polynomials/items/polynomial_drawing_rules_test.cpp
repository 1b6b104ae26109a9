// The drawing rules of the polynomial generators over many seeds: every number, sign and
// exponent of a task is read back from the text (term_parts.h) and must keep the ranges and
// conditions of its generator, each range met at both ends over the seeds and nothing beyond
// it, by Variante and by the place where it stands. That every task equals its solution is
// checked in polynomial_generators_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/shared_functions.h"
#include "drawn_values.h"
#include "items/term_parts.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/polynomials/items/polynomial_record.h"

namespace kalkora {
namespace {

using test::BracketContents;
using test::CoefficientOf;
using test::DrawnValues;
using test::LetterExponents;
using test::Range;
using test::SignedRange;
using test::SignedSummands;
using test::ValueWith;

constexpr int kSeeds = 500;  // five items each

// Runs the generator for items 1 … 5 of kSeeds seeds and hands each item to the check; at the
// end every Variante 1 … variants must have occurred.
void ForManyItems(void (*generator)(int), int variants,
                  const std::function<void(const TPolynom&)>& check) {
  std::set<long long> reached;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SetRandomSeed(static_cast<std::uint32_t>(seed));
    for (int i = 1; i <= 5; ++i) {
      generator(i);
      const TPolynom& item = polynomials::Polynom[static_cast<std::size_t>(i)];
      SCOPED_TRACE("Variante " + std::to_string(item.Variante) + ": " + Utf8FromText(item.Aufgabe) +
                   "  →  " + Utf8FromText(item.Loesung));
      reached.insert(item.Variante);
      check(item);
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_EQ(reached, Range(1, variants));
}

int SignOf(std::int64_t value) { return value < 0 ? -1 : 1; }

// The sign a summand is written with: −1 for ‹– …›, 1 otherwise.
int SignOf(TextView summand) { return !summand.empty() && summand[0] == u'–' ? -1 : 1; }

std::string In(int variante) { return " in " + std::to_string(variante); }

// The factor written before the first bracket: ‹–x› of ‹–x·(y + x)›.
Text BeforeBracket(TextView task) { return Text{task.substr(0, task.find(u"·("))}; }

// The constant and the linear coefficient of a bracket in the letter x.
struct Linear {
  std::int64_t constant;
  std::int64_t linear;
};
Linear ReadLinear(TextView bracket, char16_t x) {
  const std::int64_t constant = ValueWith(bracket, {});
  return {constant, ValueWith(bracket, {{x, 1}}) - constant};
}

// Numbers 1 … 9 of one item, pairwise different, half of the items without a negative one.
TEST(PolynomMonom1Rules, NumbersAndSigns) {
  DrawnValues drawn;
  ForManyItems(PolynomMonom1, 4, [&](const TPolynom& item) {
    const Text task = item.Aufgabe;
    const std::vector<Text> brackets = BracketContents(task);
    ASSERT_FALSE(brackets.empty());
    const std::vector<Text> inside = SignedSummands(brackets[0]);
    const char16_t x = item.Var1, y = item.Var2, z = item.Var3, w = item.Var4;
    std::int64_t a = 0, b = 0, c = 0, d = 0;  // b, c, d: with the sign written before them
    switch (item.Variante) {
      case 1:  // (a·x s1 b·y)·c·z
        ASSERT_EQ(inside.size(), 2u);
        a = CoefficientOf(inside[0]);
        b = CoefficientOf(inside[1]);
        c = ValueWith(task, {{x, 1}, {z, 1}}) / a;
        drawn.Note("c", c);
        break;
      case 2:  // a·x·(b·y s1 c·z)
        ASSERT_EQ(inside.size(), 2u);
        b = CoefficientOf(inside[0]);
        c = CoefficientOf(inside[1]);
        a = ValueWith(task, {{x, 1}, {y, 1}}) / b;
        drawn.Note("b", b);
        break;
      case 3:  // (a·x s1 b·y s2 c·z)·d·w
        ASSERT_EQ(inside.size(), 3u);
        a = CoefficientOf(inside[0]);
        b = CoefficientOf(inside[1]);
        c = CoefficientOf(inside[2]);
        d = ValueWith(task, {{x, 1}, {w, 1}}) / a;
        drawn.Note("d", d);
        break;
      default:  // a·x·(b·y s1 c·z s2 d·w)
        ASSERT_EQ(inside.size(), 3u);
        b = CoefficientOf(inside[0]);
        c = CoefficientOf(inside[1]);
        d = CoefficientOf(inside[2]);
        a = ValueWith(task, {{x, 1}, {y, 1}}) / b;
        drawn.Note("b", b);
        break;
    }
    drawn.Note("a", a);
    std::set<std::int64_t> sizes{std::abs(a), std::abs(b), std::abs(c)};
    if (item.Variante >= 3) sizes.insert(std::abs(d));
    EXPECT_EQ(sizes.size(), item.Variante >= 3 ? 4u : 3u) << "numbers of the same size";
    for (std::int64_t size : sizes) drawn.Note("size", size);
    for (std::size_t k = 1; k < inside.size(); ++k) drawn.Note("sign between", SignOf(inside[k]));
  });
  // A number in front of a bracket or first in it shows its own sign: both occur.
  for (const char* number : {"a", "b", "c", "d"}) {
    EXPECT_TRUE(drawn.AreExactly(number, SignedRange(1, 9)));
  }
  EXPECT_TRUE(drawn.AreExactly("size", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("sign between", {-1, 1}));
}

// Only the coefficients ±1 and every sign either way.
TEST(PolynomMonom2Rules, UnitFactorsAndSigns) {
  DrawnValues drawn;
  ForManyItems(PolynomMonom2, 5, [&](const TPolynom& item) {
    const Text task = item.Aufgabe;
    const char16_t x = item.Var1;
    std::vector<Text> brackets;
    for (const Text& bracket : BracketContents(task)) {
      if (SignedSummands(bracket).size() == 2) brackets.push_back(bracket);
    }
    const std::string variante = In(item.Variante);
    if (item.Variante <= 2) {
      ASSERT_EQ(brackets.size(), 1u);
      const std::vector<Text> inside = SignedSummands(brackets[0]);
      // 1 ‹(u·x s1 y)·v·x›, 2 ‹u·x·(v·y s1 x)›.
      const std::int64_t first = CoefficientOf(inside[0]);
      const std::int64_t u = item.Variante == 1 ? first : CoefficientOf(BeforeBracket(task));
      const std::int64_t v = item.Variante == 1 ? ValueWith(task, {{x, 1}}) / u : first;
      drawn.Note("u" + variante, u);
      drawn.Note("v" + variante, v);
      drawn.Note("s1" + variante, CoefficientOf(inside[1]));
    } else {
      // ‹(A·x s1 y)·x s2 (C·x s3 y)·y›, with (–x) or (–y) as the monomial in 4 and 5.
      ASSERT_EQ(brackets.size(), 2u);
      const std::vector<Text> first = SignedSummands(brackets[0]);
      const std::vector<Text> second = SignedSummands(brackets[1]);
      drawn.Note("A" + variante, CoefficientOf(first[0]));
      drawn.Note("s1" + variante, CoefficientOf(first[1]));
      drawn.Note("C" + variante, CoefficientOf(second[0]));
      drawn.Note("s3" + variante, CoefficientOf(second[1]));
      const std::vector<Text> products = SignedSummands(task);
      ASSERT_EQ(products.size(), 2u);
      drawn.Note("s2" + variante, SignOf(products[1]));
    }
  });
  for (const char* unit : {"u in 1", "v in 1", "s1 in 1", "u in 2", "v in 2", "s1 in 2"}) {
    EXPECT_TRUE(drawn.AreExactly(unit, {-1, 1}));
  }
  for (const std::string variante : {" in 3", " in 4", " in 5"}) {
    for (const char* unit : {"A", "C", "s1", "s2", "s3"}) {
      EXPECT_TRUE(drawn.AreExactly(unit + variante, {-1, 1}));
    }
  }
}

// e1 > e2 > e3 (e1, e2 from 2 … 6, e3 from 1 … 5), numbers 2 … 6.
TEST(PolynomMonom3Rules, ExponentsAndNumbers) {
  DrawnValues drawn;
  ForManyItems(PolynomMonom3, 6, [&](const TPolynom& item) {
    const Text task = item.Aufgabe;
    const std::vector<int> exponents = LetterExponents(task);
    const std::vector<Text> inside = SignedSummands(BracketContents(task).at(0));
    switch (item.Variante) {
      case 1:  // x^e1·(x s1 y), also with –x^e1 and with y^e1·(x s1 y)
      case 2:
      case 3: drawn.Note("e1", exponents.at(0)); break;
      case 4: drawn.Note("e1", exponents.back()); break;  // (x s1 y)·(–x^e1)
      default: {
        // c1·x^e1·(c2·x^e2 s1 c3), c1·x^e1·(c2·x^e2 s1 c3·x^e3 s2 c4)
        drawn.Note("e1", exponents.at(0));
        drawn.Note("e2", exponents.at(1));
        EXPECT_GT(exponents.at(0), exponents.at(1));
        drawn.Note("c1", CoefficientOf(BeforeBracket(task)));
        drawn.Note("c2", CoefficientOf(inside.at(0)));
        drawn.Note("c3", std::abs(CoefficientOf(inside.at(1))));
        if (item.Variante == 6) {
          drawn.Note("e3", exponents.at(2));
          EXPECT_GT(exponents.at(1), exponents.at(2));
          drawn.Note("c4", std::abs(CoefficientOf(inside.at(2))));
          drawn.Note("s2", SignOf(inside.at(2)));
        }
        break;
      }
    }
    drawn.Note("s1", SignOf(inside.at(1)));
  });
  EXPECT_TRUE(drawn.AreExactly("e1", Range(3, 6)));
  EXPECT_TRUE(drawn.AreExactly("e2", Range(2, 5)));
  EXPECT_TRUE(drawn.AreExactly("e3", Range(1, 4)));
  for (const char* number : {"c1", "c2", "c3", "c4"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 6)));
  }
  EXPECT_TRUE(drawn.AreExactly("s1", {-1, 1}));
  EXPECT_TRUE(drawn.AreExactly("s2", {-1, 1}));
}

// Variante 1: b, d from ±1 … 9; Variante 2 and 3: a, b, c, d from ±2 … 9.
TEST(PolynomPolynom1Rules, NumbersOfTheBrackets) {
  DrawnValues drawn;
  ForManyItems(PolynomPolynom1, 3, [&](const TPolynom& item) {
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    ASSERT_EQ(brackets.size(), 2u);
    const Linear first = ReadLinear(brackets[0], item.Var1);
    const Linear second = ReadLinear(brackets[1], item.Var1);
    const std::string variante = item.Variante == 1 ? " in 1" : " in 2, 3";
    if (item.Variante == 1) {
      EXPECT_EQ(first.linear, 1);
      EXPECT_EQ(second.linear, 1);
    } else {
      drawn.Note("a" + variante, first.linear);
      drawn.Note("c" + variante, second.linear);
    }
    drawn.Note("b" + variante, first.constant);
    drawn.Note("d" + variante, second.constant);
  });
  EXPECT_TRUE(drawn.AreExactly("b in 1", SignedRange(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("d in 1", SignedRange(1, 9)));
  for (const char* number : {"a in 2, 3", "b in 2, 3", "c in 2, 3", "d in 2, 3"}) {
    EXPECT_TRUE(drawn.AreExactly(number, SignedRange(2, 9)));
  }
}

// c1 … c4 from ±1 … 6 with Gcd(c1, c2) = Gcd(c3, c4) = 1; exponents 2 … 5.
TEST(PolynomPolynom2Rules, CoprimeCoefficientsAndExponents) {
  DrawnValues drawn;
  ForManyItems(PolynomPolynom2, 4, [&](const TPolynom& item) {
    const char16_t x = item.Var1, y = item.Var2;
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    ASSERT_EQ(brackets.size(), 2u);
    const int c1 = static_cast<int>(ValueWith(brackets[0], {{x, 1}}));
    const int c2 = static_cast<int>(ValueWith(brackets[0], {{y, 1}}));
    const int c3 = static_cast<int>(ValueWith(brackets[1], {{x, 1}}));
    const int c4 = static_cast<int>(ValueWith(brackets[1], {{y, 1}}));
    EXPECT_EQ(Gcd(c1, c2), 1);
    EXPECT_EQ(Gcd(c3, c4), 1);
    drawn.Note("c1", c1);
    drawn.Note("c2", c2);
    drawn.Note("c3", c3);
    drawn.Note("c4", c4);
    // x^a1, y^b1, x^a2, y^b2 in the order of the task.
    const std::vector<int> e = LetterExponents(item.Aufgabe);
    ASSERT_EQ(e.size(), 4u);
    switch (item.Variante) {
      case 1:
        EXPECT_EQ(e, (std::vector<int>{e[0], 1, 1, e[0]}));
        drawn.Note("e1 in 1", e[0]);
        break;
      case 2: EXPECT_EQ(e, (std::vector<int>{2, 2, 2, 2})); break;
      case 3: EXPECT_EQ(e, (std::vector<int>{3, 3, 2, 2})); break;
      default:
        EXPECT_EQ(e, (std::vector<int>{e[0], e[0], e[2], e[2]}));
        drawn.Note("e1 in 4", e[0]);
        drawn.Note("e2 in 4", e[2]);
        drawn.Note("e1 = e2 in 4", e[0] == e[2]);
        break;
    }
  });
  // Gcd gives −1 for a second number −1 (Gcd(c, −1) = −1), so c2 and c4 are never −1.
  std::set<long long> second = SignedRange(1, 6);
  second.erase(-1);
  EXPECT_TRUE(drawn.AreExactly("c1", SignedRange(1, 6)));
  EXPECT_TRUE(drawn.AreExactly("c2", second));
  EXPECT_TRUE(drawn.AreExactly("c3", SignedRange(1, 6)));
  EXPECT_TRUE(drawn.AreExactly("c4", second));
  for (const char* e : {"e1 in 1", "e1 in 4", "e2 in 4"}) {
    EXPECT_TRUE(drawn.AreExactly(e, Range(2, 5)));
  }
  EXPECT_TRUE(drawn.AreExactly("e1 = e2 in 4", {0, 1}));
}

// (c1·x^e1 + c2·x^e2 + c3)·(c4·x^e4 + c5): e1 > e2 > e4 from 2 … 6, c1 … c5 from ±1 … 6.
TEST(PolynomPolynom3Rules, FallingExponentsAndCoefficients) {
  DrawnValues drawn;
  ForManyItems(PolynomPolynom3, 1, [&](const TPolynom& item) {
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    ASSERT_EQ(brackets.size(), 2u);
    const std::vector<Text> first = SignedSummands(brackets[0]);
    const std::vector<Text> second = SignedSummands(brackets[1]);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 2u);
    for (std::size_t k = 0; k < 3; ++k) {
      drawn.Note("c" + std::to_string(k + 1), CoefficientOf(first[k]));
    }
    drawn.Note("c4", CoefficientOf(second[0]));
    drawn.Note("c5", CoefficientOf(second[1]));
    const std::vector<int> e = LetterExponents(item.Aufgabe);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_GT(e[0], e[1]);
    EXPECT_GT(e[1], e[2]);
    drawn.Note("e1", e[0]);
    drawn.Note("e2", e[1]);
    drawn.Note("e4", e[2]);
  });
  for (const char* c : {"c1", "c2", "c3", "c4", "c5"}) {
    EXPECT_TRUE(drawn.AreExactly(c, SignedRange(1, 6)));
  }
  EXPECT_TRUE(drawn.AreExactly("e1", Range(4, 6)));
  EXPECT_TRUE(drawn.AreExactly("e2", Range(3, 5)));
  EXPECT_TRUE(drawn.AreExactly("e4", Range(2, 4)));
}

TEST(Binome1Rules, NumberOneToNine) {
  DrawnValues drawn;
  ForManyItems(Binome1, 1, [&](const TPolynom& item) {
    const Linear bracket = ReadLinear(BracketContents(item.Aufgabe).at(0), item.Var1);
    EXPECT_EQ(bracket.linear, 1);
    drawn.Note("a", bracket.constant);
  });
  EXPECT_TRUE(drawn.AreExactly("a", Range(1, 9)));
}

// a ≠ b from 2 … 9; the exponent e 2 … 5 in Variante 4 … 6, none in 1 … 3.
TEST(Binome2Rules, DifferentNumbersAndTheExponent) {
  DrawnValues drawn;
  ForManyItems(Binome2, 6, [&](const TPolynom& item) {
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    const std::vector<Text> inside = SignedSummands(brackets.at(0));
    ASSERT_EQ(inside.size(), 2u);
    const std::int64_t a = CoefficientOf(inside[0]);
    const std::int64_t b = CoefficientOf(inside[1]);
    EXPECT_NE(a, std::abs(b));
    drawn.Note("a", a);
    drawn.Note("b", std::abs(b));
    // Variante 1, 4: a square of a sum; 2, 5: of a difference; 3, 6: (… + …)·(… – …).
    const int kind = (item.Variante - 1) % 3;
    EXPECT_EQ(SignOf(b), kind == 1 ? -1 : 1);
    EXPECT_EQ(brackets.size(), kind == 2 ? 2u : 1u);
    const std::vector<int> e = LetterExponents(brackets[0]);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], e[1]);
    drawn.Note(item.Variante <= 3 ? "e in 1 … 3" : "e in 4 … 6", e[0]);
  });
  EXPECT_TRUE(drawn.AreExactly("a", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("b", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("e in 1 … 3", {1}));
  EXPECT_TRUE(drawn.AreExactly("e in 4 … 6", Range(2, 5)));
}

// a ≠ b from 1 … 9, read from the solution's first bracket: ‹(x + a)›, ‹(a·x + b)›, ‹(a + b·x)›.
TEST(Binome3Rules, DifferentNumbersOneToNine) {
  DrawnValues drawn;
  ForManyItems(Binome3, 12, [&](const TPolynom& item) {
    const Linear bracket = ReadLinear(BracketContents(item.Loesung).at(0), item.Var1);
    const int v = item.Variante;
    const bool numberBeforeLetter = v == 5 || v == 6 || v == 12;  // (a·x ± b)
    const bool numberAfterLetter = v == 7 || v == 8 || v == 11;   // (a ± b·x)
    if (numberBeforeLetter) {
      drawn.Note("a", bracket.linear);
      drawn.Note("b", std::abs(bracket.constant));
      EXPECT_NE(bracket.linear, std::abs(bracket.constant));
    } else if (numberAfterLetter) {
      drawn.Note("a", bracket.constant);
      drawn.Note("b", std::abs(bracket.linear));
      EXPECT_NE(bracket.constant, std::abs(bracket.linear));
    } else {
      EXPECT_EQ(std::abs(bracket.linear), 1);
      drawn.Note("a alone", std::abs(bracket.constant));
    }
  });
  EXPECT_TRUE(drawn.AreExactly("a", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("b", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("a alone", Range(1, 9)));
}

// Variante 1, 2, 4: k1 ≠ k2 from 1 … 50 with Gcd(k1, k2) = F, F from 2 … 9; Variante 5, 6, 8:
// k1, k2, k3 pairwise different with Gcd3 = G from 2 … 9; e1 > e2 > e3 from 2 … 7.
TEST(Herausheben1Rules, CommonFactorsExponentsAndSigns) {
  DrawnValues drawn;
  ForManyItems(Herausheben1, 8, [&](const TPolynom& item) {
    const int v = item.Variante;
    const std::vector<Text> summands = SignedSummands(item.Aufgabe);
    ASSERT_EQ(summands.size(), v <= 4 ? 2u : 3u);
    for (std::size_t k = 1; k < summands.size(); ++k) {
      drawn.Note("s" + std::to_string(k), SignOf(summands[k]));
    }
    const bool lettersOnly = v == 3 || v == 7;  // ‹–x s1 y›, ‹–x s1 y s2 z›
    std::vector<std::int64_t> k;
    for (const Text& summand : summands) k.push_back(std::abs(CoefficientOf(summand)));
    if (lettersOnly) {
      EXPECT_EQ(std::set<std::int64_t>(k.begin(), k.end()), (std::set<std::int64_t>{1}));
      EXPECT_EQ(SignOf(summands[0]), -1);
    } else {
      EXPECT_EQ(std::set<std::int64_t>(k.begin(), k.end()).size(), k.size()) << "k equal";
      std::int64_t common = 0;
      for (std::int64_t number : k) common = std::gcd(common, number);
      const std::string group = v <= 4 ? " of F" : " of G";
      drawn.Note("common factor" + group, common);
      for (std::size_t i = 0; i < k.size(); ++i)
        drawn.Note("k" + std::to_string(i + 1) + group, k[i]);
      EXPECT_EQ(SignOf(summands[0]), v == 4 || v == 8 ? -1 : 1);
    }
    const std::vector<int> e = LetterExponents(item.Aufgabe);
    if (v == 2) {
      EXPECT_GT(e.at(0), e.at(1));
      drawn.Note("e1", e[0]);
      drawn.Note("e2", e[1]);
    }
    if (v == 6) {
      EXPECT_GT(e.at(0), e.at(1));
      EXPECT_GT(e.at(1), e.at(2));
      drawn.Note("e1", e[0]);
      drawn.Note("e2", e[1]);
      drawn.Note("e3", e[2]);
    }
  });
  EXPECT_TRUE(drawn.AreExactly("common factor of F", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("common factor of G", Range(2, 9)));
  for (const char* k : {"k1 of F", "k2 of F", "k1 of G", "k2 of G", "k3 of G"}) {
    EXPECT_TRUE(drawn.Spans(k, 2, 50));
  }
  EXPECT_TRUE(drawn.AreExactly("e1", Range(4, 7)));
  EXPECT_TRUE(drawn.AreExactly("e2", Range(3, 6)));
  EXPECT_TRUE(drawn.AreExactly("e3", Range(2, 5)));
  EXPECT_TRUE(drawn.AreExactly("s1", {-1, 1}));
  EXPECT_TRUE(drawn.AreExactly("s2", {-1, 1}));
}

// P ≠ Q from 2 … 9; k1 ≠ k2 from 1 … 50 with Gcd(k1, k2) = F from 2 … 9; s and t either way.
TEST(Herausheben2Rules, BracketNumbersAndCommonFactor) {
  DrawnValues drawn;
  ForManyItems(Herausheben2, 4, [&](const TPolynom& item) {
    const char16_t x = item.Var1, y = item.Var2, z = item.Var3, w = item.Var4;
    const std::vector<Text> products = SignedSummands(item.Aufgabe);
    ASSERT_EQ(products.size(), 2u);
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_EQ(brackets[0], brackets[1]);
    const std::int64_t P = ValueWith(brackets[0], {{y, 1}});
    const std::int64_t tQ = ValueWith(brackets[0], {{z, 1}});
    const std::int64_t k1 = ValueWith(products[0], {{x, 1}, {y, 1}}) / P;
    const std::int64_t k2 = std::abs(ValueWith(products[1], {{w, 1}, {y, 1}}) / P);
    drawn.Note("s", SignOf(products[1]));
    drawn.Note("t", SignOf(tQ));
    const int v = item.Variante;
    EXPECT_EQ(P != 1, v >= 3);
    EXPECT_EQ(std::abs(tQ) != 1, v == 4);
    EXPECT_EQ(k1 != 1 || k2 != 1, v >= 2);
    if (v >= 3) drawn.Note("P", P);
    if (v == 4) {
      drawn.Note("Q", std::abs(tQ));
      EXPECT_NE(P, std::abs(tQ));
    }
    if (v >= 2) {
      EXPECT_NE(k1, k2);
      drawn.Note("F", std::gcd(k1, k2));
      drawn.Note("k1", k1);
      drawn.Note("k2", k2);
    }
  });
  EXPECT_TRUE(drawn.AreExactly("P", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("Q", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("F", Range(2, 9)));
  EXPECT_TRUE(drawn.Spans("k1", 2, 50));
  EXPECT_TRUE(drawn.Spans("k2", 2, 50));
  EXPECT_TRUE(drawn.AreExactly("s", {-1, 1}));
  EXPECT_TRUE(drawn.AreExactly("t", {-1, 1}));
}

// (c1·x s c2·y)·(c3·z u c4·w) v (c1·x s c2·y)·(c5·z u c6·w): c1 … c6 from 2 … 9, the pairs of
// each bracket coprime; A and B the sums by v: Variante 1 Gcd(A, B) = 1 and neither 0,
// Variante 2 Gcd(c3, c5) = Gcd(c4, c6) = 1 and Gcd(A, B) > 1.
TEST(Herausheben3Rules, CoprimePairsAndTheirSums) {
  DrawnValues drawn;
  ForManyItems(Herausheben3, 2, [&](const TPolynom& item) {
    const char16_t x = item.Var1, y = item.Var2, z = item.Var3, w = item.Var4;
    const std::vector<Text> brackets = BracketContents(item.Aufgabe);
    ASSERT_EQ(brackets.size(), 4u);
    EXPECT_EQ(brackets[0], brackets[2]);
    const int c1 = static_cast<int>(ValueWith(brackets[0], {{x, 1}}));
    const int c2 = static_cast<int>(ValueWith(brackets[0], {{y, 1}}));
    const int c3 = static_cast<int>(ValueWith(brackets[1], {{z, 1}}));
    const int c4 = static_cast<int>(ValueWith(brackets[1], {{w, 1}}));
    const int c5 = static_cast<int>(ValueWith(brackets[3], {{z, 1}}));
    const int c6 = static_cast<int>(ValueWith(brackets[3], {{w, 1}}));
    const std::vector<Text> products = SignedSummands(item.Aufgabe);
    ASSERT_EQ(products.size(), 2u);
    const int v = SignOf(products[1]);
    drawn.Note("s", SignOf(c2));
    drawn.Note("u", SignOf(c4));
    EXPECT_EQ(SignOf(c4), SignOf(c6)) << "one sign u in both brackets";
    drawn.Note("v", v);
    const std::vector<int> c{c1, std::abs(c2), c3, std::abs(c4), c5, std::abs(c6)};
    for (std::size_t k = 0; k < c.size(); ++k) drawn.Note("c" + std::to_string(k + 1), c[k]);
    EXPECT_EQ(std::gcd(c[0], c[1]), 1);
    EXPECT_EQ(std::gcd(c[2], c[3]), 1);
    EXPECT_EQ(std::gcd(c[4], c[5]), 1);
    const int A = c[2] + v * c[4];
    const int B = c[3] + v * c[5];
    if (item.Variante == 1) {
      EXPECT_EQ(Gcd(A, B), 1);
      EXPECT_NE(A, 0);
      EXPECT_NE(B, 0);
    } else {
      EXPECT_EQ(std::gcd(c[2], c[4]), 1);
      EXPECT_EQ(std::gcd(c[3], c[5]), 1);
      EXPECT_GT(Gcd(A, B), 1);
      drawn.Note("G", Gcd(A, B));
      drawn.Note("sign of A", SignOf(A));
    }
  });
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(drawn.AreExactly("c" + std::to_string(k), Range(2, 9)));
  }
  for (const char* sign : {"s", "u", "v", "sign of A"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
  EXPECT_TRUE(drawn.Include("G", {2, 3}));
}

}  // namespace
}  // namespace kalkora
