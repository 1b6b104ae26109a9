#pragma once
// The generators the item sampler knows. Each topic adds its generators in its own file
// (<topic>_samplers.cpp) and one call in all_samplers.cpp.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora::sampler {

// An item as a learner answers it: the task the diagnosis reads, and the window's verdict on
// the learner's field texts (its own comparison).
struct Answering {
  diagnosis::DiagnosisTask task;
  std::function<bool(const std::vector<Text>& fields)> right;
};

struct Sampler {
  Sampler(std::string name, std::function<std::string(int)> sample,
          std::function<Answering(int)> answer = {})
      : name(std::move(name)), sample(std::move(sample)), answer(std::move(answer)) {}

  std::string name;  // the generator's name: "EinsetzenStufe1"
  // Runs the generator for item `item` and returns the generated record as one JSON object.
  std::function<std::string(int item)> sample;
  // Runs the generator the same way and returns the item as a learner answers it; empty for
  // the generators of topics without a diagnosis.
  std::function<Answering(int item)> answer;
};

using SamplerList = std::vector<Sampler>;

SamplerList AllSamplers();

// The verdict of the exercise windows that compare each field exactly with its expected text.
std::function<bool(const std::vector<Text>&)> ExactVerdict(std::vector<Text> expected);

// The generators of each topic.
void AddTermsSamplers(SamplerList& samplers);
void AddPolynomialsSamplers(SamplerList& samplers);
void AddPowersSamplers(SamplerList& samplers);
void AddFractionsSamplers(SamplerList& samplers);

}  // namespace kalkora::sampler
