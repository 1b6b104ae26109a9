/*
 * The practice window for powers, delegating each ExerciseWindow hook to the powers:: functions of
 * the exercise read on activation. Items live in powers::Potenzen and are addressed by their row
 * number. itemsPrepared measures each row's answer and its "task = " prefix, sets the field width
 * and places the field right after the prefix. drawItem then draws either that prefix with the
 * open field or, once the row is right or shown, the finished equation.
 */
#include "topics/powers/windows/power_exercise_window.h"

#include <QPainter>

#include "drawing/markup.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "terms/term_exponents.h"
#include "topics/powers/items/power_diagnosis.h"
#include "topics/powers/items/power_record.h"

namespace kalkora {
namespace {

using powers::Potenzen;

constexpr int kHintSize = 16;
constexpr double kHintY = -28;

// Row numbers index Potenzen directly; the loops here run from 1, so they never touch index 0.
TPotenz& Item(int item) { return Potenzen[static_cast<std::size_t>(item)]; }

// The task with " = ": what stands before the answer field.
Text AnswerPrefix(const TPotenz& item) { return Text(item.Text[4]).append(u" = "); }

}  // namespace

TfrmPotenzenU::TfrmPotenzenU()
    : ExerciseWindow(WindowDesign{QStringLiteral("frmPotenzenU"),
                                  QStringLiteral("Übungsbeispiele: Potenzen"), QSize(1016, 722)},
                     Layout{}) {}

void TfrmPotenzenU::FormActivate() {
  // Set before the base call, which starts the practice run (as the header says); the overrides it
  // reaches read exercise_.
  exercise_ = powers::SelectedPowerExercise();
  ExerciseWindow::FormActivate();
}

QString TfrmPotenzenU::caption() const {
  return ToQString(powers::PowerExerciseCaption(exercise_));
}

PracticeWindow::PracticeRow TfrmPotenzenU::practiceRow() const {
  // Any mode other than Multiply is logged as the add/subtract row, with the level of the
  // exercise.
  return {exercise_.mode == powers::PowerExerciseMode::Multiply ? "potenzen-multiplizieren"
                                                                : "potenzen-addieren-subtrahieren",
          exercise_.level};
}

Text TfrmPotenzenU::instruction() const { return powers::PowerExerciseInstruction(exercise_); }

void TfrmPotenzenU::generateItem(int item) { powers::PowerExerciseGenerator(exercise_)(item); }

ItemFlags& TfrmPotenzenU::flags(int item) { return Item(item); }

Text TfrmPotenzenU::expectedAnswer(int item) const {
  return powers::PowerExerciseAnswer(Item(item));
}

Text TfrmPotenzenU::solutionText(int item) const {
  // The solution goes through the same caret joining as the expected answer, so two-digit
  // exponents show as typed.
  return JoinExponentDigits(Item(item).Loesung());
}

std::optional<diagnosis::DiagnosisTask> TfrmPotenzenU::diagnosisTask(int item) const {
  return powers::PowerDiagnosisTask(exercise_, Item(item));
}

KeyFilter TfrmPotenzenU::keyFilter(int item) const {
  QString letters;
  // Only Buchst[1] and Buchst[2] are offered as letter keys, and only when above a blank; e.g. 'a'
  // and ' ' allow just "a". The caret is always added for exponents.
  for (const std::size_t i : {1u, 2u}) {
    if (Item(item).Buchst[i] > u' ') letters.append(QChar(Item(item).Buchst[i]));
  }
  return KeyFilter::Terms(letters).with(QStringLiteral("^"));
}

// One field per row, so the field number is ignored; 20 is added to the measured answer width as a
// margin.
int TfrmPotenzenU::fieldWidth(int item, int /*field*/) const { return Item(item).Feldbreite + 20; }

void TfrmPotenzenU::itemsPrepared() {
  const double rowX = powers::PowerExerciseRowX(exercise_);
  for (int i = 1; i <= itemCount(); ++i) {
    TPotenz& item = Item(i);
    // Both widths are measured at the row text size in bold; the answer is measured in its caret
    // form, as it is typed.
    item.Feldbreite = MarkupWidthCaret(item.Antwort(), kRowTextSize, true);
    item.Praefixbreite = MarkupTextWidth(AnswerPrefix(item), kRowTextSize, true);
    // The prefix width is divided by 10 before it is added to the page x; e.g. row x −40 and
    // prefix width 250 put the field at −15.
    placeFieldAfter(i, rowX + item.Praefixbreite / 10.0);
  }
}

double TfrmPotenzenU::rowStartX(int /*item*/) const { return powers::PowerExerciseRowX(exercise_); }

void TfrmPotenzenU::drawPage(QPainter& painter) {
  DrawMarkupCentred(painter, 0, kHintY, powers::PowerExerciseHint(exercise_), kHintSize, true,
                    palette::MarkupColours);
}

void TfrmPotenzenU::drawItem(QPainter& painter, int i) {
  const TPotenz& item = Item(i);
  const double x = powers::PowerExerciseRowX(exercise_);
  const double y = RowY(i);
  // A row stays open until it is answered right or its solution has been shown.
  if (!item.Richtig && !item.Gezeigt) {
    DrawOpenRow(painter, x, y, AnswerPrefix(item), OpenRowMarks::Coloured);
    return;
  }
  // The whole equation: the solution in violet, or the learner's last answer in rose.
  DrawFinishedRow(painter, x, y, answeredLine(i, AnswerPrefix(item), item.Richtig, item.Loesung()),
                  item.Richtig);
}

}  // namespace kalkora
