/*
 * Builds the progress window's children once in makeChildren and refills them from the store each
 * time FormActivate runs. FormActivate first reads the chosen learner, the row summaries, the
 * frequent mistakes and the suggestion, and only then fills the table, the mistake lines and the
 * suggestion text. Selecting a table row fires currentCellChanged, which calls showRow; showRow
 * reads that row's runs, plans the plot and repaints the paint box, whose callback draws runs_
 * with plot_. showTable, showRow and FormActivate all read summaries_ by the same index as
 * ExerciseRows. The two buttons close the window before calling their opener.
 */
#include "progress/windows/progress_window.h"

#include <QHeaderView>
#include <algorithm>

#include "drawing/fonts.h"
#include "frame/paint_box.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "progress/windows/mistake_hints.h"
#include "progress/windows/rating_colours.h"
#include "progress/windows/run_plot_picture.h"
#include "worksheet/worksheet_kinds.h"

namespace kalkora {
namespace {

using progress::ExerciseRow;

// kColumns counts the columns and sizes both the table and the widths array, so a new column must
// go before it.
enum Column { kTopic, kKind, kLevel, kRuns, kLast, kBest, kColumns };

// The worksheet caption of the row's kind at the row's level, used for the plot heading, the
// mistake lines and the suggestion.
QString Caption(ExerciseRow row) {
  return ToQString(worksheet::WorksheetCaption(progress::KindOf(row), row.level));
}

QString Percent(int percentage) { return QStringLiteral("%1 %").arg(percentage); }

// ItemIsEditable is left out of the flags, so cells can be selected but never edited; the text is
// always centred vertically.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  cell->setTextAlignment(alignment | Qt::AlignVCenter);
  return cell;
}

// A row without a value shows a centred dash and no colour. A value gets its rating colour: 75
// gives "75 %", right-aligned, on that band's colour.
QTableWidgetItem* PercentCell(std::optional<int> percentage) {
  if (!percentage) return Cell(QStringLiteral("–"), Qt::AlignCenter);
  QTableWidgetItem* cell = Cell(Percent(*percentage), Qt::AlignRight);
  cell->setBackground(RatingColour(*percentage));
  return cell;
}

// Group boxes take a bold 16-pixel title, and the rectangles given to their children are measured
// from the box's own corner.
QGroupBox* Group(QWidget* client, const char* name, const QString& title, QRect place) {
  auto* group = new QGroupBox(title, client);
  group->setObjectName(name);
  group->setGeometry(place);
  group->setFont(ArialPixelFont(16, true));
  return group;
}

// Labels wrap and keep to the top left, so a hint with its count line grows downward inside the
// given rectangle.
QLabel* TextLabel(QWidget* parent, const char* name, QRect place, int pixels, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setFont(ArialPixelFont(pixels, bold));
  label->setTextFormat(Qt::PlainText);  // names and hints are shown as they are written
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setFont(ArialPixelFont(15, true));
  return button;
}

}  // namespace

TfrmFortschritt::TfrmFortschritt(progress::ProgressStore& store, Openers openers)
    : KalkoraWindow(WindowDesign{QStringLiteral("frmFortschritt"), QStringLiteral("Fortschritt"),
                                 QSize(1016, 722)}),
      store_(store),
      openers_(std::move(openers)) {}

