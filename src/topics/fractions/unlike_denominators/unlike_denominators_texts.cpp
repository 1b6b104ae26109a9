/*
 * Builds the German heading and hint shown under the table for each stage, the set of characters
 * each answer field lets through, and the window's caption and fixed messages for the
 * unlike-denominator exercise. Every public function treats a level outside 1 … 3 as level 1. The
 * key sets are concatenations of digit, letter, sign and bracket sets, chosen by level and
 * variant. For the extension factors they also depend on the expected text of the field.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_texts.h"

#include <initializer_list>

#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"

namespace kalkora::fractions {
namespace {

constexpr TextView kDigits = u"0123456789";
// The minus here is the typographic dash "–", which a typed "-" is turned into before filtering.
constexpr TextView kSigns = u"+–";
constexpr TextView kBrackets = u"()";
constexpr TextView kNoDotHint = u"$Verwende kein Multiplikationszeichen für die Eingaben.$";

// Stufe 1 variants 1 and 2: numbers times one letter, in power notation in stage 1.
bool NumberVariant(const TBruchM& item, int level) { return level == 1 && item.Variante <= 2; }

// The variants whose extended numerators are quadratic, and those whose result is.
bool QuadraticNumerators(const TBruchM& item, int level) {
  return (level == 2 && item.Variante == 3) || (level == 3 && item.Variante != 2);
}
// Unlike QuadraticNumerators, Stufe 2 variant 3 is left out here, so its result field gets no "^"
// although its extended numerators do.
bool QuadraticResult(const TBruchM& item, int level) { return level == 3 && item.Variante != 2; }

// Only Stufe 3 variant 3 uses a second letter; every other item offers just Var1 on the keys.
Text Letters(const TBruchM& item, int level) {
  Text letters(1, item.Var1);
  if (level == 3 && item.Variante == 3) letters += item.Var2;
  return letters;
}

Text Joined(std::initializer_list<TextView> parts) {
  Text text;
  for (TextView part : parts) text += part;
  return text;
}

}  // namespace

StageTexts StageHeadingAndHint(int level, int variante, int stage) {
  // Out-of-range levels fall back to level 1 rather than to an empty text.
  if (level < 1 || level > 3) level = 1;
  const Text hint{kNoDotHint};
  switch (stage) {
    case kStageFactorise:
      // Only the power-notation variants ask for "·" in the input, so they get their own hint
      // instead of kNoDotHint.
      if (level == 1 && variante <= 2) {
        return {
            u"#Zerlege die Nenner in Faktoren und verwende dabei die Potenzschreibweise "
            u"(Zahlen aufsteigend).#",
            u"_Verwende das Multiplikationszeichen für die Eingaben._"};
      }
      if (level == 1) return {u"#Zerlege die Nenner in Faktoren.#", hint};
      if (level == 2) {
        return {
            u"#Hebe gemeinsame Faktoren heraus. Verwende die Formel für a^2 – b^2, wenn "
            u"notwendig.#",
            hint};
      }
      return {u"#Hebe gemeinsame Faktoren heraus. Verwende die Formel a^2 – b^2, wenn notwendig#",
              hint};
    case kStageMainDenominator:
      if (level == 1)
        return {u"#Ermittle den Hauptnenner (Zahl zuerst, ohne Potenzschreibweise).#", hint};
      if (level == 2)
        return {u"#Ermittle den Hauptnenner (Zahl zuerst, ohne Potenzschreibweise).", hint};
      return {u"#Ermittle den Hauptnenner (Zahl zuerst).#", hint};
    case kStageFactors:
      // At Stufe 1 the later stages show no hint; the empty Text means nothing is drawn.
      return {u"#Ermittle die Erweiterungsfaktoren.#", level == 1 ? Text{} : hint};
    case kStageNumerators:
      return {level == 3 ? u"#Ermittle die jeweilgen Zähler (ausmultiplizieren).#"
                         : u"#Ermittle die jeweilgen Zähler.#",
              level == 1 ? Text{} : hint};
    case kStageResult:
      return {u"#Ermittle das Ergebnis und kürze, wenn möglich.#", level == 1 ? Text{} : hint};
    // Any stage outside 1 … 5 gets an empty heading and hint.
    default: return {};
  }
}

FieldKeys KeysOfField(const TBruchM& item, int level, int field) {
  if (level < 1 || level > 3) level = 1;
  const bool numbers = NumberVariant(item, level);
  const Text letters = Letters(item, level);
  const Text terms = Joined({kDigits, letters, kSigns});
  switch (FieldStage(field)) {
    case kStageFactorise:
      // Power notation needs "^" and "·". The true sets starAsDot, so a typed "*" becomes "·".
      if (numbers) return {Joined({kDigits, u"^·", letters}), true};
      return {Joined({terms, kBrackets})};
    case kStageMainDenominator:
      if (numbers) return {Joined({kDigits, letters})};
      return {Joined({terms, kBrackets})};
    case kStageFactors: {
      if (numbers) return {Text{kDigits}};
      // Brackets are allowed only when the answer holds one: an expected ‹(x – 1)› adds "()",
      // while ‹2·x› keeps the plain term keys.
      const bool brackets = level > 1 && ExpectedFieldText(item, field).find(u'(') != Text::npos;
      return {brackets ? Joined({terms, kBrackets}) : terms};
    }
    case kStageNumerators:
      if (numbers) return {Text{kDigits}};
      return {QuadraticNumerators(item, level) ? Joined({terms, u"^"}) : terms};
    case kStageResult:
      // Field 12 is the denominator of a cancelled result. In the number variants it is digits and
      // the letter only, with no signs.
      if (field == 12) {
        if (numbers) return {Joined({kDigits, letters})};
        return {Joined({terms, kBrackets})};
      }
      // A result numerator of the number variants is a number, possibly negative, so only digits
      // and "–" are needed.
      if (numbers) return {Joined({kDigits, u"–"})};
      return {Joined({terms, QuadraticResult(item, level) ? u"^" : u"", kBrackets})};
    default: return {};
  }
}

Text EmptyFieldsMessage(int fields) {
  return fields > 1 ? u"Die Eingabefelder dürfen nicht leer sein!"
                    : u"Das Eingabefeld darf nicht leer sein!";
}

Text UnlikeCaption(int level) {
  if (level < 1 || level > 3) level = 1;
  Text caption =
      u"Übungsbeispiele: Bruchterme – Addieren/Subrahieren mit ungleichnamigem Nenner (Stufe ";
  // The digit is formed by offset from u'0', which holds because level was clamped to 1 … 3 above.
  caption += static_cast<char16_t>(u'0' + level);
  caption += u')';
  return caption;
}

Text UnlikeNotFinishedMessage() { return u"Es fehlen noch Einträge!"; }

Text UnlikeInstruction() {
  return u"Drücke die Tasten, um die nächste Eingabe durchführen zu können!";
}

Text UnlikeInstructionAfterEvaluation() {
  return u"Addieren/Subrahieren (Nenner ungleichnamig).\nDrücke die Tasten, um die nächste(n) "
         u"Eingabe(n) durchführen zu können!";
}

}  // namespace kalkora::fractions
