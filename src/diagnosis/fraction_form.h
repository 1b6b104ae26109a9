#pragma once
// The form of a fraction that equals the expected one in value: still to be cancelled, or
// with its minus moved across the bar.

#include <optional>
#include <string_view>

#include "diagnosis/polynomial.h"

namespace kalkora::diagnosis {

// For a fraction equal in value to the expected one: `bruch-nicht-gekuerzt` when its numerator
// and denominator still share a factor (and the expected ones do not), then
// `bruch-vorzeichen-verschoben` when both are the expected ones with the other sign (‹5/–3› for
// ‹–5/3›, ‹(y–1)/(–x)› for ‹(1–y)/x›); nothing otherwise.
std::optional<std::string_view> FractionFormCode(const Polynomial& numerator,
                                                 const Polynomial& denominator,
                                                 const Polynomial& expectedNumerator,
                                                 const Polynomial& expectedDenominator);

}  // namespace kalkora::diagnosis
