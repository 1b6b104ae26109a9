// The results for the teacher from the command line: kalkora --export-results FILE.csv
// [--learner NAME] writes the runs kept in the user's data folder (here a folder of the test's
// own, through XDG_DATA_HOME) without a window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "progress/progress_store.h"

namespace kalkora {
namespace {

using practice::Verdict;

// The user's data folder is a folder of the test's own while the test runs.
class ResultsExport : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", previous_); }

  // Runs for two learners, kept where the program keeps them.
  static void KeepRuns() {
    progress::ProgressStore store(progress::DefaultStoreSettings());
    ASSERT_EQ(store.addLearner(QString::fromUtf8("Zoë")), progress::LearnerChange::Done);
    ASSERT_EQ(store.addLearner("=Ben;\"B\""), progress::LearnerChange::Done);
    const std::vector<progress::Learner> learners = store.learners().value();
    for (const progress::Learner& learner : learners) {
      ASSERT_TRUE(store.chooseLearner(learner.id));
      store.runStarted({"TfrmPotenzenU", "potenzen-multiplizieren", 2});
      ASSERT_TRUE(store.recordAnswer({1, 1, Verdict::RightSecond, "hochzahl-addiert"}).get());
      store.runEnded({0.5f, 2, true});
    }
  }

  struct Answer {
    int status = -1;
    QString out;
    QString err;
  };

  static Answer Answered(QStringList arguments) {
    arguments.prepend(QStringLiteral("kalkora"));
    Answer answer;
    QTextStream out(&answer.out);
    QTextStream err(&answer.err);
    answer.status = RunCommandLine(arguments, out, err);
    return answer;
  }

  static QStringList Lines(const QString& file) {
    QFile csv(file);
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray bytes = csv.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  QTemporaryDir data_;
  QTemporaryDir out_;
  QByteArray previous_;
};

TEST_F(ResultsExport, EveryLearnersRunsOrTheRunsOfOne) {
  KeepRuns();
  const QString file = out_.filePath("ergebnisse.csv");
  const Answer all = Answered({"--export-results", file});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out + all.err, QString());
  QStringList lines = Lines(file);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("Name;Datum und Uhrzeit;Thema;Art;Stufe;Punkte;Versuche;"));
  EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("Zoë;"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(";Potenzen;Multiplizieren;2;0,5;2;25;ja;hochzahl-addiert;;"))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("\"'=Ben;\"\"B\"\"\";")) << lines[2].toStdString();

  // One learner, named as the learner dialog shows the name (blanks around it do not count).
  const Answer ben = Answered({"--export-results", file, "--learner", " =Ben;\"B\""});
  EXPECT_EQ(ben.status, 0);
  lines = Lines(file);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith("\"'=Ben;")) << lines[1].toStdString();
}

TEST_F(ResultsExport, AnUnknownLearnerEndsWithTheNamesKeptAndNoFile) {
  KeepRuns();
  const Answer answer =
      Answered({"--export-results", out_.filePath("ergebnisse.csv"), "--learner", "Lea"});
  EXPECT_EQ(answer.status, kBadArguments);
  EXPECT_EQ(answer.err,
            QString::fromUtf8("kalkora: Unbekannter Name „Lea“. Gespeichert sind Ergebnisse von: "
                              "„Zoë“, „=Ben;\"B\"“.\nHilfe: kalkora --help\n"));
  EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ResultsExport, AFileThatCannotBeWrittenEndsWithTheReason) {
  const Answer answer = Answered({"--export-results", out_.path()});
  EXPECT_EQ(answer.status, kBadArguments);
  EXPECT_EQ(answer.err, QStringLiteral("kalkora: Die Datei „%1“ kann nicht geschrieben werden: "
                                       "das ist ein Ordner.\nHilfe: kalkora --help\n")
                            .arg(out_.path()));
}

// Before Kalkora kept anything, the file has its heading alone, and exporting makes no progress
// file; the program itself answers without a display.
TEST_F(ResultsExport, WithoutKeptResultsTheHeadingAloneAndNoProgressFileMade) {
  const QString file = out_.filePath("ergebnisse.csv");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(KALKORA_EXECUTABLE), {"--export-results", file});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_EQ(Lines(file).size(), 1);
  EXPECT_EQ(QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  EXPECT_EQ(Answered({"--export-results", file, "--learner", "Lea"}).err,
            QString::fromUtf8("kalkora: Unbekannter Name „Lea“. Gespeichert sind Ergebnisse von: "
                              "niemandem.\nHilfe: kalkora --help\n"));
}

}  // namespace
}  // namespace kalkora
