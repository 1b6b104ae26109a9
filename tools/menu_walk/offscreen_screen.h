#pragma once
// The screen of the offscreen platform, as the random learner and the screenshot tool can be
// given it ("--screen 1024x768"): read from the arguments before the application exists, since
// the platform takes its screen when it starts.

#include <QByteArray>
#include <QSize>
#include <QTemporaryDir>

namespace kalkora {

// The value of "--screen WxH" or "--screen=WxH" among the arguments (empty when not given).
QByteArray ScreenArgument(int argc, char* argv[]);

// The size "1024x768" names; an invalid size for a text that cannot be read.
QSize ScreenSizeOf(const QByteArray& text);

// Starts the offscreen platform with one screen of this size, its configuration written into
// `folder` (which must outlive the application object); false when it cannot be written.
bool UseOffscreenScreen(QSize size, const QTemporaryDir& folder);

}  // namespace kalkora
