/*
 * Draws one picture of runs over time with a QPainter. It first sets a page of one unit per pixel
 * with y pointing up, then takes the plot area from fixed margins. PlotScale turns a place on the
 * time axis (0 … 1) and a percentage into page coordinates in that area. DrawRunPlot paints in a
 * fixed order: the white area, the percentage lines and their labels, the two axes, and then
 * either a note that no run exists or the day ticks, the grey joins, the clipped trend and the
 * rating dots. Dots come last so they cover the lines beneath them. plot.runAt is read at every
 * run index, so it needs an entry for each run.
 */
#include "progress/windows/run_plot_picture.h"

#include <algorithm>

#include "base/shared_functions.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "drawing/page.h"
#include "drawing/primitives.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "progress/windows/rating_colours.h"

namespace kalkora {
namespace {

// Room for the writing: the percentages left of the area, the days below it.
constexpr int kLeftMargin = 48;
constexpr int kRightMargin = 16;
constexpr int kTopMargin = 10;
constexpr int kBottomMargin = 28;
constexpr int kTextSize = 9;  // points
constexpr int kDotRadius = 5;
constexpr int kPercentStep = 20;

const QColor kGrid(205, 205, 205);
const QColor kJoin(150, 150, 150);

// The picture's page: one unit a pixel, y upwards from the bottom edge.
void SetPlotPage(QSize size) {
  // Page x runs 0 … width and page y 0 … height over the same number of pixels, so one unit is one
  // pixel; PlotScale::y relies on y growing upwards.
  SetPage(0, static_cast<float>(size.width()), 0, static_cast<float>(size.height()), size.width(),
          size.height());
}

// Page coordinates of a place along the time axis (0 … 1) and a percentage.
struct PlotScale {
  QRect area;  // in pixels of the picture
  // The whole picture's height, needed to turn the area's pixel rows into upward page y.
  int height = 0;
  double x(double at) const { return area.left() + at * area.width(); }
  // 0 % on the area's last pixel row, 100 % on its first.
  double y(double percentage) const {
    // QRect::bottom() is top + height − 1. For a picture 300 high: area top 10, height 262, bottom
    // 271, so y(0) = 300 − 271 = 29 and y(100) = 29 + 261 = 290.
    return height - area.bottom() + percentage / 100.0 * (area.height() - 1);
  }
};

void DrawPercentLines(QPainter& canvas, const PlotScale& scale) {
  const int textHeight = PointsToPixels(kTextSize);
  for (int percentage = 0; percentage <= 100; percentage += kPercentStep) {
    const double y = scale.y(percentage);
    // The 0 % row gets no grey line because the black time axis is drawn over it afterwards.
    if (percentage > 0) {
      PageLine(canvas, 1, kGrid, scale.area.left(), y, scale.area.right(), y, LineStyle::Solid);
    }
    const Text label = IntText(percentage) + u" %";
    const int width = MarkupTextWidth(label, kTextSize, false);
    // The label's right edge ends 6 pixels left of the area, shifted by half the text height in
    // upward page units to sit level with its line.
    DrawTwoColour(canvas, scale.area.left() - 6 - width, y + textHeight / 2.0, label, kTextSize,
                  false, Qt::black, Qt::black);
  }
}

}  // namespace

QRect RunPlotArea(QSize size) {
  // The max keeps the area at least 1 × 1 when the picture is smaller than its margins: a width of
  // 50 gives 50 − 48 − 16 = −14, and so 1.
  return QRect(kLeftMargin, kTopMargin, std::max(size.width() - kLeftMargin - kRightMargin, 1),
               std::max(size.height() - kTopMargin - kBottomMargin, 1));
}

void DrawRunPlot(QPainter& canvas, QSize size, std::span<const progress::RunResult> runs,
                 const progress::RunPlot& plot) {
  SetPlotPage(size);
  const PlotScale scale{RunPlotArea(size), size.height()};
  // fillRect takes the area in pixels directly, not through the page.
  canvas.fillRect(scale.area, Qt::white);
  DrawPercentLines(canvas, scale);
  const double left = scale.area.left();
  const double bottom = scale.y(0);
  PageLine(canvas, 1, Qt::black, left, bottom, scale.area.right(), bottom, LineStyle::Solid);
  PageLine(canvas, 1, Qt::black, left, bottom, left, scale.y(100), LineStyle::Solid);

  if (runs.empty()) {
    DrawTitle(canvas, scale.x(0.5), scale.y(60), u"Noch keine Runde ausgewertet", 11, false,
              Qt::black, Qt::black);
    // Returning here keeps the grid and axes but draws no ticks, joins, trend or dots.
    return;
  }
  for (const progress::AxisDay& day : plot.named) {
    const double x = scale.x(day.at);
    // Page y points up, so the tick goes 4 units below the axis and its label 7 units below it.
    PageLine(canvas, 1, Qt::black, x, bottom, x, bottom - 4, LineStyle::Solid);
    DrawTitle(canvas, x, bottom - 7, ToText(progress::AxisDayText(plot, day)), kTextSize, false,
              Qt::black, Qt::black);
  }
  // Each join links run i − 1 to run i, so a single run draws no join.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    PageLine(canvas, 1, kJoin, scale.x(plot.runAt[i - 1]), scale.y(runs[i - 1].percentage),
             scale.x(plot.runAt[i]), scale.y(runs[i].percentage), LineStyle::Solid);
  }
  if (plot.trend) {
    // A trend may leave 0 … 100 % at its ends: it is cut at the area's edges.
    canvas.save();
    canvas.setClipRect(scale.area);
    PageLine(canvas, 2, palette::palViolet, scale.x(plot.trend->fromAt),
             scale.y(plot.trend->fromPercentage), scale.x(plot.trend->toAt),
             scale.y(plot.trend->toPercentage), LineStyle::DashDot);
    canvas.restore();
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    PageCircle(canvas, 1, Qt::black, scale.x(plot.runAt[i]), scale.y(runs[i].percentage),
               kDotRadius, RatingColour(runs[i].percentage));
  }
}

}  // namespace kalkora
