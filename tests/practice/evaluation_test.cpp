/*
 * Tests the practice evaluation functions. Prozent turns points and attempts into a whole
 * percentage. ShareAtStep gives the unrounded share reached at a step of the count-up. RatingBand
 * and RatingSentence map a percentage to a band and its sentence. The tests check rounding, the
 * count-up's end value, and that bands and sentences agree.
 */
#include "practice/evaluation.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace kalkora::practice {
namespace {

TEST(Evaluation, ProzentRoundsHalvesToEven) {
  // Each tuple holds points, attempts and the expected percentage. For example, 10 in 15 is 66.67
  // %, which rounds to 67, and 10.5 in 19 is 55.26 %, which rounds to 55.
  const std::vector<std::tuple<float, int, int>> cases{
      {15.0f, 15, 100}, {10.0f, 15, 67}, {0.5f, 20, 2},  // 2.5 % → 2
      {1.5f, 20, 8},                                     // 7.5 % → 8
      {0.0f, 15, 0},    {10.5f, 19, 55}, {1.0f, 0, 0},   // nothing judged: 0
  };
  for (const auto& [points, attempts, expected] : cases) {
    EXPECT_EQ(Prozent(points, attempts), expected) << points << " / " << attempts;
  }
}

TEST(Evaluation, CountUpEndsAtTheUnroundedShare) {
  const int prozent = Prozent(10.0f, 15);
  EXPECT_FLOAT_EQ(ShareAtStep(0, prozent, 10.0f, 15), 0.0f);
  // At the final step the share is 10/15 unrounded, so the count-up ends at 66.667 % rather than
  // the rounded 67 %.
  EXPECT_NEAR(ShareAtStep(prozent, prozent, 10.0f, 15) * 100.0f, 66.667f, 0.001f);
  // With zero points the target is 0, so even a step past it still yields a share of 0.
  EXPECT_FLOAT_EQ(ShareAtStep(3, 0, 0.0f, 15), 0.0f);
}

TEST(Evaluation, SentenceBands) {
  const std::vector<std::pair<int, const char16_t*>> cases{
      {0, u"Du musst noch sehr viel üben!"},
      {30, u"Du musst noch sehr viel üben!"},
      {31, u"Du solltest noch viel üben!"},
      {50, u"Du solltest noch viel üben!"},
      {51, u"Nicht schlecht, aber du solltest noch etwas üben!"},
      {66, u"Du bist schon recht gut. Ein wenig Übung wäre aber günstig."},
      {75, u"Du bist schon recht gut. Ein wenig Übung wäre aber günstig."},
      {76, u"Du bist schon sehr gut, aber noch nicht Spitze!\nÜbe noch etwas weiter."},
      {91, u"Du bist schon fast perfekt!\nDu gehörst schon zu den Profis."},
      {99, u"Du bist schon fast perfekt!\nDu gehörst schon zu den Profis."},
      {100, u"Sehr gut! Du bist ein Termprofi."},
  };
  for (const auto& [prozent, sentence] : cases) {
    EXPECT_EQ(RatingSentence(prozent), sentence) << prozent;
  }
}

// The bands by their edges; every percentage of a band has the band's sentence, and no two
// bands share one.
TEST(Evaluation, RatingBandsAreTheSentenceBands) {
  const std::vector<std::pair<int, int>> edges{{0, 0},  {30, 0}, {31, 1}, {50, 1}, {51, 2},
                                               {65, 2}, {66, 3}, {75, 3}, {76, 4}, {90, 4},
                                               {91, 5}, {99, 5}, {100, 6}};
  for (const auto& [prozent, band] : edges) {
    EXPECT_EQ(RatingBand(prozent), band) << prozent;
  }
  // Holds one slot per band. The first percentage met in a band fills its slot, and every later
  // percentage of that band must give the same sentence.
  std::vector<Text> sentenceOfBand(kRatingBands);
  for (int prozent = 0; prozent <= 100; ++prozent) {
    Text& sentence = sentenceOfBand[static_cast<std::size_t>(RatingBand(prozent))];
    if (sentence.empty()) sentence = RatingSentence(prozent);
    EXPECT_EQ(RatingSentence(prozent), sentence) << prozent;
  }
  // Comparing each pair of bands once shows that no two bands share a sentence.
  for (int a = 0; a < kRatingBands; ++a) {
    for (int b = a + 1; b < kRatingBands; ++b) {
      EXPECT_NE(sentenceOfBand[static_cast<std::size_t>(a)],
                sentenceOfBand[static_cast<std::size_t>(b)]);
    }
  }
}

}  // namespace
}  // namespace kalkora::practice
