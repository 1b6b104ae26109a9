// The progress store as the windows use it. Recording an answer: what the call costs the
// exercise window, and how long until the answer is committed (synchronous=FULL, rollback
// journal, on the disk of the temporary folder, TMPDIR). The progress window's questions and the
// opening of the file (with its integrity check) over 5 000 runs and 100 000 answers, in wall
// time and in the CPU time of the whole process (the store's thread included), which a loaded
// machine does not stretch. Each recording is one repetition, so the median is the median
// answer.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <random>

#include "full_store.h"
#include "progress/database_file.h"
#include "progress/progress_store.h"

namespace {

using namespace kalkora::progress;
using kalkora::practice::Verdict;
using Clock = std::chrono::steady_clock;

void StartApplication() {
  static int argc = 1;
  static char name[] = "progress_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A store whose file exists and holds a run, on the disk of the temporary folder.
struct RecordingStore {
  QTemporaryDir folder;
  std::unique_ptr<ProgressStore> store;
  RecordingStore() {
    StartApplication();
    StoreSettings settings;
    settings.file = folder.filePath("fortschritt.sqlite");
    store = std::make_unique<ProgressStore>(settings);
    store->runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1});
    store->recordAnswer({1, 1, Verdict::RightFirst, ""}).get();
  }
};

RecordingStore& Recording() {
  static RecordingStore recording;
  return recording;
}

// What the exercise window waits for: the call, then the learner goes on while the store's
// thread commits (waited for outside the time, as a learner takes longer between answers).
void BM_RecordAnswer_CostToTheWindow(benchmark::State& state) {
  ProgressStore& store = *Recording().store;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::future<bool> committed = store.recordAnswer({1, 2, Verdict::WrongFirst, "vorzeichen"});
    state.SetIterationTime(SecondsSince(start));
    if (!committed.get()) state.SkipWithError("not committed");
  }
}
BENCHMARK(BM_RecordAnswer_CostToTheWindow)
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the call until the answer is on the disk.
void BM_RecordAnswer_UntilCommitted(benchmark::State& state) {
  ProgressStore& store = *Recording().store;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!store.recordAnswer({1, 3, Verdict::RightSecond, ""}).get()) {
      state.SkipWithError("not committed");
    }
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(BM_RecordAnswer_UntilCommitted)
    ->Iterations(1)
    ->Repetitions(100)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

FullStore& Full() {
  StartApplication();
  static FullStore full;
  return full;
}

// Everything the progress window asks when it opens, the file already open (the application
// opens it after its first paint): the learner, the table, the plot of the row practised most,
// the frequent mistakes and the suggestion.
void BM_ProgressWindowQuestions(benchmark::State& state) {
  FullStore& full = Full();
  ProgressStore store(full.settings);
  store.openInBackground();
  store.chosenLearner();
  for (auto _ : state) {
    const qint64 learner = store.chosenLearner()->id;
    const std::vector<RowSummary> summaries = store.rowSummaries(learner).value();
    const RowSummary& most = *std::max_element(summaries.begin(), summaries.end(),
                                               [](auto& a, auto& b) { return a.runs < b.runs; });
    benchmark::DoNotOptimize(store.runsOfRow(learner, most.row));
    benchmark::DoNotOptimize(store.frequentMistakes(learner));
    benchmark::DoNotOptimize(SuggestNext(summaries));
  }
}
BENCHMARK(BM_ProgressWindowQuestions)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_RowSummaries(benchmark::State& state) {
  FullStore& full = Full();
  ProgressStore store(full.settings);
  store.chosenLearner();
  for (auto _ : state) benchmark::DoNotOptimize(store.rowSummaries(full.learner));
}
BENCHMARK(BM_RowSummaries)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FrequentMistakes(benchmark::State& state) {
  FullStore& full = Full();
  ProgressStore store(full.settings);
  store.chosenLearner();
  for (auto _ : state) benchmark::DoNotOptimize(store.frequentMistakes(full.learner));
}
BENCHMARK(BM_FrequentMistakes)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The first question of a session: opening the file and checking its integrity.
void BM_OpeningTheFile(benchmark::State& state) {
  FullStore& full = Full();
  for (auto _ : state) {
    ProgressStore store(full.settings);
    benchmark::DoNotOptimize(store.learners());
  }
}
BENCHMARK(BM_OpeningTheFile)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The export of all 5 000 runs.
void BM_ExportAllRuns(benchmark::State& state) {
  FullStore& full = Full();
  ProgressStore store(full.settings);
  store.chosenLearner();
  for (auto _ : state)
    benchmark::DoNotOptimize(ResultsCsv(store.resultLines(std::nullopt).value()));
}
BENCHMARK(BM_ExportAllRuns)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
