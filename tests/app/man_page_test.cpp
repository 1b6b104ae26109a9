// The manual page kalkora(1) says what the program says: the options of "kalkora --help" with
// their descriptions, the kinds of "kalkora --worksheet-kinds" and the exit statuses.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

#include "app/command_line.h"

namespace kalkora {
namespace {

// What the program answers to these arguments on standard output.
QString Answer(const QStringList& arguments) {
  QString out;
  QString err;
  QTextStream outStream(&out);
  QTextStream errStream(&err);
  EXPECT_EQ(
      RunCommandLine(QStringList{QStringLiteral("kalkora")} + arguments, outStream, errStream), 0);
  return out;
}

// The words of a macro's arguments, quoted ones whole.
QStringList MacroArguments(const QString& arguments) {
  QStringList words;
  static const QRegularExpression word(QStringLiteral(R"("([^"]*)\"|(\S+))"));
  for (const QRegularExpressionMatch& match : word.globalMatch(arguments)) {
    words << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
  }
  return words;
}

// Text as the reader sees it: escapes resolved, font changes left out.
QString WithoutEscapes(QString text) {
  static const QRegularExpression font(QStringLiteral(R"(\\f[BIRP])"));
  text.remove(font);
  text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  text.replace(QStringLiteral("\\(dq"), QStringLiteral("\""));
  text.remove(QStringLiteral("\\&"));
  return text;
}

// The text a line of the page shows: plain text, or the arguments of a font macro (.B and .I
// join them with blanks, the alternating ones such as .BR without).
QString ShownText(const QString& line) {
  if (!line.startsWith(u'.')) return WithoutEscapes(line);
  const QString macro = line.section(u' ', 0, 0);
  const QStringList words = MacroArguments(line.section(u' ', 1));
  const bool alternating = macro.size() == 3;
  return WithoutEscapes(words.join(alternating ? QString() : QStringLiteral(" ")));
}

struct Entry {
  QString tag;        // the line under .TP
  QString paragraph;  // the lines after it, joined with blanks
};

// The tagged paragraphs (.TP) of a section of the page, in their order.
std::vector<Entry> Entries(const QString& section) {
  QFile file(QStringLiteral(KALKORA_MAN_PAGE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << KALKORA_MAN_PAGE;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  std::vector<Entry> entries;
  bool inSection = false;
  bool tagNext = false;
  bool inEntry = false;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral(".SH "))) {
      inSection = line.mid(4) == section;
      inEntry = false;
    } else if (!inSection || line.startsWith(QStringLiteral(".\\\""))) {
      continue;
    } else if (line == QStringLiteral(".TP")) {
      entries.emplace_back();
      tagNext = true;
      inEntry = true;
    } else if (line.startsWith(QStringLiteral(".PP")) || line.startsWith(QStringLiteral(".RS"))) {
      inEntry = false;
    } else if (tagNext) {
      entries.back().tag = ShownText(line);
      tagNext = false;
    } else if (inEntry) {
      QString& paragraph = entries.back().paragraph;
      if (!paragraph.isEmpty()) paragraph += u' ';
      paragraph += ShownText(line);
    }
  }
  return entries;
}

struct HelpOption {
  QString names;        // "-o, --output DATEI.pdf"
  QString description;  // its lines joined with blanks
};

// The options the help lists under "Optionen:", their values' names without brackets.
std::vector<HelpOption> HelpOptions() {
  const QStringList lines = Answer({QStringLiteral("--help")}).split(u'\n');
  static const QRegularExpression option(QStringLiteral(R"(^  (-\S.*?)(?: {2,}(\S.*))?$)"));
  static const QRegularExpression more(QStringLiteral(R"(^ {4,}(\S.*)$)"));
  std::vector<HelpOption> options;
  const qsizetype start = lines.indexOf(QStringLiteral("Optionen:"));
  EXPECT_GE(start, 0);
  for (qsizetype i = start + 1; start >= 0 && i < lines.size(); ++i) {
    if (const QRegularExpressionMatch m = option.match(lines[i]); m.hasMatch()) {
      options.push_back({m.captured(1).remove(u'<').remove(u'>'), m.captured(2)});
    } else if (const QRegularExpressionMatch m2 = more.match(lines[i]);
               m2.hasMatch() && !options.empty()) {
      options.back().description += u' ' + m2.captured(1);
    }
  }
  return options;
}

TEST(ManPage, NamesTheOptionsOfTheHelpWithTheirDescriptions) {
  const std::vector<HelpOption> help = HelpOptions();
  const std::vector<Entry> page = Entries(QStringLiteral("OPTIONEN"));
  ASSERT_EQ(help.size(), 12u);
  ASSERT_EQ(page.size(), help.size());
  for (std::size_t i = 0; i < help.size(); ++i) {
    SCOPED_TRACE(help[i].names.toStdString());
    EXPECT_EQ(page[i].tag.toStdString(), help[i].names.toStdString());
    EXPECT_TRUE(page[i].paragraph.startsWith(help[i].description))
        << "help: " << help[i].description.toStdString()
        << "\npage: " << page[i].paragraph.toStdString();
  }
}

TEST(ManPage, ListsTheWorksheetKindsOfTheProgram) {
  QStringList kinds = Answer({QStringLiteral("--worksheet-kinds")}).split(u'\n');
  kinds.removeAll(QString());
  const std::vector<Entry> page = Entries(QStringLiteral("ARBEITSBLÄTTER"));
  ASSERT_EQ(kinds.size(), 19);
  ASSERT_EQ(page.size(), static_cast<std::size_t>(kinds.size()));
  for (qsizetype i = 0; i < kinds.size(); ++i) {
    // "terme-einsetzen\tStufe 1–3\tTerme – Einsetzen"
    const QStringList fields = kinds[i].split(u'\t');
    ASSERT_EQ(fields.size(), 3) << kinds[i].toStdString();
    const Entry& entry = page[static_cast<std::size_t>(i)];
    EXPECT_EQ(entry.tag.toStdString(), fields[0].toStdString());
    EXPECT_EQ(entry.paragraph.toStdString(),
              QStringLiteral("%1 (%2)").arg(fields[2], fields[1]).toStdString());
  }
}

TEST(ManPage, NamesTheExitStatuses) {
  std::vector<std::string> statuses;
  for (const Entry& entry : Entries(QString::fromUtf8("RÜCKGABEWERT"))) {
    statuses.push_back(entry.tag.toStdString());
  }
  EXPECT_EQ(statuses, (std::vector<std::string>{"0", std::to_string(kBadArguments)}));
}

}  // namespace
}  // namespace kalkora
