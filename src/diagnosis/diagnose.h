#pragma once
// Why was the answer wrong? The entry point a window calls after it has judged an answer wrong
// (the verdict stays the window's exact comparison): it names the learner's likely error, or
// nothing when no rule proves one. A wrong diagnosis is worse than none, so each code is
// given only when the exact comparison of polynomials proves it.
//
// The rules are tried in this order, the first that proves its case wins:
//   1. the answer equals the expected one in value: `form-reihenfolge`, then for a fraction
//      `bruch-nicht-gekuerzt` and `bruch-vorzeichen-verschoben`, then
//      `herausheben-unvollstaendig`, then `form-andere-form`;
//   2. the topic's faulty rules of the task (DiagnosisTask::rules);
//   3. the general rules: `vorzeichen`, `koeffizient`, `hochzahl`, `glied-fehlt`;
//   4. the topic's rules of last resort (DiagnosisTask::lastRules).
// A set of excluded values (a domain) is compared as a set instead (excluded_values.h).
// A text that cannot be read, or whose expansion would exceed the work bounds, gets nothing;
// Diagnose never throws.

#include <optional>
#include <span>
#include <string>

#include "base/text.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora::diagnosis {

struct Diagnosis {
  std::string code;  // "binom-mittelglied-fehlt"
  Text hint;         // the German hint the window shows
};

// The learner's text of each field, in the order of task.expected ("–" or "-" for minus).
std::optional<Diagnosis> Diagnose(const DiagnosisTask& task, std::span<const Text> fields);
std::optional<Diagnosis> Diagnose(const DiagnosisTask& task, TextView answer);

}  // namespace kalkora::diagnosis
