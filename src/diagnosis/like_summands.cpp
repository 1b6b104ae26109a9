/*
 * Multiplies an expression tree out into its single terms without collecting like terms, then
 * groups those terms by their exponents and splits a term into its number and its letters.
 * SummandsOf checks the work bounds first, then Expand walks the tree recursively. Numbers and
 * letters become one-term polynomials, sums join the summand lists of their children, and products
 * and powers cross those lists through Times. Every polynomial lives in the ring passed to
 * SummandsOf.
 */
#include "diagnosis/like_summands.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "diagnosis/work_bounds.h"

namespace kalkora::diagnosis {
namespace {

using Summands = std::vector<Polynomial>;

std::optional<Summands> Expand(const Node& node, const PolynomialRing& ring);

// Every summand of one list times every summand of the other.
Summands Times(const Summands& left, const Summands& right) {
  Summands products;
  // There are exactly left × right products: two summands times three give six, in the order of
  // the left list.
  products.reserve(left.size() * right.size());
  for (const Polynomial& a : left) {
    for (const Polynomial& b : right) products.push_back(a * b);
  }
  return products;
}

std::optional<Summands> Expand(const Node& node, const PolynomialRing& ring) {
  switch (node.kind) {
    case NodeKind::Number: return Summands{Polynomial::Constant(ring, node.number)};
    case NodeKind::Letter: return Summands{Polynomial::Letter(ring, node.letter)};
    // A bracket has one child and adds nothing to the summands.
    case NodeKind::Group: return Expand(node.children.front(), ring);
    case NodeKind::Sum: {
      Summands all;
      for (const Node& child : node.children) {
        std::optional<Summands> part = Expand(child, ring);
        if (!part) return std::nullopt;
        // The child's sign reaches each of its summands: in ‹3a – (2a – 5b)› the negated bracket
        // gives 2a and –5b, which become –2a and 5b.
        for (Polynomial& summand : *part) all.push_back(child.negated ? -summand : summand);
      }
      return all;
    }
    case NodeKind::Product: {
      // Starting from the constant 1 makes the first Times copy the first factor's list unchanged.
      Summands product{Polynomial::Constant(ring, 1)};
      for (const Node& child : node.children) {
        std::optional<Summands> factor = Expand(child, ring);
        // A factor that divides makes the whole product nothing, because a quotient cannot be
        // written as a list of summands.
        if (!factor || child.divisor) return std::nullopt;
        product = Times(product, *factor);
      }
      return product;
    }
    case NodeKind::Power: {
      std::optional<Summands> base = Expand(node.children.front(), ring);
      if (!base || node.exponent < 0) return std::nullopt;
      // A single summand is raised in one step, so (2a)^3 stays one summand, 8a^3.
      if (base->size() == 1) {
        std::optional<Polynomial> power =
            base->front().power(static_cast<std::uint64_t>(node.exponent));
        if (!power) return std::nullopt;
        return Summands{std::move(*power)};
      }
      // Several summands are crossed n times: (a+b)^2 goes from [1] to [a, b] to [aa, ab, ba, bb],
      // four summands left uncollected. An exponent of 0 gives [1].
      Summands power{Polynomial::Constant(ring, 1)};
      for (std::int64_t i = 0; i < node.exponent; ++i) power = Times(power, *base);
      return power;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Polynomial>> SummandsOf(const Node& tree, const PolynomialRing& ring) {
  // The bounds are checked on the tree before anything is expanded. rawTerms counts the
  // uncollected products that Times actually builds.
  if (!WithinBounds(tree) || EstimateWork(tree).rawTerms > kMostTerms) return std::nullopt;
  std::optional<Summands> summands = Expand(tree, ring);
  if (!summands) return std::nullopt;
  // Expand reads only the signs of children, so the sign of the root itself is applied here.
  if (tree.negated) {
    for (Polynomial& summand : *summands) summand = -summand;
  }
  // Zero summands, such as the number 0 or a letter the ring lacks, are dropped.
  std::erase_if(*summands, [](const Polynomial& summand) { return summand.isZero(); });
  return summands;
}

std::vector<LikeGroup> GroupLikeSummands(const std::vector<Polynomial>& summands) {
  std::vector<LikeGroup> groups;
  for (const Polynomial& summand : summands) {
    const std::vector<PolynomialTerm> terms = summand.terms();
    // Any summand that is not a single term is skipped and joins no group.
    if (terms.size() != 1) continue;
    const auto& exponents = terms.front().exponents;
    // The linear search keeps the groups in the order of their first member.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const LikeGroup& g) { return g.exponents == exponents; });
    if (group == groups.end()) {
      groups.push_back(LikeGroup{exponents, {}});
      // The iterator is taken after push_back because push_back may reallocate the vector.
      group = std::prev(groups.end());
    }
    group->members.push_back(summand);
  }
  return groups;
}

Polynomial CoefficientOf(const Polynomial& term) {
  const std::vector<PolynomialTerm> terms = term.terms();
  // Anything other than a single term gives zero.
  if (terms.size() != 1) return Polynomial(term.ring());
  // All-zero exponents of the same length turn 3a^2 into the constant 3.
  std::vector<std::uint64_t> none(terms.front().exponents.size(), 0);
  std::optional<Polynomial> coefficient =
      Polynomial::Term(term.ring(), terms.front().coefficient, none);
  return coefficient ? std::move(*coefficient) : Polynomial(term.ring());
}

Polynomial MonomialWith(const PolynomialRing& ring, const std::vector<std::uint64_t>& exponents) {
  // This gives zero when the exponents do not match the ring's variable count.
  std::optional<Polynomial> monomial = Polynomial::Term(ring, "1", exponents);
  return monomial ? std::move(*monomial) : Polynomial(ring);
}

bool IsConstant(const std::vector<std::uint64_t>& exponents) {
  // An empty exponent list counts as constant.
  return std::all_of(exponents.begin(), exponents.end(), [](std::uint64_t e) { return e == 0; });
}

}  // namespace kalkora::diagnosis
