/*
 * Builds the learner dialog: a list of learners from the store, a name field, and buttons to
 * choose, add, rename and delete. Each action asks the store, shows the store's answer in
 * lblMeldung when it is refused, and emits learnersChanged on success. Every change refills the
 * list from the store rather than editing it in place. Each list item keeps the learner's id under
 * Qt::UserRole, which selected() reads back. Deleting goes through a confirmation box that does
 * not block; its finished signal carries the work on.
 */
#include "progress/windows/learner_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kalkora {
namespace {

// Quoted as the program's messages quote a name.
QString Quoted(const QString& name) { return QStringLiteral("„%1“").arg(name); }

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);  // Enter does what the focused control does (keyPressEvent)
  return button;
}

}  // namespace

TfrmLernende::TfrmLernende(QWidget* parent, progress::ProgressStore& store)
    : QDialog(parent), store_(store) {
  setObjectName("frmLernende");
  setWindowTitle(QStringLiteral("Lernende wählen"));
  // ApplicationModal: while the dialog is open, no other window of the program takes input.
  setWindowModality(Qt::ApplicationModal);

  lstLernende = new QListWidget(this);
  lstLernende->setObjectName("lstLernende");
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  edtName->setPlaceholderText(
      QStringLiteral("Name, höchstens %1 Zeichen").arg(progress::kLongestName));
  btnWaehlen = Button(this, "btnWaehlen", QStringLiteral("&Wählen"));
  btnHinzufuegen = Button(this, "btnHinzufuegen", QStringLiteral("&Hinzufügen"));
  btnUmbenennen = Button(this, "btnUmbenennen", QStringLiteral("&Umbenennen"));
  btnLoeschen = Button(this, "btnLoeschen", QStringLiteral("Lö&schen …"));
  btnSchliessen = Button(this, "btnSchliessen", QStringLiteral("S&chließen"));
  lblMeldung = new QLabel(this);
  lblMeldung->setObjectName("lblMeldung");
  lblMeldung->setTextFormat(Qt::PlainText);
  lblMeldung->setWordWrap(true);

  auto* listLabel = new QLabel(QStringLiteral("&Lernende:"), this);
  listLabel->setBuddy(lstLernende);
  auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
  nameLabel->setBuddy(edtName);
  auto* listButtons = new QVBoxLayout;
  listButtons->addWidget(btnWaehlen);
  listButtons->addWidget(btnUmbenennen);
  listButtons->addWidget(btnLoeschen);
  listButtons->addStretch(1);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(lstLernende, 1);
  listRow->addLayout(listButtons);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(edtName, 1);
  nameRow->addWidget(btnHinzufuegen);
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch(1);
  closeRow->addWidget(btnSchliessen);
  auto* page = new QVBoxLayout(this);
  page->addWidget(listLabel);
  page->addLayout(listRow);
  page->addWidget(nameLabel);
  page->addLayout(nameRow);
  page->addWidget(lblMeldung);
  page->addLayout(closeRow);
  // Wide enough for a name of 40 letters of average width.
  edtName->setMinimumWidth(edtName->fontMetrics().averageCharWidth() * progress::kLongestName);
  lstLernende->setMinimumHeight(180);

  // The tab order follows the layout: the list and its buttons, then the name field and its
  // button, then the close button.
  setTabOrder(lstLernende, btnWaehlen);
  setTabOrder(btnWaehlen, btnUmbenennen);
  setTabOrder(btnUmbenennen, btnLoeschen);
  setTabOrder(btnLoeschen, edtName);
  setTabOrder(edtName, btnHinzufuegen);
  setTabOrder(btnHinzufuegen, btnSchliessen);

  // Enter in the list chooses, Enter in the field adds (see keyPressEvent).
  connect(lstLernende, &QListWidget::itemDoubleClicked, this, [this] { btnWaehlenClick(); });
  connect(edtName, &QLineEdit::returnPressed, this, [this] { btnHinzufuegenClick(); });
  // A longer name is cut to its first 40 characters as it is typed or pasted.
  connect(edtName, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString kept = progress::CutToLongestName(text);
    // textEdited fires only for the user's edits, not for the setText below, so this handler does
    // not run again on its own change; a name that is already short enough is left untouched.
    if (kept.size() == text.size()) return;
    // The cursor keeps its place unless it lay beyond the cut end, in which case it moves to the
    // end.
    const int cursor = std::min(edtName->cursorPosition(), static_cast<int>(kept.size()));
    edtName->setText(kept);
    edtName->setCursorPosition(cursor);
  });
  connect(btnWaehlen, &QPushButton::clicked, this, [this] { btnWaehlenClick(); });
  connect(btnHinzufuegen, &QPushButton::clicked, this, [this] { btnHinzufuegenClick(); });
  connect(btnUmbenennen, &QPushButton::clicked, this, [this] { btnUmbenennenClick(); });
  connect(btnLoeschen, &QPushButton::clicked, this, [this] { btnLoeschenClick(); });
  connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmLernende::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter with a modifier, and every other key, Escape included, go to QDialog as usual.
  if (!enter || event->modifiers() != Qt::NoModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Plain Enter is not passed on to QDialog, so no default button is pressed: a focused button is
  // clicked, the list chooses, and with the focus anywhere else this handler does nothing.
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
    button->click();
  } else if (focusWidget() == lstLernende) {
    btnWaehlenClick();
  }
}

// Resets the dialog for a new showing: empty field and message, a fresh list, and the focus in the
// list.
void TfrmLernende::showLearners() {
  edtName->clear();
  lblMeldung->clear();
  fillList();
  lstLernende->setFocus(Qt::OtherFocusReason);
}

