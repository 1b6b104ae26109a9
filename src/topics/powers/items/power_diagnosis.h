#pragma once
// The diagnosis of a wrong answer in the power exercises: the task of an item of multiplying,
// adding/subtracting, dividing or raising powers, with the faulty rules of each.

#include "diagnosis/diagnosis_task.h"
#include "topics/powers/items/power_divide_raise_texts.h"
#include "topics/powers/items/power_exercise_texts.h"
#include "topics/powers/items/power_record.h"

namespace kalkora::powers {

// Multiplying and adding/subtracting: the task as shown, one field.
diagnosis::DiagnosisTask PowerDiagnosisTask(const PowerExercise& exercise, const TPotenz& item);

// Dividing and raising: the task (a quotient, the power of a product or of a quotient), one
// field or a numerator over a denominator.
diagnosis::DiagnosisTask DivideRaiseDiagnosisTask(const DivideRaiseExercise& exercise,
                                                  const TPotenz& item);

}  // namespace kalkora::powers
