// The learner's progress from the menu "Fortschritt", used without the mouse: a practice run
// answered and evaluated appears in the progress window's table and plot; a run left before
// the evaluation is exported as unfinished; another learner chosen changes the menu item and
// the window; deleting a learner asks first.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/progress_menu.h"
#include "app/window_set.h"
#include "exercise_test.h"
#include "frame/information_box.h"
#include "keyboard_learner.h"
#include "practice/evaluation.h"
#include "practice/evaluation_window.h"
#include "progress/windows/learner_dialog.h"
#include "progress/windows/progress_window.h"
#include "progress/windows/rating_colours.h"
#include "progress/windows/run_plot_picture.h"

namespace kalkora {
namespace {

using test::Activate;
using test::Press;
using test::ProcessEvents;
using test::Type;

class ProgressMenuTest : public test::ExerciseTest {
 protected:
  void SetUp() override {
    qputenv("USER", "Mia");
    ExerciseTest::SetUp();
    TfrmAuswertung::SetStepIntervalForTesting(0);
    SetInformationBoxForTesting([this](const QString& text) { information << text; });
    Activate(&mainWindow());
  }
  void TearDown() override {
    SetInformationBoxForTesting({});
    TfrmAuswertung::SetStepIntervalForTesting(100);
    ExerciseTest::TearDown();
  }

  QMenuBar& bar() const { return *mainWindow().mainMenu(); }
  QAction& showProgressItem() const { return *bar().findChild<QAction*>("menFortschrittAnzeigen"); }

  // Substitution, Stufe 2, from the menu: in each pass items 1 … 4 right and item 5 wrong
  // twice, `passes` passes; after the third the evaluation is opened and closed.
  void practise(int passes) {
    ASSERT_NO_FATAL_FAILURE(test::ChooseFromMenus(
        bar(), {"Terme", QString::fromUtf8("Übungsbeispele"), "Einsetzen", "Stufe 2"}));
    exercise = qobject_cast<ExerciseWindow*>(openChildWindow());
    ASSERT_NE(exercise, nullptr);
    Activate(exercise);
    for (int pass = 1; pass <= passes; ++pass) {
      for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), exercise->answerField(i));
        const QString right = rightTexts(i).front();
        if (i == 5) {
          Type(right + "7");
          Press(Qt::Key_Return);
          Press(Qt::Key_Backspace);
        }
        Type(right);
        Press(Qt::Key_Return);
      }
      if (pass < 3) {
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "btnWeiter");
        if (pass < passes) Press(Qt::Key_Return);
      }
    }
    if (passes == 3) {
      ASSERT_EQ(QApplication::focusWidget()->objectName(), "btnAuswertung");
      Press(Qt::Key_Return);
      TfrmAuswertung& evaluation = *Windows().frmAuswertung;
      Activate(&evaluation);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !evaluation.countUpRunning(); }, 5000));
      EXPECT_EQ(evaluation.findChild<QLabel*>("pnlRichtig")->text(), "12,0 / 18");
      Press(Qt::Key_Escape);
      Activate(exercise);
    }
    Press(Qt::Key_Escape);  // the exercise closes, the main window is back
    ASSERT_TRUE(mainWindow().isVisible());
    exercise = nullptr;
    Activate(&mainWindow());
  }

  TfrmFortschritt* openProgressWindow(const QString& learner) {
    test::OpenMenuBarMenu(bar(), "Fortschritt");
    test::Choose(QStringLiteral("Fortschritt von %1 anzeigen").arg(learner), Qt::Key_Return);
    auto* window = qobject_cast<TfrmFortschritt*>(openChildWindow());
    if (window != nullptr) Activate(window);
    return window;
  }

  TfrmLernende* openLearnerDialog() {
    test::OpenMenuBarMenu(bar(), "Fortschritt");
    test::Choose(QString::fromUtf8("Lernende wählen …"), Qt::Key_Return);
    TfrmLernende* dialog = test::ShownDialog<TfrmLernende>("frmLernende");
    if (dialog != nullptr) Activate(dialog);
    return dialog;
  }

  // The names in the learner dialog's list.
  static QStringList Names(const TfrmLernende& dialog) {
    QStringList names;
    for (int i = 0; i < dialog.lstLernende->count(); ++i) {
      names << dialog.lstLernende->item(i)->text();
    }
    return names;
  }

  // The row of the table as shown: its cells' texts.
  static QStringList RowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column) {
      texts << table.item(row, column)->text();
    }
    return texts;
  }

  QStringList information;
};

