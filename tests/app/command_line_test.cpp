// The command line: what it answers without a window, and the exit status and message of every
// bad argument, which never leaves a file behind.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "pdf_reading.h"

namespace kalkora {
namespace {

// What RunCommandLine answers: its exit status and the text written to each stream.
struct Answer {
  int status = -1;
  QString out;
  QString err;
};

// Runs the command line inside this process, with "kalkora" put first as the program's name.
Answer Answered(QStringList arguments) {
  arguments.prepend(QStringLiteral("kalkora"));
  Answer answer;
  QTextStream out(&answer.out);
  QTextStream err(&answer.err);
  answer.status = RunCommandLine(arguments, out, err);
  return answer;
}

// Hidden entries are listed too, so an empty list means nothing at all was left in the folder.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// WantsCommandLine decides whether the program answers without opening its window. The toolkit's
// options and their values do not count, so "--version" after "-platform" is a value. The
// program's own options count, and so does anything close enough to be answered with a message.
TEST(CommandLine, OnlyTheProgramsOwnOptionsAreAnsweredWithoutAWindow) {
  const auto wants = [](QStringList arguments) {
    arguments.prepend(QStringLiteral("kalkora"));
    return WantsCommandLine(arguments);
  };
  EXPECT_FALSE(wants({}));
  EXPECT_FALSE(wants({"-platform", "offscreen"}));
  EXPECT_FALSE(wants({"-style", "fusion"}));
  EXPECT_FALSE(wants({"--platform", "xcb"}));
  EXPECT_FALSE(wants({"--style=fusion"}));
  EXPECT_FALSE(wants({"-platform", "--version"}));  // "--version" is the platform's name here
  EXPECT_TRUE(wants({"-platform", "xcb", "--version"}));
  EXPECT_TRUE(wants({"--version"}));
  EXPECT_TRUE(wants({"-v"}));
  EXPECT_TRUE(wants({"-h"}));
  EXPECT_TRUE(wants({"--worksheet-kinds"}));
  EXPECT_TRUE(wants({"--worksheet", "terme-binome"}));
  EXPECT_TRUE(wants({"-o", "blatt.pdf"}));
  EXPECT_TRUE(wants({"--export-results", "ergebnisse.csv"}));
  EXPECT_TRUE(wants({"--worksheet-kind"}));  // mistyped: answered with a message
}

// "-v" and "-h" must answer like their long forms. The help lists every option and the use of both
// commands, and does not show "--help-all".
TEST(CommandLine, VersionAndHelpInTheUsualForm) {
  const Answer version = Answered({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QStringLiteral("kalkora 3.10\n"));
  EXPECT_EQ(version.err, QString());
  EXPECT_EQ(Answered({"-v"}).out, version.out);

  const Answer help = Answered({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, QString());
  for (const char* shown :
       {"Aufruf:", "Optionen:", "-h, --help", "-v, --version", "--worksheet-kinds",
        "--worksheet <ART>", "--level <N>", "--count <N>", "--seed <S>", "--no-key",
        "--title <TEXT>", "-o, --output <DATEI.pdf>", "--export-results <DATEI.csv>",
        "--learner <NAME>", "Ohne Optionen öffnet Kalkora sein Fenster.",
        "kalkora --export-results DATEI.csv [--learner NAME]"}) {
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(shown))) << shown;
  }
  EXPECT_EQ(Answered({"-h"}).out, help.out);
  EXPECT_TRUE(help.out.contains(QStringLiteral("Zeigt diese Hilfe.")));
  EXPECT_FALSE(help.out.contains(QStringLiteral("--help-all")));

  // The toolkit's own options, which it has taken already, change nothing.
  EXPECT_EQ(Answered({"-platform", "offscreen", "--version"}).out, version.out);
  EXPECT_EQ(Answered({"--version", "--style=fusion", "-reverse"}).out, version.out);
}

// One line per kind of the table, with tabs between the id, its levels ("Stufe 1–3" or "Stufe 1")
// and its caption without a level.
TEST(CommandLine, ListsTheWorksheetKindsOneALine) {
  const Answer kinds = Answered({"--worksheet-kinds"});
  EXPECT_EQ(kinds.status, 0);
  const QStringList lines = kinds.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 19);
  EXPECT_EQ(lines.first(), QStringLiteral("terme-einsetzen\tStufe 1–3\tTerme – Einsetzen"));
  EXPECT_TRUE(
      lines.contains(QStringLiteral("bruchterme-gleichnamig\tStufe 1\tBruchterme – "
                                    "Addieren/Subtrahieren (gleichnamig)")));
  EXPECT_EQ(lines.last(), QStringLiteral("bruchterme-dividieren-durch-terme\tStufe 1–3\t"
                                         "Bruchterme – Dividieren durch Terme"));
}

struct GoodCase {
  QStringList arguments;  // the file's name follows "-o"
  int pages;              // of the PDF written
  QString title;
};

// Each case writes the same file and removes it afterwards, so no case reads the PDF of the one
// before. With five tasks the key adds a page: two pages with it, one with "--no-key". A title
// that looks like a toolkit option is still the title. "--level=3" works like "--level 3", a count
// with a leading blank is accepted, and the seed may reach 4294967295. The title arrives as the
// PDF's title.
TEST(CommandLine, WritesTheWorksheetAsked) {
  const QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("blatt.pdf"));
  for (const GoodCase& c : {
           GoodCase{{"--worksheet", "potenzen-multiplizieren", "--level", "2", "--count", "5",
                     "--seed", "9"},
                    2,
                    QStringLiteral("Potenzen – Multiplizieren (Stufe 2)")},
           GoodCase{{"--worksheet", "potenzen-multiplizieren", "--level", "2", "--count", "5",
                     "--no-key"},
                    1,
                    QStringLiteral("Potenzen – Multiplizieren (Stufe 2)")},
           GoodCase{{"-style", "fusion", "--worksheet", "terme-binome", "--level=3", "--count=5",
                     "--title", "-style"},
                    2,
                    QStringLiteral("-style")},
           GoodCase{{"--count", " 40", "--level", "1", "--worksheet", "bruchterme-kgv", "--seed",
                     "4294967295", "--title", "Hausübung 3b"},
                    4,
                    QStringLiteral("Hausübung 3b")},
       }) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const Answer answer = Answered(c.arguments + QStringList{"-o", file});
    EXPECT_EQ(answer.status, 0);
    // Success prints nothing at all.
    EXPECT_EQ(answer.out + answer.err, QString());
    const std::optional<test::PdfInfo> info = test::ReadPdfInfo(file);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->pages, c.pages);
    EXPECT_EQ(info->title, c.title);
    QFile::remove(file);
  }
}

