#pragma once
// The rules of an answer that is right in value but written otherwise than asked:
// `form-reihenfolge` (the same terms or factors in another order), `herausheben-unvollstaendig`
// (a factor left in a bracket that could still be taken out) and `form-andere-form`.

#include <vector>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/findings.h"

namespace kalkora::diagnosis {

// The finding for fields whose values all equal the expected ones; nothing when every field
// is written exactly as expected.
std::optional<Finding> FormFinding(const std::vector<AnswerPart>& parts, AnswerForm form,
                                   const PolynomialRing& ring);

}  // namespace kalkora::diagnosis
