#pragma once
// What an exercise window tells about its practice runs, and nothing about where it is kept.
// A window makes three calls: runStarted when a practice run starts (the window opens, the
// evaluation closes), answerJudged after each judged answer, and runEnded when "Auswertung"
// opens the evaluation (finished) or the window closes in the middle of a run. The calls
// return at once; keeping the record is the recorder's business.

#include <string_view>

#include "practice/practice_run.h"

namespace kalkora::progress {

struct RunStart {
  std::string_view window;  // the window's object name: "frmEinsetzenU"
  std::string_view kind;    // the row's kind, as the worksheet kinds name it: "terme-einsetzen"
  int level = 1;            // 1 … 3; 1 for the kinds without levels
};

struct JudgedAnswer {
  int pass = 1;  // Durchgang: 1 … 3
  int item = 1;  // the item's row in the pass: 1 … 5
  practice::Verdict verdict = practice::Verdict::RightFirst;
  std::string_view code;  // the diagnosis of a wrong answer ("binom-mittelglied-fehlt"), or empty
};

struct RunEnd {
  float points = 0;       // Punkte of the whole run
  int attempts = 0;       // Versuche of the whole run
  bool finished = false;  // true when the run reached the evaluation
};

class PracticeRecorder {
 public:
  virtual ~PracticeRecorder() = default;
  // A new run starts; a run started before and not ended is left unfinished.
  virtual void runStarted(const RunStart& run) = 0;
  // An answer of the current run was judged (ignored without a current run).
  virtual void answerJudged(const JudgedAnswer& answer) = 0;
  // The current run ends. A run without a judged answer is not kept.
  virtual void runEnded(const RunEnd& end) = 0;
};

// Keeps nothing: the recorder of tests and of a program that keeps no progress.
class NoRecorder final : public PracticeRecorder {
 public:
  void runStarted(const RunStart&) override {}
  void answerJudged(const JudgedAnswer&) override {}
  void runEnded(const RunEnd&) override {}
};

// The recorder the exercise windows report to: a NoRecorder until the application sets one.
PracticeRecorder& Recorder();
// Makes `recorder` the one the windows report to (null: keep nothing). The caller keeps it
// alive while it is set.
void SetRecorder(PracticeRecorder* recorder);

}  // namespace kalkora::progress
