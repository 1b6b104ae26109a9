/*
 * Builds the rows of a worked power-rule example from the Text slots the generators wrote into an
 * item. PowerExampleLines picks the slots by rule and level. The helpers in the unnamed namespace
 * each fill one PowerExampleLine of a given form. Division goes through DivisionLine: at level 1
 * its form follows the item's Stufe, and at levels 2 and 3 it depends on whether Text[12] is
 * empty. Raise level 3 goes through PowerOfFractionLine, which takes the outer exponent from
 * Text[13].
 */
#include "topics/powers/items/power_example_lines.h"

#include "base/shared_functions.h"

namespace kalkora::powers {
namespace {

// The form stays at its default Equation, so only `equation` is filled, for example ‹f^#9# : f^#4#
// = f^#5#›.
PowerExampleLine Equation(TextView task, TextView solution) {
  PowerExampleLine line;
  line.equation = Text(task).append(u" = ").append(solution);
  return line;
}

// The task fraction of a division or quotient item (Text[8] over Text[9]).
PowerExampleLine FractionLine(const TPotenz& item, PowerExampleForm form) {
  PowerExampleLine line;
  line.form = form;
  line.numerator = item.Text[8];
  line.denominator = item.Text[9];
  return line;
}

PowerExampleLine FractionThenResult(const TPotenz& item, TextView result) {
  PowerExampleLine line = FractionLine(item, PowerExampleForm::FractionThenResult);
  line.result = result;
  return line;
}

PowerExampleLine FractionEquals(const TPotenz& item, TextView numerator, TextView denominator) {
  PowerExampleLine line = FractionLine(item, PowerExampleForm::FractionEquals);
  line.resultNumerator = numerator;
  line.resultDenominator = denominator;
  return line;
}

// At level 1 the line follows Stufe. Stufe 1 is the one line from Text[0], 2 is the fraction
// followed by Text[10], and 5 is Zahl1 over Zahl2 followed by Text[10]. Every other Stufe (3 and
// 4) is the fraction equal to Text[11] over Text[12].
PowerExampleLine DivisionLine(const TPotenz& item, int level) {
  if (level == 1) {
    switch (item.Stufe) {
      case 1: {
        PowerExampleLine line;
        line.equation = item.Text[0];
        return line;
      }
      case 2: return FractionThenResult(item, item.Text[10]);
      case 5: {
        PowerExampleLine line = FractionLine(item, PowerExampleForm::FractionEqualsFactor);
        line.resultNumerator = IntText(item.Zahl1);
        line.resultDenominator = IntText(item.Zahl2);
        line.factor = item.Text[10];
        return line;
      }
      default: return FractionEquals(item, item.Text[11], item.Text[12]);
    }
  }
  // An empty Text[12] means nothing is left below the bar, so the result is drawn as Text[11]
  // alone rather than as a fraction with an empty denominator.
  if (item.Text[12].empty()) return FractionThenResult(item, item.Text[11]);
  return FractionEquals(item, item.Text[11], item.Text[12]);
}

PowerExampleLine PowerOfFractionLine(const TPotenz& item) {
  PowerExampleLine line = FractionLine(item, PowerExampleForm::PowerOfFraction);
  line.exponent = item.Text[13];
  line.resultNumerator = item.Text[11];
  line.resultDenominator = item.Text[12];
  return line;
}

}  // namespace

std::vector<PowerExampleLine> PowerExampleLines(const TPotenz& item, PowerRule rule, int level) {
  switch (rule) {
    case PowerRule::Multiply:
      if (level == 1) {
        // Level 1 gives two rows: first Text[1] = Text[2] with the numbers, then Text[0] = Text[3]
        // with the letters.
        return {Equation(item.Text[1], item.Text[2]), Equation(item.Text[0], item.Text[3])};
      }
      return {Equation(item.Text[0], item.Text[2])};
    case PowerRule::Divide: return {DivisionLine(item, level)};
    case PowerRule::Raise:
      if (level == 3) return {PowerOfFractionLine(item)};
      return {Equation(item.Text[8], item.Text[11])};
    // AddSub breaks out to the return after the switch, so it shares task = solution (Text[0],
    // Text[2]) with any value outside the enum.
    case PowerRule::AddSub: break;
  }
  return {Equation(item.Text[0], item.Text[2])};
}

}  // namespace kalkora::powers
