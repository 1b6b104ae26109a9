// The multiplication and addition/subtraction generators over many seeds: every variant, the
// ranges and redraw conditions (each range met at both ends over the seeds, nothing beyond
// it), and every solution checked against its task by value.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "base/random.h"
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
using test::Generate;
using test::Number;
using test::SameValue;
using test::Split;

// Number also accepts a leading "–", so the front check limits this to unsigned digit texts.
// front() is reached only when Number succeeded, so the text is not empty.
bool IsDigitText(TextView text) { return Number(text).has_value() && text.front() != u'–'; }

// The solution and the answer have the task's value; the markup agrees with the display form
// (the solution markup is in Text[2], at multiply level 1 in Text[3]).
void ExpectSolutionMatchesTask(const TPotenz& record, int solutionSlot = 2) {
  // Text[4] is the task as shown. The solution, the typed answer, the task form in Text[0] and the
  // solution markup must all have its value.
  EXPECT_TRUE(SameValue(record.Text[4], record.Loesung())) << Describe(record);
  EXPECT_TRUE(SameValue(record.Text[4], record.Antwort())) << Describe(record);
  EXPECT_TRUE(SameValue(record.Text[0], record.Text[4])) << Describe(record);
  const auto slot = static_cast<std::size_t>(solutionSlot);
  EXPECT_TRUE(SameValue(record.Text[slot], record.Loesung())) << Describe(record);
}

// Every "+" and "–" between summands stands between blanks (a leading "–" excepted).
void ExpectSignsBetweenBlanks(TextView text, const std::string& context) {
  // Starting at index 1 skips a leading sign. A sign right after "(" belongs to a negative number,
  // not to a sum.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != u'+' && text[i] != u'–') continue;
    if (text[i - 1] == u'(') continue;  // a negative number in a bracket
    EXPECT_EQ(text[i - 1], u' ') << context;
    EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == u' ') << context;
  }
}

// Each variant fixes a shape: n factors, k of them the first letter. For example, variant 3 has 7
// factors: 2 of the first letter and 5 of the second.
TEST(GenMultiply1, ProductsOfTwoLetterKinds) {
  struct Shape {
    int n;
    int k;
  };
  const std::array<Shape, 10> shapes{
      {{6, 2}, {6, 3}, {7, 2}, {7, 3}, {8, 2}, {8, 3}, {8, 4}, {9, 2}, {9, 3}, {9, 4}}};
  // Generate runs 600 seeds by default, enough for every variant and both ends of every range to
  // occur.
  const auto records = Generate(GenMultiply1);
  test::ExpectAllVariants(records, 10);
  DrawnValues drawn;
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r, 3);
    const char16_t first = r.Buchst[1];
    const char16_t second = r.Buchst[2];
    EXPECT_LT(first, second);
    EXPECT_NE(r.Zahl1, r.Zahl2);
    EXPECT_TRUE(r.Zahl1 >= 2 && r.Zahl1 <= 9 && r.Zahl2 >= 2 && r.Zahl2 <= 9);
    drawn.Note("Zahl1", r.Zahl1);
    drawn.Note("Zahl2", r.Zahl2);

    // n factors, k of them the first letter, never fewer than two of either kind.
    const Shape shape = shapes.at(static_cast<std::size_t>(r.Variante - 1));
    // The task text is a product of single letters joined by "·", so each factor must be one of
    // the two letters.
    const auto factors = Split(r.Text[4], u"·");
    ASSERT_EQ(static_cast<int>(factors.size()), shape.n);
    int firstCount = 0;
    for (const Text& factor : factors) {
      ASSERT_TRUE(factor == Text(1, first) || factor == Text(1, second));
      if (factor == Text(1, first)) ++firstCount;
    }
    EXPECT_EQ(firstCount, shape.k);
    EXPECT_GE(firstCount, 2);
    EXPECT_GE(shape.n - firstCount, 2);

    // The answer lists the letters alphabetically.
    EXPECT_LT(r.Antwort().find(first), r.Antwort().find(second));

    // The number version is the letter version with Zahl1 and Zahl2 for the letters.
    const std::map<char16_t, double> numbers{{first, r.Zahl1}, {second, r.Zahl2}};
    const auto letterValue = kalkora::test::PowerValue(r.Text[0], numbers);
    const auto numberTask = kalkora::test::PowerValue(r.Text[1], {});
    const auto numberSolution = kalkora::test::PowerValue(r.Text[2], {});
    ASSERT_TRUE(letterValue && numberTask && numberSolution);
    EXPECT_DOUBLE_EQ(*letterValue, *numberTask);
    EXPECT_DOUBLE_EQ(*numberTask, *numberSolution);
    // Text[7] must hold the first factor of the number version.
    EXPECT_EQ(r.Text[7], Split(r.Text[1], u"·").front());
    EXPECT_EQ(r.Feldbreite, 150);
  }
  // Over all seeds, both numbers must be drawn exactly from 2 … 9, with both ends reached.
  EXPECT_TRUE(drawn.AreExactly("Zahl1", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("Zahl2", Range(2, 9)));
}

