// The diagnosis of the fraction exercise window: a table of tasks and wrong answers for every
// kind, and every generator over many seeds: its own expected answer gets no code, each faulty
// answer built here from the item's texts (with the tests' own polynomials) gets its code, and
// random text gets no code of a faulty rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "items/answer_writing.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/cancelling_generator.h"
#include "topics/fractions/items/domain_generator.h"
#include "topics/fractions/items/finishing_steps.h"
#include "topics/fractions/items/fraction_diagnosis.h"
#include "topics/fractions/items/fraction_exercise.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/lcm_generator.h"
#include "topics/fractions/items/like_denominators_generator.h"
#include "topics/fractions/items/multiply_divide_generators.h"
#include "topics/fractions/items/term_division_generator.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::CodeTally;
using kalkora::test::IsTopicCode;
using kalkora::test::RandomAnswerWith;
using test::Constant;
using test::Factorisation;
using test::MustRead;
using test::Polynomial;
using test::SameFraction;
using test::SignedSummands;
using test::Typed;

// Every tally threshold below is set relative to this count.
constexpr int kItems = 250;  // per generator and kind

std::string CodeOf(const FractionExercise& exercise, const TBruchM& item,
                   const std::vector<Text>& fields) {
  // The diagnosis task is built from the exercise and the item on each call, so every answer is
  // judged against the item as it stands.
  return kalkora::test::CodeOf(FractionDiagnosisTask(exercise, item), fields);
}

// The generator run for items 1 … 5 in turn from a fixed seed, each item handed to the check.
void ForItems(std::uint32_t seed, void (*generator)(int),
              const std::function<void(const TBruchM&)>& check) {
  // A fixed seed makes every run draw the same items.
  SetRandomSeed(seed);
  for (int n = 0; n < kItems; ++n) {
    // The index cycles 1, 2, 3, 4, 5, 1, …; for example n = 7 uses index 3, and the item is read
    // from Bruch[3] after the generator has run.
    const int index = n % 5 + 1;
    generator(index);
    const TBruchM& item = Bruch[static_cast<std::size_t>(index)];
    SCOPED_TRACE(testing::Message()
                 << "Variante " << item.Variante << ": " << Utf8FromText(item.Text[1]) << " | "
                 << Utf8FromText(item.Text[4]) << " | " << Utf8FromText(item.Text[5]) << " | "
                 << Utf8FromText(item.Text[2]) << " | " << Utf8FromText(item.Text[6]) << " => "
                 << Utf8FromText(item.Loesung));
    check(item);
    // Stops at the first item with a failure, so one fault is not repeated for every later item.
    if (testing::Test::HasFailure()) return;
  }
  ClearFixedRandomSeed();
}

// The expected answer right with no code, and random text of the item's keys with a letter it
// does not have: no code of a faulty rule (and no crash).
void ExpectOwnAnswerAndNoise(const FractionExercise& exercise, const TBruchM& item,
                             std::mt19937& random) {
  // The item's own expected field texts must be judged right and must get the empty code.
  const std::vector<Text> expected = ExpectedFieldTexts(exercise.kind, item);
  EXPECT_TRUE(IsRightAnswer(exercise.kind, item, expected));
  EXPECT_EQ(CodeOf(exercise, item, expected), "");
  const Text keys = AcceptedKeys(exercise, item);
  for (int k = 0; k < 2; ++k) {
    std::vector<Text> noise = expected;
    // With one field, k % 1 replaces field 0 both times; with two fields, the first and then the
    // second field is replaced.
    noise[static_cast<std::size_t>(k) % noise.size()] = RandomAnswerWith(random, keys, u'l', 12);
    const std::string code = CodeOf(exercise, item, noise);
    // Random text may get a general code, but not one of the topic's codes.
    EXPECT_FALSE(IsTopicCode(code)) << code << " for " << Utf8FromText(noise.front());
  }
}

// The code of a faulty answer, tallied; it must be `code`.
void ExpectCode(CodeTally& tally, const FractionExercise& exercise, const TBruchM& item,
                const std::vector<Text>& fields, const std::string& code) {
  const std::string found = CodeOf(exercise, item, fields);
  EXPECT_EQ(found, code) << Utf8FromText(fields.front())
                         << (fields.size() > 1 ? " / " + Utf8FromText(fields.back()) : "");
  // The code actually found is tallied, not the expected one, so the counts after the loop measure
  // what the diagnosis returned.
  tally.add(found);
}

