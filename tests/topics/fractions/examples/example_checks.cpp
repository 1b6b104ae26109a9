/*
 * Implements the helpers that the fraction example tests share. ForManyExamples and
 * ExpectEveryVariant run a builder from a fixed seed and read what it wrote into the global Bruch
 * records. ExpectFreshRecord builds the same seed twice, once over an emptied record and once over
 * a record full of leftovers, and compares the two field by field. Unmarked, MarkedParts and
 * ExpectFinishedText read the colour markers. EquationSides turns chain rows into plain
 * expressions split at each Equals piece, and ExpectEquationsHold compares each pair of
 * neighbouring sides at sampled letter values.
 */
#include "examples/example_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "base/random.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_writing.h"

namespace kalkora::fractions::test {

namespace {
// A marked part sits between two equal characters from this set, so a finished text holds each of
// them an even number of times.
constexpr TextView kMarkers = u"#_~$§ß";
bool IsMarker(char16_t ch) { return kMarkers.find(ch) != TextView::npos; }
bool IsLetter(char16_t ch) { return ch >= u'a' && ch <= u'z'; }
}  // namespace

// Empty slots are left out to keep the trace short. Text is read from slot 0 and Daten from slot
// 1.
std::string ExampleTrace(const TBruchM& item) {
  std::string trace = "Variante " + std::to_string(item.Variante);
  for (std::size_t slot = 0; slot <= TextSlots::kLast; ++slot) {
    if (!item.Text[slot].empty()) {
      trace += " T" + std::to_string(slot) + "=" + Utf8FromText(item.Text[slot]);
    }
  }
  for (std::size_t slot = 1; slot <= item.Daten.size(); ++slot) {
    if (!item.Daten[slot].empty()) {
      trace += " D" + std::to_string(slot) + "=" + Utf8FromText(item.Daten[slot]);
    }
  }
  trace += item.Schalter ? " Schalter" : "";
  trace += " Anzahl " + std::to_string(item.Anzahl);
  return trace;
}

// The record index cycles 1, 2, 3, 1, … (n = 0 gives 1, n = 3 gives 1 again). Each check reads
// Bruch[index] straight after the builder has filled it.
void ForManyExamples(std::uint32_t seed, void (*builder)(int),
                     const std::function<void(const TBruchM&)>& check) {
  SetRandomSeed(seed);
  for (int n = 0; n < kExamplesPerBuilder; ++n) {
    const int index = n % 3 + 1;
    builder(index);
    const TBruchM& item = Bruch[static_cast<std::size_t>(index)];
    SCOPED_TRACE(ExampleTrace(item));
    check(item);
    // HasFailure counts every failure in the current test so far, so in a loop over several
    // builders a failure in one also ends each later call after its first example.
    if (testing::Test::HasFailure()) return;
  }
}

// 40 builds per variant (240 for count 6) on record 1 from seed 77. Comparing the sets requires
// every variant 1 … count to appear and none outside that range.
void ExpectEveryVariant(void (*builder)(int), int count) {
  std::set<int> seen;
  SetRandomSeed(77);
  for (int n = 0; n < 40 * count; ++n) {
    builder(1);
    seen.insert(Bruch[1].Variante);
  }
  std::set<int> expected;
  for (int v = 1; v <= count; ++v) expected.insert(v);
  EXPECT_EQ(seen, expected);
}

// Removes every marker character wherever it stands, whether or not it is paired.
Text Unmarked(TextView text) {
  Text result;
  for (char16_t ch : text) {
    if (!IsMarker(ch)) result += ch;
  }
  return result;
}

// Markers pair up left to right: the first opens, the second closes, the third opens again. For
// "x^3·#x#" this gives {"x"}. A final marker with no partner is ignored, and two adjacent markers
// give an empty part.
std::vector<Text> MarkedParts(TextView text, char16_t marker) {
  std::vector<Text> parts;
  std::size_t open = text.find(marker);
  while (open != TextView::npos) {
    const std::size_t close = text.find(marker, open + 1);
    if (close == TextView::npos) break;
    parts.emplace_back(text.substr(open + 1, close - open - 1));
    open = text.find(marker, close + 1);
  }
  return parts;
}

// Parity is checked for each marker separately, and the display-form checks then run on the text
// with all markers removed.
void ExpectFinishedText(TextView text) {
  const std::string shown = Utf8FromText(text);
  for (char16_t marker : kMarkers) {
    EXPECT_EQ(std::count(text.begin(), text.end(), marker) % 2, 0) << "unclosed mark in " << shown;
  }
  const Text plain = Unmarked(text);
  ExpectDisplayForm(plain);
  ExpectNoUnitCoefficient(plain);
}

// The std::set sorts the letters and drops repeats, so {"b·a", "a + c"} gives "abc".
Text LettersIn(std::initializer_list<TextView> texts) {
  std::set<char16_t> letters;
  for (TextView text : texts) {
    for (char16_t ch : text) {
      if (IsLetter(ch)) letters.insert(ch);
    }
  }
  return Text(letters.begin(), letters.end());
}

// Markers are dropped before evaluation. A zero denominator yields an infinite or NaN double
// rather than an error.
double ValueOfFraction(TextView numerator, TextView denominator, const LetterValues& values) {
  return ValueOf(Unmarked(numerator), values) / ValueOf(Unmarked(denominator), values);
}

namespace {

// The outer brackets keep the whole fraction as one operand inside a longer side, e.g. "a" over "b
// + 1" gives "((a)/(b + 1))".
Text Quotient(TextView numerator, TextView denominator) {
  return Write(u"((", Unmarked(numerator), u")/(", Unmarked(denominator), u"))");
}

Text Operator(TextView op) {
  if (op == u":") return u" / ";
  return Write(u' ', op, u' ');
}

}  // namespace

// An Equals piece closes the side built so far, even when that side is empty. A pair or triple
// piece closes its own side, so it stands as one complete side. Placed rows are skipped.
std::vector<Text> EquationSides(const std::vector<ExampleRow>& rows) {
  std::vector<Text> sides;
  Text side;
  const auto close = [&] {
    sides.push_back(side);
    side.clear();
  };
  for (const ExampleRow& row : rows) {
    if (row.placement != RowPlacement::Chain) continue;
    for (const RowPiece& piece : row.pieces) {
      const auto& t = piece.texts;
      switch (piece.form) {
        case PieceForm::Equals: close(); break;
        case PieceForm::Sign: side += Operator(t[0]); break;
        case PieceForm::Markup:
        case PieceForm::Markup6:
        case PieceForm::Markup3: {
          Text text = Unmarked(t[0]);
          // ":" is rewritten as "/" so that ValueOf reads it as division.
          std::replace(text.begin(), text.end(), u':', u'/');
          side += Write(u'(', text, u')');
          break;
        }
        case PieceForm::Fraction:
        case PieceForm::PowerFraction:
        case PieceForm::Fraction6: side += Quotient(t[0], t[1]); break;
        case PieceForm::FractionPair6:
          side += Write(Quotient(t[0], t[1]), Operator(t[2]), Quotient(t[3], t[4]));
          close();
          break;
        case PieceForm::FractionTriple6:
          side += Write(Quotient(t[0], t[1]), Operator(t[2]), Quotient(t[3], t[4]), Operator(t[5]),
                        Quotient(t[6], t[7]));
          close();
          break;
        case PieceForm::SymbolMixed:
        case PieceForm::TextWithFraction:
        case PieceForm::Arrow: ADD_FAILURE() << "a condition in a chain"; break;
      }
    }
  }
  if (!side.empty()) close();
  return sides;
}

// Trials are skipped where the left side is not finite or exceeds 1e12 (near a pole). The right
// side must then be finite and within 1e-7 of max(1, |left|). At least three of the five trials
// must count.
void ExpectEquationsHold(const std::vector<ExampleRow>& rows) {
  const std::vector<Text> sides = EquationSides(rows);
  ASSERT_GE(sides.size(), 2u) << "no equation";
  for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
    const Text& left = sides[i];
    const Text& right = sides[i + 1];
    SCOPED_TRACE(Utf8FromText(left) + "  =  " + Utf8FromText(right));
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    // Five sets of letter values (neither integers nor 0): sides that are equal there are
    // equal rational functions of the small degrees the examples have, all but by accident.
    const Text letters = LettersIn({left, right});
    int counted = 0;
    for (int trial = 0; trial < 5; ++trial) {
      const LetterValues values = SampleValues(letters, trial);
      const double expected = ValueOf(left, values);
      if (!std::isfinite(expected) || std::abs(expected) > 1e12) continue;
      const double actual = ValueOf(right, values);
      ASSERT_TRUE(std::isfinite(actual)) << "trial " << trial;
      EXPECT_NEAR(actual, expected, 1e-7 * std::max(1.0, std::abs(expected))) << "trial " << trial;
      ++counted;
    }
    EXPECT_GE(counted, 3);
  }
}

