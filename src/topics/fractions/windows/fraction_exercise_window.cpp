/*
 * TfrmBruchU fills the hooks of ExerciseWindow for the seven fraction exercises by forwarding each
 * one to the fractions functions. Each call passes the kind and level held in exercise_ and the
 * row's record in the shared Bruch array. FormActivate has to set exercise_ before the base class
 * starts the run, because every later hook reads it. itemsPrepared widens and places the answer
 * fields once the rows are generated, and drawItem then draws each row using the width of its
 * placed field.
 */
#include "topics/fractions/windows/fraction_exercise_window.h"

#include <QPainter>
#include <algorithm>

#include "frame/text_conversion.h"
#include "topics/fractions/items/fraction_exercise_items.h"
#include "topics/fractions/windows/fraction_exercise_layout.h"
#include "topics/fractions/windows/fraction_exercise_rows.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora {
namespace {

using fractions::Bruch;

// Both Rows and itemsPrepared use these two values, so the fields that are moved line up with the
// faces of the layout: row i has its face at 100 + (i − 1) · 200, which gives 100, 300 and 500.
constexpr int kFirstFaceTop = 100;
constexpr int kRowStep = 200;

// Items are numbered from 1, as in the loop of itemsPrepared, and that number indexes Bruch
// directly.
TBruchM& Item(int item) { return Bruch[static_cast<std::size_t>(item)]; }

}  // namespace

ExerciseWindow::Layout TfrmBruchU::Rows() {
  Layout layout;
  layout.items = fractions::kExerciseItems;
  layout.firstRowTop = kFirstFaceTop;
  layout.rowStep = kRowStep;
  layout.resultTop = 20;
  layout.fieldLeft = 610;
  layout.fields = {{QStringLiteral("edtZ"), 30}, {QStringLiteral("edtN"), 70}};
  layout.checkButtons = true;
  layout.checkButton = QRect(800, 25, 80, 30);
  layout.pageRowY = 39;  // rows at page y 19, −1, −21
  layout.pageRowStep = 20;
  return layout;
}

TfrmBruchU::TfrmBruchU()
    : ExerciseWindow(WindowDesign{QStringLiteral("frmBruchU"),
                                  QStringLiteral("Übungsbeispiele: Bruchterme"), QSize(1016, 722)},
                     Rows()) {}

void TfrmBruchU::FormActivate() {
  exercise_ = fractions::SelectedFractionExercise();
  ExerciseWindow::FormActivate();
}

QString TfrmBruchU::caption() const { return ToQString(fractions::Caption(exercise_)); }

Text TfrmBruchU::instruction() const { return fractions::Instruction(exercise_.kind); }

Text TfrmBruchU::changeInstruction() const { return fractions::ChangeInstruction(exercise_.kind); }

void TfrmBruchU::generateItem(int item) {
  fractions::PrepareExerciseItem(fractions::KindNumber(exercise_.kind), exercise_.level, item);
}

PracticeWindow::PracticeRow TfrmBruchU::practiceRow() const {
  using fractions::ExerciseKind;
  switch (exercise_.kind) {
    case ExerciseKind::Domain: return {"bruchterme-definitionsmenge", 1};
    case ExerciseKind::Cancelling: return {"bruchterme-kuerzen", 1};
    case ExerciseKind::Lcm: return {"bruchterme-kgv", 1};
    case ExerciseKind::LikeDenominators: return {"bruchterme-gleichnamig", 1};
    case ExerciseKind::Multiply: return {"bruchterme-multiplizieren", exercise_.level};
    case ExerciseKind::Divide: return {"bruchterme-dividieren", exercise_.level};
    // Stufe 1 of "Dividieren durch Terme"; Stufe 2 and 3 are the written division.
    case ExerciseKind::DivideByMonomial: break;
  }
  // Besides DivideByMonomial, which leaves the switch through its break, any value not listed ends
  // here too. Only multiplying and dividing report their level; every other kind reports level 1.
  return {"bruchterme-dividieren-durch-terme", 1};
}

ItemFlags& TfrmBruchU::flags(int item) { return Item(item); }

// Every row of a run has the same shape, so the item number is not needed.
ExerciseWindow::RowAnswer TfrmBruchU::rowAnswer(int /*item*/) const {
  const bool fraction = fractions::HasFractionAnswer(exercise_.kind);
  return RowAnswer{fractions::AnswerFieldCount(exercise_.kind), fraction};
}

// For a fraction answer the first field text is the numerator's.
Text TfrmBruchU::expectedAnswer(int item) const { return expectedFieldTexts(item).front(); }

std::vector<Text> TfrmBruchU::expectedFieldTexts(int item) const {
  return fractions::ExpectedFieldTexts(exercise_.kind, Item(item));
}

bool TfrmBruchU::isRight(int item, const std::vector<Text>& typed) const {
  return fractions::IsRightAnswer(exercise_.kind, Item(item), typed);
}

Text TfrmBruchU::solutionText(int item) const {
  return fractions::SolutionText(exercise_.kind, Item(item));
}

KeyFilter TfrmBruchU::keyFilter(int item) const {
  return KeyFilter{ToQString(fractions::AcceptedKeys(exercise_, Item(item)))};
}

// itemsPrepared stores the rule width less 20, and the 20 is added back here: a rule width of 120
// is stored as 100 and reported as 120.
int TfrmBruchU::fieldWidth(int item, int /*field*/) const { return Item(item).Feldbreite + 20; }

void TfrmBruchU::itemsPrepared() {
  const int fields = fractions::AnswerFieldCount(exercise_.kind);
  for (int i = 1; i <= itemCount(); ++i) {
    TBruchM& item = Item(i);
    // The kind's rule, widened where a field would not show its expected text whole; the two
    // fields of a fraction answer are equally wide.
    item.Feldbreite = fractions::RuleFieldWidth(exercise_, item) - 20;
    // The widest shown width of the row's fields is applied to all of them, so the numerator and
    // denominator fields come out equally wide.
    int width = 0;
    for (int k = 1; k <= fields; ++k) width = std::max(width, shownFieldWidth(i, k));
    fractions::LayOutRow(exercise_, item, width);
    // The field's page x is turned into a window pixel by offsetting it by the paint box's left
    // edge.
    const int left = paintBox()->x() + PagePixel(fractions::FieldPageX(item), 0).x();
    // For row 2 this is 100 + 200 = 300, and FieldTop then adds each field's own drop below the
    // face.
    const int faceTop = kFirstFaceTop + (i - 1) * kRowStep;
    for (int k = 1; k <= fields; ++k) {
      moveField(i, k, QPoint(left, faceTop + fractions::FieldTop(exercise_.kind, k)));
    }
  }
}

std::vector<Text> TfrmBruchU::typedTexts(int item) const {
  std::vector<Text> texts;
  for (int k = 1; k <= fractions::AnswerFieldCount(exercise_.kind); ++k) {
    texts.push_back(ToText(typedText(item, k)));
  }
  return texts;
}

void TfrmBruchU::drawItem(QPainter& painter, int item) {
  // The bar of an open answer is as long as its field, which ends before the result pictures.
  fractions::DrawExerciseRow(painter, exercise_, Item(item), RowY(item), typedTexts(item),
                             answerField(item)->width() / 10.0);
}

}  // namespace kalkora
