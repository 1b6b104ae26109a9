#pragma once
// Dividing a sum of two or three powers by a monomial ("Dividieren durch eingliedrige Terme").

namespace kalkora::fractions {

// Fills Bruch[index] with one of 4 variants (1 and 2 a sum of two terms, 3 and 4 of three):
// Text[1] the dividend, Text[5] the divisor, Loesung the quotient with its common factor taken
// out as the instruction asks (‹3·k^2·(k^4 – 2)›; a quotient without one stays a sum),
// Antwort, Var1, Var2. Uses three signs of its own, not Vz.
void TermDivU1(int index);

}  // namespace kalkora::fractions
