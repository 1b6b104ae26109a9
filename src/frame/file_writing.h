#pragma once
// Writing a whole file the user named, and saying in words why it could not be written. A file
// is written through QSaveFile (a temporary file in the same folder, renamed when everything is
// written): one that cannot be written leaves nothing behind, an existing file is replaced only
// by a complete one.

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace kalkora {

// "Die Datei „PATH“ kann nicht geschrieben werden: REASON."
QString CannotWriteMessage(const QString& path, const QString& reason);

// Why `file` could not be made at `path`, in words for the user ("den Ordner gibt es nicht",
// "das ist ein Ordner", "keine Schreibberechtigung", else the system's reason).
QString WhyNotWritten(const QString& path, const QSaveFile& file);

// Writes `bytes` as the whole file at `path`. Returns the message when it cannot, else empty.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace kalkora