// The table gets one row per ExerciseRows entry, which showTable and showRow rely on when they
// index it by row number.
void TfrmFortschritt::makeChildren() {
  KalkoraWindow::makeChildren();
  addCloseMenuItem();
  QWidget* client = clientArea();
  client->setFont(ArialPixelFont(14, false));

  lblTitel_ = TextLabel(client, "lblTitel", QRect(10, 6, 996, 30), 21, true);
  lblTitel_->setAlignment(Qt::AlignCenter);

  tblUebungen_ =
      new QTableWidget(static_cast<int>(progress::ExerciseRows().size()), kColumns, client);
  tblUebungen_->setObjectName("tblUebungen");
  tblUebungen_->setGeometry(10, 44, 566, 420);
  tblUebungen_->setHorizontalHeaderLabels({QStringLiteral("Thema"), QStringLiteral("Art"),
                                           QStringLiteral("Stufe"), QStringLiteral("Runden"),
                                           QStringLiteral("Zuletzt"), QStringLiteral("Bestes")});
  tblUebungen_->horizontalHeader()->setFont(ArialPixelFont(14, true));
  tblUebungen_->verticalHeader()->hide();
  tblUebungen_->verticalHeader()->setDefaultSectionSize(22);
  tblUebungen_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblUebungen_->setSelectionMode(QAbstractItemView::SingleSelection);
  tblUebungen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblUebungen_->setTabKeyNavigation(false);  // Tab leaves the table, the arrows move in it
  tblUebungen_->setWordWrap(false);
  // Widths in pixels, in Column order; they add up to 548, which leaves 18 of the table's 566
  // pixels.
  const std::array<int, kColumns> widths{84, 244, 46, 58, 58, 58};
  for (int column = 0; column < kColumns; ++column) {
    tblUebungen_->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
  }
  // Only the new row is taken from the signal, so moving between columns of the same row calls
  // showRow again for that row.
  connect(tblUebungen_, &QTableWidget::currentCellChanged, this, [this](int row) { showRow(row); });

  QGroupBox* verlauf =
      Group(client, "grpVerlauf", QStringLiteral(" Verlauf "), QRect(588, 40, 418, 424));
  lblZeile_ = TextLabel(verlauf, "lblZeile", QRect(10, 22, 398, 20), 15, true);
  // The paint box calls paintPlot each time it repaints, so it always draws the current runs_ and
  // plot_.
  pntVerlauf_ = new PaintBox(verlauf, QStringLiteral("pntVerlauf"),
                             [this](QPainter& painter) { paintPlot(painter); });
  pntVerlauf_->setGeometry(4, 46, 410, 372);

  QGroupBox* fehler =
      Group(client, "grpFehler", QStringLiteral(" Häufigste Fehler "), QRect(10, 472, 660, 240));
  for (int n = 1; n <= kMistakes; ++n) {
    MistakeLine& line = mistakes_[static_cast<std::size_t>(n - 1)];
    const int top = 24 + (n - 1) * 72;
    line.label = TextLabel(fehler, "", QRect(10, top, 500, 68), 14, false);
    line.label->setObjectName(QStringLiteral("lblFehler%1").arg(n));
    line.button =
        Button(fehler, "", QStringLiteral("Musterbeispiele"), QRect(516, top + 12, 134, 32));
    line.button->setObjectName(QStringLiteral("btnBeispiele%1").arg(n));
    // n is captured by value, so each button reports its own line.
    connect(line.button, &QPushButton::clicked, this, [this, n] { btnBeispieleClick(n); });
  }

  QGroupBox* naechstes = Group(client, "grpNaechstes", QStringLiteral(" Als Nächstes üben "),
                               QRect(680, 472, 326, 240));
  lblNaechstes_ = TextLabel(naechstes, "lblNaechstes", QRect(10, 24, 306, 150), 15, false);
  btnUeben_ = Button(naechstes, "btnUeben", QStringLiteral("Üben"), QRect(10, 190, 306, 36));
  connect(btnUeben_, &QPushButton::clicked, this, [this] { btnUebenClick(); });

  // The table first, then the buttons from top to bottom.
  setTabOrder(tblUebungen_, mistakes_[0].button);
  setTabOrder(mistakes_[0].button, mistakes_[1].button);
  setTabOrder(mistakes_[1].button, mistakes_[2].button);
  setTabOrder(mistakes_[2].button, btnUeben_);
}

