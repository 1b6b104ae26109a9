#pragma once
// The learner's progress, kept in one SQLite file: the recorder the exercise windows report to,
// the learners, and what the progress window and the export read. Making a store touches
// nothing: its thread starts and its file opens on first use, after the program's first paint.
// Recording returns at once (the commit happens on the store's thread); questions wait for
// their answer at most settings.longestWait. When progress cannot be kept, the program goes on
// as before, and takeNotices() says once why.

#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "progress/learners.h"
#include "progress/notices.h"
#include "progress/practice_recorder.h"
#include "progress/progress_queries.h"
#include "progress/results_export.h"
#include "progress/store_settings.h"

namespace kalkora::progress {

class ProgressDatabase;
class StoreWorker;

// The days "Häufigste Fehler" looks back.
inline constexpr int kRecentDays = 30;

class ProgressStore final : public PracticeRecorder {
 public:
  explicit ProgressStore(StoreSettings settings);
  // Finishes the writes still waiting.
  ~ProgressStore() override;
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Opens the file on the store's thread and returns at once, so that the first question
  // (the progress window) does not wait for the opening and its check of the whole file. For
  // the application to call after its first paint.
  void openInBackground();

  void runStarted(const RunStart& run) override;
  void answerJudged(const JudgedAnswer& answer) override;
  void runEnded(const RunEnd& end) override;
  // answerJudged with a future that tells whether the answer was committed.
  std::future<bool> recordAnswer(const JudgedAnswer& answer);

  // The notices for the learner not yet taken, oldest first.
  QStringList takeNotices();
  // Called on the store's thread after each new notice.
  void setNoticeListener(std::function<void()> listener);

  std::optional<std::vector<Learner>> learners();
  // The chosen learner; the account's one is made when there is none.
  std::optional<Learner> chosenLearner();
  LearnerChange addLearner(const QString& name);
  LearnerChange renameLearner(qint64 id, const QString& name);
  bool chooseLearner(qint64 id);
  // Deletes the learner with all their runs and answers.
  bool deleteLearner(qint64 id);

  std::optional<std::vector<RowSummary>> rowSummaries(qint64 learnerId);
  std::optional<std::vector<RunResult>> runsOfRow(qint64 learnerId, ExerciseRow row);
  // The three most frequent diagnosis codes of the last kRecentDays days.
  std::optional<std::vector<FrequentMistake>> frequentMistakes(qint64 learnerId);
  // Every run, or one learner's, for the export.
  std::optional<std::vector<ResultLine>> resultLines(std::optional<qint64> learnerId);

 private:
  template <typename Result>
  Result ask(std::function<Result(ProgressDatabase&)> question, Result late);
  qint64 now() const;
  StoreWorker& worker();

  StoreSettings settings_;
  NoticeBoard notices_;
  std::unique_ptr<StoreWorker> worker_;
};

}  // namespace kalkora::progress