// Builds an item for a fixed table: Antwort is Loesung without blanks and '·' (‹x + 3/x› gives
// ‹x+3/x›), and the letters are always x and y.
TBruchM Item(std::initializer_list<std::pair<std::size_t, TextView>> texts, TextView loesung,
             int variante = 1) {
  TBruchM item;
  for (const auto& [slot, text] : texts) item.Text[slot] = Text(text);
  item.Loesung = loesung;
  Text answer;
  for (const char16_t c : loesung) {
    if (c != u' ' && c != u'·') answer += c;
  }
  item.Antwort = answer;
  item.Variante = variante;
  item.Var1 = u'x';
  item.Var2 = u'y';
  return item;
}

TEST(FractionDiagnosis, TableOfErrors) {
  const FractionExercise domain{ExerciseKind::Domain, 1};
  const FractionExercise cancelling{ExerciseKind::Cancelling, 1};
  const FractionExercise lcm{ExerciseKind::Lcm, 1};
  const FractionExercise like{ExerciseKind::LikeDenominators, 1};
  const FractionExercise multiply{ExerciseKind::Multiply, 1};
  const FractionExercise divide{ExerciseKind::Divide, 1};
  const FractionExercise byMonomial{ExerciseKind::DivideByMonomial, 1};

  // The denominator x^2 + x is zero at 0 and –1, which is the solution text.
  const TBruchM domainItem = Item({{1, u"5"}, {4, u"x^2 + x"}}, u"0,–1", 18);
  const TBruchM squares = Item({{1, u"x^2 – 9"}, {4, u"x^2 – 3·x"}}, u"x + 3/x", 9);
  const TBruchM sum = Item({{1, u"x + 3"}, {4, u"x"}}, u"x + 3/x", 9);
  const TBruchM monomials = Item({{1, u"kgV(6·x^3·y^2, 4·x^2·y^5) ="}}, u"12·x^3·y^5", 1);
  const TBruchM binomials = Item({{1, u"kgV(3·x + 6, 5·x^2 – 20) ="}}, u"15·(x + 2)·(x – 2)", 5);
  TBruchM likeItem = Item({{1, u"3·x + 2·y – z"}, {2, u"x – 4·y + 2·z"}}, u"2·x + 6·y – 3·z", 2);
  // The second fraction is subtracted, and there are two fractions in all.
  likeItem.Op1 = u'–';
  likeItem.Anzahl = 2;
  // (3x/4)·(2y/9) = 6xy/36 = xy/6; the faulty rows are built around this product.
  const TBruchM product = Item({{1, u"3·x"}, {5, u"4"}, {2, u"2·y"}, {6, u"9"}}, u"x·y/6", 1);
  const TBruchM quotient = Item({{1, u"12·x^5 – 8·x^3"}, {5, u"2·x^2"}}, u"2·x·(3·x^2 – 2)", 2);
  const TBruchM simple = Item({{1, u"6·x^2 + 3·x"}, {5, u"3·x"}}, u"2·x + 1", 1);

  struct Row {
    FractionExercise exercise;
    const TBruchM* item;
    std::vector<Text> answer;
    const char* code;
  };
  // A code of "" means the answer gets no diagnosis, as for ‹5x–2y+z›, which no rule here
  // explains.
  const std::vector<Row> rows{
      {domain, &domainItem, {u"0"}, "defmenge-wert-fehlt"},
      {domain, &domainItem, {u"0,1"}, "defmenge-vorzeichen"},
      {domain, &domainItem, {u"0,–1,5"}, "defmenge-zuviel"},
      {cancelling, &squares, {u"3", u"x"}, "bruch-summanden-gekuerzt"},
      {cancelling, &squares, {u"1–9", u"1–3x"}, "bruch-summanden-gekuerzt"},
      {cancelling, &squares, {u"x^2–9", u"x^2–3x"}, "bruch-nicht-gekuerzt"},
      {cancelling, &squares, {u"–x–3", u"–x"}, "bruch-vorzeichen-verschoben"},
      {cancelling, &squares, {u"3+x", u"x"}, "form-reihenfolge"},
      {cancelling, &squares, {u"x–3", u"x"}, "vorzeichen"},
      {cancelling, &sum, {u"3", u"1"}, "bruch-summanden-gekuerzt"},
      {cancelling, &sum, {u"4", u"1"}, "bruch-summanden-gekuerzt"},
      {lcm, &monomials, {u"24x^5y^7"}, "kgv-nicht-kleinstes"},
      {lcm, &monomials, {u"12x^3y^2"}, "kgv-kein-vielfaches"},
      {lcm, &monomials, {u"2x^2y^2"}, "kgv-kein-vielfaches"},
      {lcm, &monomials, {u"–12x^3y^5"}, "vorzeichen"},
      {lcm, &monomials, {u"13x^3y^5"}, "koeffizient"},
      {lcm, &monomials, {u"12y^5x^3"}, "form-reihenfolge"},
      {lcm, &binomials, {u"15(x+2)"}, "kgv-kein-vielfaches"},
      {lcm, &binomials, {u"30(x+2)(x–2)"}, "kgv-nicht-kleinstes"},
      {lcm, &binomials, {u"15(x–2)(x+2)"}, "form-reihenfolge"},
      {lcm, &binomials, {u"15x^2–60"}, "form-andere-form"},
      {like, &likeItem, {u"2x–2y+z"}, "bruch-minus-klammer"},
      {like, &likeItem, {u"4x–2y+z"}, "bruch-minus-klammer"},
      {like, &likeItem, {u"5x–2y+z"}, ""},
      {like, &likeItem, {u"2x+6y"}, "glied-fehlt"},
      {multiply, &product, {u"27x", u"8y"}, "bruch-ueberkreuz"},
      {multiply, &product, {u"6xy", u"36"}, "bruch-nicht-gekuerzt"},
      {multiply, &product, {u"yx", u"6"}, "form-reihenfolge"},
      {multiply, &product, {u"xy", u"5"}, "koeffizient"},
      {divide, &product, {u"6", u"xy"}, "bruch-falscher-kehrwert"},
      {divide, &product, {u"27x", u"8y"}, "bruch-nicht-kehrwert"},
      {byMonomial, &simple, {u"2x+3x"}, "bruch-nur-ein-glied-dividiert"},
      {byMonomial, &quotient, {u"6x^3–8x^3"}, "bruch-nur-ein-glied-dividiert"},
      {byMonomial, &quotient, {u"x(6x^2–4)"}, "herausheben-unvollstaendig"},
      {byMonomial, &quotient, {u"6x^3–4x"}, "form-andere-form"},
      {byMonomial, &quotient, {u"2x(3x^2+2)"}, "vorzeichen"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CodeOf(row.exercise, *row.item, row.answer), row.code)
        << Utf8FromText(row.item->Text[1]) << " answered " << Utf8FromText(row.answer.front());
  }
}

