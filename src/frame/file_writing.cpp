/*
 * Writes a byte buffer as one whole file through QSaveFile. When writing fails, it builds a German
 * message for the user. WhyNotWritten checks the reasons in a fixed order: a missing folder, a
 * path that is a folder, no write permission, and otherwise the save file's own error string.
 * WriteWholeFile returns an empty string on success.
 */
#include "frame/file_writing.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kalkora {

QString CannotWriteMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString WhyNotWritten(const QString& path, const QSaveFile& file) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  // The folder is checked first, so a path in a missing folder is never reported as lacking
  // permission.
  if (!folder.isDir()) return QStringLiteral("den Ordner gibt es nicht");
  if (info.isDir()) return QStringLiteral("das ist ein Ordner");
  if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
    return QStringLiteral("keine Schreibberechtigung");
  }
  return file.errorString();
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // An empty path is refused before open is attempted, and it gets its reason from WhyNotWritten
  // like any other failure.
  if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
    return CannotWriteMessage(path, WhyNotWritten(path, file));
  }
  // A short write or a failed commit leaves an existing target untouched, because an uncommitted
  // QSaveFile discards its temporary file.
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    return CannotWriteMessage(path, WhyNotWritten(path, file));
  }
  return {};
}

}  // namespace kalkora
