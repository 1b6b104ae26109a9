/*
 * Turns the recorder calls and questions of the calling thread into tasks posted to a StoreWorker,
 * made on first use, which runs them against its ProgressDatabase. Recording calls take the time
 * with now() on the calling thread and return without waiting. Questions go through ask(), which
 * waits up to settings_.longestWait and otherwise returns a fixed late answer. Notices go to the
 * NoticeBoard handed to the worker, and the window reads them straight from it.
 */
#include "progress/progress_store.h"

#include <QDateTime>

#include "progress/progress_database.h"
#include "progress/store_worker.h"

namespace kalkora::progress {
namespace {

// Milliseconds in a day, matching the millisecond timestamps of now().
constexpr qint64 kDay = 24 * 60 * 60 * 1000;

// A window's text as the database keeps it. An empty view may point nowhere (a code the window
// left out, `{}`): it is still an empty text, never NULL, which no column takes.
QString Kept(std::string_view text) {
  if (text.empty()) return QStringLiteral("");
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ProgressStore::ProgressStore(StoreSettings settings) : settings_(std::move(settings)) {}

ProgressStore::~ProgressStore() = default;

qint64 ProgressStore::now() const {
  return settings_.clock ? settings_.clock() : QDateTime::currentMSecsSinceEpoch();
}

StoreWorker& ProgressStore::worker() {
  // Made on the first post, so constructing the store starts no thread.
  if (!worker_) worker_ = std::make_unique<StoreWorker>(settings_, notices_);
  return *worker_;
}

template <typename Result>
Result ProgressStore::ask(std::function<Result(ProgressDatabase&)> question, Result late) {
  // Shared with the task: a question answered too late still has somewhere to put its answer.
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> answer = promise->get_future();
  worker().post([promise, question = std::move(question)](ProgressDatabase& database) {
    // If ask() has already returned its late answer, set_value still has a live promise, and the
    // answer is dropped with the last shared_ptr.
    promise->set_value(question(database));
  });
  // Too late: a file locked for long is told by the store's thread when it gives up.
  if (answer.wait_for(settings_.longestWait) != std::future_status::ready) return late;
  // The late values are nullopt, NotKept or false, the same the database returns on failure, so a
  // caller cannot tell a late answer from a failed one.
  return answer.get();
}

void ProgressStore::openInBackground() {
  worker().post([](ProgressDatabase& database) { database.isKeeping(); });
}

void ProgressStore::runStarted(const RunStart& run) {
  RunRecord record;
  record.window = Kept(run.window);
  record.kind = Kept(run.kind);
  record.level = run.level;
  // Taken here when the window reports, not when the worker gets to the task.
  record.started = now();
  worker().post([record](ProgressDatabase& database) { database.startRun(record); });
}

// The future is dropped: a window never waits for the commit.
void ProgressStore::answerJudged(const JudgedAnswer& answer) { recordAnswer(answer); }

std::future<bool> ProgressStore::recordAnswer(const JudgedAnswer& answer) {
  AnswerRecord record;
  record.judged = now();
  record.pass = answer.pass;
  record.item = answer.item;
  record.verdict = answer.verdict;
  record.code = Kept(answer.code);
  // Shared with the task so the promise lives until the worker sets it, even after the caller has
  // dropped the future.
  auto committed = std::make_shared<std::promise<bool>>();
  std::future<bool> future = committed->get_future();
  worker().post([record, committed](ProgressDatabase& database) {
    committed->set_value(database.recordAnswer(record));
  });
  return future;
}

void ProgressStore::runEnded(const RunEnd& end) {
  // The end time is taken on the reporting thread, not when the worker runs the task.
  const qint64 when = now();
  worker().post([end, when](ProgressDatabase& database) { database.endRun(end, when); });
}

QStringList ProgressStore::takeNotices() { return notices_.take(); }

void ProgressStore::setNoticeListener(std::function<void()> listener) {
  notices_.setListener(std::move(listener));
}

std::optional<std::vector<Learner>> ProgressStore::learners() {
  return ask<std::optional<std::vector<Learner>>>(
      [](ProgressDatabase& database) { return database.learners(); }, std::nullopt);
}

std::optional<Learner> ProgressStore::chosenLearner() {
  return ask<std::optional<Learner>>(
      [now = now()](ProgressDatabase& database) { return database.chosenLearner(now); },
      std::nullopt);
}

LearnerChange ProgressStore::addLearner(const QString& name) {
  return ask<LearnerChange>(
      [name, now = now()](ProgressDatabase& database) { return database.addLearner(name, now); },
      LearnerChange::NotKept);
}

LearnerChange ProgressStore::renameLearner(qint64 id, const QString& name) {
  return ask<LearnerChange>(
      [id, name](ProgressDatabase& database) { return database.renameLearner(id, name); },
      LearnerChange::NotKept);
}

bool ProgressStore::chooseLearner(qint64 id) {
  return ask<bool>([id](ProgressDatabase& database) { return database.chooseLearner(id); }, false);
}

bool ProgressStore::deleteLearner(qint64 id) {
  return ask<bool>([id](ProgressDatabase& database) { return database.deleteLearner(id); }, false);
}

std::optional<std::vector<RowSummary>> ProgressStore::rowSummaries(qint64 learnerId) {
  return ask<std::optional<std::vector<RowSummary>>>(
      [learnerId](ProgressDatabase& database) { return database.rowSummaries(learnerId); },
      std::nullopt);
}

std::optional<std::vector<RunResult>> ProgressStore::runsOfRow(qint64 learnerId, ExerciseRow row) {
  return ask<std::optional<std::vector<RunResult>>>(
      [learnerId, row](ProgressDatabase& database) { return database.runsOfRow(learnerId, row); },
      std::nullopt);
}

std::optional<std::vector<FrequentMistake>> ProgressStore::frequentMistakes(qint64 learnerId) {
  return ask<std::optional<std::vector<FrequentMistake>>>(
      [learnerId, since = now() - kRecentDays * kDay](ProgressDatabase& database) {
        return database.frequentMistakes(learnerId, since);
      },
      std::nullopt);
}

std::optional<std::vector<ResultLine>> ProgressStore::resultLines(std::optional<qint64> learnerId) {
  return ask<std::optional<std::vector<ResultLine>>>(
      [learnerId](ProgressDatabase& database) { return database.resultLines(learnerId); },
      std::nullopt);
}

}  // namespace kalkora::progress
