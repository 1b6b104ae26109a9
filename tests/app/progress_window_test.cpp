// The progress window with a learner's runs over several days, written through the store with
// chosen times: the table of every row, the plot of the selected row with a dot per run and a
// trend only through three runs or more, the most frequent errors of the last 30 days with
// their hints and the worked examples they open, and the row to practise next, which its
// button opens. Used with the keyboard.

#include <gtest/gtest.h>

#include <QDateTime>
#include <atomic>
#include <memory>

#include "app/progress_commands.h"
#include "app/window_set.h"
#include "diagnosis/hints.h"
#include "frame/information_box.h"
#include "frame/palette.h"
#include "keyboard_learner.h"
#include "program_test.h"
#include "progress/progress_store.h"
#include "progress/windows/mistake_hints.h"
#include "progress/windows/progress_window.h"
#include "progress/windows/rating_colours.h"
#include "progress/windows/run_plot_picture.h"
#include "recorder_spy.h"

namespace kalkora {
namespace {

using progress::ExerciseRow;
using test::Activate;
using test::Press;
using test::ProcessEvents;

constexpr qint64 kHour = 60 * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;

const ExerciseRow kEinsetzen1{"terme-einsetzen", 1};
const ExerciseRow kEinsetzen2{"terme-einsetzen", 2};
const ExerciseRow kBinome2{"terme-binome", 2};

// Noon of a December day of 2026 in the machine's own time zone, where the window counts days.
qint64 Noon(int day) { return QDateTime(QDate(2026, 12, day), QTime(12, 0)).toMSecsSinceEpoch(); }

int RowIndex(ExerciseRow row) {
  const auto rows = progress::ExerciseRows();
  return static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
}

class ProgressWindowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    qputenv("USER", "Mia");
    now_->store(Noon(10));
    ProgramTest::SetUp();
    SetInformationBoxForTesting([](const QString&) {});
    Activate(&mainWindow());
  }
  void TearDown() override {
    SetInformationBoxForTesting({});
    ProgramTest::TearDown();
  }

  // The program's store tells the time the test sets: 10 December 2026, noon.
  progress::StoreSettings storeSettings() const override {
    progress::StoreSettings settings = ProgramTest::storeSettings();
    settings.clock = [now = now_] { return now->load(); };
    return settings;
  }

  // A run of the chosen learner ended at `ended` with `percentage` (a multiple of 5: 20
  // attempts), its wrong answers with the codes given, judged in the minutes before.
  void keep(ExerciseRow row, qint64 ended, int percentage,
            const std::vector<std::string>& codes = {}) {
    auto clock = std::make_shared<std::atomic<qint64>>(ended - kHour);
    progress::StoreSettings settings = ProgramTest::storeSettings();
    settings.clock = [clock] { return clock->load(); };
    progress::ProgressStore writer(settings);
    writer.runStarted({"frmTest", row.kind, row.level});
    for (const std::string& code : codes) {
      clock->fetch_add(60 * 1000);
      ASSERT_TRUE(writer.recordAnswer({1, 1, practice::Verdict::WrongFirst, code}).get());
    }
    clock->store(ended);
    writer.runEnded({static_cast<float>(percentage) / 5.0f, 20, true});
  }

  // Opens the window from the menu with the keyboard.
  TfrmFortschritt* open() {
    test::OpenMenuBarMenu(*mainWindow().mainMenu(), "Fortschritt");
    test::Choose("Fortschritt von Mia anzeigen", Qt::Key_Return);
    auto* window = qobject_cast<TfrmFortschritt*>(openChildWindow());
    if (window != nullptr) Activate(window);
    return window;
  }

  // Pixels of a colour in the plot, and the leftmost column that has one.
  struct Found {
    int pixels = 0;
    int left = -1;
  };
  static Found InPlot(const TfrmFortschritt& window, const QColor& colour) {
    const QImage plot = window.plotBox()->grab().toImage();
    Found found;
    for (int x = 0; x < plot.width(); ++x) {
      for (int y = 0; y < plot.height(); ++y) {
        if (plot.pixelColor(x, y).rgb() != colour.rgb()) continue;
        ++found.pixels;
        if (found.left < 0) found.left = x;
      }
    }
    return found;
  }

  std::shared_ptr<std::atomic<qint64>> now_ = std::make_shared<std::atomic<qint64>>(0);
};

