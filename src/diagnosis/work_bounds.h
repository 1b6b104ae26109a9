#pragma once
// How much work a tree may cost before it is multiplied out: the estimates are read off the
// tree itself, before any polynomial is made, so that a text such as ‹(a+b+c+d)^60› is
// refused in microseconds.

#include <cstdint>

#include "diagnosis/expression.h"

namespace kalkora::diagnosis {

// A tree whose expansion could have more terms than this gets no diagnosis.
inline constexpr double kMostTerms = 2000;
// Nor one whose exponents (also computed ones, ‹(x^60)^60›) could grow past this.
inline constexpr std::int64_t kLargestDegree = 3600;
// Nor one whose numbers could grow past this many bits.
inline constexpr double kMostCoefficientBits = 20000;

// Upper bounds of what multiplying a tree out gives. Each saturates rather than overflows.
struct WorkEstimate {
  double terms = 1;     // terms after like terms are collected
  double rawTerms = 1;  // terms before they are collected (every product of every bracket)
  double degree = 0;    // the largest sum of exponents in a term
  double bits = 0;      // the size of the largest coefficient
};

WorkEstimate EstimateWork(const Node& node);

// Whether the tree stays inside every bound above.
bool WithinBounds(const Node& node);

}  // namespace kalkora::diagnosis
