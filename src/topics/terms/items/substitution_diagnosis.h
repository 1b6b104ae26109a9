#pragma once
// The diagnosis of a wrong substitution answer: the task of an item for diagnosis::Diagnose
// and the faulty rules of putting numbers into a term.

#include "diagnosis/diagnosis_task.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::terms_topic {

// `einsetzen-minus-potenz`: a negative value raised without its bracket, (–3)^2 taken as –9.
bool NegativePowerWithoutBracket(const diagnosis::RuleCheck& check);
// `einsetzen-vorrang`: added before multiplied, the term worked out from left to right.
bool AddedBeforeMultiplied(const diagnosis::RuleCheck& check);

// The task of a substitution item of the level (1 … 3): at Stufe 1 and 2 the term with the
// values put in for its letters, a number expected; at Stufe 3 the term in x with k·L put in, a
// term expected in the order of the task.
diagnosis::DiagnosisTask SubstitutionDiagnosisTask(const TTerm& item, int level);

}  // namespace kalkora::terms_topic
