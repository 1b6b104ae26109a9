#pragma once
// The rules of an answer that is right in value but written otherwise than asked:
// `form-reihenfolge` (the same terms or factors in another order), `herausheben-unvollstaendig`
// (a factor left in a bracket that could still be taken out), for a fraction of two fields
// `bruch-nicht-gekuerzt` and `bruch-vorzeichen-verschoben` (fraction_form.h), and
// `form-andere-form` (also for a term whose sign "+" the kind writes and the learner left out,
// ‹5h› for ‹+5h›).

#include <vector>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/findings.h"

namespace kalkora::diagnosis {

// The finding for fields whose values equal the expected ones (for a fraction, whose quotient
// does); nothing when every field is written exactly as expected.
std::optional<Finding> FormFinding(const std::vector<AnswerPart>& parts, AnswerForm form,
                                   bool fraction, const PolynomialRing& ring);

}  // namespace kalkora::diagnosis
