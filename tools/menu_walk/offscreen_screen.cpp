/*
 * Reads the screen size for Qt's offscreen platform from the raw arguments, before any
 * QApplication exists. ScreenArgument finds the "--screen" value, ScreenSizeOf turns it into a
 * QSize, and UseOffscreenScreen writes a one-screen JSON configuration and points QT_QPA_PLATFORM
 * at it. They are called in that order, all before the application object is made.
 */
#include "offscreen_screen.h"

#include <QFile>
#include <QList>
#include <cstring>

namespace kalkora {

QByteArray ScreenArgument(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    // A trailing "--screen" with nothing after it is passed over; the first usable form wins.
    if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) return argv[i + 1];
    // 9 is the length of "--screen=", so the pointer starts at the value; "--screen=" alone gives
    // an empty value.
    if (std::strncmp(argv[i], "--screen=", 9) == 0) return argv[i] + 9;
  }
  return {};
}

QSize ScreenSizeOf(const QByteArray& text) {
  const QList<QByteArray> sides = text.split('x');
  bool widthRead = false;
  bool heightRead = false;
  const int width = sides.size() == 2 ? sides[0].toInt(&widthRead) : 0;
  const int height = sides.size() == 2 ? sides[1].toInt(&heightRead) : 0;
  // "1024x768x2" splits into three sides, so neither flag is set and the size is invalid.
  if (!widthRead || !heightRead || width <= 0 || height <= 0) return {};
  return {width, height};
}

bool UseOffscreenScreen(QSize size, const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("screen.json"));
  QFile config(path);
  if (!config.open(QIODevice::WriteOnly)) return false;
  config.write(QStringLiteral("{\"screens\": [{\"name\": \"offscreen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpiX\": 96, "
                              "\"logicalDpiY\": 96, \"dpr\": 1}]}")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
  config.close();
  // Setting this only takes effect if it runs before the QApplication is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
  return true;
}

}  // namespace kalkora