// Each variant fixes n factors, k of them numbers and exactly two of them powers of the one letter
// with exponents 2 … c. The remaining n − k − 2 factors are the bare letter. For example, variant
// 1 has 5 factors: 2 numbers, 2 powers and 1 bare letter.
TEST(GenMultiply2, OneLetterWithNumbersAndPowers) {
  struct Shape {
    int n;
    int k;
    int c;
  };
  const std::array<Shape, 6> shapes{
      {{5, 2, 2}, {6, 2, 3}, {5, 1, 2}, {6, 1, 3}, {7, 2, 4}, {8, 2, 4}}};
  const auto records = Generate(GenMultiply2);
  test::ExpectAllVariants(records, 6);
  bool twoDigitExponentSeen = false;
  DrawnValues drawn;  // the exponents by the highest one c their variant allows
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r);
    // Only one letter is used, so slot 2 of Buchst is blank.
    EXPECT_EQ(r.Buchst[2], u' ');
    const Shape shape = shapes.at(static_cast<std::size_t>(r.Variante - 1));
    const auto factors = Split(r.Text[4], u"·");
    ASSERT_EQ(static_cast<int>(factors.size()), shape.n);
    std::vector<int> numbers;
    std::vector<int> exponents;
    for (const Text& factor : factors) {
      // A factor is either a digit text (a number), a longer text (a letter with a caret, so its
      // first exponent is read) or the bare letter.
      if (IsDigitText(factor)) {
        numbers.push_back(*Number(factor));
      } else if (factor.size() > 1) {
        exponents.push_back(Exponents(factor).at(0));
      } else {
        EXPECT_EQ(factor, Text(1, r.Buchst[1]));
      }
    }
    ASSERT_EQ(static_cast<int>(numbers.size()), shape.k);
    for (const int number : numbers) EXPECT_TRUE(number >= 2 && number <= 9);
    if (shape.k == 2) {
      EXPECT_NE(numbers[0], numbers[1]);
    }
    ASSERT_EQ(exponents.size(), 2u);
    for (const int e : exponents) EXPECT_TRUE(e >= 2 && e <= shape.c);
    // a and b are drawn in every variant; the task shows a, and b where it has two numbers.
    drawn.Note("Zahl1", r.Zahl1);
    drawn.Note("Zahl2", r.Zahl2);
    EXPECT_NE(r.Zahl1, r.Zahl2);
    const std::set<int> shown(numbers.begin(), numbers.end());
    const std::set<int> expected =
        shape.k == 2 ? std::set<int>{r.Zahl1, r.Zahl2} : std::set<int>{r.Zahl1};
    EXPECT_EQ(shown, expected);
    for (const int e : exponents) drawn.Note("exponent up to " + std::to_string(shape.c), e);

    // The result exponent is the two written exponents plus one for each bare letter. For example,
    // variant 5 (n = 7, k = 2) with exponents 4 and 4 gives 4 + 4 + 3 = 11.
    const int sum = exponents[0] + exponents[1] + shape.n - shape.k - 2;
    if (sum >= 10) {
      twoDigitExponentSeen = true;
      const Text digits = IntText(sum);
      // The solution puts a caret before each digit of a two-digit exponent, for example "^1^1"
      // for 11, while the answer types "^11".
      EXPECT_NE(r.Loesung().find(Text(u"^").append(1, digits[0]).append(u"^").append(1, digits[1])),
                Text::npos);
      EXPECT_TRUE(r.Antwort().ends_with(Text(u"^").append(digits)));
    }
  }
  // At least one seed must reach a two-digit exponent, so the check above is not vacuous.
  EXPECT_TRUE(twoDigitExponentSeen);
  EXPECT_TRUE(drawn.AreExactly("Zahl1", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("Zahl2", Range(2, 9)));
  // Exponents are grouped by their variant's c. With c = 2 only the exponent 2 can be drawn.
  for (const int c : {2, 3, 4}) {
    EXPECT_TRUE(drawn.AreExactly("exponent up to " + std::to_string(c), Range(2, c)));
  }
}