constexpr int kEinsetzen2 = 1;  // its row in the table: after Einsetzen, Stufe 1

// 12 points in 18 attempts: 66,7 %, shown as 67 % in the colour of its band.
TEST_F(ProgressMenuTest, AnEvaluatedRunAppearsInTheTableAndThePlot) {
  ASSERT_NO_FATAL_FAILURE(practise(3));
  TfrmFortschritt* window = openProgressWindow("Mia");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(mainWindow().isVisible());
  EXPECT_EQ(window->titleLabel()->text(), "Fortschritt von Mia");

  QTableWidget& table = *window->table();
  EXPECT_EQ(RowTexts(table, kEinsetzen2),
            (QStringList{"Terme", "Einsetzen", "2", "1", "67 %", "67 %"}));
  EXPECT_EQ(table.item(kEinsetzen2, 4)->background().color(), RatingColour(67));
  EXPECT_EQ(RowTexts(table, 0), (QStringList{"Terme", "Einsetzen", "1", "0", "–", "–"}));
  // The row practised last is selected, its run in the plot: one dot in its band's colour,
  // 67 % of the way up the plot's area.
  EXPECT_EQ(table.currentRow(), kEinsetzen2);
  EXPECT_EQ(window->plotCaption()->text(), "Terme – Einsetzen (Stufe 2)");
  ASSERT_EQ(window->plottedRuns().size(), 1u);
  const QImage plot = window->plotBox()->grab().toImage();
  int dotPixels = 0;
  int dotTop = plot.height();
  int dotBottom = 0;
  for (int y = 0; y < plot.height(); ++y) {
    for (int x = 0; x < plot.width(); ++x) {
      if (plot.pixelColor(x, y) != RatingColour(67)) continue;
      ++dotPixels;
      dotTop = std::min(dotTop, y);
      dotBottom = std::max(dotBottom, y);
    }
  }
  EXPECT_GT(dotPixels, 40);  // a dot of radius 5
  const QRect area = RunPlotArea(window->plotBox()->size());
  const double expectedY = area.bottom() - 0.67 * (area.height() - 1);
  EXPECT_NEAR((dotTop + dotBottom) / 2.0, expectedY, 2.0);

  Press(Qt::Key_Escape);
  EXPECT_TRUE(mainWindow().isVisible());
}

// Two passes answered, then the window closed: the run is kept unfinished, and the export for
// the teacher, saved from the menu, says so.
TEST_F(ProgressMenuTest, ARunLeftBeforeTheEvaluationIsExportedAsUnfinished) {
  ASSERT_NO_FATAL_FAILURE(practise(2));
  test::OpenMenuBarMenu(bar(), "Fortschritt");
  test::Choose(QString::fromUtf8("Ergebnisse exportieren …"), Qt::Key_Return);
  const QPointer<QFileDialog> files = test::ShownDialog<QFileDialog>("dlgExportieren");
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->windowTitle(), "Ergebnisse exportieren");
  Activate(files);
  auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "kalkora-ergebnisse.csv");
  const QTemporaryDir folder;
  const QString path = folder.filePath("ergebnisse");  // the ending is added
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(path);
  Press(Qt::Key_Return);
  EXPECT_TRUE(files.isNull() || !files->isVisible());

  QFile csv(path + ".csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);  // the heading and the run
  const QStringList fields = lines[1].split(u';');
  ASSERT_EQ(fields.size(), 12);
  EXPECT_EQ(fields[0], "Mia");
  EXPECT_EQ(fields.mid(2, 3), (QStringList{"Terme", "Einsetzen", "2"}));
  EXPECT_EQ(fields.mid(5, 4), (QStringList{"8,0", "12", "67", "nein"}));  // 8 of 12: unfinished
  EXPECT_EQ(information,
            QStringList{QString::fromUtf8("Die Ergebnisse von einer Runde sind in „%1“ "
                                          "gespeichert.")
                            .arg(QDir::toNativeSeparators(path + ".csv"))});
}