TEST(FractionDiagnosis, HintsOfTheFractionCodes) {
  const TBruchM sum = Item({{1, u"x + 3"}, {4, u"x"}}, u"x + 3/x", 9);
  const auto task = FractionDiagnosisTask({ExerciseKind::Cancelling, 1}, sum);
  // Diagnose returns something whose hint is compared word for word, including the task's own
  // terms quoted back.
  EXPECT_EQ(diagnosis::Diagnose(task, std::vector<Text>{u"3", u"1"})->hint,
            u"Tipp: Kürzen darf man nur gemeinsame Faktoren, keine Summanden: (x + 3)/x ist "
            u"nicht 3. Hebe zuerst heraus.");
  const TBruchM domainItem = Item({{1, u"5"}, {4, u"x + 4"}}, u"–4", 2);
  EXPECT_EQ(
      diagnosis::Diagnose(FractionDiagnosisTask({ExerciseKind::Domain, 1}, domainItem), u"4")->hint,
      u"Tipp: Prüfe das Vorzeichen von „4“: Aus x + 5 = 0 folgt x = –5.");
}

TEST(FractionDiagnosis, LcmTermsAreReadFromTheTask) {
  // Per the cases, the task is split at commas outside brackets, a comma inside (2·x – 3)^2 does
  // not split, and the blank after each comma is kept; text with no bracket gives no terms.
  EXPECT_EQ(LcmTerms(u"kgV(6·x^3·y^2, 4·x^2·y^5) ="),
            (std::vector<Text>{u"6·x^3·y^2", u" 4·x^2·y^5"}));
  EXPECT_EQ(LcmTerms(u"kgV(2·x + 3, (2·x – 3)^2, 4) ="),
            (std::vector<Text>{u"2·x + 3", u" (2·x – 3)^2", u" 4"}));
  EXPECT_TRUE(LcmTerms(u"kgV =").empty());
}

