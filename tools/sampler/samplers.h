#pragma once
// The generators the item sampler knows. Each topic adds its generators in its own file
// (<topic>_samplers.cpp) and one call in all_samplers.cpp.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "diagnosis/diagnose.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora::sampler {

// The window's verdict on the learner's field texts (its own comparison), and the diagnosis
// of a wrong answer.
using Verdict = std::function<bool(const std::vector<Text>& fields)>;
using Diagnosis = std::function<std::optional<diagnosis::Diagnosis>(const std::vector<Text>&)>;

// One row of an item (or one stage, one line of a division) as a learner answers it.
struct AnswerRow {
  std::vector<Text> expected;  // each field's expected text, as the learner types it
  bool fraction = false;       // a numerator over a denominator: "num/den" stands for both
  Verdict right;
  Diagnosis diagnose;
};

// An item as a learner answers it: one row, or (`staged`) its stages or lines in the order the
// window asks them, numbered from 1.
struct Answering {
  Answering() = default;
  // One row, diagnosed with the task.
  Answering(diagnosis::DiagnosisTask task, Verdict right);

  std::vector<AnswerRow> rows;
  bool staged = false;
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