// The checks run from cheapest to most costly. First a common content (6·x and 4 share 2), then a
// letter with positive minimum exponent in both (x^2 + x and x·y share x), then a factor that
// appears in both factorisations. Iterating only a's letters suffices, because a common letter
// must occur in a.
bool ShareAFactor(const Polynomial& a, const Polynomial& b) {
  if (std::gcd(a.content(), b.content()) > 1) return true;
  for (char16_t letter : a.letters()) {
    if (a.minExponent(letter) > 0 && b.minExponent(letter) > 0) return true;
  }
  const Factorisation fa = Factorise(a);
  const Factorisation fb = Factorise(b);
  for (const auto& [factor, count] : fa.factors) {
    if (fb.factors.count(factor) > 0) return true;
  }
  return false;
}

namespace {

// Covers every field that ExpectFreshRecord fills with leftovers. It also compares Variante, which
// is not overwritten.
void ExpectSameRecord(const TBruchM& a, const TBruchM& b) {
  for (std::size_t slot = 0; slot <= TextSlots::kLast; ++slot) {
    EXPECT_EQ(a.Text[slot], b.Text[slot]) << "Text " << slot;
  }
  for (std::size_t slot = 1; slot <= a.Daten.size(); ++slot) {
    EXPECT_EQ(a.Daten[slot], b.Daten[slot]) << "Daten " << slot;
  }
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(a.Kenn[k], b.Kenn[k]) << "Kenn " << k;
  EXPECT_EQ(a.Schalter, b.Schalter);
  EXPECT_EQ(a.Anzahl, b.Anzahl);
  EXPECT_EQ(a.Variante, b.Variante);
  EXPECT_EQ(a.Op1, b.Op1);
  EXPECT_EQ(a.Op2, b.Op2);
  EXPECT_EQ(a.Ungleich.HN, b.Ungleich.HN);
}

}  // namespace

// The clean copy is taken from a default-constructed record. Any field the builder leaves unset
// then keeps its leftover value ("alt", true, 3, ":", "–") in the second build and differs from
// the copy.
void ExpectFreshRecord(void (*builder)(int)) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Bruch[2] = TBruchM{};
    SetRandomSeed(seed);
    builder(2);
    const TBruchM clean = Bruch[2];

    TBruchM& leftover = Bruch[2];
    for (std::size_t slot = 0; slot <= TextSlots::kLast; ++slot) leftover.Text[slot] = u"alt";
    for (std::size_t slot = 1; slot <= leftover.Daten.size(); ++slot) leftover.Daten[slot] = u"alt";
    for (std::size_t k = 1; k <= 4; ++k) leftover.Kenn[k] = true;
    leftover.Schalter = true;
    leftover.Anzahl = 3;
    leftover.Op1 = u':';
    leftover.Op2 = u'–';
    leftover.Ungleich.HN = u"alt";
    // Reseeding makes the second build draw the same random numbers as the first, so any
    // difference comes only from the leftovers.
    SetRandomSeed(seed);
    builder(2);
    SCOPED_TRACE(ExampleTrace(clean));
    ExpectSameRecord(Bruch[2], clean);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace kalkora::fractions::test
