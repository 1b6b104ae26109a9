/*
 * Sends an item slot to the generator of the chosen kind, and for multiplying and dividing also of
 * the chosen level, then resets the slot's flags.
 */
#include "topics/fractions/items/fraction_exercise_items.h"

#include "topics/fractions/items/cancelling_generator.h"
#include "topics/fractions/items/domain_generator.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/lcm_generator.h"
#include "topics/fractions/items/like_denominators_generator.h"
#include "topics/fractions/items/multiply_divide_generators.h"
#include "topics/fractions/items/term_division_generator.h"

namespace kalkora::fractions {

void PrepareExerciseItem(int kind, int level, int index) {
  switch (kind) {
    case 1: DefmengeU(index); break;
    case 2: KuerzenU(index); break;
    case 3: KgvU(index); break;
    case 4: AddSubGleichU(index); break;
    case 5:
    case 6:
      // Kinds 5 and 6 share their generators; any level other than 2 or 3 draws level 1.
      if (level == 2) {
        MultDivU2(index);
      } else if (level == 3) {
        MultDivU3(index);
      } else {
        MultDivU1(index);
      }
      break;
    case 7: TermDivU1(index); break;
    // An unknown kind leaves the slot and its flags untouched.
    default: return;
  }
  TBruchM& item = Bruch[static_cast<std::size_t>(index)];
  item.Aktiv = true;
  item.Richtig = false;
  item.Gezeigt = false;
}

}  // namespace kalkora::fractions
