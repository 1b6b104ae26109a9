// The power generators: every field of the TPotenz record they fill.

#include <string>

#include "json_line.h"
#include "samplers.h"
#include "topics/powers/items/power_diagnosis.h"
#include "topics/powers/items/power_generators.h"
#include "topics/powers/items/power_record.h"

namespace kalkora::sampler {
namespace {

// Reads the slot that the generator has just filled, so it must only be called after the generator
// for the same item.
std::string PowerRecordJson(int item) {
  const TPotenz& record = powers::Potenzen[static_cast<std::size_t>(item)];
  JsonLine line;
  // There is one key per Text slot, numbered from 0 (Text0, Text1, …), so the number of keys
  // follows the array's size.
  for (std::size_t slot = 0; slot < record.Text.size(); ++slot) {
    line.add("Text" + std::to_string(slot), record.Text[slot]);
  }
  // Buchst is read from index 1 and stored from letters[0]. Each letter is quoted as its own JSON
  // string, and the strings are then joined raw into a five-entry array.
  std::string letters[5];
  for (std::size_t i = 1; i <= record.Buchst.size(); ++i) {
    letters[i - 1] = JsonString(Text(1, record.Buchst[i]));
  }
  // addRaw inserts the already formatted array without quoting it again.
  line.addRaw("Buchst", JsonArray(letters, 5))
      .add("Zahl1", record.Zahl1)
      .add("Zahl2", record.Zahl2)
      .add("Stufe", record.Stufe)
      .add("Feldbreite", record.Feldbreite)
      .add("Antwortart", record.Antwortart)
      .add("Variante", record.Variante);
  return line.str();
}

// A generator of the multiplying or adding exercise.
void Add(SamplerList& samplers, const char* name, powers::PowerGenerator generator,
         powers::PowerExercise exercise) {
  // Both lambdas rerun the generator. The answering one reads the record back and compares the
  // learner's single field exactly with PowerExerciseAnswer.
  samplers.push_back(
      Sampler{name,
              [generator](int item) {
                generator(item);
                return PowerRecordJson(item);
              },
              [generator, exercise](int item) {
                generator(item);
                const TPotenz& record = powers::Potenzen[static_cast<std::size_t>(item)];
                // exercise holds the mode and level and is copied into the lambda together with
                // the generator pointer.
                return Answering{powers::PowerDiagnosisTask(exercise, record),
                                 ExactVerdict({powers::PowerExerciseAnswer(record)})};
              }});
}

// A generator of dividing or raising (its worked examples write the exercise's answers too).
void Add(SamplerList& samplers, const char* name, powers::PowerGenerator generator,
         powers::DivideRaiseExercise exercise) {
  // This overload is chosen when the argument is a DivideRaiseExercise. Its verdict compares each
  // field, in order, with the list from ExpectedFieldTexts instead of a single answer text.
  samplers.push_back(Sampler{name,
                             [generator](int item) {
                               generator(item);
                               return PowerRecordJson(item);
                             },
                             [generator, exercise](int item) {
                               generator(item);
                               const TPotenz& record =
                                   powers::Potenzen[static_cast<std::size_t>(item)];
                               return Answering{powers::DivideRaiseDiagnosisTask(exercise, record),
                                                ExactVerdict(ExpectedFieldTexts(exercise, record))};
                             }});
}

}  // namespace

// The M and U generators of the same mode and level receive equal exercise values, so their items
// are diagnosed by the same task and judged against the same expected fields.
void AddPowersSamplers(SamplerList& samplers) {
  using namespace powers;
  constexpr auto kMultiply = PowerExerciseMode::Multiply;
  constexpr auto kAddSub = PowerExerciseMode::AddSub;
  constexpr auto kDivide = DivideRaiseMode::Divide;
  constexpr auto kRaise = DivideRaiseMode::Raise;
  // The type of the last argument, PowerExercise or DivideRaiseExercise, decides which Add
  // overload registers each group.
  Add(samplers, "GenMultiply1", GenMultiply1, PowerExercise{kMultiply, 1});
  Add(samplers, "GenMultiply2", GenMultiply2, PowerExercise{kMultiply, 2});
  Add(samplers, "GenMultiply3", GenMultiply3, PowerExercise{kMultiply, 3});
  Add(samplers, "GenAddSub1", GenAddSub1, PowerExercise{kAddSub, 1});
  Add(samplers, "GenAddSub2", GenAddSub2, PowerExercise{kAddSub, 2});
  Add(samplers, "GenAddSub3", GenAddSub3, PowerExercise{kAddSub, 3});
  Add(samplers, "GenDivideM1", GenDivideM1, DivideRaiseExercise{kDivide, 1});
  Add(samplers, "GenDivideM2", GenDivideM2, DivideRaiseExercise{kDivide, 2});
  Add(samplers, "GenDivideM3", GenDivideM3, DivideRaiseExercise{kDivide, 3});
  Add(samplers, "GenDivideU1", GenDivideU1, DivideRaiseExercise{kDivide, 1});
  Add(samplers, "GenDivideU2", GenDivideU2, DivideRaiseExercise{kDivide, 2});
  Add(samplers, "GenDivideU3", GenDivideU3, DivideRaiseExercise{kDivide, 3});
  Add(samplers, "GenRaiseM1", GenRaiseM1, DivideRaiseExercise{kRaise, 1});
  Add(samplers, "GenRaiseM2", GenRaiseM2, DivideRaiseExercise{kRaise, 2});
  Add(samplers, "GenRaiseM3", GenRaiseM3, DivideRaiseExercise{kRaise, 3});
  Add(samplers, "GenRaiseU1", GenRaiseU1, DivideRaiseExercise{kRaise, 1});
  Add(samplers, "GenRaiseU2", GenRaiseU2, DivideRaiseExercise{kRaise, 2});
  Add(samplers, "GenRaiseU3", GenRaiseU3, DivideRaiseExercise{kRaise, 3});
}

}  // namespace kalkora::sampler
