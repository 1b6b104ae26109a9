#pragma once
// The progress window with real data, for the screenshots: a learner of her own, Lea, with two
// weeks of practice runs in December 2026, written through the store with their times (several
// rows and levels, errors the diagnosis names), the window opened from the menu as she would.
// Another with the row of a single run selected, and the learner dialog with three learners.

#include <vector>

#include "shots.h"

namespace kalkora::screenshot {

// The time the program's store tells while the tool runs: 14 December 2026, 19:00 local time,
// after Lea's last run, so that her errors are those of the last 30 days on every run.
qint64 ScreenshotNow();

std::vector<Shot> ProgressShots();

}  // namespace kalkora::screenshot
