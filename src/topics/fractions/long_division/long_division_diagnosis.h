#pragma once
// The diagnosis of a wrong answer in the written division, line by line. After the window has
// judged the answer of a step wrong, one call names the learner's likely error:
// - a quotient term: the general rules, and where none names one thing, the quotient term does
//   not make the leading terms cancel (`division-falsches-glied`: any other term of the
//   division's letter); a "+" the next quotient term is written with, left out, is the form;
// - a product: `nicht-jedes-glied` (a divisor term not multiplied with the quotient term);
// - a difference, and the final one: the subtracted line's signs not turned
//   (`division-vorzeichen-subtraktion`), a brought-down term left out (`glied-fehlt`);
// and the general rules everywhere.

#include <optional>

#include "diagnosis/diagnose.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora {
struct TTermDiv;
}

namespace kalkora::fractions {

// The task of step `step` (1 … the number of answers, in the order asked: DivSchritt) of the
// division in the record, with the step's answer as the field's expected text. An empty task
// for a step the division does not have.
diagnosis::DiagnosisTask DivisionStepDiagnosisTask(const TTermDiv& record, int step);

// The diagnosis of the learner's text for step `step`, judged wrong.
std::optional<diagnosis::Diagnosis> DiagnoseDivisionStep(const TTermDiv& record, int step,
                                                         TextView typed);

// `division-falsches-glied`: the answer is one term of the division's letter (the task's
// `variable`) alone; tried after the general rules.
bool QuotientTermWrong(const diagnosis::RuleCheck& check);

}  // namespace kalkora::fractions
