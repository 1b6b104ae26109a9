#pragma once
// The faulty rules of the binomial formulas, shared by the binomial formulas (multiplied out,
// or at Stufe 3 read backwards from the learner's product) and the formulas to complete (the
// left side with the learner's gap against the right side).
//
// A binomial is the square of a two-term bracket ‹(p + q)^2› (also written ‹(p + q)·(p + q)›)
// or the product ‹(p + q)·(p – q)›; p and q carry their signs, so ‹(a·x – b·y)^2› has q = –b·y.

#include <vector>

#include "diagnosis/diagnosis_task.h"

namespace kalkora::polynomials {

// `binom-mittelglied-fehlt`: (p + q)^2 as p^2 + q^2 (or with the signs of p and q kept on their
// squares, (a – b)^2 as a^2 – b^2).
bool MiddleTermMissing(const diagnosis::RuleCheck& check);
// `binom-mittelglied-ohne-2`: (p + q)^2 as p^2 + p·q + q^2.
bool MiddleTermWithout2(const diagnosis::RuleCheck& check);
// `binom-vorzeichen`: a wrong sign of the middle term or of q^2; (p + q)·(p – q) as p^2 + q^2.
bool BinomialSigns(const diagnosis::RuleCheck& check);
// `binom-koeffizient-nicht-quadriert`: the number of p or of q (or of both) not squared,
// (3·x)^2 as 3·x^2.
bool CoefficientNotSquared(const diagnosis::RuleCheck& check);

// The four rules in the order they are tried.
std::vector<diagnosis::FaultyRule> BinomialRules();

}  // namespace kalkora::polynomials