// A learner added and chosen in "Lernende wählen …": the menu names them, and the progress
// window shows their progress, not the first learner's run.
TEST_F(ProgressMenuTest, ChoosingAnotherLearnerChangesTheMenuAndTheWindow) {
  ASSERT_NO_FATAL_FAILURE(practise(3));
  TfrmLernende* dialog = openLearnerDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Names(*dialog), QStringList{"Mia"});
  EXPECT_EQ(QApplication::focusWidget(), dialog->lstLernende);

  // Alt+N goes to the name field; Enter there adds the name, which is then selected.
  Press(Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), dialog->edtName);
  const QString name = QString::fromUtf8("Zoë & \"Ben\"; =1+1");
  Type(name);
  Press(Qt::Key_Return);
  EXPECT_EQ(Names(*dialog), (QStringList{"Mia", name}));
  EXPECT_EQ(dialog->lstLernende->currentItem()->text(), name);
  EXPECT_TRUE(dialog->edtName->text().isEmpty());
  EXPECT_TRUE(dialog->isVisible());
  // Added is not chosen: closed with Escape, the dialog leaves Mia chosen.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  Activate(&mainWindow());
  test::OpenMenuBarMenu(bar(), "Fortschritt");
  EXPECT_EQ(test::ShownCaption(showProgressItem()), "Fortschritt von Mia anzeigen");
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);

  // In the list, End selects the new name and Enter chooses it, closing the dialog.
  dialog = openLearnerDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), dialog->lstLernende);
  EXPECT_EQ(dialog->lstLernende->currentItem()->text(), "Mia");
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  Activate(&mainWindow());

  TfrmFortschritt* window = openProgressWindow(name);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->titleLabel()->text(), "Fortschritt von " + name);
  EXPECT_EQ(window->table()->item(kEinsetzen2, 3)->text(), "0");
  EXPECT_TRUE(window->plottedRuns().empty());
  Press(Qt::Key_Escape);
  Activate(&mainWindow());

  // Back to Mia: her run is there again.
  dialog = openLearnerDialog();
  ASSERT_NE(dialog, nullptr);
  Press(Qt::Key_Home);
  ASSERT_EQ(dialog->lstLernende->currentItem()->text(), "Mia");
  Press(Qt::Key_W, Qt::AltModifier);
  EXPECT_FALSE(dialog->isVisible());
  Activate(&mainWindow());
  window = openProgressWindow("Mia");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->table()->item(kEinsetzen2, 3)->text(), "1");
}

