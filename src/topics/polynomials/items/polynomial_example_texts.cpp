/*
 * Serves the worked-example window with the chosen kind, the four fixed texts of each kind and the
 * markup lines of one generated example. Both the chosen kind and the kind used as a table index
 * are clamped to 1 … 5, so the lookup stays in range.
 */
#include "topics/polynomials/items/polynomial_example_texts.h"

#include <algorithm>
#include <array>

#include "base/selection.h"

namespace kalkora::polynomials {

// A stored 0 counts as 1 and a 7 as 5.
int SelectedPolynomExample() { return std::clamp(selection::selPolyExample, 1, 5); }

PolynomExampleTexts PolynomExampleTextsOf(int kind) {
  // "geodnet" is the word the program has always shown.
  static const std::array<PolynomExampleTexts, 5> kTexts{{
      {u"Musterbeispiele: Multiplizieren mit eingliedrigen Termen",
       u"Multiplizieren mit eingliedrigen Termen",
       u"Man multipliziert jedes Glied des mehrgliedrigen Terms (Polynom) mit dem eingliedrigen "
       u"Term (Monom).",
       u"Schrittweise Darstellung"},
      {u"Musterbeispiele: Multiplizieren mit mehrgliedrigen Termen",
       u"Multiplizieren mit mehrgliedrigen Termen",
       u"Man multipliziert jedes Glied des 1.Polynoms mit jedem Glied des 2.Polynoms.\n"
       u"Das Ergebnis wird alphabetisch geodnet und mit fallenden Potenzen der 1.Variablen "
       u"angeschrieben.",
       u"Schrittweise Darstellung"},
      {u"Musterbeispiele: Formeln für Binome", u"Binome", u"Verwende die Formeln für Binome",
       u"Schrittweise Darstellung pro Stufe"},
      {u"Musterbeispiele: Ergänzen von Binomen", u"Binome ergänzen",
       u"Verwende die Formeln für Binome", u"Schrittweise Darstellung pro Stufe"},
      {u"Musterbeispiele: Herausheben", u"Herausheben gemeinsamer Faktoren",
       u"Verwende das Verteilungsgesetz", u"Schrittweise Darstellung pro Stufe"},
  }};
  // Kind 1 reads index 0; the clamp keeps the index within 0 … 4 for any int.
  return kTexts[static_cast<std::size_t>(std::clamp(kind, 1, 5) - 1)];
}

std::vector<Text> PolynomExampleLines(const TPolynom& item, int kind) {
  switch (kind) {
    case 1:
    // Only the product kinds get " = " inserted; their tasks carry no equals sign of their own.
    case 2: return {item.AufgabeMarkup + u" = " + item.LoesungMarkup};
    // Kind 4 gives two lines, so the completed formula sits under the task with its gaps.
    case 4: return {item.AufgabeMarkup, item.LoesungMarkup};
    // Kinds 3 and 5, and any kind other than 1, 2 and 4.
    default: {
      // Some tasks end with "=" and no blank (‹(#t# + 1)^2 =›): the solution keeps a blank's
      // distance from it, as after the tasks that end with ‹= ›.
      const bool blank = !item.AufgabeMarkup.empty() && item.AufgabeMarkup.back() == u' ';
      return {item.AufgabeMarkup + (blank ? u"" : u" ") + item.LoesungMarkup};
    }
  }
}

}  // namespace kalkora::polynomials
