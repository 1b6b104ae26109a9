// The diagnosis of the unlike-denominator stages: a worked item with a wrong answer in every
// stage, and the three generators over many seeds: the expected texts of every stage get no
// code, each faulty answer built here from the item's texts (with the tests' own polynomials)
// gets its code, and random text gets no code of a faulty rule.

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "items/answer_writing.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/fractions/unlike_denominators/unlike_diagnosis.h"
#include "unlike_denominators/unlike_checks.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::CodeTally;
using kalkora::test::IsTopicCode;
using test::Constant;
using test::Factorisation;
using test::MustRead;
using test::Polynomial;
using test::SignedSummands;
using test::Typed;
using test::TypedFactors;

constexpr int kItems = 150;  // per generator

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The stage answered with the expected texts, but `field` (or, with two fields given, both
// result fields) with the learner's text; the code of its diagnosis.
std::string StageCode(const TBruchM& item, int level, int stage, int field,
                      const std::vector<Text>& typed) {
  std::vector<Text> texts;
  for (const int f : StageFields(item, stage)) {
    const std::size_t k = static_cast<std::size_t>(f - field);
    texts.push_back(f >= field && k < typed.size() ? typed[k] : TypedFieldText(item, level, f));
  }
  const std::optional<diagnosis::Diagnosis> d = DiagnoseStage(item, level, stage, texts);
  return d ? d->code : "";
}

// The worked item of Stufe 1: 7/(6·x) + 3/(10·x) = 44/(30·x) = 22/(15·x).
TBruchM Stufe1Item() {
  TBruchM item;
  item.Variante = 1;
  item.Anzahl = 2;
  item.Var1 = u'x';
  item.Kenn[1] = item.Kenn[3] = true;
  TUngleich& u = item.Ungleich;
  u.Nenner[1] = u"6·x";
  u.Nenner[2] = u"10·x";
  u.Zerlegung[1] = u"2·3·x";
  u.Zerlegung[2] = u"2·5·x";
  u.HN = u"30·x";
  u.Faktor[1] = u"5";
  u.Faktor[2] = u"3";
  u.Zaehler[1] = u"7";
  u.Zaehler[2] = u"3";
  u.NeuZaehler[1] = u"35";
  u.NeuZaehler[2] = u"9";
  u.Zeichen1 = u'+';
  u.Ergebnis = u"44";
  u.GekZaehler = u"22";
  u.GekNenner = u"15·x";
  return item;
}

// The example of Stufe 3: (4·q + 5)/(4·q + 8) – (9·q – 2)/(6·q^2 – 24).
TBruchM Stufe3Item() {
  TBruchM item;
  item.Variante = 1;
  item.Anzahl = 2;
  item.Var1 = u'q';
  item.Kenn[3] = true;
  TUngleich& u = item.Ungleich;
  u.Nenner[1] = u"4·q + 8";
  u.Nenner[2] = u"6·q^2 – 24";
  u.Zerlegung[1] = u"4·(q + 2)";
  u.Zerlegung[2] = u"6·(q + 2)·(q – 2)";
  u.HN = u"12·(q + 2)·(q – 2)";
  u.Faktor[1] = u"3·(q – 2)";
  u.Faktor[2] = u"2";
  u.Zaehler[1] = u"4·q + 5";
  u.Zaehler[2] = u"9·q – 2";
  u.NeuZaehler[1] = u"12·q^2 – 9·q – 30";
  u.NeuZaehler[2] = u"18·q – 4";
  u.Zeichen1 = u'–';
  u.Ergebnis = u"12·q^2 – 27·q – 26";
  return item;
}

TEST(UnlikeDiagnosis, AWrongAnswerInEveryStage) {
  const TBruchM one = Stufe1Item();
  const TBruchM three = Stufe3Item();
  struct Row {
    const TBruchM* item;
    int level;
    int stage;
    std::vector<Text> typed;  // the stage's fields
    const char* code;
  };
  const std::vector<Row> rows{
      {&one, 1, 1, {u"2·3·x", u"2·5·x"}, ""},
      {&one, 1, 1, {u"2·3·x", u"2·5x"}, "form-andere-form"},
      {&one, 1, 1, {u"6·x", u"2·5·x"}, "form-andere-form"},
      {&one, 1, 1, {u"3·2·x", u"2·5·x"}, "form-reihenfolge"},
      {&one, 1, 1, {u"2·3·x", u"2·7·x"}, "koeffizient"},
      {&one, 1, 2, {u"30x"}, ""},
      {&one, 1, 2, {u"60x"}, "kgv-nicht-kleinstes"},
      {&one, 1, 2, {u"60x^2"}, "kgv-nicht-kleinstes"},
      {&one, 1, 2, {u"10x"}, "kgv-kein-vielfaches"},
      {&one, 1, 2, {u"2·3·5·x"}, "form-andere-form"},
      {&one, 1, 3, {u"10", u"3"}, "bruch-falscher-erweiterungsfaktor"},
      {&one, 1, 3, {u"3", u"3"}, "bruch-falscher-erweiterungsfaktor"},
      {&one, 1, 3, {u"5", u"6x"}, "bruch-falscher-erweiterungsfaktor"},
      {&one, 1, 3, {u"5", u"10x"}, ""},
      {&one, 1, 3, {u"4", u"3"}, "koeffizient"},
      {&one, 1, 4, {u"70", u"9"}, "bruch-falscher-erweiterungsfaktor"},
      {&one, 1, 4, {u"35", u"15"}, "bruch-falscher-erweiterungsfaktor"},
      {&one, 1, 4, {u"36", u"9"}, "koeffizient"},
      {&one, 1, 5, {u"22", u"15x"}, ""},
      {&one, 1, 5, {u"44", u"30x"}, "bruch-nicht-gekuerzt"},
      {&one, 1, 5, {u"10", u"16x"}, "bruch-zaehler-und-nenner-addiert"},
      {&one, 1, 5, {u"44", u"60x"}, "bruch-nenner-addiert"},
      {&one, 1, 5, {u"–22", u"–15x"}, "bruch-vorzeichen-verschoben"},
      {&three, 3, 2, {u"24(q+2)(q–2)"}, "kgv-nicht-kleinstes"},
      {&three, 3, 2, {u"12(q+2)"}, "kgv-kein-vielfaches"},
      {&three, 3, 2, {u"12q^2–48"}, "form-andere-form"},
      {&three, 3, 3, {u"3", u"2"}, "bruch-falscher-erweiterungsfaktor"},
      {&three, 3, 3, {u"3q–6", u"2"}, "form-andere-form"},
      {&three, 3, 4, {u"12q^2–24q+5", u"18q–4"}, "nicht-jedes-glied"},
      {&three, 3, 4, {u"12q^2–9q–30", u"18q+4"}, "vorzeichen"},
      {&three, 3, 5, {u"12q^2–27q–34"}, "bruch-minus-klammer"},
      {&three, 3, 5, {u"–5q+7"}, "bruch-zaehler-und-nenner-addiert"},
      {&three, 3, 5, {u"12q^2–27q+26"}, "vorzeichen"},
  };
  for (const Row& row : rows) {
    const std::optional<diagnosis::Diagnosis> d =
        DiagnoseStage(*row.item, row.level, row.stage, row.typed);
    EXPECT_EQ(d ? d->code : "", row.code)
        << "stage " << row.stage << ": " << Utf8FromText(row.typed.front());
  }
  EXPECT_EQ(DiagnoseStage(one, 1, 1, {u"2·3·x", u"2·5x"})->hint,
            u"Dein Ergebnis ist gleichwertig, aber nicht in der verlangten Form: setze zwischen "
            u"alle Faktoren das Zeichen „·“.");
  EXPECT_FALSE(DiagnoseStage(one, 1, 6, {u"1"}));
  EXPECT_FALSE(DiagnoseStage(one, 1, 3, {u"4"}));  // a field not given is judged empty
}

// a / b for factorisations where b divides a.
Factorisation Over(Factorisation a, const Factorisation& b) {
  a.number /= b.number;
  for (const auto& [letter, e] : b.monomial) {
    if ((a.monomial[letter] -= e) == 0) a.monomial.erase(letter);
  }
  for (const auto& [factor, power] : b.factors) {
    if ((a.factors[factor] -= power) == 0) a.factors.erase(factor);
  }
  return a;
}

Factorisation Times(Factorisation f, long long number) {
  f.number *= number;
  return f;
}

Polynomial Product(const std::vector<Polynomial>& factors) {
  Polynomial p = Constant(1);
  for (const Polynomial& f : factors) p = p * f;
  return p;
}

// A factor of a product: a bracket's sum is read without its brackets.
Polynomial FactorValue(TextView piece) { return MustRead(piece); }

// The product numerator · factor with one term of its first sum left unmultiplied by the other
// factors (the numerator, or a bracket of the factor, or the factor when it is a sum).
std::vector<Polynomial> OneTermUnmultiplied(TextView numerator, TextView factor) {
  std::vector<Text> pieces{Text(numerator)};
  if (SignedSummands(factor).size() > 1) {
    pieces.emplace_back(factor);
  } else {
    for (const Text& piece : test::ProductPieces(factor)) pieces.push_back(piece);
  }
  std::vector<Polynomial> faulty;
  for (std::size_t s = 0; s < pieces.size(); ++s) {
    const std::vector<Polynomial> terms = SignedSummands(pieces[s]);
    if (terms.size() < 2) continue;
    std::vector<Polynomial> others;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (k != s) others.push_back(FactorValue(pieces[k]));
    }
    const Polynomial rest = Product(others);
    Polynomial sum;
    for (const Polynomial& t : terms) sum = sum + t;
    for (const Polynomial& t : terms) faulty.push_back(rest * (sum - t) + t);
    break;  // the first sum only
  }
  return faulty;
}

