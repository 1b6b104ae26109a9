#pragma once
// A learner's two years for the benchmarks of the progress store and window: 5 000 runs over
// every row of the menus, 20 answers each, a quarter of them with a diagnosis code of the
// diagnosis's own; the last run ends at `now`. The file lies in a temporary folder.

#include <QTemporaryDir>

#include "progress/store_settings.h"

namespace kalkora::progress {

struct FullStore {
  static constexpr int kRuns = 5000;
  static constexpr int kAnswersPerRun = 20;

  // Needs an application object (the SQL driver is a plugin).
  FullStore();

  QTemporaryDir folder;
  StoreSettings settings;
  qint64 now = 1796119200000;  // 1 December 2026, 10:00 UTC
  qint64 learner = 0;
};

}  // namespace kalkora::progress
