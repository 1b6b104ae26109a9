/*
 * Drives a practice run of polynomial items through the ExerciseWindow hooks. Kind and level are
 * read from the selection state on each call and choose the generator, practice row, hint,
 * diagnosis and accepted letters, while each hook reads or writes its item's shared Polynom entry.
 * Once the items are prepared, each answer and prefix is measured and the answer field is placed
 * right after the prefix. Drawing then shows either the open prefix or the finished line. The hint
 * sits in the lblZusatz label, created after the base children and refreshed on activation and on
 * every page paint.
 */
#include "topics/polynomials/windows/polynomial_exercise_window.h"

#include <QPainter>

#include "base/selection.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "frame/captions.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "terms/term_exponents.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"
#include "topics/polynomials/items/polynomial_exercise_texts.h"
#include "topics/polynomials/items/polynomial_items.h"
#include "topics/polynomials/items/polynomial_record.h"

namespace kalkora {
namespace {

using polynomials::Polynom;

TPolynom& Item(int item) { return Polynom[static_cast<std::size_t>(item)]; }

}  // namespace

TfrmPolynomeU::TfrmPolynomeU()
    : ExerciseWindow(
          WindowDesign{QStringLiteral("frmPolynomeU"), QStringLiteral(""), QSize(1016, 722)}, [] {
            Layout layout;  // the answer fields are designed at x 500
            layout.fieldLeft = 500;
            return layout;
          }()) {}

void TfrmPolynomeU::makeChildren() {
  ExerciseWindow::makeChildren();
  // Mouse events pass through the label to the widgets under it, so it never blocks a click on a
  // field.
  lblZusatz_ = new QLabel(clientArea());
  lblZusatz_->setObjectName("lblZusatz");
  lblZusatz_->setGeometry(10, 586, 1000, 65);
  lblZusatz_->setAlignment(Qt::AlignCenter);
  lblZusatz_->setWordWrap(true);
  lblZusatz_->setFont(ArialPixelFont(21, true));
  lblZusatz_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int TfrmPolynomeU::Kind() {
  const int kind = selection::selPolyExercise;
  // Kind 4 is not practised here: any other value, 4 included, falls back to 1, so selPolyExercise
  // 4 runs "Polynom·Monom".
  return kind == 1 || kind == 2 || kind == 3 || kind == 5 ? kind : 1;
}

int TfrmPolynomeU::Level() {
  const int level = selection::selLevel;
  // A level of 0 or 7 counts as level 1.
  return level >= 1 && level <= 3 ? level : 1;
}

void TfrmPolynomeU::FormActivate() {
  // The old hint is cleared before the base activation; the purple colour is set only after the
  // base call, which sets the palette.
  lblZusatz_->clear();
  ExerciseWindow::FormActivate();  // sets the palette first
  QPalette colours = lblZusatz_->palette();
  colours.setColor(QPalette::WindowText, palette::palPurple);
  lblZusatz_->setPalette(colours);
  showHint();
}

void TfrmPolynomeU::showHint() {
  const QString hint = ToQString(polynomial_exercise::Hint(Kind(), Level()));
  // The text is set only when it changed, since drawPage calls this on every paint.
  if (lblZusatz_->text() != hint) lblZusatz_->setText(hint);
}

QString TfrmPolynomeU::caption() const {
  return QStringLiteral("Übungsbeispiele: Polynome – ") +
         ToQString(polynomial_exercise::KindName(Kind())) + LevelSuffix(Level());
}

PracticeWindow::PracticeRow TfrmPolynomeU::practiceRow() const {
  switch (Kind()) {
    case 2: return {"terme-polynom-polynom", Level()};
    case 3: return {"terme-binome", Level()};
    case 5: return {"terme-herausheben", Level()};
    default: return {"terme-polynom-monom", Level()};
  }
}

Text TfrmPolynomeU::instruction() const { return polynomial_exercise::Instruction(); }

void TfrmPolynomeU::generateItem(int item) {
  const PolynomGenerator generator = PolynomGeneratorFor(Kind(), Level());
  // A kind and level without a generator leave the item as it was.
  if (generator != nullptr) generator(item);
}

// The item record itself serves as its flags.
ItemFlags& TfrmPolynomeU::flags(int item) { return Item(item); }

Text TfrmPolynomeU::expectedAnswer(int item) const {
  return polynomial_exercise::ExpectedAnswer(Item(item));
}

Text TfrmPolynomeU::solutionText(int item) const { return JoinExponentDigits(Item(item).Loesung); }

std::optional<diagnosis::DiagnosisTask> TfrmPolynomeU::diagnosisTask(int item) const {
  return polynomials::PolynomialDiagnosisTask(Kind(), Level(), Item(item));
}

KeyFilter TfrmPolynomeU::keyFilter(int item) const {
  // Only the item's answer letters and "^" for exponents pass into the field.
  return KeyFilter::Terms(ToQString(PolynomAnswerLetters(Kind(), Level(), Item(item))))
      .with(QStringLiteral("^"));
}

// Feldbreite is the answer width measured in itemsPrepared; 20 is added to it.
int TfrmPolynomeU::fieldWidth(int item, int /*field*/) const { return Item(item).Feldbreite + 20; }

void TfrmPolynomeU::itemsPrepared() {
  const int kind = Kind();
  const double prefixX = polynomial_exercise::PrefixX(kind, Level());
  for (int i = 1; i <= itemCount(); ++i) {
    TPolynom& item = Item(i);
    // Widths are measured in markup units and divided by ten for page x: a prefix 150 wide places
    // the field 15 units right of prefixX.
    item.Feldbreite = MarkupWidthCaret(item.Antwort, kRowTextSize, true);
    item.Praefixbreite =
        MarkupWidth(polynomial_exercise::AnswerPrefix(kind, item), kRowTextSize, true);
    placeFieldAfter(i, prefixX + item.Praefixbreite / 10.0);
  }
}

double TfrmPolynomeU::rowStartX(int /*item*/) const {
  return polynomial_exercise::PrefixX(Kind(), Level());
}

// The hint stands in a label of its own, set on every paint.
void TfrmPolynomeU::drawPage(QPainter& /*painter*/) { showHint(); }

void TfrmPolynomeU::showNote(bool shown) { lblZusatz_->setVisible(shown); }

void TfrmPolynomeU::drawItem(QPainter& painter, int i) {
  const int kind = Kind();
  const TPolynom& item = Item(i);
  const double x = polynomial_exercise::PrefixX(kind, Level());
  const double y = RowY(i);
  // A row neither answered right nor given its solution shows only its prefix; otherwise the
  // answered line is drawn and marked by Richtig, so a shown solution is drawn with Richtig false.
  if (!item.Richtig && !item.Gezeigt) {
    DrawOpenRow(painter, x, y, polynomial_exercise::AnswerPrefix(kind, item), OpenRowMarks::Black);
    return;
  }
  DrawFinishedRow(painter, x, y,
                  polynomial_exercise::AnsweredLine(kind, item, ToText(typedText(i))),
                  item.Richtig);
}

}  // namespace kalkora
