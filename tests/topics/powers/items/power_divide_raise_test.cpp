// The division and raising generators over many seeds: every variant and presentation, the
// ranges and redraw conditions (each range met at both ends over the seeds, nothing beyond
// it), fraction answers in lowest terms, and every answer checked against its task by value.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "base/shared_functions.h"
#include "drawn_values.h"
#include "items/power_generator_checks.h"
#include "items/power_value.h"

namespace kalkora::powers {
namespace {

using kalkora::test::DrawnValues;
using kalkora::test::Range;
using test::Describe;
using test::Exponents;
using test::FractionText;
using test::Generate;
using test::HasAnyOf;
using test::Number;
using test::Quotient;
using test::SameValue;
using test::Split;

// Example generators may put the markers ‹#_~› into the display slots, exercise generators may
// not; ExpectDivisionItem checks by this value.
enum class Version { Example, Exercise };

// The leading number of a product text (1 when it starts with a letter).
int LeadingNumber(const Text& product) {
  // The text up to the first dot, or the whole text without one; a part that isn't a number, like
  // ‹z^6›, gives 1, while ‹28·o^10› gives 28.
  const auto dot = product.find(u'·');
  const auto number = Number(product.substr(0, dot));
  return number.value_or(1);
}

// The leading number of a typed answer (‹7n^2› gives 7, ‹y^4› 1).
int LeadingDigits(const Text& answer) {
  // Only the digits at the very front count, so ‹1› gives 1 and ‹x^4› gives 1 as well.
  std::size_t end = 0;
  while (end < answer.size() && answer[end] >= u'0' && answer[end] <= u'9') ++end;
  return end == 0 ? 1 : *Number(answer.substr(0, end));
}

// Letters of a task product (without its coefficient).
Text LettersOf(const Text& product) { return test::LettersInOrder(product); }

// What every division item satisfies, at every level. The coefficients are noted in drawn.
void ExpectDivisionItem(const TPotenz& r, Version version, DrawnValues& drawn) {
  SCOPED_TRACE(Describe(r));
  test::ExpectCommonForms(r);
  // The task is rebuilt as the quotient of slots 8 and 9, and every answer form is checked against
  // it by value, not by text.
  const Text task = Quotient(r.Text[8], r.Text[9]);
  ASSERT_TRUE(r.Antwortart == 1 || r.Antwortart == 2);
  // A fraction answer is exactly one with a denominator in slot 3.
  EXPECT_EQ(r.Antwortart == 2, !r.Text[3].empty());
  const Text answer = r.Antwortart == 2 ? Quotient(r.Text[2], r.Text[3]) : r.Text[2];
  EXPECT_TRUE(SameValue(task, answer));
  EXPECT_TRUE(SameValue(task, FractionText(r.Loesung())));
  EXPECT_TRUE(SameValue(task, FractionText(r.Antwort())));
  // The result slots: slot 11 alone, or slot 11 over slot 12 when 12 is set.
  const Text result = r.Text[12].empty() ? r.Text[11] : Quotient(r.Text[11], r.Text[12]);
  EXPECT_TRUE(SameValue(task, result));

  // The answers are typed: no "·", no leading coefficient 1, no markers.
  for (const Text* typed : {&r.Text[2], &r.Text[3]}) {
    EXPECT_FALSE(HasAnyOf(*typed, u"·#_~ "));
    // A one-character answer may be ‹1›, as the numerator of 1 over x^4; only a longer one may not
    // start with 1.
    if (typed->size() > 1) {
      EXPECT_NE(typed->front(), u'1') << "coefficient 1 typed";
    }
  }
  EXPECT_FALSE(r.Text[11].starts_with(u"1·"));
  // Loesung has one slash for a fraction and none otherwise.
  EXPECT_EQ(std::count(r.Loesung().begin(), r.Loesung().end(), u'/'), r.Antwortart == 2 ? 1 : 0);

  // Lowest terms: the reduced coefficients have no common divisor, and with coefficients in
  // the task they are its coefficients divided by their greatest common divisor.
  EXPECT_EQ(Gcd(LeadingDigits(r.Text[2]), LeadingDigits(r.Text[3].empty() ? u"1" : r.Text[3])), 1);
  const int above = LeadingNumber(r.Text[8]);
  const int below = LeadingNumber(r.Text[9]);
  // An empty denominator counts as 1 in the gcd above (4o^7 over 5: gcd(4, 5) = 1). Only tasks
  // with a number on either side are checked for the coefficients.
  if (above != 1 || below != 1) {
    // Zahl1 over Zahl2 equals above over below, by cross-multiplying: 4·35 = 5·28 = 140 for 28
    // over 35.
    EXPECT_EQ(r.Zahl1 * below, r.Zahl2 * above);
    EXPECT_EQ(Gcd(r.Zahl1, r.Zahl2), 1);
    EXPECT_GE(r.Zahl2, 2);
    // The typed denominator starts with Zahl2.
    EXPECT_EQ(LeadingDigits(r.Text[3]), r.Zahl2);
    // k·p over k·q with k from 2 … 9 and p ≠ q from 2 … 7.
    bool drawable = false;
    // Tries every k, p and q: 28 over 35 is drawable with k = 7, p = 4, q = 5.
    for (int k = 2; k <= 9; ++k) {
      for (int p = 2; p <= 7; ++p) {
        for (int q = 2; q <= 7; ++q) drawable |= p != q && above == k * p && below == k * q;
      }
    }
    EXPECT_TRUE(drawable);
    drawn.Note("above", above);
    drawn.Note("below", below);
    drawn.Note("Zahl1", r.Zahl1);
    drawn.Note("Zahl2", r.Zahl2);
  }

  // Slots 0 and 8 … 12 of an exercise carry no marker at all; an example's may carry ‹#_~› but
  // never ‹$§›.
  if (version == Version::Exercise) {
    for (const int slot : {0, 8, 9, 10, 11, 12}) EXPECT_FALSE(HasAnyOf(r.Text[slot], u"#_~$§"));
  } else {
    for (const int slot : {0, 8, 9, 10, 11, 12}) EXPECT_FALSE(HasAnyOf(r.Text[slot], u"$§"));
  }
}

// The coefficients k·p over k·q (k 2 … 9, p ≠ q 2 … 7) reach 2·2 and 9·7 on both sides; reduced,
// p' is 1 … 7 and q' 2 … 7.
void ExpectCoefficientRanges(const DrawnValues& drawn) {
  // Not every number from 4 to 63 is such a product (5 isn't), so the products are only required
  // to reach both ends, while the reduced values are checked with AreExactly against their ranges.
  EXPECT_TRUE(drawn.Spans("above", 4, 63));
  EXPECT_TRUE(drawn.Spans("below", 4, 63));
  EXPECT_TRUE(drawn.AreExactly("Zahl1", Range(1, 7)));
  EXPECT_TRUE(drawn.AreExactly("Zahl2", Range(2, 7)));
}

void ExpectDivisionLevel1(const std::vector<TPotenz>& records, Version version) {
  // Four variants: 1 and 2 without numbers, 3 and 4 with them, the larger exponent above in 1 and
  // 3.
  test::ExpectAllVariants(records, 4);
  DrawnValues drawn;  // m and n by variant: "m 3" is m in variant 3
  for (const TPotenz& r : records) {
    ExpectDivisionItem(r, version, drawn);
    SCOPED_TRACE(Describe(r));
    const char16_t letter = r.Buchst[1];
    // A blank second letter means the task uses a single letter.
    EXPECT_EQ(r.Buchst[2], u' ');
    EXPECT_EQ(LettersOf(r.Text[8]), Text(1, letter));
    EXPECT_EQ(LettersOf(r.Text[9]), Text(1, letter));
    const int m = Exponents(r.Text[8]).at(0);
    const int n = Exponents(r.Text[9]).at(0);
    const bool coefficients = r.Variante >= 3;
    EXPECT_EQ(LeadingNumber(r.Text[8]) != 1, coefficients);
    // Exponents 2 … 9, up to 11 where numbers stand in the task.
    EXPECT_TRUE(m >= 2 && n >= 2 && m <= (coefficients ? 11 : 9) && n <= (coefficients ? 11 : 9));
    EXPECT_EQ(m > n, r.Variante == 1 || r.Variante == 3);
    // Equal exponents would cancel the letter, so they must never occur.
    EXPECT_NE(m, n);
    // The keys carry the variant, since each variant's m and n have their own range.
    drawn.Note("m " + std::to_string(r.Variante), m);
    drawn.Note("n " + std::to_string(r.Variante), n);
    switch (r.Variante) {
      case 1: EXPECT_EQ(r.Antwortart, 1); break;
      // Variant 2 has the larger exponent below, so the letter goes into the denominator and the
      // numerator is ‹1›: f^4 over f^9 is 1 over f^5.
      case 2:
        EXPECT_EQ(r.Antwortart, 2);
        EXPECT_EQ(r.Text[2], u"1");
        break;
      default: EXPECT_EQ(r.Antwortart, 2); break;
    }
    // Level 1 shows the answer as Loesung.
    EXPECT_EQ(r.Loesung(), r.Antwort());
    // The result power.
    EXPECT_TRUE(
        SameValue(r.Text[10], Text(1, letter).append(u"^").append(IntText(std::abs(m - n)))));
  }
  // m and n from 2 … 9 (with coefficients 2 … 11), the larger one above in variants 1 and 3.
  EXPECT_TRUE(drawn.AreExactly("m 1", Range(3, 9)));
  // m and n differ and are at least 2, so the larger starts at 3: in variant 1 m runs 3 … 9 and n
  // 2 … 8, and the other variants follow the same way.
  EXPECT_TRUE(drawn.AreExactly("n 1", Range(2, 8)));
  EXPECT_TRUE(drawn.AreExactly("m 2", Range(2, 8)));
  EXPECT_TRUE(drawn.AreExactly("n 2", Range(3, 9)));
  EXPECT_TRUE(drawn.AreExactly("m 3", Range(3, 11)));
  EXPECT_TRUE(drawn.AreExactly("n 3", Range(2, 10)));
  EXPECT_TRUE(drawn.AreExactly("m 4", Range(2, 10)));
  EXPECT_TRUE(drawn.AreExactly("n 4", Range(3, 11)));
  ExpectCoefficientRanges(drawn);
}

TEST(GenDivideU1, OneLetterOverItself) {
  ExpectDivisionLevel1(Generate(GenDivideU1), Version::Exercise);
}

// Five presentations (Stufe 1 … 5), each tied to one variant by variantOf.
TEST(GenDivideM1, OneLetterOverItselfInFivePresentations) {
  const auto records = Generate(GenDivideM1);
  ExpectDivisionLevel1(records, Version::Example);
  // Presentations 1 and 2 both show variant 1; 3 shows variant 2, 4 shows 4 and 5 shows 3.
  const std::array<int, 5> variantOf{1, 1, 2, 4, 3};
  std::set<int> presentations;
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    ASSERT_TRUE(r.Stufe >= 1 && r.Stufe <= 5);
    presentations.insert(r.Stufe);
    EXPECT_EQ(r.Variante, variantOf.at(static_cast<std::size_t>(r.Stufe - 1)));
    if (r.Variante == 1) {
      // The one-line form ‹f^#9# : f^#4# = f^#5#›.
      const auto sides = Split(r.Text[0], u" = ");
      ASSERT_EQ(sides.size(), 2u);
      const auto operands = Split(sides[0], u" : ");
      ASSERT_EQ(operands.size(), 2u);
      EXPECT_TRUE(SameValue(Quotient(operands[0], operands[1]), sides[1]));
      EXPECT_NE(r.Text[0].find(u'#'), Text::npos);
    }
  }
  // Every presentation must come up over the seeds.
  EXPECT_EQ(presentations.size(), 5u);
}

// Level 2 and 3 shapes: (letters above, letters below, coefficients).
struct Shape {
  // Number of letters in the numerator.
  int above;
  // Number of letters in the denominator.
  int below;
  // Whether numbers stand in the task.
  bool coefficients;
};
// Indexed by variant − 1; variant 4, for example, is two letters over one, with numbers.
const std::array<Shape, 6> kLevel2{
    {{2, 1, false}, {2, 2, false}, {1, 2, false}, {2, 1, true}, {1, 2, true}, {2, 2, true}}};
// Ten variants of level 3: the first five without numbers, the last five the same shapes with
// them.
const std::array<Shape, 10> kLevel3{{{3, 1, false},
                                     {3, 2, false},
                                     {3, 3, false},
                                     {1, 3, false},
                                     {2, 3, false},
                                     {3, 1, true},
                                     {3, 2, true},
                                     {3, 3, true},
                                     {1, 3, true},
                                     {2, 3, true}}};

template <std::size_t N>
void ExpectDivisionShapes(const std::vector<TPotenz>& records, const std::array<Shape, N>& shapes,
                          Version version) {
  // N, the length of the shape table, is the number of variants.
  test::ExpectAllVariants(records, static_cast<int>(N));
  bool unitNumeratorSeen = false;
  DrawnValues drawn;
  for (const TPotenz& r : records) {
    ExpectDivisionItem(r, version, drawn);
    SCOPED_TRACE(Describe(r));
    const Shape shape = shapes.at(static_cast<std::size_t>(r.Variante - 1));
    Text letters;
    // The letters are read from Buchst starting at index 1, up to the first blank.
    for (std::size_t i = 1; i <= r.Buchst.size() && r.Buchst[i] != u' '; ++i) {
      letters.push_back(r.Buchst[i]);
    }
    EXPECT_EQ(letters.size(), N == 6 ? 2u : 3u);
    // Each side uses the first letters in order: shape {1, 2} has L1 above and L1·L2 below.
    EXPECT_EQ(LettersOf(r.Text[8]), letters.substr(0, static_cast<std::size_t>(shape.above)));
    EXPECT_EQ(LettersOf(r.Text[9]), letters.substr(0, static_cast<std::size_t>(shape.below)));
    EXPECT_EQ(LeadingNumber(r.Text[8]) != 1, shape.coefficients);
    for (const Text* side : {&r.Text[8], &r.Text[9]}) {
      for (const int e : Exponents(*side)) EXPECT_TRUE(e >= 2 && e <= 9);
    }
    // Each letter's exponent above and below, in the order of the letters.
    const std::vector<int> above = Exponents(r.Text[8]);
    const std::vector<int> below = Exponents(r.Text[9]);
    // Keyed by letter position, so each position's exponents collect over all records.
    for (std::size_t i = 0; i < above.size(); ++i) {
      drawn.Note("exponent above of letter " + std::to_string(i + 1), above[i]);
    }
    for (std::size_t i = 0; i < below.size(); ++i) {
      drawn.Note("exponent below of letter " + std::to_string(i + 1), below[i]);
    }
    if (shape.coefficients) {
      EXPECT_EQ(r.Antwortart, 2) << "the denominator keeps q' ≥ 2";
      // A reduced numerator 1 before letters is shown in Loesung and left out of the answer.
      if (r.Zahl1 == 1 && !LettersOf(r.Text[2]).empty()) {
        unitNumeratorSeen = true;
        EXPECT_TRUE(r.Loesung().starts_with(u"1·"));
        EXPECT_FALSE(r.Text[2].starts_with(u"1"));
      }
    }
    // An answer of just 1 without a denominator must be a one-field answer.
    if (r.Text[2] == u"1" && r.Text[3].empty()) {
      EXPECT_EQ(r.Antwortart, 1);
    }
  }
  // Over all seeds at least one such reduced numerator 1 must have come up.
  EXPECT_TRUE(unitNumeratorSeen);
  for (std::size_t i = 1; i <= (N == 6 ? 2u : 3u); ++i) {
    EXPECT_TRUE(drawn.AreExactly("exponent above of letter " + std::to_string(i), Range(2, 9)));
    EXPECT_TRUE(drawn.AreExactly("exponent below of letter " + std::to_string(i), Range(2, 9)));
  }
  ExpectCoefficientRanges(drawn);
}

TEST(GenDivideU2, ProductsOfTwoLetters) {
  ExpectDivisionShapes(Generate(GenDivideU2), kLevel2, Version::Exercise);
}
TEST(GenDivideM2, ProductsOfTwoLetters) {
  ExpectDivisionShapes(Generate(GenDivideM2), kLevel2, Version::Example);
}
TEST(GenDivideU3, ProductsOfThreeLetters) {
  // 1000 records for the ten variants of level 3.
  ExpectDivisionShapes(Generate(GenDivideU3, 1000), kLevel3, Version::Exercise);
}
TEST(GenDivideM3, ProductsOfThreeLetters) {
  ExpectDivisionShapes(Generate(GenDivideM3, 1000), kLevel3, Version::Example);
}

// Example and exercise generators drawn with the same seeds must give the same answers and the
// same letters in the numerator.
TEST(GenDivide, ExampleAndExerciseShareTheirItemsForTheSameSeed) {
  const std::array<std::pair<PowerGenerator, PowerGenerator>, 3> pairs{
      {{GenDivideM1, GenDivideU1}, {GenDivideM2, GenDivideU2}, {GenDivideM3, GenDivideU3}}};
  for (const auto& [example, exercise] : pairs) {
    const auto examples = Generate(example, 100);
    const auto exercises = Generate(exercise, 100);
    for (std::size_t i = 0; i < examples.size(); ++i) {
      if (example == GenDivideM1) continue;  // the presentation is drawn first
      EXPECT_EQ(examples[i].Text[2], exercises[i].Text[2]);
      EXPECT_EQ(examples[i].Text[3], exercises[i].Text[3]);
      EXPECT_EQ(test::LettersInOrder(examples[i].Text[8]),
                test::LettersInOrder(exercises[i].Text[8]));
    }
  }
}

// The letters of a task in order, and the answer lists them in the same order.
void ExpectTaskOrder(const TPotenz& r) {
  // The answer lists the letters in the order they first come in the task.
  EXPECT_EQ(test::LettersInOrder(r.Antwort()), test::LettersInOrder(r.Text[4])) << Describe(r);
}

TEST(GenRaise1, PowerOfAProduct) {
  // Both generators of level 1 meet the same checks.
  for (const PowerGenerator generator : {GenRaiseM1, GenRaiseU1}) {
    const auto records = Generate(generator);
    // Eight variants: shapes 1 … 4 without a leading number, then the same shapes with one.
    test::ExpectAllVariants(records, 8);
    DrawnValues drawn;
    for (const TPotenz& r : records) {
      SCOPED_TRACE(Describe(r));
      test::ExpectCommonForms(r);
      EXPECT_TRUE(SameValue(r.Text[4], r.Loesung()));
      EXPECT_TRUE(SameValue(r.Text[4], r.Antwort()));
      EXPECT_TRUE(SameValue(r.Text[8], r.Text[4]));
      EXPECT_TRUE(SameValue(r.Text[11], r.Loesung()));
      EXPECT_EQ(r.Text[2], r.Antwort());
      EXPECT_EQ(r.Antwortart, 1);
      EXPECT_FALSE(HasAnyOf(r.Text[8], u"_~$§"));
      ExpectTaskOrder(r);

      // ‹(c·L1^a·L2^b)^n›
      const Text& task = r.Text[4];
      ASSERT_EQ(task.front(), u'(');
      const auto close = task.find(u')');
      const auto inner = Split(task.substr(1, close - 1), u"·");
      // n stands after ‹)^›, two characters past the bracket.
      const int n = *Number(task.substr(close + 2));
      // Variants 1 … 4 and 5 … 8 share the shape: 1 plain letters, 2 first letter raised, 3 second
      // letter raised, 4 both.
      const int shape = (r.Variante - 1) % 4 + 1;
      const bool withFactor = r.Variante > 4;
      ASSERT_EQ(inner.size(), withFactor ? 3u : 2u);
      const Text& first = inner[withFactor ? 1 : 0];
      const Text& second = inner[withFactor ? 2 : 1];
      // A factor longer than one character carries a written exponent.
      EXPECT_EQ(first.size() > 1, shape == 2 || shape == 4);
      EXPECT_EQ(second.size() > 1, shape == 3 || shape == 4);
      for (const Text* factor : {&first, &second}) {
        for (const int e : Exponents(*factor)) EXPECT_TRUE(e >= 2 && e <= 4);
      }
      for (const int e : Exponents(first)) drawn.Note("a", e);
      for (const int e : Exponents(second)) drawn.Note("b", e);
      // n reaches 9 in variant 1 and with a number, otherwise only 4.
      const bool wideOuter = r.Variante == 1 || withFactor;
      EXPECT_TRUE(n >= 2 && n <= (wideOuter ? 9 : 4));
      drawn.Note(r.Variante == 1 ? "n of variant 1" : withFactor ? "n with c" : "n", n);
      if (withFactor) {
        const int c = *Number(inner[0]);
        EXPECT_TRUE(c >= 2 && c <= 7);
        // c^n stays below 200: for c = 2 that allows n up to 7, for c = 7 only 2.
        EXPECT_LT(std::pow(c, n), 200.0);
        drawn.Note("c", c);
        // pow returns a double, rounded here to a whole number for the tally.
        drawn.Note("c^n", std::lround(std::pow(c, n)));
      }
    }
    // Inner exponents 2 … 4; n 2 … 4, in variant 1 2 … 9, with a factor c 2 … 7 as long as
    // c^n stays below 200 (2^7 = 128 at most).
    EXPECT_TRUE(drawn.AreExactly("a", Range(2, 4)));
    EXPECT_TRUE(drawn.AreExactly("b", Range(2, 4)));
    EXPECT_TRUE(drawn.AreExactly("n", Range(2, 4)));
    EXPECT_TRUE(drawn.AreExactly("n of variant 1", Range(2, 9)));
    EXPECT_TRUE(drawn.AreExactly("n with c", Range(2, 7)));
    EXPECT_TRUE(drawn.AreExactly("c", Range(2, 7)));
    EXPECT_TRUE(drawn.Spans("c^n", 4, 128));
  }
}

// The exponents of ‹L1^a·L2^b·(L1^c·L2^d)^n› or ‹(L1^a·L2^b·L3^c)^n·(L1^d·L2^e·L3^f)^m› in
// order: each letter's (1 where none is written) and each bracket's after it.
struct RaisedExponents {
  // Exponent of each letter as it comes, 1 where none is written.
  std::vector<int> ofLetters;
  // Exponent of each bracket as it comes, 1 where none is written.
  std::vector<int> ofBrackets;
};

// Each letter and each ‹)› is noted with the single digit after its caret, or 1: ‹k^2·m·(k^3·m)^4›
// gives letters 2, 1, 3, 1 and bracket 4. Only one digit is read, which fits exponents of at most
// 7.
RaisedExponents ReadRaisedExponents(TextView task) {
  RaisedExponents read;
  for (std::size_t i = 0; i < task.size(); ++i) {
    const bool letter = task[i] >= u'a' && task[i] <= u'z';
    if (!letter && task[i] != u')') continue;
    const bool raised = i + 2 < task.size() && task[i + 1] == u'^';
    const int exponent = raised ? task[i + 2] - u'0' : 1;
    (letter ? read.ofLetters : read.ofBrackets).push_back(exponent);
  }
  return read;
}

TEST(GenRaise2, ProductsOfPowersOfProducts) {
  for (const PowerGenerator generator : {GenRaiseM2, GenRaiseU2}) {
    // 900 records for three variants.
    const auto records = Generate(generator, 900);
    test::ExpectAllVariants(records, 3);
    DrawnValues drawn;
    for (const TPotenz& r : records) {
      SCOPED_TRACE(Describe(r));
      test::ExpectCommonForms(r);
      EXPECT_TRUE(SameValue(r.Text[4], r.Loesung()));
      EXPECT_TRUE(SameValue(r.Text[4], r.Antwort()));
      EXPECT_TRUE(SameValue(r.Text[8], r.Text[4]));
      EXPECT_TRUE(SameValue(r.Text[11], r.Loesung()));
      EXPECT_EQ(r.Text[2], r.Antwort());
      ExpectTaskOrder(r);
      // The task text has single carets; only the markup of slot 8 doubles one.
      EXPECT_EQ(r.Text[4].find(u"^^"), Text::npos);
      EXPECT_NE(r.Text[8].back(), u'^');
      if (generator == GenRaiseU2) {
        EXPECT_FALSE(HasAnyOf(r.Text[8] + r.Text[11], u"_~$§"));
      }
      const Text letters = test::LettersInOrder(r.Text[4]);
      // Variant v uses v letters.
      EXPECT_EQ(letters.size(), static_cast<std::size_t>(r.Variante));

      if (r.Variante == 1) {
        // ‹(a·L)^v·(b·L)^w›: a ≠ b from 2 … 5, v ≠ w from 1 … 8, a^v·b^w < 300; the second
        // exponent follows a doubled caret in the markup.
        const auto brackets = Split(r.Text[4], u")");
        ASSERT_EQ(brackets.size(), 3u);
        const int a = *Number(Split(brackets[0].substr(1), u"·")[0]);
        const auto open = brackets[1].find(u'(');
        const int b = *Number(Split(brackets[1].substr(open + 1), u"·")[0]);
        const Text firstExponent = brackets[1].substr(0, open);
        // The first exponent lies between the caret and the dot before ‹(›, so both are cut off.
        const int v = firstExponent.starts_with(u"^")
                          ? *Number(firstExponent.substr(1, firstExponent.size() - 2))
                          : 1;
        const int w = brackets[2].empty() ? 1 : *Number(brackets[2].substr(1));
        EXPECT_NE(a, b);
        EXPECT_NE(v, w);
        EXPECT_TRUE(a >= 2 && a <= 5 && b >= 2 && b <= 5 && v >= 1 && v <= 8 && w >= 1 && w <= 8);
        EXPECT_LT(std::pow(a, v) * std::pow(b, w), 300.0);
        // The markup doubles the caret before the second exponent exactly when that exponent is
        // written, i.e. w ≥ 2.
        const bool doubled = r.Text[8].find(u")^^#") != Text::npos;
        EXPECT_EQ(doubled, w >= 2);
        drawn.Note("a", a);
        drawn.Note("b", b);
        drawn.Note("v", v);
        drawn.Note("w", w);
        drawn.Note("a^v·b^w", std::lround(std::pow(a, v) * std::pow(b, w)));
      } else {
        for (const int e : Exponents(r.Text[4])) EXPECT_TRUE(e >= 1 && e <= 7);
        const RaisedExponents read = ReadRaisedExponents(r.Text[4]);
        // Variant 2 has four letter occurrences and one bracket, variant 3 six and two.
        ASSERT_EQ(read.ofLetters.size(), r.Variante == 2 ? 4u : 6u);
        ASSERT_EQ(read.ofBrackets.size(), r.Variante == 2 ? 1u : 2u);
        // The keys carry the variant, so each position's range is checked per variant.
        const std::string variant = " " + std::to_string(r.Variante);
        for (std::size_t i = 0; i < read.ofLetters.size(); ++i) {
          drawn.Note("exponent " + std::to_string(i + 1) + variant, read.ofLetters[i]);
        }
        for (std::size_t i = 0; i < read.ofBrackets.size(); ++i) {
          drawn.Note("outer exponent " + std::to_string(i + 1) + variant, read.ofBrackets[i]);
        }
      }
    }
    // Variant 1: a ≠ b from 2 … 5 and v ≠ w from 1 … 8 while a^v·b^w < 300, which leaves
    // v, w up to 6 (2^6·3) and products 12 (3·2^2) … 288 (2^5·3^2). Variants 2 and 3: every
    // exponent of a letter 1 … 4, of a bracket 2 … 7.
    EXPECT_TRUE(drawn.AreExactly("a", Range(2, 5)));
    EXPECT_TRUE(drawn.AreExactly("b", Range(2, 5)));
    EXPECT_TRUE(drawn.AreExactly("v", Range(1, 6)));
    EXPECT_TRUE(drawn.AreExactly("w", Range(1, 6)));
    EXPECT_TRUE(drawn.Spans("a^v·b^w", 12, 288));
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(drawn.AreExactly("exponent " + std::to_string(i) + " 2", Range(1, 4)));
    }
    for (int i = 1; i <= 6; ++i) {
      EXPECT_TRUE(drawn.AreExactly("exponent " + std::to_string(i) + " 3", Range(1, 4)));
    }
    for (const char* outer : {"outer exponent 1 2", "outer exponent 1 3", "outer exponent 2 3"}) {
      EXPECT_TRUE(drawn.AreExactly(outer, Range(2, 7)));
    }
  }
}

