// The drawing rules of the unlike-denominator generators: every number and sign of a task is
// read back from the item's texts (the factorised denominators and the numerators) and must
// keep the ranges and conditions of its level and variant, each range met at both ends over
// the items and nothing beyond it. That the stages add up is unlike_denominators_generators_test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"
#include "unlike_denominators/unlike_checks.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::DrawnValues;
using kalkora::test::Range;
using test::Polynomial;
using test::SignValue;

// A linear bracket ‹(e·x ± f)› or sum ‹e·x ± f› as e and the signed f.
struct Linear {
  long long e = 0;
  long long f = 0;
};
Linear ReadLinear(TextView text, char16_t x) {
  Text inside{text};
  if (!inside.empty() && inside.front() == u'(') inside = inside.substr(1, inside.size() - 2);
  const Polynomial p = test::MustRead(inside);
  EXPECT_EQ(p.degree(x), 1) << Utf8FromText(text);
  return {p.coefficient({{x, 1}}), p.coefficient({})};
}

int SignOf(long long value) { return value < 0 ? -1 : 1; }

// A factorised denominator ‹p·(x – r)·(x + r)›: its number and its brackets.
struct Factorised {
  long long number = 1;
  std::vector<Text> brackets;
};
Factorised ReadFactorised(TextView zerlegung) {
  Factorised read;
  for (const Text& piece : test::ProductPieces(zerlegung)) {
    if (piece.front() == u'(') {
      read.brackets.push_back(piece);
    } else if (piece.front() >= u'0' && piece.front() <= u'9') {
      read.number = test::NumbersInText(piece).front();
    }
  }
  return read;
}

// The number of a numerator or denominator that is a number alone or a number times letters.
long long NumberOf(TextView text) { return test::MustRead(text).content(); }

// The least common multiple of the numbers.
long long LcmOf(std::initializer_list<long long> numbers) {
  long long lcm = 1;
  for (long long n : numbers) lcm = std::lcm(lcm, n);
  return lcm;
}

// The sign of each fraction after the first: Zeichen1 (and Zeichen2).
void NoteOperators(const TBruchM& item, DrawnValues& drawn, const std::string& variante) {
  drawn.Note("Zeichen1" + variante, SignValue(item.Ungleich.Zeichen1));
  if (item.Anzahl == 3) drawn.Note("Zeichen2" + variante, SignValue(item.Ungleich.Zeichen2));
}

void ExpectOperatorsBothWays(const DrawnValues& drawn, const std::string& variante, int count) {
  EXPECT_TRUE(drawn.AreExactly("Zeichen1" + variante, {-1, 1}));
  if (count == 3) {
    EXPECT_TRUE(drawn.AreExactly("Zeichen2" + variante, {-1, 1}));
  }
}

