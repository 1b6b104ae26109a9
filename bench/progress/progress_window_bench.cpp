// Opening the progress window from its menu item with a learner's two years kept (5 000 runs,
// 100 000 answers): the window's questions to the store, the table of every row, the plot of
// the row practised last, the frequent errors and the suggestion, and the first paint of the
// whole window. The file is open already, as the program opens it after its first paint.
// Run from the release build: build/release/bench/progress/progress_window_bench

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <chrono>

#include "app/application.h"
#include "app/main_window.h"
#include "app/program_store.h"
#include "app/progress_menu.h"
#include "app/window_set.h"
#include "full_store.h"
#include "progress/windows/progress_window.h"

namespace {

using namespace kalkora;
using Clock = std::chrono::steady_clock;

void BM_OpenProgressWindow(benchmark::State& state) {
  TfrmKalkora& main = *Windows().frmKalkora;
  QAction* item = main.mainMenu()->findChild<QAction*>("menFortschrittAnzeigen");
  main.programStore().store().chosenLearner();  // the file open, as after the first paint
  QApplication::processEvents();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    item->trigger();
    QWidget& window = *main.progressMenu().progressWindow();
    window.repaint();
    QApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    window.close();
    QApplication::processEvents();
  }
  const auto& runs = main.progressMenu().progressWindow()->plottedRuns();
  state.counters["plotted runs"] = static_cast<double>(runs.size());
}
BENCHMARK(BM_OpenProgressWindow)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FONT_DPI", "96");
  QApplication app(argc, argv);
  PrepareApplication(app);
  const progress::FullStore store;
  SetProgramStoreSettings(store.settings);
  StartKalkora();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyWindows();
  return 0;
}