// Three runs of Einsetzen, Stufe 2, on the 1st, 3rd and 6th; two of Stufe 1 on the 2nd and 4th.
TEST_F(ProgressWindowTest, TheTableAndThePlotShowTheRunsOverSeveralDays) {
  keep(kEinsetzen2, Noon(1), 40);
  keep(kEinsetzen1, Noon(2), 95);
  keep(kEinsetzen2, Noon(3), 55);
  keep(kEinsetzen1, Noon(4), 60);
  keep(kEinsetzen2, Noon(6), 70);
  TfrmFortschritt* window = open();
  ASSERT_NE(window, nullptr);

  QTableWidget& table = *window->table();
  const int row2 = RowIndex(kEinsetzen2);
  EXPECT_EQ(table.item(row2, 3)->text(), "3");
  EXPECT_EQ(table.item(row2, 4)->text(), "70 %");  // the last
  EXPECT_EQ(table.item(row2, 5)->text(), "70 %");  // the best
  EXPECT_EQ(table.item(row2, 4)->background().color(), RatingColour(70));
  const int row1 = RowIndex(kEinsetzen1);
  EXPECT_EQ(table.item(row1, 4)->text(), "60 %");
  EXPECT_EQ(table.item(row1, 5)->text(), "95 %");
  EXPECT_EQ(table.item(row1, 5)->background().color(), RatingColour(95));
  EXPECT_NE(RatingColour(95), RatingColour(60));

  // Stufe 2 was practised last: its runs are plotted, a dot each in its band's colour, from
  // left to right in the order of the days, with a trend through the three.
  EXPECT_EQ(table.currentRow(), row2);
  EXPECT_EQ(window->plotCaption()->text(), "Terme – Einsetzen (Stufe 2)");
  ASSERT_EQ(window->plottedRuns().size(), 3u);
  const Found first = InPlot(*window, RatingColour(40));
  const Found second = InPlot(*window, RatingColour(55));
  const Found third = InPlot(*window, RatingColour(70));
  EXPECT_GT(first.pixels, 40);
  EXPECT_GT(second.pixels, 40);
  EXPECT_GT(third.pixels, 40);
  EXPECT_LT(first.left, second.left);
  EXPECT_LT(second.left, third.left);
  // Days 1 … 6 on the axis: 1st, 3rd and 6th in the middle of their days.
  const QRect area = RunPlotArea(window->plotBox()->size());
  EXPECT_NEAR(first.left + 5, area.left() + area.width() * 0.5 / 6, 2);
  EXPECT_NEAR(third.left + 5, area.left() + area.width() * 5.5 / 6, 2);
  EXPECT_GT(InPlot(*window, palette::palViolet).pixels, 20);
  ASSERT_FALSE(window->plot().named.empty());
  EXPECT_EQ(progress::AxisDayText(window->plot(), window->plot().named.front()), "01.12.");

  // Up selects Stufe 1: two runs, no trend.
  ASSERT_EQ(QApplication::focusWidget(), &table);
  Press(Qt::Key_Up);
  EXPECT_EQ(table.currentRow(), row1);
  EXPECT_EQ(window->plotCaption()->text(), "Terme – Einsetzen (Stufe 1)");
  EXPECT_EQ(window->plottedRuns().size(), 2u);
  EXPECT_GT(InPlot(*window, RatingColour(95)).pixels, 40);
  EXPECT_EQ(InPlot(*window, palette::palViolet).pixels, 0);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(mainWindow().isVisible());
}

// The errors of the last 30 days by frequency, each with its hint and where it was made last;
// an error of longer ago is left out. Its button opens the worked examples of that kind.
TEST_F(ProgressWindowTest, FrequentErrorsShowTheirHintsAndOpenTheWorkedExamples) {
  keep(kEinsetzen1, Noon(10) - 40 * kDay, 30,
       {"vorzeichen", "vorzeichen", "vorzeichen", "vorzeichen", "vorzeichen"});  // too long ago
  keep(kEinsetzen1, Noon(2), 50, {"koeffizient", "einsetzen-vorrang"});
  keep(kBinome2, Noon(5), 60, {"binom-mittelglied-fehlt", "binom-mittelglied-fehlt"});
  keep(kBinome2, Noon(8), 70, {"binom-mittelglied-fehlt", "einsetzen-vorrang"});
  TfrmFortschritt* window = open();
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(window->mistakeLabel(1)->text(),
            MistakeHint("binom-mittelglied-fehlt") +
                "\n3-mal, zuletzt bei Terme – Formeln für Binome (Stufe 2)");
  EXPECT_EQ(window->mistakeLabel(2)->text(),
            MistakeHint("einsetzen-vorrang") +
                "\n2-mal, zuletzt bei Terme – Formeln für Binome (Stufe 2)");
  EXPECT_EQ(window->mistakeLabel(3)->text(),
            MistakeHint("koeffizient") + "\n1-mal, zuletzt bei Terme – Einsetzen (Stufe 1)");
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(window->examplesButton(n)->isVisible()) << n;

  // Tab from the table reaches the first error's button; Enter opens the worked examples of
  // the binomial formulas in place of the progress window.
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window->examplesButton(1));
  Press(Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
  QWidget* examples = openChildWindow();
  ASSERT_NE(examples, nullptr);
  EXPECT_EQ(examples->objectName(), "frmPolynomeM");
  EXPECT_TRUE(examples->windowTitle().contains("Binom")) << examples->windowTitle().toStdString();
  EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(ProgressWindowTest, WithoutErrorsTheWindowSaysSoAndOffersNoExamples) {
  keep(kEinsetzen1, Noon(2), 100);
  TfrmFortschritt* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mistakeLabel(1)->text(),
            "In den letzten 30 Tagen wurde in deinen Antworten kein typischer Fehler erkannt.");
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(window->examplesButton(n)->isVisible()) << n;
}