struct BadCase {
  QStringList arguments;
  const char* message;  // the first line after "kalkora: "
};

// Each bad call must end with kBadArguments, nothing on standard output, the message and a hint to
// the help on standard error, and an empty folder, even where a valid "-o" was given. The cases
// cover unknown or empty kinds, levels and counts out of range or not whole numbers, seeds outside
// 0 to 4294967295, missing values and options, extra arguments, unwritable paths and options that
// do not go together.
TEST(CommandLine, ABadArgumentEndsWithStatus2AMessageAndNoFile) {
  const QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("blatt.pdf"));
  const QStringList o{"-o", file};
  const QStringList good{"--level", "1", "--count", "10"};
  const auto sheet = [&](const QString& kind, const QStringList& more) {
    return QStringList{"--worksheet", kind} + more;
  };
  const std::vector<BadCase> cases{
      {sheet("terme", good + o),
       "Unbekannte Art „terme“. Die Arten zeigt „kalkora --worksheet-kinds“."},
      {sheet("", good + o), "Unbekannte Art „“. Die Arten zeigt „kalkora --worksheet-kinds“."},
      {sheet("terme-binome", QStringList{"--level", "0", "--count", "10"} + o),
       "Ungültige Stufe „0“: sie muss 1, 2 oder 3 sein."},
      {sheet("terme-binome", QStringList{"--level", "4", "--count", "10"} + o),
       "Ungültige Stufe „4“: sie muss 1, 2 oder 3 sein."},
      {sheet("terme-binome", QStringList{"--level", "zwei", "--count", "10"} + o),
       "Ungültige Stufe „zwei“: sie muss 1, 2 oder 3 sein."},
      {sheet("bruchterme-kgv", QStringList{"--level", "2", "--count", "10"} + o),
       "Ungültige Stufe „2“: „bruchterme-kgv“ hat nur Stufe 1."},
      {sheet("terme-binome", QStringList{"--level", "1", "--count", "4"} + o),
       "Ungültige Anzahl „4“: sie muss zwischen 5 und 40 liegen."},
      {sheet("terme-binome", QStringList{"--level", "1", "--count", "41"} + o),
       "Ungültige Anzahl „41“: sie muss zwischen 5 und 40 liegen."},
      {sheet("terme-binome", QStringList{"--level", "1", "--count", "10.5"} + o),
       "Ungültige Anzahl „10.5“: sie muss zwischen 5 und 40 liegen."},
      {sheet("terme-binome", good + QStringList{"--seed", "-1"} + o),
       "Ungültiger Startwert „-1“: er muss eine ganze Zahl von 0 bis 4294967295 sein."},
      {sheet("terme-binome", good + QStringList{"--seed", "4294967296"} + o),
       "Ungültiger Startwert „4294967296“: er muss eine ganze Zahl von 0 bis 4294967295 sein."},
      {sheet("terme-binome", QStringList{"--count", "10"} + o), "Es fehlt die Stufe (--level N)."},
      {sheet("terme-binome", QStringList{"--level", "1"} + o),
       "Es fehlt die Anzahl der Aufgaben (--count N)."},
      {sheet("terme-binome", good), "Es fehlt die Ausgabedatei (-o DATEI.pdf)."},
      {sheet("terme-binome", good + o + QStringList{"zweite.pdf"}),
       "Unerwartetes Argument „zweite.pdf“."},
      {sheet("terme-binome", good + QStringList{"-o", folder.filePath("fehlt/blatt.pdf")}),
       "Die Datei „%1/fehlt/blatt.pdf“ kann nicht geschrieben werden: den Ordner gibt es nicht."},
      {sheet("terme-binome", good + QStringList{"-o", folder.path()}),
       "Die Datei „%1“ kann nicht geschrieben werden: das ist ein Ordner."},
      {{"--worksheet"}, "Nach „--worksheet“ fehlt der Wert."},
      {sheet("terme-binome", good + QStringList{"--frobnicate"} + o),
       "Unbekannte Option „--frobnicate“."},
      {{"--worksheet-kind"}, "Unbekannte Option „--worksheet-kind“."},
      {{"--level", "2"}, "Die Option „--level“ gilt nur mit --worksheet."},
      {{"-o", "blatt.pdf"}, "Die Option „--output“ gilt nur mit --worksheet."},
      {{"--worksheet-kinds", "--worksheet", "terme-binome"},
       "--worksheet-kinds und --worksheet gehen nicht zusammen."},
      {{"--learner", "Lea"}, "Die Option „--learner“ gilt nur mit --export-results."},
      {{"--export-results"}, "Nach „--export-results“ fehlt der Wert."},
      {sheet("terme-binome", good + o + QStringList{"--export-results", "ergebnisse.csv"}),
       "--worksheet und --export-results gehen nicht zusammen."},
      {{"--worksheet-kinds", "--export-results", "ergebnisse.csv"},
       "--worksheet-kinds und --export-results gehen nicht zusammen."},
      {{"--export-results", "ergebnisse.csv", "--level", "2"},
       "Die Option „--level“ gilt nur mit --worksheet."},
      {{"--export-results", "ergebnisse.csv", "zwei.csv"}, "Unerwartetes Argument „zwei.csv“."},
      {{"--seed", "3"}, "Die Option „--seed“ gilt nur mit --worksheet."},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const Answer answer = Answered(c.arguments);
    EXPECT_EQ(answer.status, kBadArguments);
    EXPECT_EQ(answer.out, QString());
    const QString message =
        QString::fromUtf8(c.message).replace(QStringLiteral("%1"), folder.path());
    EXPECT_EQ(answer.err, QStringLiteral("kalkora: %1\nHilfe: kalkora --help\n").arg(message));
    // The two cases that aim at a missing subfolder or at the folder itself must leave it empty
    // too.
    EXPECT_TRUE(Entries(folder.path()).isEmpty());
  }
}

