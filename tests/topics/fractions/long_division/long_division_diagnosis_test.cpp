// The diagnosis of the written division, line by line: a division worked with a wrong answer in
// every kind of line, and both levels over many seeds: every expected answer gets no code, each
// faulty line computed here from the division's numbers (read back from its texts) gets its
// code, and random text gets no code of a faulty rule.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "items/answer_writing.h"
#include "long_division/long_division_reading.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/long_division/long_division_diagnosis.h"
#include "topics/fractions/long_division/long_division_generators.h"
#include "topics/fractions/long_division/long_division_steps.h"
#include "topics/fractions/long_division/long_division_writing.h"
#include "topics/polynomials/items/long_division_exercise.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::CodeTally;
using kalkora::test::IsTopicCode;
using test::Polynomial;
using test::Typed;

constexpr int kDivisions = 200;  // per level

std::string CodeOf(const TTermDiv& record, int step, TextView typed) {
  const std::optional<diagnosis::Diagnosis> d = DiagnoseDivisionStep(record, step, typed);
  return d ? d->code : "";
}

TEST(DivisionDiagnosis, AWrongAnswerInEveryLine) {
  // (28·h^3 + 55·h^2 – 3·h – 20) : (7·h + 5) = 4·h^2 + 5·h – 4; its answers in order:
  // 4h^2, 28h^3+20h^2, 35h^2–3h, +5h, 35h^2+25h, –28h–20, –4, –28h–20, 0.
  const TTermDiv record = WriteTermDiv({{4, 5, -4}, {7, 5}}, u'h');
  struct Row {
    int step;
    const char16_t* typed;
    const char* code;
  };
  const std::vector<Row> rows{
      {1, u"4h^2", ""},
      {1, u"4h^3", "hochzahl"},
      {1, u"–4h^2", "vorzeichen"},
      {1, u"3h^2", "koeffizient"},
      {1, u"28h^3", "division-falsches-glied"},
      {1, u"7h", "division-falsches-glied"},
      {1, u"7x", ""},
      {1, u"4h^2+1", ""},
      {2, u"28h^3+5", "nicht-jedes-glied"},
      {2, u"28h^3+20h", "hochzahl"},
      {3, u"75h^2–3h", "division-vorzeichen-subtraktion"},
      {3, u"35h^2", "glied-fehlt"},
      {3, u"35h^2+3h", "vorzeichen"},
      {4, u"5h", "form-andere-form"},
      {4, u"+5h^2", "hochzahl"},
      {4, u"+5", "division-falsches-glied"},
      {6, u"22h–20", "division-vorzeichen-subtraktion"},
      {7, u"4", "vorzeichen"},
      {9, u"–40", "division-vorzeichen-subtraktion"},
      {9, u"1", "koeffizient"},
      {10, u"1", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CodeOf(record, row.step, row.typed), row.code)
        << "step " << row.step << ": " << Utf8FromText(row.typed);
  }
  EXPECT_EQ(DiagnoseDivisionStep(record, 4, u"5h")->hint,
            u"Dein Ergebnis ist gleichwertig, aber nicht in der verlangten Form: schreibe das "
            u"Glied mit seinem Vorzeichen.");
}

Polynomial Term(long long coefficient, char16_t letter, int exponent) {
  return test::Term(coefficient, letter, exponent);
}

// The division as a learner works it, computed from its numbers: for each quotient term k the
// line it is found from, the product and the difference (columns numbered from 0, the dividend
// highest power first).
struct Worked {
  std::vector<Polynomial> lines;     // [k]: the line the k-th product is subtracted from
  std::vector<Polynomial> products;  // [k]
};

