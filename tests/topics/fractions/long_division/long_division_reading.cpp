/*
 * Reads the terms of a written long division back into integer coefficients and rebuilds the
 * polynomials from them. WrittenCoefficient takes off the sign, reads the digits and then requires
 * the rest of the term to be exactly the suffix its power calls for. ReadTerms applies it to texts
 * 1 to count with powers counting down. ReadDivision does this for dividend, divisor and quotient,
 * and FromCoefficients adds up Term values into polynomials.
 */
#include "long_division/long_division_reading.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions::test {

std::optional<long long> WrittenCoefficient(TextView text, char16_t letter, int exponent,
                                            bool first) {
  bool negative = false;
  if (first) {
    if (text.starts_with(u'–')) {
      negative = true;
      text.remove_prefix(1);
    }
  } else if (text.starts_with(u" + ") || text.starts_with(u" – ")) {
    // Between the two blanks, text[1] is the sign.
    negative = text[1] == u'–';
    text.remove_prefix(3);
  } else {
    return std::nullopt;
  }
  if (text.empty() || text[0] < u'1' || text[0] > u'9') return std::nullopt;
  long long value = 0;
  // At most seven digits are read: 123456 is still below a million, so a seventh digit gives
  // 1234567 and the loop stops. Any further digit stays in text and fails the tail comparison
  // below.
  while (!text.empty() && text[0] >= u'0' && text[0] <= u'9' && value < 1'000'000) {
    value = value * 10 + (text[0] - u'0');
    text.remove_prefix(1);
  }
  Text tail;
  // The expected tail is empty at power 0, ‹·h› at power 1 and ‹·h^3› at power 3.
  if (exponent >= 1) tail = Text(u"·") + letter;
  if (exponent >= 2) tail += u'^' + TextFromUtf8(std::to_string(exponent));
  if (text != tail) return std::nullopt;
  return negative ? -value : value;
}

Polynomial Term(long long coefficient, char16_t letter, int exponent) {
  Polynomial p;
  // A zero coefficient gives the empty polynomial, so it adds nothing to a sum.
  if (coefficient == 0) return p;
  Monomial m;
  if (exponent > 0) m[letter] = exponent;
  p.terms[m] = coefficient;
  return p;
}

Polynomial FromCoefficients(const std::vector<long long>& coefficients, char16_t letter) {
  Polynomial p;
  // Entry i gets power last − i, so {4, 5, −4} gives 4·h^2 + 5·h − 4. An empty vector makes last
  // −1 and gives the empty polynomial.
  const int last = static_cast<int>(coefficients.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    p = p + Term(coefficients[static_cast<std::size_t>(i)], letter, last - i);
  }
  return p;
}

namespace {

// The terms texts[1 … count] of a polynomial of degree count − 1, highest power first.
template <typename Texts>
std::vector<long long> ReadTerms(const Texts& texts, int count, char16_t letter) {
  std::vector<long long> coefficients;
  for (int i = 1; i <= count; ++i) {
    const Text& text = texts[static_cast<std::size_t>(i)];
    const auto value = WrittenCoefficient(text, letter, count - i, i == 1);
    EXPECT_TRUE(value.has_value()) << "term " << i << ": \"" << Utf8FromText(text) << "\"";
    // A term that could not be read has already failed the test, and it counts as 0 so that
    // reading goes on.
    coefficients.push_back(value.value_or(0));
  }
  return coefficients;
}

}  // namespace

DivisionRead ReadDivision(const TTermDiv& record, char16_t letter) {
  DivisionRead read;
  // A quotient of 3 terms and a divisor of 2 terms give a dividend of 4 terms, that is degree 3.
  read.columns = record.AnzQuotient + record.AnzDivisor - 1;
  read.dividend = ReadTerms(record.Dividend, read.columns, letter);
  read.divisor = ReadTerms(record.Divisor, record.AnzDivisor, letter);
  read.quotient = ReadTerms(record.Quotient, record.AnzQuotient, letter);
  read.dividendPolynomial = FromCoefficients(read.dividend, letter);
  read.divisorPolynomial = FromCoefficients(read.divisor, letter);
  read.quotientPolynomial = FromCoefficients(read.quotient, letter);
  return read;
}

}  // namespace kalkora::fractions::test
