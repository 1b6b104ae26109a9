/*
 * Builds the main window: the title page, a menu bar whose items open the program's other windows,
 * and the delayed opening of the progress store. Each menu handler first writes one or more
 * selection values and then opens a window through openModal, so the window it opens finds the
 * example, exercise or level already set. Several handlers also pass openModal a callback that
 * sets those values back to 0, so a window serving two modes is not left in the other's. The
 * progress store is made in the constructor's initialiser list, before buildMenu hands its store
 * to the progress menu. Its file is opened only from a timer that the first paint starts.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>

#include "app/about_window.h"
#include "app/program_store.h"
#include "app/progress_menu.h"
#include "app/title_page.h"
#include "app/window_set.h"
#include "app/worksheet_dialog.h"
#include "base/selection.h"
#include "frame/palette.h"
#include "frame/screen.h"
#include "practice/evaluation_window.h"
#include "reference/concept_window.h"
#include "reference/formula_sheet_window.h"
#include "reference/input_help_window.h"
#include "topics/fractions/windows/fraction_examples_window.h"
#include "topics/fractions/windows/fraction_exercise_window.h"
#include "topics/fractions/windows/unlike_denominators_window.h"
#include "topics/polynomials/windows/completion_exercise_window.h"
#include "topics/polynomials/windows/long_division_window.h"
#include "topics/polynomials/windows/polynomial_examples_window.h"
#include "topics/polynomials/windows/polynomial_exercise_window.h"
#include "topics/powers/windows/power_divide_raise_window.h"
#include "topics/powers/windows/power_examples_window.h"
#include "topics/powers/windows/power_exercise_window.h"
#include "topics/terms/windows/like_terms_examples_window.h"
#include "topics/terms/windows/like_terms_exercise_window.h"
#include "topics/terms/windows/substitution_examples_window.h"
#include "topics/terms/windows/substitution_exercise_window.h"

namespace kalkora {

using namespace selection;

namespace {

// The progress file is opened on the store's thread a quarter of a second after the first
// paint: when the start's own work is done (the check of a large file takes 60 ms of CPU, which
// the start should not share), and before a learner can have answered anything. A question
// asked earlier opens it itself.
constexpr std::chrono::milliseconds kStoreOpeningDelay{250};

}  // namespace

// programStore_ is made in the initialiser list, so it already exists when buildMenu passes
// programStore_->store() to the progress menu.
TfrmKalkora::TfrmKalkora()
    : KalkoraWindow(
          WindowDesign{QStringLiteral("frmKalkora"), QStringLiteral("Kalkora"), kClientSize}),
      programStore_(std::make_unique<ProgramStore>(*this)) {
  // The window's font; Qt passes a widget's font on to its children unless they set their own.
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  setFont(font);
  buildMenu();

  // The title page has clientArea() as its Qt parent, which owns and deletes it; only its three
  // widgets are kept, in the public fields.
  const auto* titlePage = new TitlePage(clientArea());
  pntText = titlePage->pntText();
  imgTerm = titlePage->imgTerm();
  lblVersion = titlePage->lblVersion();
}

TfrmKalkora::~TfrmKalkora() = default;

// The painter is moved to the client origin so FormPaint can draw in client coordinates.
void TfrmKalkora::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.translate(clientOrigin());
  FormPaint(canvas);
  // painted_ makes sure the timer is started on the first paint only. Because the timer's context
  // object is this window, the call is dropped if the window is destroyed before it fires.
  if (!painted_) {
    painted_ = true;
    QTimer::singleShot(kStoreOpeningDelay, this, [this] { programStore_->openInBackground(); });
  }
}

void TfrmKalkora::FormPaint(QPainter& canvas) { DrawTitleStripes(canvas, size()); }

// parent must be the menu bar or a QMenu: anything that is not a QMenuBar is cast to QMenu without
// a check. Both the menu and its action get the object name.
QMenu* TfrmKalkora::addSubmenu(QWidget* parent, const QString& name, const QString& caption) {
  QMenu* submenu = nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
    submenu = bar->addMenu(caption);
  } else {
    submenu = static_cast<QMenu*>(parent)->addMenu(caption);
  }
  submenu->setObjectName(name);
  submenu->menuAction()->setObjectName(name);
  return submenu;
}

// The handler is moved into the connected lambda. Qt lets a slot with no arguments take
// QAction::triggered(bool). With this window as the context, the connection ends when the window
// is destroyed.
QAction* TfrmKalkora::addItem(QMenu* menu, const QString& name, const QString& caption,
                              std::function<void()> handler) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return item;
}

// The number of items comes from itemNames, not a fixed three. For example, {"menStufe1E",
// "menStufe2E", "menStufe3E"} gives items captioned "Stufe 1" to "Stufe 3" that call handler(1) to
// handler(3). Each item's lambda holds its own copy of handler.
void TfrmKalkora::addLevelMenu(QMenu* parent, const QString& name, const QString& caption,
                               const QStringList& itemNames, std::function<void(int)> handler) {
  QMenu* levels = addSubmenu(parent, name, caption);
  for (int level = 1; level <= itemNames.size(); ++level) {
    addItem(levels, itemNames[level - 1], QStringLiteral("Stufe %1").arg(level),
            [handler, level] { handler(level); });
  }
}

// The item object names made here, such as "menStufe1E" or "menAddSubGU", are the ones
// progress_commands.cpp returns for an exercise kind, so the two must be renamed together. Menus
// appear on the bar in the order they are added.
void TfrmKalkora::buildMenu() {
  QMenuBar* bar = ensureMenuBar();

  // "Beenden" is an action placed directly on the bar, not a menu. It goes through close(), so
  // closeEvent decides whether the program ends.
  QAction* beenden = bar->addAction(QStringLiteral("&Beenden"));
  beenden->setObjectName("Beenden");
  connect(beenden, &QAction::triggered, this, [this] { BeendenClick(); });

  // Terme
  QMenu* terme = addSubmenu(bar, "menTermeM", QStringLiteral("Terme"));
  addItem(terme, "menBegriffeT", QStringLiteral("Begriffe"), [this] { menBegriffeClick(1); });
  addItem(terme, "menFormelnT", QStringLiteral("Formeln"), [this] { menFormelnClick(1); });
  terme->addSeparator()->setObjectName("N1");
  // The five Musterbeispiele items from Polynom·Monom to Herausheben all open frmPolynomeM, told
  // apart by example numbers 1 to 5.
  QMenu* termeM = addSubmenu(terme, "menTermM", QStringLiteral("Musterbeispiele"));
  addItem(termeM, "menEinsetzenM", QStringLiteral("Einsetzen"), [this] { menEinsetzenMClick(); });
  addItem(termeM, "menAddSubbM", QStringLiteral("Addieren/Subtrahieren"),
          [this] { menAddSubbMClick(); });
  addItem(termeM, "menPolyMonM", QStringLiteral("Polynom·Monom"), [this] { menPolynomeClick(1); });
  addItem(termeM, "menPolyPolyM", QStringLiteral("Polynom·Polynom"),
          [this] { menPolynomeClick(2); });
  addItem(termeM, "menBinomeM", QStringLiteral("Formeln für Binome"),
          [this] { menPolynomeClick(3); });
  addItem(termeM, "menErgaenzenM", QStringLiteral("Formeln ergänzen"),
          [this] { menPolynomeClick(4); });
  addItem(termeM, "menHeraushebenM", QStringLiteral("Herausheben"),
          [this] { menPolynomeClick(5); });
  QMenu* termeU = addSubmenu(terme, "menTermU", QStringLiteral("Übungsbeispele"));
  addLevelMenu(termeU, "menEinsetzenU", QStringLiteral("Einsetzen"),
               {"menStufe1E", "menStufe2E", "menStufe3E"}, [this](int l) { menStufeEClick(l); });
  addLevelMenu(termeU, "menAddSubbU", QStringLiteral("Addieren/Subtrahieren"),
               {"menStufe1AS", "menStufe2AS", "menStufe3AS"},
               [this](int l) { menStufeASClick(l); });
  addLevelMenu(termeU, "menPolyMonU", QStringLiteral("Polynom·Monom"),
               {"menStufe1Mon", "menStufe2Mon", "menStufe3Mon"},
               [this](int l) { menStufePolyExerciseClick(1, l); });
  addLevelMenu(termeU, "menPolyPolU", QStringLiteral("Polynom·Polynom"),
               {"menStufe1Poly", "menStufe2Poly", "menStufe3Poly"},
               [this](int l) { menStufePolyExerciseClick(2, l); });
  addLevelMenu(termeU, "menBinomeU", QStringLiteral("Formeln für Binome"),
               {"menStufe1Bin", "menStufe2Bin", "menStufe3Bin"},
               [this](int l) { menStufePolyExerciseClick(3, l); });
  addLevelMenu(termeU, "menErgaenzenU", QStringLiteral("Formeln ergänzen"),
               {"menStufe1Erg", "menStufe2Erg", "menStufe3Erg"},
               [this](int l) { menStufeErgClick(l); });
  addLevelMenu(termeU, "menHeraushebenU", QStringLiteral("Herausheben"),
               {"menStufe1Heraus", "menStufe2Heraus", "menStufe3Heraus"},
               [this](int l) { menStufePolyExerciseClick(5, l); });

  // Potenzen
  QMenu* potenzen = addSubmenu(bar, "menPotenzen", QStringLiteral("Potenzen"));
  addItem(potenzen, "menBegriffeP", QStringLiteral("Begriffe"), [this] { menBegriffeClick(2); });
  addItem(potenzen, "menFormelnP", QStringLiteral("Formeln"), [this] { menFormelnClick(2); });
  potenzen->addSeparator()->setObjectName("N2");
  QMenu* potenzM = addSubmenu(potenzen, "menPotenzM", QStringLiteral("Musterbeispiele"));
  addItem(potenzM, "menPotMultM", QStringLiteral("Multiplizieren"),
          [this] { menPotenzenMClick(1); });
  addItem(potenzM, "menPotDivM", QStringLiteral("Dividieren"), [this] { menPotenzenMClick(2); });
  addItem(potenzM, "menPotPotM", QStringLiteral("Potenzieren"), [this] { menPotenzenMClick(3); });
  addItem(potenzM, "menAddSubPotM", QStringLiteral("Addieren/Subrahieren"),
          [this] { menPotenzenMClick(4); });
  QMenu* potenzU = addSubmenu(potenzen, "menPotenzU", QStringLiteral("Übungsbeispiele"));
  addLevelMenu(potenzU, "menPotMultU", QStringLiteral("Multiplizieren"),
               {"menStufe1Mult", "menStufe2Mult", "menStufe3Mult"},
               [this](int l) { menStufeMultClick(l, false); });
  addLevelMenu(potenzU, "menPotDivU", QStringLiteral("Dividieren"),
               {"menStufe1Div", "menStufe2Div", "menStufe3Div"},
               [this](int l) { menStufeDivPotClick(l, false); });
  addLevelMenu(potenzU, "menPotPotU", QStringLiteral("Potenzieren"),
               {"menStufe1Pot", "menStufe2Pot", "menStufe3Pot"},
               [this](int l) { menStufeDivPotClick(l, true); });
  addLevelMenu(potenzU, "menAddSubPotU", QStringLiteral("Addieren/Subtrahieren"),
               {"menStufe1PAS", "menStufe2PAS", "menStufe3PAS"},
               [this](int l) { menStufeMultClick(l, true); });

  // Bruchterme
  QMenu* bruch = addSubmenu(bar, "menBruchterme", QStringLiteral("Bruchterme"));
  addItem(bruch, "menBegriffeB", QStringLiteral("Begriffe"), [this] { menBegriffeClick(3); });
  bruch->addSeparator()->setObjectName("N3");
  QMenu* bruchM = addSubmenu(bruch, "menBruchM", QStringLiteral("Musterbeispiele"));
  addItem(bruchM, "menDefmengeM", QStringLiteral("Definitionsmenge"),
          [this] { menBruchMClick(1); });
  addItem(bruchM, "menKuerzenM", QStringLiteral("Kürzen"), [this] { menBruchMClick(2); });
  addItem(bruchM, "menKgvM", QStringLiteral("kgV"), [this] { menBruchMClick(3); });
  QMenu* addSubM = addSubmenu(bruchM, "menAddSubM", QStringLiteral("Addieren/Subtrahieren"));
  addItem(addSubM, "menAddSubM1", QStringLiteral("gleichnamig"), [this] { menBruchMClick(4); });
  addItem(addSubM, "menAddSubM2", QStringLiteral("ungleichnamig"), [this] { menBruchMClick(5); });
  addItem(bruchM, "menMultM", QStringLiteral("Multiplizieren"), [this] { menBruchMClick(6); });
  addItem(bruchM, "menDivM", QStringLiteral("Dividieren"), [this] { menBruchMClick(7); });
  addItem(bruchM, "menTermDivM", QStringLiteral("Dividieren durch Terme"),
          [this] { menBruchMClick(8); });
  QMenu* bruchU = addSubmenu(bruch, "menBruchU", QStringLiteral("Übungsbeispiele"));
  addItem(bruchU, "menDefmengeU", QStringLiteral("Definitionsmenge"),
          [this] { menBruchUClick(1); });
  addItem(bruchU, "menKuerzenU", QStringLiteral("Kürzen"), [this] { menBruchUClick(2); });
  addItem(bruchU, "menKgvU", QStringLiteral("kgV"), [this] { menBruchUClick(3); });
  addItem(bruchU, "menAddSubGU", QStringLiteral("Addieren/Subtrahieren (gleichnamig)"),
          [this] { menAddSubGUClick(); });
  addLevelMenu(bruchU, "menAddSubUU", QStringLiteral("Addieren/Subtrahieren (ungleichnamig)"),
               {"menAddSubUU1", "menAddSubUU2", "menAddSubUU3"},
               [this](int l) { menAddSubUUClick(l); });
  addLevelMenu(bruchU, "menMultU", QStringLiteral("Multiplizieren"),
               {"menStufe1MultB", "menStufe2MultB", "menStufe3MultB"},
               [this](int l) { menStufeMultBClick(l); });
  addLevelMenu(bruchU, "menDivU", QStringLiteral("Dividieren"),
               {"menStufe1DivB", "menStufe2DivB", "menStufe3DivB"},
               [this](int l) { menStufeDivBClick(l); });
  // Level 1 opens frmBruchU as exercise 7 and leaves selLevel unchanged. Levels 2 and 3 open the
  // separate window frmBruchU3 with the level set.
  addLevelMenu(bruchU, "menTermDivU", QStringLiteral("Dividieren durch Terme"),
               {"menStufe1DivTB", "menStufe2DivTB", "menStufe3DivTB"}, [this](int l) {
                 if (l == 1) {
                   menStufeDivTBClick();
                 } else {
                   menStufe23DivTBClick(l);
                 }
               });

  // Arbeitsblatt: printable worksheets from the exercise generators.
  QMenu* arbeitsblatt = addSubmenu(bar, "menArbeitsblatt", QStringLiteral("Arbeitsblatt"));
  addItem(arbeitsblatt, "menArbeitsblattErstellen", QStringLiteral("Arbeitsblatt erstellen …"),
          [this] { menArbeitsblattErstellenClick(); });

  // Fortschritt: the learners, their progress and the results for the teacher.
  progressMenu_ = std::make_unique<ProgressMenu>(*this, *bar, programStore_->store());
  // Hilfe, the last menu of the bar: how answers are typed, and what Kalkora is.
  QMenu* hilfe = addSubmenu(bar, "menHilfe", QStringLiteral("Hilfe"));
  addItem(hilfe, "menEingabe", QStringLiteral("Eingabe von Antworten"),
          [this] { menEingabeClick(); });
  addItem(hilfe, "menUeber", QStringLiteral("Über Kalkora"), [this] { menUeberClick(); });
}

// FullScreen is true only for a screen of exactly 1024 × 768; any other size, larger or smaller,
// leaves it false. It is set before the base FormActivate, which reads it.
void TfrmKalkora::FormActivate() {
  FullScreen = false;
  const QSize screen = ScreenSize();
  if (screen.width() == 1024 && screen.height() == 768) FullScreen = true;
  KalkoraWindow::FormActivate();  // palette, and maximised while FullScreen
  // Only these seven values are cleared. selLevel, selLikeTermsLevel and the fraction selections
  // keep their last values.
  selSubstLevel = selPowerAddSubLevel = selPowerMultLevel = 0;
  selPolyExample = selPowerDivLevel = selPowerRaiseLevel = selPolyExercise = 0;
}

// The base class decides whether the close is accepted. Only then is the application quit, which
// ends the program even while other top-level windows are open.
void TfrmKalkora::closeEvent(QCloseEvent* event) {
  KalkoraWindow::closeEvent(event);
  if (event->isAccepted()) QApplication::quit();
}

void TfrmKalkora::BeendenClick() { close(); }

// topic is 1 for Terme, 2 for Potenzen and 3 for Bruchterme, as the three menus pass it.
void TfrmKalkora::menBegriffeClick(int topic) {
  selConceptTopic = topic;
  openModal(*Windows().frmBegriffe);
}

void TfrmKalkora::menFormelnClick(int topic) {
  selFormulaTopic = topic;
  openModal(*Windows().frmFormeln, /*stayVisible=*/true);
}

