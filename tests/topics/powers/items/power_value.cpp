/*
 * Reads power text in any of the program's written forms for checking generated items.
 * EvaluatorText first turns it into plain ASCII evaluator text. PowerValue then scans that text,
 * puts a fixed-precision number in parentheses for each letter, and hands the result to TFunktion.
 * LetterValues and RandomLetterValues supply reproducible letter sets, and NearlyEqual compares
 * the values that come out.
 */
#include "items/power_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "terms/zeph_parser.h"

namespace kalkora::test {
namespace {

bool isLetter(char16_t c) { return c >= u'a' && c <= u'z'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::string EvaluatorText(TextView text) {
  std::string out;
  // Together the two flags track where the scan stands relative to the last caret; they decide
  // whether a caret is written and when exponent digits end.
  bool exponentDigits = false;  // inside the digits after a caret
  bool afterCaret = false;      // a caret was written, its digits not yet seen
  for (const char16_t c : text) {
    switch (c) {
      case u'#':
      case u'_':
      case u'~':
      case u'$':
      case u'§':
      case u' ': continue;
      default: break;
    }
    if (c == u'^') {
      // A further caret inside an exponent (‹1^0›) or right after a caret (‹^^›) adds nothing.
      if (!exponentDigits && !afterCaret) out += '^';
      // A caret after a caret keeps afterCaret true, so in ‹^^#2#› the "2" (markers skipped) still
      // counts as exponent digits.
      afterCaret = !exponentDigits;
      continue;
    }
    // Implicit multiplication: a letter or opening bracket right after a digit, letter or ")" gets
    // a "*", so "24g" becomes "24*g" and "z^16k" becomes "z^16*k".
    const bool operand = isLetter(c) || c == u'(' || c == u'{' || c == u'[';
    if (operand && !out.empty()) {
      const char last = out.back();
      if ((last >= '0' && last <= '9') || (last >= 'a' && last <= 'z') || last == ')') {
        out += '*';
      }
    }
    // exponentDigits survives only across a run of digits begun after a caret; any other character
    // ends it, so the next caret is written again.
    exponentDigits = (afterCaret || exponentDigits) && isDigit(c);
    afterCaret = false;
    switch (c) {
      // The middle dot and en dash become ASCII operators, and braces and brackets become
      // parentheses the evaluator reads.
      case u'·': out += '*'; break;
      case u'–': out += '-'; break;
      case u'{':
      case u'[': out += '('; break;
      case u'}':
      case u']': out += ')'; break;
      default: out += static_cast<char>(c); break;
    }
  }
  return out;
}

// For "24g^10" with g = 2, the replaced text is "24*(2.000000)^10"; the parentheses keep the
// number as one base of the power.
std::optional<double> PowerValue(TextView text, const std::map<char16_t, double>& values) {
  const std::string plain = EvaluatorText(text);
  std::string replaced;
  for (const char c : plain) {
    if (c >= 'a' && c <= 'z') {
      const auto value = values.find(static_cast<char16_t>(c));
      if (value == values.end()) return std::nullopt;
      char number[40];
      // Values are rounded to six decimals here, so random values are not evaluated exactly.
      std::snprintf(number, sizeof number, "(%.6f)", value->second);
      replaced += number;
    } else {
      replaced += c;
    }
  }
  // Every lowercase letter is already a number, so the argument passed to Evaluate has no effect
  // on texts of lowercase letters.
  const TFunktion function(TextFromUtf8(replaced), u'X');
  if (function.ErrorCode() != TFunktion::kNoError) return std::nullopt;
  const double value = function.Evaluate(0.0);
  // A non-finite result gives none, the same as an unreadable text.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::map<char16_t, double> LetterValues(int round) {
  std::map<char16_t, double> values;
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
    // step = (7·index + 11·round) mod 23 lies in 0 … 22 when round is not negative, giving 0.55 …
    // 1.65 in steps of 0.05; for round 0, "b" has step 7 and the value 0.90.
    const int step = ((letter - u'a') * 7 + round * 11) % 23;
    values[letter] = 0.55 + 0.05 * step;
  }
  return values;
}

std::map<char16_t, double> RandomLetterValues(std::uint32_t seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> value(0.5, 2.0);
  std::map<char16_t, double> values;
  // Letters are drawn in order a … z from a generator seeded once, so each letter's value depends
  // only on the seed.
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) values[letter] = value(generator);
  return values;
}

bool NearlyEqual(double a, double b) {
  // The tolerance scales with the larger magnitude but never falls below 1e-9; for 1e12 and 1e12 +
  // 1, the difference 1 is within about 1000.
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace kalkora::test
