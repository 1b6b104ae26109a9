/*
 * Flattens the worksheet kinds into menu rows, one for each kind at each level. The list is built
 * once, on the first call, into a function-local static, which keeps the returned span valid.
 * Lookups search that list linearly, and NextLevel is simply the same kind one level up.
 */
#include "progress/exercise_rows.h"

#include <algorithm>
#include <vector>

namespace kalkora::progress {

std::span<const ExerciseRow> ExerciseRows() {
  static const std::vector<ExerciseRow> rows = [] {
    std::vector<ExerciseRow> all;
    for (const worksheet::WorksheetKind& kind : worksheet::WorksheetKinds()) {
      for (int level = 1; level <= kind.levels; ++level) all.push_back({kind.id, level});
    }
    return all;
  }();
  return rows;
}

std::optional<ExerciseRow> FindExerciseRow(std::string_view kind, int level) {
  const std::span<const ExerciseRow> rows = ExerciseRows();
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const ExerciseRow& row) {
    return row.kind == kind && row.level == level;
  });
  if (found == rows.end()) return std::nullopt;
  return *found;
}

const worksheet::WorksheetKind& KindOf(ExerciseRow row) {
  // The kind is dereferenced without a check, so the row must name a kind that exists, as rows
  // from this list do.
  return *worksheet::FindWorksheetKind(row.kind);
}

std::optional<ExerciseRow> NextLevel(ExerciseRow row) {
  return FindExerciseRow(row.kind, row.level + 1);
}

}  // namespace kalkora::progress
