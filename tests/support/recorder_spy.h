#pragma once
// A recorder that keeps what the exercise windows report in memory, for tests that check what
// a practice run tells the progress store. The windows report to it from install() on (after
// the program has started, which sets its own store) until it is destroyed.

#include <optional>
#include <string>
#include <vector>

#include "progress/practice_recorder.h"

namespace kalkora::test {

struct ReportedAnswer {
  int pass = 0;
  int item = 0;
  practice::Verdict verdict = practice::Verdict::RightFirst;
  std::string code;
  friend bool operator==(const ReportedAnswer&, const ReportedAnswer&) = default;
};

struct ReportedRun {
  std::string window;
  std::string kind;
  int level = 0;
  std::vector<ReportedAnswer> answers;
  std::optional<progress::RunEnd> end;  // none while the run goes on
};

class RecorderSpy final : public progress::PracticeRecorder {
 public:
  RecorderSpy() = default;
  ~RecorderSpy() override {
    if (&progress::Recorder() == this) progress::SetRecorder(nullptr);
  }
  RecorderSpy(const RecorderSpy&) = delete;
  RecorderSpy& operator=(const RecorderSpy&) = delete;

  // The windows report to this spy instead of the program's store.
  void install() { progress::SetRecorder(this); }

  void runStarted(const progress::RunStart& run) override;
  void answerJudged(const progress::JudgedAnswer& answer) override;
  void runEnded(const progress::RunEnd& end) override;

  // Every run reported, in order; a report without a started run is kept as a run of its own
  // with an empty window, so that a test sees it.
  std::vector<ReportedRun> runs;

 private:
  ReportedRun& current();
};

}  // namespace kalkora::test