// Every task has the form p·x^e·y^e·q·x^e·y^e with numbers p ≠ q and exponents 1 … 4. An exponent
// of 1 is left unwritten, so a one-character factor counts as exponent 1.
TEST(GenMultiply3, TwoNumbersAndTwoLettersPowers) {
  const auto records = Generate(GenMultiply3);
  DrawnValues drawn;
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r);
    const char16_t first = r.Buchst[1];
    const char16_t second = r.Buchst[2];
    EXPECT_LT(first, second);
    const auto factors = Split(r.Text[4], u"·");
    ASSERT_EQ(factors.size(), 6u);
    ASSERT_TRUE(IsDigitText(factors[0]) && IsDigitText(factors[3]));
    EXPECT_NE(factors[0], factors[3]);
    for (const std::size_t at : {0u, 3u}) {
      EXPECT_TRUE(*Number(factors[at]) >= 2 && *Number(factors[at]) <= 9);
      drawn.Note(at == 0 ? "p" : "q", *Number(factors[at]));
    }
    for (const std::size_t at : {1u, 2u, 4u, 5u}) {
      EXPECT_EQ(factors[at][0], at == 1 || at == 4 ? first : second);
      const auto exponents = Exponents(factors[at]);
      const int e = exponents.empty() ? 1 : exponents[0];
      EXPECT_TRUE(e >= 1 && e <= 4);
      drawn.Note("exponent of factor " + std::to_string(at), e);
      if (factors[at].size() > 1) {
        EXPECT_NE(e, 1) << "an exponent 1 is not written";
      }
    }
    // The solution writes every exponent.
    const auto solution = Split(r.Loesung(), u"·");
    ASSERT_EQ(solution.size(), 3u);
    EXPECT_EQ(solution[1].substr(0, 2), Text(1, first).append(u"^"));
    EXPECT_EQ(solution[2].substr(0, 2), Text(1, second).append(u"^"));
  }
  EXPECT_TRUE(drawn.AreExactly("p", Range(2, 9)));
  EXPECT_TRUE(drawn.AreExactly("q", Range(2, 9)));
  for (const int at : {1, 2, 4, 5}) {
    EXPECT_TRUE(drawn.AreExactly("exponent of factor " + std::to_string(at), Range(1, 4)));
  }
}

// One part of an add/subtract level 1 task: ‹(N·L)^R› or ‹N·L^R›.
struct PowerPart {
  // Set for the bracketed form ‹(N·L)^R›.
  bool bracket = false;
  // N, which may be negative in variant 3.
  int number = 0;
  int exponent = 0;
};

// Skips an opening bracket, takes the number before "·", checks the letter after it and takes the
// first caret exponent. For example, "(–4·x)^3" gives bracket, −4, 3. A number that cannot be read
// becomes 0, which then fails the base checks.
PowerPart ReadPowerPart(const Text& part, char16_t letter) {
  PowerPart read;
  read.bracket = part.front() == u'(';
  const Text body = read.bracket ? part.substr(1) : part;
  const auto dot = body.find(u'·');
  read.number = Number(body.substr(0, dot)).value_or(0);
  EXPECT_EQ(body[dot + 1], letter);
  read.exponent = Exponents(part).at(0);
  return read;
}