// "Löschen …" asks before it deletes: Escape keeps the learner, "Löschen" deletes them with
// their runs.
TEST_F(ProgressMenuTest, DeletingALearnerAsksFirst) {
  ASSERT_NO_FATAL_FAILURE(practise(3));
  TfrmLernende* dialog = openLearnerDialog();
  ASSERT_NE(dialog, nullptr);
  Press(Qt::Key_N, Qt::AltModifier);
  Type("Ben");
  Press(Qt::Key_Return);
  Press(Qt::Key_L, Qt::AltModifier);
  Press(Qt::Key_Home);  // Mia, whose run is kept
  ASSERT_EQ(dialog->lstLernende->currentItem()->text(), "Mia");

  Press(Qt::Key_S, Qt::AltModifier);
  QPointer<QMessageBox> question = dialog->confirmation();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->isVisible());
  EXPECT_EQ(question->text(), QString::fromUtf8("Sollen „Mia“ und alle Ergebnisse wirklich "
                                                "gelöscht werden? Das lässt sich nicht "
                                                "rückgängig machen."));
  Activate(question);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(question.isNull() || !question->isVisible());
  EXPECT_EQ(Names(*dialog), (QStringList{"Mia", "Ben"}));

  Activate(dialog);
  Press(Qt::Key_S, Qt::AltModifier);
  question = dialog->confirmation();
  ASSERT_NE(question, nullptr);
  Activate(question);
  // The default answer is "Abbrechen": Enter alone deletes nothing.
  Press(Qt::Key_Return);
  EXPECT_EQ(Names(*dialog), (QStringList{"Mia", "Ben"}));
  Activate(dialog);
  Press(Qt::Key_S, Qt::AltModifier);
  question = dialog->confirmation();
  ASSERT_NE(question, nullptr);
  Activate(question);
  Press(Qt::Key_L, Qt::AltModifier);  // "Löschen"
  EXPECT_EQ(Names(*dialog), QStringList{"Ben"});
  EXPECT_EQ(dialog->lblMeldung->text(),
            QString::fromUtf8("„Mia“ und alle Ergebnisse sind gelöscht."));

  // Ben is chosen now, and the progress of Mia is gone with her.
  Activate(dialog);
  Press(Qt::Key_Escape);
  Activate(&mainWindow());
  TfrmFortschritt* window = openProgressWindow("Ben");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->table()->item(kEinsetzen2, 3)->text(), "0");
}

// The selected learner gets the name typed with "Umbenennen"; a name is cut to 40 characters
// as it is typed, and a name taken or empty is refused with the reason.
TEST_F(ProgressMenuTest, RenamingKeepsNamesOfUpTo40Characters) {
  TfrmLernende* dialog = openLearnerDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->lstLernende->currentItem()->text(), "Mia");
  Press(Qt::Key_N, Qt::AltModifier);
  // 45 letters, the first of them outside the 16-bit range: 40 are kept.
  const QString letter = QString::fromUcs4(U"\U0001D4D0");  // MATHEMATICAL BOLD SCRIPT A
  Type(letter + QString(44, u'e'));
  EXPECT_EQ(dialog->edtName->text(), letter + QString(39, u'e'));
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(QString::fromUtf8("  Mía-Sophie Łukasiewicz  "));
  Press(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(Names(*dialog), QStringList{QString::fromUtf8("Mía-Sophie Łukasiewicz")});
  EXPECT_EQ(dialog->lblMeldung->text(),
            QString::fromUtf8("„Mia“ heißt jetzt „Mía-Sophie Łukasiewicz“."));

  Press(Qt::Key_U, Qt::AltModifier);  // the field is empty again
  EXPECT_EQ(dialog->lblMeldung->text(), "Bitte gib einen Namen ein.");
  Press(Qt::Key_N, Qt::AltModifier);
  Type("Ben");
  Press(Qt::Key_Return);
  Press(Qt::Key_N, Qt::AltModifier);
  Type("Ben");
  Press(Qt::Key_Return);
  EXPECT_EQ(dialog->lblMeldung->text(), "Diesen Namen gibt es schon.");
  EXPECT_EQ(Names(*dialog).size(), 2);

  // The renamed learner is still the chosen one: the menu shows the new name.
  Activate(dialog);
  Press(Qt::Key_Escape);
  Activate(&mainWindow());
  test::OpenMenuBarMenu(bar(), "Fortschritt");
  EXPECT_EQ(test::ShownCaption(showProgressItem()),
            QString::fromUtf8("Fortschritt von Mía-Sophie Łukasiewicz anzeigen"));
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
}

// A name's "&" is shown as it is written: it marks no shortcut in the menu.
TEST_F(ProgressMenuTest, TheMenuShowsANameAsItIsWritten) {
  EXPECT_EQ(ProgressMenu::ShowProgressCaption("Tom & Jerry"),
            "Fortschritt von Tom && Jerry anzeigen");
  EXPECT_EQ(ProgressMenu::ShowProgressCaption("&&"), "Fortschritt von &&&& anzeigen");
}

}  // namespace
}  // namespace kalkora
