#pragma once
// The exact value of an expression tree: a quotient of two polynomials (the denominator 1 for
// every term without a divisor), multiplied out with FLINT.

#include <optional>

#include "diagnosis/expression.h"
#include "diagnosis/polynomial.h"

namespace kalkora::diagnosis {

struct Fraction {
  Polynomial numerator;
  Polynomial denominator;
};

// The value of the tree in the ring (which holds every letter of the tree); nothing when the
// tree is beyond the work bounds or divides by zero.
std::optional<Fraction> ValueOf(const Node& tree, const PolynomialRing& ring);

// a/b = c/d exactly when a·d = c·b.
bool SameValue(const Fraction& a, const Fraction& b);

// The value as a polynomial, when the denominator divides the numerator (‹(6x)/2› is 3x).
std::optional<Polynomial> AsPolynomial(const Fraction& value);

}  // namespace kalkora::diagnosis
