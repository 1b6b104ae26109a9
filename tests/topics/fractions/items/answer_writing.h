#pragma once
// For the diagnosis tests of the fractions: faulty answers are computed here from the item's
// texts with the tests' own polynomials (term_reading.h), never by the diagnosis, and written
// as a learner types them.

#include <vector>

#include "base/text.h"
#include "items/term_reading.h"

namespace kalkora::fractions::test {

// The summands of a term in display or input form, split at "+" and "–" outside brackets,
// each with its sign (‹3·x – (x + 1)›: 3x and –x – 1). Fails the test for a summand it cannot
// read.
std::vector<Polynomial> SignedSummands(TextView text);

// The polynomial as a learner types it: ‹3x^2y–4y+5›, "0" for zero.
Text Typed(const Polynomial& p);

// The factorisation as a product ‹–12x^3y(2x+3)^2(x–1)›; the number left out when it is 1.
Text TypedFactors(const Factorisation& f);

// The factorisation multiplied out.
Polynomial Expanded(const Factorisation& f);

// Whether t divides m with a quotient of whole numbers (both completely factorised; a sign
// does not count).
bool Divides(const Polynomial& t, const Polynomial& m);

// The least common multiple of the terms, from their factorisations: the least common
// multiple of their numbers, each letter and each factor to its highest power; the factors in
// the order of their first term.
Factorisation LeastCommonMultiple(const std::vector<Polynomial>& terms);

// The factorisation with one prime factor taken away: a prime of its number, one power of a
// letter or of a factor (the `which`-th of them, counting the primes of the number first);
// false when it has no such factor.
bool WithoutOneFactor(Factorisation& f, int which);

// n1/d1 = n2/d2 (cross products).
bool SameFraction(const Polynomial& n1, const Polynomial& d1, const Polynomial& n2,
                  const Polynomial& d2);

// A whole number as typed.
Polynomial Constant(long long value);

}  // namespace kalkora::fractions::test
