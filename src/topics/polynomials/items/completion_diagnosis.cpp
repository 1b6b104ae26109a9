/*
 * Builds the diagnosis task of a completion item: its full text, a gap layout, the formula pieces
 * around the gaps, the expected gap texts, wording hints and the binomial rules.
 */
#include "topics/polynomials/items/completion_diagnosis.h"

#include "topics/polynomials/items/binomial_rules.h"
#include "topics/polynomials/items/completion_exercise.h"

namespace kalkora::polynomials {

diagnosis::DiagnosisTask CompletionDiagnosisTask(const TErgaenzen& item) {
  diagnosis::DiagnosisTask task;
  task.task = item.Volltext;
  task.layout = diagnosis::FieldLayout::Gaps;
  task.formulaPieces.push_back(item.Teile[1]);
  // Teile[1] precedes gap 1, and Teile[gap + 1] follows each gap, so the pieces outnumber the
  // expected texts by one.
  for (int gap = 1; gap <= item.AnzLuecken; ++gap) {
    task.expected.push_back(completion_exercise::TypedGap(item, gap));
    task.formulaPieces.push_back(item.Teile[static_cast<std::size_t>(gap + 1)]);
  }
  task.orderRule = u"schreibe sie wie in der Formel";
  task.askedForm = u"rechne die Zahlen aus und schreibe den Term wie in der Formel";
  task.rules = BinomialRules();
  return task;
}

}  // namespace kalkora::polynomials