// ---- the domain ----

// A value as the generators write it: ‹–5/3›, ‹3y›, ‹–y/2›, "0" (numerator·y / denominator with
// the letter y, 0 for none).
Text TypedValue(long long numerator, long long denominator, char16_t y) {
  const bool withY = y != 0;
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const long long g = std::gcd(std::llabs(numerator), denominator);
  numerator /= g;
  denominator /= g;
  if (numerator == 0) return u"0";
  Text text = numerator < 0 ? u"–" : u"";
  const std::string digits = std::to_string(std::llabs(numerator));
  if (!withY || std::llabs(numerator) != 1) text += Text(digits.begin(), digits.end());
  if (withY) text += y;
  if (denominator != 1) {
    const std::string below = std::to_string(denominator);
    text += u"/" + Text(below.begin(), below.end());
  }
  return text;
}

// The values that make the denominator 0, from its factors: 0 for a power of x, –(b·y + c)/a
// for each linear factor a·x + b·y + c.
std::vector<Text> ZerosOf(TextView denominator, char16_t x, char16_t y) {
  const Factorisation f = test::Factorise(MustRead(denominator));
  EXPECT_TRUE(f.complete);
  std::vector<Text> zeros;
  if (f.monomial.contains(x)) zeros.push_back(u"0");
  for (const auto& [factor, power] : f.factors) {
    const long long a = factor.coefficient({{x, 1}});
    const long long b = factor.coefficient({{y, 1}});
    const long long c = factor.coefficient({});
    EXPECT_NE(a, 0);
    // A factor with both the letter y and a constant term is outside what this reader can turn
    // into one value.
    EXPECT_TRUE(b == 0 || c == 0);
    zeros.push_back(TypedValue(b != 0 ? -b : -c, a, b != 0 ? y : char16_t{0}));
  }
  return zeros;
}

Text Joined(const std::vector<Text>& values) {
  Text text;
  // Values are joined by commas without blanks, as the solutions are written.
  for (const Text& value : values) text += (text.empty() ? u"" : u",") + value;
  return text;
}

Text SignTurned(const Text& value) {
  // ‹–3/2› becomes ‹3/2›, and ‹y/2› becomes ‹–y/2›.
  return value.starts_with(u'–') ? value.substr(1) : u"–" + value;
}

TEST(FractionDiagnosis, DomainOverManySeeds) {
  const FractionExercise exercise{ExerciseKind::Domain, 1};
  CodeTally tally;
  std::mt19937 random(31);
  ForItems(41, DefmengeU, [&](const TBruchM& item) {
    ExpectOwnAnswerAndNoise(exercise, item, random);
    const std::vector<Text> zeros = ZerosOf(item.Text[4], item.Var1, item.Var2);
    ASSERT_FALSE(zeros.empty());
    // The zeros worked out from the factorisation must be accepted in the order built here.
    EXPECT_TRUE(IsRightAnswer(exercise.kind, item, {Joined(zeros)})) << Utf8FromText(Joined(zeros));
    if (zeros.size() == 2) {
      // With two values, each one given alone must be reported as a missing value.
      for (const Text& one : zeros) ExpectCode(tally, exercise, item, {one}, "defmenge-wert-fehlt");
    }
    std::vector<Text> turnedAll = zeros;
    for (std::size_t i = 0; i < zeros.size(); ++i) {
      // The value 0 is skipped, since turning its sign gives no different value.
      if (zeros[i] == u"0") continue;
      std::vector<Text> turned = zeros;
      turned[i] = turnedAll[i] = SignTurned(zeros[i]);
      ExpectCode(tally, exercise, item, {Joined(turned)}, "defmenge-vorzeichen");
    }
    // The zero of a numerator a·x, and a number no denominator here has as its zero.
    for (const Text& extra : {Text(u"0"), Text(u"11")}) {
      // An extra value already among the zeros would be a duplicate, not an extra, so it is
      // skipped.
      if (std::find(zeros.begin(), zeros.end(), extra) != zeros.end()) continue;
      std::vector<Text> more = zeros;
      more.push_back(extra);
      ExpectCode(tally, exercise, item, {Joined(more)}, "defmenge-zuviel");
    }
  });
  EXPECT_GT(tally.count("defmenge-wert-fehlt"), 50);
  EXPECT_GT(tally.count("defmenge-vorzeichen"), 200);
  EXPECT_GT(tally.count("defmenge-zuviel"), 300);
  tally.record();
}

