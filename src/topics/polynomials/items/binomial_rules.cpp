/*
 * Recognises a binomial in an expression tree and builds the wrong expansions a learner may write
 * for it. A binomial is either a squared two-term bracket or a product of two two-term brackets
 * with the same terms. Each way-builder returns candidate trees, or none when the node is no
 * binomial of the needed shape. Proves hands a builder to diagnosis::RewrittenTrees over the
 * check's source, and a public rule holds when check.provesAny accepts one of the resulting trees.
 * BinomialRules pairs each rule with its key.
 */
#include "topics/polynomials/items/binomial_rules.h"

#include <optional>
#include <utility>

#include "diagnosis/expression_rewrite.h"

namespace kalkora::polynomials {
namespace {

using diagnosis::Node;
using diagnosis::NodeKind;

// A term of the binomial without its sign, and the sign.
struct Signed {
  // The term with its negated flag cleared; the flag it had moves into `negative`.
  Node term;
  bool negative = false;
};

struct Binomial {
  Signed p;
  Signed q;
  // False only for a product whose second terms have different signs.
  bool square = true;  // (p + q)^2; otherwise (p + q)·(p – q)
};

// The two terms of a two-term bracket.
std::optional<std::pair<Signed, Signed>> TermsOf(const Node& bracket) {
  // Only a sum of exactly two summands counts, once its brackets are removed. (3x − 2y) gives {3x,
  // +} and {2y, −}.
  const Node& sum = diagnosis::WithoutBrackets(bracket);
  if (sum.kind != NodeKind::Sum || sum.children.size() != 2) return std::nullopt;
  const auto termOf = [](const Node& summand) {
    Node term = summand;
    term.negated = false;
    return Signed{std::move(term), summand.negated};
  };
  return std::pair{termOf(sum.children[0]), termOf(sum.children[1])};
}

// The same term, also where one stands in brackets (a gap of a formula is put in bracketed).
bool SameTerm(const Signed& a, const Signed& b) {
  // The signs are not compared here; callers compare them where they matter.
  return diagnosis::WrittenKey(diagnosis::WithoutBrackets(a.term)) ==
         diagnosis::WrittenKey(diagnosis::WithoutBrackets(b.term));
}

std::optional<Binomial> BinomialOf(const Node& node) {
  // A square needs the exponent 2. A product needs exactly two factors, neither of them a divisor.
  if (node.kind == NodeKind::Power && node.exponent == 2) {
    const auto terms = TermsOf(node.children[0]);
    if (!terms) return std::nullopt;
    return Binomial{terms->first, terms->second, true};
  }
  if (node.kind != NodeKind::Product || node.children.size() != 2 || node.children[0].divisor ||
      node.children[1].divisor) {
    return std::nullopt;
  }
  const auto first = TermsOf(node.children[0]);
  const auto second = TermsOf(node.children[1]);
  // The first terms must agree in term and sign, the second terms in term only. Equal second signs
  // mean (p + q)·(p + q), a square; unequal ones mean (p + q)·(p − q), where q is taken from the
  // first bracket.
  if (!first || !second || !SameTerm(first->first, second->first) ||
      first->first.negative != second->first.negative || !SameTerm(first->second, second->second)) {
    return std::nullopt;
  }
  const bool square = first->second.negative == second->second.negative;
  return Binomial{first->first, first->second, square};
}

Node Summand(Node term, bool negative) {
  term.negated = negative;
  return term;
}

// t^2, positive; with `keepSign` negative for a negative t (the error of squaring without the
// sign's bracket).
Node Square(const Signed& t, bool keepSign = false) {
  // For t = −b with keepSign the result is −(b)^2; otherwise it is (b)^2.
  return Summand(diagnosis::PowerNode(diagnosis::GroupNode(t.term), 2), keepSign && t.negative);
}

// factor·p·q with the sign of the product, turned when `turned`.
Node Middle(std::int64_t factor, const Binomial& b, bool turned = false) {
  // The number 1 is left out. The product is negative when p and q have different signs, and
  // `turned` flips that: for p = a, q = −b and factor 2 the result is −2·(a)·(b), turned
  // +2·(a)·(b).
  std::vector<Node> factors;
  if (factor != 1) factors.push_back(diagnosis::NumberNode(factor));
  factors.push_back(diagnosis::GroupNode(b.p.term));
  factors.push_back(diagnosis::GroupNode(b.q.term));
  return Summand(diagnosis::ProductNode(std::move(factors)),
                 (b.p.negative != b.q.negative) != turned);
}

// c·X^2 for t = c·X with a number c > 1 in front: the number not squared. Nothing for a term
// without such a number.
std::optional<Node> SquareWithoutNumber(const Signed& t) {
  // The number is a bare Number or the leading factor of a product, if that factor is no divisor.
  // Anything below 2 gives nothing. A bare 3 stays 3, and 3·x becomes 3·(x)^2, with the rest
  // always rebuilt as a product node.
  const Node& term = diagnosis::WithoutBrackets(t.term);
  std::int64_t number = 0;
  std::optional<Node> rest;
  if (term.kind == NodeKind::Number) {
    number = term.number;
  } else if (term.kind == NodeKind::Product && term.children[0].kind == NodeKind::Number &&
             !term.children[0].divisor) {
    number = term.children[0].number;
    rest =
        diagnosis::ProductNode(std::vector<Node>(term.children.begin() + 1, term.children.end()));
  }
  if (number < 2) return std::nullopt;
  if (!rest) return diagnosis::NumberNode(number);
  return diagnosis::ProductNode(
      {diagnosis::NumberNode(number), diagnosis::PowerNode(diagnosis::GroupNode(*rest), 2)});
}

using Ways = std::vector<Node>;

Ways MissingMiddle(const Node& node) {
  const auto b = BinomialOf(node);
  // Only for squares. There are two ways, p^2 + q^2 and the version with the signs kept, so (a −
  // b)^2 also matches a^2 − b^2.
  if (!b || !b->square) return {};
  return {diagnosis::SumNode({Square(b->p), Square(b->q)}),
          diagnosis::SumNode({Square(b->p, true), Square(b->q, true)})};
}

Ways MiddleWithout2(const Node& node) {
  const auto b = BinomialOf(node);
  if (!b || !b->square) return {};
  // The middle term gets the sign of the product of p and q, but no factor 2.
  return {diagnosis::SumNode({Square(b->p), Middle(1, *b), Square(b->q)})};
}

Ways WrongSigns(const Node& node) {
  const auto b = BinomialOf(node);
  if (!b) return {};
  // For (p + q)·(p − q) the only way is p^2 + q^2. For a square there are three: the middle sign
  // turned, q^2 negated, or both.
  if (!b->square) return {diagnosis::SumNode({Square(b->p), Square(b->q)})};
  const auto negated = [](Node n) { return diagnosis::Negated(std::move(n)); };
  return {diagnosis::SumNode({Square(b->p), Middle(2, *b, true), Square(b->q)}),
          diagnosis::SumNode({Square(b->p), Middle(2, *b), negated(Square(b->q))}),
          diagnosis::SumNode({Square(b->p), Middle(2, *b, true), negated(Square(b->q))})};
}

Ways NumbersNotSquared(const Node& node) {
  const auto b = BinomialOf(node);
  if (!b) return {};
  const std::optional<Node> p = SquareWithoutNumber(b->p);
  const std::optional<Node> q = SquareWithoutNumber(b->q);
  // The squares as the learner writes them; q^2 subtracted in (p + q)·(p – q).
  const auto sum = [&](const std::optional<Node>& pSquare, const std::optional<Node>& qSquare) {
    // A square written without its number replaces p^2 or q^2. The middle term appears only for
    // squares, and q^2 is subtracted for products. This yields up to three ways, none when neither
    // term has a number of 2 or more.
    std::vector<Node> summands{pSquare ? *pSquare : Square(b->p)};
    if (b->square) summands.push_back(Middle(2, *b));
    summands.push_back(Summand(qSquare ? *qSquare : Square(b->q), !b->square));
    return diagnosis::SumNode(std::move(summands));
  };
  Ways ways;
  if (p) ways.push_back(sum(p, std::nullopt));
  if (q) ways.push_back(sum(std::nullopt, q));
  if (p && q) ways.push_back(sum(p, q));
  return ways;
}

bool Proves(const diagnosis::RuleCheck& check, Ways (*ways)(const Node&)) {
  return check.provesAny(diagnosis::RewrittenTrees(check.source(), ways));
}

}  // namespace

bool MiddleTermMissing(const diagnosis::RuleCheck& check) { return Proves(check, MissingMiddle); }

bool MiddleTermWithout2(const diagnosis::RuleCheck& check) { return Proves(check, MiddleWithout2); }

bool BinomialSigns(const diagnosis::RuleCheck& check) { return Proves(check, WrongSigns); }

bool CoefficientNotSquared(const diagnosis::RuleCheck& check) {
  return Proves(check, NumbersNotSquared);
}

// Every entry pairs the key a rule is reported under with its check.
std::vector<diagnosis::FaultyRule> BinomialRules() {
  return {{"binom-mittelglied-fehlt", MiddleTermMissing},
          {"binom-mittelglied-ohne-2", MiddleTermWithout2},
          {"binom-vorzeichen", BinomialSigns},
          {"binom-koeffizient-nicht-quadriert", CoefficientNotSquared}};
}

}  // namespace kalkora::polynomials
