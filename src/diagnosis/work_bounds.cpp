#include "diagnosis/work_bounds.h"

#include <algorithm>
#include <cmath>

namespace kalkora::diagnosis {
namespace {

// Far beyond every bound, and far from overflowing a double.
constexpr double kSaturated = 1e30;

double Capped(double value) { return std::min(value, kSaturated); }

// The number of monomials of degree n in t summands: C(n + t − 1, t − 1), the most terms a
// power of a sum of t terms can have once like terms are collected.
double MonomialsOfDegree(double t, double n) {
  if (t <= 1) return 1;
  double count = 1;
  const double k = std::min(n, t - 1);
  for (double i = 1; i <= k; ++i) {
    count = Capped(count * (n + t - 1 - k + i) / i);
  }
  return count;
}

}  // namespace

WorkEstimate EstimateWork(const Node& node) {
  WorkEstimate estimate;
  switch (node.kind) {
    case NodeKind::Number:
      estimate.bits = node.number > 0 ? std::log2(static_cast<double>(node.number)) + 1 : 0;
      break;
    case NodeKind::Letter: estimate.degree = 1; break;
    case NodeKind::Group: return EstimateWork(node.children.front());
    case NodeKind::Sum:
      estimate.terms = estimate.rawTerms = 0;
      for (const Node& child : node.children) {
        const WorkEstimate part = EstimateWork(child);
        estimate.terms = Capped(estimate.terms + part.terms);
        estimate.rawTerms = Capped(estimate.rawTerms + part.rawTerms);
        estimate.degree = std::max(estimate.degree, part.degree);
        estimate.bits = std::max(estimate.bits, part.bits);
      }
      estimate.bits = Capped(estimate.bits + std::log2(static_cast<double>(node.children.size())));
      break;
    case NodeKind::Product:
      // A divisor is counted like a factor: a quotient is compared as a product.
      for (const Node& child : node.children) {
        const WorkEstimate part = EstimateWork(child);
        estimate.terms = Capped(estimate.terms * part.terms);
        estimate.rawTerms = Capped(estimate.rawTerms * part.rawTerms);
        estimate.degree = Capped(estimate.degree + part.degree);
        estimate.bits = Capped(estimate.bits + part.bits + std::log2(part.terms + 1));
      }
      break;
    case NodeKind::Power: {
      const WorkEstimate base = EstimateWork(node.children.front());
      const auto n = static_cast<double>(std::max<std::int64_t>(node.exponent, 0));
      estimate.terms = MonomialsOfDegree(base.terms, n);
      estimate.rawTerms = n == 0 ? 1 : Capped(std::pow(base.rawTerms, n));
      estimate.degree = Capped(base.degree * n);
      estimate.bits = Capped((base.bits + std::log2(base.terms + 1)) * n);
      break;
    }
  }
  return estimate;
}

bool WithinBounds(const Node& node) {
  const WorkEstimate estimate = EstimateWork(node);
  return estimate.terms <= kMostTerms && estimate.degree <= static_cast<double>(kLargestDegree) &&
         estimate.bits <= kMostCoefficientBits;
}

}  // namespace kalkora::diagnosis
