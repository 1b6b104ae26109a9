/*
 * Fills the program's progress store with one learner and her runs, then opens the progress window
 * and the learner dialog from the main menu. KeepLeasRuns writes through a second ProgressStore
 * whose clock the loop moves by hand, so each run gets its start, answer and end times. MeetLea
 * guards this so the data is written only once, whichever scene comes first. Each scene returns
 * the window to picture.
 */
#include "progress_shots.h"

#include <QApplication>
#include <QDateTime>
#include <QMenuBar>
#include <algorithm>
#include <atomic>
#include <memory>

#include "app/main_window.h"
#include "app/program_store.h"
#include "app/progress_menu.h"
#include "learner_moves.h"
#include "progress/progress_store.h"
#include "progress/windows/learner_dialog.h"
#include "progress/windows/progress_window.h"

namespace kalkora::screenshot {
namespace {

using progress::ExerciseRow;

// One run to write: its row (kind and level), the day and hour it ended, its percentage and one
// error code per wrong answer.
struct KeptRun {
  ExerciseRow row;
  int day = 1;  // of December 2026
  int hour = 16;
  int percentage = 0;
  std::vector<std::string> codes;  // of the run's wrong answers
};

// Lea's two weeks: substitution getting better, the binomial formulas with their typical
// errors, powers, and one run of cancelling fractions that went badly.
const std::vector<KeptRun>& LeasRuns() {
  // Built on the first call and shared by every later one.
  static const std::vector<KeptRun> runs{
      {{"terme-einsetzen", 1}, 1, 15, 55, {"vorzeichen"}},
      {{"terme-einsetzen", 1}, 2, 17, 75, {}},
      {{"bruchterme-kuerzen", 1}, 3, 16, 30, {"vorzeichen", "vorzeichen"}},
      {{"terme-einsetzen", 1}, 4, 15, 90, {}},
      {{"terme-einsetzen", 2}, 4, 16, 50, {"einsetzen-vorrang", "einsetzen-vorrang"}},
      {{"terme-binome", 1},
       5,
       18,
       45,
       {"binom-mittelglied-fehlt", "binom-mittelglied-fehlt", "binom-mittelglied-fehlt",
        "binom-vorzeichen"}},
      {{"terme-einsetzen", 2}, 6, 15, 60, {"einsetzen-vorrang"}},
      {{"potenzen-multiplizieren", 2},
       7,
       17,
       40,
       {"potenz-hochzahlen-multipliziert", "potenz-hochzahlen-multipliziert",
        "potenz-hochzahlen-multipliziert"}},
      {{"terme-binome", 1},
       8,
       16,
       65,
       {"binom-mittelglied-ohne-2", "binom-mittelglied-ohne-2", "binom-mittelglied-fehlt"}},
      {{"terme-einsetzen", 2}, 9, 15, 70, {}},
      {{"potenzen-multiplizieren", 2}, 10, 18, 60, {"potenz-hochzahlen-multipliziert"}},
      {{"terme-binome", 1}, 11, 16, 70, {"binom-mittelglied-fehlt"}},
      {{"terme-einsetzen", 2}, 12, 15, 85, {}},
      {{"terme-einsetzen", 2}, 14, 17, 80, {"vorzeichen"}},
  };
  return runs;
}

// Milliseconds since the epoch for the hour on that December day, in local time.
qint64 At(int day, int hour) {
  return QDateTime(QDate(2026, 12, day), QTime(hour, 0)).toMSecsSinceEpoch();
}

// Makes Lea, chooses her and keeps her runs, each judged in the hour before it ended: 20
// attempts, the points of its percentage, its wrong answers with their codes.
void KeepLeasRuns(progress::ProgressStore& programStore) {
  // The learner is then looked up by name; an empty list stands in when learners() gives nothing,
  // and every learner named Lea is chosen in turn.
  programStore.addLearner(QStringLiteral("Lea"));
  for (const progress::Learner& learner :
       programStore.learners().value_or(std::vector<progress::Learner>{})) {
    if (learner.name == QStringLiteral("Lea")) programStore.chooseLearner(learner.id);
  }
  // Shared and atomic so that the clock lambda copied into the settings reads the time the loop
  // sets.
  auto now = std::make_shared<std::atomic<qint64>>(0);
  progress::StoreSettings settings = ProgramStoreSettings();
  settings.clock = [now] { return now->load(); };
  progress::ProgressStore writer(settings);
  for (const KeptRun& run : LeasRuns()) {
    // Each run starts 40 minutes before its end and each wrong answer comes one minute later: day
    // 1 at 15:00 starts at 14:20, its one answer at 14:21.
    now->store(At(run.day, run.hour) - 40 * 60 * 1000);
    writer.runStarted({"frmEinsetzenU", run.row.kind, run.row.level});
    for (const std::string& code : run.codes) {
      now->fetch_add(60 * 1000);
      // Blocks on the returned result, so each answer is written before the clock moves on.
      writer.recordAnswer({1, 1, practice::Verdict::WrongFirst, code}).get();
    }
    now->store(At(run.day, run.hour));
    // Points are the percentage out of 20 attempts: 55 % gives 11 points.
    writer.runEnded({static_cast<float>(run.percentage) / 5.0f, 20, true});
  }
}

// Lea and her runs, made once for all scenes.
void MeetLea(TfrmKalkora& main) {
  // Set only after the runs are written.
  static bool kept = false;
  if (kept) return;
  KeepLeasRuns(main.programStore().store());
  kept = true;
}

QWidget* OpenProgressWindow(QWidget& shown) {
  auto& main = static_cast<TfrmKalkora&>(shown);
  MeetLea(main);
  main.mainMenu()->findChild<QAction*>("menFortschrittAnzeigen")->trigger();
  Settle();
  return main.progressMenu().progressWindow();
}

}  // namespace

// 19:00 on the 14th, two hours after the last run at 17:00.
qint64 ScreenshotNow() { return At(14, 19); }

std::vector<Shot> ProgressShots() {
  return {
      {"fortschritt", "", {}, OpenProgressWindow},
      {"fortschritt-eine-runde",
       "",
       {},
       [](QWidget& shown) {
         QWidget* window = OpenProgressWindow(shown);
         // Cancelling fractions, practised once: a single dot, no trend.
         const auto rows = progress::ExerciseRows();
         const ExerciseRow once{"bruchterme-kuerzen", 1};
         // The row's position in ExerciseRows becomes the table row, selected in column 1.
         const auto row =
             static_cast<int>(std::find(rows.begin(), rows.end(), once) - rows.begin());
         static_cast<TfrmFortschritt*>(window)->table()->setCurrentCell(row, 1);
         Settle();
         return window;
       }},
      {"lernende",
       "",
       {},
       [](QWidget& shown) -> QWidget* {
         // Lea, chosen, and her brother and sister.
         auto& main = static_cast<TfrmKalkora&>(shown);
         MeetLea(main);
         // Two more learners are added without choosing them, so Lea stays the chosen one.
         main.programStore().store().addLearner(QString::fromUtf8("Zoë"));
         main.programStore().store().addLearner(QStringLiteral("Ben"));
         main.mainMenu()->findChild<QAction*>("menLernende")->trigger();
         Settle();
         return main.progressMenu().learnerDialog();
       }},
  };
}

}  // namespace kalkora::screenshot