// Stufe 1: numbers n·x with n from 2 … 31 (variant 2: 2 … 16) that are none of the primes
// 2 … 13, numerators from 2 … 31 (2 … 11) coprime to and different from their denominators;
// then x^2 ± x with numerators from 2 … 31 (three fractions: 2 … 11), pairwise different.
TEST(AddSubUngleichU1Rules, NumbersOfEachVariant) {
  DrawnValues drawn;
  test::ForManyUnlikeItems(test::UnlikeGenerators()[0], 2101, [&](const TBruchM& item) {
    const TUngleich& u = item.Ungleich;
    const std::string variante = " in " + std::to_string(item.Variante);
    NoteOperators(item, drawn, variante);
    std::vector<long long> a;
    for (int i = 1; i <= item.Anzahl; ++i)
      a.push_back(NumberOf(u.Zaehler[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i < a.size(); ++i)
      drawn.Note("a" + std::to_string(i + 1) + variante, a[i]);
    if (item.Variante <= 2) {
      std::vector<long long> d;
      for (int i = 1; i <= item.Anzahl; ++i)
        d.push_back(NumberOf(u.Nenner[static_cast<std::size_t>(i)]));
      for (std::size_t i = 0; i < d.size(); ++i) {
        drawn.Note("d" + std::to_string(i + 1) + variante, d[i]);
        EXPECT_NE(d[i], a[i]);
        EXPECT_EQ(std::gcd(d[i], a[i]), 1);
        for (long long prime : {2, 3, 5, 7, 11, 13}) EXPECT_NE(d[i], prime);
      }
      if (item.Variante == 1) {
        EXPECT_NE(d[0], d[1]);
        EXPECT_NE(std::gcd(d[0], d[1]), 1);
      } else {
        EXPECT_EQ(std::set<long long>(d.begin(), d.end()).size(), 3u);
        const long long h = LcmOf({d[0], d[1], d[2]});
        EXPECT_LT(h, 150);
        drawn.Note("Lcm3 in 2", h);
      }
    } else {
      EXPECT_EQ(std::set<long long>(a.begin(), a.end()).size(), a.size());
      // x^2 s x over x^2 s̄ x: the sign s of the first denominator.
      drawn.Note("s" + variante,
                 ReadLinear(ReadFactorised(u.Zerlegung[1]).brackets.at(0), item.Var1).f);
    }
  });
  // The numbers 4 … 31 that are not prime: a prime above 13 has no partner with a common
  // factor up to 31.
  const std::set<long long> composites{4,  6,  8,  9,  10, 12, 14, 15, 16, 18,
                                       20, 21, 22, 24, 25, 26, 27, 28, 30};
  EXPECT_TRUE(drawn.AreExactly("d1 in 1", composites));
  EXPECT_TRUE(drawn.AreExactly("d2 in 1", composites));
  for (const char* d : {"d1 in 2", "d2 in 2", "d3 in 2"}) {
    EXPECT_TRUE(drawn.AreExactly(d, {4, 6, 8, 9, 10, 12, 14, 15, 16}));
  }
  EXPECT_TRUE(drawn.Spans("Lcm3 in 2", 12, 144));
  // A numerator of variant 1 must be coprime to a composite denominator up to 31: 30 never
  // is, and 6 or 24 only over 25, so only the ends are asked for. Over the denominators of
  // variant 2 (up to 16) a numerator 6 never is.
  for (const char* a : {"a1 in 1", "a2 in 1"}) {
    EXPECT_TRUE(drawn.Spans(a, 2, 31));
  }
  std::set<long long> withoutSix = Range(2, 11);
  withoutSix.erase(6);
  for (const char* a : {"a1 in 2", "a2 in 2", "a3 in 2"}) {
    EXPECT_TRUE(drawn.AreExactly(a, withoutSix));
  }
  for (const char* a : {"a1 in 3", "a2 in 3"}) {
    EXPECT_TRUE(drawn.AreExactly(a, Range(2, 31)));
  }
  for (const char* a : {"a1 in 4", "a2 in 4", "a3 in 4"}) {
    EXPECT_TRUE(drawn.AreExactly(a, Range(2, 11)));
  }
  EXPECT_TRUE(drawn.AreExactly("s in 3", {-1, 1}));
  EXPECT_TRUE(drawn.AreExactly("s in 4", {-1, 1}));
  for (int v = 1; v <= 4; ++v) {
    ExpectOperatorsBothWays(drawn, " in " + std::to_string(v), v % 2 == 0 ? 3 : 2);
  }
}

// Stufe 2: p·(x – r)·(x + r) beside q·(x s r) (and u·(x t r)); two linear denominators
// m·(e·x s f) under linear numerators.
TEST(AddSubUngleichU2Rules, NumbersOfEachVariant) {
  DrawnValues drawn;
  test::ForManyUnlikeItems(test::UnlikeGenerators()[1], 2102, [&](const TBruchM& item) {
    const TUngleich& u = item.Ungleich;
    const char16_t x = item.Var1;
    const std::string variante = " in " + std::to_string(item.Variante);
    NoteOperators(item, drawn, variante);
    if (item.Variante <= 2) {
      const Factorised first = ReadFactorised(u.Zerlegung[1]);
      ASSERT_EQ(first.brackets.size(), 2u);
      const long long p = first.number;
      const long long r = ReadLinear(first.brackets[1], x).f;
      EXPECT_EQ(ReadLinear(first.brackets[0], x).f, -r);
      std::vector<long long> numbers{p};
      for (int i = 2; i <= item.Anzahl; ++i) {
        const Factorised other = ReadFactorised(u.Zerlegung[static_cast<std::size_t>(i)]);
        ASSERT_EQ(other.brackets.size(), 1u);
        const long long signedR = ReadLinear(other.brackets[0], x).f;
        EXPECT_EQ(std::abs(signedR), r);
        drawn.Note((i == 2 ? "s" : "t") + variante, SignOf(signedR));
        numbers.push_back(other.number);
      }
      const char* names[] = {"p", "q", "u"};
      for (std::size_t i = 0; i < numbers.size(); ++i) drawn.Note(names[i] + variante, numbers[i]);
      // r differs from p (variant 2: from p, q and u).
      const std::size_t differFromR = item.Variante == 1 ? 1 : numbers.size();
      for (std::size_t i = 0; i < differFromR; ++i) EXPECT_NE(numbers[i], r);
      EXPECT_EQ(std::set<long long>(numbers.begin(), numbers.end()).size(), numbers.size());
      drawn.Note("r" + variante, r);
      drawn.Note("r²·p" + variante, r * r * p);
      std::vector<long long> a;
      for (int i = 1; i <= item.Anzahl; ++i) {
        a.push_back(NumberOf(u.Zaehler[static_cast<std::size_t>(i)]));
        drawn.Note("a" + std::to_string(i) + variante, a.back());
      }
      if (item.Variante == 1) {
        EXPECT_NE(a[0], a[1]);
      } else {
        drawn.Note("Lcm3 in 2", LcmOf({numbers[0], numbers[1], numbers[2]}));
        const Polynomial result = test::MustRead(u.Ergebnis);
        drawn.Note("|c1| in 2", std::abs(result.coefficient({{x, 1}})));
        drawn.Note("|c0| in 2", std::abs(result.coefficient({})));
      }
    } else {
      // (r·x v b) / m1·(e·x s f) – (c·x w d) / m2·(g·x t h)
      const Factorised first = ReadFactorised(u.Zerlegung[1]);
      const Factorised second = ReadFactorised(u.Zerlegung[2]);
      ASSERT_EQ(first.brackets.size(), 1u);
      ASSERT_EQ(second.brackets.size(), 1u);
      const Linear ef = ReadLinear(first.brackets[0], x);
      const Linear gh = ReadLinear(second.brackets[0], x);
      const Linear rb = ReadLinear(u.Zaehler[1], x);
      const Linear cd = ReadLinear(u.Zaehler[2], x);
      const long long m1 = first.number;
      const long long m2 = second.number;
      EXPECT_EQ(u.Zeichen1, u'–');
      EXPECT_NE(m1, m2);
      for (long long product : {m1 * ef.e, m1 * std::abs(ef.f), m2 * gh.e, m2 * std::abs(gh.f)}) {
        EXPECT_LT(product, 15);
      }
      const long long L = std::lcm(m1, m2);
      const long long square = L / m1 * rb.e * gh.e;
      EXPECT_EQ(square, L / m2 * cd.e * ef.e) << "the x^2 terms do not cancel";
      EXPECT_LT(square, 100);
      for (const auto& [k, l] : {std::pair{rb.e, rb.f},
                                 {cd.e, cd.f},
                                 {ef.e, ef.f},
                                 {gh.e, gh.f},
                                 {ef.e, gh.e},
                                 {ef.f, gh.f}}) {
        EXPECT_EQ(std::gcd(k, std::abs(l)), 1);
      }
      drawn.Note("m1", m1);
      drawn.Note("m2", m2);
      drawn.Note("e", ef.e);
      drawn.Note("f", std::abs(ef.f));
      drawn.Note("g", gh.e);
      drawn.Note("h", std::abs(gh.f));
      drawn.Note("r", rb.e);
      drawn.Note("b", std::abs(rb.f));
      drawn.Note("c", cd.e);
      drawn.Note("d", std::abs(cd.f));
      drawn.Note("x^2 coefficient", square);
      drawn.Note("s", SignOf(ef.f));
      drawn.Note("t", SignOf(gh.f));
      drawn.Note("v", SignOf(rb.f));
      drawn.Note("w", SignOf(cd.f));
    }
  });
  // r from 2 … 7 with r^2·p up to 99 (variant 2: 79, which leaves r = 7 out); p, q (u) from
  // 2 … 9 (2 … 11), their least common multiple in variant 2 up to 79 (72 = Lcm(8, 9, 4) is
  // the greatest such), as are both coefficients of the result.
  EXPECT_TRUE(drawn.AreExactly("r in 1", Range(2, 7)));
  EXPECT_TRUE(drawn.AreExactly("r in 2", Range(2, 6)));
  EXPECT_TRUE(drawn.Spans("r²·p in 1", 12, 98));
  EXPECT_TRUE(drawn.Spans("r²·p in 2", 12, 75));
  EXPECT_TRUE(drawn.AreExactly("p in 1", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("q in 1", Range(2, 9)));
  for (const char* number : {"p in 2", "q in 2", "u in 2"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 11)));
  }
  EXPECT_TRUE(drawn.Spans("Lcm3 in 2", 6, 72));
  EXPECT_TRUE(drawn.Spans("|c1| in 2", 1, 79));
  EXPECT_TRUE(drawn.Spans("|c0| in 2", 1, 79));
  for (const char* a : {"a1 in 1", "a2 in 1", "a1 in 2", "a2 in 2", "a3 in 2"}) {
    EXPECT_TRUE(drawn.AreExactly(a, Range(2, 9)));
  }
  for (const char* sign : {"s in 1", "s in 2", "t in 2", "s", "t", "v", "w"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
  ExpectOperatorsBothWays(drawn, " in 1", 2);
  ExpectOperatorsBothWays(drawn, " in 2", 3);
  // Variant 3: m1 ≠ m2 from 2 … 7; e, f, g, h from 1 … 9 with m·e, m·f below 15, so at most 7;
  // r, b, c, d from 1 … 9; the equal x^2 coefficients below 100 (98 = 2·7·7 the greatest
  // that can be, 2 the least, as m1 ≠ m2).
  EXPECT_TRUE(drawn.AreExactly("m1", Range(2, 7)));
  EXPECT_TRUE(drawn.AreExactly("m2", Range(2, 7)));
  for (const char* number : {"e", "f", "g", "h"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(1, 7)));
  }
  for (const char* number : {"r", "b", "c", "d"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(1, 9)));
  }
  EXPECT_TRUE(drawn.Spans("x^2 coefficient", 2, 98));
}

// Stufe 3: a quadratic result over p·(x s r) and q·(x – r)·(x + r); three fractions over
// p·x·(x – 1), q·x·(x + 1), u·(x – 1)·(x + 1); three fractions in two letters.
TEST(AddSubUngleichU3Rules, NumbersOfEachVariant) {
  DrawnValues drawn;
  test::ForManyUnlikeItems(test::UnlikeGenerators()[2], 2103, [&](const TBruchM& item) {
    const TUngleich& u = item.Ungleich;
    const char16_t x = item.Var1;
    const std::string variante = " in " + std::to_string(item.Variante);
    NoteOperators(item, drawn, variante);
    for (char16_t letter : {item.Var1, item.Var2}) {
      drawn.Note("letter", letter);
    }
    std::vector<long long> numbers;
    for (int i = 1; i <= item.Anzahl; ++i) {
      numbers.push_back(ReadFactorised(u.Zerlegung[static_cast<std::size_t>(i)]).number);
    }
    if (item.Variante == 1) {
      // (a·x t b) / p·(x s r) v (c·x u d) / q·(x – r)·(x + r)
      const Linear ab = ReadLinear(u.Zaehler[1], x);
      const Linear cd = ReadLinear(u.Zaehler[2], x);
      const Factorised first = ReadFactorised(u.Zerlegung[1]);
      const long long signedR = ReadLinear(first.brackets.at(0), x).f;
      const long long r = std::abs(signedR);
      const long long p = numbers[0];
      const long long q = numbers[1];
      EXPECT_EQ(std::gcd(ab.e, std::abs(ab.f)), 1);
      EXPECT_EQ(std::gcd(cd.e, std::abs(cd.f)), 1);
      EXPECT_NE(p, q);
      EXPECT_NE(std::gcd(p, q), 1);
      EXPECT_LE(std::max(p, q) * r, 29);
      drawn.Note("a", ab.e);
      drawn.Note("b", std::abs(ab.f));
      drawn.Note("c", cd.e);
      drawn.Note("d", std::abs(cd.f));
      drawn.Note("p in 1", p);
      drawn.Note("q in 1", q);
      drawn.Note("r", r);
      drawn.Note("max(p, q)·r", std::max(p, q) * r);
      drawn.Note("sign s in 1", SignOf(signedR));
      drawn.Note("sign t in 1", SignOf(ab.f));
      drawn.Note("sign u in 1", SignOf(cd.f));
    } else {
      // Numerators a, b, c (variant 3: a·x, b·y, c·(x s̄ y)) over p, q, u times factors.
      std::vector<long long> abc;
      for (int i = 1; i <= 3; ++i) abc.push_back(NumberOf(u.Zaehler[static_cast<std::size_t>(i)]));
      const char* names[] = {"a", "b", "c"};
      const char* denominators[] = {"p", "q", "u"};
      for (std::size_t i = 0; i < 3; ++i) {
        drawn.Note(names[i] + variante, abc[i]);
        drawn.Note(denominators[i] + variante, numbers[i]);
      }
      drawn.Note("Lcm3" + variante, LcmOf({numbers[0], numbers[1], numbers[2]}));
      if (item.Variante == 2) {
        EXPECT_EQ(std::set<long long>(abc.begin(), abc.end()).size(), 3u);
        for (long long n : abc) EXPECT_NE(numbers[0], n) << "p equals a numerator";
      } else {
        EXPECT_NE(abc[0], abc[1]);
        EXPECT_NE(abc[0], numbers[0]);
        EXPECT_EQ(std::set<long long>(numbers.begin(), numbers.end()).size(), 3u);
        const Factorised first = ReadFactorised(u.Zerlegung[1]);
        const Polynomial mixed = test::MustRead(first.brackets.at(0));
        drawn.Note("sign s in 3", SignOf(mixed.coefficient({{item.Var2, 1}})));
      }
    }
  });
  EXPECT_TRUE(drawn.AreExactly("a", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("b", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("c", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("d", Range(2, 9)));
  // p ≠ q with a common factor: 5 and 7 have no partner up to 9; r·max(p, q) ≤ 29 leaves r
  // at most 7 (with 4).
  EXPECT_TRUE(drawn.AreExactly("p in 1", {2, 3, 4, 6, 8, 9}));
  EXPECT_TRUE(drawn.AreExactly("q in 1", {2, 3, 4, 6, 8, 9}));
  EXPECT_TRUE(drawn.AreExactly("r", Range(2, 7)));
  EXPECT_TRUE(drawn.Spans("max(p, q)·r", 8, 28));
  for (const char* sign : {"sign s in 1", "sign t in 1", "sign u in 1", "sign s in 3"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
  ExpectOperatorsBothWays(drawn, " in 1", 2);
  ExpectOperatorsBothWays(drawn, " in 2", 3);
  ExpectOperatorsBothWays(drawn, " in 3", 3);
  for (const char* number :
       {"a in 2", "b in 2", "c in 2", "p in 2", "q in 2", "u in 2", "a in 3", "b in 3", "c in 3"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 9)));
  }
  // Least common multiples up to 59 (56 = Lcm(7, 8, …) the greatest) and up to 19 (18), the
  // latter only from 2, 3, 4, 6, 8 and 9.
  EXPECT_TRUE(drawn.Spans("Lcm3 in 2", 2, 56));
  EXPECT_TRUE(drawn.Spans("Lcm3 in 3", 6, 18));
  for (const char* number : {"p in 3", "q in 3", "u in 3"}) {
    EXPECT_TRUE(drawn.AreExactly(number, {2, 3, 4, 6, 8, 9}));
  }
  std::set<long long> letters = Range(u'a', u'z');  // neither "l" nor "m" nor "w"
  for (char16_t out : {u'l', u'm', u'w'}) letters.erase(out);
  EXPECT_TRUE(drawn.AreExactly("letter", letters));
}

}  // namespace
}  // namespace kalkora::fractions
