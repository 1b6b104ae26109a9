/*
 * Implements RuleCheck's test of a faulty rule. Every form of a faulty result, a fraction, a
 * polynomial, a tree or a text read as the task is, comes down to one fraction comparison: the
 * result proves the rule when it differs from the source's right value and equals the target. A
 * result that cannot be read or valued proves nothing.
 */
#include "diagnosis/diagnosis_task.h"

#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_rewrite.h"

namespace kalkora::diagnosis {

bool RuleCheck::proves(const Fraction& faulty) const {
  return !SameValue(faulty, sourceValue_) && SameValue(faulty, target_);
}

bool RuleCheck::proves(const Polynomial& faulty) const {
  return proves(Fraction{faulty, Polynomial::Constant(ring_, 1)});
}

bool RuleCheck::proves(const Node& faulty) const {
  const std::optional<Fraction> value = ValueOf(faulty, ring_);
  return value && proves(*value);
}

bool RuleCheck::provesAny(const std::vector<Node>& faulty) const {
  for (const Node& tree : faulty) {
    if (proves(tree)) return true;
  }
  return false;
}

std::optional<Fraction> RuleCheck::valueOf(TextView text) const {
  const std::optional<ReadTerm> read = ReadExpression(text);
  if (!read) return std::nullopt;
  const std::optional<Node> tree = PutIn(read->tree, task_.values);
  if (!tree) return std::nullopt;
  return ValueOf(*tree, ring_);
}

bool RuleCheck::provedBy(const FaultyRule& rule) const {
  // When a rule has both, `applies` is tried first, then each faulty text in order.
  if (rule.applies != nullptr && rule.applies(*this)) return true;
  for (const Text& text : rule.faulty) {
    const std::optional<Fraction> value = valueOf(text);
    if (value && proves(*value)) return true;
  }
  return false;
}

}  // namespace kalkora::diagnosis
