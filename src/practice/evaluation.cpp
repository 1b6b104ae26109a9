/*
 * Turns a run's points and attempts into a whole percentage, the steps of its count-up, a rating
 * band and that band's sentence. RatingSentence looks its sentence up through RatingBand.
 */
#include "practice/evaluation.h"

#include <array>
#include <cmath>

namespace kalkora::practice {

int Prozent(float points, int attempts) {
  // No attempts, and points that are zero, negative, NaN or infinite, all give 0.
  if (attempts <= 0 || !std::isfinite(points) || points <= 0) return 0;
  // Points are whole and half points: the percentage is the exact fraction
  // halfPoints · 100 / (2 · attempts), rounded with halves to the even neighbour, so that
  // 0.5 points in 20 attempts (exactly 2.5 %) give 2 whatever the float rounding.
  const long long halfPoints = std::llround(static_cast<double>(points) * 2.0);
  const long long numerator = halfPoints * 100;
  const long long denominator = 2LL * attempts;
  long long quotient = numerator / denominator;
  const long long twiceRemainder = 2 * (numerator % denominator);
  // Example: 3 points in 8 attempts give halfPoints 6, numerator 600, denominator 16 and quotient
  // 37. Twice the remainder is 16, equal to the denominator, and 37 is odd, so the result is 38
  // (37.5 % rounded to even).
  if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0)) {
    ++quotient;
  }
  return static_cast<int>(quotient);
}

float ShareAtStep(int step, int prozent, float points, int attempts) {
  if (prozent <= 0 || attempts <= 0) return 0.0f;
  return static_cast<float>(step) / static_cast<float>(prozent) *
         (points / static_cast<float>(attempts));
}

int RatingBand(int prozent) {
  constexpr std::array<int, kRatingBands - 1> kHighestOfBand{30, 50, 65, 75, 90, 99};
  int band = 0;
  // Example: 65 stops at band 2, since it is not above 65, while 66 goes on to band 3. Negative
  // values stay in band 0, and anything above 99 reaches band 6.
  while (band < kRatingBands - 1 && prozent > kHighestOfBand[static_cast<std::size_t>(band)]) {
    ++band;
  }
  return band;
}

Text RatingSentence(int prozent) {
  constexpr std::array<const char16_t*, kRatingBands> kSentences{
      u"Du musst noch sehr viel üben!",
      u"Du solltest noch viel üben!",
      u"Nicht schlecht, aber du solltest noch etwas üben!",
      u"Du bist schon recht gut. Ein wenig Übung wäre aber günstig.",
      u"Du bist schon sehr gut, aber noch nicht Spitze!\nÜbe noch etwas weiter.",
      u"Du bist schon fast perfekt!\nDu gehörst schon zu den Profis.",
      u"Sehr gut! Du bist ein Termprofi.",
  };
  return kSentences[static_cast<std::size_t>(RatingBand(prozent))];
}

}  // namespace kalkora::practice
