// The fraction generators: every field of the TBruchM record. The exercise's generators answer
// as its windows judge them: a row of the fraction exercise, the stages of adding unlike
// denominators, the lines of the written division.

#include <string>

#include "json_line.h"
#include "samplers.h"
#include "topics/fractions/examples/fraction_examples.h"
#include "topics/fractions/examples/number_comparison.h"
#include "topics/fractions/items/cancelling_generator.h"
#include "topics/fractions/items/domain_generator.h"
#include "topics/fractions/items/fraction_diagnosis.h"
#include "topics/fractions/items/fraction_exercise.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/lcm_generator.h"
#include "topics/fractions/items/like_denominators_generator.h"
#include "topics/fractions/items/multiply_divide_generators.h"
#include "topics/fractions/items/term_division_generator.h"
#include "topics/fractions/long_division/long_division_diagnosis.h"
#include "topics/fractions/long_division/long_division_generators.h"
#include "topics/fractions/long_division/long_division_steps.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/fractions/unlike_denominators/unlike_diagnosis.h"
#include "topics/polynomials/items/long_division_exercise.h"

namespace kalkora::sampler {
namespace {

// List fields go through Indexed and addRaw, so their text is spliced in as JSON already formed;
// single fields are added as values.
std::string UngleichJson(const TUngleich& u) {
  return JsonLine()
      .addRaw("Nenner", Indexed(u.Nenner))
      .addRaw("Zerlegung", Indexed(u.Zerlegung))
      .addRaw("Zaehler", Indexed(u.Zaehler))
      .addRaw("NeuZaehler", Indexed(u.NeuZaehler))
      .addRaw("ErwZaehler", Indexed(u.ErwZaehler))
      .addRaw("NennerText", Indexed(u.NennerText))
      .addRaw("Faktor", Indexed(u.Faktor))
      .addRaw("Zahl", Indexed(u.Zahl))
      .add("Zeichen1", u.Zeichen1)
      .add("Zeichen2", u.Zeichen2)
      .add("HNZeile", u.HNZeile)
      .add("HN", u.HN)
      .add("Ergebnis", u.Ergebnis)
      .add("GekZaehler", u.GekZaehler)
      .add("GekNenner", u.GekNenner)
      .addRaw("Weitere", Indexed(u.Weitere))
      .str();
}

std::string TermDivJson(const TTermDiv& t) {
  JsonLine lines;
  // The lines become a nested object keyed "1", "2", … up to Zeilen.size(), each holding an
  // Indexed line.
  for (std::size_t j = 1; j <= t.Zeilen.size(); ++j) {
    lines.addRaw(std::to_string(j), Indexed(t.Zeilen[j]));
  }
  return JsonLine()
      .addRaw("Koeff", Indexed(t.Koeff))
      .addRaw("Dividend", Indexed(t.Dividend))
      .addRaw("Divisor", Indexed(t.Divisor))
      .addRaw("Quotient", Indexed(t.Quotient))
      .addRaw("Zeilen", lines.str())
      .add("AnzQuotient", t.AnzQuotient)
      .add("AnzDivisor", t.AnzDivisor)
      .add("RestArt", t.RestArt)
      .add("Rest", t.Rest)
      .str();
}

// Only reads the item's slot of fractions::Bruch, so the generator must have run first.
std::string FractionRecordJson(int item) {
  const TBruchM& record = fractions::Bruch[static_cast<std::size_t>(item)];
  JsonLine line;
  // Slots 0 through kLast inclusive become keys "Text0", "Text1", and so on.
  for (std::size_t slot = 0; slot <= TextSlots::kLast; ++slot) {
    line.add("Text" + std::to_string(slot), record.Text[slot]);
  }
  // Links, Rechts, Zehntel and Bruchbreite are widened to double for add; Ungleich and TermDiv are
  // nested as whole objects.
  line.add("Antwort", record.Antwort)
      .add("Loesung", record.Loesung)
      .add("Aktiv", record.Aktiv)
      .add("Richtig", record.Richtig)
      .add("Gezeigt", record.Gezeigt)
      .add("Schalter", record.Schalter)
      .addRaw("Kenn", Indexed(record.Kenn))
      .addRaw("SchrittRichtig", Indexed(record.SchrittRichtig))
      .addRaw("SchrittGezeigt", Indexed(record.SchrittGezeigt))
      .add("Variante", record.Variante)
      .add("Anzahl", record.Anzahl)
      .addRaw("Werte", Indexed(record.Werte))
      .add("Feldbreite", record.Feldbreite)
      .add("Links", static_cast<double>(record.Links))
      .add("Rechts", static_cast<double>(record.Rechts))
      .add("Zehntel", static_cast<double>(record.Zehntel))
      .add("Bruchbreite", static_cast<double>(record.Bruchbreite))
      .add("Var1", record.Var1)
      .add("Var2", record.Var2)
      .add("Var3", record.Var3)
      .add("Var4", record.Var4)
      .add("Op1", record.Op1)
      .add("Op2", record.Op2)
      .addRaw("Daten", Indexed(record.Daten))
      .addRaw("Ungleich", UngleichJson(record.Ungleich))
      .addRaw("TermDiv", TermDivJson(record.TermDiv));
  return line.str();
}

// Besides the stored fields, the line carries what dividend(), q1(), q2() and remainder() return,
// so inputs and derived values appear together.
std::string ComparisonJson(const fractions::NumberComparison& c) {
  return JsonLine()
      .add("level", c.level)
      .add("h", c.h)
      .add("t", c.t)
      .add("u", c.u)
      .add("d", c.d)
      .add("letter", c.letter)
      .add("a", c.a)
      .add("b", c.b)
      .add("c", c.c)
      .add("e", c.e)
      .add("s1", c.s1)
      .add("s2", c.s2)
      .add("rest", c.rest)
      .add("dividend", c.dividend())
      .add("q1", c.q1())
      .add("q2", c.q2())
      .add("remainder", c.remainder())
      .str();
}

// The reference points into the shared array, so a later generation into the same slot changes
// what it shows. The closures below therefore capture `record` by copy.
const TBruchM& Generated(void (*generator)(int), int item) {
  generator(item);
  return fractions::Bruch[static_cast<std::size_t>(item)];
}

// With `answer` left empty, DiagnoseAnswers refuses the sampler because its items are not answered
// in an exercise.
void Add(SamplerList& samplers, std::string name, void (*generator)(int),
         std::function<Answering(int)> answer = {}) {
  // Members in order: the name, the producer of one JSON line per item, and the answering.
  samplers.push_back(Sampler{std::move(name),
                             [generator](int item) {
                               generator(item);
                               return FractionRecordJson(item);
                             },
                             std::move(answer)});
}

// A row of the fraction exercise of the kind and level.
std::function<Answering(int)> ExerciseRow(void (*generator)(int), fractions::ExerciseKind kind,
                                          int level) {
  // Each call generates the item afresh, then pairs the diagnosis task built from that record with
  // a verdict on the same record.
  return [generator, kind, level](int item) {
    const TBruchM& record = Generated(generator, item);
    return Answering{fractions::FractionDiagnosisTask({kind, level}, record),
                     [kind, record](const std::vector<Text>& fields) {
                       return fractions::IsRightAnswer(kind, record, fields);
                     }};
  };
}

// The five stages of adding unlike denominators.
std::function<Answering(int)> UnlikeStages(void (*generator)(int), int level) {
  // One row per stage, pushed in stage order from kStageFactorise. The stage number in an answer
  // file therefore picks the row at that position.
  return [generator, level](int item) {
    const TBruchM& record = Generated(generator, item);
    Answering answering;
    answering.staged = true;
    for (int stage = fractions::kStageFactorise; stage <= fractions::kStageResult; ++stage) {
      AnswerRow row;
      for (const int field : fractions::StageFields(record, stage)) {
        row.expected.push_back(fractions::TypedFieldText(record, level, field));
      }
      // Only a two-field result stage counts as a fraction, so "num/den" input is split just
      // there; a result expected as {"5","12"} accepts "5/12".
      row.fraction = row.expected.size() == 2 && stage == fractions::kStageResult;
      row.right = [record, level, stage](const std::vector<Text>& fields) {
        return fractions::CheckStage(record, level, stage, fields).right();
      };
      row.diagnose = [record, level, stage](const std::vector<Text>& fields) {
        return fractions::DiagnoseStage(record, level, stage, fields);
      };
      answering.rows.push_back(std::move(row));
    }
    return answering;
  };
}

// The answers of a written division, in the order asked.
std::function<Answering(int)> DivisionLines(int level) {
  return [level](int item) {
    fractions::MakeDivisionItem(level, item);
    // The TermDiv part is copied out of the slot, so the verdict and diagnosis closures keep this
    // division when the slot is reused.
    const TTermDiv record = fractions::Bruch[static_cast<std::size_t>(item)].TermDiv;
    const fractions::WrittenDivision division = fractions::DivisionSteps(record);
    Answering answering;
    answering.staged = true;
    for (std::size_t s = 0; s < division.steps.size(); ++s) {
      const fractions::DivisionStep& step = division.steps[s];
      // The 1-based step number matches the stage number written in the answer file and is what
      // DiagnoseDivisionStep receives.
      const int number = static_cast<int>(s) + 1;
      AnswerRow row;
      row.expected = {step.answer};
      // Each row expects exactly one field, and FieldsOf resizes to that count, so fields.front()
      // always exists here.
      row.right = [step](const std::vector<Text>& fields) {
        return long_division_exercise::IsRightAnswer(step, fields.front());
      };
      row.diagnose = [record, number](const std::vector<Text>& fields) {
        return fractions::DiagnoseDivisionStep(record, number, fields.front());
      };
      answering.rows.push_back(std::move(row));
    }
    return answering;
  };
}

}  // namespace

void AddFractionsSamplers(SamplerList& samplers) {
  using namespace fractions;
  using Kind = ExerciseKind;
  Add(samplers, "DefmengeU", DefmengeU, ExerciseRow(DefmengeU, Kind::Domain, 1));
  Add(samplers, "KuerzenU", KuerzenU, ExerciseRow(KuerzenU, Kind::Cancelling, 1));
  Add(samplers, "KgvU", KgvU, ExerciseRow(KgvU, Kind::Lcm, 1));
  Add(samplers, "AddSubGleichU", AddSubGleichU,
      ExerciseRow(AddSubGleichU, Kind::LikeDenominators, 1));
  // Multiplying and dividing show the same items: the generator's name answers as the
  // multiplying window, with "-Dividieren" as the dividing one.
  void (*const multDiv[])(int) = {MultDivU1, MultDivU2, MultDivU3};
  // Each level registers two samplers over the same generator: "MultDivU2" is judged as Multiply
  // and "MultDivU2-Dividieren" as Divide, for example.
  for (int level = 1; level <= 3; ++level) {
    const std::string name = "MultDivU" + std::to_string(level);
    void (*const generator)(int) = multDiv[level - 1];
    Add(samplers, name, generator, ExerciseRow(generator, Kind::Multiply, level));
    Add(samplers, name + "-Dividieren", generator, ExerciseRow(generator, Kind::Divide, level));
  }
  Add(samplers, "TermDivU1", TermDivU1, ExerciseRow(TermDivU1, Kind::DivideByMonomial, 1));
  // The long division as its exercise makes it: Variante drawn, then the builder of the level.
  Add(
      samplers, "TermDivU2", [](int item) { MakeDivisionItem(2, item); }, DivisionLines(2));
  Add(
      samplers, "TermDivU3", [](int item) { MakeDivisionItem(3, item); }, DivisionLines(3));
  Add(samplers, "AddSubUngleichU1", AddSubUngleichU1, UnlikeStages(AddSubUngleichU1, 1));
  Add(samplers, "AddSubUngleichU2", AddSubUngleichU2, UnlikeStages(AddSubUngleichU2, 2));
  Add(samplers, "AddSubUngleichU3", AddSubUngleichU3, UnlikeStages(AddSubUngleichU3, 3));
  // The worked examples (items 1 … 3 of frmBruchM).
  Add(samplers, "DefmengeM1", DefmengeM1);
  Add(samplers, "DefmengeM2", DefmengeM2);
  Add(samplers, "DefmengeM3", DefmengeM3);
  Add(samplers, "KuerzenM1", KuerzenM1);
  Add(samplers, "KuerzenM2", KuerzenM2);
  Add(samplers, "KuerzenM3", KuerzenM3);
  Add(samplers, "KgvM1", KgvM1);
  Add(samplers, "KgvM2", KgvM2);
  Add(samplers, "KgvM3", KgvM3);
  Add(samplers, "AddSubGleichM1", AddSubGleichM1);
  Add(samplers, "AddSubGleichM2", AddSubGleichM2);
  Add(samplers, "AddSubGleichM3", AddSubGleichM3);
  Add(samplers, "MultDivM1", MultDivM1);
  Add(samplers, "MultDivM2", MultDivM2);
  Add(samplers, "MultDivM3", MultDivM3);
  Add(samplers, "TermDivM1", TermDivM1);
  Add(samplers, "AddSubUngleichM1", AddSubUngleichM1);
  Add(samplers, "AddSubUngleichM2", AddSubUngleichM2);
  Add(samplers, "AddSubUngleichM3", AddSubUngleichM3);
  Add(samplers, "TermDivM2", TermDivM2);
  Add(samplers, "TermDivM3", TermDivM3);
  // The number comparison of the long division ("Schrittweise Erklärung"), with the letter x.
  for (const int level : {2, 3}) {
    // These samplers ignore the item number and leave out the answering, so they print but cannot
    // be diagnosed.
    samplers.push_back(Sampler{"MakeComparison" + std::to_string(level), [level](int) {
                                 return ComparisonJson(MakeComparison(level, u'x'));
                               }});
  }
}

}  // namespace kalkora::sampler
