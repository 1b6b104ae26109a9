/*
 * These functions lay out and draw the stepwise pages of the fraction examples. Measure turns the
 * texts of a written division into column end positions. Each term is then right-aligned at the
 * end of its column, and the span of a line runs from its leftmost term to the text that follows
 * it. SizeToFit lowers the point size one step at a time until the measured width fits the room,
 * stopping at 10. A worked division is measured from its last step, which holds every line, so all
 * of its steps share one size and one set of places.
 */
#include "topics/fractions/windows/fraction_step_drawing.h"

#include <algorithm>

#include "drawing/denominator_table.h"
#include "drawing/fraction_expression.h"
#include "drawing/fractions.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "frame/palette.h"
#include "topics/fractions/windows/fraction_example_drawing.h"

namespace kalkora {
namespace {

using fractions::WrittenColumns;
using fractions::WrittenLine;

constexpr bool kBold = true;
constexpr int kSmallestSize = 10;
// The page runs from −49.5 to 49.5, which leaves 99 units of room for a line centred on 0.
constexpr double kPageLeft = -49.5;
constexpr double kPageRight = 49.5;
constexpr int kRuleWidth = 3;

// The division display.
constexpr int kDivisionSize = 20;
constexpr double kDivisionTaskY = 21.3;
constexpr double kDivisionRowStep = 4;
constexpr double kDivisionRuleDrop = 3.3;
constexpr double kSentenceY = -25;
constexpr int kClosingTextSize = 22;
constexpr int kClosingFractionSize = 18;
constexpr double kClosingY = -18;
constexpr double kClosingFractionY = -18.7;
constexpr double kClosingGap = 0.5;

// The number comparison.
constexpr int kComparisonSize = 22;
constexpr double kComparisonTaskY = 28;
constexpr double kComparisonRowStep = 4;
constexpr double kComparisonRuleDrop = 3.6;
constexpr double kHeadingY = 35;
constexpr int kHeadingSize = 16;
constexpr double kComparisonSentenceY = -26;

// Every x on these pages is in page units, so the markup width is divided by ten.
double Width(TextView text, int size) { return MarkupTextWidth(text, size, kBold) / 10.0; }

// Only the fill is set to rose; the closing result with remainder is drawn in it.
ColourSet Rose() {
  ColourSet rose;
  rose.fill(palette::palRose);
  return rose;
}

// The largest size from `size` down to the smallest at which `width(size)` is at most `room`.
template <typename Width>
int SizeToFit(int size, double room, Width width) {
  while (size > kSmallestSize && width(size) > room) --size;
  // For example, with size 20, room 99 and widths 110, 104 and 98 at sizes 20, 19 and 18, the
  // result is 18. A size of 10 is returned even if the text still does not fit.
  return size;
}

// Each column as wide as the widest text it must hold, after the opening from the line's
// start; the closing after the last column.
WrittenPlaces Measure(const WrittenColumns& columns, double lineStart, int size) {
  // For example, with an opening 3 wide, cells whose widest texts are 5 and 4, and lineStart 0,
  // columnEnds becomes [3, 8, 12] and lineEnd is 12 plus the closing's width. There is always one
  // entry more than there are cells.
  WrittenPlaces places;
  places.size = size;
  places.lineStart = lineStart;
  double end = lineStart + Width(columns.opening, size);
  places.columnEnds.push_back(end);
  for (const std::vector<Text>& cell : columns.cells) {
    double widest = 0;
    for (const Text& text : cell) widest = std::max(widest, Width(text, size));
    end += widest;
    places.columnEnds.push_back(end);
  }
  places.lineEnd = end + Width(columns.closing, size);
  return places;
}

double RowTop(const WrittenLine& line, double taskY, double step) {
  // Row 0 lies on the task line and each further row lies one step lower: for the division, row 2
  // has its top at 21.3 − 8 = 13.3.
  return taskY - step * line.row;
}

void DrawWrittenLines(QPainter& painter, const std::vector<WrittenLine>& lines,
                      const WrittenPlaces& places, double taskY, double rowStep, double ruleDrop) {
  const ColourSet& colours = palette::MarkupColours;
  for (const WrittenLine& line : lines) {
    const double y = RowTop(line, taskY, rowStep);
    for (const fractions::WrittenTerm& term : line.terms) {
      DrawMarkupLeft(painter, WrittenTermSpan(term, places).left, y, term.text, places.size, kBold,
                     colours);
    }
    const LineSpan span = WrittenLineSpan(line, places);
    // WrittenLineSpan has already added the width of the after-text to span.right, so drawing it
    // at that right end minus its width puts it right after the terms.
    if (!line.after.empty()) {
      DrawMarkupLeft(painter, span.right - Width(line.after, places.size), y, line.after,
                     places.size, kBold, colours);
    }
    if (line.rule) {
      // The rule runs over the line's whole span, ruleDrop below its text top.
      PageLine(painter, kRuleWidth, QColor(Qt::black), span.left, y - ruleDrop, span.right,
               y - ruleDrop, LineStyle::Solid);
    }
  }
}

// A sentence centred on `centre`, smaller where it would take more than `room`.
void DrawSentence(QPainter& painter, TextView sentence, int size, double centre, double room,
                  double y) {
  // An empty sentence draws nothing and is not measured.
  if (sentence.empty()) return;
  const int fitted = SizeToFit(size, room, [&](int s) { return Width(sentence, s); });
  DrawMarkup6(painter, centre - Width(sentence, fitted) / 2, y, sentence, fitted, kBold,
              palette::MarkupColours, false);
}

}  // namespace

void DrawUnlikeExample(QPainter& painter, const fractions::UnlikeExamplePage& page) {
  const fractions::TableFrame& t = page.table;
  // The table is drawn first, so the cells and lines are painted over its frame.
  DrawDenominatorTable(painter, t.left, t.top, t.width, t.rowHeight, t.rows, t.penWidth);
  for (const fractions::ExampleRow& row : page.cells) DrawExampleRow(painter, row);
  for (const fractions::ExampleRow& row : page.lines) DrawExampleRow(painter, row);
}

LineSpan WrittenTermSpan(const fractions::WrittenTerm& term, const WrittenPlaces& places) {
  // Out-of-range columns are clamped, so a term whose column is below 0 or past the last one
  // stands at the first or last column end.
  const int last = static_cast<int>(places.columnEnds.size()) - 1;
  const double right =
      places.columnEnds[static_cast<std::size_t>(std::clamp(term.column, 0, last))];
  return {right - Width(term.text, places.size), right};
}

LineSpan WrittenLineSpan(const WrittenLine& line, const WrittenPlaces& places) {
  // A line with no terms starts at the task line's start and spans only its after-text.
  if (line.terms.empty())
    return {places.lineStart, places.lineStart + Width(line.after, places.size)};
  // Terms are right-aligned, and a wider term in a later column can start further left than the
  // first one, so the left end is the minimum over all the terms.
  LineSpan span{WrittenTermSpan(line.terms.front(), places).left,
                WrittenTermSpan(line.terms.back(), places).right};
  for (const fractions::WrittenTerm& term : line.terms) {
    span.left = std::min(span.left, WrittenTermSpan(term, places).left);
  }
  span.right += Width(line.after, places.size);
  return span;
}

WrittenPlaces WorkedDivisionPlaces(const TTermDiv& division) {
  // The last step holds every line of the division.
  const fractions::WorkedDivisionStep whole =
      fractions::WorkedDivisionAt(division, fractions::WorkedDivisionStepCount(division));
  const auto placesAt = [&](int size) {
    // The line is measured once from 0 to get its width, then measured again from minus half of
    // that width, which centres the task line on 0: a width of 30 gives a lineStart of −15.
    return Measure(whole.columns, -Measure(whole.columns, 0, size).lineEnd / 2, size);
  };
  const int size = SizeToFit(kDivisionSize, kPageRight - kPageLeft, [&](int s) {
    const WrittenPlaces places = placesAt(s);
    double left = places.lineStart;
    double right = places.lineEnd;
    for (const WrittenLine& line : whole.lines) {
      const LineSpan span = WrittenLineSpan(line, places);
      left = std::min(left, span.left);
      right = std::max(right, span.right);
    }
    // The room a line centred on 0 needs for the farther of its two ends.
    return 2 * std::max(-left, right);
  });
  // Because the places are measured at the chosen size, each line of the whole division fits
  // within the 99 units.
  return placesAt(size);
}

void DrawWorkedDivision(QPainter& painter, const TTermDiv& division, int stepNumber) {
  // The places come from the whole division and not from this step, so the columns do not move
  // from one step to the next.
  const WrittenPlaces places = WorkedDivisionPlaces(division);
  const fractions::WorkedDivisionStep step = fractions::WorkedDivisionAt(division, stepNumber);
  DrawWrittenLines(painter, step.lines, places, kDivisionTaskY, kDivisionRowStep,
                   kDivisionRuleDrop);
  DrawSentence(painter, step.sentence, step.sentenceSize, 0, kPageRight - kPageLeft, kSentenceY);
  // Only a step marked closing adds the result with remainder.
  if (!step.closing) return;
  const fractions::DivisionWithRemainder& r = step.withRemainder;
  const double text = Width(r.text, kClosingTextSize);
  const double fraction = FractionWidth(r.numerator, r.denominator, kClosingFractionSize);
  // The text, the gap and the fraction are centred together: with a text of 10 and a fraction of 6
  // the group is 16.5 wide and starts at −8.25.
  const double left = -(text + kClosingGap + fraction) / 2;
  DrawMarkupLeft(painter, left, kClosingY, r.text, kClosingTextSize, kBold, Rose());
  DrawFraction(painter, left + text + kClosingGap, kClosingFractionY, r.numerator, r.denominator,
               kClosingFractionSize, Rose());
}

WrittenPlaces ComparisonPlaces(const fractions::ComparisonHalf& half) {
  // The measure starts at 0, so lineEnd is the line's width, and that width must fit between
  // half.lineStart and the right edge. Unlike the division, the lines below the task line are not
  // measured.
  const int size = SizeToFit(kComparisonSize, kPageRight - half.lineStart,
                             [&](int s) { return Measure(half.columns, 0, s).lineEnd; });
  return Measure(half.columns, half.lineStart, size);
}

void DrawComparison(QPainter& painter, const fractions::ComparisonPage& page) {
  // The number half and the polynomial half are drawn the same way, each at its own centre and
  // places.
  for (const fractions::ComparisonHalf* half : {&page.numbers, &page.polynomials}) {
    DrawMarkupCentred(painter, half->centre, kHeadingY, half->heading, kHeadingSize, kBold,
                      palette::MarkupColours);
    DrawWrittenLines(painter, half->lines, ComparisonPlaces(*half), kComparisonTaskY,
                     kComparisonRowStep, kComparisonRuleDrop);
    DrawSentence(painter, half->sentence, half->sentenceSize, half->centre, half->room,
                 kComparisonSentenceY);
    for (const fractions::ClosingLine& line : half->closing) {
      // Each closing line shrinks on its own until it fits between its x and the right edge, and
      // it is drawn in rose or in black.
      const int size = SizeToFit(line.size, kPageRight - line.x,
                                 [&](int s) { return FractionExprWidth(line.text, s) / 10.0; });
      DrawFractionExpr(painter, line.x, line.y, line.text, size,
                       line.rose ? palette::palRose : QColor(Qt::black));
    }
  }
}

}  // namespace kalkora
