// The results for the teacher as a CSV file for German spreadsheet programs: byte-order mark,
// ";" between fields, "," as the decimal sign, one line per run, and no field that a
// spreadsheet would run as a formula.

#include <gtest/gtest.h>

#include <QTimeZone>
#include <random>

#include "progress/progress_store.h"
#include "store_fixture.h"

namespace kalkora::progress::test {
namespace {

using practice::Verdict;

// Reads a CSV file as a spreadsheet does (";" between fields, fields in quotes may hold ";",
// line breaks and doubled quotes; lines end in CR LF), written here without the program's code.
std::vector<QStringList> ReadCsv(const QString& text) {
  std::vector<QStringList> lines;
  QStringList fields;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && field.isEmpty()) {
      quoted = true;
    } else if (c == u';') {
      fields << field;
      field.clear();
    } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      fields << field;
      lines.push_back(fields);
      fields.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_FALSE(quoted) << "a quote is not closed";
  EXPECT_TRUE(fields.isEmpty() && field.isEmpty()) << "the last line has no line end";
  return lines;
}

TEST(CsvField, NothingCanRunAsAFormulaAndSeparatorsAreQuoted) {
  const std::vector<std::pair<QString, QString>> cases{
      {"Lea", "Lea"},
      {"", ""},
      {"x=1+2", "x=1+2"},
      {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
      {"+43 660", "'+43 660"},
      {"-Lea", "'-Lea"},
      {"@Ben", "'@Ben"},
      {"\tTab", "'\tTab"},
      {"\rZeile", "\"'\rZeile\""},
      {"Tim;Tom", "\"Tim;Tom\""},
      {"O\"Brien", "\"O\"\"Brien\""},
      {"zwei\nZeilen", "\"zwei\nZeilen\""},
      {"=1;2", "\"'=1;2\""},
      {"'Lea'", "'Lea'"},
      {QString::fromUtf8("Zoë"), QString::fromUtf8("Zoë")},
  };
  for (const auto& [text, field] : cases) {
    EXPECT_EQ(CsvField(text), field) << text.toStdString();
  }
}

TEST(ResultsCsv, AsGermanSpreadsheetsOpenIt) {
  ResultLine evaluated;
  evaluated.learner = "mia";
  evaluated.started = kFirstDecember;  // 10:00 UTC, 11:00 in Vienna
  evaluated.kind = "terme-einsetzen";
  evaluated.level = 2;
  evaluated.points = 10.5;
  evaluated.attempts = 16;
  evaluated.percentage = 66;
  evaluated.finished = true;
  evaluated.codes = QStringList{"vorzeichen", "klammer"};
  ResultLine left = evaluated;
  left.started = kFirstDecember + 7 * kDay + 125 * 60 * 1000;
  left.kind = "bruchterme-kuerzen";
  left.level = 1;
  left.points = 3;
  left.attempts = 4;
  left.percentage = 75;
  left.finished = false;
  left.codes = QStringList{"a", "b", "c"};
  ResultLine gone = left;
  gone.kind = "alte-art";  // a kind no menu has any more
  gone.codes.clear();
  const std::vector<ResultLine> lines{evaluated, left, gone};
  const QByteArray csv = ResultsCsv(lines, QTimeZone("Europe/Vienna"));
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "Name;Datum und Uhrzeit;Thema;Art;Stufe;Punkte;Versuche;Prozent;Ausgewertet;"
            "Fehler 1;Fehler 2;Fehler 3\r\n"
            "mia;01.12.2026 11:00;Terme;Einsetzen;2;10,5;16;66;ja;vorzeichen;klammer;\r\n"
            "mia;08.12.2026 13:05;Bruchterme;K\xC3\xBCrzen;1;3,0;4;75;nein;a;b;c\r\n"
            "mia;08.12.2026 13:05;;alte-art;1;3,0;4;75;nein;;;\r\n");
}

// Names of every sort, up to 40 characters: read back by a spreadsheet they are the names
// typed, with an apostrophe before a name that would run as a formula, and nothing else.
TEST(ResultsCsv, AnyNameComesBackAsTyped) {
  const QString pool = QString::fromUtf8("aZäßéΩжא李𝒜𐐀 '\";=+-@,.\t\r\n()0123");
  const QList<uint> characters = pool.toUcs4();
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    QString name;
    const int length = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      const char32_t character = characters[random() % characters.size()];
      name += QString::fromUcs4(&character, 1);
    }
    ResultLine line;
    line.learner = name;
    line.kind = "terme-binome";
    line.codes = QStringList{name, "", name};
    const std::vector<ResultLine> lines{line};
    const QByteArray csv = ResultsCsv(lines);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> read = ReadCsv(QString::fromUtf8(csv.mid(3)));
    ASSERT_EQ(read.size(), 2u) << name.toStdString();
    ASSERT_EQ(read[1].size(), 12) << name.toStdString();
    const bool formula = QStringLiteral("=+-@\t\r").contains(name.front());
    EXPECT_EQ(read[1][0], formula ? "'" + name : name) << name.toStdString();
    EXPECT_EQ(read[1][9], read[1][0]);
    EXPECT_EQ(read[1][11], read[1][0]);
    for (const QString& field : read[1]) {
      EXPECT_FALSE(!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
          << field.toStdString();
    }
  }
}

