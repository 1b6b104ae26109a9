#pragma once
// Factors of polynomials with whole coefficients, as the fraction rules need them: whether a
// quotient leaves whole coefficients (12x is a multiple of 4x, 6x is not one of 4x), whether
// a numerator and a denominator still share a factor, and the common factor of two terms.

#include <optional>

#include "diagnosis/polynomial.h"

namespace kalkora::diagnosis {

// Whether every coefficient is a whole number.
bool HasWholeCoefficients(const Polynomial& p);

// 1 or –1.
bool IsUnit(const Polynomial& p);

// a / b when b divides a exactly with a quotient of whole coefficients; nothing otherwise (also
// when either has a coefficient that is no whole number).
std::optional<Polynomial> WholeQuotient(const Polynomial& a, const Polynomial& b);

// Whether two polynomials of whole coefficients share a factor other than 1 and –1: a number
// above 1 dividing every coefficient of both, or a polynomial of degree 1 or more. False for
// anything else (a rational coefficient, zero).
bool ShareAFactor(const Polynomial& a, const Polynomial& b);

// The common factor of two terms (one term each, whole coefficients): the greatest common
// divisor of their numbers, positive, times each letter to its smaller exponent (6x^2y and
// 4xy^3 give 2xy). Nothing for anything else.
std::optional<Polynomial> CommonTermFactor(const Polynomial& a, const Polynomial& b);

}  // namespace kalkora::diagnosis
