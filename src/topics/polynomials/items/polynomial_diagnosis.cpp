/*
 * Builds the diagnosis task of a polynomial item and the rule that spots answers in which a
 * bracket's terms were not all multiplied out. BracketProductOf splits a product at its first
 * factor that is a sum. NotEveryTerm then lists the wrong sums a learner gets by leaving out
 * terms, multiplying only one, or pairing the terms of two brackets wrongly.
 * NotEveryTermMultiplied passes NotEveryTerm and the check's source to diagnosis::RewrittenTrees
 * and asks provesAny whether the answer matches any of them. PolynomialDiagnosisTask sets the
 * order rules, asked form, answer form and rule list by kind and level.
 */
#include "topics/polynomials/items/polynomial_diagnosis.h"

#include <utility>
#include <vector>

#include "diagnosis/expression_rewrite.h"
#include "terms/term_exponents.h"
#include "topics/polynomials/items/binomial_rules.h"
#include "topics/polynomials/items/polynomial_exercise_texts.h"

namespace kalkora::polynomials {
namespace {

using diagnosis::Node;
using diagnosis::NodeKind;
using Ways = std::vector<Node>;

// Clears the sign so that a term can be bracketed bare while its sign moves to the enclosing
// product; the sign is then shown only once.
Node Unsigned(Node node) {
  node.negated = false;
  return node;
}

// A product with one bracket of a sum picked out: the factors before and after it.
struct BracketProduct {
  std::vector<Node> before;
  std::vector<Node> terms;  // the bracket's summands with their signs
  std::vector<Node> after;

  // The term (with its sign) times the other factors, in the order of the product.
  Node times(const Node& term) const {
    // For 3·(x − y) and the term −y, the factors are 3 and the grouped y, and the product is
    // negated: the bracket's place in the product is kept.
    std::vector<Node> factors = before;
    factors.push_back(diagnosis::GroupNode(Unsigned(term)));
    factors.insert(factors.end(), after.begin(), after.end());
    Node product = diagnosis::ProductNode(std::move(factors));
    product.negated = term.negated;
    return product;
  }
  // The other factors, when they are one bracket of a sum: its summands.
  std::vector<Node> otherBracketTerms() const {
    // Reads a second bracket only when exactly one other factor exists and it is a sum; any other
    // case yields an empty list, which NotEveryTerm takes as "no second bracket".
    const std::vector<Node>& others = before.empty() ? after : before;
    if (before.size() + after.size() != 1 || !diagnosis::IsSum(others.front())) return {};
    return diagnosis::WithoutBrackets(others.front()).children;
  }
};

std::optional<BracketProduct> BracketProductOf(const Node& node) {
  if (node.kind != NodeKind::Product) return std::nullopt;
  for (std::size_t j = 0; j < node.children.size(); ++j) {
    const Node& factor = node.children[j];
    // A divisor that is a sum is skipped, since dividing by it is not distributing over it.
    if (factor.divisor || !diagnosis::IsSum(factor)) continue;
    BracketProduct product;
    product.before.assign(node.children.begin(), node.children.begin() + j);
    product.terms = diagnosis::WithoutBrackets(factor).children;
    product.after.assign(node.children.begin() + j + 1, node.children.end());
    // A product whose only factor is the sum has nothing to multiply the bracket by, so no rewrite
    // applies.
    if (product.before.empty() && product.after.empty()) return std::nullopt;
    return product;
  }
  return std::nullopt;
}

// s·t with the sign of the product.
Node TermTimesTerm(const Node& s, const Node& t) {
  Node product = diagnosis::ProductNode(
      {diagnosis::GroupNode(Unsigned(s)), diagnosis::GroupNode(Unsigned(t))});
  // The sign is the XOR of the two signs: −a·−b gives a positive product.
  product.negated = s.negated != t.negated;
  return product;
}

Ways NotEveryTerm(const Node& node) {
  const std::optional<BracketProduct> product = BracketProductOf(node);
  if (!product) return {};
  const std::vector<Node>& s = product->terms;
  Ways ways;
  // With two terms the "only s_i multiplied" sum for one term equals the "s_i left out" sum for
  // the other, so it is added only for three or more terms.
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::vector<Node> oneLeftOut;  // every term multiplied but s_i
    std::vector<Node> onlyOne;     // only s_i multiplied
    for (std::size_t k = 0; k < s.size(); ++k) {
      oneLeftOut.push_back(k == i ? s[k] : product->times(s[k]));
      onlyOne.push_back(k == i ? product->times(s[k]) : s[k]);
    }
    ways.push_back(diagnosis::SumNode(std::move(oneLeftOut)));
    if (s.size() > 2) ways.push_back(diagnosis::SumNode(std::move(onlyOne)));
  }
  const std::vector<Node> t = product->otherBracketTerms();
  if (t.empty()) return ways;
  // Two brackets: one product of their terms missing, or only the terms in the same place.
  for (std::size_t skip = 0; skip < s.size() * t.size(); ++skip) {
    std::vector<Node> products;
    for (std::size_t i = 0; i < s.size(); ++i) {
      for (std::size_t j = 0; j < t.size(); ++j) {
        if (i * t.size() + j != skip) products.push_back(TermTimesTerm(s[i], t[j]));
      }
    }
    ways.push_back(diagnosis::SumNode(std::move(products)));
  }
  // Same-place pairing needs brackets of equal length: (a + b)·(c + d) gives a·c + b·d.
  if (s.size() == t.size()) {
    std::vector<Node> sameplace;
    for (std::size_t i = 0; i < s.size(); ++i) sameplace.push_back(TermTimesTerm(s[i], t[i]));
    ways.push_back(diagnosis::SumNode(std::move(sameplace)));
  }
  return ways;
}

// The task without the equals sign that ends the tasks of kinds 3 and 5, with an exponent of
// two digits as one number.
Text TaskTerm(const TPolynom& item) {
  // Trailing blanks and equals signs are stripped: ‹(x + 3)^2 = › becomes ‹(x + 3)^2›.
  Text task = JoinExponentDigits(item.Aufgabe);
  while (!task.empty() && (task.back() == u' ' || task.back() == u'=')) task.pop_back();
  return task;
}

constexpr TextView kGivenOrder = u"halte die Reihenfolge der Angabe ein";
constexpr TextView kNumberFirst = u"schreibe die Zahl zuerst, die Variablen wie in der Angabe";
constexpr TextView kMultiplyOut = u"multipliziere aus und fasse gleichartige Terme zusammen";

}  // namespace

