// The diagnosis of the power exercises: a table of tasks, wrong answers and codes for every
// kind, and every generator over many seeds, each faulty answer built here from the factors
// and exponents read off the task's text (never by the diagnosis).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "diagnosis_checks.h"
#include "items/power_generator_checks.h"
#include "terms/term_exponents.h"
#include "topics/powers/items/power_diagnosis.h"
#include "topics/powers/items/power_text.h"

namespace kalkora::powers {
namespace {

using kalkora::test::CodeOf;
using kalkora::test::Typed;
using kalkora::test::TypedPower;
using test::Generate;

// The three Multiply exercises, one per level; the tests pick one with level − 1, so index 0 is
// level 1.
constexpr PowerExercise kMultiply[] = {{PowerExerciseMode::Multiply, 1},
                                       {PowerExerciseMode::Multiply, 2},
                                       {PowerExerciseMode::Multiply, 3}};
// The three AddSub exercises, indexed like kMultiply; index 2 is the level with minus brackets,
// used by the bracket rows and by MinusBracketsOverManySeeds.
constexpr PowerExercise kAddSub[] = {
    {PowerExerciseMode::AddSub, 1}, {PowerExerciseMode::AddSub, 2}, {PowerExerciseMode::AddSub, 3}};

// Builds a record with just the task text in slot 4 and the expected answer in Antwort(); every
// other field keeps its default, and that is all the table rows hand to PowerDiagnosisTask.
TPotenz Record(TextView task, TextView answer) {
  TPotenz record;
  record.Text[4] = task;
  record.Antwort() = answer;
  return record;
}

// Each row pairs a task and its right answer with one wrong answer and the code the diagnosis must
// give for it. For ‹2^3·2^4› the right 2^7 is 128, while multiplying the bases and adding the
// exponents gives 4^7 = 16384, hence "potenz-basis-multipliziert"; ‹a^3·a^4› answered a^12 has its
// exponents 3·4 multiplied instead of added to 7.
TEST(PowerDiagnosis, TableOfErrors) {
  struct Row {
    PowerExercise exercise;
    const char16_t* task;
    const char16_t* expected;
    const char16_t* answer;
    const char* code;
  };
  const std::vector<Row> rows{
      {kMultiply[1], u"a^3·a^4", u"a^7", u"a^12", "potenz-hochzahlen-multipliziert"},
      {kMultiply[1], u"z^3·z·z·z^3·z·2", u"2z^9", u"2z^12", "potenz-hochzahlen-multipliziert"},
      {kMultiply[1], u"z^3·z·z·z^3·z·2", u"2z^9", u"2z^8", "hochzahl"},
      {kMultiply[1], u"z^3·z·z·z^3·z·2", u"2z^9", u"3z^9", "koeffizient"},
      {kMultiply[1], u"2^3·2^4", u"128", u"16384", "potenz-basis-multipliziert"},
      {kMultiply[0], u"d·k·k·d·d·k", u"d^3k^3", u"k^3d^3", "form-reihenfolge"},
      {kMultiply[0], u"d·k·k·d·d·k", u"d^3k^3", u"(dk)^3", "form-andere-form"},
      {kMultiply[2], u"2·e·y^4·5·e^2·y^2", u"10e^3y^6", u"10e^3y^7", "hochzahl"},
      {kMultiply[2], u"2·e·y^4·5·e^2·y^2", u"10e^3y^6", u"10e^3y^8",
       "potenz-hochzahlen-multipliziert"},
      {kAddSub[0], u"(2·z)^3 + 2·z^3", u"10z^3", u"10z^6", "potenz-addiert-hochzahlen"},
      {kAddSub[0], u"(2·z)^3 + 2·z^3", u"10z^3", u"16z^6", "potenz-addiert-hochzahlen"},
      {kAddSub[0], u"(2·z)^3 + 2·z^3", u"10z^3", u"4z^3", "potenz-koeffizient-nicht-potenziert"},
      {kAddSub[0], u"x^3 + x^3", u"2x^3", u"x^6", "potenz-addiert-hochzahlen"},
      {kAddSub[0], u"x^3 + x^3", u"2x^3", u"2x^6", "potenz-addiert-hochzahlen"},
      {kAddSub[1], u"8 + 7·h^3 – 7·h^2 – 7·h + 2·h^3 – 4·h^2 + 5", u"9h^3–11h^2–7h+13",
       u"9h^6–11h^4–7h+13", "potenz-addiert-hochzahlen"},
      {kAddSub[1], u"8 + 7·h^3 – 7·h^2 – 7·h + 2·h^3 – 4·h^2 + 5", u"9h^3–11h^2–7h+13",
       u"–11h^2+9h^3–7h+13", "form-reihenfolge"},
      {kAddSub[1], u"8 + 7·h^3 – 7·h^2 – 7·h + 2·h^3 – 4·h^2 + 5", u"9h^3–11h^2–7h+13",
       u"9h^3–11h^2–7h", "glied-fehlt"},
      {kAddSub[2], u"3·f^5 + g^4 – (2·f^5 + g^4) – (3·f^5 + g^4)", u"–2f^5–g^4", u"–2f^5+g^4",
       "minusklammer"},
      {kAddSub[2], u"4·y^4 – {2·y^4 – 4·y^2 – [3·y^2 – 2·y + (2·y + 1)]}", u"2y^4+7y^2+1",
       u"2y^4+7y^2–1", "minusklammer"},
  };
  // Every row is checked even after one fails, and the message names the task and the answer so a
  // failing row can be found.
  for (const Row& row : rows) {
    const diagnosis::DiagnosisTask task =
        PowerDiagnosisTask(row.exercise, Record(row.task, row.expected));
    EXPECT_EQ(CodeOf(task, row.answer), row.code)
        << Utf8FromText(row.task) << " answered " << Utf8FromText(row.answer);
  }
}

// Rows for division and raising, whose answers may have two fields (numerator and denominator);
// each row carries a whole record since these tasks read more slots than slot 4.
TEST(DivideRaiseDiagnosis, TableOfErrors) {
  struct Row {
    DivideRaiseExercise exercise;
    TPotenz record;
    std::vector<Text> answer;
    const char* code;
  };
  // A division record: slots 8 and 9 hold the task's numerator and denominator, slots 2 and 3 the
  // answer's; Antwortart is 1 for a one-field answer (empty denominator) and 2 for a fraction.
  const auto fraction = [](TextView above, TextView below, TextView num, TextView den) {
    TPotenz r;
    r.Text[8] = above;
    r.Text[9] = below;
    r.Text[2] = num;
    r.Text[3] = den;
    r.Antwortart = den.empty() ? 1 : 2;
    return r;
  };
  // ‹(z^3·k^2 / f^3·d^5)^2› with each factor wrapped in its marker and the outer exponent in slot
  // 13; raised right it is z^6k^4 over f^6d^10, and adding 2 to each exponent gives z^5k^4 over
  // f^5d^7, the "potenz-hochzahlen-addiert" row below.
  TPotenz raiseQuotient = fraction(u"#z^3#·_k^2_", u"~f^3~·$d^5$", u"z^6k^4", u"f^6d^10");
  raiseQuotient.Text[13] = u"2";
  // (6·f^3·q^4)^2 is 36f^6q^8; adding the outer 2 to the exponents gives 36f^5q^6, and leaving the
  // 6 unraised gives 6f^6q^8, two of the rows below.
  TPotenz raiseProduct;
  raiseProduct.Text[4] = u"(6·f^3·q^4)^2";
  raiseProduct.Antwort() = u"36f^6q^8";
  // (5·z)·(2·z)^2 is 5z·4z^2 = 20z^3; multiplying the bases to 10·z^2 and adding the exponents 1 +
  // 2 = 3 gives 1000z^6, the "potenz-basis-multipliziert" row.
  TPotenz raiseTwo;
  raiseTwo.Text[4] = u"(5·z)·(2·z)^2";
  raiseTwo.Antwort() = u"20z^3";
  const DivideRaiseExercise divide{DivideRaiseMode::Divide, 1};
  // The exponent 10 of ‹28·o^1^0› is written with a caret before each digit. 28·o^10 over 35·o^3
  // is 4o^7 over 5; keeping 28 over 35 is "bruch-nicht-gekuerzt", 4o^13 (10 + 3) is "hochzahl".
  // For a^8 over a^2, 8 / 2 = 4 instead of 8 − 2 = 6 is "potenz-hochzahlen-dividiert".
  const std::vector<Row> rows{
      {divide, fraction(u"a^8", u"a^2", u"a^6", u""), {u"a^4"}, "potenz-hochzahlen-dividiert"},
      {divide,
       fraction(u"x^4", u"x^8", u"1", u"x^4"),
       {u"1", u"x^2"},
       "potenz-hochzahlen-dividiert"},
      {divide,
       fraction(u"28·o^1^0", u"35·o^3", u"4o^7", u"5"),
       {u"28o^7", u"35"},
       "bruch-nicht-gekuerzt"},
      {divide, fraction(u"28·o^1^0", u"35·o^3", u"4o^7", u"5"), {u"4o^13", u"5"}, "hochzahl"},
      {divide, fraction(u"28·o^1^0", u"35·o^3", u"4o^7", u"5"), {u"4o^7", u"6"}, "koeffizient"},
      {{DivideRaiseMode::Divide, 3},
       fraction(u"z^6·k^3·f^9", u"z^3·k^2", u"z^3kf^9", u""),
       {u"z^2kf^9"},
       "potenz-hochzahlen-dividiert"},
      {{DivideRaiseMode::Divide, 3},
       fraction(u"z^6·k^3·f^9", u"z^3·k^2", u"z^3kf^9", u""),
       {u"kz^3f^9"},
       "form-reihenfolge"},
      {{DivideRaiseMode::Raise, 1}, raiseProduct, {u"36f^5q^6"}, "potenz-hochzahlen-addiert"},
      {{DivideRaiseMode::Raise, 1},
       raiseProduct,
       {u"6f^6q^8"},
       "potenz-koeffizient-nicht-potenziert"},
      {{DivideRaiseMode::Raise, 1}, raiseProduct, {u"36q^8f^6"}, "form-reihenfolge"},
      {{DivideRaiseMode::Raise, 2}, raiseTwo, {u"1000z^6"}, "potenz-basis-multipliziert"},
      {{DivideRaiseMode::Raise, 3},
       raiseQuotient,
       {u"z^5k^4", u"f^5d^7"},
       "potenz-hochzahlen-addiert"},
      {{DivideRaiseMode::Raise, 3}, raiseQuotient, {u"z^6k^4", u"f^6d^7"}, "hochzahl"},
  };
  // The message shows only the first answer field, the numerator of a two-field answer.
  for (const Row& row : rows) {
    const diagnosis::DiagnosisTask task = DivideRaiseDiagnosisTask(row.exercise, row.record);
    EXPECT_EQ(CodeOf(task, row.answer), row.code)
        << Utf8FromText(task.task) << " answered " << Utf8FromText(row.answer.front());
  }
}

// ---- the factors of a task, read here ----

// A factor: a number, or a letter with its exponent.
struct Factor {
  std::int64_t number = 0;  // 0 for a letter
  // The letter of a power; 0 for a number, which is how every caller tells the two kinds apart.
  char16_t letter = 0;
  // 1 for a letter written without a caret; a number keeps this default too.
  std::int64_t exponent = 1;
};

// The factors of a product of numbers and powers of letters (‹7·k·k^4·2›); markers and a
// caret before each exponent digit allowed. Nothing for any other text.
std::optional<std::vector<Factor>> FactorsOf(TextView text) {
  std::vector<Factor> factors;
  // Markers and spaces go first and exponent digits are joined, so ‹#k^1^0#› reads as k^10; the
  // split then goes by the raised dot alone.
  const Text plain = JoinExponentDigits(WithoutChars(text, u"#_~$§ "));
  for (const Text& part : test::Split(plain, u"·")) {
    // An empty part, as from a leading, trailing or doubled dot, makes the whole text unreadable.
    if (part.empty()) return std::nullopt;
    Factor f;
    // Only lowercase letters a … z start a power; any other part must be a whole number.
    if (part[0] >= u'a' && part[0] <= u'z') {
      f.letter = part[0];
      if (part.size() > 1) {
        // After the letter only ‹^› and a number may follow, so ‹ab› or ‹a2› is rejected rather
        // than read in part.
        if (part[1] != u'^') return std::nullopt;
        const std::optional<int> e = test::Number(part.substr(2));
        if (!e) return std::nullopt;
        f.exponent = *e;
      }
    } else {
      // The number comes back as int and is widened into the 64-bit field.
      const std::optional<int> n = test::Number(part);
      if (!n) return std::nullopt;
      f.number = *n;
    }
    factors.push_back(f);
  }
  return factors;
}

// A product as the learner types it: the number (left out when 1), then the letters in the
// order they first came, each with its exponent (a letter of exponent 0 left out).
Text TypedProduct(std::int64_t number,
                  const std::vector<std::pair<char16_t, std::int64_t>>& letters,
                  bool oneWhenEmpty = true) {
  // A coefficient of exactly 1 is left out, so 1 with k^3 types ‹k^3›; other numbers go through
  // Typed.
  Text text = number == 1 ? Text() : Typed(number);
  for (const auto& [letter, e] : letters) text += TypedPower(letter, e);
  // An empty text (number 1, no letters) becomes ‹1› unless oneWhenEmpty is false; the division
  // test passes false for the denominator so that an empty result means there is none.
  return text.empty() && oneWhenEmpty ? Text(u"1") : text;
}

// Plain repeated multiplication; an exponent of 0 or less gives 1, and (2·z)^3 takes Power(2, 3) =
// 8.
std::int64_t Power(std::int64_t base, std::int64_t e) {
  std::int64_t p = 1;
  while (e-- > 0) p *= base;
  return p;
}

// The letters of the factors in their first order, with exponents combined by `combine`.
std::vector<std::pair<char16_t, std::int64_t>> Combined(
    const std::vector<Factor>& factors, std::int64_t (*combine)(const std::vector<std::int64_t>&)) {
  // The map sorts by letter, so order keeps the letters as they first came, for the output.
  std::vector<char16_t> order;
  std::map<char16_t, std::vector<std::int64_t>> exponents;
  for (const Factor& f : factors) {
    // Numbers are skipped here; the callers form their product themselves.
    if (f.letter == 0) continue;
    if (!exponents.contains(f.letter)) order.push_back(f.letter);
    exponents[f.letter].push_back(f.exponent);
  }
  std::vector<std::pair<char16_t, std::int64_t>> letters;
  // combine gets all exponents of a letter in the order written: for ‹z^3·z·z·z^3·z› that is 3, 1,
  // 1, 3, 1, which Added turns into 9.
  for (const char16_t letter : order) letters.emplace_back(letter, combine(exponents[letter]));
  return letters;
}

std::int64_t Added(const std::vector<std::int64_t>& e) {
  // The start value is a 64-bit zero so the sum is taken in int64 and not in the type of a plain
  // 0.
  return std::accumulate(e.begin(), e.end(), std::int64_t{0});
}

// Exponents multiplied where at least two are written (the others added).
std::int64_t MultipliedWhereWritten(const std::vector<std::int64_t>& e) {
  // With fewer than two exponents of at least 2 the sum is kept. Otherwise all are multiplied, the
  // 1s changing nothing: 3 and 4 give 12; 3, 1, 1, 3, 1 give 9, the same as their sum.
  if (std::count_if(e.begin(), e.end(), [](std::int64_t x) { return x >= 2; }) < 2) {
    return Added(e);
  }
  return std::accumulate(e.begin(), e.end(), std::int64_t{1}, std::multiplies<>());
}

// For 300 records of each multiply level: the right answer gets no code, the answer with exponents
// multiplied gets "potenz-hochzahlen-multipliziert" wherever it differs from the right one, and
// random answers get no topic code.
TEST(PowerDiagnosis, MultiplyingOverManySeeds) {
  kalkora::test::CodeTally tally;
  // A fixed seed keeps the random answers the same on every run.
  std::mt19937 random(17);
  const PowerGenerator generators[] = {GenMultiply1, GenMultiply2, GenMultiply3};
  for (int level = 1; level <= 3; ++level) {
    for (const TPotenz& record : Generate(generators[level - 1], 300)) {
      const diagnosis::DiagnosisTask task = PowerDiagnosisTask(kMultiply[level - 1], record);
      SCOPED_TRACE(Utf8FromText(record.Text[4]));
      // The generator's own answer must pass without any code before any faulty answer is tried.
      EXPECT_EQ(CodeOf(task, PowerExerciseAnswer(record)), "");
      const std::optional<std::vector<Factor>> factors = FactorsOf(record.Text[4]);
      // Every multiply task must be a plain product; the test stops here otherwise, since the
      // factors are used below.
      ASSERT_TRUE(factors);
      std::int64_t number = 1;
      // The product of all numbers in the task, e.g. 2·5 = 10 for ‹2·e·y^4·5·e^2·y^2›.
      for (const Factor& f : *factors) number *= f.letter == 0 ? f.number : 1;
      const auto right = Combined(*factors, Added);
      auto faulty = Combined(*factors, MultipliedWhereWritten);
      std::sort(faulty.begin(), faulty.end());  // the answer's letters alphabetically
      // Both letter lists are compared sorted; where multiplying gives the same exponents, as for
      // 3, 1, 1, 3, 1, there is no faulty answer to test.
      if (faulty != [&] {
            auto r = right;
            std::sort(r.begin(), r.end());
            return r;
          }()) {
        // For ‹2·e·y^4·5·e^2·y^2›: e has 1 and 2 (only one exponent of at least 2, so added to 3),
        // y has 4 and 2 (multiplied to 8), typed ‹10e^3y^8›.
        const std::string code = CodeOf(task, TypedProduct(number, faulty));
        EXPECT_EQ(code, "potenz-hochzahlen-multipliziert");
        tally.add(code);
      }
      for (int k = 0; k < 3; ++k) {
        // Three random answers per record, built from digits, caret, plus, minus and the task's
        // letter.
        const Text noise = kalkora::test::RandomAnswerWith(
            random, Text(u"0123456789^+–") + record.Buchst[1], u'l', 10);
        // A random answer may get a general code but none of the topic's codes, so no power rule
        // is named by chance.
        EXPECT_FALSE(kalkora::test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  // More than 100 of the 900 records must have given the code, so the check above can't pass by
  // skipping nearly all of them.
  EXPECT_GT(tally.count("potenz-hochzahlen-multipliziert"), 100);
  tally.record();
}

// A sum of like powers of one letter, read here: the summands by exponent, each with its sign
// and, for a power of a bracket ‹(s·L)^r›, the number s and r.
struct Summand {
  // The summand's signed coefficient: for ‹–(2·z)^3› it is −2^3 = −8, for ‹–7·h^3› it is −7.
  std::int64_t coefficient = 0;  // the summand's value's coefficient
  // The exponent of the letter; 0 for a constant such as ‹8›, which has no factor with the letter.
  std::int64_t exponent = 0;
  std::int64_t unraised = 0;  // a power of a bracket: the coefficient with s not raised
};

std::vector<Summand> SummandsOf(TextView text, char16_t letter) {
  std::vector<Summand> summands;
  // Only ‹#›, space, ‹_› and ‹~› are removed before the exponent digits are joined.
  const Text plain = JoinExponentDigits(WithoutChars(text, u"# _~"));
  std::size_t i = 0;
  while (i < plain.size()) {
    int sign = 1;
    // A leading ‹+› or ‹–› (en dash) sets the sign and is skipped; a first summand without a sign
    // is positive.
    if (plain[i] == u'+' || plain[i] == u'–') sign = plain[i++] == u'–' ? -1 : 1;
    std::size_t end = i;
    int depth = 0;
    // The summand runs to the next ‹+› or ‹–› outside brackets; end == i lets the first character
    // through even when it is a sign, so each turn of the outer loop moves on.
    while (end < plain.size() &&
           (depth > 0 || (plain[end] != u'+' && plain[end] != u'–') || end == i)) {
      // Depth counts open round brackets, so signs inside ‹(…)› don't split the summand.
      depth += plain[end] == u'(' ? 1 : plain[end] == u')' ? -1 : 0;
      ++end;
    }
    Text part = plain.substr(i, end - i);
    Summand s;
    // For ‹(2·z)^3› the base 2 stands between ‹(› and the dot, the exponent after ‹)^›:
    // coefficient 8, unraised 2, exponent 3. The optionals are dereferenced, so the text must have
    // this form.
    if (part.starts_with(u"(")) {  // (s·L)^r
      const std::size_t dot = part.find(u'·');
      const std::int64_t base = *test::Number(part.substr(1, dot - 1));
      s.exponent = *test::Number(part.substr(part.find(u")^") + 2));
      s.coefficient = sign * Power(base, s.exponent);
      s.unraised = sign * base;
    } else {
      // Any other summand is read as a product, dereferenced, so it must be one FactorsOf can
      // read.
      const std::optional<std::vector<Factor>> factors = FactorsOf(part);
      s.coefficient = sign;
      // The exponent is that of the given letter and the coefficient the sign times every number:
      // ‹–7·h^3› gives −7 and 3.
      for (const Factor& f : *factors) {
        if (f.letter == letter) s.exponent = f.exponent;
        if (f.letter == 0) s.coefficient *= f.number;
      }
      // Outside brackets nothing is raised, so both coefficients agree.
      s.unraised = s.coefficient;
    }
    summands.push_back(s);
    // The next summand starts at the sign that ended this one.
    i = end;
  }
  return summands;
}

// A polynomial in one letter as typed, falling powers.
Text TypedPolynomial(const std::map<std::int64_t, std::int64_t>& byExponent, char16_t letter) {
  Text text;
  // Reverse iteration of the map gives falling exponents, so a constant (exponent 0) comes last.
  for (auto it = byExponent.rbegin(); it != byExponent.rend(); ++it) {
    // Summands whose coefficients cancel to 0 are left out, and an empty polynomial is typed ‹0›.
    if (it->second == 0) continue;
    // The last argument tells TypedSummand whether this is the first summand typed.
    text += kalkora::test::TypedSummand(it->second, TypedPower(letter, it->first), text.empty());
  }
  return text.empty() ? Text(u"0") : text;
}

// Levels 1 and 2 of AddSub over 300 records each; level 3, with its minus brackets, has its own
// test below.
TEST(PowerDiagnosis, AddingOverManySeeds) {
  kalkora::test::CodeTally tally;
  std::mt19937 random(19);
  for (int level = 1; level <= 2; ++level) {
    for (const TPotenz& record : Generate(level == 1 ? GenAddSub1 : GenAddSub2, 300)) {
      const diagnosis::DiagnosisTask task = PowerDiagnosisTask(kAddSub[level - 1], record);
      SCOPED_TRACE(Utf8FromText(record.Text[4]));
      EXPECT_EQ(CodeOf(task, PowerExerciseAnswer(record)), "");
      const char16_t letter = record.Buchst[1];
      // All three maps go from exponent to coefficient: right holds the true sum, unraised the sum
      // with bracket numbers left unraised, and members counts the summands per exponent.
      std::map<std::int64_t, std::int64_t> right, exponentsAdded, unraised;
      std::map<std::int64_t, int> members;
      const std::vector<Summand> summands = SummandsOf(record.Text[4], letter);
      for (const Summand& s : summands) {
        right[s.exponent] += s.coefficient;
        unraised[s.exponent] += s.unraised;
        ++members[s.exponent];
      }
      for (const auto& [e, c] : right) {
        // Where at least two summands share an exponent e other than 0, the faulty answer writes e
        // times their count; constants and single summands keep theirs. ‹x^3 + x^3›: right {3: 2},
        // two members, so {6: 2}, typed ‹2x^6›. Different exponents can land on the same key, and
        // their coefficients are then summed.
        exponentsAdded[e == 0 || members[e] < 2 ? e : e * members[e]] += c;
      }
      const Text rightText = TypedPolynomial(right, letter);
      // For ‹(2·z)^3 + 2·z^3› unraised is 2 + 2 = 4 at exponent 3, typed ‹4z^3›, against the right
      // 8 + 2 = 10.
      for (const auto& [faulty, code] :
           {std::pair{TypedPolynomial(exponentsAdded, letter), "potenz-addiert-hochzahlen"},
            std::pair{TypedPolynomial(unraised, letter), "potenz-koeffizient-nicht-potenziert"}}) {
        // exponentsAdded equals right when no exponent other than 0 repeats, unraised when no
        // bracket changes its number; such a faulty answer shows no error and isn't checked.
        if (faulty == rightText) continue;
        const std::string found = CodeOf(task, faulty);
        EXPECT_EQ(found, code) << Utf8FromText(faulty);
        tally.add(found);
      }
      for (int k = 0; k < 3; ++k) {
        const Text noise =
            kalkora::test::RandomAnswerWith(random, Text(u"0123456789^+–") + letter, u'l', 10);
        EXPECT_FALSE(kalkora::test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  // Thresholds over the 600 records, so both codes are actually met often enough.
  EXPECT_GT(tally.count("potenz-addiert-hochzahlen"), 300);
  EXPECT_GT(tally.count("potenz-koeffizient-nicht-potenziert"), 150);
  tally.record();
}

// Level 3 of AddSub, with brackets after a minus; each record gets a faulty answer that differs
// from the right one only inside brackets, past their first summand.
TEST(PowerDiagnosis, MinusBracketsOverManySeeds) {
  kalkora::test::CodeTally tally;
  for (const TPotenz& record : Generate(GenAddSub3, 300)) {
    if (record.Variante == 3) continue;  // brackets in brackets: in the table
    const diagnosis::DiagnosisTask task = PowerDiagnosisTask(kAddSub[2], record);
    SCOPED_TRACE(Utf8FromText(record.Text[4]));
    EXPECT_EQ(CodeOf(task, PowerExerciseAnswer(record)), "");
    // Each summand with the sign it gets: in a bracket after a minus only the first one turned.
    std::map<Text, std::int64_t> right, faulty;
    // Only spaces are removed here; FactorsOf drops the markers of each summand.
    const Text plain = WithoutChars(record.Text[4], u" ");
    // first is set at each ‹(› and cleared after the next summand, marking the first summand of a
    // bracket.
    bool inBracket = false, first = false;
    int sign = 1;
    for (std::size_t i = 0; i < plain.size();) {
      const char16_t c = plain[i];
      if (c == u'+' || c == u'–') {
        // The sign stays until the next sign or ‹)›, so the minus before a bracket also reaches
        // its first summand.
        sign = c == u'–' ? -1 : 1;
        ++i;
      } else if (c == u'(') {
        inBracket = first = true;
        ++i;
      } else if (c == u')') {
        // Leaving a bracket resets the sign to plus.
        inBracket = false;
        sign = 1;
        ++i;
      } else {
        std::size_t end = i;
        // A summand ends at a sign or at a closing bracket.
        while (end < plain.size() && plain[end] != u'+' && plain[end] != u'–' &&
               plain[end] != u')') {
          ++end;
        }
        const std::vector<Factor> factors = *FactorsOf(plain.substr(i, end - i));
        std::int64_t coefficient = sign;
        Text power;
        // The maps are keyed by the typed power of the summand's letter, so like summands such as
        // two ‹f^5› combine; a constant has an empty key.
        for (const Factor& f : factors) {
          if (f.letter == 0) coefficient *= f.number;
          if (f.letter != 0) power = TypedPower(f.letter, f.exponent);
        }
        // Every bracket of these tasks stands after a minus.
        const bool bracketMinus = inBracket;
        // right and faulty get the same value outside brackets and for a bracket's first summand;
        // for every later summand in a bracket they get opposite signs.
        right[power] += bracketMinus ? -coefficient : coefficient;
        faulty[power] += bracketMinus && first ? -coefficient : coefficient;
        first = false;
        i = end;
      }
    }
    // Types a map keyed by power text: keys come in the order of their text, not by exponent, so a
    // constant's empty key comes first; zero coefficients are dropped and an empty sum is ‹0›.
    const auto typed = [](const std::map<Text, std::int64_t>& value) {
      Text text;
      for (const auto& [power, c] : value) {
        if (c != 0) text += kalkora::test::TypedSummand(c, power, text.empty());
      }
      return text.empty() ? Text(u"0") : text;
    };
    // When both maps type the same, as when each bracket holds a single summand, there is nothing
    // to diagnose.
    if (typed(faulty) == typed(right)) continue;
    const std::string code = CodeOf(task, typed(faulty));
    EXPECT_EQ(code, "minusklammer") << Utf8FromText(typed(faulty));
    tally.add(code);
  }
  // More than 100 of at most 300 records must have given the code.
  EXPECT_GT(tally.count("minusklammer"), 100);
  tally.record();
}

// For each division level, 300 records: the right answer gets no code, and where some letter's
// exponents divide, the answer with exponents divided instead of subtracted gets
// "potenz-hochzahlen-dividiert".
TEST(DivideRaiseDiagnosis, DividingOverManySeeds) {
  kalkora::test::CodeTally tally;
  const PowerGenerator generators[] = {GenDivideU1, GenDivideU2, GenDivideU3};
  for (int level = 1; level <= 3; ++level) {
    const DivideRaiseExercise exercise{DivideRaiseMode::Divide, level};
    for (const TPotenz& record : Generate(generators[level - 1], 300)) {
      const diagnosis::DiagnosisTask task = DivideRaiseDiagnosisTask(exercise, record);
      SCOPED_TRACE(Utf8FromText(record.Text[8]) + " : " + Utf8FromText(record.Text[9]));
      // ExpectedFieldTexts gives the right answer as the fields the task asks for.
      EXPECT_EQ(CodeOf(task, ExpectedFieldTexts(exercise, record)), "");
      const std::vector<Factor> above = *FactorsOf(record.Text[8]);
      const std::vector<Factor> below = *FactorsOf(record.Text[9]);
      std::int64_t p = 1, q = 1;
      // Products of the numbers above and below; with no number a side stays 1.
      for (const Factor& f : above) p *= f.letter == 0 ? f.number : 1;
      for (const Factor& f : below) q *= f.letter == 0 ? f.number : 1;
      // The numbers are reduced by their gcd, as in the right answer, so that only the exponents
      // are wrong.
      const std::int64_t g = std::gcd(p, q);
      // Exponents of a letter on both sides divided where they divide.
      std::vector<std::pair<char16_t, std::int64_t>> top, bottom;
      bool divided = false;
      for (const Factor& a : above) {
        if (a.letter == 0) continue;
        const auto b = std::find_if(below.begin(), below.end(),
                                    [&](const Factor& f) { return f.letter == a.letter; });
        // A letter not below keeps its exponent above; exponents that don't divide are subtracted
        // onto the side of the larger one, and equal exponents cancel.
        if (b == below.end()) {
          top.emplace_back(a.letter, a.exponent);
        } else if (a.exponent > b->exponent && a.exponent % b->exponent == 0) {
          // The larger exponent above, divisible by the one below, goes up as their quotient: a^8
          // over a^2 gives a^4.
          top.emplace_back(a.letter, a.exponent / b->exponent);
          // divided records whether any quotient differs from the difference; for a^4 over a^2
          // both are 2, so that letter shows no error.
          divided = divided || a.exponent / b->exponent != a.exponent - b->exponent;
        } else if (b->exponent > a.exponent && b->exponent % a.exponent == 0) {
          // The mirror case for the larger exponent below: x^4 over x^8 gives x^2 below, where the
          // right answer has x^4.
          bottom.emplace_back(a.letter, b->exponent / a.exponent);
          divided = divided || b->exponent / a.exponent != b->exponent - a.exponent;
        } else if (a.exponent != b->exponent) {
          (a.exponent > b->exponent ? top : bottom)
              .emplace_back(a.letter, std::abs(a.exponent - b->exponent));
        }
      }
      // Letters found only below stay below with their exponent.
      for (const Factor& b : below) {
        const bool shared = std::any_of(above.begin(), above.end(),
                                        [&](const Factor& f) { return f.letter == b.letter; });
        if (b.letter != 0 && !shared) bottom.emplace_back(b.letter, b.exponent);
      }
      // A record where no letter shows the error is skipped, so the code is only expected where
      // the faulty answer differs.
      if (!divided) continue;
      const Text numerator = TypedProduct(p / g, top);
      // false keeps an empty denominator empty, so it can be told apart from a real ‹1›.
      const Text denominator = TypedProduct(q / g, bottom, false);
      std::vector<Text> answer{numerator};
      // A two-field task gets two fields, with ‹1› for an empty denominator; a one-field task with
      // a denominator gets the quotient in one field as ‹(num)/(den)›.
      if (task.expected.size() == 2) {
        answer.push_back(denominator.empty() ? Text(u"1") : denominator);
      } else if (!denominator.empty()) {
        answer.front() = u"(" + numerator + u")/(" + denominator + u")";
      }
      const std::string code = CodeOf(task, answer);
      EXPECT_EQ(code, "potenz-hochzahlen-dividiert") << Utf8FromText(answer.front());
      tally.add(code);
    }
  }
  // More than 100 of the 900 records must have given the code.
  EXPECT_GT(tally.count("potenz-hochzahlen-dividiert"), 100);
  tally.record();
}

// For each raising level: the right answer gets no code, the answer with the outer exponent added
// instead of multiplied gets "potenz-hochzahlen-addiert", level 2 variant 1 also gets
// "potenz-basis-multipliziert", and random first fields get no topic code.
TEST(DivideRaiseDiagnosis, RaisingOverManySeeds) {
  kalkora::test::CodeTally tally;
  std::mt19937 random(23);
  for (int level = 1; level <= 3; ++level) {
    const DivideRaiseExercise exercise{DivideRaiseMode::Raise, level};
    const PowerGenerator generators[] = {GenRaiseU1, GenRaiseU2, GenRaiseU3};
    for (const TPotenz& record : Generate(generators[level - 1], 300)) {
      const diagnosis::DiagnosisTask task = DivideRaiseDiagnosisTask(exercise, record);
      SCOPED_TRACE(Utf8FromText(task.task));
      const std::vector<Text> expected = ExpectedFieldTexts(exercise, record);
      EXPECT_EQ(CodeOf(task, expected), "");
      // Every power of a bracket raised by adding its exponent to the written exponents inside
      // (a plain letter raised to it), the number raised as it should be; the factors outside
      // brackets kept. Stufe 3: the numerator and denominator of the quotient.
      std::vector<std::vector<Factor>> sides;
      if (level == 3) {
        // Level 3: the outer exponent n stands in slot 13 and is added to every exponent of both
        // sides, a plain letter counting as exponent 1: z^3 with n = 2 gives z^5.
        const int n = *test::Number(record.Text[13]);
        for (const TextView side : {TextView(record.Text[8]), TextView(record.Text[9])}) {
          std::vector<Factor> factors = *FactorsOf(side);
          for (Factor& f : factors) f.exponent += n;
          sides.push_back(factors);
        }
      } else {
        std::vector<Factor> all;
        // Levels 1 and 2 read the task of slot 4 factor by factor: brackets with their exponents,
        // and plain factors outside.
        const Text plain = JoinExponentDigits(WithoutChars(record.Text[4], u" #"));
        std::size_t i = 0;
        while (i < plain.size()) {
          if (plain[i] == u'·') {
            ++i;
            continue;
          }
          if (plain[i] == u'(') {
            // Brackets aren't nested here, so the first ‹)› closes the one just opened.
            const std::size_t close = plain.find(u')', i);
            std::int64_t n = 1;
            std::size_t end = close + 1;
            // A bracket without ‹^› after it has exponent 1.
            if (end < plain.size() && plain[end] == u'^') {
              // The caret and any further ones are skipped, so the digits follow.
              ++end;
              while (end < plain.size() && plain[end] == u'^') ++end;
              // The exponent runs to the next dot or to the end of the text.
              const std::size_t digitsEnd = plain.find(u'·', end);
              n = *test::Number(
                  plain.substr(end, digitsEnd == Text::npos ? Text::npos : digitsEnd - end));
              end = digitsEnd == Text::npos ? plain.size() : digitsEnd;
            }
            const std::vector<Factor> inside = *FactorsOf(plain.substr(i + 1, close - i - 1));
            for (Factor f : inside) {
              if (f.letter == 0) {
                // A number inside is raised as it should be: 6 with n = 2 gives 36.
                f.number = Power(f.number, n);
              } else {
                // A written exponent gets n added, 3 + 2 = 5 for f^3; a plain letter gets just n,
                // which is also its right exponent.
                f.exponent = f.exponent >= 2 ? f.exponent + n : n;
              }
              all.push_back(f);
            }
            i = end;
          } else {
            // A factor outside brackets runs to the next dot; npos from find is clamped to the
            // text length.
            const std::size_t end = std::min(plain.find(u'·', i), plain.size());
            const std::vector<Factor> outside = *FactorsOf(plain.substr(i, end - i));
            all.insert(all.end(), outside.begin(), outside.end());
            i = end;
          }
        }
        sides.push_back(all);
      }
      std::vector<Text> answer;
      for (const std::vector<Factor>& side : sides) {
        std::int64_t number = 1;
        // Each side is typed with its numbers multiplied and each letter's exponents added,
        // letters in their first order.
        for (const Factor& f : side) number *= f.letter == 0 ? f.number : 1;
        answer.push_back(TypedProduct(number, Combined(side, Added)));
      }
      // Only this variant has two brackets, each of one number and the same letter.
      if (level == 2 && record.Variante == 1) {
        // ‹(a·L)^v·(b·L)^w›: the bases multiplied and the exponents added, (a·b·L^2)^(v+w).
        const Text plain = JoinExponentDigits(WithoutChars(record.Text[4], u" #"));
        std::vector<std::int64_t> numbers;  // a, v, b, w
        // Reads the digit runs of the task in order; a ‹)› with no ‹^› after it adds the unwritten
        // exponent 1 in its place, so the list is a, v, b, w.
        for (std::size_t i = 0; i < plain.size();) {
          if (plain[i] < u'0' || plain[i] > u'9') {
            if (plain[i] == u')' && (i + 1 == plain.size() || plain[i + 1] != u'^')) {
              numbers.push_back(1);  // an exponent 1 not written
            }
            ++i;
            continue;
          }
          std::int64_t n = 0;
          while (i < plain.size() && plain[i] >= u'0' && plain[i] <= u'9') {
            n = n * 10 + (plain[i++] - u'0');
          }
          numbers.push_back(n);
        }
        // ‹(5·z)·(2·z)^2› reads 5, 1, 2, 2; any other count means the task lacks this shape and
        // the test stops.
        ASSERT_EQ(numbers.size(), 4u);
        // For that task v + w = 3, so (5·2)^3 = 1000 and the letter, L·L = L^2, gets 2·3 = 6:
        // ‹1000z^6›.
        const std::int64_t sum = numbers[1] + numbers[3];
        const Text bases =
            TypedProduct(Power(numbers[0] * numbers[2], sum), {{record.Buchst[1], 2 * sum}});
        const std::string code = CodeOf(task, bases);
        EXPECT_EQ(code, "potenz-basis-multipliziert") << Utf8FromText(bases);
        tally.add(code);
      }
      // Where the faulty rule gives the right answer, as for ‹(k^2·m)^2› where 2 + 2 = 2·2 and the
      // plain m gets 2 either way, the record and its random answers are skipped.
      if (answer == expected) continue;
      const std::string code = CodeOf(task, answer);
      EXPECT_EQ(code, "potenz-hochzahlen-addiert") << Utf8FromText(answer.front());
      tally.add(code);
      for (int k = 0; k < 3; ++k) {
        // Only the first field is made random; any others stay right.
        std::vector<Text> noise = expected;
        noise.front() = kalkora::test::RandomAnswerWith(
            random, Text(u"0123456789^") + record.Buchst[1], u'l', 10);
        EXPECT_FALSE(kalkora::test::IsTopicCode(CodeOf(task, noise)))
            << Utf8FromText(noise.front());
      }
    }
  }
  // More than 300 of the 900 records for added exponents, more than 50 for multiplied bases.
  EXPECT_GT(tally.count("potenz-hochzahlen-addiert"), 300);
  EXPECT_GT(tally.count("potenz-basis-multipliziert"), 50);
  tally.record();
}

}  // namespace
}  // namespace kalkora::powers