TEST(GenRaise3, PowerOfAQuotient) {
  struct Shape {
    std::size_t above;
    std::size_t below;
  };
  // Letters above and below, indexed by variant − 1.
  const std::array<Shape, 6> shapes{{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
  for (const PowerGenerator generator : {GenRaiseM3, GenRaiseU3}) {
    const auto records = Generate(generator);
    test::ExpectAllVariants(records, 6);
    DrawnValues drawn;
    for (const TPotenz& r : records) {
      SCOPED_TRACE(Describe(r));
      test::ExpectCommonForms(r);
      const Shape shape = shapes.at(static_cast<std::size_t>(r.Variante - 1));
      const auto n = Number(r.Text[13]);
      ASSERT_TRUE(n.has_value());
      EXPECT_TRUE(*n >= 2 && *n <= 5);
      drawn.Note("n", *n);
      // The task is rebuilt as ‹(above/below)^n› and every answer form is checked against it by
      // value.
      const Text task =
          Text(u"(").append(Quotient(r.Text[8], r.Text[9])).append(u")^").append(r.Text[13]);
      EXPECT_EQ(r.Antwortart, 2);
      EXPECT_TRUE(SameValue(task, Quotient(r.Text[2], r.Text[3])));
      EXPECT_TRUE(SameValue(task, Quotient(r.Text[11], r.Text[12])));
      EXPECT_TRUE(SameValue(task, FractionText(r.Loesung())));
      EXPECT_TRUE(SameValue(task, FractionText(r.Antwort())));
      EXPECT_EQ(test::LettersInOrder(r.Text[8]).size(), shape.above);
      EXPECT_EQ(test::LettersInOrder(r.Text[9]).size(), shape.below);
      // The letters of the two sides are all different, since their joint count is the sum of
      // both.
      EXPECT_EQ(test::LettersInOrder(r.Text[8] + r.Text[9]).size(), shape.above + shape.below);
      for (const int e : Exponents(r.Text[8] + r.Text[9])) EXPECT_TRUE(e >= 2 && e <= 5);
      // Joined with a dot so the letters of both sides count 1 … 5 in one list.
      const std::vector<int> exponents = Exponents(r.Text[8] + u"·" + r.Text[9]);
      for (std::size_t i = 0; i < exponents.size(); ++i) {
        drawn.Note("exponent of letter " + std::to_string(i + 1), exponents[i]);
      }
      // Markers by letter: "#", "_", "~", "$", "§" in order.
      const Text markers = u"#_~$§";
      const Text both = r.Text[8] + u"·" + r.Text[9];
      const auto factors = Split(both, u"·");
      // Each factor of the two sides is wrapped in the next marker, ‹#› for the first up to ‹§›
      // for the fifth.
      for (std::size_t i = 0; i < factors.size(); ++i) {
        EXPECT_EQ(factors[i].front(), markers[i]);
        EXPECT_EQ(factors[i].back(), markers[i]);
      }
      // Raising keeps each letter on its side and in its order.
      EXPECT_EQ(test::LettersInOrder(r.Text[2]), test::LettersInOrder(r.Text[8]));
      EXPECT_EQ(test::LettersInOrder(r.Text[3]), test::LettersInOrder(r.Text[9]));
    }
    EXPECT_TRUE(drawn.AreExactly("n", Range(2, 5)));
    for (int i = 1; i <= 5; ++i) {
      EXPECT_TRUE(drawn.AreExactly("exponent of letter " + std::to_string(i), Range(2, 5)));
    }
  }
}

// Slot 3 of Potenzen gets ‹alt› in every text and both flags set; each generator, run for slot 3,
// must overwrite every text and leave the flags as they were.
TEST(PowerGenerators, AGeneratorLeavesNoTextOfAnEarlierItem) {
  for (const PowerKind kind :
       {PowerKind::Multiply, PowerKind::AddSub, PowerKind::DivideExample, PowerKind::DivideExercise,
        PowerKind::RaiseExample, PowerKind::RaiseExercise}) {
    for (int level = 1; level <= 3; ++level) {
      TPotenz& record = Potenzen[3];
      for (Text& slot : record.Text) slot = u"alt";
      record.Aktiv = true;
      record.Richtig = true;
      // The argument is the slot to fill.
      GeneratorFor(kind, level)(3);
      for (const Text& slot : record.Text) EXPECT_NE(slot, u"alt");
      EXPECT_TRUE(record.Aktiv && record.Richtig) << "the window sets the flags";
    }
  }
}

TEST(PowerGenerators, TheTableNamesTheGeneratorOfEachKindAndLevel) {
  EXPECT_EQ(GeneratorFor(PowerKind::Multiply, 1), &GenMultiply1);
  EXPECT_EQ(GeneratorFor(PowerKind::Multiply, 3), &GenMultiply3);
  EXPECT_EQ(GeneratorFor(PowerKind::AddSub, 2), &GenAddSub2);
  EXPECT_EQ(GeneratorFor(PowerKind::DivideExample, 1), &GenDivideM1);
  EXPECT_EQ(GeneratorFor(PowerKind::DivideExercise, 3), &GenDivideU3);
  EXPECT_EQ(GeneratorFor(PowerKind::RaiseExample, 2), &GenRaiseM2);
  EXPECT_EQ(GeneratorFor(PowerKind::RaiseExercise, 1), &GenRaiseU1);
  // Levels outside 1 … 3 still name a generator: level 0 gives level 1's, level 7 gives level 3's.
  EXPECT_EQ(GeneratorFor(PowerKind::RaiseExercise, 0), &GenRaiseU1);
  EXPECT_EQ(GeneratorFor(PowerKind::AddSub, 7), &GenAddSub3);
}

}  // namespace
}  // namespace kalkora::powers
