/*
 * Tests how a learner's typed answers to an unlike-denominator item are judged stage by stage.
 * Hand-built items take one expected text per case through SetExpected, and CheckStage then judges
 * a typed field against it. Forms that differ only in order, blanks or dots count as right, while
 * a changed sign or letter counts as wrong. AdoptLearnerOrder rewrites the stored factorised
 * denominators, HN and GekNenner into an order the learner typed and that was accepted. JudgeStage
 * runs inside a practice run started by StartPracticeRun and set up by PrepareUnlikeItem, and it
 * updates attempts, points and the stage flags. StageFields, StageHeadingAndHint and KeysOfField
 * give each stage's fields, texts and accepted keys.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "items/generator_checks.h"
#include "letter_sets.h"
#include "practice/practice_run.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_texts.h"
#include "unlike_denominators/unlike_checks.h"

namespace kalkora::fractions {
namespace {

using kalkora::test::LetterSets;
using kalkora::test::WithAnotherLetter;
using kalkora::test::WithLetters;

// An item of the level's variant with letters x, y, z and the given expected texts.
TBruchM HandItem(int variante, int anzahl) {
  // Kenn[3] set makes the factorise stage the first stage (see FirstStage below); all expected
  // texts are left empty for SetExpected to fill.
  TBruchM item;
  item.Variante = variante;
  item.Anzahl = anzahl;
  item.Kenn[3] = true;
  item.Var1 = u'x';
  item.Var2 = u'y';
  item.Var3 = u'z';
  return item;
}

void SetExpected(TBruchM& item, int field, TextView text) {
  TUngleich& u = item.Ungleich;
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  // Fields 1 … 3 are the factorised denominators, 4 is HN, 5 … 7 map to Faktor[1 … 3] and 8 … 10
  // to NeuZaehler[1 … 3]; 11 and 12 are the result's numerator and denominator.
  switch (FieldStage(field)) {
    case kStageFactorise: u.Zerlegung[at(field)] = text; break;
    case kStageMainDenominator: u.HN = text; break;
    case kStageFactors: u.Faktor[at(field - 4)] = text; break;
    case kStageNumerators: u.NeuZaehler[at(field - 7)] = text; break;
    default:
      // Field 12 exists only for a cancelled result, so setting it also sets Kenn[1]; field 11
      // then goes to GekZaehler only if field 12 was set first, otherwise to Ergebnis.
      if (field == 12) {
        item.Kenn[1] = true;
        u.GekNenner = text;
      } else if (item.Kenn[1]) {
        u.GekZaehler = text;
      } else {
        u.Ergebnis = text;
      }
  }
}

// The learner's texts of a stage with `typed` in the given field and the others empty.
std::vector<Text> TypedIn(const TBruchM& item, int field, TextView typed) {
  const int stage = FieldStage(field);
  const std::vector<int> fields = StageFields(item, stage);
  std::vector<Text> texts(fields.size());
  // The typed text goes at the field's position within its stage, e.g. field 6 in the factors
  // stage {5, 6, 7} lands at index 1.
  const auto position = std::find(fields.begin(), fields.end(), field) - fields.begin();
  texts[static_cast<std::size_t>(position)] = typed;
  return texts;
}

// Judges the whole stage with every other field empty and returns only the verdict of the field
// asked for.
FieldCheck CheckField(const TBruchM& item, int level, int field, TextView typed) {
  const StageCheck check = CheckStage(item, level, FieldStage(field), TypedIn(item, field, typed));
  for (const FieldCheck& f : check.fields) {
    if (f.field == field) return f;
  }
  // Records a failure and returns a default FieldCheck, so the caller's checks still run.
  ADD_FAILURE() << "field " << field << " not in its stage";
  return {};
}

struct CheckCase {
  const char* what;
  int level;
  int variante;
  int field;
  const char16_t* expected;
  const char16_t* typed;
  bool right;
};

TEST(CheckStage, ToleratesOtherOrdersButNoOtherSign) {
  // Each case gives the level, variant and field, the stored expected text, the learner's typed
  // form and whether it must count as right.
  const CheckCase cases[] = {
      // Stage 1: the factorised denominators.
      {"as expected", 2, 1, 1, u"3·(x + 2)", u"3(x+2)", true},
      {"a sign changed", 2, 1, 2, u"3·(x + 2)", u"3(x–2)", false},
      {"one bracket: no other order", 1, 3, 1, u"x·(x + 1)", u"x(x–1)", false},
      {"brackets exchanged", 2, 1, 1, u"5·(x – 3)·(x + 3)", u"5(x+3)(x–3)", true},
      {"both signs plus", 2, 1, 1, u"5·(x – 3)·(x + 3)", u"5(x+3)(x+3)", false},
      {"both signs minus", 2, 1, 1, u"5·(x – 3)·(x + 3)", u"5(x–3)(x–3)", false},
      {"brackets without number", 1, 4, 3, u"(x – 1)·(x + 1)", u"(x+1)(x–1)", true},
      {"letters exchanged", 3, 3, 3, u"7·x·y", u"7yx", true},
      {"number not first", 2, 1, 1, u"5·(x – 3)·(x + 3)", u"(x–3)(x+3)5", false},
      {"power notation", 1, 1, 1, u"2^2·3·x", u"2^2·3·x", true},
      {"power notation needs its dots", 1, 1, 1, u"2^2·3·x", u"2^23x", false},
      {"power notation, not the product", 1, 2, 2, u"2^2·3·x", u"2·2·3·x", false},
      {"power notation, primes ascending", 1, 1, 1, u"2^2·3·x", u"3·2^2·x", false},
      // Stage 2: the main denominator.
      {"as expected", 2, 3, 4, u"6·(2·x – 3)·(7·x + 5)", u"6(2x–3)(7x+5)", true},
      {"brackets exchanged", 2, 3, 4, u"6·(2·x – 3)·(7·x + 5)", u"6(7x+5)(2x–3)", true},
      {"signs exchanged, not a ± pair", 2, 3, 4, u"6·(2·x – 3)·(7·x + 5)", u"6(2x+3)(7x–5)", false},
      {"± pair exchanged", 2, 1, 4, u"18·(x – 2)·(x + 2)", u"18(x+2)(x–2)", true},
      {"letters before the bracket exchanged", 3, 3, 4, u"8·x·y·(y – x)", u"8yx(y–x)", true},
      {"bracket turned round", 3, 3, 4, u"8·x·y·(y – x)", u"8xy(x–y)", false},
      {"number last", 3, 3, 4, u"8·x·y·(y – x)", u"xy(y–x)8", false},
      {"no number", 1, 3, 4, u"x·(x + 1)·(x – 1)", u"x(x–1)(x+1)", true},
      {"monomial", 1, 1, 4, u"12·x", u"12x", true},
      {"monomial, number after", 1, 1, 4, u"12·x", u"x12", false},
      // Stage 3: the extension factors.
      {"factor with number 1", 2, 2, 5, u"1·(x + 4)", u"1(x+4)", true},
      {"number 1 left out", 2, 2, 6, u"1·(x + 4)", u"(x+4)", true},
      {"number 1 and brackets left out", 2, 2, 7, u"1·(x + 4)", u"x+4", true},
      {"number 1 left out, sign changed", 2, 2, 5, u"1·(x + 4)", u"(x–4)", false},
      {"letter with number 1", 3, 2, 7, u"1·x", u"x", true},
      {"lone bracket without brackets", 3, 3, 7, u"(x – y)", u"x–y", true},
      {"factor with number", 2, 1, 6, u"3·(x – 2)", u"3(x–2)", true},
      {"brackets are needed after a number", 2, 1, 6, u"3·(x – 2)", u"3x–2", false},
      {"number 3 is not 1", 2, 1, 6, u"3·(x – 2)", u"(x–2)", false},
      {"Stufe 1 bracket", 1, 3, 5, u"x – 1", u"x–1", true},
      // Stage 4 and 5: as written.
      {"extended numerator", 2, 3, 8, u"42·x^2 + 86·x + 40", u"42x^2+86x+40", true},
      {"extended numerator reordered", 2, 3, 8, u"42·x^2 + 86·x + 40", u"86x+42x^2+40", false},
      {"result numerator", 2, 2, 11, u"2·x + 12", u"2x+12", true},
      {"result numerator, sign changed", 2, 2, 11, u"2·x + 12", u"2x–12", false},
      {"cancelled denominator reordered", 2, 2, 12, u"3·(x – 2)·(x + 2)", u"3(x+2)(x–2)", true},
      {"cancelled denominator, sign changed", 2, 2, 12, u"3·(x – 2)·(x + 2)", u"3(x+2)(x+2)",
       false},
      {"empty", 2, 2, 11, u"2·x + 12", u"", false},
      // The result's numerator and denominator are whole parts of a fraction: one pair of
      // brackets around either is optional, and nothing else changes.
      {"result numerator in brackets", 2, 2, 11, u"2·x + 12", u"(2x+12)", true},
      {"result numerator in two pairs", 2, 2, 11, u"2·x + 12", u"((2x+12))", false},
      {"result numerator, brackets not around it", 2, 2, 11, u"2·x + 12", u"(2x)+(12)", false},
      {"result numerator in brackets, reordered", 2, 2, 11, u"2·x + 12", u"(12+2x)", false},
      {"cancelled numerator in brackets", 3, 3, 11, u"9·x^2 – 22·y^2", u"(9x^2–22y^2)", true},
      {"cancelled denominator in brackets", 2, 2, 12, u"3·(x – 2)·(x + 2)", u"(3(x–2)(x+2))", true},
      {"cancelled denominator in brackets, reordered", 2, 2, 12, u"3·(x – 2)·(x + 2)",
       u"(3(x+2)(x–2))", true},
      {"cancelled denominator, brackets not around it", 2, 2, 12, u"3·(x – 2)·(x + 2)",
       u"(3(x–2))(x+2)", false},
      {"main denominator: no brackets around it", 2, 1, 4, u"18·(x – 2)·(x + 2)", u"(18(x–2)(x+2))",
       false},
      {"extended numerator: no brackets around it", 2, 3, 8, u"42·x^2 + 86·x + 40",
       u"(42x^2+86x+40)", false},
  };
  // Every letter the generators draw, in every place: the orders a field may take are the
  // same with each, and a wrong letter is never right.
  for (const Text& letters : LetterSets()) {
    // Each case is repeated for every letter set; WithLetters puts that set's letters into both
    // the expected and the typed text.
    for (const CheckCase& c : cases) {
      const Text expected = WithLetters(c.expected, letters);
      const Text typed = WithLetters(c.typed, letters);
      SCOPED_TRACE(testing::Message()
                   << c.what << ": " << Utf8FromText(typed) << " for " << Utf8FromText(expected));
      // Three fractions, so the factor and numerator stages include field 3, 7 or 10 where a case
      // uses them.
      TBruchM item = HandItem(c.variante, 3);
      SetExpected(item, c.field, expected);
      const FieldCheck check = CheckField(item, c.level, c.field, typed);
      EXPECT_EQ(check.right, c.right);
      if (!c.right) {
        // On a wrong answer the check must show the stored text exactly, not a rewritten form.
        EXPECT_EQ(check.expected, expected) << "a wrong field shows the stored text";
      }
      // A right answer with one letter replaced by another must turn wrong; the check is skipped
      // when WithAnotherLetter leaves the text unchanged.
      const Text otherLetter = WithAnotherLetter(typed, letters);
      if (c.right && otherLetter != typed) {
        EXPECT_FALSE(CheckField(item, c.level, c.field, otherLetter).right)
            << Utf8FromText(otherLetter);
      }
    }
  }
}

// A case types one field (4 for HN or 12 for the cancelled denominator) and gives the stored HN
// and GekNenner that AdoptLearnerOrder must leave behind.
struct AdoptCase {
  const char* what;
  int field;
  const char16_t* hn;
  const char16_t* gekNenner;  // empty: the result is not cancelled
  const char16_t* typed;
  const char16_t* expectedHn;
  const char16_t* expectedGekNenner;
};

TEST(AdoptLearnerOrder, LaterStagesAndTheTableUseTheLearnersOrder) {
  const AdoptCase cases[] = {
      {"main denominator with a cancelled result", 4, u"18·(x – 2)·(x + 2)", u"3·(x – 2)·(x + 2)",
       u"18(x+2)(x–2)", u"18·(x + 2)·(x – 2)", u"3·(x + 2)·(x – 2)"},
      {"letters exchanged", 4, u"8·x·y·(y – x)", u"4·x·y·(y – x)", u"8yx(y–x)", u"8·y·x·(y – x)",
       u"4·y·x·(y – x)"},
      {"no number, not cancelled", 4, u"x·(x + 1)·(x – 1)", u"", u"x(x–1)(x+1)",
       u"x·(x – 1)·(x + 1)", u""},
      {"cancelled denominator alone", 12, u"18·(x – 2)·(x + 2)", u"3·(x – 2)·(x + 2)",
       u"3(x+2)(x–2)", u"18·(x – 2)·(x + 2)", u"3·(x + 2)·(x – 2)"},
      {"a wrong answer changes nothing", 4, u"18·(x – 2)·(x + 2)", u"3·(x – 2)·(x + 2)",
       u"18(x+2)(x+2)", u"18·(x – 2)·(x + 2)", u"3·(x – 2)·(x + 2)"},
  };
  for (const AdoptCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBruchM item = HandItem(1, 2);
    item.Ungleich.HN = c.hn;
    item.Ungleich.GekNenner = c.gekNenner;
    // The cancelled flag follows from whether there is a cancelled denominator, as in SetExpected.
    item.Kenn[1] = !item.Ungleich.GekNenner.empty();
    // The check is made at Stufe 2. From the cases: an accepted HN order is carried over to
    // GekNenner, field 12 alone reorders only GekNenner, and a wrong answer leaves both texts as
    // stored.
    AdoptLearnerOrder(item,
                      CheckStage(item, 2, FieldStage(c.field), TypedIn(item, c.field, c.typed)));
    EXPECT_EQ(item.Ungleich.HN, c.expectedHn);
    EXPECT_EQ(item.Ungleich.GekNenner, c.expectedGekNenner);
  }
}

TEST(AdoptLearnerOrder, FactorisedDenominatorTakesTheLearnersOrder) {
  TBruchM item = HandItem(1, 2);
  item.Ungleich.Zerlegung[1] = u"5·(x – 3)·(x + 3)";
  item.Ungleich.Zerlegung[2] = u"5·(x + 3)";
  // The first field is right in another order and the second has a wrong sign, so the stage as a
  // whole is not right.
  const StageCheck check = CheckStage(item, 2, kStageFactorise, {u"5(x+3)(x–3)", u"5(x–3)"});
  EXPECT_FALSE(check.right());
  // The accepted order of the right field is still adopted, while the wrong field keeps its stored
  // text.
  AdoptLearnerOrder(item, check);
  EXPECT_EQ(item.Ungleich.Zerlegung[1], u"5·(x + 3)·(x – 3)");
  EXPECT_EQ(item.Ungleich.Zerlegung[2], u"5·(x + 3)");
}

// The learner's form of an expected text: no blanks, no "·" (except in the power notation).
Text Typed(TextView expected, bool keepDots) {
  // The learner's form drops blanks and dots, e.g. "3·(x + 2)" becomes "3(x+2)"; keepDots keeps
  // "·" for power notation such as "2^2·3·x".
  Text typed;
  for (char16_t ch : expected) {
    if (ch == u' ' || (ch == u'·' && !keepDots)) continue;
    typed += ch;
  }
  return typed;
}

// The first "+" made "–" or the other way round; empty when the text has no sign.
Text OneSignChanged(TextView text) {
  // Only the first sign flips, e.g. "2·x + 12" becomes "2·x – 12"; the empty result marks a text
  // with no sign, which the caller skips.
  Text changed{text};
  for (char16_t& ch : changed) {
    if (ch == u'+' || ch == u'–') {
      ch = ch == u'+' ? u'–' : u'+';
      return changed;
    }
  }
  return {};
}

// Every generated item: the expected texts, typed as a learner types them, pass their key
// filters and are right; with one sign changed they are wrong; with the brackets of a
// product exchanged they are right and the item takes that order.
TEST(CheckStage, GeneratedItemsAcceptTheirOwnAnswersAndRefuseNearMisses) {
  for (int g = 0; g < test::kUnlikeGeneratorCount; ++g) {
    const test::UnlikeGenerator& generator = test::UnlikeGenerators()[g];
    test::ForManyUnlikeItems(generator, 1901 + g, [&](const TBruchM& generated) {
      TBruchM item = generated;
      const int level = generator.level;
      for (int stage = kStageFactorise; stage <= kStageResult; ++stage) {
        // Only the factorise stage of Stufe 1 variants 1 and 2 uses power notation, so only there
        // the dots stay and '*' is taken as '·'.
        const bool keepDots = level == 1 && item.Variante <= 2 && stage == kStageFactorise;
        std::vector<Text> typed;
        for (int field : StageFields(item, stage)) {
          const Text text = Typed(ExpectedFieldText(item, field), keepDots);
          ASSERT_FALSE(text.empty()) << "field " << field;
          // TypedFieldText must produce exactly the form built here from the expected text.
          EXPECT_EQ(TypedFieldText(item, level, field), text);
          const FieldKeys keys = KeysOfField(item, level, field);
          // Every character of the answer must be among the field's accepted keys, or the learner
          // could not type it.
          for (char16_t ch : text) {
            EXPECT_NE(keys.accepted.find(ch), Text::npos)
                << "field " << field << " refuses " << Utf8FromText(Text(1, ch));
          }
          // Star-as-dot input is on exactly where the dots are kept.
          EXPECT_EQ(keys.starAsDot, keepDots);
          typed.push_back(text);
        }
        EXPECT_TRUE(CheckStage(item, level, stage, typed).right()) << "stage " << stage;
        for (std::size_t k = 0; k < typed.size(); ++k) {
          std::vector<Text> nearMiss = typed;
          // Changes one field at a time while the others stay right, so the stage must fail
          // because of that field alone.
          nearMiss[k] = OneSignChanged(typed[k]);
          if (nearMiss[k].empty()) continue;
          EXPECT_FALSE(CheckStage(item, level, stage, nearMiss).right())
              << "stage " << stage << ": " << Utf8FromText(nearMiss[k]);
        }
      }
      // The main denominator with its last two brackets exchanged.
      const Text hn = item.Ungleich.HN;
      // Finds the last two bracket factors, e.g. in "6·(2·x – 3)·(7·x + 5)" last points at "·(7"
      // and before at "·(2".
      const auto last = hn.rfind(u"·(");
      const auto before = last == Text::npos ? Text::npos : hn.rfind(u"·(", last - 1);
      // With fewer than two bracket factors there is nothing to exchange, and the rest of this
      // item's checks is skipped.
      if (before == Text::npos) return;
      const Text exchanged =
          hn.substr(0, before) + hn.substr(last) + hn.substr(before, last - before);
      const StageCheck check =
          CheckStage(item, level, kStageMainDenominator, {Typed(exchanged, false)});
      ASSERT_TRUE(check.right()) << Utf8FromText(exchanged);
      // The exchanged order is accepted and must become the stored HN.
      AdoptLearnerOrder(item, check);
      EXPECT_EQ(item.Ungleich.HN, exchanged);
      if (item.Kenn[1]) {
        const Text& gek = item.Ungleich.GekNenner;
        // Everything after the first '·' of the cancelled denominator must follow the new bracket
        // order too, and the result stage must still accept the cancelled answer in that order.
        EXPECT_EQ(gek.substr(gek.find(u'·')), exchanged.substr(exchanged.find(u'·')));
        EXPECT_TRUE(CheckStage(item, level, kStageResult,
                               {Typed(item.Ungleich.GekZaehler, false), Typed(gek, false)})
                        .right());
      }
    });
  }
}

TEST(StageFields, FollowTheItem) {
  TBruchM item = HandItem(1, 2);
  // Two fractions and no cancelling: one field per fraction in the factorise, factors and
  // numerators stages, and only field 11 in the result stage.
  EXPECT_EQ(StageFields(item, kStageFactorise), (std::vector<int>{1, 2}));
  EXPECT_EQ(StageFields(item, kStageMainDenominator), (std::vector<int>{4}));
  EXPECT_EQ(StageFields(item, kStageFactors), (std::vector<int>{5, 6}));
  EXPECT_EQ(StageFields(item, kStageNumerators), (std::vector<int>{8, 9}));
  EXPECT_EQ(StageFields(item, kStageResult), (std::vector<int>{11}));
  EXPECT_TRUE(StageFields(item, kItemFinished).empty());
  // A third fraction adds fields 3 and 10, and a cancelled result adds field 12.
  item.Anzahl = 3;
  item.Kenn[1] = true;
  EXPECT_EQ(StageFields(item, kStageFactorise), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(StageFields(item, kStageNumerators), (std::vector<int>{8, 9, 10}));
  EXPECT_EQ(StageFields(item, kStageResult), (std::vector<int>{11, 12}));
  EXPECT_EQ(FirstStage(item), kStageFactorise);
  // Without Kenn[3] the factorise stage is left out and the item starts at the main denominator.
  item.Kenn[3] = false;
  EXPECT_EQ(FirstStage(item), kStageMainDenominator);
}

// The learner's texts of a stage: the expected ones, or `wrong` in every field.
std::vector<Text> Answers(const TBruchM& item, int level, int stage, TextView wrong = {}) {
  // Stage texts for JudgeStage: the learner's form of each expected text, or the same wrong text
  // in every field when `wrong` is given.
  std::vector<Text> texts;
  const bool keepDots = level == 1 && item.Variante <= 2 && stage == kStageFactorise;
  for (int field : StageFields(item, stage)) {
    texts.push_back(wrong.empty() ? Typed(ExpectedFieldText(item, field), keepDots) : Text{wrong});
  }
  return texts;
}

class JudgeStageTest : public testing::Test {
 protected:
  // Seed 77 makes PrepareUnlikeItem(1) build the same item each time; the run is started first,
  // and the tests expect it to begin with no attempts counted.
  void SetUp() override {
    SetRandomSeed(77);
    practice::StartPracticeRun();
    // The returned stage is the one the item opens with, which the first test expects to be the
    // factorise stage.
    stage_ = PrepareUnlikeItem(1);
  }
  void TearDown() override { ClearFixedRandomSeed(); }

  // PrepareUnlikeItem(1) fills slot 1, and every judgement below works on that record.
  TBruchM& item() { return Bruch[1]; }
  int stage_ = 0;
};

TEST_F(JudgeStageTest, RightStagesOpenOneAfterAnotherUntilTheItemIsFinished) {
  EXPECT_EQ(stage_, kStageFactorise);
  EXPECT_TRUE(item().Aktiv);
  for (int stage = kStageFactorise; stage <= kStageResult; ++stage) {
    const StageOutcome outcome = JudgeStage(item(), 1, stage, Answers(item(), 1, stage));
    ASSERT_TRUE(outcome.judged);
    EXPECT_EQ(outcome.verdict, practice::Verdict::RightFirst);
    EXPECT_EQ(outcome.message.text, u"Bravo, deine Eingabe ist richtig!");
    EXPECT_EQ(outcome.nextStage, stage + 1);
    EXPECT_TRUE(item().SchrittRichtig[static_cast<std::size_t>(stage)]);
  }
  // Five stages, each right at the first attempt, give five attempts and five points.
  EXPECT_EQ(practice::AktVersuche, 5);
  EXPECT_FLOAT_EQ(practice::AktPunkte, 5.0f);
}

TEST_F(JudgeStageTest, SecondWrongAnswerOpensTheNextStage) {
  JudgeStage(item(), 1, kStageFactorise, Answers(item(), 1, kStageFactorise));
  // "7" is a wrong main denominator: the first wrong answer keeps the stage open and raises
  // Versuch to 2.
  const StageOutcome first = JudgeStage(item(), 1, kStageMainDenominator, {u"7"});
  EXPECT_EQ(first.verdict, practice::Verdict::WrongFirst);
  EXPECT_EQ(first.nextStage, kStageMainDenominator);
  EXPECT_EQ(practice::Versuch, 2);
  // The second wrong answer closes the stage without a point, shows the stored HN, marks stage 2
  // as shown but not right and resets Versuch to 1; only the factorise stage's point remains.
  const StageOutcome second = JudgeStage(item(), 1, kStageMainDenominator, {u"7"});
  EXPECT_EQ(second.verdict, practice::Verdict::WrongSecond);
  EXPECT_EQ(second.nextStage, kStageFactors);
  EXPECT_EQ(second.message.text,
            u"Deine Eingabe ist leider wieder falsch!\nVergleiche das Ergebnis mit deiner Eingabe "
            u"und überlege, warum du den Fehler begangen hast!");
  ASSERT_EQ(second.check.fields.size(), 1u);
  EXPECT_EQ(second.check.fields[0].expected, item().Ungleich.HN);
  EXPECT_TRUE(item().SchrittGezeigt[2]);
  EXPECT_FALSE(item().SchrittRichtig[2]);
  EXPECT_EQ(practice::Versuch, 1);
  EXPECT_FLOAT_EQ(practice::AktPunkte, 1.0f);
}

TEST_F(JudgeStageTest, EmptyFieldIsNotJudged) {
  std::vector<Text> typed = Answers(item(), 1, kStageFactorise);
  // Clearing the last field makes emptyField that field's 1-based position, i.e. the stage's field
  // count.
  typed.back().clear();
  const StageOutcome outcome = JudgeStage(item(), 1, kStageFactorise, typed);
  // An empty field is not judged: the stage stays open and no attempt is counted.
  EXPECT_FALSE(outcome.judged);
  EXPECT_EQ(outcome.emptyField, static_cast<int>(typed.size()));
  EXPECT_EQ(outcome.message.text, u"Die Eingabefelder dürfen nicht leer sein!");
  EXPECT_EQ(outcome.nextStage, kStageFactorise);
  EXPECT_EQ(practice::AktVersuche, 0);
  // A stage with a single field gets the singular message.
  EXPECT_EQ(JudgeStage(item(), 1, kStageMainDenominator, {u""}).message.text,
            u"Das Eingabefeld darf nicht leer sein!");
  // The finished stage has no fields and is never judged.
  EXPECT_FALSE(JudgeStage(item(), 1, kItemFinished, {}).judged);
  EXPECT_EQ(practice::AktVersuche, 0);
}

TEST(StageHeadingAndHint, ByLevelVariantAndStage) {
  const Text noDot = u"$Verwende kein Multiplikationszeichen für die Eingaben.$";
  // The arguments are level, variant and stage; only Stufe 1 variants 1 and 2 ask for power
  // notation in the factorise stage.
  EXPECT_EQ(StageHeadingAndHint(1, 2, 1).heading,
            u"#Zerlege die Nenner in Faktoren und verwende dabei die Potenzschreibweise (Zahlen "
            u"aufsteigend).#");
  // Where power notation is used, the hint asks for the multiplication sign, and elsewhere it
  // forbids it.
  EXPECT_EQ(StageHeadingAndHint(1, 1, 1).hint,
            u"_Verwende das Multiplikationszeichen für die Eingaben._");
  EXPECT_EQ(StageHeadingAndHint(1, 3, 1).heading, u"#Zerlege die Nenner in Faktoren.#");
  EXPECT_EQ(StageHeadingAndHint(1, 3, 1).hint, noDot);
  EXPECT_EQ(StageHeadingAndHint(3, 1, 1).heading,
            u"#Hebe gemeinsame Faktoren heraus. Verwende die Formel a^2 – b^2, wenn notwendig#");
  EXPECT_EQ(StageHeadingAndHint(2, 1, 2).heading,
            u"#Ermittle den Hauptnenner (Zahl zuerst, ohne Potenzschreibweise).");
  EXPECT_EQ(StageHeadingAndHint(3, 1, 4).heading,
            u"#Ermittle die jeweilgen Zähler (ausmultiplizieren).#");
  EXPECT_TRUE(StageHeadingAndHint(1, 1, 3).hint.empty());
  EXPECT_EQ(StageHeadingAndHint(2, 1, 5).hint, noDot);
  EXPECT_TRUE(StageHeadingAndHint(2, 1, kItemFinished).heading.empty());
}

TEST(KeysOfField, PowerNotationFactorsAndBrackets) {
  TBruchM item = HandItem(1, 2);
  // At Stufe 1 variant 1, field 1 takes digits, '^', '·' and the item's first letter, with '*'
  // typed as '·'.
  const FieldKeys power = KeysOfField(item, 1, 1);
  EXPECT_TRUE(power.starAsDot);
  EXPECT_EQ(power.accepted, u"0123456789^·x");
  // The factors of Stufe 1 variant 1 are numbers only, and the result field also allows '–'.
  EXPECT_EQ(KeysOfField(item, 1, 5).accepted, u"0123456789");
  EXPECT_EQ(KeysOfField(item, 1, 11).accepted, u"0123456789–");
  item.Variante = 1;
  item.Ungleich.Faktor[1] = u"2";
  item.Ungleich.Faktor[2] = u"3·(x – 2)";
  // The keys follow the stored factor: "2" needs no brackets, while "3·(x – 2)" does.
  EXPECT_EQ(KeysOfField(item, 2, 5).accepted, u"0123456789x+–");
  EXPECT_EQ(KeysOfField(item, 2, 6).accepted, u"0123456789x+–()");
  EXPECT_FALSE(KeysOfField(item, 2, 1).starAsDot);
  item.Variante = 3;
  // Stufe 3 variant 3 adds the second letter and '^' for its quadratic result numerator.
  EXPECT_EQ(KeysOfField(item, 3, 11).accepted, u"0123456789xy+–^()");
  item.Variante = 2;
  EXPECT_EQ(KeysOfField(item, 2, 11).accepted, u"0123456789x+–()");
}

}  // namespace
}  // namespace kalkora::fractions
