#pragma once
// frmLernende, the dialog "Lernende wählen": the learners of this computer account in a list,
// the chosen one selected. A learner is chosen with "Wählen" (or Enter in the list), which
// closes the dialog; a name typed into the field is added with "Hinzufügen" (or Enter in the
// field) or given to the selected learner with "Umbenennen"; "Löschen …" deletes the selected
// learner with all their results after asking. Names hold at most 40 characters, any
// characters; what goes wrong is said under the list.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

#include "progress/progress_store.h"

namespace kalkora {

class TfrmLernende : public QDialog {
  Q_OBJECT

 public:
  TfrmLernende(QWidget* parent, progress::ProgressStore& store);

  // Shows the learners as the store has them, the chosen one selected, the field empty.
  void showLearners();

  QListWidget* lstLernende = nullptr;
  QLineEdit* edtName = nullptr;
  QPushButton* btnWaehlen = nullptr;
  QPushButton* btnHinzufuegen = nullptr;
  QPushButton* btnUmbenennen = nullptr;
  QPushButton* btnLoeschen = nullptr;
  QPushButton* btnSchliessen = nullptr;
  QLabel* lblMeldung = nullptr;  // what was done last, or why not
  // The question before deleting while it is open; null otherwise.
  QMessageBox* confirmation() const { return confirmation_; }

 protected:
  // Enter presses the focused button and otherwise only what the list and the field do with
  // it: no button stands in as the dialog's default.
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // A learner was chosen, renamed, added or deleted: the chosen learner's name may differ.
  void learnersChanged();

 private:
  void btnWaehlenClick();
  void btnHinzufuegenClick();
  void btnUmbenennenClick();
  void btnLoeschenClick();
  void deleteLearner(const progress::Learner& learner);
  // The learner selected in the list, if any.
  std::optional<progress::Learner> selected() const;
  // Fills the list, selecting the learner with this id (else the chosen one).
  void fillList(std::optional<qint64> select = std::nullopt);
  void say(const QString& text);

  progress::ProgressStore& store_;
  QMessageBox* confirmation_ = nullptr;
};

}  // namespace kalkora
