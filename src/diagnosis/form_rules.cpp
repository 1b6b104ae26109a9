#include "diagnosis/form_rules.h"

#include <utility>

#include "diagnosis/fraction_form.h"

namespace kalkora::diagnosis {
namespace {

// The keys of the children of a sum or product in their written order, each with its sign.
std::vector<Text> ChildKeys(const Node& node) {
  std::vector<Text> keys;
  for (const Node& child : node.children) {
    keys.push_back((child.negated ? u"-" : u"+") + Text(child.divisor ? u"/" : u"*") +
                   OrderFreeKey(child));
  }
  return keys;
}

// For two trees that differ only in order: whether the first place where they differ orders
// factors (true) or summands (false).
bool OrderDiffersInFactors(const Node& expected, const Node& learner) {
  if (expected.kind != learner.kind || expected.children.size() != learner.children.size()) {
    return false;
  }
  if ((expected.kind == NodeKind::Sum || expected.kind == NodeKind::Product) &&
      ChildKeys(expected) != ChildKeys(learner)) {
    return expected.kind == NodeKind::Product;
  }
  for (std::size_t i = 0; i < expected.children.size(); ++i) {
    if (WrittenKey(expected.children[i]) != WrittenKey(learner.children[i])) {
      return OrderDiffersInFactors(expected.children[i], learner.children[i]);
    }
  }
  return false;
}

// A product with a factor taken out: the factor (numbers, letters, powers and the sign, all
// multiplied) and the first bracket with a sum. A sum alone in brackets has the factor 1.
struct TakenOut {
  Polynomial factor;
  const Node* bracket = nullptr;
};

std::optional<TakenOut> TakenOutOf(const Node& tree, const PolynomialRing& ring) {
  const Node* node = &tree;
  Polynomial factor = Polynomial::Constant(ring, 1);
  if (node->kind == NodeKind::Sum && node->children.size() == 1 && node->children[0].negated) {
    factor = -factor;
    node = &node->children[0];
  }
  if (IsSum(*node) && node->kind == NodeKind::Group) return TakenOut{factor, node};
  if (node->kind != NodeKind::Product) return std::nullopt;
  const Node* bracket = nullptr;
  for (const Node& child : node->children) {
    if (child.divisor) return std::nullopt;
    if (IsSum(child)) {
      if (bracket == nullptr) bracket = &child;
      continue;
    }
    const std::optional<Fraction> value = ValueOf(child, ring);
    const std::optional<Polynomial> polynomial = value ? AsPolynomial(*value) : std::nullopt;
    if (!polynomial) return std::nullopt;
    factor *= *polynomial;
  }
  if (bracket == nullptr) return std::nullopt;
  return TakenOut{factor, bracket};
}

bool IsNegativeTerm(const Polynomial& term) {
  const std::vector<PolynomialTerm> terms = term.terms();
  return terms.size() == 1 && terms.front().coefficient.starts_with('-');
}

// Whether the learner took out less than expected: the expected factor is the learner's times a
// whole-number term other than 1 (‹4(6e–4w)› for ‹8(3e–2w)›), or times −1 where the expected
// factor starts with a minus (‹6(–3t+7r)› for ‹–6(3t–7r)›).
bool TookOutLess(const TakenOut& learner, const TakenOut& expected) {
  const std::optional<Polynomial> rest = expected.factor.dividedExactlyBy(learner.factor);
  if (!rest) return false;
  const std::vector<PolynomialTerm> terms = rest->terms();
  if (terms.size() != 1 || terms.front().coefficient.find('/') != std::string::npos) return false;
  const Polynomial one = Polynomial::Constant(rest->ring(), 1);
  if (*rest == one) return false;
  return !(*rest == -one) || IsNegativeTerm(expected.factor);
}

// The code of a fraction's form: both fields polynomials, compared as numerator and denominator.
std::optional<std::string_view> FractionCode(const std::vector<AnswerPart>& parts) {
  std::optional<Polynomial> polynomials[4];
  for (std::size_t i = 0; i < 2; ++i) {
    polynomials[i] = AsPolynomial(parts[i].learnerValue);
    polynomials[i + 2] = AsPolynomial(parts[i].expectedValue);
  }
  for (const auto& p : polynomials) {
    if (!p) return std::nullopt;
  }
  return FractionFormCode(*polynomials[0], *polynomials[1], *polynomials[2], *polynomials[3]);
}

// A term the kind writes with its sign "+" (the next term of a quotient, ‹+5h›), written
// without it.
bool PlusLeftOut(const std::vector<AnswerPart>& parts) {
  for (const AnswerPart& part : parts) {
    if (part.expected.plain.starts_with(u'+') && !part.learner.plain.starts_with(u'+')) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<Finding> FormFinding(const std::vector<AnswerPart>& parts, AnswerForm form,
                                   bool fraction, const PolynomialRing& ring) {
  const AnswerPart* differing = nullptr;
  bool sameUpToOrder = true;
  for (const AnswerPart& part : parts) {
    if (WrittenKey(part.learner.tree) == WrittenKey(part.expected.tree)) continue;
    if (differing == nullptr) differing = &part;
    sameUpToOrder =
        sameUpToOrder && OrderFreeKey(part.learner.tree) == OrderFreeKey(part.expected.tree);
  }
  if (differing == nullptr) {
    if (PlusLeftOut(parts)) return Finding{"form-andere-form", {}};
    return std::nullopt;
  }
  if (sameUpToOrder) {
    Finding finding{"form-reihenfolge", {}};
    finding.factors = OrderDiffersInFactors(differing->expected.tree, differing->learner.tree);
    return finding;
  }
  if (fraction && parts.size() == 2) {
    if (const std::optional<std::string_view> code = FractionCode(parts)) {
      return Finding{*code, {}};
    }
  }
  if (form == AnswerForm::FactoredOut && parts.size() == 1) {
    const std::optional<TakenOut> learner = TakenOutOf(differing->learner.tree, ring);
    const std::optional<TakenOut> expected = TakenOutOf(differing->expected.tree, ring);
    if (learner && expected && TookOutLess(*learner, *expected)) {
      return Finding{"herausheben-unvollstaendig",
                     QuotedText(differing->learner, *learner->bracket)};
    }
  }
  return Finding{"form-andere-form", {}};
}

}  // namespace kalkora::diagnosis
