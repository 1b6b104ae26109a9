/*
 * Runs the window for dividing and raising powers. On activation it reads the selected exercise,
 * then hands generating, judging, expected texts and diagnosis of each item to the powers
 * functions, and draws each row by its kind. itemsPrepared must run before any row is drawn or
 * sized, because it fills places_ and fieldPixels_; until then every place is the default
 * DivideLine at x 0 and every field width is zero. Items are numbered from 1: they index Potenzen
 * directly, while both arrays use item − 1, so rowPlace and fieldWidth throw for items outside 1
 * to 5.
 */
#include "topics/powers/windows/power_divide_raise_window.h"

#include <QPainter>
#include <algorithm>

#include "drawing/fractions.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "terms/term_exponents.h"
#include "topics/powers/items/power_diagnosis.h"
#include "topics/powers/items/power_record.h"

namespace kalkora {
namespace {

using powers::DivideRaiseRowKind;
using powers::Potenzen;

constexpr int kHintSize = 16;
constexpr double kHintY = -28;
constexpr int kAnswerBarPen = 3;

TPotenz& Item(int item) { return Potenzen[static_cast<std::size_t>(item)]; }

}  // namespace

ExerciseWindow::Layout TfrmDivPotU::RowsLayout() {
  Layout layout;
  // The numerator field on the row, the denominator field under the answer bar.
  layout.fields = {{QStringLiteral("edtZ"), 20}, {QStringLiteral("edtN"), 56}};
  layout.checkButtons = true;
  return layout;
}

TfrmDivPotU::TfrmDivPotU()
    : ExerciseWindow(WindowDesign{QStringLiteral("frmDivPotU"),
                                  QStringLiteral("Übungsbeispiele: Potenzen"), QSize(1016, 722)},
                     RowsLayout()) {}

void TfrmDivPotU::FormActivate() {
  // The exercise must be read before the base activation starts the run, since caption,
  // instruction and generation all read exercise_.
  exercise_ = powers::SelectedDivideRaiseExercise();
  ExerciseWindow::FormActivate();
}

const powers::DivideRaiseRowPlace& TfrmDivPotU::rowPlace(int item) const {
  return places_.at(static_cast<std::size_t>(item - 1));
}

QString TfrmDivPotU::caption() const { return ToQString(powers::DivideRaiseCaption(exercise_)); }

Text TfrmDivPotU::instruction() const { return powers::DivideRaiseInstruction(exercise_); }

void TfrmDivPotU::generateItem(int item) { powers::DivideRaiseGenerator(exercise_)(item); }

ItemFlags& TfrmDivPotU::flags(int item) { return Item(item); }

ExerciseWindow::RowAnswer TfrmDivPotU::rowAnswer(int item) const {
  // Rows judged on leaving the field get one field and no button; rows checked by button get as
  // many fields as the item's answer has parts.
  if (!powers::CheckedByButton(exercise_)) return RowAnswer{1, false};
  return RowAnswer{powers::AnswerFieldCount(Item(item)), true};
}

PracticeWindow::PracticeRow TfrmDivPotU::practiceRow() const {
  return {exercise_.mode == powers::DivideRaiseMode::Divide ? "potenzen-dividieren"
                                                            : "potenzen-potenzieren",
          exercise_.level};
}

// The first field text stands for the whole answer, which in a fraction row is the numerator's
// text.
Text TfrmDivPotU::expectedAnswer(int item) const { return expectedFieldTexts(item).front(); }

std::vector<Text> TfrmDivPotU::expectedFieldTexts(int item) const {
  return powers::ExpectedFieldTexts(exercise_, Item(item));
}

bool TfrmDivPotU::isRight(int item, const std::vector<Text>& typed) const {
  return powers::IsRightAnswer(exercise_, Item(item), typed);
}

Text TfrmDivPotU::solutionText(int item) const { return powers::QuotedSolution(Item(item)); }

// The numerator's field (edtZ) comes first, then the denominator's (edtN), as the task expects.
std::optional<diagnosis::DiagnosisTask> TfrmDivPotU::diagnosisTask(int item) const {
  return powers::DivideRaiseDiagnosisTask(exercise_, Item(item));
}

Text TfrmDivPotU::emptyFieldsMessage(int /*item*/, int /*empty*/, int fields) const {
  return powers::EmptyFieldsMessage(fields);
}

KeyFilter TfrmDivPotU::keyFilter(int item) const {
  return KeyFilter{ToQString(powers::AcceptedKeys(exercise_, Item(item)))};
}

int TfrmDivPotU::fieldWidth(int item, int /*field*/) const {
  return fieldPixels_.at(static_cast<std::size_t>(item - 1));
}

void TfrmDivPotU::itemsPrepared() {
  for (int i = 1; i <= itemCount(); ++i) {
    TPotenz& item = Item(i);
    const std::vector<Text> expected = expectedFieldTexts(i);
    // Feldbreite: the wider expected part as typed (carets included); both fields of the row get
    // it, and at least the room the field needs to show each part whole.
    item.Feldbreite = 0;
    for (const Text& text : expected) {
      item.Feldbreite = std::max(item.Feldbreite, MarkupWidthCaret(text, kRowTextSize, true));
    }
    int pixels = item.Feldbreite + kFieldMargin;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const AnswerField* field = answerField(i, static_cast<int>(k) + 1);
      pixels = std::max(pixels, field->widthShowing(ToQString(expected[k])) + kFieldMargin);
    }
    const auto index = static_cast<std::size_t>(i - 1);
    // The width is stored before placing, because PlaceDivideRaiseRow shifts the task left when
    // answerX plus this width passes the fields' end.
    fieldPixels_[index] = pixels;
    places_[index] = powers::PlaceDivideRaiseRow(exercise_, item, pixels);
    // Praefixbreite is the task width in pixels, 10 per unit: a task 12.34 units wide gives 123.
    item.Praefixbreite = static_cast<int>(std::lround(places_[index].taskWidth * 10));
    const int fieldX = PagePixel(places_[index].answerX, RowY(i)).x();
    // All fields of the row start at the same x, answerX converted to window pixels at the row's
    // y.
    for (int k = 1; k <= fieldsPerRow(); ++k) placeField(i, fieldX, k);
  }
}

