#pragma once
// How much smaller the client areas of the windows are drawn: 1, or less on a screen whose
// available area (the screen less its panels) cannot hold the largest window at its designed
// size. Chosen once at start, before the windows are made; every window then shows its client
// area scaled by it (scaled_client.h), while its menu bar keeps its size.

#include <QSize>

namespace kalkora {

// What a window needs beyond its client area: the menu bar's height and the frame the window
// manager draws around it (title bar and borders), in pixels.
struct WindowChrome {
  int menuHeight = 0;
  QSize frame;
};

// The room the choice allows for the menu bar and the frame: the frame's size is known only
// once a window is shown, so the choice reserves as much as the usual window managers take.
inline constexpr WindowChrome kChromeRoom{24, QSize(12, 40)};

// The largest scale, at most 1, at which a client area of `client` pixels with its chrome fits
// into `available` (0 when even nothing of it fits).
double FittingScale(QSize available, QSize client, WindowChrome chrome = kChromeRoom);

// The scale of the windows' client areas (1 until chosen).
double WindowScale();
// Sets it; before the windows are made (tests and tools that want another one).
void SetWindowScale(double scale);

// Chooses the scale for the primary screen's available area so that a client area of
// `largestClient` fits, on platforms with a real screen; the offscreen platform, whose screen
// is whatever a tool configured, keeps 1.
void ChooseWindowScale(QSize largestClient);

}  // namespace kalkora
