/*
 * Test helpers that turn the tests' own polynomials and factorisations into text as a learner
 * types it, and compute with them: signed summands of a term, typed polynomials and products,
 * expansion, divisibility, least common multiples and removal of one prime factor. ReadPolynomial
 * and Factorise supply the parts. Unreadable or incomplete input fails the running test through
 * EXPECT_TRUE, and the function then goes on with what it has.
 */
#include "items/answer_writing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>

namespace kalkora::fractions::test {
namespace {

// The digits are ASCII, so copying them one by one into char16_t is enough.
Text Digits(long long value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

// Letters are written in the monomial's own order, and an exponent of 1 is left out: x^3 and y
// give x^3y.
Text TypedMonomial(const Monomial& m) {
  Text text;
  for (const auto& [letter, e] : m) {
    text += letter;
    if (e > 1) text += u"^" + Digits(e);
  }
  return text;
}

// Trial division returns the primes with their multiplicity, so 12 gives 2, 2, 3. Whatever is left
// above 1 is itself prime, and 0 or ±1 give no primes.
std::vector<long long> Primes(long long n) {
  std::vector<long long> primes;
  n = std::llabs(n);
  for (long long p = 2; p * p <= n; ++p) {
    while (n % p == 0) {
      primes.push_back(p);
      n /= p;
    }
  }
  if (n > 1) primes.push_back(n);
  return primes;
}

}  // namespace

std::vector<Polynomial> SignedSummands(TextView text) {
  std::vector<Polynomial> summands;
  int depth = 0;
  std::size_t start = 0;
  bool negative = false;
  // Strips the spaces from the part since the last sign. It skips an empty part, as before a
  // leading sign, and negates the result when the sign that opened it was a minus.
  const auto close = [&](std::size_t end) {
    Text part;
    for (const char16_t c : text.substr(start, end - start)) {
      if (c != u' ') part += c;
    }
    if (part.empty()) return;
    const std::optional<Polynomial> p = ReadPolynomial(part);
    EXPECT_TRUE(p) << Utf8FromText(part);
    if (p) summands.push_back(negative ? Polynomial{} - *p : *p);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    // Only signs outside brackets split the term. Both the en dash and the hyphen count as minus.
    if (depth == 0 && (c == u'+' || c == u'–' || c == u'-')) {
      close(i);
      negative = c != u'+';
      start = i + 1;
    }
  }
  close(text.size());
  return summands;
}

Text Typed(const Polynomial& p) {
  Text text;
  for (auto it = p.terms.rbegin(); it != p.terms.rend(); ++it) {
    const auto& [m, c] = *it;
    // A minus is always written; a plus is written only between terms.
    text += c < 0 ? u"–" : text.empty() ? u"" : u"+";
    // A coefficient of ±1 is left out except on a constant: –x, but –1.
    if (std::llabs(c) != 1 || m.empty()) text += Digits(std::llabs(c));
    text += TypedMonomial(m);
  }
  return text.empty() ? Text(u"0") : text;
}

Text TypedFactors(const Factorisation& f) {
  Text text = f.number == 1 ? Text() : f.number == -1 ? Text(u"–") : Typed(Constant(f.number));
  text += TypedMonomial(f.monomial);
  for (const auto& [factor, power] : f.factors) {
    text += u"(" + Typed(factor) + u")";
    if (power > 1) text += u"^" + Digits(power);
  }
  // A factorisation with nothing but ±1 still shows its number, as 1 or –1.
  return text.empty() || text == u"–" ? text + u"1" : text;
}

Polynomial Expanded(const Factorisation& f) {
  Polynomial p = Constant(f.number);
  Polynomial m;
  m.terms[f.monomial] = 1;
  p = p * m;
  for (const auto& [factor, power] : f.factors) {
    for (int i = 0; i < power; ++i) p = p * factor;
  }
  return p;
}

bool Divides(const Polynomial& t, const Polynomial& m) {
  const Factorisation a = Factorise(t);
  const Factorisation b = Factorise(m);
  EXPECT_TRUE(a.complete && b.complete)
      << Utf8FromText(Typed(t)) << " | " << Utf8FromText(Typed(m));
  // The remainder is zero whatever the signs are, so the sign does not count.
  if (b.number % a.number != 0) return false;
  for (const auto& [letter, e] : a.monomial) {
    const auto found = b.monomial.find(letter);
    if (found == b.monomial.end() || found->second < e) return false;
  }
  for (const auto& [factor, power] : a.factors) {
    const auto found = b.factors.find(factor);
    if (found == b.factors.end() || found->second < power) return false;
  }
  return true;
}

Factorisation LeastCommonMultiple(const std::vector<Polynomial>& terms) {
  Factorisation lcm;
  for (const Polynomial& term : terms) {
    const Factorisation f = Factorise(term);
    EXPECT_TRUE(f.complete) << Utf8FromText(Typed(term));
    // The absolute value keeps the number positive.
    lcm.number = std::lcm(lcm.number, std::llabs(f.number));
    for (const auto& [letter, e] : f.monomial) {
      // operator[] starts an unseen letter or factor at zero, so its first power is taken as it
      // is.
      lcm.monomial[letter] = std::max(lcm.monomial[letter], e);
    }
    for (const auto& [factor, power] : f.factors) {
      lcm.factors[factor] = std::max(lcm.factors[factor], power);
    }
  }
  return lcm;
}

bool WithoutOneFactor(Factorisation& f, int which) {
  const std::vector<long long> primes = Primes(f.number);
  if (which < static_cast<int>(primes.size())) {
    f.number /= primes[static_cast<std::size_t>(which)];
    return true;
  }
  which -= static_cast<int>(primes.size());
  // which is shared across both calls, so the count runs on from the letters into the factors.
  // With a number of 12 and which 3, the primes 2, 2, 3 are passed and the first letter loses one
  // power. A power that reaches zero is erased.
  const auto lower = [&which](auto& powers) {
    for (auto it = powers.begin(); it != powers.end(); ++it) {
      if (which-- > 0) continue;
      if (--it->second == 0) powers.erase(it);
      return true;
    }
    return false;
  };
  return lower(f.monomial) || lower(f.factors);
}

bool SameFraction(const Polynomial& n1, const Polynomial& d1, const Polynomial& n2,
                  const Polynomial& d2) {
  // 1/2 and 2/4 give 1·4 = 2·2.
  return n1 * d2 == n2 * d1;
}

Polynomial Constant(long long value) {
  Polynomial p;
  // Zero has no terms, and Typed writes it as "0".
  if (value != 0) p.terms[{}] = value;
  return p;
}

}  // namespace kalkora::fractions::test
