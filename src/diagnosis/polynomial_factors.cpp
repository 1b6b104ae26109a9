/*
 * Answers factor questions about polynomials with whole coefficients by reading the text that
 * terms() writes. Magnitude parses whole numbers and refuses fractions, and std::gcd combines
 * them. Letter factors come from FLINT's gcd through Polynomial. WholeQuotient, ShareAFactor and
 * CommonTermFactor each refuse input whose coefficients are not whole, so the rational arithmetic
 * underneath never gives them a fractional answer.
 */
#include "diagnosis/polynomial_factors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace kalkora::diagnosis {
namespace {

// The magnitude of a whole coefficient as FLINT writes it ("-12"); nothing for a fraction or a
// number too large for 64 bits (no rule needs one).
std::optional<std::uint64_t> Magnitude(const std::string& coefficient) {
  const char* begin = coefficient.data();
  const char* end = begin + coefficient.size();
  // The sign is skipped, so "-12" reads as 12.
  if (begin != end && *begin == '-') ++begin;
  std::uint64_t value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // "5/2" stops at the slash, so stop differs from end. A number above 64 bits sets an error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The greatest common divisor of the coefficients; nothing where one is no whole number.
std::optional<std::uint64_t> Content(const Polynomial& p) {
  // Starting at 0 works because gcd(0, m) is m: 6x + 9 goes 0, then 6, then 3. The zero polynomial
  // gives 0.
  std::uint64_t content = 0;
  for (const PolynomialTerm& term : p.terms()) {
    const std::optional<std::uint64_t> magnitude = Magnitude(term.coefficient);
    if (!magnitude) return std::nullopt;
    content = std::gcd(content, *magnitude);
  }
  return content;
}

bool HasNoLetter(const Polynomial& p) {
  for (const PolynomialTerm& term : p.terms()) {
    if (std::any_of(term.exponents.begin(), term.exponents.end(),
                    [](std::uint64_t e) { return e != 0; })) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool HasWholeCoefficients(const Polynomial& p) {
  for (const PolynomialTerm& term : p.terms()) {
    // FLINT writes a whole number without a slash, so any slash marks a fraction.
    if (term.coefficient.find('/') != std::string::npos) return false;
  }
  return true;
}

bool IsUnit(const Polynomial& p) {
  const Polynomial one = Polynomial::Constant(p.ring(), 1);
  return p == one || p == -one;
}

std::optional<Polynomial> WholeQuotient(const Polynomial& a, const Polynomial& b) {
  if (!HasWholeCoefficients(a) || !HasWholeCoefficients(b)) return std::nullopt;
  std::optional<Polynomial> quotient = a.dividedExactlyBy(b);
  // 12x / 4x = 3 passes, while 6x / 4x = 3/2 is exact over the rationals but refused here.
  if (!quotient || !HasWholeCoefficients(*quotient)) return std::nullopt;
  return quotient;
}

bool ShareAFactor(const Polynomial& a, const Polynomial& b) {
  // Zero is excluded first, since it would share every factor.
  if (a.isZero() || b.isZero()) return false;
  const std::optional<std::uint64_t> contentA = Content(a);
  const std::optional<std::uint64_t> contentB = Content(b);
  if (!contentA || !contentB) return false;
  // 4x + 6 and 10 have contents 2 and 10, so their gcd is 2 and they share a factor.
  if (std::gcd(*contentA, *contentB) > 1) return true;
  const std::optional<Polynomial> common = a.gcd(b);
  // FLINT's gcd is monic, so its number says nothing; only whether a letter remains counts.
  return common && !HasNoLetter(*common);
}

std::optional<Polynomial> CommonTermFactor(const Polynomial& a, const Polynomial& b) {
  const std::vector<PolynomialTerm> termsA = a.terms();
  const std::vector<PolynomialTerm> termsB = b.terms();
  if (termsA.size() != 1 || termsB.size() != 1) return std::nullopt;
  const std::optional<std::uint64_t> numberA = Magnitude(termsA.front().coefficient);
  const std::optional<std::uint64_t> numberB = Magnitude(termsB.front().coefficient);
  if (!numberA || !numberB) return std::nullopt;
  std::vector<std::uint64_t> exponents(termsA.front().exponents.size());
  for (std::size_t i = 0; i < exponents.size(); ++i) {
    // Each letter takes the smaller exponent: 6x^2y and 4xy^3 give x^1 y^1.
    exponents[i] = std::min(termsA.front().exponents[i], termsB.front().exponents[i]);
  }
  // The gcd of the magnitudes is positive and is passed as decimal text, which Term parses.
  return Polynomial::Term(a.ring(), std::to_string(std::gcd(*numberA, *numberB)), exponents);
}

}  // namespace kalkora::diagnosis
