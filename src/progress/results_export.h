#pragma once
// The results for the teacher: one line per practice run (learner, date and time, topic, kind,
// level, points, attempts, percentage, evaluated or not, the three most frequent diagnosis
// codes) as German spreadsheet programs open a CSV file: UTF-8 with a byte-order mark, ";"
// between fields, "," as the decimal sign. No field can run as a formula.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>
#include <span>
#include <vector>

namespace kalkora::progress {

struct ResultLine {
  QString learner;
  qint64 started = 0;
  QString kind;  // as the database keeps it: "terme-einsetzen"
  int level = 1;
  double points = 0;
  int attempts = 0;
  int percentage = 0;
  bool finished = false;
  QStringList codes;  // the three most frequent diagnosis codes of the run, most frequent first
};

// Every run, or the runs of one learner, by learner and time. Throws SqlFailure.
std::vector<ResultLine> ResultLines(const QSqlDatabase& db, std::optional<qint64> learnerId);

// One field: a text a spreadsheet would read as a formula (starting with "=", "+", "-", "@",
// a tab or a carriage return) gets an apostrophe before it, and a field with ";", a quote or a
// line break is quoted, its quotes doubled.
QString CsvField(const QString& text);

// The whole file: byte-order mark, heading line, one line per run, lines ending in CR LF.
// Dates and times in `zone`.
QByteArray ResultsCsv(std::span<const ResultLine> lines,
                      const QTimeZone& zone = QTimeZone::systemTimeZone());

}  // namespace kalkora::progress