// ---- cancelling ----

// The fraction with the summand s of the numerator and t of the denominator replaced.
struct FaultyFraction {
  Polynomial numerator;
  Polynomial denominator;
};

// Returns the zero polynomial for an empty list.
Polynomial Sum(const std::vector<Polynomial>& summands) {
  Polynomial sum;
  for (const Polynomial& s : summands) sum = sum + s;
  return sum;
}

// The common factor of two terms: the gcd of the numbers, each letter to its lower exponent.
Polynomial CommonOfTerms(const Polynomial& s, const Polynomial& t) {
  // Only the first term of each polynomial is read, so both are expected to be single terms.
  // Example: 6·x^2·y and 4·x give 2·x.
  const auto& [ms, cs] = *s.terms.begin();
  const auto& [mt, ct] = *t.terms.begin();
  test::Monomial common;
  for (const auto& [letter, e] : ms) {
    const auto found = mt.find(letter);
    if (found != mt.end()) common[letter] = std::min(e, found->second);
  }
  Polynomial g;
  g.terms[common] = std::gcd(std::llabs(cs), std::llabs(ct));
  return g;
}

// Divides first by the number and then by the letters: 6·x^3 by 2·x gives 3·x^2.
Polynomial DividedByTerm(const Polynomial& p, const Polynomial& term) {
  const auto& [m, c] = *term.terms.begin();
  return test::DividedBy(test::DividedBy(p, c), m);
}

// Every summand of the numerator cancelled against every summand of the denominator: struck
// out where they are equal (up to the sign), divided by their common factor where both are
// one term.
std::vector<FaultyFraction> SummandsCancelledFractions(TextView numerator, TextView denominator) {
  const std::vector<Polynomial> n = SignedSummands(numerator);
  const std::vector<Polynomial> d = SignedSummands(denominator);
  std::vector<FaultyFraction> faulty;
  // With one summand on each side there is no summand to cancel wrongly, so nothing is built.
  if (n.size() < 2 && d.size() < 2) return faulty;
  const Polynomial top = Sum(n);
  const Polynomial bottom = Sum(d);
  // A faulty numerator of zero gives no fraction, and a faulty denominator of zero is shown as 1.
  const auto add = [&](const Polynomial& newTop, Polynomial newBottom) {
    if (newTop.isZero()) return;
    if (newBottom.isZero()) newBottom = Constant(1);
    faulty.push_back({newTop, newBottom});
  };
  for (const Polynomial& s : n) {
    for (const Polynomial& t : d) {
      // Worked example with (x + 3)/x: striking x above and below leaves 3 over 0, shown as 3/1.
      // Dividing x by its common factor x gives (1 + 3)/1, that is 4/1; both appear as rows in the
      // table test.
      if (s == t || s == Polynomial{} - t) add(top - s, bottom - t);
      if (s.terms.size() != 1 || t.terms.size() != 1) continue;
      const Polynomial g = CommonOfTerms(s, t);
      if (g == Constant(1)) continue;
      add(top - s + DividedByTerm(s, g), bottom - t + DividedByTerm(t, g));
    }
  }
  return faulty;
}

TEST(FractionDiagnosis, CancellingOverManySeeds) {
  const FractionExercise exercise{ExerciseKind::Cancelling, 1};
  CodeTally tally;
  std::mt19937 random(37);
  ForItems(43, KuerzenU, [&](const TBruchM& item) {
    ExpectOwnAnswerAndNoise(exercise, item, random);
    const std::vector<Text> expected = ExpectedFieldTexts(exercise.kind, item);
    const Polynomial right = MustRead(expected[0]);
    const Polynomial below = MustRead(expected[1]);
    for (const FaultyFraction& f : SummandsCancelledFractions(item.Text[1], item.Text[4])) {
      // A faulty fraction that equals the right one in value would be a right answer, so it is
      // skipped.
      if (SameFraction(f.numerator, f.denominator, right, below)) continue;
      ExpectCode(tally, exercise, item, {Typed(f.numerator), Typed(f.denominator)},
                 "bruch-summanden-gekuerzt");
    }
    // The task as it stands, and the answer with both signs turned.
    ExpectCode(tally, exercise, item, {InputForm(item.Text[1]), InputForm(item.Text[4])},
               "bruch-nicht-gekuerzt");
    // Putting –( ) around both fields keeps the value but moves the sign, which gets its own code.
    ExpectCode(tally, exercise, item, {u"–(" + expected[0] + u")", u"–(" + expected[1] + u")"},
               "bruch-vorzeichen-verschoben");
  });
  EXPECT_GT(tally.count("bruch-summanden-gekuerzt"), 300);
  // Both these codes are produced once for each item, so their counts equal kItems exactly.
  EXPECT_EQ(tally.count("bruch-nicht-gekuerzt"), kItems);
  EXPECT_EQ(tally.count("bruch-vorzeichen-verschoben"), kItems);
  tally.record();
}