TEST(GenAddSub1, LikePowersOneWrittenAsAPowerOfAProduct) {
  const auto records = Generate(GenAddSub1);
  test::ExpectAllVariants(records, 3);
  DrawnValues drawn;  // by variant: "s 3" is s in variant 3
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r);
    EXPECT_EQ(r.Buchst[2], u' ');
    EXPECT_EQ(r.Feldbreite, 150);
    // The sign between the two powers is "+" when " + " occurs. Otherwise the text is split at " –
    // ".
    const bool plus = r.Text[4].find(u" + ") != Text::npos;
    const auto parts = Split(r.Text[4], plus ? u" + " : u" – ");
    ASSERT_EQ(parts.size(), 2u);
    const PowerPart a = ReadPowerPart(parts[0], r.Buchst[1]);
    const PowerPart b = ReadPowerPart(parts[1], r.Buchst[1]);
    EXPECT_EQ(a.exponent, b.exponent);
    EXPECT_TRUE(a.exponent >= 2 && a.exponent <= 5);
    // Variant 1 brackets only the first power, variant 2 only the second and variant 3 both.
    EXPECT_EQ(a.bracket, r.Variante != 2);
    EXPECT_EQ(b.bracket, r.Variante != 1);
    for (const PowerPart& part : {a, b}) {
      // Every power must stay below 100, and every base's size must be at least 2.
      EXPECT_LT(std::pow(std::abs(part.number), part.exponent), 100.0);
      EXPECT_GE(std::abs(part.number), 2);
    }
    if (r.Variante == 3) {
      // Variant 3 draws two bases of different size from −5 … 4.
      EXPECT_NE(std::abs(a.number), std::abs(b.number));
      EXPECT_TRUE(a.number >= -5 && a.number <= 4 && b.number >= -5 && b.number <= 4);
    } else {
      EXPECT_EQ(a.number, b.number);
      EXPECT_TRUE(a.number >= 2 && a.number <= 5);
    }
    // Keys carry the variant, so each variant's ranges are checked on their own.
    const std::string variant = " " + std::to_string(r.Variante);
    drawn.Note("s" + variant, a.number);
    drawn.Note("t" + variant, b.number);
    drawn.Note("sign" + variant, plus ? 1 : -1);
    for (const PowerPart& part : {a, b}) {
      // The largest such power is 81 = 3^4. Other candidates stay lower: 4^3 = 64 and 2^5 = 32.
      drawn.Note("power" + variant, std::lround(std::pow(std::abs(part.number), part.exponent)));
    }
  }
  // Bases 2 … 5 (variant 3: −5 … 4 without 0 and ±1), either sign between the powers, and
  // the powers up to 81, the greatest below 100.
  for (const char* base : {"s 1", "t 1", "s 2", "t 2"}) {
    EXPECT_TRUE(drawn.AreExactly(base, Range(2, 5)));
  }
  for (const char* base : {"s 3", "t 3"}) {
    EXPECT_TRUE(drawn.AreExactly(base, {-5, -4, -3, -2, 2, 3, 4}));
  }
  for (const char* variant : {" 1", " 2", " 3"}) {
    EXPECT_TRUE(drawn.AreExactly(std::string("sign") + variant, {-1, 1}));
    EXPECT_TRUE(drawn.Spans(std::string("power") + variant, 4, 81));
  }
}

