#pragma once
// The rows of the exercise menus: every kind at each of its levels, in the order of the menus.
// A row is kept in the database as its kind's name and its level ("terme-einsetzen", 2): the
// names the worksheet kinds give the command line, which stay as they are.

#include <optional>
#include <span>
#include <string_view>

#include "worksheet/worksheet_kinds.h"

namespace kalkora::progress {

struct ExerciseRow {
  std::string_view kind;  // the worksheet kind's name; points into the kinds' own table
  int level = 1;
  friend bool operator==(const ExerciseRow&, const ExerciseRow&) = default;
};

// Every row, in the order of the exercise menus (Terme, Potenzen, Bruchterme).
std::span<const ExerciseRow> ExerciseRows();

// The row of a kind's name and level as the database holds them, or none for a name or level
// no menu has.
std::optional<ExerciseRow> FindExerciseRow(std::string_view kind, int level);

// The row's kind: topic, menu name and levels.
const worksheet::WorksheetKind& KindOf(ExerciseRow row);

// The row's next level, or none at a kind's last level.
std::optional<ExerciseRow> NextLevel(ExerciseRow row);

}  // namespace kalkora::progress
