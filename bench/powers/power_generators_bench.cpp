// One power item per iteration, for each generator (items 1 … 5 in turn).

#include <benchmark/benchmark.h>

#include "generate_items.h"
#include "topics/powers/items/power_generators.h"
#include "topics/powers/items/power_record.h"

namespace {

// Defines a benchmark function named after the generator and registers it under that name; the
// body names the generator with its full namespace, so it reaches the powers generator rather than
// this function of the same name.
#define KALKORA_GENERATOR_BENCHMARK(generator)                                                   \
  void generator(benchmark::State& state) {                                                      \
    kalkora::bench::GenerateItems(state, kalkora::powers::generator, kalkora::powers::Potenzen); \
  }                                                                                              \
  BENCHMARK(generator)

// Each name must be a generator in kalkora::powers, or the macro's body does not compile; every
// kind runs at levels 1 to 3.
KALKORA_GENERATOR_BENCHMARK(GenMultiply1);
KALKORA_GENERATOR_BENCHMARK(GenMultiply2);
KALKORA_GENERATOR_BENCHMARK(GenMultiply3);
KALKORA_GENERATOR_BENCHMARK(GenAddSub1);
KALKORA_GENERATOR_BENCHMARK(GenAddSub2);
KALKORA_GENERATOR_BENCHMARK(GenAddSub3);
KALKORA_GENERATOR_BENCHMARK(GenDivideM1);
KALKORA_GENERATOR_BENCHMARK(GenDivideM2);
KALKORA_GENERATOR_BENCHMARK(GenDivideM3);
KALKORA_GENERATOR_BENCHMARK(GenDivideU1);
KALKORA_GENERATOR_BENCHMARK(GenDivideU2);
KALKORA_GENERATOR_BENCHMARK(GenDivideU3);
KALKORA_GENERATOR_BENCHMARK(GenRaiseM1);
KALKORA_GENERATOR_BENCHMARK(GenRaiseM2);
KALKORA_GENERATOR_BENCHMARK(GenRaiseM3);
KALKORA_GENERATOR_BENCHMARK(GenRaiseU1);
KALKORA_GENERATOR_BENCHMARK(GenRaiseU2);
KALKORA_GENERATOR_BENCHMARK(GenRaiseU3);

}  // namespace
