#pragma once
// The progress file as one thread uses it: opened on first use, every statement guarded. A
// failure never reaches the caller: a damaged file is moved aside and a new one made (and the
// step tried once more on it), a lock is waited for a short while, anything else is told once
// as "cannot be kept", and the call answers with nothing. The store runs one of these on its
// own thread; tests may use one directly.

#include <QDate>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "progress/database_file.h"
#include "progress/learners.h"
#include "progress/notices.h"
#include "progress/practice_recorder.h"
#include "progress/progress_queries.h"
#include "progress/results_export.h"
#include "progress/run_records.h"
#include "progress/store_settings.h"

namespace kalkora::progress {

class ProgressDatabase {
 public:
  ProgressDatabase(StoreSettings settings, NoticeBoard& notices);
  ~ProgressDatabase();

  // Whether the file is open (opening it when it is not): false while progress is not kept.
  bool isKeeping();

  // The practice run: the run's record is kept in memory until its first answer.
  void startRun(RunRecord run);
  // True when the answer is committed.
  bool recordAnswer(const AnswerRecord& answer);
  void endRun(const RunEnd& end, qint64 when);

  std::optional<std::vector<Learner>> learners();
  std::optional<Learner> chosenLearner(qint64 now);
  LearnerChange addLearner(const QString& typedName, qint64 now);
  LearnerChange renameLearner(qint64 id, const QString& typedName);
  bool chooseLearner(qint64 id);
  bool deleteLearner(qint64 id);

  std::optional<std::vector<RowSummary>> rowSummaries(qint64 learnerId);
  std::optional<std::vector<RunResult>> runsOfRow(qint64 learnerId, ExerciseRow row);
  std::optional<std::vector<FrequentMistake>> frequentMistakes(qint64 learnerId, qint64 since);
  std::optional<std::vector<ResultLine>> resultLines(std::optional<qint64> learnerId);

 private:
  // Runs `work` on the open file; see the top of this file for what happens on a failure.
  template <typename Work>
  auto attempt(Work&& work) -> std::optional<std::invoke_result_t<Work&, const QSqlDatabase&>>;
  void setAsideDamagedFile();
  QDate today() const;

  StoreSettings settings_;
  NoticeBoard& notices_;
  FileState state_ = FileState::Unavailable;
  std::unique_ptr<Connection> connection_;
  std::optional<RunRecord> run_;
};

}  // namespace kalkora::progress
