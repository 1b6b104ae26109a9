#pragma once
// The numerator and the denominator of a fraction as texts: a fraction quoted on one line, and
// a typed numerator or denominator compared with the expected one. Works on display form
// (‹5·n – 3›) and input form (‹5n–3›) alike.

#include "base/text.h"

namespace kalkora {

// True when the term is a sum: a "+" or a minus stands between two terms outside brackets
// (‹5·n – 3›, ‹x+4›). A sign at the start or after "(", "·", "*" or "^" belongs to its term,
// so ‹–2·x›, ‹(z – 7)› and ‹3·(x + 1)› are one term.
bool HasSeveralTerms(TextView term);

// A fraction on one line: each part that is a sum in brackets, so that ‹5·n – 3› over
// ‹7·a – 4› reads ‹(5·n – 3)/(7·a – 4)›, never 5·n – 3/7·a – 4. A single term stays bare
// (‹2/7·z^4›, ‹x^3/1›), and a part that is one bracket already gets no second pair
// (‹(z – 7)/z›).
Text OneLineFraction(TextView numerator, TextView denominator);

// A text "numerator/denominator" split at its first "/" and written as OneLineFraction; a text
// without "/" is returned as it is.
Text OneLineFraction(TextView fraction);

// The text without one pair of brackets that encloses the whole of it: ‹(a+1)› gives ‹a+1›,
// ‹((a+1))› gives ‹(a+1)›; ‹(a+1)(a–1)› and ‹a+1› stay as they are.
Text WithoutEnclosingBrackets(TextView text);

// Whether a field that holds a whole numerator or denominator is right: the typed text equals
// the expected one exactly, except that one pair of brackets around the whole of either is
// optional. ‹z–7› and ‹(z–7)› are both right for either; ‹((z–7))› is not; ‹(a+1)(a–1)› is
// no pair around the whole.
bool IsSameFractionPart(TextView typed, TextView expected);

}  // namespace kalkora