void TfrmKalkora::menEinsetzenMClick() { openModal(*Windows().frmEinsetzenM); }

void TfrmKalkora::menAddSubbMClick() { openModal(*Windows().frmAddSubM); }

// example runs from 1 (Polynom·Monom) to 5 (Herausheben). The callback sets it back to 0.
void TfrmKalkora::menPolynomeClick(int example) {
  selPolyExample = example;
  openModal(*Windows().frmPolynomeM, false, [] { selPolyExample = 0; });
}

// The callback also zeroes the power levels used by frmPotenzenU, not only selSubstLevel.
void TfrmKalkora::menStufeEClick(int level) {
  selSubstLevel = level;
  openModal(*Windows().frmEinsetzenU, false,
            [] { selSubstLevel = selPowerMultLevel = selPowerAddSubLevel = 0; });
}

void TfrmKalkora::menStufeASClick(int level) {
  selLikeTermsLevel = level;
  openModal(*Windows().frmAddSubU);
}

// kind is 1, 2, 3 or 5. Kind 4, Formeln ergänzen, has its own window and goes through
// menStufeErgClick instead.
void TfrmKalkora::menStufePolyExerciseClick(int kind, int level) {
  selPolyExercise = kind;
  selLevel = level;
  openModal(*Windows().frmPolynomeU, false, [] { selPolyExercise = 0; });
}

