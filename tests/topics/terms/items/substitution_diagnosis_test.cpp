// The diagnosis of substitution answers: a table of tasks, wrong answers and codes, and every
// generator over many seeds, the faulty answers worked out here from the task's text (adding
// before multiplying done by a small left-to-right reader of this test).

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "topics/terms/items/substitution_diagnosis.h"
#include "topics/terms/items/substitution_generators.h"

namespace kalkora::terms_topic {
namespace {

using test::CodeOf;

TTerm Item(TextView term, char16_t letter, TextView value, TextView answer) {
  TTerm item;
  item.TermAnzeige = term;
  item.Term = term;
  item.Var1 = letter;
  item.Wert1Text = value;
  item.Antwort = answer;
  return item;
}

TEST(SubstitutionDiagnosis, TableOfErrors) {
  struct Row {
    TTerm item;
    int level;
    const char16_t* answer;
    const char* code;
  };
  TTerm twoLetters = Item(u"6·k – 8 + 10·a", u'k', u"–10", u"–48");
  twoLetters.Var2 = u'a';
  twoLetters.Wert2Text = u"2";
  const std::vector<Row> rows{
      // A negative value raised without its bracket: 2·(–3)^2 – 5 taken as 2·(–9) – 5.
      {Item(u"2·a^2 – 5", u'a', u"–3", u"13"), 1, u"–23", "einsetzen-minus-potenz"},
      {Item(u"2·a^2 – 5", u'a', u"–3", u"13"), 1, u"–13", "vorzeichen"},
      // Added before multiplied: 4 – 3·(–2) taken as (4 – 3)·(–2).
      {Item(u"4 – 3·a", u'a', u"–2", u"10"), 1, u"–2", "einsetzen-vorrang"},
      {Item(u"4 – 3·a", u'a', u"–2", u"10"), 1, u"–10", "vorzeichen"},
      {Item(u"4 – 3·a", u'a', u"–2", u"10"), 1, u"11", ""},
      {Item(u"–3·(2 – 5·a)", u'a', u"–2", u"–36"), 1, u"–18", "einsetzen-vorrang"},
      {Item(u"–3·(2 – 5·a)", u'a', u"–2", u"–36"), 1, u"36", "vorzeichen"},
      {Item(u"(–9 – 2·y)·(–2)", u'y', u"–7", u"–10"), 1, u"10", "vorzeichen"},
      {twoLetters, 2, u"–116", "einsetzen-vorrang"},
      {twoLetters, 2, u"48", "vorzeichen"},
      // Stufe 3: the new term put in for x.
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"20b", "einsetzen-vorrang"},
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"8b+3", "form-reihenfolge"},
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"3+4b+4b", "form-andere-form"},
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"3–8b", "vorzeichen"},
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"3+6b", "koeffizient"},
      {Item(u"3 + 2·x", u'b', u"4·b", u"3+8b"), 3, u"3", "glied-fehlt"},
      {Item(u"(2·x – 4)·6", u'm', u"5·m", u"60m–24"), 3, u"60m^2–24", "hochzahl"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CodeOf(SubstitutionDiagnosisTask(row.item, row.level), row.answer), row.code)
        << Utf8FromText(row.item.TermAnzeige) << " answered " << Utf8FromText(row.answer);
  }
}

// A value linear in the new letter of Stufe 3: slope·L + constant (at Stufe 1 and 2 the slope
// is 0).
struct Linear {
  std::int64_t slope = 0;
  std::int64_t constant = 0;
};

// Works the display text out from left to right, brackets first, every operation applied to
// all that stands before it: the learner who adds before multiplying.
class LeftToRight {
 public:
  LeftToRight(TextView text, std::map<char16_t, Linear> values) : values_(std::move(values)) {
    for (const char16_t c : text) {
      if (c != u' ') text_ += c;
    }
  }
  std::optional<Linear> value() {
    const std::optional<Linear> v = chain();
    return pos_ == text_.size() ? v : std::nullopt;
  }

