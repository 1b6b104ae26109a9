#pragma once
// The learners of one computer account: by default one, named after the account and made
// silently on first use, so a learner alone never has to choose. Several learners (brothers and
// sisters) share an account; one of them is chosen, and the program records for that one.

#include <QSqlDatabase>
#include <QString>
#include <vector>

namespace kalkora::progress {

struct Learner {
  qint64 id = 0;
  QString name;
  friend bool operator==(const Learner&, const Learner&) = default;
};

// The most characters (Unicode code points) of a name.
inline constexpr int kLongestName = 40;

// The outcome of adding or renaming a learner.
enum class LearnerChange { Done, EmptyName, NameTooLong, NameTaken, NotKept };

// What a learner dialog says about an outcome; empty for Done.
QString LearnerChangeText(LearnerChange change);

// A name as it is kept: without blanks around it. Any other character stays as typed.
QString KeptName(const QString& typed);

// The first kLongestName characters of a text: what a name field keeps of a longer one.
QString CutToLongestName(const QString& text);

// Done, EmptyName or NameTooLong for a kept name.
LearnerChange CheckName(const QString& keptName);

// The name of the learner made on first use: the computer account's name ("Lernende" when the
// account has none), at most kLongestName characters.
QString AccountName();

// The statements. They throw SqlFailure; the ones that write belong in a transaction.
std::vector<Learner> ListLearners(const QSqlDatabase& db);
// The chosen learner; without one the first learner is chosen, and without any learner the
// account's one is made and chosen. Writes.
Learner ChosenLearner(const QSqlDatabase& db, qint64 now);
// Adds a learner with a checked, kept name, or says why not. Writes.
LearnerChange AddLearner(const QSqlDatabase& db, const QString& keptName, qint64 now,
                         qint64* id = nullptr);
LearnerChange RenameLearner(const QSqlDatabase& db, qint64 id, const QString& keptName);
void ChooseLearner(const QSqlDatabase& db, qint64 id);
// Deletes the learner with every run and answer of theirs.
void DeleteLearner(const QSqlDatabase& db, qint64 id);

}  // namespace kalkora::progress
