#pragma once
// The faulty rules of the fraction exercises that are proved on the task's own terms (the
// faulty results of multiplying and dividing are written out by fraction_diagnosis.cpp).

#include "diagnosis/diagnosis_task.h"

namespace kalkora::fractions {

// `bruch-summanden-gekuerzt`: in a fraction ‹(N)/(D)› whose numerator or denominator is a sum
// (of the summands as written), a summand of the numerator cancelled against a summand of the
// denominator: both struck out where they are equal, ‹(x + 3)/x› → 3 and
// ‹(x^2 – 9)/(x^2 – 3·x)› → 3/x, or both divided by their common factor, ‹(x + 3)/x› → 4/1.
bool SummandsCancelled(const diagnosis::RuleCheck& check);

// `bruch-nur-ein-glied-dividiert`: ‹(a + b + …):d› with only one summand divided, or all but
// one: ‹(6·x^2 + 3·x):(3·x)› → 2·x + 3·x.
bool OnlyOneTermDivided(const diagnosis::RuleCheck& check);

// `kgv-nicht-kleinstes`: the answer is a multiple, with whole coefficients, of every term of
// `task.terms`, but not the least one times 1 or –1 (the task is the least common multiple).
bool NotLeastCommonMultiple(const diagnosis::RuleCheck& check);

// `kgv-kein-vielfaches`: the answer is not a multiple of one of the terms, but is made of their
// factors: it divides their product (‹12·x^3·y^4› for the terms 6·x^3·y^2 and 4·x^2·y^5).
bool NotACommonMultiple(const diagnosis::RuleCheck& check);

}  // namespace kalkora::fractions
