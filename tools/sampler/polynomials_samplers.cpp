// The generators of the polynomial topic: products, binomial formulas, factoring out, the
// formulas with gaps of the completion exercise and of its worked examples.

#include <string>

#include "json_line.h"
#include "samplers.h"
#include "topics/polynomials/items/completion_diagnosis.h"
#include "topics/polynomials/items/completion_example_generators.h"
#include "topics/polynomials/items/completion_exercise.h"
#include "topics/polynomials/items/completion_generators.h"
#include "topics/polynomials/items/completion_record.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"
#include "topics/polynomials/items/polynomial_exercise_texts.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/polynomials/items/polynomial_record.h"
#include "topics/polynomials/items/polynomial_writing.h"

namespace kalkora::sampler {
namespace {

// Every field of a polynomial item, in the order of the record, and the longest redraw loop
// the item needed.
std::string PolynomJson(const TPolynom& item) {
  // LongestRedraw is read from the shared polynomials counter, not from the item, so it reflects
  // this item only because the sample lambdas set it to 0 before running the generator.
  return JsonLine()
      .add("AufgabeMarkup", item.AufgabeMarkup)
      .add("LoesungMarkup", item.LoesungMarkup)
      .add("Aufgabe", item.Aufgabe)
      .add("Loesung", item.Loesung)
      .add("Antwort", item.Antwort)
      .add("Aktiv", item.Aktiv)
      .add("Richtig", item.Richtig)
      .add("Gezeigt", item.Gezeigt)
      .add("Variante", item.Variante)
      .add("Feldbreite", item.Feldbreite)
      .add("Praefixbreite", item.Praefixbreite)
      .add("Var1", item.Var1)
      .add("Var2", item.Var2)
      .add("Var3", item.Var3)
      .add("Var4", item.Var4)
      .add("LongestRedraw", polynomials::LongestRedraw)
      .str();
}

// A generator of the polynomial exercise of the kind (1, 2, 3, 5) and level.
Sampler PolynomSampler(std::string name, void (*generator)(int), int kind, int level) {
  // Each lambda reruns the generator for the item and then reads what that run wrote to
  // polynomials::Polynom at index item. Calling answer after sample therefore regenerates the
  // record rather than reusing it. kind and level are used only to build the diagnosis task.
  return Sampler{std::move(name),
                 [generator](int item) {
                   // Reset before the generator runs, so the reported value comes from this run
                   // and not from an earlier item or call.
                   polynomials::LongestRedraw = 0;
                   generator(item);
                   // The generator writes into the array slot with the item's number, so the
                   // record is read back from there. main accepts only items 1 to 5.
                   return PolynomJson(polynomials::Polynom[static_cast<std::size_t>(item)]);
                 },
                 [generator, kind, level](int item) {
                   // The answering path does not report LongestRedraw, so it is not reset here.
                   generator(item);
                   const TPolynom& record = polynomials::Polynom[static_cast<std::size_t>(item)];
                   // One row: the task built from kind, level and the fresh record, and an exact
                   // comparison of the single field with the exercise's expected answer.
                   return Answering{polynomials::PolynomialDiagnosisTask(kind, level, record),
                                    ExactVerdict({polynomial_exercise::ExpectedAnswer(record)})};
                 }};
}

// A completion row as the window judges it: every gap at once.
Answering CompletionAnswering(const TErgaenzen& item) {
  // The verdict captures item by value, so it keeps judging this row even after a later generator
  // run overwrites the array slot it came from.
  return Answering{polynomials::CompletionDiagnosisTask(item),
                   [item](const std::vector<Text>& fields) {
                     completion_exercise::GapTexts typed;
                     // Field k fills gap k+1, because the learner's fields count from 0 and the
                     // gaps count from 1.
                     for (std::size_t k = 0; k < fields.size() && k < typed.size(); ++k) {
                       typed[k + 1] = fields[k];
                     }
                     // The row is judged as a whole by the exercise's own check, not field by
                     // field.
                     return completion_exercise::RowRight(item, typed);
                   }};
}

// The worked examples of completing show the completed formula with each gap in its own
// marker ("#", "_", "~"): answered as the exercise's row with those gaps.
Sampler CompletionExampleSampler(std::string name, void (*generator)(int)) {
  // The sample path is the same as PolynomSampler's. Only the answering path differs, because a
  // worked example is answered as a completion row.
  return Sampler{std::move(name),
                 [generator](int item) {
                   polynomials::LongestRedraw = 0;
                   generator(item);
                   return PolynomJson(polynomials::Polynom[static_cast<std::size_t>(item)]);
                 },
                 [generator](int item) {
                   generator(item);
                   // The completed formula of the worked example is taken from its solution
                   // markup.
                   Text formula =
                       polynomials::Polynom[static_cast<std::size_t>(item)].LoesungMarkup;
                   // Before SetVolltext builds the row, '_' and '~' are replaced by kGapMark, so
                   // the example's different gap markers all become the gap mark.
                   for (char16_t& c : formula) {
                     if (c == u'_' || c == u'~') c = kGapMark;
                   }
                   // A local row is used instead of a polynomials::Ergaenzen slot, so the
                   // completion exercise's own items stay as they were.
                   TErgaenzen row;
                   SetVolltext(row, formula);
                   return CompletionAnswering(row);
                 }};
}

// Every field of a completion item, in the order of the record, and the longest redraw loop.
std::string ErgaenzenJson(const TErgaenzen& item) {
  return JsonLine()
      .add("Volltext", item.Volltext)
      .addRaw("Teile", Indexed(item.Teile))
      .addRaw("Luecken", Indexed(item.Luecken))
      .add("Aktiv", item.Aktiv)
      .add("Richtig", item.Richtig)
      .add("Gezeigt", item.Gezeigt)
      .add("AnzLuecken", item.AnzLuecken)
      .add("Variante", item.Variante)
      .addRaw("Feldbreiten", Indexed(item.Feldbreiten))
      .add("Var1", item.Var1)
      .add("Var2", item.Var2)
      .add("LongestRedraw", polynomials::LongestRedraw)
      .str();
}

// Works like PolynomSampler, but the generator fills polynomials::Ergaenzen, and the diagnosis
// task comes from the row alone, without a kind or level.
Sampler ErgaenzenSampler(std::string name, void (*generator)(int)) {
  return Sampler{
      std::move(name),
      [generator](int item) {
        polynomials::LongestRedraw = 0;
        generator(item);
        return ErgaenzenJson(polynomials::Ergaenzen[static_cast<std::size_t>(item)]);
      },
      [generator](int item) {
        generator(item);
        // CompletionAnswering copies the record, so the answering does not change when the slot is
        // regenerated later.
        return CompletionAnswering(polynomials::Ergaenzen[static_cast<std::size_t>(item)]);
      }};
}

}  // namespace

// The order of the push_back calls is the order that --list prints. main takes the first sampler
// whose name matches, so a repeated name would hide the later entry.
void AddPolynomialsSamplers(SamplerList& samplers) {
  // The third argument is the exercise kind passed to the diagnosis task: products of monomials 1,
  // of polynomials 2, binomials 3 and factoring out 5. The fourth is the level.
  samplers.push_back(PolynomSampler("PolynomMonom1", PolynomMonom1, 1, 1));
  samplers.push_back(PolynomSampler("PolynomMonom2", PolynomMonom2, 1, 2));
  samplers.push_back(PolynomSampler("PolynomMonom3", PolynomMonom3, 1, 3));
  samplers.push_back(PolynomSampler("PolynomPolynom1", PolynomPolynom1, 2, 1));
  samplers.push_back(PolynomSampler("PolynomPolynom2", PolynomPolynom2, 2, 2));
  samplers.push_back(PolynomSampler("PolynomPolynom3", PolynomPolynom3, 2, 3));
  samplers.push_back(PolynomSampler("Binome1", Binome1, 3, 1));
  samplers.push_back(PolynomSampler("Binome2", Binome2, 3, 2));
  samplers.push_back(PolynomSampler("Binome3", Binome3, 3, 3));
  samplers.push_back(PolynomSampler("Herausheben1", Herausheben1, 5, 1));
  samplers.push_back(PolynomSampler("Herausheben2", Herausheben2, 5, 2));
  samplers.push_back(PolynomSampler("Herausheben3", Herausheben3, 5, 3));
  // The completion exercises and their worked examples carry no kind or level. Their diagnosis is
  // built from the gaps of the row.
  samplers.push_back(ErgaenzenSampler("ErgaenzenU1", ErgaenzenU1));
  samplers.push_back(ErgaenzenSampler("ErgaenzenU2", ErgaenzenU2));
  samplers.push_back(ErgaenzenSampler("ErgaenzenU3", ErgaenzenU3));
  samplers.push_back(CompletionExampleSampler("ErgaenzenM1", ErgaenzenM1));
  samplers.push_back(CompletionExampleSampler("ErgaenzenM2", ErgaenzenM2));
  samplers.push_back(CompletionExampleSampler("ErgaenzenM3", ErgaenzenM3));
}

}  // namespace kalkora::sampler