// Variant 3 draws its exponent anew with its two bases: with r = 5 no two bases of different
// size (2 … 5) keep both powers below 100, so an exponent drawn once before the bases would
// leave a draw that never ends. Every item of many seeds ends (a hang fails by the test's
// timeout), variant 3 has the exponents 2 … 4, and only variants 1 and 2 reach 5.
TEST(GenAddSub1, VariantThreeNeverHasTheExponentFiveAndEveryDrawEnds) {
  // Only the first written exponent is kept, since both powers of a task share it. 20000 seeds let
  // every exponent show up.
  std::map<int, std::set<int>> exponents;  // by variant
  for (const TPotenz& r : Generate(GenAddSub1, 20000)) {
    const std::vector<int> written = Exponents(r.Text[4]);
    ASSERT_FALSE(written.empty()) << Describe(r);
    exponents[r.Variante].insert(written.front());
  }
  EXPECT_EQ(exponents[1], (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(exponents[2], (std::set<int>{2, 3, 4, 5}));
  // With exponent 5, 2^5 = 32 but 3^5 = 243, so only bases of size 2 stay below 100. Variant 3
  // needs two different sizes, so it cannot use 5.
  EXPECT_EQ(exponents[3], (std::set<int>{2, 3, 4}));
}

// Searches the seeds for item 1 of variant 1 with the task (2·L)^4 – 2·L^4, and stops at the first
// match. Here 16·L^4 − 2·L^4 = 14·L^4.
TEST(GenAddSub1, PowerOfTwoSMinusTwoSToTheFourth) {
  for (int seed = 1; seed <= 20000; ++seed) {
    SetRandomSeed(static_cast<std::uint32_t>(seed));
    GenAddSub1(1);
    const TPotenz& r = Potenzen[1];
    const char16_t letter = r.Buchst[1];
    // Replaces the placeholder "L" with the drawn letter. Drawn letters are lowercase, so the
    // uppercase placeholder cannot clash.
    const auto withLetter = [letter](const char16_t* pattern) {
      Text text = pattern;
      for (char16_t& c : text) {
        if (c == u'L') c = letter;
      }
      return text;
    };
    if (r.Variante == 1 && r.Text[4] == withLetter(u"(2·L)^4 – 2·L^4")) {
      EXPECT_EQ(r.Loesung(), withLetter(u"14·L^4"));
      EXPECT_EQ(r.Antwort(), withLetter(u"14L^4"));
      // The solution markup wraps the letter in "#" and the exponent in "_".
      EXPECT_EQ(r.Text[2], withLetter(u"14·#L#^_4_"));
      return;
    }
  }
  FAIL() << "no item (2·s)^4 – 2·s^4 drawn";
}

// Each row, indexed by Variante − 1, counts the summands of each kind. For example, variant 2 has
// two cubic, two square and two linear summands and one constant.
TEST(GenAddSub2, CollectingAPolynomialInOneLetter) {
  // Summands of each pattern: cubic, square, linear, constant.
  const std::array<std::array<int, 4>, 12> patterns{{{2, 2, 2, 2},
                                                     {2, 2, 2, 1},
                                                     {2, 2, 2, 0},
                                                     {1, 2, 2, 2},
                                                     {2, 2, 1, 2},
                                                     {2, 1, 2, 2},
                                                     {2, 2, 1, 2},
                                                     {2, 1, 2, 2},
                                                     {1, 2, 2, 2},
                                                     {2, 1, 1, 2},
                                                     {1, 2, 1, 2},
                                                     {1, 1, 2, 2}}};
  const auto records = Generate(GenAddSub2, 1500);
  test::ExpectAllVariants(records, 12);
  DrawnValues drawn;
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r);
    ExpectSignsBetweenBlanks(r.Text[4], Describe(r));
    ExpectSignsBetweenBlanks(r.Loesung(), Describe(r));
    const char16_t letter = r.Buchst[1];
    // The letter is never a, b or c.
    EXPECT_TRUE(letter != u'a' && letter != u'b' && letter != u'c');
    EXPECT_EQ(r.Feldbreite, 200);
    EXPECT_NE(r.Text[4].front(), u'–') << "the first summand is positive";
    drawn.Note("letter", letter);
    // A character with a blank on each side is a sign between summands.
    for (std::size_t i = 1; i + 1 < r.Text[4].size(); ++i) {
      if (r.Text[4][i - 1] == u' ' && r.Text[4][i + 1] == u' ') {
        drawn.Note("sign", r.Text[4][i] == u'–' ? -1 : 1);
      }
    }

    // The summands of the pattern, each coefficient 1 … 9 written without "1·".
    std::array<int, 4> kinds{};
    Text task = r.Text[4];
    // Replacing every "–" with "+" lets one split at " + " find all summands. Only coefficient
    // sizes are checked, so the signs are not needed.
    for (char16_t& c : task) {
      if (c == u'–') c = u'+';
    }
    for (const Text& summand : Split(task, u" + ")) {
      const auto dot = summand.find(u'·');
      // The power is the part after "·", or the whole summand when the coefficient 1 is unwritten
      // or the summand is a constant.
      const Text power = dot == Text::npos ? summand : summand.substr(dot + 1);
      if (dot != Text::npos) {
        const int coefficient = Number(summand.substr(0, dot)).value_or(0);
        EXPECT_TRUE(coefficient >= 2 && coefficient <= 9);
        drawn.Note("coefficient", coefficient);
      } else if (!IsDigitText(power)) {
        drawn.Note("coefficient", 1);  // not written
      }
      if (IsDigitText(power)) {
        EXPECT_TRUE(*Number(power) >= 1 && *Number(power) <= 9);
        drawn.Note("constant", *Number(power));
        ++kinds[3];
      } else if (power == Text(1, letter)) {
        ++kinds[2];
      } else {
        ASSERT_EQ(power.substr(0, 2), Text(1, letter).append(u"^"));
        // A power other than ^2 counts as cubic. The check below allows only exponents 2 and 3.
        ++kinds[power == Text(1, letter).append(u"^2") ? 1 : 0];
        EXPECT_TRUE(power.back() == u'2' || power.back() == u'3');
      }
    }
    EXPECT_EQ(kinds, patterns.at(static_cast<std::size_t>(r.Variante - 1)));

    // The result by falling powers, without coefficient 1.
    int lastDegree = 4;
    Text solution = r.Loesung();
    // A leading "–" is removed so that the first summand reads like the others after the signs are
    // replaced.
    if (solution.front() == u'–') solution.erase(0, 1);
    for (char16_t& c : solution) {
      if (c == u'–') c = u'+';
    }
    for (const Text& summand : Split(solution, u" + ")) {
      EXPECT_FALSE(summand.starts_with(u"1·"));
      int degree = 0;
      if (summand.find(letter) != Text::npos) {
        const auto exponents = Exponents(summand);
        // A summand holding the letter without a caret has degree 1. A constant keeps degree 0.
        degree = exponents.empty() ? 1 : exponents[0];
      }
      EXPECT_LT(degree, lastDegree);
      lastDegree = degree;
    }
  }
  EXPECT_TRUE(drawn.AreExactly("coefficient", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("constant", Range(1, 9)));
  EXPECT_TRUE(drawn.AreExactly("sign", {-1, 1}));
  // The letters are taken as char16_t codes: d … z without l.
  std::set<long long> letters = Range(u'd', u'z');  // any letter but a, b, c and l
  letters.erase(u'l');
  EXPECT_TRUE(drawn.AreExactly("letter", letters));
}

// In variant 3 the task uses one letter and "{", "[" and "(" brackets. In variants 1 and 2 it uses
// two letters, and each power pair repeats three times.
TEST(GenAddSub3, RemovingBrackets) {
  const auto records = Generate(GenAddSub3, 1500);
  test::ExpectAllVariants(records, 3);
  bool zeroSeen = false;
  DrawnValues drawn;  // by variant: "e1 3" is e1 in variant 3
  for (const TPotenz& r : records) {
    SCOPED_TRACE(Describe(r));
    test::ExpectCommonForms(r);
    ExpectSolutionMatchesTask(r);
    ExpectSignsBetweenBlanks(r.Text[4], Describe(r));
    ExpectSignsBetweenBlanks(r.Loesung(), Describe(r));

    // Every coefficient 2 … 4 (1 is not written), the constant 1 … 4.
    const Text& task = r.Text[4];
    for (std::size_t i = 0; i < task.size(); ++i) {
      // Every digit not following a caret is a coefficient or the constant, and each lies in 1 …
      // 4. A digit followed by "·" is a coefficient and is never 1.
      if (task[i] < u'0' || task[i] > u'9' || (i > 0 && task[i - 1] == u'^')) continue;
      EXPECT_TRUE(task[i] >= u'1' && task[i] <= u'4');
      const bool coefficient = i + 1 < task.size() && task[i + 1] == u'·';
      if (coefficient) {
        EXPECT_NE(task[i], u'1');
      }
    }

    // The coefficient of every power (1 where none is written) and the constant.
    const std::string variant = " " + std::to_string(r.Variante);
    for (std::size_t i = 0; i < task.size(); ++i) {
      if (task[i] >= u'a' && task[i] <= u'z') {
        // A letter after "·" has its coefficient two characters earlier. Otherwise the coefficient
        // is an unwritten 1.
        const bool written = i >= 2 && task[i - 1] == u'·';
        drawn.Note("coefficient" + variant, written ? task[i - 2] - u'0' : 1);
      }
      // A constant is a digit that is neither an exponent nor followed by "·".
      const bool constant = task[i] >= u'0' && task[i] <= u'9' && i > 0 && task[i - 1] != u'^' &&
                            (i + 1 == task.size() || task[i + 1] != u'·');
      if (constant) drawn.Note("constant" + variant, task[i] - u'0');
      // A "–" whose next-but-one character opens a bracket is a bracket's sign rather than a
      // summand's sign, so it is not counted.
      if (task[i] == u'+' || (task[i] == u'–' && i + 2 < task.size() && task[i + 2] != u'(' &&
                              task[i + 2] != u'{' && task[i + 2] != u'[')) {
        drawn.Note("sign" + variant, task[i] == u'+' ? 1 : -1);
      }
    }

    // The powers in the order of the task: e1 > e2 > e3.
    std::vector<int> exponents;
    for (std::size_t i = 0; i < task.size(); ++i) {
      if (task[i] < u'a' || task[i] > u'z') continue;
      const bool raised = i + 1 < task.size() && task[i + 1] == u'^';
      // Exponents in the task are single digits, read right after the caret.
      exponents.push_back(raised ? task[i + 2] - u'0' : 1);
    }
    ASSERT_EQ(exponents.size(), 6u);
    drawn.Note("e1" + variant, exponents[0]);
    // In variant 3 the powers come in equal pairs, so e2 is at index 2 and e3 at index 4. The
    // other variants alternate e1 and e2.
    drawn.Note("e2" + variant, r.Variante == 3 ? exponents[2] : exponents[1]);
    if (r.Variante == 3) drawn.Note("e3" + variant, exponents[4]);
    if (r.Variante == 3) {
      EXPECT_EQ(r.Buchst[2], u' ');
      EXPECT_EQ(test::LettersInOrder(task).size(), 1u);
      EXPECT_EQ(exponents[0], exponents[1]);
      EXPECT_EQ(exponents[2], exponents[3]);
      EXPECT_EQ(exponents[4], exponents[5]);
      EXPECT_GT(exponents[0], exponents[2]);
      EXPECT_GT(exponents[2], exponents[4]);
      EXPECT_GE(exponents[4], 1);
      EXPECT_NE(task.find(u'{'), Text::npos);
      EXPECT_NE(task.find(u'['), Text::npos);
    } else {
      // The two letters occur in Buchst order, and the exponents run e1, e2, e1, e2, e1, e2.
      EXPECT_EQ(test::LettersInOrder(task), (Text{r.Buchst[1], r.Buchst[2]}));
      for (std::size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(exponents[i], exponents[0]);
        EXPECT_EQ(exponents[i + 1], exponents[1]);
      }
      EXPECT_GT(exponents[0], exponents[1]);
      EXPECT_LE(exponents[0], 5);
      // A solution of "0" must occur in the two-letter variants.
      if (r.Loesung() == u"0") zeroSeen = true;
    }
  }
  EXPECT_TRUE(zeroSeen) << "no item whose two coefficients both vanish";
  // Coefficients 1 … 4, either sign σ, and e1 > e2 > e3 drawn from 1 … 5 (the two-letter
  // variants draw e3 as well, so their e2 stays above 1).
  for (const char* variant : {" 1", " 2", " 3"}) {
    EXPECT_TRUE(drawn.AreExactly(std::string("coefficient") + variant, Range(1, 4)));
    EXPECT_TRUE(drawn.AreExactly(std::string("sign") + variant, {-1, 1}));
    EXPECT_TRUE(drawn.AreExactly(std::string("e1") + variant, Range(3, 5)));
    EXPECT_TRUE(drawn.AreExactly(std::string("e2") + variant, Range(2, 4)));
  }
  // Only variant 3 is checked for a constant and for e3.
  EXPECT_TRUE(drawn.AreExactly("constant 3", Range(1, 4)));
  EXPECT_TRUE(drawn.AreExactly("e3 3", Range(1, 3)));
}

// A task counts as zero when it is below 1e-12 at all four sets of letter values. The tolerance
// absorbs floating-point error.
TEST(PowerGenerators, TheSolutionOfTermsThatCancelIsZero) {
  // Whenever a task is 0 for every value of its letters, the solution shows "0".
  for (const PowerGenerator generator : {GenAddSub2, GenAddSub3}) {
    for (const TPotenz& r : Generate(generator, 3000)) {
      bool zero = true;
      for (int round = 0; round < 4; ++round) {
        const auto value = kalkora::test::PowerValue(r.Text[4], kalkora::test::LetterValues(round));
        ASSERT_TRUE(value.has_value());
        zero = zero && std::fabs(*value) < 1e-12;
      }
      if (zero) {
        EXPECT_EQ(r.Loesung(), u"0") << Describe(r);
        EXPECT_EQ(r.Antwort(), u"0") << Describe(r);
        // The solution markup in Text[2] must also be "0".
        EXPECT_EQ(r.Text[2], u"0") << Describe(r);
      }
    }
  }
}

}  // namespace
}  // namespace kalkora::powers
