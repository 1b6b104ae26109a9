/*
 * Derives the texts, layout and generator of the exercise window for multiplying or for adding and
 * subtracting powers from one PowerExercise. SelectedPowerExercise reads that PowerExercise from
 * the main window's selection. Most of the functions here branch only on mode and level, so the
 * caption, hint, row x and generator all come from the same exercise value. PowerExerciseAnswer
 * instead works on a generated item and turns its Antwort into the typed form.
 */
#include "topics/powers/items/power_exercise_texts.h"

#include <algorithm>

#include "base/selection.h"
#include "base/shared_functions.h"
#include "terms/term_exponents.h"

namespace kalkora::powers {

PowerExercise SelectedPowerExercise() {
  // A non-zero multiply level wins even when an add/subtract level is also set. The clamp maps 5
  // to 3, and it maps 0 or −1 to 1.
  if (selection::selPowerMultLevel != 0) {
    return {PowerExerciseMode::Multiply, std::clamp(selection::selPowerMultLevel, 1, 3)};
  }
  return {PowerExerciseMode::AddSub, std::clamp(selection::selPowerAddSubLevel, 1, 3)};
}

Text PowerExerciseCaption(const PowerExercise& exercise) {
  Text caption = exercise.mode == PowerExerciseMode::Multiply
                     ? Text(u"Übungsbeispiele Potenzen – Multiplizieren")
                     : Text(u"Übungsbeispiele Potenzen – Addieren und Subtrahieren");
  // Mode Multiply at level 2 gives "Übungsbeispiele Potenzen – Multiplizieren (Stufe 2)".
  return caption.append(u" (Stufe ").append(IntText(exercise.level)).append(u")");
}

Text PowerExerciseInstruction(const PowerExercise& exercise) {
  const Text first = exercise.mode == PowerExerciseMode::Multiply
                         ? Text(u"Gib die jeweiligen Potenzen ohne Multiplikationszeichen ein")
                         : Text(u"Gib den jeweiligen Term ohne Multiplikationszeichen ein");
  return Text(first).append(u"\nDrücke die Enter–Taste oder klicke mit der Maus ins nächste Feld!");
}

Text PowerExerciseHint(const PowerExercise& exercise) {
  if (exercise.mode == PowerExerciseMode::Multiply) {
    switch (exercise.level) {
      case 1: return u"$Gib das Ergebnis alphabetisch aufsteigend sortiert ein.$";
      case 2: return u"$Gib das Ergebnis ein (Zahlen zuerst).$";
      // The default covers level 3 and also any level outside 1 … 3 passed in directly.
      default: return u"$Gib das Ergebnis alphabetisch aufsteigend sortiert ein (Zahlen zuerst).$";
    }
  }
  if (exercise.level == 1) return u"$Ermittle das Ergebnis (Zahlen zuerst).$";
  return u"$Ordne das Ergebnis nach fallenden Potenzen.$";
}

double PowerExerciseRowX(const PowerExercise& exercise) {
  // Multiply at every level and add/subtract level 1 start at −10. Add/subtract level 2 starts at
  // −35, and any other level at −37.
  if (exercise.mode == PowerExerciseMode::Multiply || exercise.level == 1) return -10;
  return exercise.level == 2 ? -35 : -37;
}

Text PowerExerciseAnswer(const TPotenz& item) { return JoinExponentDigits(item.Antwort()); }

PowerGenerator PowerExerciseGenerator(const PowerExercise& exercise) {
  return GeneratorFor(
      exercise.mode == PowerExerciseMode::Multiply ? PowerKind::Multiply : PowerKind::AddSub,
      exercise.level);
}

}  // namespace kalkora::powers
