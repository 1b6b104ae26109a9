/*
 * Runs practice items of adding and subtracting like terms. The ExerciseWindow hooks map each item
 * number to an AddSubTerme entry, filled by AddSubStufe at the level taken from selLikeTermsLevel.
 * After the items are made, itemsPrepared measures the expected answer and the prefix and places
 * each answer field right after its prefix. Each row starts at kPrefixX with the task as prefix.
 * Finished rows add the solution or the learner's text; open rows show the prefix alone, with
 * black markers at Stufe 3.
 */
#include "topics/terms/windows/like_terms_exercise_window.h"

#include <QPainter>

#include "base/selection.h"
#include "drawing/markup.h"
#include "frame/captions.h"
#include "frame/palette.h"
#include "practice/practice_run.h"
#include "topics/terms/items/like_term_diagnosis.h"
#include "topics/terms/items/like_term_generators.h"
#include "topics/terms/items/like_term_texts.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using terms_topic::AddSubTerme;

// Where the task, which is also the answer prefix, starts (page x).
constexpr double kPrefixX = -20;
constexpr double kHintY = -28;
constexpr int kHintSize = 16;

// The "$" markers draw the sentence in the fourth colour of the set, purple.
constexpr TextView kOrderHint = u"$Gib das Ergebnis alphabetisch aufsteigend sortiert ein.$";

TTerm& Item(int item) { return AddSubTerme[static_cast<std::size_t>(item)]; }

}  // namespace

TfrmAddSubU::TfrmAddSubU()
    : ExerciseWindow(
          WindowDesign{QStringLiteral("frmAddSubU"), QStringLiteral(""), QSize(1016, 722)},
          Layout{.counterHeight = 60}) {}

int TfrmAddSubU::Level() {
  const int level = selection::selLikeTermsLevel;
  // Any value outside 1 … 3, such as 0 when no level is chosen, runs Stufe 1.
  return level >= 1 && level <= 3 ? level : 1;
}

QString TfrmAddSubU::caption() const {
  return QStringLiteral("Übungsbeispiele: Addieren und Subtrahieren") + LevelSuffix(Level());
}

PracticeWindow::PracticeRow TfrmAddSubU::practiceRow() const {
  return {"terme-addieren-subtrahieren", Level()};
}

Text TfrmAddSubU::instruction() const { return practice::InstructionTerms(); }

void TfrmAddSubU::generateItem(int item) { terms_topic::AddSubStufe(Level(), item); }

ItemFlags& TfrmAddSubU::flags(int item) { return Item(item); }

Text TfrmAddSubU::expectedAnswer(int item) const { return Item(item).Antwort; }

Text TfrmAddSubU::solutionText(int item) const { return Item(item).Loesung; }

std::optional<diagnosis::DiagnosisTask> TfrmAddSubU::diagnosisTask(int item) const {
  return terms_topic::LikeTermDiagnosisTask(Item(item));
}

KeyFilter TfrmAddSubU::keyFilter(int item) const {
  // The key filter is built from the item's two letters, Var1 followed by Var2.
  return KeyFilter::Terms(QString(QChar(Item(item).Var1)) + QChar(Item(item).Var2));
}

int TfrmAddSubU::fieldWidth(int item, int /*field*/) const { return Item(item).Feldbreite + 20; }

void TfrmAddSubU::itemsPrepared() {
  for (int i = 1; i <= itemCount(); ++i) {
    TTerm& item = Item(i);
    // Feldbreite is replaced by the measured width of the expected answer, so whatever the
    // generator stored there is not used by this window.
    item.Feldbreite = MarkupWidthCaret(item.Antwort, kRowTextSize, true);
    item.Praefixbreite = MarkupWidth(terms_topic::LikeTermAnswerPrefix(item), kRowTextSize, true);
    // The field starts after the prefix, at kPrefixX plus a tenth of the prefix's pixel width.
    placeFieldAfter(i, kPrefixX + item.Praefixbreite / 10.0);
  }
}

double TfrmAddSubU::rowStartX(int /*item*/) const { return kPrefixX; }

void TfrmAddSubU::drawPage(QPainter& painter) {
  // The ordering hint is drawn once for the page, not once per item.
  DrawMarkupCentred(painter, 0, kHintY, kOrderHint, kHintSize, true, palette::MarkupColours);
}

void TfrmAddSubU::drawItem(QPainter& painter, int i) {
  const TTerm& item = Item(i);
  const double y = RowY(i);
  // A row counts as finished once it was answered right or once its solution was shown.
  if (item.Richtig || item.Gezeigt) {
    // The task with the solution in violet, or with the learner's wrong text in rose.
    DrawFinishedRow(
        painter, kPrefixX, y,
        answeredLine(i, terms_topic::LikeTermAnswerPrefix(item), item.Richtig, item.Loesung),
        item.Richtig);
  } else {
    // Open rows show only the task; Stufe 3 draws its markers in black, the other levels in
    // colour.
    DrawOpenRow(painter, kPrefixX, y, terms_topic::LikeTermAnswerPrefix(item),
                Level() == 3 ? OpenRowMarks::Black : OpenRowMarks::Coloured);
  }
}

}  // namespace kalkora
