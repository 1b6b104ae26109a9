#include "terms/fraction_parts.h"

namespace kalkora {
namespace {

bool IsSign(char16_t ch) { return ch == u'+' || ch == u'–' || ch == u'-'; }

// A sign after one of these (or at the start) is the sign of the term that follows.
bool StartsATerm(char16_t before) {
  return before == u'(' || before == u'·' || before == u'*' || before == u'^';
}

// The position of the bracket that closes the one at `open`; npos when it is never closed.
std::size_t ClosingBracket(TextView text, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth == 0) return i;
  }
  return TextView::npos;
}

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// The end of an exponent "^12" (or "^1^2", the exponent digits written apart) from `at`.
std::size_t AfterExponent(TextView text, std::size_t at) {
  while (at + 1 < text.size() && text[at] == u'^' && IsDigit(text[at + 1])) {
    at += 2;
    while (at < text.size() && IsDigit(text[at])) ++at;
  }
  return at;
}

// True when the text is one factor: a number, a letter, or one bracket, each perhaps raised to
// a power (‹7›, ‹x^3›, ‹(x + 1)^2›). A product such as ‹7·z^4› or ‹4z› is not.
bool IsOneFactor(TextView text) {
  if (text.empty()) return true;
  std::size_t end = 0;
  if (text.front() == u'(') {
    end = ClosingBracket(text, 0);
    if (end == TextView::npos) return false;
    ++end;
  } else if (IsDigit(text.front())) {
    while (end < text.size() && IsDigit(text[end])) ++end;
  } else {
    end = 1;  // a letter
  }
  return AfterExponent(text, end) == text.size();
}

// A numerator in brackets when it is a sum; a denominator also when it is a product, since
// everything after the "/" would be read as a factor of the fraction (‹2/7·z^4› is 2/7 · z^4).
Text FractionPart(TextView part, bool denominator) {
  const bool bracket = HasSeveralTerms(part) || (denominator && !IsOneFactor(part));
  if (!bracket) return Text(part);
  Text bracketed = u"(";
  bracketed += part;
  bracketed += u')';
  return bracketed;
}

}  // namespace

bool HasSeveralTerms(TextView term) {
  int depth = 0;
  char16_t before = 0;  // the last character that is not a blank
  for (const char16_t ch : term) {
    if (ch == u' ') continue;
    if (ch == u'(') ++depth;
    if (ch == u')') --depth;
    if (depth == 0 && IsSign(ch) && before != 0 && !StartsATerm(before)) return true;
    before = ch;
  }
  return false;
}

Text OneLineFraction(TextView numerator, TextView denominator) {
  Text text = FractionPart(numerator, false);
  text += u'/';
  text += FractionPart(denominator, true);
  return text;
}

Text OneLineFraction(TextView fraction) {
  const std::size_t bar = fraction.find(u'/');
  if (bar == TextView::npos) return Text(fraction);
  return OneLineFraction(fraction.substr(0, bar), fraction.substr(bar + 1));
}

Text WithoutEnclosingBrackets(TextView text) {
  if (text.size() < 2 || text.front() != u'(' || ClosingBracket(text, 0) != text.size() - 1) {
    return Text(text);
  }
  return Text(text.substr(1, text.size() - 2));
}

bool IsSameFractionPart(TextView typed, TextView expected) {
  return WithoutEnclosingBrackets(typed) == WithoutEnclosingBrackets(expected);
}

}  // namespace kalkora
