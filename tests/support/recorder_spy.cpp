/*
 * Collects the reports into runs: a start opens a run, and answers and the end go to the current
 * one.
 */
#include "recorder_spy.h"

namespace kalkora::test {

void RecorderSpy::runStarted(const progress::RunStart& run) {
  runs.push_back({std::string(run.window), std::string(run.kind), run.level, {}, std::nullopt});
}

void RecorderSpy::answerJudged(const progress::JudgedAnswer& answer) {
  current().answers.push_back({answer.pass, answer.item, answer.verdict, std::string(answer.code)});
}

void RecorderSpy::runEnded(const progress::RunEnd& end) { current().end = end; }

ReportedRun& RecorderSpy::current() {
  // A report with no open run, or one after an ended run, starts a new empty run, so no report is
  // lost.
  if (runs.empty() || runs.back().end) runs.emplace_back();
  return runs.back();
}

}  // namespace kalkora::test
