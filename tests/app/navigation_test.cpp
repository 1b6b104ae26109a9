// The main window's menu tree and what each command opens, as a learner uses them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <functional>

#include "app/main_window.h"
#include "app/window_set.h"
#include "base/selection.h"
#include "frame/screen.h"
#include "practice/evaluation_window.h"
#include "program_test.h"
#include "topics/fractions/windows/unlike_denominators_window.h"

namespace kalkora {
namespace {

using test::ProcessEvents;
using test::ProgramTest;
using namespace selection;

// One line per menu entry: its nesting by indentation, then its caption (separators "-").
void describe(const QList<QAction*>& actions, int depth, QStringList& lines) {
  // Each action yields one line and, when it carries a submenu, is followed at once by that
  // submenu's lines one level deeper, so the list reads depth first: "Terme" at depth 0, then "
  // Begriffe" at depth 1, before the next top-level menu.
  for (QAction* action : actions) {
    // Two blanks per level: depth 2 gives four blanks, as in "    Einsetzen" in the expected tree
    // below.
    const QString indent(depth * 2, QLatin1Char(' '));
    lines << indent + (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Plain items have no menu, so the recursion stops at the leaves.
    if (QMenu* submenu = action->menu()) describe(submenu->actions(), depth + 1, lines);
  }
}

// Checks the main window's caption, its fixed geometry, its title-bar buttons and the exact menu
// tree a learner sees.
TEST_F(ProgramTest, MainWindowHasItsCaptionSizeAndMenuTree) {
  EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Kalkora"));
  EXPECT_EQ(mainWindow().clientArea()->size(), QSize(1016, 722));
  EXPECT_TRUE(mainWindow().isVisible());
  // The client area lies below the menu bar; the window is as tall as both.
  const int menuHeight = mainWindow().mainMenu()->height();
  // A height above 10 shows the menu bar has really been laid out; with a height of 0 the two
  // checks below would hold for a window with no visible menu.
  EXPECT_GT(menuHeight, 10);
  EXPECT_EQ(mainWindow().clientArea()->y(), menuHeight);
  // For a menu bar 22 pixels high the window must be 1016 by 744.
  EXPECT_EQ(mainWindow().size(), QSize(1016, 722 + menuHeight));
  EXPECT_EQ(mainWindow().minimumSize(), mainWindow().maximumSize());  // fixed size
  // With equal minimum and maximum sizes and no maximise or minimise button, only closing is
  // offered in the title bar.
  EXPECT_FALSE(mainWindow().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(mainWindow().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(mainWindow().windowFlags() & Qt::WindowCloseButtonHint);

  QStringList lines;
  // Starts at depth 0 with the menu bar's own entries, so top-level menus carry no indentation.
  describe(mainWindow().mainMenu()->actions(), 0, lines);
  // Captions are compared exactly as written, including "&" mnemonics and the "…" ellipsis.
  const QStringList expected{
      "&Beenden",
      "Terme",
      "  Begriffe",
      "  Formeln",
      "  -",
      "  Musterbeispiele",
      "    Einsetzen",
      "    Addieren/Subtrahieren",
      "    Polynom·Monom",
      "    Polynom·Polynom",
      "    Formeln für Binome",
      "    Formeln ergänzen",
      "    Herausheben",
      "  Übungsbeispele",
      "    Einsetzen",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Addieren/Subtrahieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Polynom·Monom",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Polynom·Polynom",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Formeln für Binome",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Formeln ergänzen",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Herausheben",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "Potenzen",
      "  Begriffe",
      "  Formeln",
      "  -",
      "  Musterbeispiele",
      "    Multiplizieren",
      "    Dividieren",
      "    Potenzieren",
      "    Addieren/Subrahieren",
      "  Übungsbeispiele",
      "    Multiplizieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Dividieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Potenzieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Addieren/Subtrahieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "Bruchterme",
      "  Begriffe",
      "  -",
      "  Musterbeispiele",
      "    Definitionsmenge",
      "    Kürzen",
      "    kgV",
      "    Addieren/Subtrahieren",
      "      gleichnamig",
      "      ungleichnamig",
      "    Multiplizieren",
      "    Dividieren",
      "    Dividieren durch Terme",
      "  Übungsbeispiele",
      "    Definitionsmenge",
      "    Kürzen",
      "    kgV",
      "    Addieren/Subtrahieren (gleichnamig)",
      "    Addieren/Subtrahieren (ungleichnamig)",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Multiplizieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Dividieren",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "    Dividieren durch Terme",
      "      Stufe 1",
      "      Stufe 2",
      "      Stufe 3",
      "Arbeitsblatt",
      "  Arbeitsblatt erstellen …",
      // The middle item names the chosen learner once the menu has been opened.
      "Fortschritt",
      "  Lernende wählen …",
      "  Fortschritt anzeigen",
      "  Ergebnisse exportieren …",
      "Hilfe",
      "  Eingabe von Antworten",
      "  Über Kalkora",
  };
  // QStringList equality compares element by element, so a changed caption, an added or dropped
  // entry or a new order each fails here.
  EXPECT_EQ(lines, expected);
}

// Walks every window the program keeps and checks its size, whether it has a menu bar, and the
// order in which the windows are listed.
TEST_F(ProgramTest, AllWindowsExistInTheirOrderWithTheirSizes) {
  QStringList names;
  for (KalkoraWindow* window : AllWindows()) {
    names << window->objectName();
    window->ensureChildren();  // the menu bar and controls as the window is first shown
    // Only two windows differ from the main window's 1016 by 722 client area: the formula sheet
    // (612 by 559) and the evaluation window (392 by 433).
    const QSize expected = window->objectName() == "frmFormeln"      ? QSize(612, 559)
                           : window->objectName() == "frmAuswertung" ? QSize(392, 433)
                                                                     : QSize(1016, 722);
    EXPECT_EQ(window->clientArea()->size(), expected) << window->objectName().toStdString();
    // Comparing two booleans checks both directions: the evaluation window has no menu bar, and
    // every other window has one.
    EXPECT_EQ(window->mainMenu() != nullptr, window->objectName() != "frmAuswertung");
  }
  // 18 names in the order the windows are returned, which this comparison also fixes.
  const QStringList expected{"frmKalkora",    "frmFormeln",   "frmEinsetzenM", "frmAddSubM",
                             "frmBegriffe",   "frmPotenzenM", "frmPolynomeM",  "frmEinsetzenU",
                             "frmAuswertung", "frmAddSubU",   "frmPotenzenU",  "frmDivPotU",
                             "frmPolynomeU",  "frmErgaenzen", "frmBruchM",     "frmBruchU",
                             "frmBruchU2",    "frmBruchU3"};
  EXPECT_EQ(names, expected);
}

// The program makes its 18 windows at start but the controls of a window only when it is
// first opened, so the start pays for the main window's alone; a second opening keeps them.
TEST_F(ProgramTest, WindowsMakeTheirControlsWhenFirstOpened) {
  // The client area is taken before the window is opened, so the checks below look at the same
  // widget before and after its controls appear.
  QWidget* client = Windows().frmBruchU2->clientArea();
  // Before any opening neither window has made its controls: no input fields and no buttons.
  EXPECT_TRUE(client->findChildren<QLineEdit*>().isEmpty());
  EXPECT_TRUE(Windows().frmAuswertung->clientArea()->findChildren<QPushButton*>().isEmpty());

  // This item opens the unlike-denominators exercise window at level 2.
  clickMenu("menAddSubUU2");
  // Lets the menu command run before the window is inspected.
  ProcessEvents();
  // Cast so both sides compare as the same pointer type.
  ASSERT_EQ(openChildWindow(), static_cast<QWidget*>(Windows().frmBruchU2));
  const QList<QLineEdit*> fields = client->findChildren<QLineEdit*>();
  // The first opening creates exactly 12 input fields and the "btnWeiter" button.
  EXPECT_EQ(fields.size(), 12);
  EXPECT_FALSE(client->findChildren<QPushButton*>(QStringLiteral("btnWeiter")).isEmpty());

  // The window is closed and events run, so it is hidden before it is opened again through the
  // level-1 item.
  Windows().frmBruchU2->close();
  ProcessEvents();
  clickMenu("menAddSubUU1");
  ProcessEvents();
  // Equal pointer lists mean the same field objects, in the same order, are still there: the
  // controls are not made again.
  EXPECT_EQ(client->findChildren<QLineEdit*>(), fields);
}

// One row of the table below: the object name of a menu action, the window it must open, and a
// check of the selection globals afterwards.
struct MenuCommand {
  const char* item;
  const char* window;  // object name of the window that opens
  std::function<bool()> selectionHolds;
};

// Clicks every listed command in turn, checks the opened window, its selection and its modality,
// then closes it and checks the main window comes back.
TEST_F(ProgramTest, EveryMenuCommandOpensItsWindowWithItsSelection) {
  // Rows whose check is simply true set no selection value that this test inspects.
  const std::vector<MenuCommand> commands{
      {"menBegriffeT", "frmBegriffe", [] { return selConceptTopic == 1; }},
      {"menBegriffeP", "frmBegriffe", [] { return selConceptTopic == 2; }},
      {"menBegriffeB", "frmBegriffe", [] { return selConceptTopic == 3; }},
      {"menFormelnT", "frmFormeln", [] { return selFormulaTopic == 1; }},
      {"menFormelnP", "frmFormeln", [] { return selFormulaTopic == 2; }},
      {"menEinsetzenM", "frmEinsetzenM", [] { return true; }},
      {"menAddSubbM", "frmAddSubM", [] { return true; }},
      {"menPolyMonM", "frmPolynomeM", [] { return selPolyExample == 1; }},
      {"menPolyPolyM", "frmPolynomeM", [] { return selPolyExample == 2; }},
      {"menBinomeM", "frmPolynomeM", [] { return selPolyExample == 3; }},
      {"menErgaenzenM", "frmPolynomeM", [] { return selPolyExample == 4; }},
      {"menHeraushebenM", "frmPolynomeM", [] { return selPolyExample == 5; }},
      {"menStufe1E", "frmEinsetzenU", [] { return selSubstLevel == 1; }},
      {"menStufe3E", "frmEinsetzenU", [] { return selSubstLevel == 3; }},
      {"menStufe2AS", "frmAddSubU", [] { return selLikeTermsLevel == 2; }},
      {"menStufe1Mon", "frmPolynomeU", [] { return selPolyExercise == 1 && selLevel == 1; }},
      {"menStufe2Poly", "frmPolynomeU", [] { return selPolyExercise == 2 && selLevel == 2; }},
      {"menStufe3Bin", "frmPolynomeU", [] { return selPolyExercise == 3 && selLevel == 3; }},
      {"menStufe2Heraus", "frmPolynomeU", [] { return selPolyExercise == 5 && selLevel == 2; }},
      {"menStufe3Erg", "frmErgaenzen", [] { return selLevel == 3; }},
      {"menPotMultM", "frmPotenzenM", [] { return selPowerExample == 1; }},
      {"menPotDivM", "frmPotenzenM", [] { return selPowerExample == 2; }},
      {"menPotPotM", "frmPotenzenM", [] { return selPowerExample == 3; }},
      {"menAddSubPotM", "frmPotenzenM", [] { return selPowerExample == 4; }},
      {"menStufe2Mult", "frmPotenzenU",
       [] { return selPowerMultLevel == 2 && selPowerAddSubLevel == 0; }},
      {"menStufe3PAS", "frmPotenzenU",
       [] { return selPowerAddSubLevel == 3 && selPowerMultLevel == 0; }},
      {"menStufe1Div", "frmDivPotU",
       [] { return selPowerDivLevel == 1 && selPowerRaiseLevel == 0; }},
      {"menStufe2Pot", "frmDivPotU",
       [] { return selPowerRaiseLevel == 2 && selPowerDivLevel == 0; }},
      {"menDefmengeM", "frmBruchM", [] { return selFractionExample == 1; }},
      {"menKuerzenM", "frmBruchM", [] { return selFractionExample == 2; }},
      {"menKgvM", "frmBruchM", [] { return selFractionExample == 3; }},
      {"menAddSubM1", "frmBruchM", [] { return selFractionExample == 4; }},
      {"menAddSubM2", "frmBruchM", [] { return selFractionExample == 5; }},
      {"menMultM", "frmBruchM", [] { return selFractionExample == 6; }},
      {"menDivM", "frmBruchM", [] { return selFractionExample == 7; }},
      {"menTermDivM", "frmBruchM", [] { return selFractionExample == 8; }},
      {"menDefmengeU", "frmBruchU", [] { return selFractionExercise == 1; }},
      {"menKuerzenU", "frmBruchU", [] { return selFractionExercise == 2; }},
      {"menKgvU", "frmBruchU", [] { return selFractionExercise == 3; }},
      {"menAddSubGU", "frmBruchU", [] { return selFractionExercise == 4 && selLevel == 1; }},
      {"menStufe2MultB", "frmBruchU", [] { return selFractionExercise == 5 && selLevel == 2; }},
      {"menStufe3DivB", "frmBruchU", [] { return selFractionExercise == 6 && selLevel == 3; }},
      {"menAddSubUU2", "frmBruchU2", [] { return selLevel == 2; }},
      // The long-division window has made its division: it waits for answers.
      {"menStufe2DivTB", "frmBruchU3", [] { return selLevel == 2 && DivisionItemReady; }},
      {"menStufe3DivTB", "frmBruchU3", [] { return selLevel == 3 && DivisionItemReady; }},
  };
  for (const MenuCommand& command : commands) {
    // Tags any failure in this pass with the menu item's name.
    SCOPED_TRACE(command.item);
    clickMenu(command.item);
    QWidget* opened = openChildWindow();
    // Stops the test at the first command that opens nothing, as the checks below would
    // dereference a null pointer.
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->objectName(), QString::fromLatin1(command.window));
    EXPECT_TRUE(command.selectionHolds());
    // Every window opened here is application modal, so the learner cannot reach the main window
    // while it is open.
    EXPECT_EQ(opened->windowModality(), Qt::ApplicationModal);
    const bool formulaSheet = opened->objectName() == "frmFormeln";
    // Only the formula sheet leaves the main window showing; every other command hides it while
    // its window is open.
    EXPECT_EQ(mainWindow().isVisible(), formulaSheet);

    opened->close();
    // Closing takes effect once events run; the visibility checks depend on that.
    ProcessEvents();
    EXPECT_FALSE(opened->isVisible());
    EXPECT_TRUE(mainWindow().isVisible());
  }
}

// Dividing by terms at level 1 opens the general fraction exercise window as exercise 7, not the
// long-division window that levels 2 and 3 open.
TEST_F(ProgramTest, DividingByTermsAtStufe1OpensTheFractionWindowKeepingTheLevel) {
  // Level 3 is set beforehand to show this command leaves the level unchanged while the window
  // title still says level 1.
  selLevel = 3;
  clickMenu("menStufe1DivTB");
  QWidget* opened = openChildWindow();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->objectName(), "frmBruchU");
  EXPECT_EQ(selFractionExercise, 7);
  EXPECT_EQ(selLevel, 3);
  EXPECT_EQ(opened->windowTitle(),
            "Übungsbeispiele: Bruchterme – Dividieren durch eingliedrige Terme (Stufe 1)");
}

// Closing the power window clears its multiplication level, so a later add/subtract opening is not
// mixed with it.
TEST_F(ProgramTest, ClosingResetsTheModeOfThePowerWindow) {
  clickMenu("menStufe2Mult");
  QWidget* powers = openChildWindow();
  ASSERT_NE(powers, nullptr);
  EXPECT_EQ(powers->windowTitle(), "Übungsbeispiele Potenzen – Multiplizieren (Stufe 2)");
  powers->close();
  ProcessEvents();
  // The multiplication level is 0 once the window has closed.
  EXPECT_EQ(selPowerMultLevel, 0);

  // After the reset only the add/subtract level is set (1), and the title shows that mode rather
  // than multiplication.
  clickMenu("menStufe1PAS");
  EXPECT_EQ(selPowerAddSubLevel, 1);
  EXPECT_EQ(selPowerMultLevel, 0);
  EXPECT_EQ(openChildWindow()->windowTitle(),
            "Übungsbeispiele Potenzen – Addieren und Subtrahieren (Stufe 1)");
}

// The window's own "Schließen" menu item closes it like the title-bar button, shows the main
// window again and clears the substitution level.
TEST_F(ProgramTest, ClosingByTheMenuItemSchliessenReturnsToTheMainWindow) {
  clickMenu("menStufe1E");
  auto* opened = qobject_cast<KalkoraWindow*>(openChildWindow());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->windowTitle(), "Übungsbeispiele: Werte einsetzen (Stufe 1)");
  // The action is looked up by object name under the window's own menu bar.
  auto* schliessen = opened->mainMenu()->findChild<QAction*>("menSchliessen");
  ASSERT_NE(schliessen, nullptr);
  EXPECT_EQ(schliessen->text(), "Schließen");
  // Fires the action as if the learner had chosen it.
  schliessen->trigger();
  ProcessEvents();
  EXPECT_FALSE(opened->isVisible());
  EXPECT_TRUE(mainWindow().isVisible());
  EXPECT_EQ(selSubstLevel, 0);
}

TEST_F(ProgramTest, MainWindowActivationClearsTheTwoModeSelections) {
  // Every selection is given a non-zero value first, so the checks below show which ones
  // activation clears.
  selSubstLevel = selPowerMultLevel = selPowerAddSubLevel = 2;
  selPolyExample = selPowerDivLevel = selPowerRaiseLevel = selPolyExercise = 3;
  selLevel = selLikeTermsLevel = selFractionExercise = 2;
  // Activating the main window resets seven of the selections.
  mainWindow().FormActivate();
  // The seven were set to 2 or 3, so their sum is 0 only if each one was cleared.
  EXPECT_EQ(selSubstLevel + selPowerMultLevel + selPowerAddSubLevel + selPolyExample +
                selPowerDivLevel + selPowerRaiseLevel + selPolyExercise,
            0);
  // These keep their last value.
  EXPECT_EQ(selLevel, 2);
  EXPECT_EQ(selLikeTermsLevel, 2);
  EXPECT_EQ(selFractionExercise, 2);
}

TEST_F(ProgramTest, A1024By768ScreenMaximisesTheWindows) {
  // The screen size is set before activation because the screen check runs when the main window is
  // activated.
  SetScreenSizeForTesting(QSize(1024, 768));
  mainWindow().FormActivate();
  // Only a screen of exactly 1024 by 768 sets FullScreen and maximises the main window.
  EXPECT_TRUE(FullScreen);
  EXPECT_TRUE(mainWindow().windowState() & Qt::WindowMaximized);

  clickMenu("menStufe2AS");
  QWidget* exercise = openChildWindow();
  ASSERT_NE(exercise, nullptr);
  // Exercise windows follow the main window and open maximised too.
  EXPECT_TRUE(exercise->windowState() & Qt::WindowMaximized);
  exercise->close();
  ProcessEvents();

  clickMenu("menFormelnT");  // the formula sheet is never maximised
  QWidget* formulas = openChildWindow();
  ASSERT_NE(formulas, nullptr);
  EXPECT_FALSE(formulas->windowState() & Qt::WindowMaximized);
}

TEST_F(ProgramTest, OtherScreenSizesKeepTheDesignedSizes) {
  // A larger and a smaller screen, plus one only a pixel taller than 1024 by 768, show the match
  // is exact rather than a threshold.
  for (const QSize screen : {QSize(1280, 1024), QSize(800, 600), QSize(1024, 769)}) {
    SetScreenSizeForTesting(screen);
    mainWindow().FormActivate();
    EXPECT_FALSE(FullScreen);
    EXPECT_FALSE(mainWindow().windowState() & Qt::WindowMaximized);
    EXPECT_EQ(mainWindow().clientArea()->size(), QSize(1016, 722));
    clickMenu("menStufe1AS");
    QWidget* exercise = openChildWindow();
    ASSERT_NE(exercise, nullptr);
    EXPECT_FALSE(exercise->windowState() & Qt::WindowMaximized);
    // The cast is needed to reach the client area, which plain QWidget lacks.
    EXPECT_EQ(qobject_cast<KalkoraWindow*>(exercise)->clientArea()->size(), QSize(1016, 722));
    // Each exercise window is closed before the next screen size is tried.
    exercise->close();
    ProcessEvents();
  }
}

TEST_F(ProgramTest, BeendenClosesTheMainWindow) {
  // The main window is already hidden when this returns, without any events being run.
  clickMenu("Beenden");
  EXPECT_FALSE(mainWindow().isVisible());
}

}  // namespace
}  // namespace kalkora
