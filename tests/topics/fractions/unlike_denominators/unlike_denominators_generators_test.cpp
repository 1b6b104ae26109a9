/*
 * Tests the three unlike-denominator generators, run in turn as one parameterised suite over their
 * indices 0 … 2. Each item is handed to ExpectSoundItem with the number of result terms its level
 * and variant call for. Each of a generator's variants must occur, and wherever a variant can
 * cancel, both cancelled and uncancelled results must turn up. The global LongestUnlikeDraws must
 * end between 1 and 10000. A second test fills record slots with stale values before each call and
 * checks that generating resets them. A last test reads numbers back from the texts and checks
 * each variant's size limits.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "base/random.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"
#include "unlike_denominators/unlike_checks.h"

namespace kalkora::fractions {
namespace {

using test::Polynomial;
using test::UnlikeGenerator;

// Every number a sum of the item holds, for the size limits of the variants.
long long LargestCoefficient(TextView text) {
  long long largest = 0;
  // The largest absolute coefficient of the polynomial read from the text, e.g. "2·x – 12" gives
  // 12; a text that reads as zero gives 0.
  for (const auto& [m, c] : test::MustRead(text).terms) largest = std::max(largest, std::abs(c));
  return largest;
}

// The number of terms the result numerator has, by level and variant: a number at Stufe 1
// variants 1 and 2, a quadratic at Stufe 3 variant 1, two terms everywhere else.
std::size_t ResultTerms(int level, int variante) {
  // Stufe 1 variants 1 and 2 add pure numbers over n·x, so the result numerator is one number
  // term.
  if (level == 1 && variante <= 2) return 1;
  // Only Stufe 3 variant 1 has a quadratic result numerator (x^2, x and constant terms), hence 3.
  if (level == 3 && variante == 1) return 3;
  return 2;
}

class UnlikeGeneratorTest : public testing::TestWithParam<int> {
 protected:
  // GetParam is 0 … 2, the index into UnlikeGenerators, not the level itself.
  const UnlikeGenerator& generator() const { return test::UnlikeGenerators()[GetParam()]; }
};

TEST_P(UnlikeGeneratorTest, EveryItemAddsUpAndEndsInLowestTerms) {
  std::set<int> variants;
  std::map<int, std::set<bool>> cancelled;
  // LongestUnlikeDraws is reset here, so the bounds checked after the run reflect only the items
  // of this run.
  LongestUnlikeDraws = 0;
  // A distinct fixed seed per level keeps each instance reproducible and independent of the
  // others.
  test::ForManyUnlikeItems(generator(), 1601 + GetParam(), [&](const TBruchM& item) {
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, generator().variants);
    variants.insert(item.Variante);
    // Kenn[1] marks a cancelled result; each variant collects which of true and false occurred.
    cancelled[item.Variante].insert(item.Kenn[1]);
    test::ExpectSoundItem(item, ResultTerms(generator().level, item.Variante));
  });
  EXPECT_EQ(static_cast<int>(variants.size()), generator().variants);
  EXPECT_GT(LongestUnlikeDraws, 0);
  EXPECT_LE(LongestUnlikeDraws, 10000);
  // Where a variant cancels at all, both kinds of result occur.
  for (const auto& [variante, kinds] : cancelled) {
    // Stufe 1 variants 3 and 4 and Stufe 3 variant 1 never cancel, so they must show exactly one
    // kind; every other variant must show both.
    const bool cancels =
        !(generator().level == 1 && variante >= 3) && !(generator().level == 3 && variante == 1);
    EXPECT_EQ(kinds.size(), cancels ? 2u : 1u) << "Variante " << variante;
  }
}

TEST_P(UnlikeGeneratorTest, NothingOfAnEarlierItemSurvives) {
  // A fixed seed makes the 300 calls repeatable; it is cleared at the end so later tests draw
  // freely.
  SetRandomSeed(1701 + static_cast<std::uint32_t>(GetParam()));
  for (int n = 0; n < 300; ++n) {
    // Cycles through slots 1 … 5 in turn, so each slot is overwritten many times.
    const std::size_t index = static_cast<std::size_t>(n % 5 + 1);
    TBruchM& item = Bruch[index];
    // Each flag, text and sign is set to a stale value the generator must overwrite or clear.
    item.Kenn.fill(true);
    item.SchrittRichtig.fill(true);
    item.SchrittGezeigt.fill(true);
    item.Loesung = u"alt";
    item.Text[1] = u"alt";
    item.Ungleich.Zaehler.fill(u"alt");
    item.Ungleich.GekZaehler = u"alt";
    item.Ungleich.GekNenner = u"alt";
    item.Ungleich.Zeichen2 = u'–';
    generator().generate(static_cast<int>(index));
    SCOPED_TRACE(test::UnlikeTrace(item));
    // The cancelled flag must agree with whether a cancelled numerator was written, whatever the
    // slot held before.
    EXPECT_EQ(item.Kenn[1], !item.Ungleich.GekZaehler.empty());
    EXPECT_FALSE(item.Kenn[2]);
    EXPECT_FALSE(item.Kenn[4]);
    for (std::size_t stage = 1; stage <= 5; ++stage) {
      EXPECT_FALSE(item.SchrittRichtig[stage]);
      EXPECT_FALSE(item.SchrittGezeigt[stage]);
    }
    EXPECT_TRUE(item.Loesung.empty());
    EXPECT_TRUE(item.Text[1].empty());
    // A two-fraction item must leave no third numerator and put Zeichen2 back to '+' after the
    // stale '–'.
    if (item.Anzahl == 2) {
      EXPECT_TRUE(item.Ungleich.Zaehler[3].empty());
      EXPECT_EQ(item.Ungleich.Zeichen2, u'+');
    }
  }
  ClearFixedRandomSeed();
}

// Each instance is named after its generator's name field rather than its index.
INSTANTIATE_TEST_SUITE_P(Levels, UnlikeGeneratorTest, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(test::UnlikeGenerators()[info.param].name);
                         });

// The limits each variant sets on its numbers (read back from the texts).
TEST(AddSubUngleich, NumbersStayWithinTheLimitsOfTheirVariant) {
  for (int g = 0; g < test::kUnlikeGeneratorCount; ++g) {
    const UnlikeGenerator& generator = test::UnlikeGenerators()[g];
    test::ForManyUnlikeItems(generator, 1801 + g, [&](const TBruchM& item) {
      const TUngleich& u = item.Ungleich;
      // Only the number in front of the factorised main denominator is compared with the limits
      // below.
      const long long hn = test::Factorise(test::MustRead(u.HN)).number;
      const auto denominatorNumber = [&](std::size_t i) {
        return test::MustRead(u.Nenner[i]).content();
      };
      // Combines level and variant into one key, e.g. Stufe 2 variant 3 gives 23.
      const int variante = generator.level * 10 + item.Variante;
      switch (variante) {
        case 11:
        case 12:
          for (std::size_t i = 1; i <= static_cast<std::size_t>(item.Anzahl); ++i) {
            const long long d = denominatorNumber(i);
            // Variant 11 allows 4 … 31 and variant 12 allows 4 … 16; the primes 2 and 3 lie below
            // 4, so only 5, 7, 11 and 13 need excluding below.
            EXPECT_TRUE(d >= 4 && d <= (variante == 11 ? 31 : 16)) << d;
            EXPECT_FALSE(d == 5 || d == 7 || d == 11 || d == 13) << d;
            EXPECT_EQ(std::gcd(d, test::MustRead(u.Zaehler[i]).content()), 1);
          }
          if (variante == 11) { EXPECT_NE(std::gcd(denominatorNumber(1), denominatorNumber(2)), 1); }
          if (variante == 12) { EXPECT_LT(hn, 150); }
          break;
        case 22:
          EXPECT_LE(hn, 79);
          EXPECT_LE(LargestCoefficient(u.Ergebnis), 79);
          break;
        case 23:
          // The x^2 terms of the extended numerators are equal and cancel.
          EXPECT_EQ(u.Zeichen1, u'–');
          {
            // The monomial x^2 in the item's first letter.
            const test::Monomial square{{item.Var1, 2}};
            const long long first = test::MustRead(u.NeuZaehler[1]).coefficient(square);
            EXPECT_EQ(first, test::MustRead(u.NeuZaehler[2]).coefficient(square));
            EXPECT_TRUE(first > 0 && first < 100) << first;
          }
          break;
        case 31:
        case 32:
        case 33:
          for (char16_t letter : {item.Var1, item.Var2}) {
            EXPECT_TRUE(letter != u'm' && letter != u'w');
          }
          if (variante == 32) { EXPECT_LE(hn, 59); }
          if (variante == 33) { EXPECT_LE(hn, 19); }
          break;
        // The other variants set no limits that are checked here.
        default: break;
      }
    });
  }
}

}  // namespace
}  // namespace kalkora::fractions
