// The diagnosis of like-term answers: a table of tasks, wrong answers and codes, and every
// generator over many seeds with the faulty answers worked out here from the task's summands.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "topics/terms/items/like_term_diagnosis.h"
#include "topics/terms/items/like_term_generators.h"

namespace kalkora::terms_topic {
namespace {

using test::CodeOf;

// Fills only the shown task and the expected answer; every other field keeps its default.
TTerm Item(TextView task, TextView answer) {
  TTerm item;
  item.TermAnzeige = task;
  item.Antwort = answer;
  return item;
}

// Each row gives the code CodeOf must return for a wrong answer. For example, –4ab is 4–7+2–3 with
// both letters merged, and 8a^2+21b^2 is 4·2 and (–7)·(–3). An empty code means the answer fits no
// rule: 5a+10b is wrong in a coefficient and a sign at once.
TEST(LikeTermDiagnosis, TableOfErrors) {
  struct Row {
    const char16_t* task;
    const char16_t* expected;
    const char16_t* answer;
    const char* code;
  };
  const std::vector<Row> rows{
      {u"4·x + 3·y", u"4x+3y", u"7xy", "ungleichartig-zusammengefasst"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"–4ab", "ungleichartig-zusammengefasst"},
      {u"3·a + 2·a", u"5a", u"6a^2", "multipliziert-statt-addiert"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"8a^2+21b^2", "multipliziert-statt-addiert"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"8a^2–10b", "multipliziert-statt-addiert"},
      {u"2·e – (9·y – 6·e)", u"8e–9y", u"–4e–9y", "minusklammer"},
      {u"2·e – (9·y – 6·e)", u"8e–9y", u"–4e+9y", "minusklammer"},
      {u"3·a – (–2·b – 5·a)", u"8a+2b", u"–2a+2b", "minusklammer"},
      {u"a + b – b + a – a", u"a", u"ab", "ungleichartig-zusammengefasst"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"–10b+6a", "form-reihenfolge"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"4a+2a–10b", "form-andere-form"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"6a+10b", "vorzeichen"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"5a–10b", "koeffizient"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"–10b", "glied-fehlt"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", u"5a+10b", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CodeOf(LikeTermDiagnosisTask(Item(row.task, row.expected)), row.answer), row.code)
        << Utf8FromText(row.task) << " answered " << Utf8FromText(row.answer);
  }
}

// One summand of a task: its sign and number as written, its letter, and the sign of the
// bracket it stands in (with whether it is the bracket's first summand).
struct Summand {
  // The coefficient as written: 1 for a bare letter, negated by a "–" right before the summand,
  // and never turned by an enclosing minus bracket.
  std::int64_t number = 1;  // with its own sign
  char16_t letter = 0;
  bool inMinusBracket = false;
  // True only for the summand directly after "(", the one the minus-bracket fault turns.
  bool firstInBracket = false;
};

// The summands of a like-term task as shown (‹7·v – (4·v + 3·s) + 3·s›).
std::vector<Summand> SummandsOf(TextView task) {
  // Worked example: "2·e – (9·y – 6·e)" gives {2,e,no,no}, {9,y,yes,yes} and {–6,e,yes,no}. At "("
  // the pending sign moves into inMinusBracket and negative is cleared, so the bracket's first
  // summand keeps its own sign.
  std::vector<Summand> summands;
  bool negative = false;
  bool inMinusBracket = false;
  bool bracketStart = false;
  std::int64_t number = 0;
  bool hasNumber = false;
  for (const char16_t c : task) {
    if (c == u' ' || c == u'·') continue;
    if (c == u'+' || c == u'–') {
      negative = c == u'–';
    } else if (c == u'(') {
      inMinusBracket = negative;
      bracketStart = true;
      negative = false;
    } else if (c == u')') {
      inMinusBracket = false;
    } else if (c >= u'0' && c <= u'9') {
      number = number * 10 + (c - u'0');
      hasNumber = true;
    } else {
      // With no digits before the letter, the coefficient is 1.
      const std::int64_t size = hasNumber ? number : 1;
      summands.push_back({negative ? -size : size, c, inMinusBracket, bracketStart});
      negative = bracketStart = hasNumber = false;
      number = 0;
    }
  }
  return summands;
}

// A sum of terms by their typed letters ("a", "ab", "a^2").
using Value = std::map<Text, std::int64_t>;

Value Collected(const std::vector<Summand>& summands, bool keepSignsAfterFirst) {
  Value value;
  for (const Summand& s : summands) {
    // With keepSignsAfterFirst false, every summand in a minus bracket is turned, which gives the
    // right value. With true, only the first one is turned. Example: "2·e – (9·y – 6·e)" gives
    // 8e–9y, or with true 2–6 = –4 for e, so "–4e–9y".
    const bool turned = s.inMinusBracket && (!keepSignsAfterFirst || s.firstInBracket);
    value[Text(1, s.letter)] += turned ? -s.number : s.number;
  }
  // Dropping zero coefficients lets fully cancelled letters compare equal to the parsed answer,
  // and an all-cancelled value prints as "0".
  std::erase_if(value, [](const auto& term) { return term.second == 0; });
  return value;
}

Value NonZero(Value value) {
  std::erase_if(value, [](const auto& term) { return term.second == 0; });
  return value;
}

// Map order writes the letters ascending; text.empty() tells TypedSummand that the summand leads
// the answer.
Text TypedValue(const Value& value) {
  Text text;
  for (const auto& [letters, coefficient] : value) {
    text += test::TypedSummand(coefficient, letters, text.empty());
  }
  return text.empty() ? Text(u"0") : text;
}

TEST(LikeTermDiagnosis, EveryGeneratorOverManySeeds) {
  test::CodeTally tally;
  std::mt19937 random(47);
  for (int level = 1; level <= 3; ++level) {
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
      SetRandomSeed(seed);
      // The item slot cycles 1…5, e.g. seed 7 uses slot 3.
      const int i = static_cast<int>(seed % 5) + 1;
      AddSubStufe(level, i);
      const TTerm& item = AddSubTerme[static_cast<std::size_t>(i)];
      const diagnosis::DiagnosisTask task = LikeTermDiagnosisTask(item);
      SCOPED_TRACE(Utf8FromText(item.TermAnzeige) + " = " + Utf8FromText(item.Antwort));
      EXPECT_EQ(CodeOf(task, item.Antwort), "");

      const std::vector<Summand> summands = SummandsOf(item.TermAnzeige);
      const Value right = Collected(summands, false);
      // This checks that the summands read here and the generator's answer agree, so the faulty
      // values below rest on a correct reading of the task.
      ASSERT_EQ(TypedValue(right), item.Antwort);

      // Each faulty rule worked out here, in the order the diagnosis tries them.
      std::vector<std::pair<std::string, Value>> faulty;
      // Unlike Collected, every summand in a minus bracket is turned here before adding and
      // multiplying.
      std::map<char16_t, std::int64_t> total;  // every coefficient of a letter added
      std::map<char16_t, std::pair<std::int64_t, int>> product;  // multiplied, and how many
      for (const Summand& s : summands) {
        const std::int64_t signedNumber = s.inMinusBracket ? -s.number : s.number;
        total[s.letter] += signedNumber;
        // Each letter starts at product 1 and count 0, so its first summand yields its own number.
        auto& [p, count] = product.try_emplace(s.letter, 1, 0).first->second;
        p *= signedNumber;
        ++count;
      }
      Text letters;
      std::int64_t sum = 0;
      for (const auto& [letter, coefficient] : total) {
        letters += letter;
        sum += coefficient;
      }
      // Merging unlike terms exists only with two letters. Their sorted letters become one key
      // with the sum of all coefficients, and NonZero turns a zero sum into an empty value.
      if (letters.size() == 2) {
        faulty.push_back({"ungleichartig-zusammengefasst", NonZero(Value{{letters, sum}})});
      }
      Value multiplied;
      for (const auto& [letter, p] : product) {
        // Each letter's power equals how many summands carry it, e.g. 4·a and 2·a give 8 under the
        // power of a for 2.
        multiplied[test::TypedPower(letter, p.second)] += p.first;
      }
      faulty.push_back({"multipliziert-statt-addiert", multiplied});
      faulty.push_back({"minusklammer", Collected(summands, true)});

      for (const auto& [rule, value] : faulty) {
        // A faulty value that equals the right one is no error. For example, without brackets
        // (Stufe 1 and 2), minusklammer always equals the right value.
        if (value == right) continue;
        const Text answer = TypedValue(value);
        // The first rule (in order) whose faulty answer this is.
        std::string expected;
        // When two rules yield the same value, the earliest in the list is expected, possibly the
        // current rule itself.
        for (const auto& [earlier, earlierValue] : faulty) {
          if (earlierValue == value) {
            expected = earlier;
            break;
          }
        }
        const std::string code = CodeOf(task, answer);
        EXPECT_EQ(code, expected) << Utf8FromText(answer);
        tally.add(code);
      }
      for (int k = 0; k < 5; ++k) {
        // Random texts built from digits, signs, the caret and the task's letter, plus 'l', must
        // never draw a topic code.
        const Text noise =
            test::RandomAnswerWith(random, Text(u"0123456789–+^") + item.Var1, u'l', 10);
        EXPECT_FALSE(test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  // Each rule must be met over 50 times in the 1200 items, so none is exercised only by chance.
  for (const char* code :
       {"ungleichartig-zusammengefasst", "multipliziert-statt-addiert", "minusklammer"}) {
    EXPECT_GT(tally.count(code), 50) << code;
  }
  tally.record();
  // Clearing the fixed seed keeps it from carrying over beyond this test.
  ClearFixedRandomSeed();
}

}  // namespace
}  // namespace kalkora::terms_topic
