/*
 * Chooses the form code for a fraction that already equals the expected one in value, by comparing
 * the learner's numerator and denominator with the expected pair.
 */
#include "diagnosis/fraction_form.h"

#include "diagnosis/polynomial_factors.h"

namespace kalkora::diagnosis {

std::optional<std::string_view> FractionFormCode(const Polynomial& numerator,
                                                 const Polynomial& denominator,
                                                 const Polynomial& expectedNumerator,
                                                 const Polynomial& expectedDenominator) {
  // Checked first, so ‹–6/4› for ‹3/–2› counts as not cancelled even though the sign moved as
  // well.
  if (ShareAFactor(numerator, denominator) &&
      !ShareAFactor(expectedNumerator, expectedDenominator)) {
    return "bruch-nicht-gekuerzt";
  }
  // A zero numerator is skipped because −0 equals 0.
  if (!expectedNumerator.isZero() && numerator == -expectedNumerator &&
      denominator == -expectedDenominator) {
    return "bruch-vorzeichen-verschoben";
  }
  return std::nullopt;
}

}  // namespace kalkora::diagnosis
