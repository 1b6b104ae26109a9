#include "diagnosis/diagnosis_task.h"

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

}  // namespace kalkora::diagnosis
