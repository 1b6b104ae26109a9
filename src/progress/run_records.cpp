/*
 * Records practice runs in the runs and answers tables through WriteRun, which updates a run that
 * already has an id and otherwise inserts it for the chosen learner. The caller keeps the returned
 * id in RunRecord::id; while id stays empty, each call inserts a new run row. RunRecord::count
 * keeps the totals in half points, which both writes store as points, attempts and percentage.
 */
#include "progress/run_records.h"

#include <QVariant>

#include "practice/evaluation.h"
#include "progress/learners.h"
#include "progress/sql.h"

namespace kalkora::progress {
namespace {

int Percentage(const RunRecord& run) {
  return practice::Prozent(static_cast<float>(run.points()), run.attempts);
}

// The run's row, or its totals when it has one; returns its id.
qint64 WriteRun(const QSqlDatabase& db, const RunRecord& run, bool finished, qint64 when) {
  if (run.id) {
    Run(db,
        QStringLiteral("UPDATE runs SET ended = ?, points = ?, attempts = ?, percentage = ?, "
                       "finished = ? WHERE id = ?"),
        {when, run.points(), run.attempts, Percentage(run), finished ? 1 : 0, *run.id});
    return *run.id;
  }
  const Learner learner = ChosenLearner(db, when);
  QSqlQuery inserted = Run(db,
                           QStringLiteral("INSERT INTO runs (learner_id, window, kind, level, "
                                          "started, ended, points, attempts, percentage, "
                                          "finished) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {learner.id, run.window, run.kind, run.level, run.started, when,
                            run.points(), run.attempts, Percentage(run), finished ? 1 : 0});
  return inserted.lastInsertId().toLongLong();
}

}  // namespace

// Right at the first try adds 2 half points, right at the second 1, and a wrong verdict only the
// attempt. Example: right-first, right-second, wrong-first give 3 half points, that is 1.5 points,
// in 3 attempts.
void RunRecord::count(practice::Verdict verdict) {
  ++attempts;
  if (verdict == practice::Verdict::RightFirst) halfPoints += 2;
  if (verdict == practice::Verdict::RightSecond) halfPoints += 1;
}

QString VerdictName(practice::Verdict verdict) {
  switch (verdict) {
    // These strings must match the verdict CHECK of the answers table, or the insert fails.
    case practice::Verdict::RightFirst: return QStringLiteral("right-first");
    case practice::Verdict::RightSecond: return QStringLiteral("right-second");
    case practice::Verdict::WrongFirst: return QStringLiteral("wrong-first");
    case practice::Verdict::WrongSecond: return QStringLiteral("wrong-second");
  }
  return {};
}

qint64 WriteAnswer(const QSqlDatabase& db, const RunRecord& run, const AnswerRecord& answer) {
  // The run is written first, so its id exists for the answer's run_id; its ended becomes the
  // answer's judged time, and it stays unfinished.
  const qint64 runId = WriteRun(db, run, false, answer.judged);
  Run(db,
      QStringLiteral("INSERT INTO answers (run_id, judged, pass, item, verdict, code) "
                     "VALUES (?, ?, ?, ?, ?, ?)"),
      {runId, answer.judged, answer.pass, answer.item, VerdictName(answer.verdict), answer.code});
  return runId;
}

qint64 WriteRunEnd(const QSqlDatabase& db, const RunRecord& run, bool finished, qint64 ended) {
  return WriteRun(db, run, finished, ended);
}

}  // namespace kalkora::progress
