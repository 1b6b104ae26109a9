// The plot of a row's runs over time: the runs placed along an axis of whole local days, the
// days named under it, and the trend of the percentages, drawn only through three runs or more.

#include "progress/run_plot.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <random>

namespace kalkora::progress::test {
namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kDay = 24 * 60 * kMinute;

const QTimeZone kUtc = QTimeZone::utc();

qint64 At(QDate date, QTime time, const QTimeZone& zone = kUtc) {
  return QDateTime(date, time, zone).toMSecsSinceEpoch();
}

RunResult Evaluated(qint64 ended, int percentage) { return {ended, percentage, 0, 20}; }

// Random runs over up to `days` days, oldest first.
std::vector<RunResult> RandomRuns(std::mt19937& random, int days) {
  const int count = std::uniform_int_distribution(1, 40)(random);
  const qint64 start = At(QDate(2026, 11, 1), QTime(0, 0)) +
                       std::uniform_int_distribution<qint64>(0, 400 * kDay)(random);
  std::vector<RunResult> runs;
  for (int i = 0; i < count; ++i) {
    runs.push_back(Evaluated(start + std::uniform_int_distribution<qint64>(0, days * kDay)(random),
                             std::uniform_int_distribution(0, 100)(random)));
  }
  std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.ended < b.ended; });
  return runs;
}

QDate DayOf(qint64 ms, const QTimeZone& zone = kUtc) {
  return QDateTime::fromMSecsSinceEpoch(ms, zone).date();
}

TEST(RunPlot, NothingForNoRuns) {
  const RunPlot plot = PlanRunPlot({});
  EXPECT_TRUE(plot.runAt.empty());
  EXPECT_TRUE(plot.named.empty());
  EXPECT_FALSE(plot.trend.has_value());
}

// Over many random sets of runs: each run stands inside the axis, in the middle of its day's
// stretch when that day is named; the named days begin with the first run's day, come at equal
// steps of the smallest listed length that names at most six, and end by the last run's day.
TEST(RunPlot, RunsAndNamedDaysStandAtTheirTimes) {
  const std::vector<int> steps{1, 2, 3, 7, 14, 28, 56, 91, 182, 364};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const int days = std::uniform_int_distribution(0, seed % 3 == 0 ? 800 : 20)(random);
    const std::vector<RunResult> runs = RandomRuns(random, days);
    const RunPlot plot = PlanRunPlot(runs, kUtc);

    const QDate first = DayOf(runs.front().ended);
    const QDate last = DayOf(runs.back().ended);
    const double dayWidth = 1.0 / static_cast<double>(first.daysTo(last) + 1);
    ASSERT_EQ(plot.runAt.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // Midnight of the first day is 0, each day a stretch of equal width.
      const double expected =
          static_cast<double>(runs[i].ended - At(first, QTime(0, 0))) /
          static_cast<double>(At(last.addDays(1), QTime(0, 0)) - At(first, QTime(0, 0)));
      EXPECT_NEAR(plot.runAt[i], expected, 1e-12);
      EXPECT_GE(plot.runAt[i], 0.0);
      EXPECT_LT(plot.runAt[i], 1.0);
    }

    ASSERT_FALSE(plot.named.empty());
    ASSERT_LE(plot.named.size(), static_cast<std::size_t>(kMostNamedDays));
    EXPECT_EQ(plot.named.front().date, first);
    EXPECT_LE(plot.named.back().date, last);
    const qint64 step =
        plot.named.size() > 1 ? plot.named[0].date.daysTo(plot.named[1].date) : steps.front();
    for (std::size_t k = 0; k < plot.named.size(); ++k) {
      EXPECT_EQ(plot.named[k].date, first.addDays(static_cast<qint64>(k) * step));
      EXPECT_NEAR(plot.named[k].at,
                  (static_cast<double>(first.daysTo(plot.named[k].date)) + 0.5) * dayWidth, 1e-12);
    }
    // The step after the last named day would pass the last run's day.
    EXPECT_GT(plot.named.back().date.addDays(step), last);
    const auto listed = std::find(steps.begin(), steps.end(), step);
    ASSERT_NE(listed, steps.end()) << step;
    if (listed != steps.begin()) {
      // The next shorter step would have named too many days.
      const qint64 shorter = *(listed - 1);
      EXPECT_GT((first.daysTo(last) + shorter) / shorter, kMostNamedDays) << step;
    }
    EXPECT_EQ(plot.withYear, first.year() != last.year());
  }
}

