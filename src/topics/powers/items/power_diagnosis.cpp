/*
 * Builds the diagnosis task for a wrong answer in the power exercises. It supplies the task text
 * with its exponent digits joined, the expected field texts, an order rule and an asked form per
 * mode and level, and the named faulty rules the diagnosis tries. PowerDiagnosisTask tells
 * multiplying from adding/subtracting by the mode; DivideRaiseDiagnosisTask tells dividing from
 * raising and lays out two expected texts as a fraction.
 */
#include "topics/powers/items/power_diagnosis.h"

#include "diagnosis/minus_bracket.h"
#include "terms/term_exponents.h"
#include "topics/powers/items/power_rules.h"

namespace kalkora::powers {
namespace {

constexpr TextView kGivenOrder = u"halte die Reihenfolge der Angabe ein, die Zahl zuerst";
constexpr TextView kOnePowerEach = u"schreibe jede Variable als eine Potenz";

// A text holding b^1^6 becomes "(b^16)".
Text Bracketed(TextView text) { return u"(" + JoinExponentDigits(text) + u")"; }

}  // namespace

diagnosis::DiagnosisTask PowerDiagnosisTask(const PowerExercise& exercise, const TPotenz& item) {
  diagnosis::DiagnosisTask task;
  task.task = JoinExponentDigits(item.Text[4]);
  task.expected = {PowerExerciseAnswer(item)};
  // Every mode other than Multiply is handled as adding/subtracting below.
  if (exercise.mode == PowerExerciseMode::Multiply) {
    // Levels above 2 get the combined rule.
    task.orderRule = exercise.level == 1   ? u"ordne die Variablen alphabetisch"
                     : exercise.level == 2 ? u"schreibe die Zahl zuerst"
                                           : u"schreibe die Zahl zuerst, dann die Variablen "
                                             u"alphabetisch";
    task.askedForm = Text(kOnePowerEach);
    task.rules = {{"potenz-hochzahlen-multipliziert", ExponentsMultiplied},
                  {"potenz-basis-multipliziert", BasesMultiplied}};
    return task;
  }
  task.orderRule =
      exercise.level == 1 ? u"schreibe die Zahl zuerst" : u"ordne sie nach fallenden Hochzahlen";
  task.askedForm = u"fasse gleichartige Terme zusammen";
  task.rules = {{"potenz-addiert-hochzahlen", LikePowersAddedWithExponents},
                {"potenz-koeffizient-nicht-potenziert", NumberNotRaised},
                {"minusklammer", diagnosis::SignsNotTurnedInMinusBracket}};
  return task;
}

diagnosis::DiagnosisTask DivideRaiseDiagnosisTask(const DivideRaiseExercise& exercise,
                                                  const TPotenz& item) {
  diagnosis::DiagnosisTask task;
  task.expected = ExpectedFieldTexts(exercise, item);
  // Two expected texts mean a numerator over a denominator.
  if (task.expected.size() == 2) task.layout = diagnosis::FieldLayout::Fraction;
  task.orderRule = Text(kGivenOrder);
  if (exercise.mode == DivideRaiseMode::Divide) {
    // The task is "(numerator)/(denominator)" from Text[8] and Text[9].
    task.task = Bracketed(item.Text[8]) + u"/" + Bracketed(item.Text[9]);
    task.askedForm = u"kürze vollständig und " + Text(kOnePowerEach);
    task.rules = {{"potenz-hochzahlen-dividiert", ExponentsDivided}};
    return task;
  }
  task.askedForm = Text(kOnePowerEach);
  task.rules = {{"potenz-hochzahlen-addiert", ExponentsAddedWhenRaising},
                {"potenz-koeffizient-nicht-potenziert", NumberNotRaised},
                {"potenz-hochzahlen-multipliziert", ExponentsMultiplied},
                {"potenz-basis-multipliziert", BasesMultiplied}};
  // At level 3 the bracketed quotient is raised to Text[13], which is appended unjoined; levels 1
  // and 2 show Text[4].
  if (exercise.level == 3) {
    task.task =
        u"(" + Bracketed(item.Text[8]) + u"/" + Bracketed(item.Text[9]) + u")^" + item.Text[13];
  } else {
    task.task = JoinExponentDigits(item.Text[4]);
  }
  return task;
}

}  // namespace kalkora::powers
