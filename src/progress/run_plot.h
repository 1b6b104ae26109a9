#pragma once
// The plot of one row's evaluated runs over time, as the numbers a window draws from: a time
// axis of whole local days from the first run's day to the last one's, the days named under
// it, each run's place along it, and the trend of the percentages. A trend says something only
// about several runs: none is drawn through fewer than three.

#include <QDate>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <span>
#include <vector>

#include "progress/progress_queries.h"

namespace kalkora::progress {

// Places along the time axis run from 0 (midnight before the first run's day) to 1 (midnight
// after the last run's day).
struct AxisDay {
  QDate date;
  double at = 0;  // the middle of the day
};

// The least-squares line of the percentages over time, from the first run to the last.
struct TrendLine {
  double fromAt = 0;
  double fromPercentage = 0;
  double toAt = 0;
  double toPercentage = 0;
};

struct RunPlot {
  std::vector<double> runAt;   // each run's place, in the order of the runs
  std::vector<AxisDay> named;  // the days named under the axis: at most kMostNamedDays
  bool withYear = false;       // the named days lie in more than one year
  std::optional<TrendLine> trend;
};

inline constexpr int kMostNamedDays = 6;
inline constexpr int kFewestRunsForTrend = 3;

// The plot of `runs` (oldest first, as RunsOfRow gives them), days in `zone`. The days named
// are every step-th day from the first run's day, the smallest step of 1, 2, 3 days, 1, 2, 4,
// 8 weeks, a quarter, half a year or a year that names at most kMostNamedDays.
RunPlot PlanRunPlot(std::span<const RunResult> runs,
                    const QTimeZone& zone = QTimeZone::systemTimeZone());

// A named day as the axis writes it: "03.12." ("03.12.26" when the plot spans several years).
QString AxisDayText(const RunPlot& plot, const AxisDay& day);

}  // namespace kalkora::progress