// Everything is read again on each activation, so a learner chosen or a run saved in the meantime
// shows the next time the window activates.
void TfrmFortschritt::FormActivate() {
  KalkoraWindow::FormActivate();  // palette, maximised while FullScreen
  setBackground(palette::palCream);
  QPalette colours = lblTitel_->palette();
  colours.setColor(QPalette::WindowText, palette::palBrown);
  lblTitel_->setPalette(colours);

  learner_ = store_.chosenLearner();
  summaries_.clear();
  // Without a chosen learner, or when the store returns no value, summaries_ stays empty and every
  // row shows as unpractised.
  if (learner_) {
    summaries_ = store_.rowSummaries(learner_->id).value_or(std::vector<progress::RowSummary>{});
  }
  lblTitel_->setText(learner_
                         ? QStringLiteral("Fortschritt von %1").arg(learner_->name)
                         : QStringLiteral("Der Fortschritt kann im Moment nicht gelesen werden."));
  showTable();
  showMistakes(
      learner_
          ? store_.frequentMistakes(learner_->id).value_or(std::vector<progress::FrequentMistake>{})
          : std::vector<progress::FrequentMistake>{});
  showSuggestion();

  // The row practised last, or the first row.
  int selected = 0;
  qint64 latest = 0;
  for (std::size_t i = 0; i < summaries_.size(); ++i) {
    if (summaries_[i].runs > 0 && summaries_[i].lastEnded > latest) {
      latest = summaries_[i].lastEnded;
      selected = static_cast<int>(i);
    }
  }
  tblUebungen_->setCurrentCell(-1, -1);  // so that the same row selected again is shown again
  // Making a cell current fires currentCellChanged and so showRow, which fills the plot; the Art
  // column is the one made current.
  tblUebungen_->setCurrentCell(selected, kKind);
  tblUebungen_->scrollToItem(tblUebungen_->item(selected, kKind),
                             QAbstractItemView::PositionAtCenter);
  tblUebungen_->setFocus(Qt::OtherFocusReason);
}

void TfrmFortschritt::showTable() {
  const std::span<const ExerciseRow> rows = progress::ExerciseRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ExerciseRow row = rows[i];
    const worksheet::WorksheetKind& kind = progress::KindOf(row);
    // A row without a summary counts as zero runs with no percentages.
    const progress::RowSummary* summary = i < summaries_.size() ? &summaries_[i] : nullptr;
    const int r = static_cast<int>(i);
    tblUebungen_->setItem(r, kTopic, Cell(ToQString(kind.topic)));
    tblUebungen_->setItem(r, kKind, Cell(ToQString(kind.name)));
    tblUebungen_->setItem(
        r, kLevel,
        Cell(kind.levels > 1 ? QString::number(row.level) : QStringLiteral("–"), Qt::AlignCenter));
    tblUebungen_->setItem(r, kRuns,
                          Cell(QString::number(summary ? summary->runs : 0), Qt::AlignRight));
    tblUebungen_->setItem(r, kLast, PercentCell(summary ? summary->lastPercentage : std::nullopt));
    tblUebungen_->setItem(r, kBest, PercentCell(summary ? summary->bestPercentage : std::nullopt));
  }
}

// runs_ is cleared first, so an index out of range, a row without runs or a failed read all end in
// an empty plot. The index -1 arrives when FormActivate clears the current cell.
void TfrmFortschritt::showRow(int index) {
  const std::span<const ExerciseRow> rows = progress::ExerciseRows();
  runs_.clear();
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    lblZeile_->clear();
  } else {
    const ExerciseRow row = rows[static_cast<std::size_t>(index)];
    lblZeile_->setText(Caption(row));
    const bool practised = index < static_cast<int>(summaries_.size()) &&
                           summaries_[static_cast<std::size_t>(index)].runs > 0;
    // The store is asked only for rows whose summary shows runs.
    if (learner_ && practised) {
      runs_ = store_.runsOfRow(learner_->id, row).value_or(std::vector<progress::RunResult>{});
    }
  }
  plot_ = progress::PlanRunPlot(runs_);
  pntVerlauf_->update();
}

