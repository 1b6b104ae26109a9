/*
 * Holds the fixed table of diagnosis codes, each with a German hint template, and fills a
 * template's place-holders for display. CodeHints exposes the whole table in its written order.
 * HintText looks up a code's entry by linear search, copies its template and substitutes the
 * learner's term, the word for the reordered parts, the order rule and the asked form. The table
 * is constexpr, so every code and hint is a view into static storage, and the span CodeHints
 * returns stays valid for the whole run.
 */
#include "diagnosis/hints.h"

#include <array>

namespace kalkora::diagnosis {
namespace {

// Codes must be unique: HintText stops at the first entry whose code matches, so a later duplicate
// would never be shown. The table's order is the order CodeHints hands out. Place-holders are
// written in braces, and HintText replaces only {Term}, {Teile}, {Regel} and {Form}; any other
// brace text would reach the learner as written. A hint without place-holders comes out of
// HintText unchanged. Codes that quote a term read better when FormFinding or GeneralFinding
// supplies one, and otherwise fall back to a phrase for the whole result.
constexpr std::array kCodeHints{
    // Equal to the expected answer, written otherwise.
    CodeHint{"form-reihenfolge",
             u"Dein Ergebnis ist gleichwertig, aber {Teile} stehen in einer anderen Reihenfolge "
             u"als verlangt: {Regel}."},
    CodeHint{"herausheben-unvollstaendig",
             u"Dein Ergebnis ist gleichwertig, aber in {Term} steckt noch ein gemeinsamer "
             u"Faktor: hebe heraus, was möglich ist."},
    CodeHint{"bruch-nicht-gekuerzt",
             u"Dein Ergebnis ist gleichwertig, aber noch nicht vollständig gekürzt: Zähler und "
             u"Nenner haben noch einen gemeinsamen Faktor."},
    CodeHint{"bruch-vorzeichen-verschoben",
             u"Dein Ergebnis ist gleichwertig, aber das Minus steht an einer anderen Stelle: "
             u"Schreibe es in den Zähler – ein Minus oben und eines unten heben sich auf."},
    CodeHint{"form-andere-form",
             u"Dein Ergebnis ist gleichwertig, aber nicht in der verlangten Form: {Form}."},
    // The values a letter may not take.
    CodeHint{"defmenge-wert-fehlt",
             u"Tipp: Fehlt ein Wert? Zerlege den Nenner in Faktoren und setze jeden Faktor "
             u"gleich 0."},
    CodeHint{"defmenge-vorzeichen",
             u"Tipp: Prüfe das Vorzeichen von {Term}: Aus x + 5 = 0 folgt x = –5."},
    CodeHint{"defmenge-zuviel",
             u"Tipp: Für {Term} wird kein Nenner 0. Ausgeschlossen sind nur die Werte, für die "
             u"ein Nenner 0 wird."},
    // Substitution.
    CodeHint{"einsetzen-minus-potenz",
             u"Tipp: Setze eine negative Zahl mit Klammer ein: (–3)^2 = 9, aber –3^2 = –9."},
    CodeHint{"einsetzen-vorrang",
             u"Tipp: Hast du zuerst addiert? Punktrechnung geht vor Strichrechnung."},
    // Like terms.
    CodeHint{"ungleichartig-zusammengefasst",
             u"Tipp: In {Term} sind ungleichartige Terme zusammengefasst. Addieren kann man nur "
             u"Terme mit denselben Variablen."},
    CodeHint{"multipliziert-statt-addiert",
             u"Tipp: Hast du multipliziert statt addiert? Gleichartige Terme werden addiert: "
             u"3a + 2a = 5a."},
    CodeHint{"minusklammer",
             u"Tipp: Steht ein Minus vor der Klammer, ändert sich beim Auflösen das Vorzeichen "
             u"jedes Glieds in der Klammer."},
    // Products.
    CodeHint{"nicht-jedes-glied",
             u"Tipp: Jedes Glied der Klammer wird mit jedem Glied des anderen Faktors "
             u"multipliziert."},
    // Binomial formulas (also per gap of a formula to complete).
    CodeHint{"binom-mittelglied-fehlt",
             u"Tipp: Beim Quadrieren eines Binoms fehlt das Mittelglied 2·a·b."},
    CodeHint{"binom-mittelglied-ohne-2",
             u"Tipp: Das Mittelglied heißt 2·a·b – hast du den Faktor 2 vergessen?"},
    CodeHint{"binom-vorzeichen",
             u"Tipp: Prüfe die Vorzeichen: (a – b)^2 = a^2 – 2·a·b + b^2 und "
             u"(a + b)·(a – b) = a^2 – b^2."},
    CodeHint{"binom-koeffizient-nicht-quadriert",
             u"Tipp: Auch die Zahl vor der Variablen wird quadriert: (3·x)^2 = 9·x^2."},
    // Powers.
    CodeHint{"potenz-hochzahlen-multipliziert",
             u"Tipp: Hast du die Hochzahlen multipliziert? Beim Multiplizieren von Potenzen "
             u"gleicher Basis werden sie addiert."},
    CodeHint{"potenz-hochzahlen-addiert",
             u"Tipp: Hast du die Hochzahlen addiert? Beim Potenzieren einer Potenz werden sie "
             u"multipliziert."},
    CodeHint{"potenz-hochzahlen-dividiert",
             u"Tipp: Hast du die Hochzahlen dividiert? Beim Dividieren von Potenzen gleicher "
             u"Basis werden sie subtrahiert."},
    CodeHint{"potenz-addiert-hochzahlen",
             u"Tipp: Beim Addieren gleicher Potenzen bleibt die Hochzahl gleich: "
             u"x^3 + x^3 = 2·x^3."},
    CodeHint{"potenz-koeffizient-nicht-potenziert",
             u"Tipp: Auch die Zahl in der Klammer wird potenziert: (2·x^3)^2 = 4·x^6."},
    CodeHint{"potenz-basis-multipliziert",
             u"Tipp: Hast du die Basen multipliziert und die Hochzahlen addiert? "
             u"2^3·2^4 = 2^7, nicht 4^7."},
    // Fractions.
    CodeHint{"bruch-summanden-gekuerzt",
             u"Tipp: Kürzen darf man nur gemeinsame Faktoren, keine Summanden: (x + 3)/x ist "
             u"nicht 3. Hebe zuerst heraus."},
    CodeHint{"kgv-nicht-kleinstes",
             u"Tipp: Das ist ein gemeinsames Vielfaches, aber nicht das kleinste: Nimm jeden "
             u"Faktor nur mit der höchsten Hochzahl, mit der er vorkommt."},
    CodeHint{"kgv-kein-vielfaches",
             u"Tipp: Ist dein Ergebnis durch jeden der Terme teilbar? Zerlege die Terme in "
             u"Faktoren und nimm jeden Faktor mit seiner höchsten Hochzahl."},
    CodeHint{"bruch-falscher-erweiterungsfaktor",
             u"Tipp: Der Erweiterungsfaktor ist Hauptnenner : Nenner. Prüfe, ob Nenner · "
             u"Faktor genau den Hauptnenner ergibt."},
    CodeHint{"bruch-zaehler-und-nenner-addiert",
             u"Tipp: Nenner werden nicht addiert. Bringe die Brüche zuerst auf den "
             u"Hauptnenner, dann addiere nur die Zähler."},
    CodeHint{"bruch-minus-klammer",
             u"Tipp: Steht ein Minus vor einem Bruch, ändert sich das Vorzeichen jedes Glieds "
             u"seines Zählers. Setze den Zähler in Klammern."},
    CodeHint{"bruch-nenner-addiert",
             u"Tipp: Bei gleichen Nennern addiert man nur die Zähler, der Nenner bleibt: "
             u"a/x + b/x = (a + b)/x."},
    CodeHint{"bruch-falscher-kehrwert",
             u"Tipp: Man multipliziert mit dem Kehrwert des zweiten Bruchs – der erste Bruch "
             u"bleibt, wie er ist."},
    CodeHint{"bruch-nicht-kehrwert",
             u"Tipp: Hast du multipliziert statt dividiert? Durch einen Bruch dividiert man, "
             u"indem man mit seinem Kehrwert multipliziert."},
    CodeHint{"bruch-ueberkreuz",
             u"Tipp: Beim Multiplizieren gilt Zähler mal Zähler und Nenner mal Nenner, nicht "
             u"über Kreuz."},
    CodeHint{"bruch-nur-ein-glied-dividiert",
             u"Tipp: Jedes Glied der Klammer wird durch den Divisor dividiert, nicht nur eines."},
    // Written division.
    CodeHint{"division-vorzeichen-subtraktion",
             u"Tipp: Beim Subtrahieren ändert sich das Vorzeichen jedes Glieds der Zeile, die "
             u"du abziehst."},
    // General.
    CodeHint{"vorzeichen", u"Tipp: Prüfe das Vorzeichen von {Term}."},
    CodeHint{"koeffizient", u"Tipp: Prüfe die Zahl in {Term}."},
    CodeHint{"hochzahl", u"Tipp: Prüfe die Hochzahl in {Term}."},
    CodeHint{"glied-fehlt", u"Tipp: In deinem Ergebnis fehlt etwas – ist jedes Glied dabei?"},
    // Of last resort: any wrong term of the quotient.
    CodeHint{"division-falsches-glied",
             u"Tipp: Dividiere das erste Glied der Zeile durch das erste Glied des Divisors – "
             u"mit diesem Glied des Quotienten fällt es beim Subtrahieren weg."},
};

// Replaces only the first occurrence, so a template that used one place-holder twice would keep
// its second copy as written. A template without the place-holder is left as it is, which lets
// HintText run every fill on every hint.
void Fill(Text& text, TextView placeHolder, TextView value) {
  const std::size_t at = text.find(placeHolder);
  if (at != Text::npos) text.replace(at, placeHolder.size(), value);
}

}  // namespace

// The std::array converts to a span over its static elements; nothing is copied, and the span's
// size equals the number of entries.
std::span<const CodeHint> CodeHints() { return kCodeHints; }

// A linear search over a few dozen entries, comparing the code as a string; its cost grows with
// the table.
Text HintText(std::string_view code, const HintDetails& details) {
  for (const CodeHint& entry : kCodeHints) {
    if (entry.code != code) continue;
    // The template is a view into the table, so it is copied into a mutable Text before filling.
    Text text(entry.hint);
    // An empty term becomes the phrase for the whole result; any other term is put in German
    // low-high quotes, so the term ‹10b› becomes „10b“.
    Fill(text, u"{Term}",
         details.term.empty() ? Text(u"deinem Ergebnis") : u"„" + details.term + u"“");
    // {Teile} names the factors when the finding marked a factor order, and the summands
    // otherwise; it matters only where a template contains it.
    Fill(text, u"{Teile}", details.factors ? u"die Faktoren" : u"die Glieder");
    // The order rule and the asked form are inserted as given, without quotes; an empty one leaves
    // nothing where its place-holder stood.
    Fill(text, u"{Regel}", details.orderRule);
    Fill(text, u"{Form}", details.askedForm);
    return text;
  }
  // An unknown code gives empty text, which a caller can detect with empty().
  return {};
}

}  // namespace kalkora::diagnosis
