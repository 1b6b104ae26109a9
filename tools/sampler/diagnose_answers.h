#pragma once
// The sampler's --diagnose: the same items as --generator, --count and --seed print, answered
// with the lines of a file, each judged as the window judges it and diagnosed when wrong.
//
// A line is "N<TAB>answer": N the 1-based number of the sampled item, the answer in input form
// as a learner types it ("–" or "-" for minus). A row of several fields (a numerator over a
// denominator, the gaps of a formula) has its fields separated by further tabs; a numerator and
// denominator may also be written "num/den". Empty lines are skipped. The items answered in
// stages (adding unlike denominators, 1 … 5) or lines (the written division, its answers
// 1 … 9 or 12 in the order asked) name the stage: "N<TAB>stage<TAB>answer".
//
// For each line one JSON object: {"n": N, "answer": …, "verdict": "right"|"wrong",
// "code": …, "hint": …}, with "stage" after "n" for a stage; code and hint empty when there is
// no diagnosis.

#include <string>

#include "samplers.h"

namespace kalkora::sampler {

// Returns the exit status: 0; 1 when the file cannot be read or the generator's items are not
// answered; 2 when a line is not of the form above or names no stage of its item (every other
// line is still answered).
int DiagnoseAnswers(const Sampler& sampler, int count, int item, const std::string& file);

}  // namespace kalkora::sampler