bool NotEveryTermMultiplied(const diagnosis::RuleCheck& check) {
  return check.provesAny(diagnosis::RewrittenTrees(check.source(), NotEveryTerm));
}

diagnosis::DiagnosisTask PolynomialDiagnosisTask(int kind, int level, const TPolynom& item) {
  diagnosis::DiagnosisTask task;
  task.task = TaskTerm(item);
  task.expected = {polynomial_exercise::ExpectedAnswer(item)};
  // At level 2 the falling order refers to the first variable only, as in the window's hint for
  // that level.
  const Text fallingPowers = level == 2
                                 ? u"ordne sie nach fallenden Hochzahlen der ersten Variablen"
                                 : u"ordne sie nach fallenden Hochzahlen";
  switch (kind) {
    case 1:
      task.orderRule = kGivenOrder;
      task.askedForm = u"multipliziere aus";
      task.rules = {{"nicht-jedes-glied", NotEveryTermMultiplied}};
      break;
    case 3:
      task.rules = BinomialRules();
      // At level 3 the answer is a product, so the early break skips the falling-powers and
      // number-first rules that the expanded answers of levels 1 and 2 get.
      if (level == 3) {
        task.form = diagnosis::AnswerForm::Product;
        task.orderRule = kGivenOrder;
        task.askedForm = u"schreibe es mit einer Formel für Binome als Produkt";
        break;
      }
      task.orderRule = fallingPowers;
      task.factorOrderRule = kNumberFirst;
      task.askedForm = kMultiplyOut;
      break;
    case 5:
      // Factoring out uses the same rule as multiplying; the header describes how it is read here.
      task.form = diagnosis::AnswerForm::FactoredOut;
      task.orderRule = kGivenOrder;
      task.askedForm = u"hebe heraus, was möglich ist";
      task.rules = {{"nicht-jedes-glied", NotEveryTermMultiplied}};
      break;
    // Kind 2 and any kind value not listed above.
    default:  // 2
      task.orderRule = fallingPowers;
      task.factorOrderRule = kNumberFirst;
      task.askedForm = kMultiplyOut;
      task.rules = {{"nicht-jedes-glied", NotEveryTermMultiplied}};
      break;
  }
  return task;
}

}  // namespace kalkora::polynomials
