/*
 * Reads one learner's finished runs for the progress window and picks the row to practise next.
 * RowSummaries starts with an unpractised summary for every menu row and fills in those the runs
 * table has, matching kind and level through FindExerciseRow; SuggestNext then works on those
 * summaries alone, without the database. RunsOfRow and FrequentMistakes each run one query and
 * turn its rows into structs, skipping kinds no menu knows.
 */
#include "progress/progress_queries.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "progress/sql.h"

namespace kalkora::progress {
namespace {

// Reads the kind from kindColumn and the level from the column after it, so callers must select
// the two side by side.
std::optional<ExerciseRow> RowOf(const QSqlQuery& query, int kindColumn) {
  return FindExerciseRow(query.value(kindColumn).toString().toStdString(),
                         query.value(kindColumn + 1).toInt());
}

// The summaries of the practised rows, ordered as the menus.
std::vector<const RowSummary*> Practised(std::span<const RowSummary> summaries) {
  // Keeps the order of the summaries given; the pointers stay valid only while the span's storage
  // lives.
  std::vector<const RowSummary*> practised;
  for (const RowSummary& summary : summaries) {
    if (summary.runs > 0) practised.push_back(&summary);
  }
  return practised;
}

// The lowest last percentage; of equal ones the row practised longest ago.
const RowSummary* Weakest(const std::vector<const RowSummary*>& rows) {
  // Worked: two rows at 60 %, one ended at time 100 and one at 50, give the one ended at 50. Every
  // row with runs above 0 from RowSummaries has lastPercentage set, since both come from the same
  // result row.
  const auto weakest = std::min_element(rows.begin(), rows.end(), [](auto* a, auto* b) {
    if (*a->lastPercentage != *b->lastPercentage) return *a->lastPercentage < *b->lastPercentage;
    return a->lastEnded < b->lastEnded;
  });
  // An empty list gives nullptr, which SuggestNext turns into no suggestion.
  return weakest == rows.end() ? nullptr : *weakest;
}

}  // namespace

std::vector<RowSummary> RowSummaries(const QSqlDatabase& db, qint64 learnerId) {
  // One entry per menu row in ExerciseRows() order; rows never finished keep 0 runs and empty
  // percentages.
  std::vector<RowSummary> summaries;
  for (const ExerciseRow& row : ExerciseRows()) {
    RowSummary unpractised;
    unpractised.row = row;
    summaries.push_back(unpractised);
  }
  // The last run's percentage: the evaluated run of the row that ended last.
  QSqlQuery query = Run(db,
                        QStringLiteral("SELECT kind, level, count(*), max(percentage), "
                                       "(SELECT percentage FROM runs AS last WHERE "
                                       " last.learner_id = runs.learner_id AND last.kind = "
                                       " runs.kind AND last.level = runs.level AND "
                                       " last.finished = 1 ORDER BY ended DESC, id DESC LIMIT 1), "
                                       "max(ended) FROM runs WHERE learner_id = ? AND finished = 1 "
                                       "GROUP BY kind, level"),
                        {learnerId});
  // Each result row is one kind and level; column 4 is the percentage of its latest finished run,
  // with the higher id winning when two ended at the same time.
  while (Next(query)) {
    const std::optional<ExerciseRow> row = RowOf(query, 0);
    if (!row) continue;  // a kind no menu has any more
    auto summary = std::find_if(summaries.begin(), summaries.end(),
                                [&](const RowSummary& s) { return s.row == *row; });
    summary->runs = query.value(2).toInt();
    summary->bestPercentage = query.value(3).toInt();
    summary->lastPercentage = query.value(4).toInt();
    summary->lastEnded = query.value(5).toLongLong();
  }
  return summaries;
}

std::vector<RunResult> RunsOfRow(const QSqlDatabase& db, qint64 learnerId, ExerciseRow row) {
  std::vector<RunResult> runs;
  QSqlQuery query = Run(db,
                        QStringLiteral("SELECT ended, percentage, points, attempts FROM runs "
                                       "WHERE learner_id = ? AND kind = ? AND level = ? AND "
                                       "finished = 1 ORDER BY ended, id"),
                        {learnerId, QString::fromLatin1(row.kind), row.level});
  while (Next(query)) {
    runs.push_back({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toDouble(),
                    query.value(3).toInt()});
  }
  return runs;
}

std::vector<FrequentMistake> FrequentMistakes(const QSqlDatabase& db, qint64 learnerId,
                                              qint64 since, int count) {
  // kind and level come from the answer with max(judged): the code's latest row.
  QSqlQuery query = Run(db,
                        QStringLiteral("SELECT answers.code, count(*) AS times, "
                                       "max(answers.judged) AS latest, runs.kind, runs.level "
                                       "FROM runs JOIN answers ON answers.run_id = runs.id "
                                       "WHERE runs.learner_id = ? AND runs.ended >= ? AND "
                                       "answers.judged >= ? AND answers.code <> '' "
                                       "GROUP BY answers.code "
                                       "ORDER BY times DESC, latest DESC, answers.code"),
                        {learnerId, since, since});
  std::vector<FrequentMistake> mistakes;
  // Unknown kinds are skipped without counting toward `count`, so up to `count` known codes still
  // come back when the top rows belong to kinds no menu has.
  while (static_cast<int>(mistakes.size()) < count && Next(query)) {
    const std::optional<ExerciseRow> row = RowOf(query, 3);
    if (!row) continue;
    mistakes.push_back({query.value(0).toString(), query.value(1).toInt(), *row});
  }
  return mistakes;
}

std::optional<Suggestion> SuggestNext(std::span<const RowSummary> summaries) {
  const std::vector<const RowSummary*> practised = Practised(summaries);
  const RowSummary* weakest = Weakest(practised);
  if (weakest == nullptr) return std::nullopt;
  // Worked: last percentages of 70 and 90 make the 70 row the weakest, and 70 < 80 suggests it.
  if (*weakest->lastPercentage < kMastered)
    return Suggestion{weakest->row, SuggestionReason::Weakest};
  // Every practised row is mastered: go on after the most recent one that has a level to come.
  std::vector<const RowSummary*> recentFirst = practised;
  // stable_sort keeps the menu order among rows that ended at the same time.
  std::stable_sort(recentFirst.begin(), recentFirst.end(),
                   [](auto* a, auto* b) { return a->lastEnded > b->lastEnded; });
  for (const RowSummary* mastered : recentFirst) {
    // A row for which NextLevel gives nothing is passed over.
    const std::optional<ExerciseRow> next = NextLevel(mastered->row);
    if (!next) continue;
    const bool nextPractised = std::any_of(practised.begin(), practised.end(),
                                           [&](auto* summary) { return summary->row == *next; });
    // Worked: row A level 1 mastered at time 200 and row B level 2 at time 100, with A's level 2
    // never practised, suggest A level 2.
    if (!nextPractised) return Suggestion{*next, SuggestionReason::NextLevel};
  }
  // When every next level has been practised or none exists, the weakest row comes back even
  // though it is mastered.
  return Suggestion{weakest->row, SuggestionReason::Weakest};
}

}  // namespace kalkora::progress
