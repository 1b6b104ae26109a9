#pragma once
// The diagnosis of a wrong answer in the fraction exercise window: the task of an item of each
// kind and level, for diagnosis::Diagnose with the row's fields (one field, or a numerator and
// a denominator diagnosed as one fraction).
//
// - domain: the values as a set (`defmenge-wert-fehlt`, `defmenge-vorzeichen`,
//   `defmenge-zuviel`, and a value not cancelled or with its minus moved);
// - cancelling: `bruch-summanden-gekuerzt`, and a fraction not cancelled completely
//   (`bruch-nicht-gekuerzt`);
// - kgV: `kgv-nicht-kleinstes`, `kgv-kein-vielfaches`;
// - like denominators (the numerator of the result): `bruch-minus-klammer`;
// - multiplying: `bruch-ueberkreuz`; dividing: `bruch-falscher-kehrwert`,
//   `bruch-nicht-kehrwert`;
// - dividing by a monomial: `bruch-nur-ein-glied-dividiert`, and a common factor not taken out
//   completely (`herausheben-unvollstaendig`);
// and everywhere the form and general rules of the engine.

#include "diagnosis/diagnosis_task.h"
#include "topics/fractions/items/fraction_exercise.h"

namespace kalkora::fractions {

// The task of an item of the exercise (kind and level), with the fields the window compares
// (ExpectedFieldTexts).
diagnosis::DiagnosisTask FractionDiagnosisTask(const FractionExercise& exercise,
                                               const TBruchM& item);

// The terms of a kgV task ‹kgV(6·x^3·y^2, 4·x^2·y^5) =›, as written.
std::vector<Text> LcmTerms(TextView task);

}  // namespace kalkora::fractions