void TfrmDivPotU::drawPage(QPainter& painter) {
  const Text hint = powers::DivideRaiseHint(exercise_);
  // Only a non-empty hint is drawn, centred on x 0 at y −28.
  if (!hint.empty()) {
    DrawMarkupCentred(painter, 0, kHintY, hint, kHintSize, true, palette::MarkupColours);
  }
}

void TfrmDivPotU::drawItem(QPainter& painter, int item) {
  // The row's kind was fixed in itemsPrepared, so drawing needs no fresh check of mode or level.
  switch (rowPlace(item).kind) {
    case DivideRaiseRowKind::DivideLine: drawDivideLine(painter, item); break;
    case DivideRaiseRowKind::DivideFraction: drawDivideFraction(painter, item); break;
    case DivideRaiseRowKind::RaiseLine: drawRaiseLine(painter, item); break;
    case DivideRaiseRowKind::RaiseFraction: drawRaiseFraction(painter, item); break;
  }
}

void TfrmDivPotU::drawDivideLine(QPainter& painter, int i) const {
  const TPotenz& item = Item(i);
  const powers::DivideRaiseRowPlace& place = rowPlace(i);
  const Text line = powers::DivideLine(item);
  // An item neither answered right nor shown stays open, with only the task line and its coloured
  // marks.
  if (!item.Richtig && !item.Gezeigt) {
    DrawOpenRow(painter, place.taskX, RowY(i), line, OpenRowMarks::Coloured);
    return;
  }
  // Text[2] is put back into caret markup with SplitExponentDigits before it is appended to the
  // line.
  DrawFinishedRow(painter, place.taskX, RowY(i),
                  answeredLine(i, line, item.Richtig, SplitExponentDigits(item.Text[2])),
                  item.Richtig);
}