void TfrmLernende::fillList(std::optional<qint64> select) {
  // The chosen learner first: without any learner, the account's one is made.
  const std::optional<progress::Learner> chosen = store_.chosenLearner();
  const std::vector<progress::Learner> learners =
      store_.learners().value_or(std::vector<progress::Learner>{});
  // With no learner asked for, the chosen one is selected; a list that cannot be read shows as
  // empty, together with the notice below.
  if (!select && chosen) select = chosen->id;
  lstLernende->clear();
  for (const progress::Learner& learner : learners) {
    auto* item = new QListWidgetItem(learner.name, lstLernende);
    item->setData(Qt::UserRole, learner.id);
    if (select && learner.id == *select) lstLernende->setCurrentItem(item);
  }
  if (learners.empty()) say(progress::CannotKeepNotice());
}

std::optional<progress::Learner> TfrmLernende::selected() const {
  const QListWidgetItem* item = lstLernende->currentItem();
  if (item == nullptr) return std::nullopt;
  // Built from the item, so the name is the one shown when the list was last filled.
  return progress::Learner{item->data(Qt::UserRole).toLongLong(), item->text()};
}

void TfrmLernende::say(const QString& text) { lblMeldung->setText(text); }

void TfrmLernende::btnWaehlenClick() {
  const std::optional<progress::Learner> learner = selected();
  if (!learner) {
    say(QStringLiteral("Wähle zuerst einen Namen in der Liste."));
    return;
  }
  if (!store_.chooseLearner(learner->id)) {
    say(progress::LearnerChangeText(progress::LearnerChange::NotKept));
    return;
  }
  // Emitted before close(), so receivers see it while the dialog is still shown.
  emit learnersChanged();
  close();
}

void TfrmLernende::btnHinzufuegenClick() {
  const QString name = progress::KeptName(edtName->text());
  const progress::LearnerChange change = store_.addLearner(name);
  // On any refusal the text stays in the field and the field gets the focus, so the name can be
  // corrected.
  if (change != progress::LearnerChange::Done) {
    say(progress::LearnerChangeText(change));
    edtName->setFocus(Qt::OtherFocusReason);
    return;
  }
  edtName->clear();
  // fillList without an id selects the chosen learner; the exact-match search below then moves the
  // selection to the new name.
  fillList();
  // The new learner selected, for "Wählen".
  const QList<QListWidgetItem*> added = lstLernende->findItems(name, Qt::MatchExactly);
  if (!added.isEmpty()) lstLernende->setCurrentItem(added.front());
  say(QStringLiteral("%1 ist dazugekommen. Mit „Wählen“ übst du als %1.").arg(Quoted(name)));
  emit learnersChanged();
}

void TfrmLernende::btnUmbenennenClick() {
  const std::optional<progress::Learner> learner = selected();
  if (!learner) {
    say(QStringLiteral("Wähle zuerst einen Namen in der Liste."));
    return;
  }
  const QString name = progress::KeptName(edtName->text());
  const progress::LearnerChange change = store_.renameLearner(learner->id, name);
  if (change != progress::LearnerChange::Done) {
    say(progress::LearnerChangeText(change));
    edtName->setFocus(Qt::OtherFocusReason);
    return;
  }
  edtName->clear();
  // Passing the id keeps the renamed learner selected; the message uses the old name, read from
  // the list before the rename.
  fillList(learner->id);
  say(QStringLiteral("%1 heißt jetzt %2.").arg(Quoted(learner->name), Quoted(name)));
  emit learnersChanged();
}

void TfrmLernende::btnLoeschenClick() {
  const std::optional<progress::Learner> learner = selected();
  if (!learner) {
    say(QStringLiteral("Wähle zuerst einen Namen in der Liste."));
    return;
  }
  // Asked over the dialog, without an event loop of its own; the answer comes with `finished`.
  confirmation_ = new QMessageBox(QMessageBox::Question, QStringLiteral("Lernende löschen"),
                                  QStringLiteral("Sollen %1 und alle Ergebnisse wirklich gelöscht "
                                                 "werden? Das lässt sich nicht rückgängig machen.")
                                      .arg(Quoted(learner->name)),
                                  QMessageBox::NoButton, this);
  confirmation_->setObjectName("dlgLoeschen");
  confirmation_->setTextFormat(Qt::PlainText);
  confirmation_->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* yes = confirmation_->addButton(QStringLiteral("&Löschen"), QMessageBox::AcceptRole);
  QPushButton* no = confirmation_->addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
  // The cancel button is both the default and the escape button, so Enter or Escape in the box
  // never deletes.
  confirmation_->setDefaultButton(no);
  confirmation_->setEscapeButton(no);
  // The learner is copied into the handler because the list may be refilled before the answer
  // comes; clickedButton is read before confirmation_ is cleared.
  connect(confirmation_, &QMessageBox::finished, this, [this, yes, learner = *learner] {
    const bool confirmed = confirmation_->clickedButton() == yes;
    confirmation_ = nullptr;
    if (confirmed) deleteLearner(learner);
    lstLernende->setFocus(Qt::OtherFocusReason);
  });
  confirmation_->open();
}

void TfrmLernende::deleteLearner(const progress::Learner& learner) {
  // A failed delete leaves the list as it is and shows the not-kept text.
  if (!store_.deleteLearner(learner.id)) {
    say(progress::LearnerChangeText(progress::LearnerChange::NotKept));
    return;
  }
  fillList();
  say(QStringLiteral("%1 und alle Ergebnisse sind gelöscht.").arg(Quoted(learner.name)));
  emit learnersChanged();
}

}  // namespace kalkora
