// The test helpers read what they are meant to read, so that the generator tests can rely on
// them.

#include "items/term_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalkora::fractions::test {
namespace {

// The texts are read with the letters set: 3·4 – 4·3 = 0 at x = 2, –2·1.5·(–2) + (–2)^3 = 6 – 8 =
// –2, and "e" is read as a letter, so 9 – 1 = 8. A letter with no value gives NaN. FractionValueOf
// splits at the one "/", so "x + 1/x" at 4 is (4 + 1)/4 = 1.25.
TEST(TermReading, ValueOfDisplayForm) {
  EXPECT_DOUBLE_EQ(ValueOf(u"3·x^2 – 4·(x + 1)", {{u'x', 2.0}}), 0.0);
  EXPECT_DOUBLE_EQ(ValueOf(u"–2·a·b + b^3", {{u'a', 1.5}, {u'b', -2.0}}), -2.0);
  EXPECT_DOUBLE_EQ(ValueOf(u"e^2 – 1", {{u'e', 3.0}}), 8.0);
  EXPECT_TRUE(std::isnan(ValueOf(u"x + y", {{u'x', 1.0}})));
  EXPECT_DOUBLE_EQ(FractionValueOf(u"x + 1/x", {{u'x', 4.0}}), 1.25);
}

// Display and input form must read to the same polynomial, and a squared bracket must be
// multiplied out. Division and an open bracket give no value.
TEST(TermReading, Polynomials) {
  const auto p = ReadPolynomial(u"3·x^2 – 4·(x + 1)");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->coefficient({{u'x', 2}}), 3);
  EXPECT_EQ(p->coefficient({{u'x', 1}}), -4);
  EXPECT_EQ(p->coefficient({}), -4);
  EXPECT_EQ(ReadPolynomial(u"3x^2–4(x+1)"), p);
  EXPECT_EQ(ReadPolynomial(u"(2·x – 3)^2"), ReadPolynomial(u"4·x^2 – 12·x + 9"));
  EXPECT_FALSE(ReadPolynomial(u"x/2").has_value());
  EXPECT_FALSE(ReadPolynomial(u"(x + 1").has_value());
  EXPECT_EQ(ReadPolynomial(u"x – x")->isZero(), true);
  // The content of 6·x^2·y + 4·x·y^3 is gcd(6, 4) = 2, and the smallest exponent of x over x^2 and
  // x^1 is 1.
  EXPECT_EQ(ReadPolynomial(u"6·x^2·y + 4·x·y^3")->content(), 2);
  EXPECT_EQ(ReadPolynomial(u"6·x^2·y + 4·x·y^3")->minExponent(u'x'), 1);
  // Exponents are left out, so the 10 of x^10 is not listed.
  EXPECT_EQ(NumbersInText(u"12·x^10 + 3·(x – 45)"), (std::vector<long long>{12, 3, 45}));
}

// 18·x^3 – 8·x = 2·x·(9·x^2 – 4) = 2·x·(3·x – 2)·(3·x + 2): the content, the common monomial and
// two linear factors, each with multiplicity 1.
TEST(TermReading, Factorisation) {
  const Factorisation f = Factorise(*ReadPolynomial(u"18·x^3 – 8·x"));
  EXPECT_EQ(f.number, 2);
  EXPECT_EQ(f.monomial, (Monomial{{u'x', 1}}));
  ASSERT_EQ(f.factors.size(), 2u);
  EXPECT_EQ(f.factors.count(*ReadPolynomial(u"3·x – 2")), 1u);
  EXPECT_EQ(f.factors.count(*ReadPolynomial(u"3·x + 2")), 1u);
  const Factorisation square = Factorise(*ReadPolynomial(u"(2·x – 3)^2"));
  EXPECT_EQ(square.factors.at(*ReadPolynomial(u"2·x – 3")), 2);
  // a^4 – a^3·b = a^3·(a – b), which leaves a homogeneous linear rest in two letters.
  const Factorisation twoLetters = Factorise(*ReadPolynomial(u"a^4 – a^3·b"));
  EXPECT_EQ(twoLetters.monomial, (Monomial{{u'a', 3}}));
  EXPECT_EQ(twoLetters.factors.begin()->first, Normalised(*ReadPolynomial(u"a – b")));
  // 1 – x^2 = –(x – 1)·(x + 1), because the factors keep a positive leading coefficient and the
  // sign moves into the number.
  EXPECT_EQ(Factorise(*ReadPolynomial(u"1 – x^2")).number, -1);
  EXPECT_TRUE(Factorise(*ReadPolynomial(u"x^2 + 1")).complete);
  EXPECT_EQ(Factorise(*ReadPolynomial(u"x^2 + 1")).factors.size(), 1u);
}

}  // namespace
}  // namespace kalkora::fractions::test
