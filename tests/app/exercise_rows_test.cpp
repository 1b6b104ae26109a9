// The rows the progress keeps are the rows of the exercise menus: every command of the three
// "Übungsbeispiele" menus at each of its levels, in the menus' order, each with a name of its
// own for the database.

#include "progress/exercise_rows.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <set>

#include "frame/text_conversion.h"
#include "program_test.h"

namespace kalkora {
namespace {

class ExerciseRowsTest : public test::ProgramTest {};

TEST_F(ExerciseRowsTest, AreTheCommandsOfTheExerciseMenusAtEachLevel) {
  QStringList menuRows;
  const std::vector<std::pair<QString, QString>> menus{
      {"Terme", "menTermU"}, {"Potenzen", "menPotenzU"}, {"Bruchterme", "menBruchU"}};
  for (const auto& [topic, menuName] : menus) {
    const auto* menu = mainWindow().mainMenu()->findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr) << menuName.toStdString();
    for (const QAction* command : menu->actions()) {
      if (command->menu() == nullptr) {
        menuRows << topic + " – " + command->text();
        continue;
      }
      for (const QAction* level : command->menu()->actions()) {
        menuRows << topic + " – " + command->text() + " – " + level->text();
      }
    }
  }
  QStringList rows;
  std::set<std::pair<std::string_view, int>> names;
  for (const progress::ExerciseRow& row : progress::ExerciseRows()) {
    const worksheet::WorksheetKind& kind = progress::KindOf(row);
    QString caption = ToQString(kind.topic) + " – " + ToQString(kind.name);
    if (kind.levels > 1) caption += QStringLiteral(" – Stufe %1").arg(row.level);
    rows << caption;
    EXPECT_TRUE(names.insert({row.kind, row.level}).second) << row.kind;
    EXPECT_EQ(progress::FindExerciseRow(row.kind, row.level), row);
  }
  EXPECT_EQ(rows, menuRows);
  EXPECT_EQ(progress::FindExerciseRow("terme-einsetzen", 4), std::nullopt);
  EXPECT_EQ(progress::FindExerciseRow("bruchterme-kuerzen", 2), std::nullopt);
  EXPECT_EQ(progress::NextLevel({"terme-binome", 1})->level, 2);
  EXPECT_EQ(progress::NextLevel({"terme-binome", 3}), std::nullopt);
  EXPECT_EQ(progress::NextLevel({"bruchterme-kgv", 1}), std::nullopt);
}

}  // namespace
}  // namespace kalkora
