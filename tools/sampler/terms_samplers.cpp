// The generators of the term topics: substitution and like terms.

#include "json_line.h"
#include "samplers.h"
#include "topics/terms/items/like_term_diagnosis.h"
#include "topics/terms/items/like_term_generators.h"
#include "topics/terms/items/substitution_diagnosis.h"
#include "topics/terms/items/substitution_generators.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::sampler {
namespace {

// Every field of a term item, in the order of the record.
std::string TermJson(const TTerm& item) {
  // Unlike the polynomial samplers, no redraw counter is written, so nothing needs to be reset
  // before the generator runs.
  return JsonLine()
      .add("Term", item.Term)
      .add("Wert1Text", item.Wert1Text)
      .add("Wert2Text", item.Wert2Text)
      .add("TermNorm", item.TermNorm)
      .add("TermAnzeige", item.TermAnzeige)
      .add("Einsetzung", item.Einsetzung)
      .add("Ergebnis", item.Ergebnis)
      .add("LoesungMarkiert", item.LoesungMarkiert)
      .add("Loesung", item.Loesung)
      .add("Antwort", item.Antwort)
      .add("Var1", item.Var1)
      .add("Var2", item.Var2)
      .add("Wert1", item.Wert1)
      .add("Wert2", item.Wert2)
      .add("ErgebnisWert", item.ErgebnisWert)
      .add("Feldbreite", item.Feldbreite)
      .add("Praefixbreite", item.Praefixbreite)
      .add("K1", item.K1)
      .add("K2", item.K2)
      .add("K3", item.K3)
      .add("K4", item.K4)
      .add("K5", item.K5)
      .add("K6", item.K6)
      .add("Koef1Text", item.Koef1Text)
      .add("Koef2Text", item.Koef2Text)
      .add("KonstText", item.KonstText)
      .add("Aktiv", item.Aktiv)
      .add("Richtig", item.Richtig)
      .add("Gezeigt", item.Gezeigt)
      .str();
}

// A sampler of a generator that fills item i of `items`; `task` makes the item's diagnosis task.
template <typename Items, typename Task>
Sampler TermSampler(std::string name, void (*generator)(int), Items& items, Task task) {
  // items is captured by reference, so the array passed in must outlive the sampler list. The
  // generator and the task are copied into the lambdas.
  return Sampler{std::move(name),
                 [generator, &items](int item) {
                   generator(item);
                   return TermJson(items[static_cast<std::size_t>(item)]);
                 },
                 [generator, &items, task](int item) {
                   // Each call reruns the generator, so the answering path reads a record it has
                   // just regenerated, not the one an earlier sample call printed.
                   generator(item);
                   const TTerm& record = items[static_cast<std::size_t>(item)];
                   // The task provides the diagnosis of wrong answers. The verdict compares the
                   // single field exactly with the record's Antwort.
                   return Answering{task(record), ExactVerdict({record.Antwort})};
                 }};
}

// Binds the level, so the substitution task has the same one-argument shape as
// LikeTermDiagnosisTask and fits the TermSampler template.
auto Substitution(int level) {
  return [level](const TTerm& item) { return terms_topic::SubstitutionDiagnosisTask(item, level); };
}

}  // namespace

// Substitution passes its level into the task. The like-term samplers of all three levels share
// LikeTermDiagnosisTask, which takes only the record.
void AddTermsSamplers(SamplerList& samplers) {
  using namespace terms_topic;
  samplers.push_back(
      TermSampler("EinsetzenStufe1", EinsetzenStufe1, EinsetzenTerme, Substitution(1)));
  samplers.push_back(
      TermSampler("EinsetzenStufe2", EinsetzenStufe2, EinsetzenTerme, Substitution(2)));
  samplers.push_back(
      TermSampler("EinsetzenStufe3", EinsetzenStufe3, EinsetzenTerme, Substitution(3)));
  samplers.push_back(TermSampler("AddSubStufe1", AddSubStufe1, AddSubTerme, LikeTermDiagnosisTask));
  samplers.push_back(TermSampler("AddSubStufe2", AddSubStufe2, AddSubTerme, LikeTermDiagnosisTask));
  samplers.push_back(TermSampler("AddSubStufe3", AddSubStufe3, AddSubTerme, LikeTermDiagnosisTask));
}

}  // namespace kalkora::sampler
