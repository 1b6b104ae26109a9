#pragma once
// The commands of the main window's menu that the progress window opens: the exercise of a row
// of the exercise menus, and the worked examples of a kind.

#include <QString>
#include <string_view>

#include "progress/exercise_rows.h"

namespace kalkora {

// The object name of the menu command of the row ("menStufe2E"); empty for a row no menu has.
QString ExerciseCommand(progress::ExerciseRow row);

// The object name of the command of the kind's worked examples ("menEinsetzenM"); empty for a
// kind no menu has.
QString ExamplesCommand(std::string_view kind);

}  // namespace kalkora
