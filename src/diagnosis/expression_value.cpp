/*
 * Computes the exact value of a tree as a Fraction of polynomials in a given ring. Evaluate
 * branches on the node kind. SumOf and ProductOf fold the children into an accumulator, applying
 * each child's negated or divisor flag, and PowerOf raises the numerator and denominator
 * separately. ValueOf checks the work bounds first, applies the root's own sign and rejects a zero
 * denominator. Fractions are never reduced along the way, so results are compared by SameValue.
 */
#include "diagnosis/expression_value.h"

#include <utility>

#include "diagnosis/work_bounds.h"

namespace kalkora::diagnosis {
namespace {

Fraction Whole(Polynomial p) {
  Polynomial one = Polynomial::Constant(p.ring(), 1);
  return Fraction{std::move(p), std::move(one)};
}

std::optional<Fraction> Evaluate(const Node& node, const PolynomialRing& ring);

// The sum starts at 0/1. Equal denominators add numerators directly; otherwise the fractions are
// cross-multiplied. 1/x + 1/2 gives 1/x, then (2+x)/(2x).
std::optional<Fraction> SumOf(const Node& node, const PolynomialRing& ring) {
  Fraction sum = Whole(Polynomial(ring));
  for (const Node& child : node.children) {
    std::optional<Fraction> part = Evaluate(child, ring);
    if (!part) return std::nullopt;
    if (child.negated) part->numerator = -part->numerator;
    if (part->denominator == sum.denominator) {
      sum.numerator += part->numerator;
    } else {
      sum.numerator = sum.numerator * part->denominator + part->numerator * sum.denominator;
      sum.denominator *= part->denominator;
    }
  }
  return sum;
}

std::optional<Fraction> ProductOf(const Node& node, const PolynomialRing& ring) {
  Fraction product = Whole(Polynomial::Constant(ring, 1));
  for (const Node& child : node.children) {
    std::optional<Fraction> factor = Evaluate(child, ring);
    if (!factor) return std::nullopt;
    // A dividing factor counts as its reciprocal: ‹6:2› multiplies by 1/2.
    if (child.divisor) std::swap(factor->numerator, factor->denominator);
    // The zero check comes after the swap, so dividing by zero fails: ‹1:(x–x)› gives 1/0 here.
    if (factor->denominator.isZero()) return std::nullopt;
    product.numerator *= factor->numerator;
    product.denominator *= factor->denominator;
  }
  return product;
}

std::optional<Fraction> PowerOf(const Node& node, const PolynomialRing& ring) {
  std::optional<Fraction> base = Evaluate(node.children.front(), ring);
  if (!base || node.exponent < 0) return std::nullopt;
  const auto n = static_cast<std::uint64_t>(node.exponent);
  std::optional<Polynomial> numerator = base->numerator.power(n);
  std::optional<Polynomial> denominator = base->denominator.power(n);
  // If either power fails, the whole value is nothing.
  if (!numerator || !denominator) return std::nullopt;
  return Fraction{std::move(*numerator), std::move(*denominator)};
}

std::optional<Fraction> Evaluate(const Node& node, const PolynomialRing& ring) {
  std::optional<Fraction> value;
  switch (node.kind) {
    case NodeKind::Number: value = Whole(Polynomial::Constant(ring, node.number)); break;
    case NodeKind::Letter: value = Whole(Polynomial::Letter(ring, node.letter)); break;
    // A bracket adds nothing to the value.
    case NodeKind::Group: value = Evaluate(node.children.front(), ring); break;
    case NodeKind::Sum: value = SumOf(node, ring); break;
    case NodeKind::Product: value = ProductOf(node, ring); break;
    case NodeKind::Power: value = PowerOf(node, ring); break;
  }
  return value;
}

}  // namespace

std::optional<Fraction> ValueOf(const Node& tree, const PolynomialRing& ring) {
  // The bounds are checked before any evaluation, so oversized work is never started.
  if (!WithinBounds(tree)) return std::nullopt;
  std::optional<Fraction> value = Evaluate(tree, ring);
  // Evaluate reads the `negated` flag only on children, so the root's own sign is applied here.
  if (value && tree.negated) value->numerator = -value->numerator;
  if (value && value->denominator.isZero()) return std::nullopt;
  return value;
}

bool SameValue(const Fraction& a, const Fraction& b) {
  // Equal denominators are compared without multiplying.
  if (a.denominator == b.denominator) return a.numerator == b.numerator;
  return a.numerator * b.denominator == b.numerator * a.denominator;
}

std::optional<Polynomial> AsPolynomial(const Fraction& value) {
  // ‹(6x)/2› has numerator 6x and denominator 2, which gives 3x.
  return value.numerator.dividedExactlyBy(value.denominator);
}

}  // namespace kalkora::diagnosis
