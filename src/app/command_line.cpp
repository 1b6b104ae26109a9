/*
 * Handles running the program from the command line without its window: listing worksheet kinds,
 * writing a worksheet PDF, or exporting kept results as CSV. WantsCommandLine and RunCommandLine
 * both build a fresh Parser, which is the program's Options plus German help and version options,
 * and both first strip the toolkit's own options with WithoutToolkitOptions. RunCommandLine then
 * checks help, version and the mutually exclusive modes in a fixed order. It hands off to
 * ListKinds, ExportResults or MakeWorksheet, and every refusal goes through Bad, which prints the
 * message with a pointer to the help and returns kBadArguments. RunWithoutWindow sets up an
 * offscreen QGuiApplication with fonts and German texts before calling RunCommandLine.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>

#include "app/toolkit_translation.h"
#include "app/version.h"
#include "drawing/fonts.h"
#include "frame/file_writing.h"
#include "frame/text_conversion.h"
#include "progress/progress_store.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_kinds.h"
#include "worksheet/worksheet_output.h"

namespace kalkora {
namespace {

using worksheet::WorksheetKind;

// This is the prefix of every message on the error stream, the name in the version line, and the
// application name.
const QString kProgram = QStringLiteral("kalkora");

// The program's own options.
struct Options {
  // Options made without a value name are plain switches. takesValue in WithoutToolkitOptions
  // tells them apart by an empty valueName().
  QCommandLineOption kinds{QStringLiteral("worksheet-kinds"),
                           QStringLiteral("Listet die Arten von Arbeitsblättern, eine je Zeile: "
                                          "Name, Stufen, Bezeichnung.")};
  QCommandLineOption worksheet{QStringLiteral("worksheet"),
                               QStringLiteral("Schreibt ohne Fenster ein Arbeitsblatt dieser Art "
                                              "als PDF-Datei (mit -o)."),
                               QStringLiteral("ART")};
  QCommandLineOption level{QStringLiteral("level"),
                           QStringLiteral("Die Stufe der Aufgaben: 1, 2 oder 3 (Arten ohne "
                                          "Stufen: 1)."),
                           QStringLiteral("N")};
  // The help text is built from the same bounds that MakeWorksheet checks, so the two cannot
  // disagree.
  QCommandLineOption count{QStringLiteral("count"),
                           QStringLiteral("Die Anzahl der Aufgaben, %1 bis %2.")
                               .arg(worksheet::kFewestTasks)
                               .arg(worksheet::kMostTasks),
                           QStringLiteral("N")};
  QCommandLineOption seed{QStringLiteral("seed"),
                          QStringLiteral("Der Startwert (0 bis 4294967295): derselbe Startwert "
                                         "ergibt dasselbe Blatt. Ohne ihn ein neues Blatt."),
                          QStringLiteral("S")};
  QCommandLineOption noKey{QStringLiteral("no-key"), QStringLiteral("Ohne Lösungsblatt.")};
  QCommandLineOption title{QStringLiteral("title"),
                           QStringLiteral("Die Überschrift (ohne sie: die Bezeichnung der Art)."),
                           QStringLiteral("TEXT")};
  // names().constLast() is "output", so messages about this option call it "--output".
  QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("Die PDF-Datei, die geschrieben wird."),
                            QStringLiteral("DATEI.pdf")};
  QCommandLineOption exportResults{
      QStringLiteral("export-results"),
      QStringLiteral("Schreibt die gespeicherten Ergebnisse der Übungen als CSV-Datei für "
                     "Tabellenkalkulationen, eine Zeile je Übungsdurchlauf."),
      QStringLiteral("DATEI.csv")};
  QCommandLineOption learner{QStringLiteral("learner"),
                             QStringLiteral("Nur die Ergebnisse der lernenden Person mit diesem "
                                            "Namen (mit --export-results)."),
                             QStringLiteral("NAME")};

  // The options that belong to --worksheet.
  std::vector<const QCommandLineOption*> sheetOptions() const {
    // ExportResults and RunCommandLine use this list to refuse these options when they come
    // without --worksheet.
    return {&level, &count, &seed, &noKey, &title, &output};
  }
  // The order here is the order of registration in Parser, which also sets their order in the help
  // text.
  std::vector<const QCommandLineOption*> all() const {
    std::vector<const QCommandLineOption*> options = sheetOptions();
    options.insert(options.begin(), {&kinds, &worksheet});
    options.insert(options.end(), {&exportResults, &learner});
    return options;
  }
};

struct Parser {
  QCommandLineParser parser;
  Options options;
  // The parser's own help and version options, with German descriptions.
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Zeigt diese Hilfe.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Zeigt die Version.")};

  // Because of ParseAsLongOptions, a single dash before a word is read as a long option, so
  // "-level 2" means the same as "--level 2".
  Parser() {
    parser.setApplicationDescription(
        QStringLiteral("Kalkora – Muster- und Übungsbeispiele zu Termen, Potenzen und "
                       "Bruchtermen.\nOhne Optionen öffnet Kalkora sein Fenster.\n\n"
                       "Ein Arbeitsblatt mit Lösungsblatt als PDF-Datei:\n"
                       "  kalkora --worksheet ART --level N --count N [--seed S] [--no-key] "
                       "-o DATEI.pdf\n\n"
                       "Die Ergebnisse der Übungen als CSV-Datei für die Lehrkraft:\n"
                       "  kalkora --export-results DATEI.csv [--learner NAME]"));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // help and version are registered as ordinary options, so RunCommandLine checks them itself
    // with isSet.
    parser.addOptions({help, version});
    for (const QCommandLineOption* option : options.all()) parser.addOption(*option);
  }
};

// A bad argument: the message, then where to find help.
int Bad(QTextStream& err, const QString& message) {
  // The message and the help hint go to the error stream, which is flushed before returning.
  err << kProgram << ": " << message << "\n" << QStringLiteral("Hilfe: kalkora --help") << "\n";
  err.flush();
  return kBadArguments;
}

// This wraps the text in German quotation marks.
QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// Why the parser refused the arguments, in the program's words.
QString ParseError(const QCommandLineParser& parser) {
  // An unknown name of one letter is shown with one dash and a longer one with two, for example
  // „-x“ and „--levl“.
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().constFirst();
    return QStringLiteral("Unbekannte Option %1.")
        .arg(Quoted((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
  }
  // A name in single quotes in the parser's error text is taken to be an option that lacks its
  // value. Any other error text is passed on as it stands.
  const QRegularExpressionMatch quoted =
      QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
  if (quoted.hasMatch()) {
    return QStringLiteral("Nach %1 fehlt der Wert.").arg(Quoted(quoted.captured(1)));
  }
  return parser.errorText();
}

// Surrounding spaces are ignored, so " 2 " gives 2. Text that is not a whole number, or a number
// too large for an int, gives no value.
std::optional<int> WholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// The options QGuiApplication and QApplication take from the command line themselves
// ("-platform xcb", also "--platform=xcb"), and whether each takes a value.
struct ToolkitOption {
  QLatin1StringView name;
  bool takesValue;
};
// takesValue decides whether the argument after the option name is its value and is dropped too.
constexpr std::array kToolkitOptions{
    ToolkitOption{QLatin1StringView("platform"), true},
    ToolkitOption{QLatin1StringView("platformpluginpath"), true},
    ToolkitOption{QLatin1StringView("platformtheme"), true},
    ToolkitOption{QLatin1StringView("plugin"), true},
    ToolkitOption{QLatin1StringView("qwindowgeometry"), true},
    ToolkitOption{QLatin1StringView("qwindowicon"), true},
    ToolkitOption{QLatin1StringView("qwindowtitle"), true},
    ToolkitOption{QLatin1StringView("session"), true},
    ToolkitOption{QLatin1StringView("display"), true},
    ToolkitOption{QLatin1StringView("geometry"), true},
    ToolkitOption{QLatin1StringView("style"), true},
    ToolkitOption{QLatin1StringView("stylesheet"), true},
    ToolkitOption{QLatin1StringView("qmljsdebugger"), false},
    ToolkitOption{QLatin1StringView("reverse"), false},
    ToolkitOption{QLatin1StringView("widgetcount"), false},
    ToolkitOption{QLatin1StringView("nograb"), false},
    ToolkitOption{QLatin1StringView("dograb"), false},
    ToolkitOption{QLatin1StringView("sync"), false},
};

// The option an argument names ("--level=2" names "level"), or empty when it is no option.
QString OptionName(const QString& argument) {
  // A lone "-" is not an option. "--level=2" gives "level", "-platform" gives "platform", and "--"
  // gives an empty name.
  if (!argument.startsWith(u'-') || argument.size() < 2) return {};
  return argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1).section(u'=', 0, 0);
}

// The arguments without the toolkit's own options and their values, which the toolkit takes
// and the program leaves alone. The value of one of the program's options is kept whatever
// it looks like (‹--seed -1›).
QStringList WithoutToolkitOptions(const QStringList& arguments, const Options& options) {
  const std::vector<const QCommandLineOption*> own = options.all();
  // Only the program's own options that have a value name count, for example seed but not no-key.
  const auto takesValue = [&own](const QString& name) {
    return std::any_of(own.begin(), own.end(), [&name](const QCommandLineOption* option) {
      return !option->valueName().isEmpty() && option->names().contains(name);
    });
  };
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Argument 0 is the program itself. It is never looked up as an option and is always kept.
    const QString name = i == 0 ? QString() : OptionName(argument);
    // Any '=' in the argument counts as an attached value.
    const bool valueAttached = argument.contains(u'=');
    const auto toolkit = std::find_if(
        kToolkitOptions.begin(), kToolkitOptions.end(),
        [&name](const ToolkitOption& option) { return !name.isEmpty() && option.name == name; });
    if (toolkit != kToolkitOptions.end()) {
      // "-platform xcb" drops both arguments, while "--platform=xcb" drops only the one.
      if (toolkit->takesValue && !valueAttached) ++i;
      continue;
    }
    kept << argument;
    // The value is copied without being looked at, so in "--seed -1" the "-1" is not taken for an
    // option. When the option is the last argument nothing is copied, and the parser then reports
    // the missing value.
    if (!name.isEmpty() && !valueAttached && takesValue(name) && i + 1 < arguments.size()) {
      kept << arguments[++i];
    }
  }
  return kept;
}

QString KindLine(const WorksheetKind& kind) {
  // Three levels give "Stufe 1–3", and one level gives "Stufe 1".
  const QString levels =
      kind.levels == 1 ? QStringLiteral("Stufe 1") : QStringLiteral("Stufe 1–%1").arg(kind.levels);
  return QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size())) + u'\t' +
         levels + u'\t' + ToQString(kind.topic) + QStringLiteral(" – ") + ToQString(kind.name);
}

// This writes one tab-separated line per kind: id, levels, and topic with name.
int ListKinds(QTextStream& out) {
  for (const WorksheetKind& kind : worksheet::WorksheetKinds()) out << KindLine(kind) << "\n";
  out.flush();
  return 0;
}

int MakeWorksheet(const Parser& p, QTextStream& err) {
  const QCommandLineParser& parser = p.parser;
  const Options& o = p.options;
  if (!parser.positionalArguments().isEmpty()) {
    return Bad(err, QStringLiteral("Unerwartetes Argument %1.")
                        .arg(Quoted(parser.positionalArguments().constFirst())));
  }
  const QString id = parser.value(o.worksheet);
  // Unknown ids give nullptr.
  const WorksheetKind* kind = worksheet::FindWorksheetKind(id.toStdString());
  if (kind == nullptr) {
    return Bad(err, QStringLiteral("Unbekannte Art %1. Die Arten zeigt „kalkora "
                                   "--worksheet-kinds“.")
                        .arg(Quoted(id)));
  }
  if (!parser.isSet(o.level)) return Bad(err, QStringLiteral("Es fehlt die Stufe (--level N)."));
  const std::optional<int> level = WholeNumber(parser.value(o.level));
  // The level must lie between 1 and the kind's own number of levels. A kind with one level gets a
  // message naming it.
  if (!level || *level < 1 || *level > kind->levels) {
    const QString allowed = kind->levels == 1 ? QStringLiteral("%1 hat nur Stufe 1").arg(Quoted(id))
                                              : QStringLiteral("sie muss 1, 2 oder 3 sein");
    return Bad(
        err, QStringLiteral("Ungültige Stufe %1: %2.").arg(Quoted(parser.value(o.level)), allowed));
  }
  if (!parser.isSet(o.count)) {
    return Bad(err, QStringLiteral("Es fehlt die Anzahl der Aufgaben (--count N)."));
  }
  const std::optional<int> count = WholeNumber(parser.value(o.count));
  if (!count || *count < worksheet::kFewestTasks || *count > worksheet::kMostTasks) {
    return Bad(err, QStringLiteral("Ungültige Anzahl %1: sie muss zwischen %2 und %3 liegen.")
                        .arg(Quoted(parser.value(o.count)))
                        .arg(worksheet::kFewestTasks)
                        .arg(worksheet::kMostTasks));
  }
  // Without --seed a new seed is drawn. toUInt accepts 0 to 4294967295, so "-1" or a larger number
  // is refused.
  std::uint32_t seed = worksheet::NewSeed();
  if (parser.isSet(o.seed)) {
    bool ok = false;
    seed = parser.value(o.seed).trimmed().toUInt(&ok);
    if (!ok) {
      return Bad(err, QStringLiteral("Ungültiger Startwert %1: er muss eine ganze Zahl von 0 "
                                     "bis 4294967295 sein.")
                          .arg(Quoted(parser.value(o.seed))));
    }
  }
  // The output file is checked only after everything else, so an earlier mistake is reported
  // first.
  if (!parser.isSet(o.output)) {
    return Bad(err, QStringLiteral("Es fehlt die Ausgabedatei (-o DATEI.pdf)."));
  }
  worksheet::WorksheetRequest request;
  request.kind = kind;
  request.level = *level;
  request.count = *count;
  request.seed = seed;
  request.title = ToText(parser.value(o.title).trimmed());
  request.withKey = !parser.isSet(o.noKey);
  // WriteWorksheetPdf returns an empty text on success and the reason otherwise.
  const QString error =
      worksheet::WriteWorksheetPdf(worksheet::MakeWorksheet(request), parser.value(o.output));
  if (!error.isEmpty()) return Bad(err, error);
  return 0;
}

// The kept results of every learner, or of the learner named (`name` set): the lines, or none
// with `problem` saying why. A file moved aside as damaged is said on `err`, and the export goes
// on with the new, empty one. Without a progress file there are no results, and none is made.
std::optional<std::vector<progress::ResultLine>> KeptResults(const std::optional<QString>& name,
                                                             QString& problem, QTextStream& err) {
  progress::StoreSettings settings = progress::DefaultStoreSettings();
  settings.longestWait = std::chrono::minutes(1);  // a command waits for the whole file
  // The names in the message are the quoted stored names, or "niemandem" when there are none.
  const auto unknown = [&](const QStringList& names) {
    problem = QStringLiteral("Unbekannter Name %1. Gespeichert sind Ergebnisse von: %2.")
                  .arg(Quoted(*name), names.isEmpty() ? QStringLiteral("niemandem")
                                                      : names.join(QStringLiteral(", ")));
    return std::nullopt;
  };
  // Without a progress file no store is opened and so no file is created. A named learner is then
  // unknown, while an export for everyone gets an empty list.
  if (!QFileInfo::exists(settings.file)) {
    if (name) return unknown({});
    return std::vector<progress::ResultLine>();
  }
  progress::ProgressStore store(settings);
  const std::optional<std::vector<progress::Learner>> learners = store.learners();
  const QStringList notices = store.takeNotices();
  // When the learners cannot be read, the store's notices are the reason given.
  if (!learners) {
    problem = notices.join(u' ');
    return std::nullopt;
  }
  // Notices are printed even when reading succeeds, for example about a damaged file moved aside.
  for (const QString& notice : notices) err << kProgram << ": " << notice << "\n";
  std::optional<qint64> learnerId;
  if (name) {
    QStringList names;
    for (const progress::Learner& learner : *learners) {
      names << Quoted(learner.name);
      // The learner is matched by exact name; if a name occurs twice, the later learner's id is
      // the one used.
      if (learner.name == *name) learnerId = learner.id;
    }
    if (!learnerId) return unknown(names);
  }
  // An empty learnerId asks for the results of all learners.
  std::optional<std::vector<progress::ResultLine>> lines = store.resultLines(learnerId);
  if (!lines) problem = store.takeNotices().join(u' ');
  return lines;
}

int ExportResults(const Parser& p, QTextStream& err) {
  const QCommandLineParser& parser = p.parser;
  const Options& o = p.options;
  if (!parser.positionalArguments().isEmpty()) {
    return Bad(err, QStringLiteral("Unerwartetes Argument %1.")
                        .arg(Quoted(parser.positionalArguments().constFirst())));
  }
  for (const QCommandLineOption* option : o.sheetOptions()) {
    if (parser.isSet(*option)) {
      return Bad(err, QStringLiteral("Die Option %1 gilt nur mit --worksheet.")
                          .arg(Quoted(QStringLiteral("--") + option->names().constLast())));
    }
  }
  // The given name goes through KeptName before it is compared with the stored names.
  const std::optional<QString> name =
      parser.isSet(o.learner) ? std::optional(progress::KeptName(parser.value(o.learner)))
                              : std::nullopt;
  QString problem;
  const std::optional<std::vector<progress::ResultLine>> lines = KeptResults(name, problem, err);
  if (!lines) return Bad(err, problem);
  // An empty list still writes a file, from whatever ResultsCsv makes of no lines.
  const QString error = WriteWholeFile(parser.value(o.exportResults), progress::ResultsCsv(*lines));
  if (!error.isEmpty()) return Bad(err, error);
  err.flush();
  return 0;
}

}  // namespace

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  // Arguments are decoded with the local 8-bit encoding.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// Whether the parse fails does not matter here. Any recognised option of the program, or a
// mistyped long one, selects the command line.
bool WantsCommandLine(const QStringList& arguments) {
  Parser p;
  const QStringList own = WithoutToolkitOptions(arguments, p.options);
  p.parser.parse(own);
  // An unknown option with two dashes is a mistyped option of the program; other arguments
  // (one dash, no dash) are left to the toolkit and the window, as they always were.
  const bool mistyped = std::any_of(
      own.begin() + std::min<qsizetype>(1, own.size()), own.end(), [](const QString& argument) {
        // A bare "--" is not counted as a mistyped option.
        return argument.startsWith(QStringLiteral("--")) && argument.size() > 2;
      });
  return !p.parser.optionNames().isEmpty() || mistyped;
}

int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  Parser p;
  if (!p.parser.parse(WithoutToolkitOptions(arguments, p.options))) {
    return Bad(err, ParseError(p.parser));
  }
  const QCommandLineParser& parser = p.parser;
  // Help and version win over every other option given with them.
  if (parser.isSet(p.help)) {
    out << parser.helpText();
    out.flush();
    return 0;
  }
  if (parser.isSet(p.version)) {
    out << kProgram << " " << KALKORA_VERSION << "\n";
    out.flush();
    return 0;
  }
  const bool sheet = parser.isSet(p.options.worksheet);
  const bool results = parser.isSet(p.options.exportResults);
  // Listing kinds cannot be combined with either mode, and the message names the one that was
  // given.
  if (parser.isSet(p.options.kinds)) {
    if (sheet || results) {
      return Bad(err, QStringLiteral("--worksheet-kinds und %1 gehen nicht zusammen.")
                          .arg(sheet ? QStringLiteral("--worksheet")
                                     : QStringLiteral("--export-results")));
    }
    return ListKinds(out);
  }
  if (sheet && results) {
    return Bad(err, QStringLiteral("--worksheet und --export-results gehen nicht zusammen."));
  }
  // Export is handled before the check on --learner, because --learner belongs to it.
  if (results) return ExportResults(p, err);
  if (parser.isSet(p.options.learner)) {
    return Bad(err, QStringLiteral("Die Option „--learner“ gilt nur mit --export-results."));
  }
  // With no mode chosen, a worksheet option given on its own is named first; otherwise the message
  // says that nothing was asked for.
  if (!sheet) {
    for (const QCommandLineOption* option : p.options.sheetOptions()) {
      if (parser.isSet(*option)) {
        return Bad(err, QStringLiteral("Die Option %1 gilt nur mit --worksheet.")
                            .arg(Quoted(QStringLiteral("--") + option->names().constLast())));
      }
    }
    return Bad(err, QStringLiteral("Es fehlt, was zu tun ist (--worksheet ART, "
                                   "--export-results DATEI.csv oder --help)."));
  }
  return MakeWorksheet(p, err);
}

int RunWithoutWindow(int argc, char* argv[]) {
  // The real arguments are kept for RunCommandLine, because QGuiApplication only sees the
  // substitute list below.
  const QStringList arguments = ArgumentsOf(argc, argv);
  // The offscreen platform: fonts and painting without a display.
  QByteArray platform("-platform");
  QByteArray offscreen("offscreen");
  // The array and the byte arrays must outlive the application, which keeps references to them.
  // The count of 3 leaves out the closing nullptr.
  char* applicationArguments[] = {argv[0], platform.data(), offscreen.data(), nullptr};
  int applicationArgumentCount = 3;
  QGuiApplication application(applicationArgumentCount, applicationArguments);
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(QStringLiteral(KALKORA_VERSION));
  LoadProgramFonts();
  // This is loaded after the application exists, so the help text's own headings come out in
  // German.
  LoadGermanToolkitTexts();  // "Aufruf:" and "Optionen:" of the help
  QTextStream out(stdout);
  QTextStream err(stderr);
  return RunCommandLine(arguments, out, err);
}

}  // namespace kalkora
