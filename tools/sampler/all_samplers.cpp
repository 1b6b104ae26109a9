/*
 * Gathers every topic's samplers into one list, and builds the answer rows and exact-match
 * verdicts that samplers use to judge typed answers.
 */
#include "samplers.h"

#include <utility>

namespace kalkora::sampler {

SamplerList AllSamplers() {
  SamplerList samplers;
  // Each topic appends its generators here.
  AddTermsSamplers(samplers);
  AddPolynomialsSamplers(samplers);
  AddPowersSamplers(samplers);
  AddFractionsSamplers(samplers);
  return samplers;
}

Answering::Answering(diagnosis::DiagnosisTask task, Verdict right) {
  AnswerRow row;
  row.expected = task.expected;
  row.fraction = task.layout == diagnosis::FieldLayout::Fraction;
  row.right = std::move(right);
  // The task is moved into the closure, so each row keeps its own task for later diagnoses.
  row.diagnose = [task = std::move(task)](const std::vector<Text>& fields) {
    return diagnosis::Diagnose(task, fields);
  };
  rows.push_back(std::move(row));
}

std::function<bool(const std::vector<Text>&)> ExactVerdict(std::vector<Text> expected) {
  return [expected = std::move(expected)](const std::vector<Text>& fields) {
    return fields == expected;
  };
}

}  // namespace kalkora::sampler