// The program itself, as a teacher's script runs it: no window and no display needed.
QProcess* Started(const QStringList& arguments) {
  auto* program = new QProcess;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // A machine set to English: the program's answers are German all the same.
  environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
  // LC_ALL and LC_MESSAGES are removed so that LANG and LANGUAGE decide the locale.
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  program->setProcessEnvironment(environment);
  program->start(QStringLiteral(KALKORA_EXECUTABLE), arguments);
  return program;
}

// Three real runs: the version, a sheet of 40 tasks written to blatt.pdf, and a bad level whose
// file must never appear.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
  const QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("blatt.pdf"));
  struct Call {
    QStringList arguments;
    int status;
    QString out;
    QString errStart;
  };
  for (const Call& call :
       {Call{{"--version"}, 0, QStringLiteral("kalkora 3.10\n"), QString()},
        Call{{"--worksheet", "terme-ergaenzen", "--level", "3", "--count", "40", "-o", file},
             0,
             QString(),
             QString()},
        Call{{"--worksheet", "terme-ergaenzen", "--level", "9", "--count", "40", "-o",
              folder.filePath("zwei.pdf")},
             2,
             QString(),
             QStringLiteral("kalkora: Ungültige Stufe „9“")}}) {
    SCOPED_TRACE(call.arguments.join(u' ').toStdString());
    std::unique_ptr<QProcess> program(Started(call.arguments));
    // Each run gets up to 60 seconds, so a hang fails the test instead of blocking it.
    ASSERT_TRUE(program->waitForFinished(60000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), call.status);
    EXPECT_EQ(QString::fromUtf8(program->readAllStandardOutput()), call.out);
    const QString err = QString::fromUtf8(program->readAllStandardError());
    // Only the start of the message is checked here; its full form is checked inside the process
    // above.
    if (!call.errStart.isEmpty()) { EXPECT_TRUE(err.contains(call.errStart)) << err.toStdString(); }
  }
  const std::optional<test::PdfInfo> info = test::ReadPdfInfo(file);
  ASSERT_TRUE(info.has_value());
  // Forty completion tasks with their key take more than two pages.
  EXPECT_GT(info->pages, 2);
  // Only the good run's file is left: the bad level left no zwei.pdf behind.
  EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("blatt.pdf")});

  // The help from the built program, under the English locale that Started sets.
  std::unique_ptr<QProcess> help(Started({QStringLiteral("--help")}));
  ASSERT_TRUE(help->waitForFinished(60000));
  EXPECT_EQ(help->exitCode(), 0);
  const QString out = QString::fromUtf8(help->readAllStandardOutput());
  // The toolkit's words of the help are German too.
  EXPECT_TRUE(out.startsWith(QStringLiteral("Aufruf: "))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("\nOptionen:\n"))) << out.toStdString();
  EXPECT_FALSE(out.contains(QStringLiteral("Usage:"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("--worksheet <ART>"))) << out.toStdString();
}

}  // namespace
}  // namespace kalkora
