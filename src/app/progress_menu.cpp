/*
 * Builds the "Fortschritt" menu on the main window's menu bar and routes its three items. The
 * learner dialog and the progress window are each made on first use and kept as long as the menu,
 * while the export dialog is opened anew on each click. The progress window gets two opener
 * callbacks that look up a command by object name in the same bar and trigger it, so it can start
 * an exercise or worked examples without knowing the other windows. The middle item's caption is
 * read from the store each time the menu is about to show, and whenever the learner dialog reports
 * changed learners.
 */
#include "app/progress_menu.h"

#include <QMenu>

#include "app/progress_commands.h"
#include "frame/kalkora_window.h"
#include "progress/windows/learner_dialog.h"
#include "progress/windows/progress_window.h"
#include "progress/windows/results_export_dialog.h"

namespace kalkora {
namespace {

// Gives the new action an object name, so that a findChild search of the bar, as in runCommand,
// can reach it.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  return item;
}

}  // namespace

ProgressMenu::ProgressMenu(KalkoraWindow& main, QMenuBar& bar, progress::ProgressStore& store)
    : main_(main), bar_(bar), store_(store) {
  QMenu* menu = bar.addMenu(QStringLiteral("Fortschritt"));
  menu->setObjectName("menFortschritt");
  // The menu's own action carries the same name as the menu, so a search of the bar for a QAction
  // of that name finds the top-level entry too.
  menu->menuAction()->setObjectName("menFortschritt");
  connect(AddItem(menu, "menLernende", QStringLiteral("Lernende wählen …")), &QAction::triggered,
          this, [this] { menLernendeClick(); });
  menFortschrittAnzeigen_ =
      AddItem(menu, "menFortschrittAnzeigen", QStringLiteral("Fortschritt anzeigen"));
  connect(menFortschrittAnzeigen_, &QAction::triggered, this, [this] { menFortschrittClick(); });
  connect(AddItem(menu, "menExportieren", QStringLiteral("Ergebnisse exportieren …")),
          &QAction::triggered, this, [this] { menExportierenClick(); });
  connect(menu, &QMenu::aboutToShow, this, [this] { showChosenLearner(); });
}

ProgressMenu::~ProgressMenu() = default;

QString ProgressMenu::ShowProgressCaption(const QString& learner) {
  QString name = learner;
  name.replace(u'&', QStringLiteral("&&"));  // a name's "&" marks no shortcut
  return QStringLiteral("Fortschritt von %1 anzeigen").arg(name);
}

void ProgressMenu::showChosenLearner() {
  const std::optional<progress::Learner> learner = store_.chosenLearner();
  menFortschrittAnzeigen_->setText(learner ? ShowProgressCaption(learner->name)
                                           : QStringLiteral("Fortschritt anzeigen"));
}

void ProgressMenu::menLernendeClick() {
  if (!frmLernende_) {
    // The connection is made only here, together with the dialog, so repeated clicks add no
    // duplicate handlers.
    frmLernende_ = std::make_unique<TfrmLernende>(&main_, store_);
    connect(frmLernende_.get(), &TfrmLernende::learnersChanged, this,
            [this] { showChosenLearner(); });
  }
  frmLernende_->showLearners();
  frmLernende_->show();
  frmLernende_->raise();
  frmLernende_->activateWindow();
}

void ProgressMenu::menFortschrittClick() {
  if (!frmFortschritt_) {
    TfrmFortschritt::Openers openers;
    openers.exercise = [this](progress::ExerciseRow row) { runCommand(ExerciseCommand(row)); };
    openers.examples = [this](std::string_view kind) { runCommand(ExamplesCommand(kind)); };
    // The openers capture this menu, so they can run a command only while the menu exists.
    frmFortschritt_ = std::make_unique<TfrmFortschritt>(store_, std::move(openers));
  }
  main_.openModal(*frmFortschritt_);
}

void ProgressMenu::menExportierenClick() { OpenResultsExportDialog(&main_, store_); }

void ProgressMenu::runCommand(const QString& name) {
  // A name with no matching action in the bar does nothing.
  if (auto* command = bar_.findChild<QAction*>(name)) command->trigger();
}

}  // namespace kalkora
