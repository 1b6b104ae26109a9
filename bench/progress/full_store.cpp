/*
 * Builds a progress file holding a learner's made-up history for the benchmarks. A ProgressStore
 * first creates the file and its learner; then two prepared inserts write every run and its
 * answers through a raw connection in one transaction. A fixed clock and seed give every build the
 * same rows, times and codes.
 */
#include "full_store.h"

#include <QSqlQuery>
#include <random>

#include "diagnosis/hints.h"
#include "progress/database_file.h"
#include "progress/progress_store.h"

namespace kalkora::progress {

FullStore::FullStore() {
  constexpr qint64 kHour = 60 * 60 * 1000;
  settings.file = folder.filePath("fortschritt.sqlite");
  // The store's clock reads this object's now, so any time it records matches the written history.
  settings.clock = [this] { return now; };
  {
    ProgressStore store(settings);
    learner = store.chosenLearner()->id;
  }
  Connection connection(settings);
  connection.open();
  const QSqlDatabase& db = connection.db();
  const auto codes = diagnosis::CodeHints();
  std::mt19937 random(5);
  QSqlQuery(db).exec("BEGIN");
  QSqlQuery run(db);
  run.prepare(
      "INSERT INTO runs (learner_id, window, kind, level, started, ended, points, "
      "attempts, percentage, finished) VALUES (?, 'frmTest', ?, ?, ?, ?, ?, 20, ?, ?)");
  QSqlQuery answer(db);
  answer.prepare(
      "INSERT INTO answers (run_id, judged, pass, item, verdict, code) "
      "VALUES (?, ?, ?, ?, 'wrong-first', ?)");
  for (int i = 0; i < kRuns; ++i) {
    const ExerciseRow row = ExerciseRows()[random() % ExerciseRows().size()];
    // Run 0 ends 15 000 hours before now, and run 4 999 three hours before it.
    const qint64 ended = now - (kRuns - i) * 3 * kHour;
    const int points = static_cast<int>(random() % 21);
    for (const QVariant& value :
         QVariantList{learner, QString::fromLatin1(row.kind), row.level, ended - kHour / 4, ended,
                      points, points * 5, random() % 5 != 0 ? 1 : 0}) {
      run.addBindValue(value);
    }
    run.exec();
    const qint64 runId = run.lastInsertId().toLongLong();
    for (int a = 0; a < kAnswersPerRun; ++a) {
      const std::string_view code = codes[random() % codes.size()].code;
      const QString kept = random() % 4 == 0 ? QString::fromLatin1(code) : QStringLiteral("");
      // Answers lie 30 s apart before the run's end; pass cycles 1, 2, 3, 1 per five answers and
      // item runs 1 to 5, so answer 17 gets pass 1, item 3.
      for (const QVariant& value : QVariantList{runId, ended - (kAnswersPerRun - a) * 30'000,
                                                1 + a / 5 % 3, 1 + a % 5, kept}) {
        answer.addBindValue(value);
      }
      answer.exec();
    }
  }
  QSqlQuery(db).exec("COMMIT");
}

}  // namespace kalkora::progress
