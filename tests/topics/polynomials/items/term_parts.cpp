/*
 * Splits display texts into brackets, signed summands and letter exponents by scanning the
 * characters and counting bracket depth. Sums are split only where a sign has a blank on each
 * side, which is how the writers space their operators. Values come from TermValue with every
 * letter given a value first, so a letter left out of the map counts as 0.
 */
#include "items/term_parts.h"

#include <gtest/gtest.h>

#include "base/shared_functions.h"
#include "items/term_value.h"
#include "terms/term_exponents.h"

namespace kalkora::test {
namespace {

// Only the lower-case ASCII letters count, the same range TermValue accepts.
bool IsLetter(char16_t c) { return c >= u'a' && c <= u'z'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

Text WithoutEquals(TextView text) {
  Text trimmed{text};
  // Strips any trailing run of blanks and equals signs. A text made only of these becomes empty.
  while (!trimmed.empty() && (trimmed.back() == u' ' || trimmed.back() == u'=')) {
    trimmed.pop_back();
  }
  return trimmed;
}

std::vector<Text> BracketContents(TextView text) {
  std::vector<Text> contents;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // The post-increment records a start only when an outermost bracket opens, so nested brackets
    // stay inside the outer content.
    if (text[k] == u'(' && depth++ == 0) start = k + 1;
    if (text[k] == u')' && --depth == 0) contents.emplace_back(text.substr(start, k - start));
  }
  return contents;
}

std::vector<Text> SignedSummands(TextView sum) {
  const Text text = WithoutEquals(sum);
  // The list starts with one empty summand, so a first term without a sign lands there, and a
  // leading ‹–› stays glued to it.
  std::vector<Text> summands{Text{}};
  int depth = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    // A sign glued to its number, as in ‹–4·y›, or any sign inside brackets is not a separator.
    // For example ‹a – (b + c)› splits only at the first minus.
    const bool between = depth == 0 && k > 0 && text[k - 1] == u' ' && k + 1 < text.size() &&
                         text[k + 1] == u' ' && (c == u'+' || c == u'–');
    if (between) {
      // The blank before the sign was already appended to the previous summand, so it is removed
      // here.
      summands.back().pop_back();  // the blank before the sign
      summands.emplace_back(c == u'–' ? Text{u"–"} : Text{});
      ++k;  // the blank after it
      continue;
    }
    summands.back() += c;
  }
  return summands;
}

std::int64_t ValueWith(TextView text, const std::map<char16_t, std::int64_t>& set) {
  std::map<char16_t, std::int64_t> values;
  // Every letter is preset to 0, so an unset letter never makes TermValue fail.
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) values[letter] = 0;
  for (const auto& [letter, value] : set) values[letter] = value;
  const auto value = TermValue(JoinExponentDigits(WithoutEquals(text)), values);
  EXPECT_TRUE(value.has_value()) << "cannot read " << Utf8FromText(text);
  // On an unreadable text the test is marked failed, but 0 is returned so the caller can go on.
  return value.value_or(0);
}

std::int64_t CoefficientOf(TextView summand) {
  std::map<char16_t, std::int64_t> ones;
  // With every letter 1 the summand's value is its signed numeric factor, for example 3·x^2·y
  // gives 3.
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) ones[letter] = 1;
  return ValueWith(summand, ones);
}

std::vector<int> LetterExponents(TextView text) {
  const Text joined = JoinExponentDigits(text);
  std::vector<int> exponents;
  for (std::size_t k = 0; k < joined.size(); ++k) {
    if (!IsLetter(joined[k])) continue;
    // Digits are counted from two places past the letter, the place after a caret. A letter
    // followed by a bare caret or by no caret counts as exponent 1.
    std::size_t end = k + 2;
    while (end < joined.size() && IsDigit(joined[end])) ++end;
    const bool raised = k + 2 < end && joined[k + 1] == u'^';
    // For ‹x^10y›, x gives 10 from the substring ‹10› and y gives 1.
    exponents.push_back(raised ? TextInt(joined.substr(k + 2, end - k - 2)).value_or(-1) : 1);
  }
  return exponents;
}

}  // namespace kalkora::test