// The trend is the least-squares line: its residuals add up to nothing and do not grow with
// time (the two conditions that fix the line), checked over many random sets of runs.
TEST(RunPlot, TrendIsTheLeastSquaresLineFromTheFirstRunToTheLast) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const std::vector<RunResult> runs = RandomRuns(random, 30);
    const RunPlot plot = PlanRunPlot(runs, kUtc);
    const bool severalTimes = runs.front().ended != runs.back().ended;
    if (runs.size() < 3 || !severalTimes) {
      EXPECT_FALSE(plot.trend.has_value()) << runs.size();
      continue;
    }
    ASSERT_TRUE(plot.trend.has_value());
    const TrendLine& line = *plot.trend;
    EXPECT_DOUBLE_EQ(line.fromAt, plot.runAt.front());
    EXPECT_DOUBLE_EQ(line.toAt, plot.runAt.back());
    const double slope = (line.toPercentage - line.fromPercentage) / (line.toAt - line.fromAt);
    double sum = 0;
    double weighted = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const double residual =
          runs[i].percentage - (line.fromPercentage + slope * (plot.runAt[i] - line.fromAt));
      sum += residual;
      weighted += residual * plot.runAt[i];
    }
    EXPECT_NEAR(sum, 0, 1e-6);
    EXPECT_NEAR(weighted, 0, 1e-6);
  }
}

TEST(RunPlot, NoTrendThroughFewerThanThreeRuns) {
  const QDate day(2026, 12, 1);
  std::vector<RunResult> runs{Evaluated(At(day, QTime(9, 0)), 40),
                              Evaluated(At(day.addDays(3), QTime(9, 0)), 80)};
  EXPECT_FALSE(PlanRunPlot(runs, kUtc).trend.has_value());
  runs.push_back(Evaluated(At(day.addDays(5), QTime(9, 0)), 90));
  EXPECT_TRUE(PlanRunPlot(runs, kUtc).trend.has_value());
}

TEST(RunPlot, RunsOnAStraightLineGiveThatLine) {
  // 40 %, 55 %, 70 % at noon three days apart each.
  const QDate day(2026, 12, 1);
  const std::vector<RunResult> runs{Evaluated(At(day, QTime(12, 0)), 40),
                                    Evaluated(At(day.addDays(3), QTime(12, 0)), 55),
                                    Evaluated(At(day.addDays(6), QTime(12, 0)), 70)};
  const RunPlot plot = PlanRunPlot(runs, kUtc);
  ASSERT_TRUE(plot.trend.has_value());
  EXPECT_NEAR(plot.trend->fromPercentage, 40, 1e-9);
  EXPECT_NEAR(plot.trend->toPercentage, 70, 1e-9);
  // Seven days, each a seventh of the axis; the runs in the middle of days 1, 4 and 7.
  EXPECT_NEAR(plot.runAt[0], 0.5 / 7, 1e-12);
  EXPECT_NEAR(plot.runAt[2], 6.5 / 7, 1e-12);
}

// Days are the learner's local days: a run at 00:30 in Vienna belongs to that day, although it
// is the evening before in UTC; the day the clocks go back has 25 hours, and its middle is
// half of them.
TEST(RunPlot, DaysAreLocalDaysAlsoWhenTheClocksChange) {
  ASSERT_TRUE(QTimeZone::isTimeZoneIdAvailable("Europe/Vienna"));
  const QTimeZone vienna("Europe/Vienna");
  const QDate sunday(2026, 10, 25);  // back from 03:00 to 02:00
  const std::vector<RunResult> runs{Evaluated(At(sunday.addDays(-1), QTime(0, 30), vienna), 50),
                                    Evaluated(At(sunday, QTime(23, 0), vienna), 60)};
  const RunPlot plot = PlanRunPlot(runs, vienna);
  ASSERT_EQ(plot.named.size(), 2u);
  EXPECT_EQ(plot.named[0].date, sunday.addDays(-1));
  EXPECT_EQ(plot.named[1].date, sunday);
  const double total = 24 + 25;  // hours on the axis
  EXPECT_NEAR(plot.named[0].at, 12 / total, 1e-12);
  EXPECT_NEAR(plot.named[1].at, (24 + 12.5) / total, 1e-12);
  EXPECT_NEAR(plot.runAt[0], 0.5 / total, 1e-12);
  EXPECT_NEAR(plot.runAt[1], (24 + 24) / total, 1e-12);  // 23:00 is the day's 24th hour
}

TEST(RunPlot, DayTextsHaveTheYearOnlyAcrossYears) {
  const std::vector<RunResult> december{Evaluated(At(QDate(2026, 12, 3), QTime(10, 0)), 50)};
  const RunPlot oneYear = PlanRunPlot(december, kUtc);
  EXPECT_EQ(AxisDayText(oneYear, oneYear.named.front()), "03.12.");
  const std::vector<RunResult> turn{Evaluated(At(QDate(2026, 12, 30), QTime(10, 0)), 50),
                                    Evaluated(At(QDate(2027, 1, 2), QTime(10, 0)), 60)};
  const RunPlot twoYears = PlanRunPlot(turn, kUtc);
  EXPECT_EQ(AxisDayText(twoYears, twoYears.named.front()), "30.12.26");
}

}  // namespace
}  // namespace kalkora::progress::test
