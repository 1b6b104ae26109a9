/*
 * Runs practice items of putting values into terms. The ExerciseWindow hooks map each item number
 * to an EinsetzenTerme entry, filled by EinsetzenStufe at the level taken from selSubstLevel. Each
 * row shows the task at kTaskX, then the answer prefix and field further right at an x that
 * depends on the level. itemsPrepared measures the prefix and places the field after it. Stufe 1
 * and 2 ask for a number and Stufe 3 for a term, which changes the instruction, the key filter and
 * the markers of open rows.
 */
#include "topics/terms/windows/substitution_exercise_window.h"

#include <QPainter>

#include "base/selection.h"
#include "drawing/markup.h"
#include "frame/captions.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "practice/practice_run.h"
#include "topics/terms/items/substitution_diagnosis.h"
#include "topics/terms/items/substitution_generators.h"
#include "topics/terms/items/substitution_texts.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using terms_topic::EinsetzenTerme;

constexpr double kTaskX = -35;

// Where the answer prefix starts (page x).
double PrefixX(int level) {
  // Page x of the prefix for each level; the default case serves Stufe 1.
  switch (level) {
    case 2: return 5;
    case 3: return 8;
    default: return 9;
  }
}

TTerm& Item(int item) { return EinsetzenTerme[static_cast<std::size_t>(item)]; }

}  // namespace

TfrmEinsetzenU::TfrmEinsetzenU()
    : ExerciseWindow(
          WindowDesign{QStringLiteral("frmEinsetzenU"), QStringLiteral(""), QSize(1016, 722)},
          Layout{}) {}

int TfrmEinsetzenU::Level() {
  const int level = selection::selSubstLevel;
  // Values outside 1 … 3 fall back to Stufe 1.
  return level >= 1 && level <= 3 ? level : 1;
}

QString TfrmEinsetzenU::caption() const {
  return QStringLiteral("Übungsbeispiele: Werte einsetzen") + LevelSuffix(Level());
}

PracticeWindow::PracticeRow TfrmEinsetzenU::practiceRow() const {
  return {"terme-einsetzen", Level()};
}

Text TfrmEinsetzenU::instruction() const {
  return Level() == 3 ? practice::InstructionTerms() : practice::InstructionNumbers();
}

void TfrmEinsetzenU::generateItem(int item) { terms_topic::EinsetzenStufe(Level(), item); }

ItemFlags& TfrmEinsetzenU::flags(int item) { return Item(item); }

Text TfrmEinsetzenU::expectedAnswer(int item) const { return Item(item).Antwort; }

Text TfrmEinsetzenU::solutionText(int item) const { return Item(item).Loesung; }

std::optional<diagnosis::DiagnosisTask> TfrmEinsetzenU::diagnosisTask(int item) const {
  return terms_topic::SubstitutionDiagnosisTask(Item(item), Level());
}

KeyFilter TfrmEinsetzenU::keyFilter(int item) const {
  // Stufe 1 and 2 answers are numbers; at Stufe 3 the filter admits terms in the item's letter
  // Var1.
  if (Level() != 3) return KeyFilter::Numbers();
  return KeyFilter::Terms(QString(QChar(Item(item).Var1)));
}

// Feldbreite stays as the generator set it, 50 at Stufe 1 and 2 and 140 at Stufe 3, so the field
// is 70 or 160 pixels wide.
int TfrmEinsetzenU::fieldWidth(int item, int /*field*/) const { return Item(item).Feldbreite + 20; }

void TfrmEinsetzenU::itemsPrepared() {
  const int level = Level();
  for (int i = 1; i <= itemCount(); ++i) {
    TTerm& item = Item(i);
    // Only the prefix is measured here; the field goes a tenth of its pixel width to the right of
    // PrefixX.
    item.Praefixbreite =
        MarkupWidth(terms_topic::SubstitutionAnswerPrefix(item, level), kRowTextSize, true);
    placeFieldAfter(i, PrefixX(level) + item.Praefixbreite / 10.0);
  }
}

// The task stands left of the answer prefix.
double TfrmEinsetzenU::rowStartX(int /*item*/) const { return kTaskX; }

void TfrmEinsetzenU::drawItem(QPainter& painter, int i) {
  const int level = Level();
  const TTerm& item = Item(i);
  const double y = RowY(i);
  const double prefixX = PrefixX(level);
  // The task is drawn in every state; only the part after it changes once the row is finished.
  DrawMarkupLeft(painter, kTaskX, y, terms_topic::SubstitutionTaskText(item, level), kRowTextSize,
                 true, palette::MarkupColours);

  if (item.Richtig || item.Gezeigt) {
    // The answer after the prefix: the solution in violet, or the learner's wrong text in rose.
    DrawFinishedRow(painter, prefixX, y,
                    answeredLine(i, terms_topic::SubstitutionAnswerPrefix(item, level),
                                 item.Richtig, item.Loesung),
                    item.Richtig);
  } else {
    // Open rows use the open prefix; at Stufe 3 its markers are drawn in black, at the other
    // levels in colour.
    DrawOpenRow(painter, prefixX, y, terms_topic::SubstitutionOpenPrefix(item, level),
                level == 3 ? OpenRowMarks::Black : OpenRowMarks::Coloured);
  }
}

}  // namespace kalkora
