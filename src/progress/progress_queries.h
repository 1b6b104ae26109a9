#pragma once
// What the progress window shows of one learner: per row of the exercise menus the number of
// evaluated runs with the last and best percentage, the runs of one row over time, the most
// frequent diagnosis codes of the last days, and the row to practise next. Only runs that
// reached the evaluation have a percentage to show; unfinished runs are kept for the export.

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "progress/exercise_rows.h"

namespace kalkora::progress {

struct RowSummary {
  ExerciseRow row;
  int runs = 0;  // evaluated runs
  std::optional<int> lastPercentage;
  std::optional<int> bestPercentage;
  qint64 lastEnded = 0;  // when the last evaluated run ended
};

struct RunResult {
  qint64 ended = 0;
  int percentage = 0;
  double points = 0;
  int attempts = 0;
};

struct FrequentMistake {
  QString code;
  int count = 0;
  ExerciseRow row;  // where the learner made it last
};

enum class SuggestionReason {
  Weakest,    // the practised row with the lowest last percentage below kMastered
  NextLevel,  // the next level of a row whose last run reached kMastered
};

struct Suggestion {
  ExerciseRow row;
  SuggestionReason reason;
};

// From this percentage on a run counts as mastered: the next level is suggested.
inline constexpr int kMastered = 80;

// One summary per row of ExerciseRows(), in their order (rows never evaluated with 0 runs).
// Throws SqlFailure.
std::vector<RowSummary> RowSummaries(const QSqlDatabase& db, qint64 learnerId);

// The evaluated runs of a row, oldest first. Throws SqlFailure.
std::vector<RunResult> RunsOfRow(const QSqlDatabase& db, qint64 learnerId, ExerciseRow row);

// The `count` diagnosis codes judged most often since `since`, most frequent first (the same
// count: the more recent first). Throws SqlFailure.
std::vector<FrequentMistake> FrequentMistakes(const QSqlDatabase& db, qint64 learnerId,
                                              qint64 since, int count = 3);

// What to practise next: the weakest practised row while one is below kMastered; else the next
// level after the most recent mastered run whose next level has not been practised; else the
// weakest practised row. None before the first evaluated run.
std::optional<Suggestion> SuggestNext(std::span<const RowSummary> summaries);

}  // namespace kalkora::progress
