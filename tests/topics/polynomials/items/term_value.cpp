/*
 * Evaluates a text by recursive descent with one method per precedence level: a sum of products, a
 * product of signed factors, a factor as a power of a primary, and a bracket starting a new sum.
 * Each arithmetic step goes through add or mul. These clear ok_ on overflow instead of throwing,
 * so parsing runs to its end and parse rejects the result. A parse is valid only if the whole text
 * was read.
 */
#include "items/term_value.h"

namespace kalkora::test {

namespace {

class Parser {
 public:
  Parser(TextView text, const std::map<char16_t, std::int64_t>& values)
      : text_(text), values_(values) {}

  // Blanks are skipped before the end test, so trailing blanks are allowed.
  std::optional<std::int64_t> parse() {
    const auto value = sum();
    skipBlanks();
    if (!ok_ || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
  static bool isLetter(char16_t c) { return c >= u'a' && c <= u'z'; }
  static bool isMinus(char16_t c) { return c == u'-' || c == u'–'; }

  void skipBlanks() {
    while (at_ < text_.size() && text_[at_] == u' ') ++at_;
  }
  char16_t peek() {
    skipBlanks();
    return at_ < text_.size() ? text_[at_] : char16_t{0};
  }
  // Returns 0 so the descent can continue. Only the cleared flag decides the outcome.
  std::int64_t fail() {
    ok_ = false;
    return 0;
  }
  std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? fail() : r;
  }
  std::int64_t mul(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? fail() : r;
  }

  std::int64_t sum() {
    std::int64_t value = product();
    for (;;) {
      const char16_t c = peek();
      if (c == u'+') {
        ++at_;
        value = add(value, product());
      } else if (isMinus(c)) {
        ++at_;
        // Subtraction adds –1 times the product, so negating an overflowing value also fails
        // through mul.
        value = add(value, mul(-1, product()));
      } else {
        return value;
      }
    }
  }

  std::int64_t product() {
    std::int64_t value = signedFactor();
    for (;;) {
      const char16_t c = peek();
      if (c == u'*' || c == u'·') {
        ++at_;
        value = mul(value, signedFactor());
      } else if (isDigit(c) || isLetter(c) || c == u'(') {
        // The unsigned factor is read with power, not signedFactor, so ‹x–y› stays a difference.
        // ‹21ey› reads as 21·e·y.
        value = mul(value, power());  // a product written without a sign
      } else {
        return value;
      }
    }
  }

  std::int64_t signedFactor() {
    if (isMinus(peek())) {
      ++at_;
      // Repeated minus signs nest: ‹––x› is x.
      return mul(-1, signedFactor());
    }
    return power();
  }

  std::int64_t power() {
    const std::int64_t base = primary();
    // The caret binds to the primary alone, so ‹–x^2› is –(x^2), which is –4 at x = 2.
    if (peek() != u'^') return base;
    ++at_;
    // Only decimal digits may follow the caret, so there are no negative or bracketed exponents.
    if (!isDigit(peek())) return fail();
    const std::int64_t exponent = number();
    std::int64_t value = 1;
    // Exponent 0 gives 1. The loop stops as soon as a multiplication has overflowed.
    for (std::int64_t k = 0; k < exponent && ok_; ++k) value = mul(value, base);
    return value;
  }

  std::int64_t number() {
    std::int64_t value = 0;
    while (at_ < text_.size() && isDigit(text_[at_])) {
      // Each digit step is checked, so a too-long literal fails instead of wrapping around.
      value = add(mul(value, 10), text_[at_] - u'0');
      ++at_;
    }
    return value;
  }

  std::int64_t primary() {
    const char16_t c = peek();
    if (isDigit(c)) return number();
    if (isLetter(c)) {
      ++at_;
      const auto found = values_.find(c);
      // A letter missing from the map fails, as ‹z› does in the tests.
      return found == values_.end() ? fail() : found->second;
    }
    if (c == u'(') {
      ++at_;
      const std::int64_t value = sum();
      if (peek() != u')') return fail();
      ++at_;
      return value;
    }
    return fail();
  }

  TextView text_;
  // The map is held by reference, so the parser must not outlive it.
  const std::map<char16_t, std::int64_t>& values_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::optional<std::int64_t> TermValue(TextView text,
                                      const std::map<char16_t, std::int64_t>& values) {
  return Parser(text, values).parse();
}

}  // namespace kalkora::test
