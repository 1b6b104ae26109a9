#pragma once
// The picture of a row's runs over time, drawn with the program's drawing layer: the
// percentage upwards (0 … 100 %, a line every 20 %), the days of the runs along the bottom
// with the named ones written under it, each run a dot in the colour of its rating band,
// joined in their order, and the trend as a dash-dotted violet line where there is one.

#include <QPainter>
#include <QRect>
#include <span>

#include "progress/progress_queries.h"
#include "progress/run_plot.h"

namespace kalkora {

// The area of the percentages and days inside a picture of `size`: the rest is left for the
// writing at the axes.
QRect RunPlotArea(QSize size);

// Draws the runs (oldest first) as `plot` places them on a canvas of `size` pixels. Without a
// run, the picture says that none was evaluated yet.
void DrawRunPlot(QPainter& canvas, QSize size, std::span<const progress::RunResult> runs,
                 const progress::RunPlot& plot);

}  // namespace kalkora
