/*
 * Turns the runs table, joined with learners and with each run's counted answer codes, into the
 * teacher's CSV file. ResultLines runs two queries, first the codes per run and then the runs
 * themselves, and joins them in memory by run id. ResultsCsv then writes each ResultLine through
 * Line and CsvField, looking up the topic and menu name of its kind and level in the exercise
 * rows. Both queries take the same optional learner filter, built afresh for each query.
 */
#include "progress/results_export.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include "frame/number_format.h"
#include "frame/text_conversion.h"
#include "progress/exercise_rows.h"
#include "progress/sql.h"

namespace kalkora::progress {
namespace {

// Caps both the codes kept per run and the number of "Fehler" columns written; the heading names
// exactly three, so it has to change with this value.
constexpr int kCodesPerLine = 3;

// " AND runs.learner_id = ?" with its value when one learner is asked for.
QString LearnerCondition(std::optional<qint64> learnerId, QVariantList& values) {
  if (!learnerId) return {};
  // The learner id is appended to `values` as a side effect, so the returned text and that list
  // must go into the same query; each query calls this anew with its own list.
  values << *learnerId;
  return QStringLiteral(" AND runs.learner_id = ?");
}

// The most frequent codes of each run, most frequent first, at most three.
QHash<qint64, QStringList> CodesOfRuns(const QSqlDatabase& db, std::optional<qint64> learnerId) {
  QVariantList values;
  const QString condition = LearnerCondition(learnerId, values);
  QSqlQuery query = Run(db,
                        QStringLiteral("SELECT answers.run_id, answers.code, count(*) AS times "
                                       "FROM answers JOIN runs ON runs.id = answers.run_id "
                                       "WHERE answers.code <> ''") +
                            condition +
                            QStringLiteral(" GROUP BY answers.run_id, answers.code "
                                           "ORDER BY answers.run_id, times DESC, answers.code"),
                        values);
  QHash<qint64, QStringList> codes;
  // The rows come ordered by run, then by count descending, then by code, so the first three rows
  // of a run are its most frequent codes, ties broken by code. Example: run 7 with A three times,
  // B three times, and C and D once each keeps A, B, C. Answers with an empty code are left out by
  // the query.
  while (Next(query)) {
    QStringList& ofRun = codes[query.value(0).toLongLong()];
    if (ofRun.size() < kCodesPerLine) ofRun << query.value(1).toString();
  }
  return codes;
}

// Empty when the stored kind and level match no exercise row.
QString Topic(const ResultLine& line) {
  const std::optional<ExerciseRow> row = FindExerciseRow(line.kind.toStdString(), line.level);
  return row ? ToQString(KindOf(*row).topic) : QString();
}

// The kind's menu name; a kind no menu has any more keeps its stored name.
QString KindName(const ResultLine& line) {
  const std::optional<ExerciseRow> row = FindExerciseRow(line.kind.toStdString(), line.level);
  return row ? ToQString(KindOf(*row).name) : line.kind;
}

// Joins the written fields with ";" and ends the line with CR LF; the heading goes through here as
// well.
QString Line(const QStringList& fields) {
  QStringList written;
  for (const QString& field : fields) written << CsvField(field);
  return written.join(u';') + QStringLiteral("\r\n");
}

}  // namespace

std::vector<ResultLine> ResultLines(const QSqlDatabase& db, std::optional<qint64> learnerId) {
  const QHash<qint64, QStringList> codes = CodesOfRuns(db, learnerId);
  QVariantList values;
  const QString condition = LearnerCondition(learnerId, values);
  // WHERE 1 lets the optional condition start with AND whether or not a learner is given; runs
  // with equal start times stay in id order.
  QSqlQuery query =
      Run(db,
          QStringLiteral("SELECT learners.name, runs.id, runs.started, runs.kind, "
                         "runs.level, runs.points, runs.attempts, runs.percentage, "
                         "runs.finished FROM runs JOIN learners ON learners.id = "
                         "runs.learner_id WHERE 1") +
              condition + QStringLiteral(" ORDER BY learners.id, runs.started, runs.id"),
          values);
  std::vector<ResultLine> lines;
  while (Next(query)) {
    ResultLine line;
    line.learner = query.value(0).toString();
    line.started = query.value(2).toLongLong();
    line.kind = query.value(3).toString();
    line.level = query.value(4).toInt();
    line.points = query.value(5).toDouble();
    line.attempts = query.value(6).toInt();
    line.percentage = query.value(7).toInt();
    line.finished = query.value(8).toInt() != 0;
    // A run without any non-empty code is absent from the hash and gets an empty list.
    line.codes = codes.value(query.value(1).toLongLong());
    lines.push_back(std::move(line));
  }
  return lines;
}

QString CsvField(const QString& text) {
  QString field = text;
  // The apostrophe is added before quoting, so it ends up inside the quotes: "-3;4" becomes
  // "'-3;4" and is then written with double quotes around it.
  if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front())) {
    field.prepend(u'\'');
  }
  if (field.contains(u';') || field.contains(u'"') || field.contains(u'\n') ||
      field.contains(u'\r')) {
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    field = u'"' + field + u'"';
  }
  return field;
}

QByteArray ResultsCsv(std::span<const ResultLine> lines, const QTimeZone& zone) {
  QString csv =
      Line({QStringLiteral("Name"), QStringLiteral("Datum und Uhrzeit"), QStringLiteral("Thema"),
            QStringLiteral("Art"), QStringLiteral("Stufe"), QStringLiteral("Punkte"),
            QStringLiteral("Versuche"), QStringLiteral("Prozent"), QStringLiteral("Ausgewertet"),
            QStringLiteral("Fehler 1"), QStringLiteral("Fehler 2"), QStringLiteral("Fehler 3")});
  for (const ResultLine& line : lines) {
    QStringList fields{line.learner,
                       QDateTime::fromMSecsSinceEpoch(line.started, zone)
                           .toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                       Topic(line),
                       KindName(line),
                       QString::number(line.level),
                       FixedDecimal(line.points, 1),
                       QString::number(line.attempts),
                       QString::number(line.percentage),
                       line.finished ? QStringLiteral("ja") : QStringLiteral("nein")};
    // value(i) gives an empty string past the end of the list, so every line has all twelve fields
    // even when a run has fewer codes.
    for (int i = 0; i < kCodesPerLine; ++i) fields << line.codes.value(i);
    csv += Line(fields);
  }
  // The mark is put in front as raw bytes after the text is converted, so it appears once, at the
  // very start of the file.
  return QByteArrayLiteral("\xEF\xBB\xBF") + csv.toUtf8();
}

}  // namespace kalkora::progress