void TfrmDivPotU::drawDivideFraction(QPainter& painter, int i) const {
  const TPotenz& item = Item(i);
  const powers::DivideRaiseRowPlace& place = rowPlace(i);
  // y is the fractions' line, RowY − 2.2; the task, the " = " and the answer bar are all placed
  // from it.
  const double y = powers::FractionLineY(RowY(i));
  if (item.Richtig || item.Gezeigt) {
    // A finished row is redrawn whole by DrawFractionEquals with both answer parts, so the
    // separate " = " and bar below are drawn only for open rows.
    DrawFractionEquals(painter, place.taskX, y, item.Text[8], item.Text[9], finishedPart(i, 1),
                       finishedPart(i, 2), kRowTextSize, palette::MarkupColours,
                       powers::DivideFractionSpacing(exercise_.level));
    return;
  }
  DrawPowerFraction(painter, place.taskX, y, item.Text[8], item.Text[9], kRowTextSize,
                    palette::MarkupColours);
  // The " = " sits 0.2 off the fraction line, at the x that PlaceDivideRaiseRow computed to match
  // the spacing of DrawFractionEquals.
  DrawMarkupLeft(painter, place.equalsX, y + 0.2, u" = ", kRowTextSize, true,
                 palette::MarkupColours);
  drawAnswerBar(painter, i, y);
}

void TfrmDivPotU::drawRaiseLine(QPainter& painter, int i) const {
  const TPotenz& item = Item(i);
  const powers::DivideRaiseRowPlace& place = rowPlace(i);
  // The task keeps its alternating colours; a finished row adds " = " and the answer.
  DrawAlternating(painter, place.taskX, RowY(i), item.Text[8], kRowTextSize, true,
                  palette::MarkupColours, false);
  if (!item.Richtig && !item.Gezeigt) return;
  // The answer follows directly after the task's right edge, taskX + taskWidth, with " = " in
  // front.
  DrawFinishedRow(painter, place.taskX + place.taskWidth, RowY(i),
                  answeredLine(i, u" = ", item.Richtig, item.Loesung()), item.Richtig);
}

void TfrmDivPotU::drawRaiseFraction(QPainter& painter, int i) const {
  const TPotenz& item = Item(i);
  const powers::DivideRaiseRowPlace& place = rowPlace(i);
  const double y = powers::FractionLineY(RowY(i));
  const bool finished = item.Richtig || item.Gezeigt;
  // finished makes DrawPowerOfFraction draw the right side too; an open row gets the answer bar
  // instead.
  DrawPowerOfFraction(painter, place.taskX, y, item.Text[8], item.Text[9], item.Text[13],
                      item.Text[11], item.Text[12], kRowTextSize, palette::MarkupColours, finished);
  if (!finished) drawAnswerBar(painter, i, y);
}

void TfrmDivPotU::drawAnswerBar(QPainter& painter, int i, double lineY) const {
  const double x = rowPlace(i).answerX;
  const double length = fieldPixels_.at(static_cast<std::size_t>(i - 1)) / 10.0;
  // The bar lies 1.1 off the fraction line, so for a row at y 10 it lies at 10 − 2.2 − 1.1 = 6.7,
  // 3.3 from the row's y. Its length is the field width in units, so 150 pixels give 15.
  PageLine(painter, kAnswerBarPen, QColor(Qt::black), x, lineY - 1.1, x + length, lineY - 1.1,
           LineStyle::Solid);
}

Text TfrmDivPotU::finishedPart(int i, int field) const {
  const TPotenz& item = Item(i);
  if (item.Richtig) {
    // Field 1 takes Text[2], and any other field takes Text[3].
    const Text& expected = item.Text[field == 1 ? 2 : 3];
    return Text(u"~").append(SplitExponentDigits(expected)).append(u"~");
  }
  // The typed text is split back into caret markup so that it draws like the expected part.
  return Text(u"#").append(SplitExponentDigits(ToText(typedText(i, field)))).append(u"#");
}

}  // namespace kalkora
