// Preparing the items of a polynomial window, and the letters its answer fields accept.

#include <gtest/gtest.h>

#include "base/random.h"
#include "base/selection.h"
#include "topics/polynomials/items/polynomial_items.h"
#include "topics/polynomials/items/polynomial_record.h"

namespace kalkora {
namespace {

// The fixture gives every test a fixed random seed and default items in polynomials::Polynom, and
// it resets the selection afterwards, so no test depends on what an earlier one left behind.
class PreparePolynomItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRandomSeed(7);
    // The items are cleared in place, so flags and answers set by a previous test cannot leak into
    // this one.
    for (TPolynom& item : polynomials::Polynom) item = TPolynom{};
  }
  // Tests set selection::selLevel directly, so it is reset here after each test.
  void TearDown() override { selection::ResetSelection(); }
};

TEST_F(PreparePolynomItemsTest, FillsTheFirstItemsAndSetsTheFlags) {
  // Every item is first marked Richtig and Gezeigt, so the test can tell the prepared items (flags
  // cleared) from the untouched ones (flags still set).
  for (TPolynom& item : polynomials::Polynom) {
    item.Richtig = true;
    item.Gezeigt = true;
  }
  selection::selLevel = 2;
  PreparePolynomItems(3, 1);
  // Items are numbered from 1, so a count of 3 covers items 1, 2 and 3.
  for (int i = 1; i <= 3; ++i) {
    const TPolynom& item = polynomials::Polynom[static_cast<std::size_t>(i)];
    EXPECT_TRUE(item.Aktiv);
    EXPECT_FALSE(item.Richtig);
    EXPECT_FALSE(item.Gezeigt);
    EXPECT_FALSE(item.Antwort.empty());
    EXPECT_GE(item.Variante, 1);
    EXPECT_LE(item.Variante, 5);  // PolynomMonom2
  }
  // Items 4 and 5 lie beyond the count of 3, so they stay inactive with an empty answer.
  for (int i = 4; i <= 5; ++i) {
    const TPolynom& item = polynomials::Polynom[static_cast<std::size_t>(i)];
    EXPECT_FALSE(item.Aktiv);
    EXPECT_TRUE(item.Richtig);  // untouched
    EXPECT_TRUE(item.Antwort.empty());
  }
}

TEST_F(PreparePolynomItemsTest, TheLevelChoosesTheGenerator) {
  selection::selLevel = 3;
  PreparePolynomItems(5, 3);  // Binome3: a product form
  // Level 3 of kind 3 fills all five items, so every answer must start with an opening bracket.
  for (const TPolynom& item : polynomials::Polynom) {
    EXPECT_EQ(item.Antwort.front(), u'(');
  }
  selection::selLevel = 1;
  PreparePolynomItems(5, 2);  // PolynomPolynom1: one letter, a square first
  for (const TPolynom& item : polynomials::Polynom) {
    // The expected text is the item's first letter followed by "^2".
    EXPECT_NE(item.Antwort.find(Text{item.Var1, u'^', u'2'}), Text::npos);
  }
}

TEST_F(PreparePolynomItemsTest, CompletingFormulasHasAGeneratorAtEachLevel) {
  // Kind 4 (worked examples only): formulas with "?" in their gaps over the completed ones.
  for (int level = 1; level <= 3; ++level) {
    selection::selLevel = level;
    PreparePolynomItems(3, 4);
    // Each level gives a task with a "?" gap and a solution without one; a second letter appears
    // only from level 2 on.
    for (int i = 1; i <= 3; ++i) {
      const TPolynom& item = polynomials::Polynom[static_cast<std::size_t>(i)];
      EXPECT_TRUE(item.Aktiv);
      EXPECT_NE(item.AufgabeMarkup.find(u'?'), Text::npos);
      EXPECT_EQ(item.LoesungMarkup.find(u'?'), Text::npos);
      EXPECT_EQ(item.Var2 != 0, level >= 2);
    }
  }
}

TEST_F(PreparePolynomItemsTest, AKindWithoutGeneratorsLeavesTheItemsInactive) {
  selection::selLevel = 1;
  // Kinds 0 and 6 and level 0 each produce no active item.
  for (int kind : {0, 6}) {
    PreparePolynomItems(5, kind);
    for (const TPolynom& item : polynomials::Polynom) EXPECT_FALSE(item.Aktiv);
  }
  selection::selLevel = 0;
  PreparePolynomItems(5, 1);
  for (const TPolynom& item : polynomials::Polynom) EXPECT_FALSE(item.Aktiv);
  selection::selLevel = 1;
  PreparePolynomItems(9, 5);  // at most the five items there are
  for (const TPolynom& item : polynomials::Polynom) EXPECT_TRUE(item.Aktiv);
}

TEST(PolynomAnswerLettersTest, ByKindLevelAndVariante) {
  TPolynom item;
  item.Var1 = u'a';
  item.Var2 = u'b';
  item.Var3 = u'c';
  item.Var4 = u'd';
  // Each case pairs a kind, level and Variante with the exact letters expected; kind 5 adds
  // brackets, and kinds 4 and 0 give an empty string.
  const struct {
    int kind, level, variante;
    const char16_t* letters;
  } cases[] = {
      {1, 1, 1, u"abc"},    {1, 1, 2, u"abc"},   {1, 1, 3, u"abcd"},  {1, 1, 4, u"abcd"},
      {1, 2, 3, u"ab"},     {1, 3, 1, u"ab"},    {1, 3, 4, u"ab"},    {1, 3, 5, u"a"},
      {1, 3, 6, u"a"},      {2, 1, 2, u"a"},     {2, 2, 4, u"ab"},    {2, 3, 1, u"a"},
      {3, 1, 1, u"a"},      {3, 2, 5, u"ab"},    {3, 3, 9, u"ab()"},  {5, 1, 1, u"ab()"},
      {5, 1, 2, u"a()"},    {5, 1, 3, u"ab()"},  {5, 1, 4, u"ab()"},  {5, 1, 5, u"abc()"},
      {5, 1, 6, u"a()"},    {5, 1, 7, u"abc()"}, {5, 1, 8, u"abc()"}, {5, 2, 1, u"abcd()"},
      {5, 3, 2, u"abcd()"}, {4, 1, 1, u""},      {0, 1, 1, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.level << " " << c.variante);
    item.Variante = c.variante;
    EXPECT_EQ(PolynomAnswerLetters(c.kind, c.level, item), c.letters);
  }
  // A letter the record does not hold is left out.
  item.Var2 = 0;
  item.Variante = 1;
  EXPECT_EQ(PolynomAnswerLetters(3, 3, item), u"a()");
}

}  // namespace
}  // namespace kalkora
