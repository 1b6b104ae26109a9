#pragma once
// Exact multivariate polynomials with rational coefficients: a small owner of FLINT's
// fmpq_mpoly (the C library is reached only in polynomial.cpp). A ring holds the letters, one
// variable each; every polynomial belongs to one ring, which must outlive it.
//
// Every object frees what FLINT allocated for it; nothing here throws, and nothing calls back
// from FLINT into C++.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"

namespace kalkora::diagnosis {

class PolynomialRing {
 public:
  // One variable per letter, in the given order; a ring without letters gets one unused
  // variable (FLINT needs one).
  explicit PolynomialRing(TextView letters);
  ~PolynomialRing();
  PolynomialRing(const PolynomialRing&) = delete;
  PolynomialRing& operator=(const PolynomialRing&) = delete;

  // The variable of a letter, or −1 when the ring has none.
  int variable(char16_t letter) const;
  // The number of variables.
  std::size_t variables() const;

 private:
  friend class Polynomial;
  struct Context;
  std::unique_ptr<Context> context_;
  Text letters_;
};

// One term: its exact coefficient as decimal text ("-3", "5/2") and the exponent of each
// variable of the ring.
struct PolynomialTerm {
  std::string coefficient;
  std::vector<std::uint64_t> exponents;
};

class Polynomial {
 public:
  explicit Polynomial(const PolynomialRing& ring);  // zero
  static Polynomial Constant(const PolynomialRing& ring, std::int64_t value);
  // The letter as a polynomial; zero for a letter the ring does not have.
  static Polynomial Letter(const PolynomialRing& ring, char16_t letter);
  // The term with the coefficient (decimal text, as `terms()` writes it) and exponents; nothing
  // when the text is no number or the exponents do not fit the ring.
  static std::optional<Polynomial> Term(const PolynomialRing& ring, const std::string& coefficient,
                                        const std::vector<std::uint64_t>& exponents);

  Polynomial(const Polynomial& other);
  Polynomial& operator=(const Polynomial& other);
  Polynomial(Polynomial&& other) noexcept;
  Polynomial& operator=(Polynomial&& other) noexcept;
  ~Polynomial();

  Polynomial& operator+=(const Polynomial& other);
  Polynomial& operator-=(const Polynomial& other);
  Polynomial& operator*=(const Polynomial& other);
  Polynomial operator-() const;
  friend Polynomial operator+(Polynomial a, const Polynomial& b) { return a += b; }
  friend Polynomial operator-(Polynomial a, const Polynomial& b) { return a -= b; }
  friend Polynomial operator*(Polynomial a, const Polynomial& b) { return a *= b; }

  // This polynomial to the power n; nothing when FLINT cannot make it.
  std::optional<Polynomial> power(std::uint64_t n) const;
  // The quotient when this polynomial is a multiple of the divisor, else nothing.
  std::optional<Polynomial> dividedExactlyBy(const Polynomial& divisor) const;
  // The greatest common divisor, monic as FLINT gives it over the rationals (its number says
  // nothing: see polynomial_factors.h for whole numbers); nothing when FLINT cannot make it.
  std::optional<Polynomial> gcd(const Polynomial& other) const;

  bool operator==(const Polynomial& other) const;
  bool isZero() const;
  std::size_t termCount() const;
  // The terms, highest first.
  std::vector<PolynomialTerm> terms() const;
  const PolynomialRing& ring() const { return *ring_; }

 private:
  struct Data;
  const PolynomialRing* ring_;
  std::unique_ptr<Data> data_;
};

}  // namespace kalkora::diagnosis
