/*
 * Reports the primary screen's size, or a size that tests set in its place, and tells whether the
 * program runs on a platform with a real screen.
 */
#include "frame/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kalkora {
namespace {
std::optional<QSize>& simulatedSize() {
  static std::optional<QSize> size;
  return size;
}
}  // namespace

QSize ScreenSize() {
  if (simulatedSize()) return *simulatedSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size is an invalid QSize, which FormActivate tests with
  // isValid().
  return screen ? screen->size() : QSize();
}

void SetScreenSizeForTesting(std::optional<QSize> size) { simulatedSize() = size; }

bool OnRealScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace kalkora
