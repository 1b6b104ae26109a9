/*
 * Stores a polynomial as a 3×3 array of int coefficients indexed by the powers of x and y, checks
 * products against the degree bound, and writes the polynomial as display text. ForTermsInOrder
 * fixes the written order, falling power of x and then of y, which the counting, first-coefficient
 * and text functions share. isDivisibleBy tests divisibility by a linear polynomial without
 * dividing, by substituting its zero into 64-bit sums.
 */
#include "topics/fractions/items/small_polynomial.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "topics/fractions/items/fraction_writing.h"

namespace kalkora::fractions {
namespace {

constexpr int kTerms = SmallPolynomial::kMaxDegree + 1;

// The written order of the terms: falling power of x, then falling power of y.
template <typename Visit>
void ForTermsInOrder(Visit visit) {
  for (int i = SmallPolynomial::kMaxDegree; i >= 0; --i) {
    for (int j = SmallPolynomial::kMaxDegree; j >= 0; --j) visit(i, j);
  }
}

// A term's powers: x^first·y^second.
using Powers = std::pair<int, int>;

// The terms of p with a coefficient other than 0, in the written order.
std::vector<Powers> WrittenTerms(const SmallPolynomial& p) {
  std::vector<Powers> terms;
  ForTermsInOrder([&](int i, int j) {
    if (p.coefficient(i, j) != 0) terms.emplace_back(i, j);
  });
  return terms;
}

// The terms of p in the given order, as display text.
Text TermsText(const SmallPolynomial& p, const std::vector<Powers>& order, char16_t x, char16_t y) {
  Text text;
  for (const auto& [i, j] : order) {
    const int c = p.coefficient(i, j);
    if (text.empty()) {
      // Only the first term carries its minus sign without blanks; later terms get " – " or " + "
      // followed by the absolute coefficient.
      if (c < 0) text += u'–';
    } else {
      text += c < 0 ? u" – " : u" + ";
    }
    const Text letters = Product({Power(x, i), Power(y, j)});
    const int size = std::abs(c);
    // When no letter is written the number appears even if it is 1; a coefficient of 1 is left out
    // only before letters.
    if (letters.empty()) {
      text += IntText(size);
    } else if (size == 1) {
      text += letters;
    } else {
      text += Write(size, u'·', letters);
    }
  }
  return text.empty() ? Text{u"0"} : text;
}

// The coefficients of a polynomial in one letter, up to degree 4, all zero?
bool AllZero(const std::array<std::int64_t, 2 * kTerms - 1>& coefficients) {
  for (std::int64_t c : coefficients) {
    if (c != 0) return false;
  }
  return true;
}

std::int64_t PowerOf(std::int64_t base, int exponent) {
  std::int64_t result = 1;
  for (int k = 0; k < exponent; ++k) result *= base;
  return result;
}

}  // namespace

SmallPolynomial SmallPolynomial::Constant(int value) {
  SmallPolynomial p;
  p.c_[0][0] = value;
  return p;
}

SmallPolynomial SmallPolynomial::X() {
  SmallPolynomial p;
  p.c_[1][0] = 1;
  return p;
}

SmallPolynomial SmallPolynomial::Y() {
  SmallPolynomial p;
  p.c_[0][1] = 1;
  return p;
}

int SmallPolynomial::coefficient(int i, int j) const {
  if (i < 0 || j < 0 || i > kMaxDegree || j > kMaxDegree) return 0;
  return c_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

bool SmallPolynomial::isZero() const { return termCount() == 0; }

int SmallPolynomial::termCount() const {
  int count = 0;
  ForTermsInOrder([&](int i, int j) { count += coefficient(i, j) != 0 ? 1 : 0; });
  return count;
}

int SmallPolynomial::content() const {
  int g = 0;
  // std::gcd(0, c) = |c|, so starting from 0 folds in every coefficient: 6·x − 4 gives 2, and the
  // zero polynomial gives 0.
  ForTermsInOrder([&](int i, int j) { g = std::gcd(g, std::abs(coefficient(i, j))); });
  return g;
}

int SmallPolynomial::firstCoefficient() const {
  int first = 0;
  ForTermsInOrder([&](int i, int j) {
    // Once a coefficient other than 0 is found it is kept, so the first nonzero coefficient in
    // written order wins.
    if (first == 0) first = coefficient(i, j);
  });
  return first;
}

bool SmallPolynomial::hasBothLetters() const {
  bool x = false;
  bool y = false;
  ForTermsInOrder([&](int i, int j) {
    if (coefficient(i, j) == 0) return;
    x = x || i > 0;
    y = y || j > 0;
  });
  return x && y;
}

SmallPolynomial SmallPolynomial::dividedBy(int n) const {
  SmallPolynomial p;
  for (std::size_t i = 0; i < kTerms; ++i) {
    for (std::size_t j = 0; j < kTerms; ++j) p.c_[i][j] = c_[i][j] / n;
  }
  return p;
}

bool SmallPolynomial::isDivisibleBy(const SmallPolynomial& linear) const {
  const std::int64_t e = linear.coefficient(1, 0);
  const std::int64_t f = linear.coefficient(0, 1);
  const std::int64_t g = linear.coefficient(0, 0);
  // Substitute the zero of the linear polynomial, multiplied through by its leading
  // coefficient squared so that everything stays integral, and see whether nothing is left.
  std::array<std::int64_t, 2 * kTerms - 1> rest{};
  // Example: x^2 − y^2 against x − y (e=1, f=−1, g=0). The term x^2 contributes only at k=2,
  // because (−g)^(i−k) is 0 unless k=i, and adds 1 to rest[2]; −y^2 adds −1·e^2 = −1 to rest[2].
  // Nothing is left, so x − y divides.
  if (e != 0) {
    // x = −(f·y + g)/e: each term c·x^i·y^j becomes c·(−f·y − g)^i·e^(2−i)·y^j.
    ForTermsInOrder([&](int i, int j) {
      const std::int64_t c = coefficient(i, j);
      if (c == 0) return;
      // (−f·y − g)^i expanded: Σ binom(i, k)·(−f)^k·(−g)^(i−k)·y^k.
      for (int k = 0; k <= i; ++k) {
        // For i ≤ 2 the binomial coefficient is 1 at both ends and 2 in the middle when i=2.
        const std::int64_t binomial = (k == 0 || k == i) ? 1 : i;
        // rest is indexed by the power of y, which reaches at most 2 + 2 = 4, hence its five
        // entries.
        rest[static_cast<std::size_t>(k + j)] +=
            c * binomial * PowerOf(-f, k) * PowerOf(-g, i - k) * PowerOf(e, kMaxDegree - i);
      }
    });
    return AllZero(rest);
  }
  if (f != 0) {
    // y = −g/f: each term c·x^i·y^j becomes c·x^i·(−g)^j·f^(2−j).
    ForTermsInOrder([&](int i, int j) {
      // Here rest is indexed by the power of x, and the factor f^(2−j) clears the denominators.
      rest[static_cast<std::size_t>(i)] +=
          coefficient(i, j) * PowerOf(-g, j) * PowerOf(f, kMaxDegree - j);
    });
    return AllZero(rest);
  }
  // A constant linear polynomial, with e and f both 0, never counts as a divisor.
  return false;
}

SmallPolynomial operator+(const SmallPolynomial& a, const SmallPolynomial& b) {
  SmallPolynomial p;
  for (std::size_t i = 0; i < kTerms; ++i) {
    for (std::size_t j = 0; j < kTerms; ++j) p.c_[i][j] = a.c_[i][j] + b.c_[i][j];
  }
  return p;
}

SmallPolynomial operator-(const SmallPolynomial& a, const SmallPolynomial& b) {
  // Subtraction goes through the scalar product, whose constant factor never raises the degree, so
  // it cannot reach the abort.
  return a + (-1) * b;
}

SmallPolynomial operator*(const SmallPolynomial& a, const SmallPolynomial& b) {
  SmallPolynomial p;
  for (std::size_t i1 = 0; i1 < kTerms; ++i1) {
    for (std::size_t j1 = 0; j1 < kTerms; ++j1) {
      if (a.c_[i1][j1] == 0) continue;
      for (std::size_t i2 = 0; i2 < kTerms; ++i2) {
        for (std::size_t j2 = 0; j2 < kTerms; ++j2) {
          if (b.c_[i2][j2] == 0) continue;
          // A nonzero term whose power reaches 3 in either letter would not fit in c_, so the
          // program stops rather than drop it.
          if (i1 + i2 >= kTerms || j1 + j2 >= kTerms) {
            std::fprintf(stderr, "SmallPolynomial: product above degree %d\n",
                         SmallPolynomial::kMaxDegree);
            std::abort();
          }
          p.c_[i1 + i2][j1 + j2] += a.c_[i1][j1] * b.c_[i2][j2];
        }
      }
    }
  }
  return p;
}

SmallPolynomial operator*(int factor, const SmallPolynomial& p) {
  return SmallPolynomial::Constant(factor) * p;
}

Text PolynomialText(const SmallPolynomial& p, char16_t x, char16_t y) {
  return TermsText(p, WrittenTerms(p), x, y);
}

Text PolynomialTextInOrderOf(const SmallPolynomial& p, const std::vector<SmallPolynomial>& sources,
                             char16_t x, char16_t y) {
  std::vector<Powers> order;
  // A term is taken only if p has it and it is not yet in the order. A term shared by several
  // sources keeps its first place, and terms that cancelled in p are skipped.
  const auto take = [&](const Powers& term) {
    if (p.coefficient(term.first, term.second) != 0 &&
        std::find(order.begin(), order.end(), term) == order.end()) {
      order.push_back(term);
    }
  };
  for (const SmallPolynomial& source : sources) {
    for (const Powers& term : WrittenTerms(source)) take(term);
  }
  // p's remaining terms follow in written order, so every nonzero term of p is written exactly
  // once.
  for (const Powers& term : WrittenTerms(p)) take(term);
  return TermsText(p, order, x, y);
}

}  // namespace kalkora::fractions