struct Counted {
  CodeTally& tally;
  const TBruchM& item;
  int level;

  void expect(int stage, int field, const std::vector<Text>& typed, const std::string& code) {
    const std::string found = StageCode(item, level, stage, field, typed);
    EXPECT_EQ(found, code) << "stage " << stage << " field " << field << ": "
                           << Utf8FromText(typed.front())
                           << (typed.size() > 1 ? " / " + Utf8FromText(typed.back()) : "");
    tally.add(found);
  }
};

void StagesOverManySeeds(const test::UnlikeGenerator& generator, std::uint32_t seed) {
  CodeTally tally;
  std::mt19937 random(seed);
  SetRandomSeed(seed);
  for (int n = 0; n < kItems && !testing::Test::HasFailure(); ++n) {
    generator.generate(1);
    const TBruchM& item = Bruch[1];
    const int level = generator.level;
    SCOPED_TRACE(test::UnlikeTrace(item));
    const TUngleich& u = item.Ungleich;
    const int count = item.Anzahl;
    Counted counted{tally, item, level};

    // The expected texts: right, no code; random text: no code of a faulty rule.
    for (int stage = 1; stage <= 5; ++stage) {
      std::vector<Text> expected;
      for (const int f : StageFields(item, stage))
        expected.push_back(TypedFieldText(item, level, f));
      EXPECT_TRUE(CheckStage(item, level, stage, expected).right());
      EXPECT_FALSE(DiagnoseStage(item, level, stage, expected)) << "stage " << stage;
      const Text keys = Text(u"0123456789+–^()·") + item.Var1 + item.Var2;
      expected.front() = kalkora::test::RandomAnswerWith(random, keys, u'l', 12);
      const std::optional<diagnosis::Diagnosis> noise = DiagnoseStage(item, level, stage, expected);
      const std::string code = noise ? noise->code : "";
      EXPECT_FALSE(IsTopicCode(code)) << code << " for " << Utf8FromText(expected.front());
    }

    // Stage 1: a denominator left as it stands (where that is wrong: a product of letters is
    // right in any order), the power notation without a "·".
    for (int i = 1; i <= count; ++i) {
      const Text asItStands = Typed(MustRead(u.Nenner[At(i)]));
      if (!CheckStage(item, level, 1,
                      {i == 1 ? asItStands : TypedFieldText(item, level, 1),
                       i == 2 ? asItStands : TypedFieldText(item, level, 2),
                       i == 3 ? asItStands : TypedFieldText(item, level, 3)})
               .right()) {
        counted.expect(1, i, {asItStands}, "form-andere-form");
      }
      const Text typed = TypedFieldText(item, level, i);
      const std::size_t lastDot = typed.rfind(u'·');
      if (lastDot != Text::npos) {
        counted.expect(1, i, {typed.substr(0, lastDot) + typed.substr(lastDot + 1)},
                       "form-andere-form");
      }
    }

    // Stage 2: the least common multiple of the denominators, read here, times 2, or less a
    // prime factor; the product of the denominators.
    std::vector<Polynomial> denominators;
    for (int i = 1; i <= count; ++i) denominators.push_back(MustRead(u.Nenner[At(i)]));
    Factorisation least = test::LeastCommonMultiple(denominators);
    if (!(test::Expanded(least) == MustRead(u.HN))) least.number = -least.number;
    ASSERT_EQ(test::Expanded(least), MustRead(u.HN));
    counted.expect(2, 4, {TypedFactors(Times(least, 2))}, "kgv-nicht-kleinstes");
    const Polynomial product = Product(denominators);
    if (!(product == test::Expanded(least)))
      counted.expect(2, 4, {Typed(product)}, "kgv-nicht-kleinstes");
    for (int which = 0;; ++which) {
      Factorisation less = least;
      if (!test::WithoutOneFactor(less, which)) break;
      counted.expect(2, 4, {TypedFactors(less)}, "kgv-kein-vielfaches");
    }

    // Stage 3 and 4: the factors, read here as the main denominator over each denominator.
    std::vector<Factorisation> factors;
    for (int i = 1; i <= count; ++i) {
      Factorisation factor = Over(least, test::Factorise(denominators[At(i - 1)]));
      // The factorisations may hold a sign in a factor: the quotient's sign is checked here.
      if (!(test::Expanded(factor) * denominators[At(i - 1)] == MustRead(u.HN))) {
        factor.number = -factor.number;
      }
      factors.push_back(factor);
      ASSERT_EQ(test::Expanded(factors.back()), MustRead(u.Faktor[At(i)]))
          << Utf8FromText(TypedFactors(factors.back()));
    }
    for (int i = 1; i <= count; ++i) {
      const Factorisation& right = factors[At(i - 1)];
      const Polynomial numerator = MustRead(u.Zaehler[At(i)]);
      // Twice the factor, another fraction's factor; and the factor less a prime factor.
      std::vector<Factorisation> wrong{Times(right, 2)};
      for (int j = 1; j <= count; ++j) {
        const Factorisation& other = factors[At(j - 1)];
        if (!(test::Expanded(other) == test::Expanded(right))) wrong.push_back(other);
      }
      for (const Factorisation& w : wrong) {
        counted.expect(4, 7 + i, {Typed(numerator * test::Expanded(w))},
                       "bruch-falscher-erweiterungsfaktor");
      }
      for (int which = 0;; ++which) {
        Factorisation less = right;
        if (!test::WithoutOneFactor(less, which)) break;
        wrong.push_back(less);
      }
      for (const Factorisation& w : wrong) {
        counted.expect(3, 4 + i, {TypedFactors(w)}, "bruch-falscher-erweiterungsfaktor");
      }
      const Polynomial extended = MustRead(u.NeuZaehler[At(i)]);
      for (const Polynomial& faulty : OneTermUnmultiplied(u.Zaehler[At(i)], u.Faktor[At(i)])) {
        if (faulty == extended) continue;
        counted.expect(4, 7 + i, {Typed(faulty)}, "nicht-jedes-glied");
      }
    }

    // Stage 5: the numerators with the task's signs, extended or not; a subtracted one with
    // the signs of its later terms kept.
    const auto sign = [&](int i) {
      const char16_t s = i == 1 ? u'+' : i == 2 ? u.Zeichen1 : u.Zeichen2;
      return s == u'+' ? 1 : -1;
    };
    const auto signedSum = [&](const OneBasedArray<Text, 3>& texts, bool added = false) {
      Polynomial sum;
      for (int i = 1; i <= count; ++i) {
        const Polynomial p = MustRead(texts[At(i)]);
        sum = added || sign(i) > 0 ? sum + p : sum - p;
      }
      return sum;
    };
    const Polynomial result = signedSum(u.NeuZaehler);
    const Polynomial unextended = signedSum(u.Zaehler);
    const Polynomial mainDenominator = MustRead(u.HN);
    std::vector<Polynomial> signsKept;
    for (int i = 2; i <= count; ++i) {
      const std::vector<Polynomial> terms = SignedSummands(u.NeuZaehler[At(i)]);
      if (sign(i) > 0 || terms.size() < 2) continue;
      Polynomial faulty = result;
      for (std::size_t j = 1; j < terms.size(); ++j) faulty = faulty + terms[j] + terms[j];
      signsKept.push_back(faulty);
    }
    const auto over = [](const Polynomial& p) { return Typed(p); };
    if (!item.Kenn[1]) {
      ASSERT_EQ(result, MustRead(u.Ergebnis));
      for (const Polynomial& faulty : signsKept) {
        counted.expect(5, 11, {over(faulty)}, "bruch-minus-klammer");
      }
      if (!(unextended == result)) {
        counted.expect(5, 11, {over(unextended)}, "bruch-zaehler-und-nenner-addiert");
      }
      continue;
    }
    const auto sameAsResult = [&](const Polynomial& n, const Polynomial& d) {
      return test::SameFraction(n, d, result, mainDenominator);
    };
    for (const Polynomial& faulty : signsKept) {
      counted.expect(5, 11, {over(faulty), Typed(mainDenominator)}, "bruch-minus-klammer");
    }
    for (const bool added : {false, true}) {
      const Polynomial below = signedSum(u.Nenner, added);
      if (below.isZero() || sameAsResult(unextended, below)) continue;
      counted.expect(5, 11, {over(unextended), Typed(below)}, "bruch-zaehler-und-nenner-addiert");
    }
    counted.expect(5, 11, {over(result), Typed(mainDenominator * Constant(count))},
                   "bruch-nenner-addiert");
    counted.expect(5, 11, {over(result), Typed(mainDenominator)}, "bruch-nicht-gekuerzt");
  }
  ClearFixedRandomSeed();
  tally.record();
  EXPECT_GT(tally.count("kgv-nicht-kleinstes"), kItems);
  EXPECT_GT(tally.count("kgv-kein-vielfaches"), kItems);
  EXPECT_GT(tally.count("bruch-falscher-erweiterungsfaktor"), 4 * kItems);
}

TEST(UnlikeDiagnosis, Stufe1OverManySeeds) { StagesOverManySeeds(test::UnlikeGenerators()[0], 3); }
TEST(UnlikeDiagnosis, Stufe2OverManySeeds) { StagesOverManySeeds(test::UnlikeGenerators()[1], 5); }
TEST(UnlikeDiagnosis, Stufe3OverManySeeds) { StagesOverManySeeds(test::UnlikeGenerators()[2], 7); }

}  // namespace
}  // namespace kalkora::fractions
