#pragma once
// "Ergebnisse exportieren …": a save dialog for the results of every learner of this account,
// one line per practice run, as the CSV file German spreadsheet programs open (the same file
// as `kalkora --export-results`). Whether it was written is said in an information box.

#include <QFileDialog>

#include "progress/progress_store.h"

namespace kalkora {

// Opens the dialog over `parent`, without an event loop of its own; the file is written when
// the learner saves. The dialog deletes itself when it closes.
QFileDialog* OpenResultsExportDialog(QWidget* parent, progress::ProgressStore& store);

// Writes the results to `path` and says in an information box over `parent` what happened.
void ExportResults(QWidget* parent, progress::ProgressStore& store, const QString& path);

}  // namespace kalkora