void DivisionsOverManySeeds(int level, std::uint32_t seed) {
  CodeTally tally;
  std::mt19937 random(seed);
  SetRandomSeed(seed);
  for (int n = 0; n < kDivisions && !testing::Test::HasFailure(); ++n) {
    MakeDivisionItem(level, 1);
    const TTermDiv& record = Bruch[1].TermDiv;
    const char16_t x = Bruch[1].Var1;
    const test::DivisionRead read = test::ReadDivision(record, x);
    const WrittenDivision division = DivisionSteps(record);
    SCOPED_TRACE(Utf8FromText(division.wholeLine));
    const int nd = static_cast<int>(read.divisor.size());
    const auto power = [&](int column) { return read.exponentOf(column); };

    // The numbers of the division, worked here.
    std::vector<long long> line = read.dividend;
    int step = 0;
    for (std::size_t k = 0; k < read.quotient.size(); ++k) {
      const int first = static_cast<int>(k) + 1;  // the column of the line's leading term
      const long long q = read.quotient[k];
      const int qPower = power(first) - (nd - 1);
      Polynomial lineAbove;
      for (int c = first; c < first + nd; ++c) {
        lineAbove = lineAbove + Term(line[static_cast<std::size_t>(c - 1)], x, power(c));
      }
      const bool last = k + 1 == read.quotient.size();
      const Polynomial broughtDown =
          last
              ? Polynomial{}
              : Term(read.dividend[static_cast<std::size_t>(first + nd - 1)], x, power(first + nd));
      std::vector<Polynomial> productTerms;
      Polynomial product;
      for (int j = 0; j < nd; ++j) {
        productTerms.push_back(
            Term(q * read.divisor[static_cast<std::size_t>(j)], x, power(first + j)));
        product = product + productTerms.back();
      }
      const Polynomial difference = lineAbove + broughtDown - product;
      const long long lead = line[static_cast<std::size_t>(first - 1)];

      // The quotient term.
      ++step;
      SCOPED_TRACE(testing::Message() << "quotient term " << k + 1);
      ASSERT_EQ(division.steps[static_cast<std::size_t>(step - 1)].kind,
                DivisionAnswer::QuotientTerm);
      const auto expect = [&](const Text& typed, const char* code) {
        const std::string found = CodeOf(record, step, typed);
        EXPECT_EQ(found, code) << "step " << step << ": " << Utf8FromText(typed);
        tally.add(found);
      };
      // A later quotient term is written with its sign, "+" too.
      const auto asTerm = [&](const Polynomial& p) {
        const Text typed = Typed(p);
        return k > 0 && !typed.starts_with(u'–') ? u"+" + typed : typed;
      };
      expect(asTerm(Term(-q, x, qPower)), "vorzeichen");
      // One exponent more: named as such where the term has one (the general rules compare an
      // exponent only where both terms have the letter).
      expect(asTerm(Term(q, x, qPower + 1)), qPower > 0 ? "hochzahl" : "division-falsches-glied");
      // The line's leading term not divided, or multiplied by the divisor's instead.
      expect(asTerm(Term(lead, x, power(first))), "division-falsches-glied");
      expect(asTerm(Term(lead * read.divisor[0], x, power(first) + nd - 1)),
             "division-falsches-glied");
      if (k > 0 && q > 0) expect(Typed(Term(q, x, qPower)), "form-andere-form");

      // The product: a divisor term not multiplied (each one).
      ++step;
      for (int j = 0; j < nd; ++j) {
        const Polynomial faulty = product - productTerms[static_cast<std::size_t>(j)] +
                                  Term(read.divisor[static_cast<std::size_t>(j)], x, nd - 1 - j);
        if (faulty == product) continue;
        expect(Typed(faulty), "nicht-jedes-glied");
      }

      // The difference: the later signs of the product not turned, all or one; the term
      // brought down left out.
      ++step;
      const auto keptSign = [&](int j) {
        return difference + productTerms[static_cast<std::size_t>(j)] +
               productTerms[static_cast<std::size_t>(j)];
      };
      Polynomial allKept = difference;
      for (int j = 1; j < nd; ++j) {
        allKept = allKept + productTerms[static_cast<std::size_t>(j)] +
                  productTerms[static_cast<std::size_t>(j)];
        if (nd > 2) expect(Typed(keptSign(j)), "division-vorzeichen-subtraktion");
      }
      expect(Typed(allKept), "division-vorzeichen-subtraktion");
      if (!last) expect(Typed(difference - broughtDown), "glied-fehlt");

      for (int c = first; c < first + nd; ++c) {
        line[static_cast<std::size_t>(c - 1)] -=
            q * read.divisor[static_cast<std::size_t>(c - first)];
      }
    }
    EXPECT_EQ(step, static_cast<int>(division.steps.size()));

    // Every expected answer right, without a code; random text: no code of a faulty rule.
    for (int s = 1; s <= static_cast<int>(division.steps.size()); ++s) {
      const DivisionStep& expected = division.steps[static_cast<std::size_t>(s - 1)];
      EXPECT_TRUE(long_division_exercise::IsRightAnswer(expected, expected.answer));
      EXPECT_EQ(CodeOf(record, s, expected.answer), "");
      const Text noise = kalkora::test::RandomAnswerWith(
          random, long_division_exercise::AcceptedKeys(x), u'l', 12);
      const std::string code = CodeOf(record, s, noise);
      EXPECT_FALSE(IsTopicCode(code)) << code << " for " << Utf8FromText(noise);
    }
  }
  ClearFixedRandomSeed();
  tally.record();
  EXPECT_GT(tally.count("division-falsches-glied"), 2 * 3 * kDivisions);
  EXPECT_GT(tally.count("division-vorzeichen-subtraktion"), 3 * kDivisions);
  EXPECT_GT(tally.count("nicht-jedes-glied"), 3 * kDivisions);
}

TEST(DivisionDiagnosis, Stufe2OverManySeeds) { DivisionsOverManySeeds(2, 11); }
TEST(DivisionDiagnosis, Stufe3OverManySeeds) { DivisionsOverManySeeds(3, 13); }

}  // namespace
}  // namespace kalkora::fractions
