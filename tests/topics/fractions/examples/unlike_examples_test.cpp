// The unlike-denominator worked examples: the builders make items as sound as the exercise's
// (the same checks), and the four steps of the page show true equations: each denominator
// equals its factorisation, the main denominator its power notation, and task = extended =
// multiplied out = result (= cancelled) down the lines under the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/random.h"
#include "examples/example_checks.h"
#include "items/generator_checks.h"
#include "topics/fractions/examples/example_writing.h"
#include "topics/fractions/examples/fraction_examples.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_writing.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/examples/unlike_example_page.h"
#include "unlike_denominators/unlike_checks.h"

namespace kalkora::fractions {
namespace {

using test::UnlikeGenerator;

// The terms of the result numerator by level and variant: a number where only numbers stand
// over one letter, three terms for a quadratic result or three fractions in two letters.
std::size_t ResultTerms(int level, int variante) {
  static const std::map<int, std::size_t> kTerms{
      {11, 1}, {12, 1}, {13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 3},
      {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {31, 3},
      {32, 2}, {33, 2}, {34, 2}, {35, 2}, {36, 2}, {37, 2}, {38, 3},
  };
  return kTerms.at(10 * level + variante);
}

// The variants whose result may be cancelled by a number.
bool MayCancel(int level, int variante) {
  static const std::set<int> kCancelling{11, 12, 16, 21, 22, 23, 32, 33, 34};
  return kCancelling.count(10 * level + variante) > 0;
}

class UnlikeExampleTest : public testing::TestWithParam<int> {
 protected:
  const UnlikeGenerator& builder() const { return test::UnlikeExampleBuilders()[GetParam()]; }
};

TEST_P(UnlikeExampleTest, EveryVariantGivesASoundItem) {
  std::set<int> variants;
  LongestUnlikeDraws = 0;
  test::ForManyUnlikeItems(
      builder(), 2101 + static_cast<std::uint32_t>(GetParam()), [&](const TBruchM& item) {
        ASSERT_GE(item.Variante, 1);
        ASSERT_LE(item.Variante, builder().variants);
        variants.insert(item.Variante);
        test::ExpectSoundItem(item, ResultTerms(builder().level, item.Variante));
        if (!MayCancel(builder().level, item.Variante)) {
          EXPECT_FALSE(item.Kenn[1]);
        }
      });
  EXPECT_EQ(static_cast<int>(variants.size()), builder().variants);
  EXPECT_LE(LongestUnlikeDraws, 10000);
}

TEST_P(UnlikeExampleTest, EachStartsFromAFreshRecord) {
  test::ExpectFreshRecord(builder().generate);
}

// Where the page's equations are read: each row of the table on its own, the lines under it
// as one chain.
void ExpectPageHolds(const TBruchM& item, const UnlikeExamplePage& page) {
  for (const ExampleRow& cell : page.cells) {
    bool hasEquals = false;
    for (const RowPiece& piece : cell.pieces)
      hasEquals = hasEquals || piece.form == PieceForm::Equals;
    if (hasEquals) test::ExpectEquationsHold({cell});
  }
  test::ExpectEquationsHold(page.lines);
  // The factor of fraction i stands in its row in the fraction's colour, and it is what the
  // denominator lacks of the main denominator.
  const char16_t markers[] = {u'#', u'_', u'~'};
  const TUngleich& u = item.Ungleich;
  for (int i = 1; i <= item.Anzahl; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const ExampleRow& factor = page.cells[static_cast<std::size_t>(item.Anzahl + i)];
    ASSERT_EQ(factor.pieces.size(), 1u);
    EXPECT_EQ(factor.y, UnlikeTableRowY(i));
    const auto marked = test::MarkedParts(factor.pieces[0].texts[0], markers[i - 1]);
    ASSERT_EQ(marked.size(), 1u);
    const Text letters = test::LettersIn({u.HN, u.Nenner[at]});
    test::ExpectSameValues([&](const test::LetterValues& v) { return test::ValueOf(marked[0], v); },
                           [&](const test::LetterValues& v) {
                             return test::ValueOf(u.HN, v) / test::ValueOf(u.Nenner[at], v);
                           },
                           letters);
  }
}

// 600 examples of each level (every variant many times): reading the equations back through
// the evaluator is what takes the time.
TEST_P(UnlikeExampleTest, EveryStepShowsTrueEquations) {
  SetRandomSeed(2201 + static_cast<std::uint32_t>(GetParam()));
  std::set<int> variants;
  for (int n = 0; n < 600 && !testing::Test::HasFailure(); ++n) {
    builder().generate(1);
    const TBruchM& item = Bruch[1];
    SCOPED_TRACE(test::UnlikeTrace(item));
    variants.insert(item.Variante);
    const int count = item.Anzahl;
    for (int step = 1; step <= kUnlikeExampleSteps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      const UnlikeExamplePage page = UnlikeExampleAt(item, step);
      EXPECT_EQ(page.table.rows, count + 1);
      // Steps 1, 3, 4 add a line under the table, step 2 the main denominator and the factors
      // to the table.
      const std::size_t lines[] = {0, 1, 1, 2, 3};
      EXPECT_EQ(page.lines.size(), lines[step]);
      EXPECT_EQ(page.cells.size(), static_cast<std::size_t>(step == 1 ? count : 2 * count + 1));
      for (const ExampleRow& line : page.lines) {
        EXPECT_EQ(line.pieces.back().form == PieceForm::Equals,
                  &line != &page.lines.back() || step < 4);
      }
      if (step == 4) ExpectPageHolds(item, page);
    }
  }
  ClearFixedRandomSeed();
  EXPECT_EQ(static_cast<int>(variants.size()), builder().variants);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlikeExampleTest, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(test::UnlikeExampleBuilders()[info.param].name);
                         });

// The Part's example: 8/(s^2 – 16) + 10/(s + 4) with the main denominator (s – 4)·(s + 4), the
// factors 1 and s – 4, and the result (10·s – 32)/((s – 4)·(s + 4)).
TEST(UnlikeExamplePage, ThePartsExampleReadsAsOnTheBlackboard) {
  SetRandomSeed(5);
  TBruchM& item = Bruch[1];
  for (int n = 0; n < 20000; ++n) {
    AddSubUngleichM2(1);
    if (item.Variante == 4 && item.Ungleich.Zaehler[1] == u"8" &&
        item.Ungleich.Zaehler[2] == u"10" &&
        item.Ungleich.Nenner[1] == Write(item.Var1, u"^2 – 16") && item.Ungleich.Zeichen1 == u'+' &&
        item.Ungleich.Nenner[2] == Write(item.Var1, u" + 4")) {
      break;
    }
  }
  ClearFixedRandomSeed();
  ASSERT_EQ(item.Variante, 4);
  ASSERT_EQ(item.Ungleich.Zaehler[1], u"8");
  const char16_t s = item.Var1;
  const UnlikeExamplePage page = UnlikeExampleAt(item, 4);
  const auto texts = [](const ExampleRow& row) {
    std::vector<Text> all;
    for (const RowPiece& piece : row.pieces) {
      for (const Text& text : piece.texts) all.push_back(text);
    }
    return all;
  };
  EXPECT_EQ(texts(page.cells[0]), (std::vector<Text>{Write(s, u"^2 – 16"), u"=",
                                                     Write(u'(', s, u" – 4)·(", s, u" + 4)")}));
  EXPECT_EQ(texts(page.cells[1]), std::vector<Text>{Write(s, u" + 4")});  // nothing to factor
  EXPECT_EQ(texts(page.cells[2]), std::vector<Text>{Write(u'(', s, u" – 4)·(", s, u" + 4)")});
  EXPECT_EQ(texts(page.cells[3]), std::vector<Text>{u"#1#"});
  EXPECT_EQ(texts(page.cells[4]), std::vector<Text>{Write(u'_', s, u" – 4_")});
  const std::vector<Text> last = texts(page.lines[2]);
  EXPECT_EQ(last.back(), Write(u'(', s, u" – 4)·(", s, u" + 4)"));
  EXPECT_EQ(last[last.size() - 2], Write(u"10·", s, u" – 32"));
}

// A result with a negative leading coefficient is written with its minus before the fraction.
TEST(UnlikeExamplePage, ANegativeResultHasItsMinusBeforeTheFraction) {
  SetRandomSeed(7);
  int negative = 0;
  for (int n = 0; n < 3000; ++n) {
    AddSubUngleichM1(1);
    const TBruchM& item = Bruch[1];
    const UnlikeExamplePage page = UnlikeExampleAt(item, 4);
    const std::vector<RowPiece>& pieces = page.lines.back().pieces;
    const auto equals = std::find_if(pieces.begin(), pieces.end(), [](const RowPiece& piece) {
      return piece.form == PieceForm::Equals;
    });
    ASSERT_NE(equals, pieces.end());
    const RowPiece& afterEquals = *(equals + 1);
    const bool minus = item.Ungleich.Ergebnis.front() == u'–';
    EXPECT_EQ(afterEquals.form == PieceForm::Sign, minus) << test::UnlikeTrace(item);
    if (!minus) continue;
    ++negative;
    EXPECT_EQ(afterEquals.texts[0], u"–");
    EXPECT_NE((equals + 2)->texts[0].front(), u'–');
  }
  ClearFixedRandomSeed();
  EXPECT_GT(negative, 100);
}

// The monomial of each summand of a sum, in the order written.
std::vector<test::Monomial> MonomialsInOrder(TextView sum) {
  std::vector<test::Monomial> monomials;
  for (const Text& summand : test::Summands(sum)) {
    const std::optional<test::Polynomial> term = test::ReadPolynomial(summand);
    if (!term || term->terms.size() != 1) return {};
    monomials.push_back(term->terms.begin()->first);
  }
  return monomials;
}

int Degree(const test::Monomial& monomial) {
  int degree = 0;
  for (const auto& [letter, exponent] : monomial) degree += exponent;
  return degree;
}

// The result after the multiplied-out fractions of the last line (and the cancelled result
// after it): its numerator as drawn, and whether a minus stands before its fraction.
struct ShownResult {
  Text numerator;
  Text denominator;
  bool minusBefore = false;
};

std::vector<ShownResult> ShownResults(const TBruchM& item) {
  const UnlikeExamplePage page = UnlikeExampleAt(item, kUnlikeExampleSteps);
  const std::vector<RowPiece>& pieces = page.lines.back().pieces;
  std::vector<ShownResult> results;
  int fractions = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (pieces[k].form != PieceForm::Fraction || ++fractions <= item.Anzahl) continue;
    const bool minus = pieces[k - 1].form == PieceForm::Sign && pieces[k - 1].texts[0] == u"–";
    results.push_back({pieces[k].texts[0], pieces[k].texts[1], minus});
  }
  return results;
}

// Many examples of every level: the result numerator (and its cancelled form) stands in two
// letters with its terms in the order in which the multiplied-out numerators bring them, in one
// letter by falling powers; a minus stands before its fraction exactly when its first term, in
// that order, is negative; and with that minus it still equals the task. Each expectation is
// computed from the multiplied-out numerators and the task as drawn, read back as polynomials.
TEST(UnlikeExamplePage, AResultKeepsTheOrderOfTheExtendedNumeratorsAndItsTrueSign) {
  std::map<int, int> twoLetterResults;  // by level
  for (int level = 1; level <= 3; ++level) {
    SetRandomSeed(2301 + static_cast<std::uint32_t>(level));
    for (int n = 0; n < 1500 && !testing::Test::HasFailure(); ++n) {
      test::UnlikeExampleBuilders()[level - 1].generate(1);
      const TBruchM& item = Bruch[1];
      const TUngleich& u = item.Ungleich;
      SCOPED_TRACE(test::UnlikeTrace(item));
      // The collected sum of the multiplied-out numerators, and their terms in order.
      test::Polynomial sum;
      std::vector<test::Monomial> order;
      for (int i = 1; i <= item.Anzahl; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int sign = i == 1 ? 1 : test::SignValue(i == 2 ? u.Zeichen1 : u.Zeichen2);
        const std::optional<test::Polynomial> extended = test::ReadPolynomial(u.NeuZaehler[at]);
        ASSERT_TRUE(extended.has_value());
        sum = sign > 0 ? sum + *extended : sum - *extended;
        for (const test::Monomial& m : MonomialsInOrder(u.NeuZaehler[at])) {
          if (std::find(order.begin(), order.end(), m) == order.end()) order.push_back(m);
        }
      }
      const bool twoLetters = sum.letters().size() == 2;
      twoLetterResults[level] += twoLetters ? 1 : 0;
      std::erase_if(order, [&](const test::Monomial& m) { return sum.coefficient(m) == 0; });
      if (!twoLetters) {
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return Degree(a) > Degree(b); });
      }
      const bool negative = sum.coefficient(order.front()) < 0;

      const std::vector<ShownResult> results = ShownResults(item);
      ASSERT_EQ(results.size(), item.Kenn[1] ? 2u : 1u);
      const Text letters = test::ItemLetters(item);
      for (const ShownResult& result : results) {
        EXPECT_EQ(MonomialsInOrder(result.numerator), order) << Utf8FromText(result.numerator);
        EXPECT_EQ(result.minusBefore, negative) << Utf8FromText(result.numerator);
        EXPECT_NE(result.numerator.front(), kDisplayMinus);
        test::ExpectSameValues(
            [&](const test::LetterValues& v) {
              double task = 0;
              for (int i = 1; i <= item.Anzahl; ++i) {
                const auto at = static_cast<std::size_t>(i);
                const int sign = i == 1 ? 1 : test::SignValue(i == 2 ? u.Zeichen1 : u.Zeichen2);
                task += sign * test::ValueOf(u.Zaehler[at], v) / test::ValueOf(u.Nenner[at], v);
              }
              return task;
            },
            [&](const test::LetterValues& v) {
              const double value =
                  test::ValueOf(result.numerator, v) / test::ValueOf(result.denominator, v);
              return result.minusBefore ? -value : value;
            },
            letters);
      }
    }
    ClearFixedRandomSeed();
  }
  EXPECT_GT(twoLetterResults[1], 300);
  EXPECT_GT(twoLetterResults[3], 200);
}

TEST(UnlikeExamplePage, NegatedSumTurnsEverySign) {
  const std::vector<std::pair<Text, Text>> cases{{u"–7", u"7"},
                                                 {u"7", u"–7"},
                                                 {u"–3·x + 5", u"3·x – 5"},
                                                 {u"2·x^2 – x – 4", u"–2·x^2 + x + 4"}};
  for (const auto& [sum, negated] : cases) EXPECT_EQ(NegatedSum(sum), negated);
}

}  // namespace
}  // namespace kalkora::fractions