// Fills the lines from the front. Lines past the end of the list lose their text and kind and hide
// their button, so with two mistakes the third line is blank.
void TfrmFortschritt::showMistakes(const std::vector<progress::FrequentMistake>& mistakes) {
  for (int n = 1; n <= kMistakes; ++n) {
    MistakeLine& line = mistakes_[static_cast<std::size_t>(n - 1)];
    const bool shown = n <= static_cast<int>(mistakes.size());
    line.button->setVisible(shown);
    line.kind.clear();
    line.label->clear();
    if (!shown) continue;
    const progress::FrequentMistake& mistake = mistakes[static_cast<std::size_t>(n - 1)];
    QString hint = MistakeHint(mistake.code.toStdString());
    // A code the diagnosis gives no hint for is still shown, named by its code.
    if (hint.isEmpty()) hint = QStringLiteral("Fehler „%1“").arg(mistake.code);
    line.label->setText(
        hint +
        QStringLiteral("\n%1-mal, zuletzt bei %2").arg(mistake.count).arg(Caption(mistake.row)));
    // The kind is kept for btnBeispieleClick; a line with an empty kind opens nothing.
    line.kind = std::string(mistake.row.kind);
  }
  // With no mistakes at all, the first line holds this message instead, and its button stays
  // hidden.
  if (mistakes.empty()) {
    mistakes_[0].label->setText(
        QStringLiteral(
            "In den letzten %1 Tagen wurde in deinen Antworten kein typischer Fehler erkannt.")
            .arg(progress::kRecentDays));
  }
}

void TfrmFortschritt::showSuggestion() {
  const std::optional<progress::Suggestion> suggestion = progress::SuggestNext(summaries_);
  // Reset before anything else, so that when no suggestion is found btnUebenClick never opens a
  // row left from an earlier activation.
  suggested_.reset();
  btnUeben_->setVisible(suggestion.has_value());
  if (!suggestion) {
    lblNaechstes_->setText(QStringLiteral(
        "Sobald du eine Runde bis zur Auswertung geübt hast, steht hier, was du als Nächstes "
        "üben kannst."));
    return;
  }
  suggested_ = suggestion->row;
  // Finds the summary by matching the row rather than by index, and gives 0 when the row has no
  // summary or no last percentage.
  const auto lastOf = [this](ExerciseRow row) {
    const auto summary = std::find_if(summaries_.begin(), summaries_.end(),
                                      [&](const progress::RowSummary& s) { return s.row == row; });
    return summary != summaries_.end() ? summary->lastPercentage.value_or(0) : 0;
  };
  QString reason;
  if (suggestion->reason == progress::SuggestionReason::NextLevel) {
    // For NextLevel the reason quotes the level below the suggested one: a suggestion of level 3
    // quotes the last percentage of level 2 of the same kind.
    const ExerciseRow before{suggestion->row.kind, suggestion->row.level - 1};
    reason = QStringLiteral(
                 "Die Stufe davor hast du zuletzt mit %1 geschafft: Probier die "
                 "nächste!")
                 .arg(Percent(lastOf(before)));
  } else {
    reason = QStringLiteral("Zuletzt %1 – hier lohnt sich eine weitere Runde.")
                 .arg(Percent(lastOf(suggestion->row)));
  }
  lblNaechstes_->setText(Caption(suggestion->row) + QStringLiteral("\n\n") + reason);
}

void TfrmFortschritt::paintPlot(QPainter& painter) {
  DrawRunPlot(painter, pntVerlauf_->size(), runs_, plot_);
}

void TfrmFortschritt::btnBeispieleClick(int n) {
  // at() throws for n outside 1 to kMistakes; the buttons pass only 1 to 3.
  const std::string kind = mistakes_.at(static_cast<std::size_t>(n - 1)).kind;
  if (kind.empty() || !openers_.examples) return;
  // The window closes before the opener runs, so the worked examples open with this window already
  // closed.
  close();
  openers_.examples(kind);
}

void TfrmFortschritt::btnUebenClick() {
  // Nothing happens when there is no suggestion or no opener; otherwise the row is copied out
  // before close.
  if (!suggested_ || !openers_.exercise) return;
  const ExerciseRow row = *suggested_;
  close();
  openers_.exercise(row);
}

}  // namespace kalkora
