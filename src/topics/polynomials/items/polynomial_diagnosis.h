#pragma once
// The diagnosis of a wrong answer in the polynomial exercise: the task of an item of kinds 1
// ("Polynom·Monom"), 2 ("Polynom·Polynom"), 3 ("Formeln für Binome") and 5 ("Herausheben"),
// and the faulty rule of multiplying brackets.

#include "diagnosis/diagnosis_task.h"
#include "topics/polynomials/items/polynomial_record.h"

namespace kalkora::polynomials {

// `nicht-jedes-glied`: a term of a bracket not multiplied with every term of the other factor:
// left out of the multiplication, the only one multiplied, or (two brackets) one product of
// their terms missing or only the terms in the same place multiplied. For factoring out it is
// read backwards: the learner's product, multiplied out that way, gives the task.
bool NotEveryTermMultiplied(const diagnosis::RuleCheck& check);

// The task of an item of the kind (1, 2, 3, 5) and level (1 … 3).
diagnosis::DiagnosisTask PolynomialDiagnosisTask(int kind, int level, const TPolynom& item);

}  // namespace kalkora::polynomials
