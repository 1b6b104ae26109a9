/*
 * Opens a non-modal save dialog and, once a path is chosen, writes every learner's results as CSV
 * and reports the outcome in an information box. The dialog calls ExportResults only through
 * fileSelected, and ExportResults can also be called directly with a path.
 */
#include "progress/windows/results_export_dialog.h"

#include <QStandardPaths>

#include "frame/file_writing.h"
#include "frame/information_box.h"

namespace kalkora {

QFileDialog* OpenResultsExportDialog(QWidget* parent, progress::ProgressStore& store) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Ergebnisse exportieren"));
  dialog->setObjectName("dlgExportieren");
  // Together with open(), this means the returned pointer must not be used after the dialog
  // closes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setNameFilter(QStringLiteral("CSV-Dateien für Tabellen (*.csv)"));
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  // The toolkit's own dialog speaks German whatever the machine's language.
  dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Ordner:"));
  dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
  dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
  dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog->selectFile(QStringLiteral("kalkora-ergebnisse.csv"));
  // parent is the connection's context, so no export runs once parent is gone; store is captured
  // by reference and must outlive the dialog.
  QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                   [parent, &store](const QString& path) { ExportResults(parent, store, path); });
  dialog->open();
  return dialog;
}

void ExportResults(QWidget* parent, progress::ProgressStore& store, const QString& path) {
  // std::nullopt asks for every learner's results; when the read fails, no file is written.
  const std::optional<std::vector<progress::ResultLine>> lines = store.resultLines(std::nullopt);
  if (!lines) {
    ShowInformation(parent, QStringLiteral("Die Ergebnisse können im Moment nicht gelesen werden. "
                                           "Es wurde keine Datei geschrieben."));
    return;
  }
  const QString error = WriteWholeFile(path, progress::ResultsCsv(*lines));
  if (!error.isEmpty()) {
    ShowInformation(parent, error);
    return;
  }
  // An empty list still writes the heading row, so the file exists and the box says it holds only
  // the headings.
  if (lines->empty()) {
    ShowInformation(parent, QStringLiteral("Es sind noch keine Ergebnisse gespeichert: „%1“ "
                                           "enthält nur die Überschriften.")
                                .arg(QDir::toNativeSeparators(path)));
    return;
  }
  // A single run is named in words: 1 gives "einer Runde", 12 gives "12 Runden".
  const QString runs = lines->size() == 1 ? QStringLiteral("einer Runde")
                                          : QStringLiteral("%1 Runden").arg(lines->size());
  ShowInformation(parent, QStringLiteral("Die Ergebnisse von %1 sind in „%2“ gespeichert.")
                              .arg(runs, QDir::toNativeSeparators(path)));
}

}  // namespace kalkora