void TfrmKalkora::menStufeErgClick(int level) {
  selLevel = level;
  openModal(*Windows().frmErgaenzen);
}

void TfrmKalkora::menPotenzenMClick(int example) {
  selPowerExample = example;
  openModal(*Windows().frmPotenzenM);
}

// Only the chosen value is written. With addSub true and level 2, selPowerAddSubLevel becomes 2
// while selPowerMultLevel keeps what it had, which the callback and FormActivate set to 0.
void TfrmKalkora::menStufeMultClick(int level, bool addSub) {
  (addSub ? selPowerAddSubLevel : selPowerMultLevel) = level;
  openModal(*Windows().frmPotenzenU, false, [] { selPowerMultLevel = selPowerAddSubLevel = 0; });
}

// As in menStufeMultClick: raise picks selPowerRaiseLevel, otherwise selPowerDivLevel. Both
// windows' modes share frmDivPotU.
void TfrmKalkora::menStufeDivPotClick(int level, bool raise) {
  (raise ? selPowerRaiseLevel : selPowerDivLevel) = level;
  openModal(*Windows().frmDivPotU, false, [] { selPowerDivLevel = selPowerRaiseLevel = 0; });
}

void TfrmKalkora::menBruchMClick(int example) {
  selFractionExample = example;
  openModal(*Windows().frmBruchM);
}

