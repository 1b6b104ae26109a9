// Opening the term topics' windows from the menu: the exercise windows at each level and the
// worked-example windows.

#include <benchmark/benchmark.h>

#include "app/window_set.h"
#include "topics/terms/windows/like_terms_examples_window.h"
#include "topics/terms/windows/like_terms_exercise_window.h"
#include "topics/terms/windows/substitution_examples_window.h"
#include "topics/terms/windows/substitution_exercise_window.h"
#include "window_bench.h"

namespace {

using kalkora::bench::OpenFromMenu;
using kalkora::bench::Program;

// Level 2 opens menu item menStufe2E; the level comes from the benchmark argument.
void OpenSubstitutionWindow(benchmark::State& state) {
  Program();
  OpenFromMenu(state, QStringLiteral("menStufe%1E").arg(state.range(0)),
               &kalkora::WindowSet::frmEinsetzenU);
}
// Level 3 here gives menStufe3AS, opening the AddSub window.
void OpenLikeTermsWindow(benchmark::State& state) {
  Program();
  OpenFromMenu(state, QStringLiteral("menStufe%1AS").arg(state.range(0)),
               &kalkora::WindowSet::frmAddSubU);
}
// The worked-example windows take no level, so each benchmark has a single fixed menu item.
void OpenSubstitutionExamples(benchmark::State& state) {
  Program();
  OpenFromMenu(state, QStringLiteral("menEinsetzenM"), &kalkora::WindowSet::frmEinsetzenM);
}
void OpenLikeTermExamples(benchmark::State& state) {
  Program();
  OpenFromMenu(state, QStringLiteral("menAddSubbM"), &kalkora::WindowSet::frmAddSubM);
}
// Levels 1, 2 and 3 each form their own run; manual time reports only what OpenFromMenu clocks,
// not the untimed close.
BENCHMARK(OpenSubstitutionWindow)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLikeTermsWindow)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// No arguments: one run each.
BENCHMARK(OpenSubstitutionExamples)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLikeTermExamples)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
