#pragma once
// Lays out and draws a worksheet formula (formula.h) with the program's markup renderer and
// fraction layout, in black, at the size of the exercise rows. Positions and sizes are
// pixels of the sheet's drawing surface, y downwards; the formula layout works on a page of
// 10 pixels per unit whose (0, 0) is the surface's top-left corner (SetWorksheetPage).
//
// A formula is drawn on the task sheet with its solution left blank — a line to write on to
// the end of the column for the solution that ends the formula, a gap for one inside it — or
// in the key with the solution shown (a gap's solution underlined). A formula wider than its
// column continues on a new line before a part that allows it.

#include <QPainter>
#include <vector>

#include "worksheet/formula.h"

namespace kalkora::worksheet {

enum class Showing { Task, Key };

// The size (points) formulas are drawn at: the size of the exercise rows, which the fraction
// layout is made for.
inline constexpr int kFormulaSize = 18;

// Room to write a solution by hand, which takes more room than print: the line a student
// writes a solution on is at least 1.5 times as wide as the solution printed at the sheet's
// size, and 30 pixels (two digits) wider still. A solution at the end of a formula gets a line
// to the end of its column, at least this wide and at least kSolutionBlankWidth.
inline constexpr double kHandwritingStretch = 1.5;
inline constexpr double kHandwritingMargin = 30;
inline constexpr double kSolutionBlankWidth = 170;
double HandwritingWidth(double printedWidth);

// One line of a laid-out formula: the parts it draws and how far they reach above and below
// the line's axis (the height of a fraction bar, the middle of a line of text).
struct FormulaLine {
  std::size_t first = 0;  // index of the line's first part
  std::size_t end = 0;    // one past its last part
  double width = 0;       // without the blank that runs to the end of the column
  double above = 0;
  double below = 0;
};

struct FormulaBlock {
  std::vector<FormulaLine> lines;
  double width = 0;   // the widest line
  double height = 0;  // all lines with the room between them
  bool fits = true;   // every line fits the width it was laid out for
};

// A formula is broken into lines only before a part that allows it: the parts from one such
// part (or the first) to the next are a segment, numbered from 0. The segments a line may start
// with: every one but the first, except a solution right after a label such as ‹T(–2) =› or
// ‹Rest:›, which keeps its label.
std::vector<std::size_t> BreakSegments(const Formula& formula);

// Lays the formula out with a new line before each of the segments `breaks` names (numbers the
// formula has no segment for, or no break at, are passed over); `fits` says whether every line
// is at most `width` pixels wide.
FormulaBlock LayOutFormula(const Formula& formula, Showing showing, double width,
                           const std::vector<std::size_t>& breaks);

// The line structure of a laid-out formula: for each line, the number of the segment it starts
// with (0 for the first line).
std::vector<std::size_t> LineStartSegments(const Formula& formula, const FormulaBlock& block);

// The top of a text of the formula size on the block's first line, the block's top at `top`
// (a task's number stands there).
double FirstLineTextTop(const FormulaBlock& block, double top);

// Makes the page of the surface current: 10 pixels a unit, page (0, 0) at pixel (0, 0), y up.
void SetWorksheetPage(int widthPixels, int heightPixels);

// Draws the laid-out formula with its first line's top-left corner at (left, top) on the
// current page; the blank of a solution at the end of a line runs to `right`.
void DrawFormula(QPainter& painter, const Formula& formula, const FormulaBlock& block,
                 Showing showing, double left, double top, double right);

// The lines the task sheet gives the solutions of the formula, placed as DrawFormula draws
// them: one for each solution, from the first part of the solution.
struct AnswerLine {
  std::size_t part = 0;  // the solution's first part
  double left = 0;
  double right = 0;
  double y = 0;  // the middle of the drawn line
};
std::vector<AnswerLine> AnswerLines(const Formula& formula, const FormulaBlock& block, double left,
                                    double top, double right);

}  // namespace kalkora::worksheet
