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

Text FractionPart(TextView part) {
  if (!HasSeveralTerms(part)) return Text(part);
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
  Text text = FractionPart(numerator);
  text += u'/';
  text += FractionPart(denominator);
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
