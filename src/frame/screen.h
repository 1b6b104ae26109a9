#pragma once
// The size of the screen the windows open on, with a seam for tests that simulate another
// screen (1024 × 768 maximises every window).

#include <QSize>
#include <optional>

namespace kalkora {

QSize ScreenSize();

// Pretend the screen has this size (nullopt: the real primary screen again).
void SetScreenSizeForTesting(std::optional<QSize> size);

// Whether the windows are on a real screen with a window manager (not on the offscreen or
// minimal platform of the tests and tools, whose screen is whatever they configured).
bool OnRealScreen();

}  // namespace kalkora