 private:
  std::optional<Linear> chain() {
    bool negative = false;
    if (peek() == u'–') {
      negative = true;
      ++pos_;
    }
    std::optional<Linear> result = operand();
    if (!result) return std::nullopt;
    if (negative) *result = {-result->slope, -result->constant};
    while (pos_ < text_.size() && peek() != u')') {
      const char16_t op = text_[pos_++];
      const std::optional<Linear> next = operand();
      if (!next) return std::nullopt;
      if (op == u'+') *result = {result->slope + next->slope, result->constant + next->constant};
      if (op == u'–') *result = {result->slope - next->slope, result->constant - next->constant};
      if (op == u'·') {
        if (result->slope != 0 && next->slope != 0) return std::nullopt;  // not linear
        *result = {result->slope * next->constant + next->slope * result->constant,
                   result->constant * next->constant};
      }
    }
    return result;
  }
  std::optional<Linear> operand() {
    if (peek() == u'(') {
      ++pos_;
      const std::optional<Linear> inner = chain();
      if (peek() != u')') return std::nullopt;
      ++pos_;
      return inner;
    }
    if (values_.contains(peek())) return values_.at(text_[pos_++]);
    std::int64_t n = 0;
    const std::size_t start = pos_;
    while (peek() >= u'0' && peek() <= u'9') n = n * 10 + (text_[pos_++] - u'0');
    if (pos_ == start) return std::nullopt;
    return Linear{0, n};
  }
  char16_t peek() const { return pos_ < text_.size() ? text_[pos_] : u'\0'; }

  Text text_;
  std::map<char16_t, Linear> values_;
  std::size_t pos_ = 0;
};

// The answer a learner types for a linear value in the letter: "–15a–10", "7".
Text TypedLinear(const Linear& v, char16_t letter) {
  if (v.slope == 0) return test::Typed(v.constant);
  Text text = test::TypedSummand(v.slope, Text(1, letter), true);
  if (v.constant != 0) text += test::TypedSummand(v.constant, {});
  return text;
}

// The value of an expected answer: a sum of numbers and numbers times the letter ("48t–24").
std::optional<Linear> AnswerValue(TextView answer, char16_t letter) {
  Linear value;
  std::size_t i = 0;
  while (i < answer.size()) {
    const bool negative = answer[i] == u'–';
    if (answer[i] == u'–' || answer[i] == u'+') ++i;
    std::int64_t n = 0;
    const std::size_t start = i;
    while (i < answer.size() && answer[i] >= u'0' && answer[i] <= u'9')
      n = n * 10 + (answer[i++] - u'0');
    const bool withLetter = i < answer.size() && answer[i] == letter;
    if (withLetter) ++i;
    if (i == start) return std::nullopt;
    if (start == i - 1 && withLetter) n = 1;
    (withLetter ? value.slope : value.constant) += negative ? -n : n;
  }
  return value;
}

TEST(SubstitutionDiagnosis, EveryGeneratorOverManySeeds) {
  test::CodeTally tally;
  std::mt19937 random(31);
  for (int level = 1; level <= 3; ++level) {
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
      SetRandomSeed(seed);
      const int i = static_cast<int>(seed % 5) + 1;
      EinsetzenStufe(level, i);
      const TTerm& item = EinsetzenTerme[static_cast<std::size_t>(i)];
      const diagnosis::DiagnosisTask task = SubstitutionDiagnosisTask(item, level);
      SCOPED_TRACE(Utf8FromText(item.TermAnzeige) + " = " + Utf8FromText(item.Antwort));
      // The generator's own answer is right and gets no code.
      EXPECT_EQ(CodeOf(task, item.Antwort), "");

      // Added before multiplied, worked out here.
      std::map<char16_t, Linear> values;
      Text term = item.TermAnzeige;
      char16_t letter = item.Var1;
      if (level == 3) {
        term = item.Term;
        values[u'x'] = Linear{item.Wert1, 0};
      } else {
        values[item.Var1] = Linear{0, item.Wert1};
        if (level == 2) values[item.Var2] = Linear{0, item.Wert2};
      }
      const std::optional<Linear> faulty = LeftToRight(term, values).value();
      const std::optional<Linear> right = AnswerValue(item.Antwort, letter);
      ASSERT_TRUE(faulty && right);
      const Text answer = TypedLinear(*faulty, letter);
      const std::string code = CodeOf(task, answer);
      if (faulty->slope != right->slope || faulty->constant != right->constant) {
        EXPECT_EQ(code, "einsetzen-vorrang") << "answer " << Utf8FromText(answer);
        tally.add(code);
      }

      // Random texts with a letter the task has not: no crash, no faulty rule.
      for (int k = 0; k < 5; ++k) {
        const Text noise = test::RandomAnswerWith(random, u"0123456789–+()^", u'q', 12);
        EXPECT_FALSE(test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  EXPECT_GT(tally.count("einsetzen-vorrang"), 200);
  tally.record();
  ClearFixedRandomSeed();
}

}  // namespace
}  // namespace kalkora::terms_topic
