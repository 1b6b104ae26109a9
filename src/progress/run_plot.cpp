/*
 * Turns a row's run end times and percentages into numbers a window can draw: each run placed
 * between 0 and 1 on an axis of whole days in the given zone, the days to label, and a
 * least-squares trend. Trend is called only from PlanRunPlot, after runAt is filled, so the trend
 * and the runs share one scale.
 */
#include "progress/run_plot.h"

#include <QDateTime>
#include <array>

namespace kalkora::progress {
namespace {

qint64 MidnightOf(QDate date, const QTimeZone& zone) {
  return QDateTime(date, QTime(0, 0), zone).toMSecsSinceEpoch();
}

// The least-squares line of percentage over time; none for fewer than three runs or for runs
// that all ended at the same moment.
std::optional<TrendLine> Trend(std::span<const RunResult> runs, const std::vector<double>& at) {
  const auto n = static_cast<double>(runs.size());
  if (runs.size() < static_cast<std::size_t>(kFewestRunsForTrend)) return std::nullopt;
  double meanX = 0;
  double meanY = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    meanX += at[i] / n;
    meanY += runs[i].percentage / n;
  }
  double sxx = 0;
  double sxy = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    sxx += (at[i] - meanX) * (at[i] - meanX);
    sxy += (at[i] - meanX) * (runs[i].percentage - meanY);
  }
  // Places that are all equal leave sxx at 0, with no slope to take. Example: places 0.25, 0.5,
  // 0.75 with 40, 60, 80 percent give slope 80 and a line from 40 at 0.25 to 80 at 0.75.
  if (sxx <= 0) return std::nullopt;
  const double slope = sxy / sxx;
  const auto valueAt = [&](double x) { return meanY + slope * (x - meanX); };
  return TrendLine{at.front(), valueAt(at.front()), at.back(), valueAt(at.back())};
}

}  // namespace

RunPlot PlanRunPlot(std::span<const RunResult> runs, const QTimeZone& zone) {
  RunPlot plot;
  if (runs.empty()) return plot;
  // First and last day come from scanning every run, not from the two ends of the span.
  QDate first = QDateTime::fromMSecsSinceEpoch(runs.front().ended, zone).date();
  QDate last = first;
  for (const RunResult& run : runs) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(run.ended, zone).date();
    first = std::min(first, day);
    last = std::max(last, day);
  }
  const qint64 from = MidnightOf(first, zone);
  const double span = static_cast<double>(MidnightOf(last.addDays(1), zone) - from);
  const auto place = [&](qint64 ms) { return static_cast<double>(ms - from) / span; };
  for (const RunResult& run : runs) plot.runAt.push_back(place(run.ended));

  constexpr std::array<int, 10> kSteps{1, 2, 3, 7, 14, 28, 56, 91, 182, 364};
  const qint64 days = first.daysTo(last) + 1;
  // Beyond the longest step (six years and more), the step that names at most the most days.
  int step = static_cast<int>((days + kMostNamedDays - 1) / kMostNamedDays);
  for (const int candidate : kSteps) {
    // The count of named days is the number of days divided by the step, rounded up. Example: 10
    // days name 10 with step 1 and 5 with step 2, so step 2 names the 1st, 3rd, 5th, 7th and 9th
    // day.
    if ((days + candidate - 1) / candidate <= kMostNamedDays) {
      step = candidate;
      break;
    }
  }
  for (QDate day = first; day <= last; day = day.addDays(step)) {
    const qint64 middle = (MidnightOf(day, zone) + MidnightOf(day.addDays(1), zone)) / 2;
    plot.named.push_back({day, place(middle)});
  }
  plot.withYear = first.year() != last.year();
  plot.trend = Trend(runs, plot.runAt);
  return plot;
}

QString AxisDayText(const RunPlot& plot, const AxisDay& day) {
  return day.date.toString(plot.withYear ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM."));
}

}  // namespace kalkora::progress
