#pragma once
// The diagnosis of a wrong row of the completion exercise: each wrong gap is looked at on its
// own, and the binomial rules are applied to the formula's left side with the learner's gap.

#include "diagnosis/diagnosis_task.h"
#include "topics/polynomials/items/completion_record.h"

namespace kalkora::polynomials {

// The task of a completion item: the formula's pieces around its gaps, the gaps' texts as the
// learner types them.
diagnosis::DiagnosisTask CompletionDiagnosisTask(const TErgaenzen& item);

}  // namespace kalkora::polynomials
