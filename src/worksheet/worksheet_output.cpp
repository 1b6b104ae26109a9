/*
 * Writes a worksheet as an A4 PDF or sends it to a printer. Both lay the sheet out with
 * LayOutWorksheet and paint it with PaintWorksheet on a page without margins, so the layout's
 * coordinates from the paper's corner cover the whole sheet. The PDF writer reports failure as a
 * message, where an empty string means success.
 */
#include "worksheet/worksheet_output.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "frame/file_writing.h"
#include "frame/text_conversion.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_painting.h"

namespace kalkora::worksheet {
namespace {

constexpr int kPdfDotsPerInch = 1200;

QPageLayout A4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

QString WriteWorksheetPdf(const Worksheet& sheet, const QString& path) {
  QSaveFile file(path);
  // An empty path is refused before anything is opened.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
    return CannotWriteMessage(path, WhyNotWritten(path, file));
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDotsPerInch);
    writer.setPageLayout(A4());
    writer.setTitle(ToQString(sheet.title));
    writer.setCreator(QStringLiteral("Kalkora"));
    if (!PaintWorksheet(writer, sheet, LayOutWorksheet(sheet))) {
      file.cancelWriting();
      return CannotWriteMessage(path, QStringLiteral("die Seiten konnten nicht gezeichnet werden"));
    }
  }
  if (!file.commit()) return CannotWriteMessage(path, WhyNotWritten(path, file));
  return {};
}

void PreparePrinter(QPrinter& printer, const Worksheet& sheet) {
  printer.setPageLayout(A4());
  printer.setFullPage(true);
  printer.setDocName(ToQString(sheet.title));
  printer.setCreator(QStringLiteral("Kalkora"));
}

bool PrintWorksheet(QPrinter& printer, const Worksheet& sheet) {
  // Set here again, so painting starts at the paper's corner even when PreparePrinter was not
  // called.
  printer.setFullPage(true);
  return PaintWorksheet(printer, sheet, LayOutWorksheet(sheet));
}

}  // namespace kalkora::worksheet
