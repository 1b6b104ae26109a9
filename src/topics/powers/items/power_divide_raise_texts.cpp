/*
 * Derives what the window for dividing and raising powers needs from a DivideRaiseExercise. Only
 * SelectedDivideRaiseExercise reads the selection state; everything else takes the exercise and,
 * where needed, the item. CheckedByButton splits the answer scheme: button-checked rows expect
 * Text[2] (and Text[3] for a fraction) and compare fraction parts loosely, while rows judged on
 * leaving expect Antwort exactly. The instruction follows the same split.
 */
#include "topics/powers/items/power_divide_raise_texts.h"

#include <algorithm>

#include "base/selection.h"
#include "base/shared_functions.h"
#include "terms/fraction_parts.h"
#include "terms/term_exponents.h"

namespace kalkora::powers {

DivideRaiseExercise SelectedDivideRaiseExercise() {
  // Any non-zero division level wins over the raising level: selPowerDivLevel 5 gives division at
  // level 3, and −2 gives division at level 1.
  if (selection::selPowerDivLevel != 0) {
    return {DivideRaiseMode::Divide, std::clamp(selection::selPowerDivLevel, 1, 3)};
  }
  return {DivideRaiseMode::Raise, std::clamp(selection::selPowerRaiseLevel, 1, 3)};
}

Text DivideRaiseCaption(const DivideRaiseExercise& exercise) {
  Text caption = exercise.mode == DivideRaiseMode::Divide
                     ? Text(u"Übungsbeispiele Potenzen – Dividieren")
                     : Text(u"Übungsbeispiele Potenzen – Potenzieren");
  // Raising at level 2 gives "Übungsbeispiele Potenzen – Potenzieren (Stufe 2)".
  return caption.append(u" (Stufe ").append(IntText(exercise.level)).append(u")");
}

Text DivideRaiseInstruction(const DivideRaiseExercise& exercise) {
  if (CheckedByButton(exercise)) {
    return u"Gib den jeweiligen Term ohne Multiplikationszeichen ein und drücke die Prüfen–Taste";
  }
  return u"Gib den jeweiligen Term ohne Multiplikationszeichen und mit einem Bruchstrich ein.\n"
         u"Drücke die Enter–Taste oder klicke mit der Maus ins nächste Feld!";
}

Text DivideRaiseHint(const DivideRaiseExercise& exercise) {
  if (exercise.mode == DivideRaiseMode::Divide) return {};
  return u"$Ermittle das Ergebnis in der Reihenfolge der Angabe. Zahlen zuerst.$";
}

PowerGenerator DivideRaiseGenerator(const DivideRaiseExercise& exercise) {
  return GeneratorFor(exercise.mode == DivideRaiseMode::Divide ? PowerKind::DivideExercise
                                                               : PowerKind::RaiseExercise,
                      exercise.level);
}

bool CheckedByButton(const DivideRaiseExercise& exercise) {
  return exercise.mode == DivideRaiseMode::Divide || exercise.level == 3;
}

// Only Antwortart 2 gives two fields; every other value gives one.
int AnswerFieldCount(const TPotenz& item) { return item.Antwortart == 2 ? 2 : 1; }

std::vector<Text> ExpectedFieldTexts(const DivideRaiseExercise& exercise, const TPotenz& item) {
  if (!CheckedByButton(exercise)) return {item.Antwort()};
  if (AnswerFieldCount(item) == 2) return {item.Text[2], item.Text[3]};
  return {item.Text[2]};
}

bool IsRightAnswer(const DivideRaiseExercise& exercise, const TPotenz& item,
                   const std::vector<Text>& typed) {
  const std::vector<Text> expected = ExpectedFieldTexts(exercise, item);
  // Texts beyond the expected count are ignored: with one expected text and two typed, only the
  // first is compared.
  if (typed.size() < expected.size()) return false;
  const bool fraction = expected.size() == 2;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const bool right =
        fraction ? IsSameFractionPart(typed[k], expected[k]) : typed[k] == expected[k];
    if (!right) return false;
  }
  return true;
}

Text QuotedSolution(const TPotenz& item) {
  const Text solution = JoinExponentDigits(item.Loesung());
  return AnswerFieldCount(item) == 2 ? OneLineFraction(solution) : solution;
}

Text EmptyFieldsMessage(int fields) {
  // Any count other than 1, zero included, gets the plural message.
  if (fields == 1) return u"Es fehlt der Eintrag!";
  return u"Die Eingabefelder dürfen nicht leer sein!";
}

Text AcceptedKeys(const DivideRaiseExercise& exercise, const TPotenz& item) {
  // How many of the item's letters the fields take, and whether "/" passes.
  struct Keys {
    int letters;
    bool slash;
  };
  const bool divide = exercise.mode == DivideRaiseMode::Divide;
  Keys keys{};
  // Division at level 2 admits the first 2 letters and "/"; any level other than 1 and 2 takes the
  // default, with 3 letters for division and 5 for raising, both with "/".
  switch (exercise.level) {
    case 1: keys = divide ? Keys{1, false} : Keys{2, false}; break;
    case 2: keys = divide ? Keys{2, true} : Keys{3, false}; break;
    default: keys = divide ? Keys{3, true} : Keys{5, true}; break;
  }
  Text accepted = u"0123456789^";
  for (int k = 1; k <= keys.letters; ++k) {
    // Buchst is read from index 1; entry 0 is never used here.
    const char16_t letter = item.Buchst[static_cast<std::size_t>(k)];
    // The test skips the blank and every control character below it.
    if (letter > u' ') accepted += letter;  // a blank where the item has no letter
  }
  if (keys.slash) accepted += u'/';
  return accepted;
}

}  // namespace kalkora::powers