// Einsetzen, Stufe 1, mastered with 90 %: the next level is suggested, and "Üben" opens it.
TEST_F(ProgressWindowTest, ThePractiseButtonOpensTheSuggestedExercise) {
  keep(kEinsetzen1, Noon(3), 90);
  TfrmFortschritt* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->suggestionLabel()->text(),
            "Terme – Einsetzen (Stufe 2)\n\nDie Stufe davor hast du zuletzt mit 90 % geschafft: "
            "Probier die nächste!");
  ASSERT_TRUE(window->practiseButton()->isVisible());
  Press(Qt::Key_Tab);  // no error was found: the first control after the table is "Üben"
  ASSERT_EQ(QApplication::focusWidget(), window->practiseButton());
  Press(Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
  QWidget* exercise = openChildWindow();
  ASSERT_NE(exercise, nullptr);
  EXPECT_EQ(exercise->objectName(), "frmEinsetzenU");
  EXPECT_EQ(exercise->windowTitle(), "Übungsbeispiele: Werte einsetzen (Stufe 2)");
}

TEST_F(ProgressWindowTest, BeforeTheFirstEvaluationNothingIsSuggested) {
  TfrmFortschritt* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->practiseButton()->isVisible());
  EXPECT_TRUE(window->plottedRuns().empty());
  EXPECT_EQ(window->table()->currentRow(), 0);
  EXPECT_EQ(window->table()->item(0, 4)->text(), "–");
}

// The progress window opens each row's exercise by the command of the exercise menus at that
// row's place, and each kind's worked examples by the command at the kind's place in the
// worked-example menus: walked here as a learner finds them.
std::vector<QAction*> Leaves(const QMenuBar& bar, std::initializer_list<const char*> menus) {
  std::vector<QAction*> leaves;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      if (item->menu() != nullptr) {
        walk(item->menu());
      } else {
        leaves.push_back(item);
      }
    }
  };
  for (const char* name : menus) walk(bar.findChild<QMenu*>(name));
  return leaves;
}

TEST_F(ProgressWindowTest, EveryRowAndKindHasTheCommandAtItsPlaceInTheMenus) {
  const QMenuBar& bar = *mainWindow().mainMenu();
  const std::vector<QAction*> exercises = Leaves(bar, {"menTermU", "menPotenzU", "menBruchU"});
  const auto rows = progress::ExerciseRows();
  ASSERT_EQ(exercises.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(ExerciseCommand(rows[i]), exercises[i]->objectName()) << rows[i].kind;
  }
  const std::vector<QAction*> examples = Leaves(bar, {"menTermM", "menPotenzM", "menBruchM"});
  const auto kinds = worksheet::WorksheetKinds();
  ASSERT_EQ(examples.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(ExamplesCommand(kinds[i].id), examples[i]->objectName()) << kinds[i].id;
  }
  EXPECT_EQ(ExerciseCommand({"terme-einsetzen", 4}), QString());
  EXPECT_EQ(ExamplesCommand("terme"), QString());
}

// The hints as the window shows them, with nothing of one answer: no place-holder is left, no
// part is empty.
TEST(MistakeHints, EveryCodeHasAWholeHint) {
  for (const diagnosis::CodeHint& entry : diagnosis::CodeHints()) {
    const QString hint = MistakeHint(entry.code);
    SCOPED_TRACE(std::string(entry.code));
    EXPECT_FALSE(hint.isEmpty());
    EXPECT_FALSE(hint.contains(u'{'));
    EXPECT_FALSE(hint.contains(": .")) << hint.toStdString();
    EXPECT_FALSE(hint.contains("  ")) << hint.toStdString();
    EXPECT_TRUE(hint.endsWith(u'.') || hint.endsWith(u'?') || hint.endsWith(u'!'))
        << hint.toStdString();
  }
  EXPECT_EQ(MistakeHint("kein-code"), QString());
}

}  // namespace
}  // namespace kalkora
