#pragma once
// Writing practice runs and their judged answers. A run gets its row with its first answer, in
// the same transaction; every later answer updates the run's points, attempts and percentage
// with it, so a run cut short by a killed program still has its totals.

#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "practice/practice_run.h"

namespace kalkora::progress {

// A practice run while it goes on.
struct RunRecord {
  QString window;
  QString kind;
  int level = 1;
  qint64 started = 0;
  int halfPoints = 0;  // points are whole or half
  int attempts = 0;
  std::optional<qint64> id;  // its row, once an answer of it is committed

  double points() const { return halfPoints / 2.0; }
  // Counts a judged answer as the practice run does: an attempt, and 1 or ½ point when right.
  void count(practice::Verdict verdict);
};

struct AnswerRecord {
  qint64 judged = 0;
  int pass = 1;
  int item = 1;
  practice::Verdict verdict = practice::Verdict::RightFirst;
  QString code;
};

// The verdict as the database writes it: "right-first", "right-second", "wrong-first",
// "wrong-second".
QString VerdictName(practice::Verdict verdict);

// Writes the answer, and the run's row or its new totals; returns the run's id. The run
// belongs to the chosen learner. Belongs in a transaction; throws SqlFailure.
qint64 WriteAnswer(const QSqlDatabase& db, const RunRecord& run, const AnswerRecord& answer);

// Writes the run's end with its final totals; a run without a row gets one. Returns its id.
// Belongs in a transaction; throws SqlFailure.
qint64 WriteRunEnd(const QSqlDatabase& db, const RunRecord& run, bool finished, qint64 ended);

}  // namespace kalkora::progress
