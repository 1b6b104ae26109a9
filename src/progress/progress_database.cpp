/*
 * Runs every statement on the progress file through attempt(), which opens the file lazily with
 * isKeeping(), retries busy failures until kLockPatience has passed, moves a damaged file aside
 * once per call and tries again on the new file, and otherwise says CannotKeep and returns an
 * empty optional. The current run lives in run_: startRun only keeps it in memory, recordAnswer
 * writes each answer and learns the run's row id, and endRun writes the totals. The learner and
 * query methods each wrap one statement from learners.h or progress_queries.h in attempt().
 */
#include "progress/progress_database.h"

#include <QDateTime>
#include <QFileInfo>
#include <chrono>
#include <cmath>

#include "progress/sql.h"

namespace kalkora::progress {
namespace {

// How long a step goes on trying when another program holds the file locked: long enough for
// two programs that write the same file, and with the last busy timeout (250 ms) still within
// the time a window waits for an answer (900 ms).
constexpr std::chrono::milliseconds kLockPatience{600};

}  // namespace

ProgressDatabase::ProgressDatabase(StoreSettings settings, NoticeBoard& notices)
    : settings_(std::move(settings)), notices_(notices) {}

ProgressDatabase::~ProgressDatabase() = default;

QDate ProgressDatabase::today() const {
  // When settings_.clock is set it replaces the wall clock; the local date of its milliseconds is
  // what OpenProgressFile and MoveAside receive.
  const qint64 now = settings_.clock ? settings_.clock() : QDateTime::currentMSecsSinceEpoch();
  return QDateTime::fromMSecsSinceEpoch(now).date();
}

bool ProgressDatabase::isKeeping() {
  if (connection_) return true;
  // Once the file is known to come from a newer version, no later call in this object's life tries
  // to open it again.
  if (state_ == FileState::Newer) return false;  // nothing kept this session
  // Every other state retries the opening on each call, so a file that could not be opened before
  // may still be opened by a later step.
  OpenedFile opened = OpenProgressFile(settings_, notices_, today());
  state_ = opened.state;
  connection_ = std::move(opened.connection);
  return connection_ != nullptr;
}

void ProgressDatabase::setAsideDamagedFile() {
  // With connection_ empty, the next isKeeping() opens a new file at settings_.file.
  connection_.reset();
  if (run_) run_->id.reset();  // its row went with the old file
  const QString aside = MoveAside(settings_.file, today());
  // An empty name means the move failed: state_ becomes Unavailable and CannotKeep is said, and
  // the loop in attempt() still calls isKeeping(), which tries to open the path again.
  if (aside.isEmpty()) {
    state_ = FileState::Unavailable;
    notices_.say(NoticeKind::CannotKeep, CannotKeepNotice());
    return;
  }
  notices_.say(NoticeKind::Damaged, DamagedFileNotice(QFileInfo(aside).fileName()));
}

template <typename Work>
auto ProgressDatabase::attempt(Work&& work)
    -> std::optional<std::invoke_result_t<Work&, const QSqlDatabase&>> {
  // Measured once per call, so all busy retries together stop after 600 ms: a busy failure seen at
  // 590 ms is retried, one seen at 610 ms ends with CannotKeep.
  const auto start = std::chrono::steady_clock::now();
  bool setAside = false;
  // When the file cannot be opened, the loop ends and nullopt comes back without a CannotKeep
  // notice from here.
  while (isKeeping()) {
    try {
      return work(connection_->db());
    } catch (const SqlFailure& failure) {
      const FailureKind kind = KindOfFailure(failure.error);
      // A second damaged failure in the same call, on the freshly made file, falls through and is
      // treated like any other failure.
      if (kind == FailureKind::Damaged && !setAside) {
        setAsideDamagedFile();
        setAside = true;
        continue;
      }
      if (kind == FailureKind::Busy && std::chrono::steady_clock::now() - start < kLockPatience) {
        continue;
      }
      notices_.say(NoticeKind::CannotKeep, CannotKeepNotice());
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void ProgressDatabase::startRun(RunRecord run) { run_ = std::move(run); }

bool ProgressDatabase::recordAnswer(const AnswerRecord& answer) {
  if (!run_) return false;
  // Counted before the write, so run_'s totals include this answer whether or not it commits.
  run_->count(answer.verdict);
  const std::optional<qint64> runId = attempt([&](const QSqlDatabase& db) {
    return InTransaction(db, [&] { return WriteAnswer(db, *run_, answer); });
  });
  // The row id is kept so that later answers and endRun write to the same run row.
  if (runId) run_->id = *runId;
  return runId.has_value();
}

void ProgressDatabase::endRun(const RunEnd& end, qint64 when) {
  if (!run_) return;
  RunRecord run = std::move(*run_);
  run_.reset();
  // Points are kept as whole half points: 7.5 gives 15, and 7.25 gives lround(14.5) = 15, since
  // lround rounds halves away from zero.
  run.halfPoints = static_cast<int>(std::lround(end.points * 2));
  run.attempts = end.attempts;
  // A run with an id has had an answer written, so its end is written even with zero attempts.
  if (!run.id && run.attempts == 0) return;  // no answer judged: nothing to keep
  attempt([&](const QSqlDatabase& db) {
    return InTransaction(db, [&] { return WriteRunEnd(db, run, end.finished, when); });
  });
}

std::optional<std::vector<Learner>> ProgressDatabase::learners() {
  return attempt([](const QSqlDatabase& db) { return ListLearners(db); });
}

std::optional<Learner> ProgressDatabase::chosenLearner(qint64 now) {
  return attempt([now](const QSqlDatabase& db) {
    return InTransaction(db, [&] { return ChosenLearner(db, now); });
  });
}

// Trimmed and checked before attempt(), so EmptyName and NameTooLong come back even when the file
// cannot be opened.
LearnerChange ProgressDatabase::addLearner(const QString& typedName, qint64 now) {
  const QString name = KeptName(typedName);
  if (const LearnerChange problem = CheckName(name); problem != LearnerChange::Done) {
    return problem;
  }
  // A file that cannot be opened, or a statement that fails for good, becomes NotKept.
  return attempt([&](const QSqlDatabase& db) {
           return InTransaction(db, [&] { return AddLearner(db, name, now); });
         })
      .value_or(LearnerChange::NotKept);
}

LearnerChange ProgressDatabase::renameLearner(qint64 id, const QString& typedName) {
  const QString name = KeptName(typedName);
  if (const LearnerChange problem = CheckName(name); problem != LearnerChange::Done) {
    return problem;
  }
  return attempt([&](const QSqlDatabase& db) {
           return InTransaction(db, [&] { return RenameLearner(db, id, name); });
         })
      .value_or(LearnerChange::NotKept);
}

// ChooseLearner returns nothing, so the lambda returns true to give attempt() a value: an engaged
// optional means the transaction committed.
bool ProgressDatabase::chooseLearner(qint64 id) {
  return attempt([id](const QSqlDatabase& db) {
           InTransaction(db, [&] { ChooseLearner(db, id); });
           return true;
         })
      .has_value();
}

bool ProgressDatabase::deleteLearner(qint64 id) {
  return attempt([id](const QSqlDatabase& db) {
           InTransaction(db, [&] { DeleteLearner(db, id); });
           return true;
         })
      .has_value();
}

std::optional<std::vector<RowSummary>> ProgressDatabase::rowSummaries(qint64 learnerId) {
  return attempt([learnerId](const QSqlDatabase& db) { return RowSummaries(db, learnerId); });
}

std::optional<std::vector<RunResult>> ProgressDatabase::runsOfRow(qint64 learnerId,
                                                                  ExerciseRow row) {
  return attempt([&](const QSqlDatabase& db) { return RunsOfRow(db, learnerId, row); });
}

std::optional<std::vector<FrequentMistake>> ProgressDatabase::frequentMistakes(qint64 learnerId,
                                                                               qint64 since) {
  return attempt([&](const QSqlDatabase& db) { return FrequentMistakes(db, learnerId, since); });
}

std::optional<std::vector<ResultLine>> ProgressDatabase::resultLines(
    std::optional<qint64> learnerId) {
  return attempt([&](const QSqlDatabase& db) { return ResultLines(db, learnerId); });
}

}  // namespace kalkora::progress
