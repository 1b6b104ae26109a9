#pragma once
// How the unlike-denominator exercise shows a finished field: the expected text in violet when
// the field was right, else the learner's text in rose with the correction, the expected text
// in violet, never smaller than 12 points. In a table cell the correction stands beside the
// learner's text where both fit the cell's width, else under it (the learner's text then
// smaller, so that both fit the row). The lines under the table give their corrections a line
// of their own (unlike_denominators_sheet.h).
//
// Positions are page units of the sheet (10 pixels a unit, y upwards).

#include <QPainter>
#include <optional>

#include "base/text.h"

namespace kalkora::fractions {

// What a finished stage shows of one field.
struct ShownAnswer {
  bool finished = false;
  bool right = false;
  Text learner;   // as typed
  Text expected;  // display form
};

inline constexpr int kCorrectionSize = 12;

// A markup text drawn bold with DrawMarkupLeft in the markup colours, its left edge at x and
// its first character cell's top at `top`.
struct PlacedText {
  double x = 0;
  double top = 0;
  int size = 18;
  Text markup;
};

// Where a placed text draws: from its left to its right (measured width), from its top (raised
// exponents included) down to the bottom of its character cells.
struct TextBox {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};
TextBox BoxOf(const PlacedText& text);
// The page height of a line of text of this size, and how far its exponents reach above it.
double LineHeight(int size);
double ExponentRise(int size);

void DrawPlacedText(QPainter& painter, const PlacedText& text);

// What a finished field draws: in rose the learner's text (exponent digits raised, as the
// solutions are written) or in violet the expected text when it was right.
Text ShownMarkup(const ShownAnswer& answer);
// The correction: the expected text in violet.
Text CorrectionMarkup(const ShownAnswer& answer);

// A table cell: its answer starts at `left` on the line whose top is `textTop`; `right`, `top`
// and `bottom` are the cell's inner edges (inside its rules).
struct AnswerCell {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
  double textTop = 0;
};

struct PlacedAnswer {
  PlacedText shown;
  std::optional<PlacedText> correction;  // after a second wrong answer
};

// The answer in its cell: a right one on the cell's line, as large as fits (18 down to 8
// points); a wrong one with its correction beside it on that line (the learner's text 18 down
// to 14 points), else the two stacked and centred in the cell (the learner's text 16 points
// or smaller, as fits).
PlacedAnswer PlaceInCell(const ShownAnswer& answer, const AnswerCell& cell);

}  // namespace kalkora::fractions
