#pragma once
// A tree multiplied out without collecting its like terms: the single terms a learner writes
// down before adding them up (‹3a – (2a – 5b)› gives 3a, –2a and 5b), and those terms grouped
// by their letters and exponents. The faulty rules of adding like terms start from them.

#include <cstdint>
#include <optional>
#include <vector>

#include "diagnosis/expression.h"
#include "diagnosis/polynomial.h"

namespace kalkora::diagnosis {

// The terms of the multiplied-out tree in the order they arise, each one term (never zero);
// nothing when the tree divides or has more terms than the work bounds allow.
std::optional<std::vector<Polynomial>> SummandsOf(const Node& tree, const PolynomialRing& ring);

// Summands with the same letters and exponents, in the order of their first summand.
struct LikeGroup {
  std::vector<std::uint64_t> exponents;  // of the letters of the ring
  std::vector<Polynomial> members;
};
std::vector<LikeGroup> GroupLikeSummands(const std::vector<Polynomial>& summands);

// The coefficient of a one-term polynomial, as a constant.
Polynomial CoefficientOf(const Polynomial& term);

// The term 1·x^e… with the given exponents.
Polynomial MonomialWith(const PolynomialRing& ring, const std::vector<std::uint64_t>& exponents);

// Whether the exponents are all zero (a constant term).
bool IsConstant(const std::vector<std::uint64_t>& exponents);

}  // namespace kalkora::diagnosis
