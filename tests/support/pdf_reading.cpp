/*
 * Runs the poppler command-line tools as child processes and turns their standard output into
 * results. A tool that cannot start, runs past 30 seconds or exits with an error gives no result
 * at all. ReadPdfInfo picks three fields out of pdfinfo's report by their line names.
 */
#include "pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>

namespace kalkora::test {

namespace {

// What the poppler tool writes on its standard output; nothing when it fails.
std::optional<QString> Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // waitForFinished also returns false when the process never started, so a missing tool ends here
  // too.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

std::optional<PdfInfo> ReadPdfInfo(const QString& path) {
  const std::optional<QString> output = Run(QStringLiteral("pdfinfo"), {path});
  if (!output) return std::nullopt;
  const QString& report = *output;
  // Matches a line that begins with the name and a colon; a field the report leaves out becomes an
  // empty string, which toInt turns into 0 pages.
  const auto field = [&report](const QString& name) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(name),
                           QRegularExpression::MultilineOption)
            .match(report);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
  };
  PdfInfo info;
  info.pages = field(QStringLiteral("Pages")).toInt();
  info.pageSize = field(QStringLiteral("Page size"));
  info.title = field(QStringLiteral("Title"));
  return info;
}

std::optional<QString> ReadPdfText(const QString& path) {
  // The output name "-" makes pdftotext write to standard output, which Run collects.
  return Run(QStringLiteral("pdftotext"),
             {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

}  // namespace kalkora::test
