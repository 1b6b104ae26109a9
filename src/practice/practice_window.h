#pragma once
// The frame of every window that runs practice runs: the standard exercise window, the written
// division and the unlike denominators. It tells the recorder (progress/practice_recorder.h)
// when a run starts, each answer judged and how the run ends, and opens the evaluation. A
// window names only the row of the exercise menus it practises; where the record is kept is
// none of its business.

#include <QCloseEvent>
#include <functional>
#include <string_view>

#include "frame/kalkora_window.h"
#include "practice/practice_run.h"

namespace kalkora {

class PracticeWindow : public KalkoraWindow {
  Q_OBJECT

 public:
  // A row of the exercise menus: the kind's name as the worksheet kinds give it
  // ("terme-einsetzen") and the level, 1 for the kinds the menu opens without a level.
  struct PracticeRow {
    std::string_view kind;
    int level = 1;
  };
  // The row the window practises now, as the main window's menu chose it.
  virtual PracticeRow practiceRow() const = 0;

 protected:
  using KalkoraWindow::KalkoraWindow;

  // A practice run starts (the window opens, the evaluation closed): the counters as at a
  // run's start (pass 1 of 3, nothing judged), and the run is reported.
  void startPracticeRun();
  // Reports the answer just judged: `item` is its row (or step) in the pass, `diagnosisCode`
  // the error the diagnosis named in a wrong answer, empty where it named none.
  void reportAnswer(int item, practice::Verdict verdict, std::string_view diagnosisCode);
  // "Auswertung": the run ends, having reached the evaluation, which opens over the window.
  // When it closes, this window is activated again and so starts a new run; then `afterClose`
  // runs.
  void openEvaluation(std::function<void()> afterClose = {});
  // A window closed in the middle of a run leaves the run unfinished.
  void closeEvent(QCloseEvent* event) override;

 private:
  bool runGoingOn_ = false;
};

}  // namespace kalkora
