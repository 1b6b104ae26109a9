#pragma once
// The general rules of a wrong answer, tried after the topic's faulty rules: `vorzeichen` (only
// the sign of one term, or of the whole answer, differs), `koeffizient` (only one number
// differs), `hochzahl` (only one exponent differs) and `glied-fehlt` (the expected answer with
// terms left out).
//
// Each is proved two ways: on the multiplied-out values (for answers asked multiplied out, so
// that ‹6a+10b› for ‹6a–10b› is found however the learner wrote it), and on the trees as
// written, place by place (so that a sign inside a bracket of a product is found as well).

#include <optional>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/findings.h"

namespace kalkora::diagnosis {

std::optional<Finding> GeneralFinding(const AnswerPart& part, AnswerForm form,
                                      const PolynomialRing& ring);

}  // namespace kalkora::diagnosis