// ---- the least common multiple ----

TEST(FractionDiagnosis, LcmOverManySeeds) {
  const FractionExercise exercise{ExerciseKind::Lcm, 1};
  CodeTally tally;
  std::mt19937 random(47);
  ForItems(53, KgvU, [&](const TBruchM& item) {
    ExpectOwnAnswerAndNoise(exercise, item, random);
    std::vector<Polynomial> terms;
    for (const Text& term : LcmTerms(item.Text[1])) terms.push_back(MustRead(term));
    const Factorisation least = test::LeastCommonMultiple(terms);
    const Polynomial expanded = test::Expanded(least);  // its sign may be the other
    ASSERT_TRUE(expanded == MustRead(item.Antwort) ||
                Polynomial{} - expanded == MustRead(item.Antwort));
    // Multiples: twice the least one, the product of the terms.
    Factorisation twice = least;
    // Twice the least common multiple is a common multiple, but not the least.
    twice.number *= 2;
    ExpectCode(tally, exercise, item, {test::TypedFactors(twice)}, "kgv-nicht-kleinstes");
    Polynomial product = Constant(1);
    for (const Polynomial& t : terms) product = product * t;
    // The product of the terms is tried only where it differs from the least common multiple.
    if (!(product == test::Expanded(least))) {
      ExpectCode(tally, exercise, item, {Typed(product)}, "kgv-nicht-kleinstes");
    }
    // No multiple of every term: the least one less a prime factor, a term alone.
    for (int which = 0;; ++which) {
      Factorisation less = least;
      if (!test::WithoutOneFactor(less, which)) break;
      ExpectCode(tally, exercise, item, {test::TypedFactors(less)}, "kgv-kein-vielfaches");
    }
    for (const Polynomial& t : terms) {
      bool common = true;
      // A single term is tested only when test::Divides fails for it with some term of the list,
      // itself included.
      for (const Polynomial& other : terms) common = common && test::Divides(other, t);
      if (!common) ExpectCode(tally, exercise, item, {Typed(t)}, "kgv-kein-vielfaches");
    }
  });
  // Most items give two multiples, twice the least one and the product, hence the bound near
  // 2·kItems.
  EXPECT_GT(tally.count("kgv-nicht-kleinstes"), 2 * kItems - 20);
  EXPECT_GT(tally.count("kgv-kein-vielfaches"), 5 * kItems);
  tally.record();
}

// ---- like denominators ----

