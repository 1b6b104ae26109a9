// Worksheets on paper: the PDF file opens with the pages the layout has, a file that cannot be
// written leaves nothing behind, and the printer gets the same pages.

#include "worksheet/worksheet_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_reading.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/worksheet_kinds.h"

namespace kalkora::worksheet {
namespace {

using test::ReadPdfInfo;
using test::ReadPdfText;

// Builds a worksheet request with the fixed seed 31, so a given id, level, count and key choice
// always makes the same request; an id that FindWorksheetKind does not know passes on whatever it
// returns.
Worksheet Sheet(std::string_view id, int level, int count, bool withKey) {
  WorksheetRequest request;
  request.kind = FindWorksheetKind(id);
  request.level = level;
  request.count = count;
  request.seed = 31;
  request.withKey = withKey;
  return MakeWorksheet(request);
}

// Lists every entry in the folder, hidden ones included, but not "." and "..", so a leftover
// temporary file would show up in the count.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct PdfCase {
  const char* kind;
  int level;
  int count;
  bool withKey;
};

// Each case writes its own file into one temporary folder; the page count read back with pdfinfo
// must equal the pages LayOutWorksheet gives for the same sheet.
TEST(WorksheetPdf, OpensWithThePagesOfItsLayout) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const PdfCase& c :
       {PdfCase{"potenzen-multiplizieren", 2, 5, true},
        PdfCase{"potenzen-multiplizieren", 2, 5, false}, PdfCase{"terme-einsetzen", 1, 40, true},
        PdfCase{"bruchterme-ungleichnamig", 3, 40, true},
        PdfCase{"bruchterme-dividieren-durch-terme", 2, 12, false}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.count));
    const Worksheet sheet = Sheet(c.kind, c.level, c.count, c.withKey);
    // Names files like "potenzen-multiplizieren-5.pdf" and "potenzen-multiplizieren-5-ohne.pdf";
    // the checks after the loop look these two up by name.
    const QString path = folder.filePath(
        QStringLiteral("%1-%2%3.pdf").arg(c.kind).arg(c.count).arg(c.withKey ? "" : "-ohne"));
    // An empty QString from WriteWorksheetPdf means the file was written; otherwise it holds the
    // error message.
    EXPECT_EQ(WriteWorksheetPdf(sheet, path), QString());
    const std::optional<test::PdfInfo> info = ReadPdfInfo(path);
    ASSERT_TRUE(info.has_value()) << "pdfinfo (poppler-utils) cannot read the file";
    EXPECT_EQ(info->pages, static_cast<int>(LayOutWorksheet(sheet).pages.size()));
    EXPECT_TRUE(info->pageSize.contains(QStringLiteral("(A4)"))) << info->pageSize.toStdString();
    EXPECT_EQ(info->title, QString::fromStdU16String(sheet.title));
  }
  // Five power tasks fit one page; their key takes a second one.
  EXPECT_EQ(ReadPdfInfo(folder.filePath("potenzen-multiplizieren-5.pdf"))->pages, 2);
  EXPECT_EQ(ReadPdfInfo(folder.filePath("potenzen-multiplizieren-5-ohne.pdf"))->pages, 1);
  // Five cases with five distinct file names give five entries, so any sixth entry is something
  // the writer left behind.
  EXPECT_EQ(Entries(folder.path()).size(), 5);  // no temporary file stays behind
}

