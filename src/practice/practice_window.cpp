/*
 * Reports the course of a practice run to the progress recorder: its start with the window's
 * object name and row, each judged answer with its pass, and its end. runGoingOn_ makes the run
 * end only once. openEvaluation clears it, so a later close reports nothing, while a close before
 * then reports the run as unfinished.
 */
#include "practice/practice_window.h"

#include <string>
#include <utility>

#include "practice/evaluation_window.h"
#include "progress/practice_recorder.h"

namespace kalkora {

void PracticeWindow::startPracticeRun() {
  practice::StartPracticeRun();
  const std::string window = objectName().toStdString();
  const PracticeRow row = practiceRow();
  progress::Recorder().runStarted({window, row.kind, row.level});
  runGoingOn_ = true;
}

void PracticeWindow::reportAnswer(int item, practice::Verdict verdict,
                                  std::string_view diagnosisCode) {
  progress::Recorder().answerJudged({practice::Durchgang, item, verdict, diagnosisCode});
}

void PracticeWindow::openEvaluation(std::function<void()> afterClose) {
  progress::Recorder().runEnded({practice::Punkte, practice::Versuche, true});
  runGoingOn_ = false;
  if (TfrmAuswertung* evaluation = TfrmAuswertung::Instance()) {
    openModal(*evaluation, /*stayVisible=*/true, std::move(afterClose));
  }
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  KalkoraWindow::closeEvent(event);
  // Only a close the base class accepted ends the run; an ignored close leaves it going on.
  if (event->isAccepted() && runGoingOn_) {
    progress::Recorder().runEnded({practice::Punkte, practice::Versuche, false});
    runGoingOn_ = false;
  }
}

}  // namespace kalkora