TEST(FractionDiagnosis, LikeDenominatorsOverManySeeds) {
  // Unlike the other kinds, this exercise is built with level 2.
  const FractionExercise exercise{ExerciseKind::LikeDenominators, 2};
  CodeTally tally;
  std::mt19937 random(59);
  ForItems(61, AddSubGleichU, [&](const TBruchM& item) {
    ExpectOwnAnswerAndNoise(exercise, item, random);
    const Polynomial right = MustRead(item.Antwort);
    // The negated answer is tried only when the answer is not zero, since –0 equals 0.
    if (!right.isZero()) {
      ExpectCode(tally, exercise, item, {Typed(Polynomial{} - right)}, "vorzeichen");
    }
    // Variants 1 and 3 get only the sign check.
    if (item.Variante == 1 || item.Variante == 3) return;
    // A numerator after a minus with the signs of its later terms not turned: each such
    // numerator alone, and all of them.
    const char16_t ops[] = {u'+', item.Op1, item.Op2};
    std::vector<std::size_t> subtracted;
    for (std::size_t k = 1; k < static_cast<std::size_t>(item.Anzahl); ++k) {
      if (ops[k] == u'–') subtracted.push_back(k);
    }
    // Fractions in unturned subtract only their first summand and add the rest. With likeItem, (3x
    // + 2y – z) – (x – 4y + 2z) with fraction 1 unturned gives 2x – 2y + z, a row in the table
    // test.
    const auto faultyWith = [&](const std::vector<std::size_t>& unturned) {
      Polynomial sum;
      for (std::size_t k = 0; k < static_cast<std::size_t>(item.Anzahl); ++k) {
        const std::vector<Polynomial> terms = SignedSummands(item.Text[k + 1]);
        const bool keep = std::find(unturned.begin(), unturned.end(), k) != unturned.end();
        for (std::size_t j = 0; j < terms.size(); ++j) {
          const bool minus = ops[k] == u'–' && !(keep && j > 0);
          sum = minus ? sum - terms[j] : sum + terms[j];
        }
      }
      return sum;
    };
    std::vector<std::vector<std::size_t>> ways;
    for (const std::size_t k : subtracted) ways.push_back({k});
    // Besides each subtracted fraction alone, all of them together form one more faulty answer.
    if (subtracted.size() > 1) ways.push_back(subtracted);
    for (const auto& way : ways) {
      const Polynomial faulty = faultyWith(way);
      // A way that gives the right sum, such as a subtracted numerator with a single summand, is
      // not a fault.
      if (faulty == right) continue;
      ExpectCode(tally, exercise, item, {Typed(faulty)}, "bruch-minus-klammer");
    }
  });
  EXPECT_GT(tally.count("bruch-minus-klammer"), 50);
  EXPECT_GT(tally.count("vorzeichen"), kItems - 20);
  tally.record();
}

// ---- multiplying and dividing ----

// Whether two polynomials share a factor other than 1 and –1 (from their factorisations).
bool ShareAFactor(const Polynomial& a, const Polynomial& b) {
  // Built from the factorisations: the numbers share a prime, or the monomials share a letter, or
  // a linear factor appears in both.
  const Factorisation fa = test::Factorise(a);
  const Factorisation fb = test::Factorise(b);
  if (std::gcd(std::llabs(fa.number), std::llabs(fb.number)) > 1) return true;
  for (const auto& [letter, e] : fa.monomial) {
    if (fb.monomial.contains(letter)) return true;
  }
  for (const auto& [factor, power] : fa.factors) {
    if (fb.factors.contains(factor)) return true;
  }
  return false;
}

void MultiplyDivideOverManySeeds(void (*generator)(int), int level, std::uint32_t seed) {
  CodeTally tally;
  // Each kind gets a fresh random engine with the same seed, and ForItems uses the same seed, so
  // both kinds see the same items and noise.
  for (const ExerciseKind kind : {ExerciseKind::Multiply, ExerciseKind::Divide}) {
    const FractionExercise exercise{kind, level};
    std::mt19937 random(seed);
    ForItems(seed, generator, [&](const TBruchM& item) {
      ExpectOwnAnswerAndNoise(exercise, item, random);
      // The product as the multiplying window shows it: (a/b)·(c/d).
      const Polynomial a = MustRead(item.Text[1]);
      const Polynomial b = MustRead(item.Text[5]);
      const Polynomial c = MustRead(item.Text[2]);
      const Polynomial d = MustRead(item.Text[6]);
      const std::vector<Text> expected = ExpectedFieldTexts(kind, item);
      const Polynomial right = MustRead(expected[0]);
      const Polynomial below = MustRead(expected[1]);
      ASSERT_TRUE(SameFraction(a * c, b * d, right, below));
      const auto expect = [&](const Polynomial& n, const Polynomial& m, const char* code) {
        // A faulty fraction that equals the right one in value is not counted as a fault.
        if (SameFraction(n, m, right, below)) return;
        ExpectCode(tally, exercise, item, {Typed(n), Typed(m)}, code);
      };
      if (kind == ExerciseKind::Multiply) {
        expect(a * d, b * c, "bruch-ueberkreuz");
      } else {
        // Dividing shows (a/b):(d/c).
        expect(b * d, a * c, "bruch-falscher-kehrwert");
        expect(a * d, b * c, "bruch-nicht-kehrwert");
      }
      // The unreduced product is a fault only when its numerator and denominator share a factor;
      // otherwise it is already reduced.
      if (ShareAFactor(a * c, b * d)) {
        ExpectCode(tally, exercise, item, {Typed(a * c), Typed(b * d)}, "bruch-nicht-gekuerzt");
      }
      ExpectCode(tally, exercise, item, {u"–(" + expected[0] + u")", u"–(" + expected[1] + u")"},
                 "bruch-vorzeichen-verschoben");
    });
  }
  EXPECT_GT(tally.count("bruch-ueberkreuz"), kItems - 20);
  EXPECT_GT(tally.count("bruch-falscher-kehrwert"), kItems - 20);
  EXPECT_GT(tally.count("bruch-nicht-kehrwert"), kItems - 20);
  EXPECT_GT(tally.count("bruch-nicht-gekuerzt"), kItems);
  // The moved sign is checked once per item for each of the two kinds.
  EXPECT_EQ(tally.count("bruch-vorzeichen-verschoben"), 2 * kItems);
  tally.record();
}

