/*
 * Recognises four faulty rules of the fraction exercises. Each rule builds the fraction or
 * polynomial that the faulty rule would have produced from the task, then asks the RuleCheck
 * whether the learner's answer matches it. The two quotient rules split the task tree from
 * check.source() with QuotientOf into dividend and divisor, and read their summands as written
 * through SummandValues. The two least-common-multiple rules read the task's terms through
 * TermValues and test the answer check.target() against them. Every rule returns false as soon as
 * a needed part cannot be read as a polynomial.
 */
#include "topics/fractions/items/fraction_rules.h"

#include <optional>
#include <vector>

#include "diagnosis/expression_rewrite.h"
#include "diagnosis/polynomial_factors.h"

namespace kalkora::fractions {
namespace {

using diagnosis::Fraction;
using diagnosis::Node;
using diagnosis::NodeKind;
using diagnosis::Polynomial;

// The values of the summands of a node as written, each with its sign; nothing when one is no
// polynomial.
std::optional<std::vector<Polynomial>> SummandValues(const Node& node,
                                                     const diagnosis::PolynomialRing& ring) {
  // A single summand without a polynomial value ends the read, so a partly read list is never
  // returned.
  std::vector<Polynomial> values;
  for (const Node* summand : diagnosis::SummandsAsWritten(node)) {
    const std::optional<Fraction> value = diagnosis::ValueOf(*summand, ring);
    std::optional<Polynomial> polynomial = value ? diagnosis::AsPolynomial(*value) : std::nullopt;
    if (!polynomial) return std::nullopt;
    values.push_back(std::move(*polynomial));
  }
  return values;
}

Polynomial Sum(const std::vector<Polynomial>& values, const diagnosis::PolynomialRing& ring) {
  Polynomial sum(ring);
  for (const Polynomial& value : values) sum += value;
  return sum;
}

// The task's product of two factors, the second dividing it: ‹(N)/(D)›, ‹(N):d›.
struct Quotient {
  // Both pointers point into the children of the node given to QuotientOf, so they are valid only
  // while that node lives.
  const Node* dividend = nullptr;
  const Node* divisor = nullptr;
};

std::optional<Quotient> QuotientOf(const Node& node) {
  // Only a product of exactly two children counts, with the first a factor and the second a
  // divisor; ‹N·D› or a product of three parts gives nothing.
  if (node.kind != NodeKind::Product || node.children.size() != 2 || node.children[0].divisor ||
      !node.children[1].divisor) {
    return std::nullopt;
  }
  return Quotient{&node.children[0], &node.children[1]};
}

// The polynomial values of the task's terms; nothing when one cannot be read or is none.
std::optional<std::vector<Polynomial>> TermValues(const diagnosis::RuleCheck& check) {
  std::vector<Polynomial> values;
  for (const Text& term : check.task().terms) {
    const std::optional<Fraction> value = check.valueOf(term);
    std::optional<Polynomial> polynomial = value ? diagnosis::AsPolynomial(*value) : std::nullopt;
    if (!polynomial) return std::nullopt;
    values.push_back(std::move(*polynomial));
  }
  // A task without terms gives nothing, because IsMultipleOfEach would hold for an empty list.
  if (values.empty()) return std::nullopt;
  return values;
}

bool IsMultipleOfEach(const Polynomial& p, const std::vector<Polynomial>& terms) {
  for (const Polynomial& term : terms) {
    if (!diagnosis::WholeQuotient(p, term)) return false;
  }
  return true;
}

}  // namespace

bool SummandsCancelled(const diagnosis::RuleCheck& check) {
  const std::optional<Quotient> quotient = QuotientOf(check.source());
  if (!quotient) return false;
  const auto& ring = check.ring();
  const std::optional<std::vector<Polynomial>> n = SummandValues(*quotient->dividend, ring);
  const std::optional<std::vector<Polynomial>> d = SummandValues(*quotient->divisor, ring);
  if (!n || !d || (n->size() < 2 && d->size() < 2)) return false;
  const Polynomial numerator = Sum(*n, ring);
  const Polynomial denominator = Sum(*d, ring);
  const Polynomial one = Polynomial::Constant(ring, 1);
  // The fraction with summand s of the numerator and t of the denominator replaced.
  const auto proves = [&](const Polynomial& s, const Polynomial& sNew, const Polynomial& t,
                          const Polynomial& tNew) {
    const Polynomial top = numerator - s + sNew;
    Polynomial bottom = denominator - t + tNew;
    // A candidate whose whole numerator was struck out, as in ‹x/x› with both x removed, is not
    // counted.
    if (top.isZero()) return false;
    if (bottom.isZero()) bottom = one;  // every summand below struck out
    return check.proves(Fraction{top, bottom});
  };
  const Polynomial none(ring);
  for (const Polynomial& s : *n) {
    for (const Polynomial& t : *d) {
      // Trace ‹(x + 3)/x›: s = x and t = x are equal, so both are struck out, top = 3 and the
      // empty bottom becomes 1, and an answer 3 proves the rule. If it does not, the common factor
      // x reduces both to 1 and the candidate is 4/1.
      if ((s == t || s == -t) && proves(s, none, t, none)) return true;
      const std::optional<Polynomial> common = diagnosis::CommonTermFactor(s, t);
      // A common factor that IsUnit accepts, such as 1 or -1, would leave the fraction unchanged,
      // so it is skipped.
      if (!common || diagnosis::IsUnit(*common)) continue;
      const std::optional<Polynomial> sLeft = s.dividedExactlyBy(*common);
      const std::optional<Polynomial> tLeft = t.dividedExactlyBy(*common);
      if (sLeft && tLeft && proves(s, *sLeft, t, *tLeft)) return true;
    }
  }
  return false;
}

bool OnlyOneTermDivided(const diagnosis::RuleCheck& check) {
  const std::optional<Quotient> quotient = QuotientOf(check.source());
  if (!quotient) return false;
  const auto& ring = check.ring();
  const std::optional<std::vector<Polynomial>> summands = SummandValues(*quotient->dividend, ring);
  const std::optional<Fraction> divisor = diagnosis::ValueOf(*quotient->divisor, ring);
  const std::optional<Polynomial> d = divisor ? diagnosis::AsPolynomial(*divisor) : std::nullopt;
  if (!summands || summands->size() < 2 || !d || d->isZero()) return false;
  // Summand i alone divided (`alone`), or every summand but i.
  for (std::size_t i = 0; i < summands->size(); ++i) {
    for (const bool alone : {true, false}) {
      Polynomial numerator(ring);
      for (std::size_t j = 0; j < summands->size(); ++j) {
        // A divided summand enters as it is, because the whole numerator is divided by d, and an
        // undivided one is multiplied by d so that it survives that division. Trace ‹(6·x^2 +
        // 3·x):(3·x)› with i = 1 and alone false: 6·x^2 + 3·x·3·x = 15·x^2, and over 3·x this
        // gives 5·x, the answer 2·x + 3·x.
        const bool divided = (j == i) == alone;
        numerator += divided ? (*summands)[j] : (*summands)[j] * *d;
      }
      if (check.proves(Fraction{numerator, *d})) return true;
    }
  }
  return false;
}

bool NotLeastCommonMultiple(const diagnosis::RuleCheck& check) {
  const std::optional<std::vector<Polynomial>> terms = TermValues(check);
  const std::optional<Polynomial> answer = diagnosis::AsPolynomial(check.target());
  const std::optional<Polynomial> least = diagnosis::AsPolynomial(check.sourceValue());
  if (!terms || !answer || !least || answer->isZero()) return false;
  // The answer must already be a common multiple of every term. The rule then holds only when the
  // answer is the least one times a factor other than 1 or -1, for example 2·x·(x + 1) where the
  // least is x·(x + 1).
  if (!IsMultipleOfEach(*answer, *terms)) return false;
  const std::optional<Polynomial> factor = diagnosis::WholeQuotient(*answer, *least);
  return factor && !diagnosis::IsUnit(*factor);
}

bool NotACommonMultiple(const diagnosis::RuleCheck& check) {
  const std::optional<std::vector<Polynomial>> terms = TermValues(check);
  const std::optional<Polynomial> answer = diagnosis::AsPolynomial(check.target());
  if (!terms || !answer || answer->isZero()) return false;
  // Trace the terms 6·x^3·y^2 and 4·x^2·y^5 with the answer 12·x^3·y^4: it is no multiple of the
  // second term (y^4 against y^5), and their product 24·x^5·y^7 divided by it leaves 2·x^2·y^3, so
  // the rule holds.
  if (IsMultipleOfEach(*answer, *terms)) return false;
  Polynomial product = Polynomial::Constant(check.ring(), 1);
  for (const Polynomial& term : *terms) product *= term;
  return diagnosis::WholeQuotient(product, *answer).has_value();
}

}  // namespace kalkora::fractions