// The menu passes exercises 1 to 3. Exercises 4 to 7 of the same window frmBruchU are set by the
// handlers below.
void TfrmKalkora::menBruchUClick(int exercise) {
  selFractionExercise = exercise;
  openModal(*Windows().frmBruchU);
}

// Gleichnamig has no level menu, so the level is always 1.
void TfrmKalkora::menAddSubGUClick() {
  selFractionExercise = 4;
  selLevel = 1;
  openModal(*Windows().frmBruchU);
}

void TfrmKalkora::menStufeMultBClick(int level) {
  selFractionExercise = 5;
  selLevel = level;
  openModal(*Windows().frmBruchU);
}

void TfrmKalkora::menStufeDivBClick(int level) {
  selFractionExercise = 6;
  selLevel = level;
  openModal(*Windows().frmBruchU);
}

void TfrmKalkora::menStufeDivTBClick() {
  selFractionExercise = 7;  // the level stays as it is
  openModal(*Windows().frmBruchU);
}

// Ungleichnamig uses its own window, frmBruchU2, and sets no fraction exercise.
void TfrmKalkora::menAddSubUUClick(int level) {
  selLevel = level;
  openModal(*Windows().frmBruchU2);
}

// The dialog has this window as its Qt parent, which deletes it. It is made once and reused, and
// opened without openModal, so the main window stays usable while it is shown.
void TfrmKalkora::menArbeitsblattErstellenClick() {
  // Over the main window, which stays visible, as the formula sheet does.
  if (frmArbeitsblatt_ == nullptr) frmArbeitsblatt_ = new TfrmArbeitsblatt(this);
  frmArbeitsblatt_->show();
  frmArbeitsblatt_->raise();
  frmArbeitsblatt_->activateWindow();
}

// Unlike the worksheet dialog, this window has no parent and is owned by frmEingabe_. It is made
// on first use and reused after that.
void TfrmKalkora::menEingabeClick() {
  if (!frmEingabe_) frmEingabe_ = std::make_unique<TfrmEingabe>();
  openModal(*frmEingabe_);
}

void TfrmKalkora::menUeberClick() {
  // A small window over the main window, which stays visible.
  if (!frmUeber_) frmUeber_ = std::make_unique<TfrmUeber>();
  openModal(*frmUeber_, /*stayVisible=*/true);
}

// DivisionItemReady is set to false each time before frmBruchU3 opens.
void TfrmKalkora::menStufe23DivTBClick(int level) {
  DivisionItemReady = false;
  selLevel = level;
  openModal(*Windows().frmBruchU3);
}

}  // namespace kalkora