TEST(FractionDiagnosis, MultiplyingAndDividingStufe1OverManySeeds) {
  // Each level has its own generator and seed.
  MultiplyDivideOverManySeeds(MultDivU1, 1, 67);
}

TEST(FractionDiagnosis, MultiplyingAndDividingStufe2OverManySeeds) {
  MultiplyDivideOverManySeeds(MultDivU2, 2, 71);
}

TEST(FractionDiagnosis, MultiplyingAndDividingStufe3OverManySeeds) {
  MultiplyDivideOverManySeeds(MultDivU3, 3, 73);
}

// ---- dividing by a monomial ----

TEST(FractionDiagnosis, DividingByAMonomialOverManySeeds) {
  const FractionExercise exercise{ExerciseKind::DivideByMonomial, 1};
  CodeTally tally;
  std::mt19937 random(79);
  ForItems(83, TermDivU1, [&](const TBruchM& item) {
    ExpectOwnAnswerAndNoise(exercise, item, random);
    // The numerator is split into signed summands, each of which is divided by the one-term
    // divisor.
    const std::vector<Polynomial> summands = SignedSummands(item.Text[1]);
    const Polynomial divisor = MustRead(item.Text[5]);
    ASSERT_EQ(divisor.terms.size(), 1u);
    std::vector<Polynomial> divided;
    for (const Polynomial& s : summands) divided.push_back(DividedByTerm(s, divisor));
    const Polynomial right = Sum(divided);
    // The sum of the divided summands must equal Antwort.
    ASSERT_EQ(right, MustRead(item.Antwort));
    // One summand divided, or all but one.
    for (std::size_t i = 0; i < summands.size(); ++i) {
      // With alone true, only summand i is divided; with false, all but summand i are.
      for (const bool alone : {true, false}) {
        Polynomial faulty;
        for (std::size_t j = 0; j < summands.size(); ++j) {
          faulty = faulty + ((j == i) == alone ? divided[j] : summands[j]);
        }
        // With one summand, or when the undivided summand equals its quotient, the faulty sum is
        // right and is skipped.
        if (faulty == right) continue;
        ExpectCode(tally, exercise, item, {Typed(faulty)}, "bruch-nur-ein-glied-dividiert");
      }
    }
    // Not taken out, or only the number or only the power taken out.
    ExpectCode(tally, exercise, item, {Typed(right)}, "form-andere-form");
    const test::CommonFactor common = test::CommonFactorOf(right);
    // The right answer must share at least one letter across its summands.
    ASSERT_FALSE(common.letters.empty());
    // Only the power taken out, as in x·(6·x^2 – 4); tried only when there is a number above 1 to
    // leave inside.
    if (common.number > 1) {
      Polynomial power;
      power.terms[common.letters] = 1;
      ExpectCode(tally, exercise, item,
                 {Typed(power) + u"(" + Typed(test::DividedBy(right, common.letters)) + u")"},
                 "herausheben-unvollstaendig");
    }
    // Only the number taken out, as in 2·(3·x^3 – 2·x).
    ExpectCode(tally, exercise, item,
               {Typed(Constant(common.number)) + u"(" +
                Typed(test::DividedBy(right, common.number)) + u")"},
               "herausheben-unvollstaendig");
  });
  // Every item gives at least two summands to get wrong, hence the bound above 2·kItems.
  EXPECT_GT(tally.count("bruch-nur-ein-glied-dividiert"), 2 * kItems);
  EXPECT_GT(tally.count("herausheben-unvollstaendig"), kItems);
  tally.record();
}

}  // namespace
}  // namespace kalkora::fractions
