/*
 * Holds one process-wide scale for the windows' client areas and derives it from the primary
 * screen. FittingScale takes the smallest ratio of room to designed size, capped at 1.
 * ChooseWindowScale stores that ratio, but never below a third.
 */
#include "frame/window_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "frame/screen.h"

namespace kalkora {

namespace {
double& currentScale() {
  static double scale = 1;
  return scale;
}
}  // namespace

double FittingScale(QSize available, QSize client, WindowChrome chrome) {
  if (client.isEmpty()) return 1;
  const double width = available.width() - chrome.frame.width();
  const double height = available.height() - chrome.frame.height() - chrome.menuHeight;
  // Example: available 1366 × 728, client 1015 × 710 and the default chrome give width room
  // 1354/1015 ≈ 1.33 and height room (728 − 40 − 24)/710 = 664/710 ≈ 0.935. The scale is therefore
  // 0.935.
  const double scale = std::min({1.0, width / client.width(), height / client.height()});
  // Chrome larger than the available area gives a negative ratio, which becomes 0.
  return std::max(scale, 0.0);
}

double WindowScale() { return currentScale(); }

void SetWindowScale(double scale) { currentScale() = scale; }

void ChooseWindowScale(QSize largestClient) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || !OnRealScreen()) return;
  const double scale = FittingScale(screen->availableGeometry().size(), largestClient);
  // A screen so small that the windows would be unreadable keeps them whole at a third.
  SetWindowScale(std::max(scale, 1.0 / 3));
}

}  // namespace kalkora
