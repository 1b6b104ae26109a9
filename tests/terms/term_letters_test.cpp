/*
 * Tests the letter substitutions and markings of terms against tables of texts, and checks that
 * RandomLetter draws exactly the letters the letter-set tests assume. The random tests fix the
 * seed and clear it at the end, so their draws are the same on every run.
 */
#include "terms/term_letters.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "base/random.h"
#include "letter_sets.h"
#include "terms/term_forms.h"

namespace kalkora {
namespace {

TEST(SubstituteLetter, Table) {
  EXPECT_EQ(SubstituteLetter(u"3*x + 5", u'x', -2), u"3*-2 + 5");  // no parentheses
  EXPECT_EQ(SubstituteLetter(u"3*x + 5", u'x', 4), u"3*4 + 5");
  EXPECT_EQ(SubstituteLetter(u"x*x - x", u'x', 10), u"10*10 - 10");
  // A letter absent from the term leaves the term unchanged.
  EXPECT_EQ(SubstituteLetter(u"3*a", u'x', 1), u"3*a");
  EXPECT_EQ(SubstituteLetter(u"", u'x', 1), u"");
}

TEST(SubstituteLetters, SubstituteInTheOrderOfTheLetters) {
  EXPECT_EQ(SubstituteLetters(u"2*a - b", u'a', u'b', 0, 1), u"2*0 - 1");
  // letter2 is substituted after letter1, so it also meets the digits written for letter1.
  EXPECT_EQ(SubstituteLetters(u"a + b", u'a', u'1', 1, 7), u"7 + b");
  // Three letters, each replaced by its own value.
  EXPECT_EQ(SubstituteLetters3(u"a*b*c", u'a', u'b', u'c', 2, -3, 4), u"2*-3*4");
}

TEST(SubstituteMarked, Table) {
  // A substituted value is marked with "#" on both sides, and a negative one is also bracketed;
  // the display form then shows its minus as an en dash.
  EXPECT_EQ(SubstituteMarked(u"3·x + 5", u'x', -2), u"3·#(-2)# + 5");
  EXPECT_EQ(ToDisplayForm(SubstituteMarked(u"3·x + 5", u'x', -2)), u"3·#(–2)# + 5");
  EXPECT_EQ(SubstituteMarked(u"3·x + 5", u'x', 4), u"3·#4# + 5");
  // Zero is not negative, so it stays unbracketed.
  EXPECT_EQ(SubstituteMarked(u"x^2", u'x', 0), u"#0#^2");
  EXPECT_EQ(SubstituteMarked(u"x – x", u'x', -10), u"#(-10)# – #(-10)#");
  EXPECT_EQ(SubstituteMarked2(u"2·a – b", u'a', u'b', 3, -1), u"2·#3# – #(-1)#");
}

TEST(SubstituteTermMarked, EveryXWithoutParentheses) {
  // The given text goes in as it is, brackets included, and only x is replaced.
  EXPECT_EQ(SubstituteTermMarked(u"2·x + x^2", u"(–3)"), u"2·#(–3)# + #(–3)#^2");
  EXPECT_EQ(SubstituteTermMarked(u"2·y", u"5"), u"2·y");
}

TEST(MarkLetters, Table) {
  // letter1 is marked with "#", letter2 with "_".
  EXPECT_EQ(MarkLetters(u"3·a – 2·b + a", u'a', u'b'), u"3·#a# – 2·_b_ + #a#");
  EXPECT_EQ(MarkLetters(u"3·c", u'a', u'b'), u"3·c");
  EXPECT_EQ(MarkLetters(u"a·a", u'a', u'a'), u"#a#·#a#");  // letter1 is tested first
}

TEST(SwapLetters, Table) {
  EXPECT_EQ(SwapLetters(u"a + b - b + a - a", u'a', u'b', u'5', u'3'), u"5 + 3 - 3 + 5 - 5");
  // A character changed to letter2 is tested against letter2 as well.
  EXPECT_EQ(SwapLetters(u"ab", u'a', u'b', u'b', u'c'), u"cc");
  // A character that letter2 turns into letter1 is not changed again.
  EXPECT_EQ(SwapLetters(u"ab", u'a', u'b', u'x', u'a'), u"xa");
}

TEST(RandomLetter, NeverLAndEveryOtherLetterEquallyOften) {
  std::array<int, 26> counts{};
  constexpr int kDraws = 50000;
  // Five seeds of 10000 draws each: 50000 in all over 25 letters.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SetRandomSeed(seed);
    for (int i = 0; i < kDraws / 5; ++i) {
      const char16_t letter = RandomLetter();
      ASSERT_GE(letter, u'a');
      ASSERT_LE(letter, u'z');
      ASSERT_NE(letter, u'l');
      ++counts[static_cast<std::size_t>(letter - u'a')];
    }
  }
  // 2000 expected per letter, standard deviation about 44.
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i == static_cast<std::size_t>(u'l' - u'a')) {
      EXPECT_EQ(counts[i], 0);
    } else {
      // The bounds of ±250 around 2000 lie more than five standard deviations out.
      EXPECT_GT(counts[i], 1750) << static_cast<char>('a' + i);
      EXPECT_LT(counts[i], 2250) << static_cast<char>('a' + i);
    }
  }
  ClearFixedRandomSeed();
}

// The tests that run their cases with every letter use exactly the letters drawn here.
TEST(RandomLetter, TheTestsLetterSetsHoldEveryDrawnLetterInEveryPlace) {
  SetRandomSeed(6);
  std::set<char16_t> drawn;
  for (int i = 0; i < 5000; ++i) drawn.insert(RandomLetter());
  ClearFixedRandomSeed();
  // The set sorts the drawn letters, so they compare directly with the alphabetical DrawnLetters
  // text.
  EXPECT_EQ(Text(drawn.begin(), drawn.end()), test::DrawnLetters());
  const std::vector<Text> sets = test::LetterSets();
  // Each of the three places must hold every drawn letter.
  for (std::size_t place = 0; place < 3; ++place) {
    std::set<char16_t> letters;
    for (const Text& set : sets) letters.insert(set.at(place));
    EXPECT_EQ(letters, drawn) << "place " << place;
  }
  for (const Text& set : sets) {
    // No set repeats a letter.
    EXPECT_EQ(std::set<char16_t>(set.begin(), set.end()).size(), 3u) << Utf8FromText(set);
  }
}

}  // namespace
}  // namespace kalkora
