#pragma once
// The faulty rules of the power laws, as the power exercises meet them.

#include "diagnosis/diagnosis_task.h"

namespace kalkora::powers {

// `potenz-hochzahlen-multipliziert`: a^3·a^4 taken as a^12. In a product with at least two
// written exponents of one letter, the exponents are multiplied (a plain letter counting 1, or
// added to the product).
bool ExponentsMultiplied(const diagnosis::RuleCheck& check);
// `potenz-hochzahlen-addiert`: (a^3)^4 taken as a^7: raising a product or a power, the outer
// exponent is added to each written exponent (a plain letter raised as it should be, or also
// added).
bool ExponentsAddedWhenRaising(const diagnosis::RuleCheck& check);
// `potenz-hochzahlen-dividiert`: a^8 : a^2 taken as a^4: in a quotient of powers the exponents
// of a letter above and below the bar are divided (where they divide).
bool ExponentsDivided(const diagnosis::RuleCheck& check);
// `potenz-addiert-hochzahlen`: x^3 + x^3 taken as x^6 or 2·x^6: adding like powers, their
// exponents are added too (the coefficients added, or multiplied).
bool LikePowersAddedWithExponents(const diagnosis::RuleCheck& check);
// `potenz-koeffizient-nicht-potenziert`: (2·x^3)^2 taken as 2·x^6: the number in the bracket
// is not raised.
bool NumberNotRaised(const diagnosis::RuleCheck& check);
// `potenz-basis-multipliziert`: 2^3·2^4 taken as 4^7: two powers of numbers or brackets
// multiplied by multiplying their bases and adding their exponents.
bool BasesMultiplied(const diagnosis::RuleCheck& check);

}  // namespace kalkora::powers
