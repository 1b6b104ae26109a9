/*
 * Keeps learners in the database's learners table and the chosen learner's id in the settings
 * table under one key. KeptName trims names before CheckName tests them, and length is counted in
 * Unicode code points rather than UTF-16 units. ChosenLearner falls back to the lowest id, and
 * when the table is empty it first adds a learner named after the user account. DeleteLearner
 * removes the learner's answers, then its runs, then the learner itself.
 */
#include "progress/learners.h"

#include <QVariant>
#include <optional>

#include "progress/sql.h"

namespace kalkora::progress {
namespace {

const QString kChosen = QStringLiteral("chosen-learner");

// Where the first `count` characters end, never inside a pair of surrogates.
qsizetype EndOfCharacters(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (qsizetype characters = 0; end < text.size() && characters < count; ++characters) {
    // A high surrogate with a partner after it counts as one character over two units. For "a😀b"
    // and a count of 2, the end is 3. A lone high surrogate at the end counts as one unit.
    end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
  }
  return end;
}

// toUcs4 yields one element per code point, so a surrogate pair counts once.
qsizetype Characters(const QString& text) { return text.toUcs4().size(); }

std::optional<Learner> LearnerWithId(const QSqlDatabase& db, const QVariant& id) {
  // A missing settings row gives an invalid value, and a stored NULL gives a null one; both mean
  // no learner is chosen.
  if (!id.isValid() || id.isNull()) return std::nullopt;
  QSqlQuery found = Run(db, QStringLiteral("SELECT id, name FROM learners WHERE id = ?"), {id});
  if (!Next(found)) return std::nullopt;
  return Learner{found.value(0).toLongLong(), found.value(1).toString()};
}

bool NameTaken(const QSqlDatabase& db, const QString& name, qint64 exceptId) {
  // The row with exceptId is left out, so renaming a learner to its own name is no clash.
  // AddLearner passes 0, and its rows are added without an explicit id.
  return RunForValue(db, QStringLiteral("SELECT count(*) FROM learners WHERE name = ? AND id <> ?"),
                     {name, exceptId})
             .toInt() > 0;
}

}  // namespace

QString LearnerChangeText(LearnerChange change) {
  switch (change) {
    case LearnerChange::Done: return {};
    // Each refusal has its own German message; Done has none.
    case LearnerChange::EmptyName: return QStringLiteral("Bitte gib einen Namen ein.");
    case LearnerChange::NameTooLong:
      return QStringLiteral("Der Name darf höchstens %1 Zeichen lang sein.").arg(kLongestName);
    case LearnerChange::NameTaken: return QStringLiteral("Diesen Namen gibt es schon.");
    case LearnerChange::NotKept:
      return QStringLiteral("Die Änderung konnte nicht gespeichert werden.");
  }
  return {};
}

QString KeptName(const QString& typed) { return typed.trimmed(); }

QString CutToLongestName(const QString& text) {
  return text.left(EndOfCharacters(text, kLongestName));
}

LearnerChange CheckName(const QString& keptName) {
  if (keptName.isEmpty()) return LearnerChange::EmptyName;
  // The check runs on the trimmed name, so a name of exactly kLongestName code points passes.
  if (Characters(keptName) > kLongestName) return LearnerChange::NameTooLong;
  return LearnerChange::Done;
}

QString AccountName() {
  // The variables are tried in this order. The first that is not blank after trimming wins, cut to
  // the longest allowed name.
  for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
    const QString name = KeptName(qEnvironmentVariable(variable));
    if (!name.isEmpty()) return CutToLongestName(name);
  }
  // The fallback name when no account variable holds a name.
  return QStringLiteral("Lernende");
}

std::vector<Learner> ListLearners(const QSqlDatabase& db) {
  std::vector<Learner> learners;
  QSqlQuery query = Run(db, QStringLiteral("SELECT id, name FROM learners ORDER BY id"));
  while (Next(query)) learners.push_back({query.value(0).toLongLong(), query.value(1).toString()});
  return learners;
}

Learner ChosenLearner(const QSqlDatabase& db, qint64 now) {
  const QVariant chosenId =
      RunForValue(db, QStringLiteral("SELECT value FROM settings WHERE key = ?"), {kChosen});
  if (std::optional<Learner> chosen = LearnerWithId(db, chosenId)) return *chosen;
  QVariant id = RunForValue(db, QStringLiteral("SELECT min(id) FROM learners"));
  if (id.isNull()) {
    qint64 made = 0;
    AddLearner(db, AccountName(), now, &made);
    // The new learner's id comes back through `made`.
    id = made;
  }
  // The choice is stored, so the next call finds this learner directly.
  ChooseLearner(db, id.toLongLong());
  return *LearnerWithId(db, id);
}

LearnerChange AddLearner(const QSqlDatabase& db, const QString& keptName, qint64 now, qint64* id) {
  // The name is checked before the database is touched.
  if (const LearnerChange problem = CheckName(keptName); problem != LearnerChange::Done) {
    return problem;
  }
  if (NameTaken(db, keptName, 0)) return LearnerChange::NameTaken;
  QSqlQuery added = Run(db, QStringLiteral("INSERT INTO learners (name, created) VALUES (?, ?)"),
                        {keptName, now});
  if (id != nullptr) *id = added.lastInsertId().toLongLong();
  return LearnerChange::Done;
}

LearnerChange RenameLearner(const QSqlDatabase& db, qint64 id, const QString& keptName) {
  if (const LearnerChange problem = CheckName(keptName); problem != LearnerChange::Done) {
    return problem;
  }
  if (NameTaken(db, keptName, id)) return LearnerChange::NameTaken;
  Run(db, QStringLiteral("UPDATE learners SET name = ? WHERE id = ?"), {keptName, id});
  return LearnerChange::Done;
}

void ChooseLearner(const QSqlDatabase& db, qint64 id) {
  Run(db, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
      {kChosen, id});
}

void DeleteLearner(const QSqlDatabase& db, qint64 id) {
  // Answers go first, while their runs can still be found by learner_id; then the runs go, and the
  // learner last.
  Run(db,
      QStringLiteral(
          "DELETE FROM answers WHERE run_id IN (SELECT id FROM runs WHERE learner_id = ?)"),
      {id});
  Run(db, QStringLiteral("DELETE FROM runs WHERE learner_id = ?"), {id});
  Run(db, QStringLiteral("DELETE FROM learners WHERE id = ?"), {id});
}

}  // namespace kalkora::progress