// Every kind and level printed with its key: the text of the pages, as a program reads it
// from the file, shows no "^" (exponents are raised, never written with a caret) and no
// coefficient 1 (‹1·c²›, where the "1" ends no longer number).
TEST(WorksheetPdf, PrintsTermsWithoutCaretsOrCoefficientOne) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Matches a "1·" at the start or after a non-digit: ‹1·c²› or ‹x 1·c› match, but ‹21·c› does
  // not, because the "1" there ends a longer number.
  const QRegularExpression unitCoefficient(QStringLiteral("(^|[^0-9])1·"));
  // Incremented before use, so the first kind and level get seed 101 and every kind and level gets
  // a seed of its own.
  std::uint32_t seed = 100;
  for (const WorksheetKind& kind : WorksheetKinds()) {
    for (int level = 1; level <= kind.levels; ++level) {
      SCOPED_TRACE(std::string(kind.id) + " Stufe " + std::to_string(level));
      WorksheetRequest request;
      request.kind = &kind;
      request.level = level;
      request.count = 12;
      request.seed = ++seed;
      // Every pass writes over the same file, so each read sees only the sheet just written.
      const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
      ASSERT_EQ(WriteWorksheetPdf(MakeWorksheet(request), path), QString());
      const std::optional<QString> text = ReadPdfText(path);
      ASSERT_TRUE(text.has_value()) << "pdftotext (poppler-utils) cannot read the file";
      EXPECT_TRUE(text->contains(QStringLiteral("Lösungen")));
      EXPECT_FALSE(text->contains(u'^')) << text->toStdString();
      const QRegularExpressionMatch one = unitCoefficient.match(*text);
      EXPECT_FALSE(one.hasMatch()) << "at " << one.capturedStart() << ": " << text->toStdString();
    }
  }
}

TEST(WorksheetPdf, ReplacesAnOlderFileWholly) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // A file of 200000 'x' bytes sits at the target. If it were not wholly replaced, leftover bytes
  // could remain in it and pdfinfo might fail to read it.
  old.write(QByteArray(200000, 'x'));
  old.close();
  EXPECT_EQ(WriteWorksheetPdf(Sheet("bruchterme-kgv", 1, 5, true), path), QString());
  ASSERT_TRUE(ReadPdfInfo(path).has_value());
  // Only the new PDF remains; no temporary or backup file stays in the folder.
  EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("blatt.pdf")});
}

TEST(WorksheetPdf, AFileThatCannotBeWrittenLeavesNothingBehind) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("Ordner"));
  const Worksheet sheet = Sheet("terme-binome", 1, 5, true);
  struct Bad {
    QString path;
    QString reason;
  };
  // Three paths that cannot be written: one in a missing folder, a folder itself, and an empty
  // path. For the empty path the reason is empty, and contains(QString()) is true, so only the
  // message's opening is checked.
  for (const Bad& bad :
       {Bad{folder.filePath("fehlt/blatt.pdf"), QStringLiteral("den Ordner gibt es nicht")},
        Bad{folder.filePath("Ordner"), QStringLiteral("das ist ein Ordner")},
        Bad{QString(), QString()}}) {
    SCOPED_TRACE(bad.path.toStdString());
    const QString error = WriteWorksheetPdf(sheet, bad.path);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Datei „"))) << error.toStdString();
    EXPECT_TRUE(error.contains(bad.reason)) << error.toStdString();
  }
  // Nothing was created, and the existing folder "Ordner" is still empty.
  EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("Ordner")});
  EXPECT_TRUE(Entries(folder.filePath("Ordner")).isEmpty());
}

TEST(WorksheetPrinting, SendsThePagesOfTheLayoutToThePrinter) {
  const QTemporaryDir folder;
  const Worksheet sheet = Sheet("bruchterme-multiplizieren", 3, 20, true);
  QPrinter printer(QPrinter::HighResolution);
  // PreparePrinter takes the document name (kind title and level) and the A4 page size from the
  // sheet.
  PreparePrinter(printer, sheet);
  EXPECT_EQ(printer.docName(), QStringLiteral("Bruchterme – Multiplizieren (Stufe 3)"));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  // A printer that prints into a PDF file shows what it was sent.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath(QStringLiteral("gedruckt.pdf")));
  ASSERT_TRUE(PrintWorksheet(printer, sheet));
  const std::optional<test::PdfInfo> info = ReadPdfInfo(printer.outputFileName());
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->pages, static_cast<int>(LayOutWorksheet(sheet).pages.size()));
}

}  // namespace
}  // namespace kalkora::worksheet