TEST(ResultLines, EveryRunWithItsMostFrequentCodes) {
  qputenv("USER", "mia");
  StoreFolder folder;
  TestClock clock;
  ProgressStore store(folder.settings(clock));
  const qint64 mia = store.chosenLearner()->id;
  ASSERT_EQ(store.addLearner("=Ben;\"B\""), LearnerChange::Done);
  const auto run = [&](ExerciseRow row, const std::vector<std::string>& codes, bool finished) {
    store.runStarted({"TfrmTest", row.kind, row.level});
    for (const std::string& code : codes) {
      clock.advance(1000);
      ASSERT_TRUE(store.recordAnswer({1, 1, Verdict::WrongFirst, code}).get());
    }
    store.runEnded({1.5f, 4, finished});
    clock.advance(kDay);
  };
  run({"terme-binome", 3}, {"b", "a", "", "c", "b", "d", "a", "b", ""}, true);
  ASSERT_TRUE(store.chooseLearner(store.learners()->back().id));
  run({"potenzen-dividieren", 1}, {"x"}, false);
  ASSERT_TRUE(store.chooseLearner(mia));
  run({"bruchterme-kgv", 1}, {""}, true);

  const std::vector<ResultLine> all = store.resultLines(std::nullopt).value();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].learner, "mia");
  EXPECT_EQ(all[0].kind, "terme-binome");
  EXPECT_EQ(all[0].level, 3);
  // b three times, a twice, c and d once: of equal counts the first in the alphabet.
  EXPECT_EQ(all[0].codes, (QStringList{"b", "a", "c"}));
  EXPECT_EQ(all[0].points, 1.5);
  EXPECT_EQ(all[0].attempts, 4);
  EXPECT_EQ(all[0].percentage, 38);
  EXPECT_TRUE(all[0].finished);
  EXPECT_EQ(all[1].learner, "mia");
  EXPECT_EQ(all[1].kind, "bruchterme-kgv");
  EXPECT_EQ(all[1].codes, QStringList());
  EXPECT_EQ(all[2].learner, "=Ben;\"B\"");
  EXPECT_EQ(all[2].codes, QStringList{"x"});
  EXPECT_FALSE(all[2].finished);
  EXPECT_LT(all[0].started, all[2].started);

  const std::vector<ResultLine> bens = store.resultLines(store.learners()->back().id).value();
  ASSERT_EQ(bens.size(), 1u);
  EXPECT_EQ(bens[0].kind, "potenzen-dividieren");
}

}  // namespace
}  // namespace kalkora::progress::test
