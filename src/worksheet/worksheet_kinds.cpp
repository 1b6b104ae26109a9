/*
 * Holds the fixed table of worksheet kinds that is listed and looked up by id. Each entry pairs an
 * id, a topic and a name with its number of levels and three functions of the level: the
 * instruction on the sheet, the lines of working room and the maker of one task. WorksheetKinds
 * and FindWorksheetKind hand out entries of the table itself, and WorksheetCaption builds a
 * sheet's title from an entry and a level.
 */
#include "worksheet/worksheet_kinds.h"

#include <algorithm>
#include <array>

#include "base/shared_functions.h"
#include "worksheet/worksheet_tasks.h"

namespace kalkora::worksheet {
namespace {

// Instructions and working room that do not depend on the level.
template <const char16_t* kText>
Text Always(int /*level*/) {
  // The text is a template argument pointing to one of the constexpr arrays below, so each fixed
  // instruction becomes its own function of the level, shaped like the level-dependent ones, and
  // the level is ignored.
  return kText;
}
template <int kTenths>
double Lines(int /*level*/) {
  // Working room is given in tenths so that the template argument stays an int: Lines<15> gives
  // 1.5.
  return kTenths / 10.0;
}

// These arrays have static storage, which a pointer template argument such as Always's needs.
constexpr char16_t kLikeTerms[] = u"Fasse zusammen. Ordne das Ergebnis alphabetisch.";
constexpr char16_t kMonomial[] =
    u"Multipliziere aus. Behalte die Reihenfolge der Variablen aus der Angabe bei.";
constexpr char16_t kCompletion[] = u"Ergänze die fehlenden Teile der Formel.";
constexpr char16_t kDivide[] =
    u"Dividiere. Schreibe das Ergebnis ohne negative Hochzahlen, wenn nötig als Bruch.";
constexpr char16_t kRaise[] =
    u"Potenziere. Schreibe das Ergebnis in der Reihenfolge der Angabe, "
    u"Zahlen zuerst.";
constexpr char16_t kDomain[] = u"Welche Werte darf die Variable nicht annehmen?";
constexpr char16_t kCancelling[] = u"Hebe im Zähler und im Nenner heraus und kürze.";
constexpr char16_t kLcm[] = u"Zerlege die Terme in Faktoren, wenn nötig, und ermittle das kgV.";
constexpr char16_t kLike[] = u"Addiere bzw. subtrahiere die Zähler.";
constexpr char16_t kUnlike[] =
    u"Bringe die Brüche auf den gemeinsamen Nenner, fasse zusammen und kürze, wenn möglich.";
constexpr char16_t kMultiply[] = u"Multipliziere und kürze so weit wie möglich.";
constexpr char16_t kDivideFractions[] = u"Dividiere und kürze so weit wie möglich.";

// Level 3 substitutes a term for x; levels 1 and 2 substitute values.
Text SubstitutionInstruction(int level) {
  if (level == 3) return u"Setze den angegebenen Term für x ein und vereinfache.";
  return u"Setze die Werte ein und berechne den Wert des Terms.";
}

// Only level 2 asks for order by the powers of the first variable.
Text ProductInstruction(int level) {
  if (level == 2) {
    return u"Multipliziere aus, fasse zusammen und ordne nach fallenden Potenzen der ersten "
           u"Variablen.";
  }
  return u"Multipliziere aus, fasse zusammen und ordne nach fallenden Potenzen.";
}

// Level 3 turns the task round and asks for a square or a product; levels 1 and 2 differ only in
// the order they ask for.
Text BinomialInstruction(int level) {
  if (level == 3) return u"Schreibe mit einer Formel für Binome als Quadrat oder als Produkt.";
  if (level == 2) {
    return u"Rechne mit den Formeln für Binome. Ordne nach fallenden Potenzen der ersten "
           u"Variablen.";
  }
  return u"Rechne mit den Formeln für Binome. Ordne nach fallenden Potenzen.";
}

// Each of the three levels gets its own instruction, level 3 adding that the rest be simplified.
Text FactoringInstruction(int level) {
  if (level == 1) {
    return u"Hebe heraus, was möglich ist. Steht am Anfang ein Minuszeichen, so hebe es heraus.";
  }
  if (level == 2) return u"Hebe heraus, was möglich ist (Klammer und eventuell Zahlen).";
  return u"Hebe heraus, was möglich ist (Klammer und eventuell Zahlen), und vereinfache den "
         u"Rest.";
}

// Level 2 asks for numbers first, level 3 for numbers first and variables alphabetically, and
// every other level for variables alphabetically.
Text PowerMultiplyInstruction(int level) {
  if (level == 2) return u"Multipliziere. Schreibe Zahlen zuerst.";
  if (level == 3) return u"Multipliziere. Schreibe Zahlen zuerst, die Variablen alphabetisch.";
  return u"Multipliziere. Schreibe die Variablen alphabetisch.";
}

Text PowerAddSubInstruction(int level) {
  if (level == 1) return u"Fasse zusammen (Zahlen zuerst).";
  return u"Fasse zusammen und ordne nach fallenden Potenzen.";
}

// Levels 2 and 3 ask for long division, and only level 3 asks for the remainder.
Text DivideByTermsInstruction(int level) {
  if (level == 1) return u"Dividiere und hebe heraus, wenn möglich.";
  if (level == 2) return u"Dividiere schriftlich.";
  return u"Dividiere schriftlich und gib den Rest an.";
}

// Working room per level: for example, substitution gets 2 at level 3 and 1.5 below it.
double SubstitutionLines(int level) { return level == 3 ? 2 : 1.5; }
double LikeTermsLines(int level) { return level == 1 ? 1 : 1.5; }
// ProductLines is shared by the polynomial products and by multiplying and dividing fractions.
double ProductLines(int level) { return level == 1 ? 2 : 3; }
double UnlikeLines(int level) { return level == 1 ? 5 : 6; }
double DivideByTermsLines(int level) { return level == 1 ? 2 : 7; }

// The table's order is the order of the list: the command line test expects 19 lines,
// terme-einsetzen first and bruchterme-dividieren-durch-terme last. The fourth field is the number
// of levels, 1 for the kinds with level 1 only, whose caption then carries no level. Every id
// occurs once.
const std::array<WorksheetKind, 19> kKinds{{
    {"terme-einsetzen", u"Terme", u"Einsetzen", 3, SubstitutionInstruction, SubstitutionLines,
     SubstitutionTask},
    {"terme-addieren-subtrahieren", u"Terme", u"Addieren/Subtrahieren", 3, Always<kLikeTerms>,
     LikeTermsLines, LikeTermsTask},
    {"terme-polynom-monom", u"Terme", u"Polynom·Monom", 3, Always<kMonomial>, Lines<15>,
     PolynomialMonomialTask},
    {"terme-polynom-polynom", u"Terme", u"Polynom·Polynom", 3, ProductInstruction, ProductLines,
     PolynomialPolynomialTask},
    {"terme-binome", u"Terme", u"Formeln für Binome", 3, BinomialInstruction, Lines<2>,
     BinomialTask},
    {"terme-ergaenzen", u"Terme", u"Formeln ergänzen", 3, Always<kCompletion>, Lines<1>,
     CompletionTask},
    {"terme-herausheben", u"Terme", u"Herausheben", 3, FactoringInstruction, Lines<2>,
     FactoringOutTask},
    {"potenzen-multiplizieren", u"Potenzen", u"Multiplizieren", 3, PowerMultiplyInstruction,
     Lines<1>, PowerMultiplyTask},
    {"potenzen-dividieren", u"Potenzen", u"Dividieren", 3, Always<kDivide>, Lines<2>,
     PowerDivideTask},
    {"potenzen-potenzieren", u"Potenzen", u"Potenzieren", 3, Always<kRaise>, Lines<2>,
     PowerRaiseTask},
    {"potenzen-addieren-subtrahieren", u"Potenzen", u"Addieren/Subtrahieren", 3,
     PowerAddSubInstruction, Lines<15>, PowerAddSubTask},
    {"bruchterme-definitionsmenge", u"Bruchterme", u"Definitionsmenge", 1, Always<kDomain>,
     Lines<2>, DomainTask},
    {"bruchterme-kuerzen", u"Bruchterme", u"Kürzen", 1, Always<kCancelling>, Lines<3>,
     CancellingTask},
    {"bruchterme-kgv", u"Bruchterme", u"kgV", 1, Always<kLcm>, Lines<2>, LcmTask},
    {"bruchterme-gleichnamig", u"Bruchterme", u"Addieren/Subtrahieren (gleichnamig)", 1,
     Always<kLike>, Lines<2>, LikeDenominatorsTask},
    {"bruchterme-ungleichnamig", u"Bruchterme", u"Addieren/Subtrahieren (ungleichnamig)", 3,
     Always<kUnlike>, UnlikeLines, UnlikeDenominatorsTask},
    {"bruchterme-multiplizieren", u"Bruchterme", u"Multiplizieren", 3, Always<kMultiply>,
     ProductLines, FractionMultiplyTask},
    {"bruchterme-dividieren", u"Bruchterme", u"Dividieren", 3, Always<kDivideFractions>,
     ProductLines, FractionDivideTask},
    {"bruchterme-dividieren-durch-terme", u"Bruchterme", u"Dividieren durch Terme", 3,
     DivideByTermsInstruction, DivideByTermsLines, DivideByTermsTask},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const WorksheetKind> WorksheetKinds() { return kKinds; }

// Compares ids exactly, in table order. An unknown id, the empty one included, gives nullptr; a
// found pointer points into the static table.
const WorksheetKind* FindWorksheetKind(std::string_view id) {
  const auto found = std::find_if(kKinds.begin(), kKinds.end(),
                                  [id](const WorksheetKind& kind) { return kind.id == id; });
  return found == kKinds.end() ? nullptr : &*found;
}

// For example, "Potenzen – Multiplizieren (Stufe 2)"; a one-level kind such as bruchterme-kgv gets
// just "Bruchterme – kgV", whatever level is passed.
Text WorksheetCaption(const WorksheetKind& kind, int level) {
  Text caption(kind.topic);
  caption.append(u" – ").append(kind.name);
  if (kind.levels > 1) caption.append(u" (Stufe ").append(IntText(level)).append(u")");
  return caption;
}

}  // namespace kalkora::worksheet
