/*
 * Checks typed answers against an item's solution text by exact string equality after stripping
 * "·" and blanks. The domain check also accepts its two values swapped, and the fraction check
 * compares each field with one side of the expected answer.
 */
#include "topics/fractions/items/answer_rules.h"

#include "base/shared_functions.h"
#include "terms/fraction_parts.h"

namespace kalkora::fractions {

Text ExpectedOneFieldText(TextView loesung) { return RemoveChar(RemoveChar(loesung, u'·'), u' '); }

bool IsRightOneFieldAnswer(TextView typed, TextView loesung) {
  return typed == ExpectedOneFieldText(loesung);
}

bool IsRightDomainAnswer(TextView typed, TextView loesung) {
  // Only "·" is removed from the typed text, so a typed blank makes the answer unequal.
  const Text answer = RemoveChar(typed, u'·');
  const Text expected = ExpectedOneFieldText(loesung);
  if (answer == expected) return true;
  const auto comma = expected.find(u',');
  if (comma == Text::npos) return false;
  Text exchanged = expected.substr(comma + 1);
  exchanged += u',';
  exchanged += expected.substr(0, comma);
  return answer == exchanged;
}

bool IsRightFractionAnswer(TextView numerator, TextView denominator, TextView antwort) {
  const std::size_t bar = antwort.find(u'/');
  if (bar == TextView::npos) return false;
  return IsSameFractionPart(numerator, antwort.substr(0, bar)) &&
         IsSameFractionPart(denominator, antwort.substr(bar + 1));
}

}  // namespace kalkora::fractions
