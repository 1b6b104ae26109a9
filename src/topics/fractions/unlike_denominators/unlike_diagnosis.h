#pragma once
// The diagnosis of a wrong stage of the unlike-denominator exercise. After the window has
// judged a stage wrong (JudgeStage), one call names the learner's likely error in the first
// wrong field that has one:
// - stage 1, the factorised denominators: the form and general rules (and a missing "·" of
//   the power notation);
// - stage 2, the main denominator: `kgv-nicht-kleinstes`, `kgv-kein-vielfaches`;
// - stage 3, the extension factors: `bruch-falscher-erweiterungsfaktor` (the factor of
//   another fraction, or the right one times or divided by a further factor);
// - stage 4, the extended numerators: `nicht-jedes-glied`, and a numerator extended with a
//   wrong factor (`bruch-falscher-erweiterungsfaktor`);
// - stage 5, the result: `bruch-minus-klammer`, `bruch-zaehler-und-nenner-addiert` (the
//   numerators added without extending them, and their denominators added), and with a
//   cancelled result, whose two fields are one fraction, `bruch-nenner-addiert` and a result
//   not cancelled (`bruch-nicht-gekuerzt`);
// everywhere after the form and before the general rules of the engine.

#include <optional>
#include <vector>

#include "diagnosis/diagnose.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora {
struct TBruchM;
}

namespace kalkora::fractions {

// The tasks of a stage: one per field of StageFields, except the result stage of a cancelled
// result, whose numerator and denominator make one task. Each task's fields expect
// TypedFieldText.
std::vector<diagnosis::DiagnosisTask> UnlikeStageDiagnosisTasks(const TBruchM& item, int level,
                                                                int stage);

// The diagnosis of a stage judged wrong, from the learner's texts of its fields in the order of
// StageFields; nothing for a right stage or where no rule proves an error.
std::optional<diagnosis::Diagnosis> DiagnoseStage(const TBruchM& item, int level, int stage,
                                                  const std::vector<Text>& typed);

// The rules of an extension factor (stage 3) and of a numerator extended with it (stage 4);
// the task's terms are the main denominator, the fraction's denominator and the other
// denominators.
bool WrongExtensionFactor(const diagnosis::RuleCheck& check);
bool NumeratorWithWrongFactor(const diagnosis::RuleCheck& check);

}  // namespace kalkora::fractions
