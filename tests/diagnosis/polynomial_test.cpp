// The owner of FLINT's polynomials: arithmetic against identities worked out by hand, exact
// big coefficients, division, and copies that stay apart. Run under the leak checker, every
// test also proves that nothing FLINT allocated is left behind.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "diagnosis/polynomial.h"

namespace kalkora::diagnosis {
namespace {

TEST(Polynomial, ArithmeticMeetsTheBinomialFormulas) {
  const PolynomialRing ring(u"ab");
  const Polynomial a = Polynomial::Letter(ring, u'a');
  const Polynomial b = Polynomial::Letter(ring, u'b');
  const Polynomial two = Polynomial::Constant(ring, 2);
  const std::optional<Polynomial> square = (a + b).power(2);
  ASSERT_TRUE(square);
  EXPECT_TRUE(*square == a * a + two * a * b + b * b);
  EXPECT_TRUE((a + b) * (a - b) == a * a - b * b);
  EXPECT_FALSE(*square == a * a + b * b);
  EXPECT_TRUE((a - a).isZero());
  EXPECT_TRUE(-(a - b) == b - a);
  EXPECT_TRUE(Polynomial::Letter(ring, u'z').isZero());  // not a letter of the ring
}

TEST(Polynomial, CoefficientsAreExactAtAnySize) {
  const PolynomialRing ring(u"x");
  const Polynomial x = Polynomial::Letter(ring, u'x');
  const std::optional<Polynomial> power = (x + Polynomial::Constant(ring, 1)).power(60);
  ASSERT_TRUE(power);
  const std::vector<PolynomialTerm> terms = power->terms();
  ASSERT_EQ(terms.size(), 61u);
  // Highest first: x^60 … x^0; the middle coefficient is C(60, 30).
  EXPECT_EQ(terms[30].exponents, std::vector<std::uint64_t>{30});
  EXPECT_EQ(terms[30].coefficient, "118264581564861424");
  EXPECT_EQ(terms.front().coefficient, "1");

  const std::optional<Polynomial> half = Polynomial::Term(ring, "-5/2", {3});
  ASSERT_TRUE(half);
  EXPECT_EQ(half->terms().front().coefficient, "-5/2");
  EXPECT_TRUE(*half * Polynomial::Constant(ring, -2) ==
              *x.power(3) * Polynomial::Constant(ring, 5));
  EXPECT_FALSE(Polynomial::Term(ring, "zwei", {1}));
  EXPECT_FALSE(Polynomial::Term(ring, "2", {1, 1}));
}

TEST(Polynomial, DividesOnlyWhatItDividesExactly) {
  const PolynomialRing ring(u"ab");
  const Polynomial a = Polynomial::Letter(ring, u'a');
  const Polynomial b = Polynomial::Letter(ring, u'b');
  const Polynomial one = Polynomial::Constant(ring, 1);
  const std::optional<Polynomial> quotient = (a * a - b * b).dividedExactlyBy(a + b);
  ASSERT_TRUE(quotient);
  EXPECT_TRUE(*quotient == a - b);
  EXPECT_FALSE((a * a + one).dividedExactlyBy(a + one));
  EXPECT_FALSE(a.dividedExactlyBy(Polynomial(ring)));
}

TEST(Polynomial, CopiesAndMovesStayApart) {
  const PolynomialRing ring(u"x");
  const Polynomial x = Polynomial::Letter(ring, u'x');
  Polynomial copy = x;
  copy += Polynomial::Constant(ring, 1);
  EXPECT_FALSE(copy == x);
  Polynomial moved = std::move(copy);
  EXPECT_TRUE(moved == x + Polynomial::Constant(ring, 1));
  copy = x;  // a moved-from polynomial takes a new value
  EXPECT_TRUE(copy == x);
  std::vector<Polynomial> many(100, x);
  for (Polynomial& p : many) p *= x;
  EXPECT_TRUE(many.back() == x * x);

  const PolynomialRing other(u"xy");
  Polynomial inOther = Polynomial::Letter(other, u'y');
  inOther = x;  // takes the ring of what it is given
  EXPECT_EQ(&inOther.ring(), &ring);
  EXPECT_TRUE(inOther == x);
}

TEST(Polynomial, ARingWithoutLettersHoldsNumbers) {
  const PolynomialRing ring(u"");
  EXPECT_EQ(ring.variables(), 1u);
  EXPECT_TRUE(Polynomial::Constant(ring, 6) * Polynomial::Constant(ring, 7) ==
              Polynomial::Constant(ring, 42));
}

}  // namespace
}  // namespace kalkora::diagnosis
