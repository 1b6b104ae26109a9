/*
 * Turns a worksheet into page geometry. Frame sizes A4 and its margins in pixels for one
 * resolution, and LayOutWorksheet raises that resolution until every formula fits one column, up
 * to kSmallestFormulas. It then picks one or two columns for each section. PlaceSection lays each
 * section's tasks out in rows side by side, has RowsPerPage share the rows among pages, and
 * appends those pages to the layout, task pages before key pages. PlaceHeader, PlaceFooter and the
 * fonts take their sizes from the layout's dotsPerInch, just as the pages do.
 */
#include "worksheet/sheet_layout.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "base/shared_functions.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "frame/text_conversion.h"
#include "worksheet/formula_lines.h"
#include "worksheet/rows_on_pages.h"

namespace kalkora::worksheet {
namespace {

// Paper and margins are in millimetres and fonts in points; Mm and FontOf turn them into pixels of
// the current resolution, so raising dotsPerInch keeps the printed page the same while formulas,
// fixed in pixels, come out smaller.
constexpr double kPaperWidthMm = 210;
constexpr double kPaperHeightMm = 297;
constexpr double kSideMarginMm = 16;
constexpr double kTopMarginMm = 14;
constexpr double kBottomMarginMm = 18;
constexpr double kFooterAboveEdgeMm = 9;
constexpr double kColumnGapMm = 8;
constexpr double kTaskGapMm = 5;
constexpr double kKeyGapMm = 3;
constexpr double kWorkingLineMm = 8;
constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 11;
constexpr double kFooterPoints = 8;
// Steps by which a sheet whose formulas are too wide for one column draws them smaller.
constexpr double kSmallerStep = 8;

// There are 25.4 mm to the inch: at 144 dots per inch the 210 mm width is 210 / 25.4 × 144 ≈
// 1190.6 pixels, at 216 about 1785.8.
double Mm(const SheetLayout& layout, double mm) { return mm / 25.4 * layout.dotsPerInch; }

// Points are 1/72 inch, rounded to whole pixels: 11 points at 144 dots per inch give 22 pixels, at
// 216 they give 33.
QFont FontOf(const SheetLayout& layout, double points, bool bold) {
  return ArialPixelFont(static_cast<int>(std::lround(points / 72 * layout.dotsPerInch)), bold);
}

// The printable rectangle lies 16 mm in from both sides, 14 mm below the top and 18 mm above the
// bottom; at 144 dots per inch it is about 1009.1 pixels wide.
SheetLayout Frame(double dotsPerInch) {
  SheetLayout layout;
  layout.dotsPerInch = dotsPerInch;
  layout.paper = QSizeF(Mm(layout, kPaperWidthMm), Mm(layout, kPaperHeightMm));
  layout.printable = QRectF(QPointF(Mm(layout, kSideMarginMm), Mm(layout, kTopMarginMm)),
                            QPointF(layout.paper.width() - Mm(layout, kSideMarginMm),
                                    layout.paper.height() - Mm(layout, kBottomMarginMm)));
  return layout;
}

// Every column reserves the same width before its formula, that of ‹40) › in bold at formula size,
// so the formulas of one column start at the same x whatever their number.
double NumberWidth() { return MarkupWidth(u"40) ", kFormulaSize, true); }

// Columns share the printable width less one 8 mm gap between each two: at 144 dots per inch, two
// columns get (1009.1 − 45.4) / 2 ≈ 481.9 pixels each.
double ColumnWidth(const SheetLayout& layout, int columns) {
  return (layout.printable.width() - (columns - 1) * Mm(layout, kColumnGapMm)) / columns;
}

// A block without lines counts as having nothing above its axis, so rows align it by its top.
double FirstLineAbove(const FormulaBlock& block) {
  return block.lines.empty() ? 0 : block.lines.front().above;
}

Showing ShowingOf(Section section) {
  return section == Section::Tasks ? Showing::Task : Showing::Key;
}

// The tasks of a section laid out alike in a column of this width.
std::vector<FormulaBlock> Blocks(const Worksheet& sheet, Section section, double columnWidth) {
  // The formula gets the column less the number's width; the blocks keep the order of sheet.tasks,
  // which gives the tasks their numbers.
  return LayOutFormulas(sheet.tasks, ShowingOf(section), columnWidth - NumberWidth());
}

// Whether every task fits a column of this width, in at most maxLines lines.
bool AllFit(const Worksheet& sheet, Section section, double columnWidth, std::size_t maxLines) {
  // Lays the whole section out again for each width asked; every block must report that it fits,
  // and none may need more than maxLines lines.
  const std::vector<FormulaBlock> blocks = Blocks(sheet, section, columnWidth);
  return std::all_of(blocks.begin(), blocks.end(), [&](const FormulaBlock& block) {
    return block.fits && block.lines.size() <= maxLines;
  });
}

// The key has to fit one column as well, but only when the sheet is printed with it.
bool FitsOneColumn(const Worksheet& sheet, const SheetLayout& layout) {
  const double width = ColumnWidth(layout, 1);
  return AllFit(sheet, Section::Tasks, width, sheet.tasks.size() + 8) &&
         (!sheet.withKey || AllFit(sheet, Section::Key, width, sheet.tasks.size() + 8));
}

// Two columns only where every task of this section fits half the width in at most two lines;
// tasks and key are decided apart, so one section can stand in two columns while the other takes
// one.
int Columns(const Worksheet& sheet, const SheetLayout& layout, Section section) {
  return AllFit(sheet, section, ColumnWidth(layout, 2), 2) ? 2 : 1;
}

// Greedy wrapping at blanks. A word starts a new line only when the line so far is not empty, so a
// word wider than the area stands alone on its line and overflows it. Runs of blanks count as one.
// Text without words gives no lines and a box of height zero at the area's top; the area's own
// height is never used.
TextLines Wrapped(const QString& text, const QFont& font, const QRectF& area) {
  const QFontMetricsF metrics(font);
  TextLines wrapped;
  QString line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + u' ' + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > area.width()) {
      wrapped.lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) wrapped.lines.push_back(line);
  // Each baseline lies one ascent below its line's top, with lines one lineSpacing apart; the box
  // ends one lineSpacing below the last line's top.
  double y = area.top();
  for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
    wrapped.baselines.emplace_back(area.left(), y + metrics.ascent());
    y += metrics.lineSpacing();
  }
  wrapped.box = QRectF(area.left(), area.top(), area.width(), y - area.top());
  return wrapped;
}

// A row of tasks side by side: the tasks of a row share the axis of their first lines.
struct TaskRow {
  std::size_t first = 0;  // index of its first task
  // From one to `columns` blocks; only the last row of a section can hold fewer.
  std::vector<FormulaBlock> blocks;
  double axis = 0;    // below the row's top
  double height = 0;  // with the room to work under the formulas
};

// Cuts the blocks into rows of `columns` in task order. A row's axis is the largest distance any
// of its blocks has above its first line, and each block is moved down by that axis less its own
// distance. The row's height is the tallest block so moved, plus the working room. Example:
// distances 20 and 30, heights 50 and 60, working room 40: the axis is 30, the first block moves
// down 10, and both give 10 + 50 + 40 = 0 + 60 + 40 = 100.
std::vector<TaskRow> Rows(const std::vector<FormulaBlock>& blocks, int columns, double working) {
  std::vector<TaskRow> rows;
  const auto perRow = static_cast<std::size_t>(columns);
  for (std::size_t first = 0; first < blocks.size(); first += perRow) {
    const auto end = static_cast<std::ptrdiff_t>(std::min(blocks.size(), first + perRow));
    TaskRow row{first, {blocks.begin() + static_cast<std::ptrdiff_t>(first), blocks.begin() + end}};
    for (const FormulaBlock& block : row.blocks)
      row.axis = std::max(row.axis, FirstLineAbove(block));
    for (const FormulaBlock& block : row.blocks) {
      row.height = std::max(row.height, row.axis - FirstLineAbove(block) + block.height + working);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Appends the section's pages to layout.pages, so calling it for the tasks before the key puts the
// task pages first. The first page's rows start below the section's header, and later pages use
// the whole printable height. Only tasks get working room, and rows are 5 mm apart for tasks and 3
// mm apart in the key.
void PlaceSection(const Worksheet& sheet, SheetLayout& layout, Section section, int columns) {
  const double columnWidth = ColumnWidth(layout, columns);
  const double working =
      section == Section::Tasks ? Mm(layout, kWorkingLineMm * sheet.workingLines) : 0;
  const double gap = Mm(layout, section == Section::Tasks ? kTaskGapMm : kKeyGapMm);
  const QRectF area = layout.printable;
  // The header is placed here only for its bottom; its contents are not kept in the layout.
  const double headerBottom = PlaceHeader(sheet, layout, section).bottom;

  const std::vector<TaskRow> rows = Rows(Blocks(sheet, section, columnWidth), columns, working);
  std::vector<double> heights;
  for (const TaskRow& row : rows) heights.push_back(row.height);
  const std::vector<std::size_t> rowsPerPage =
      RowsPerPage(heights, {area.bottom() - headerBottom, area.height(), gap});

  // Only the tasks section sets workingRoom, to the room before any page adds its extra.
  if (section == Section::Tasks) layout.workingRoom = working;
  std::size_t next = 0;  // the next row to place
  // A section without tasks still gets one page, empty, because RowsPerPage answers {0} for no
  // rows.
  for (std::size_t page = 0; page < rowsPerPage.size(); ++page) {
    SheetPage placedPage{
        section, static_cast<int>(page) + 1, static_cast<int>(rowsPerPage.size()), page == 0, {}};
    const double top = page == 0 ? headerBottom : area.top();
    // What the page leaves free goes evenly to the room to work under its tasks (in whole
    // pixels, so that the last row still ends inside), which grows to twice the kind's room at
    // most.
    const std::size_t onPage = rowsPerPage[page];
    // Starting at minus one gap counts n − 1 gaps for n rows. Example: rows of 100, 120 and 90
    // with a gap of 30 use 370 pixels; a page 465 pixels tall leaves 95, and each row gets
    // floor(95 / 3) = 31 more unless the working room is smaller. A row too tall for its page
    // leaves a negative free room, which the clamp turns into 0.
    double used = -gap;
    for (std::size_t k = 0; k < onPage; ++k) used += heights[next + k] + gap;
    const double free = area.bottom() - top - used;
    const double more =
        onPage == 0 ? 0 : std::clamp(std::floor(free / static_cast<double>(onPage)), 0.0, working);
    double y = top;
    for (std::size_t k = 0; k < rowsPerPage[page]; ++k, ++next) {
      // A copy, so the extra room changes only the placed box and not `rows`, whose heights the
      // loop above has already summed.
      TaskRow row = rows[next];
      row.height += more;
      for (std::size_t column = 0; column < row.blocks.size(); ++column) {
        const FormulaBlock& block = row.blocks[column];
        const double left =
            area.left() + static_cast<double>(column) * (columnWidth + Mm(layout, kColumnGapMm));
        PlacedTask placed;
        // Numbers run across a row and then down, starting at 1: with two columns, the second row
        // holds tasks 3 and 4. The key is laid out from the same tasks and repeats these numbers.
        placed.number = static_cast<int>(row.first + column) + 1;
        placed.box = QRectF(left, y, columnWidth, row.height);
        // Moving by the row's axis less the block's first-line distance puts the first lines of
        // all tasks of a row on one axis.
        placed.formulaAt = QPointF(left + NumberWidth(), y + row.axis - FirstLineAbove(block));
        placed.formulaRight = left + columnWidth;
        placed.block = block;
        placedPage.tasks.push_back(placed);
      }
      // The next row starts one gap below this row's height, which already includes its share of
      // the page's free room.
      y += row.height + gap;
    }
    layout.pages.push_back(std::move(placedPage));
  }
}

}  // namespace

// Starts at kFormulaDotsPerInch. While a section does not fit one column, it steps up by 8 dots
// per inch, clamped so that the last step lands on kSmallestFormulas: 144, 152, … 216, nine steps
// at most. At 216 the loop stops whether the tasks fit or not, and columns and pages are decided
// at the resolution reached.
SheetLayout LayOutWorksheet(const Worksheet& sheet) {
  SheetLayout layout = Frame(kFormulaDotsPerInch);
  while (!FitsOneColumn(sheet, layout) && layout.dotsPerInch < kSmallestFormulas) {
    layout = Frame(std::min(layout.dotsPerInch + kSmallerStep, kSmallestFormulas));
  }
  layout.taskColumns = Columns(sheet, layout, Section::Tasks);
  PlaceSection(sheet, layout, Section::Tasks, layout.taskColumns);
  if (sheet.withKey) {
    layout.keyColumns = Columns(sheet, layout, Section::Key);
    PlaceSection(sheet, layout, Section::Key, layout.keyColumns);
  }
  return layout;
}

QFont TitleFont(const SheetLayout& layout) { return FontOf(layout, kTitlePoints, true); }
QFont TextFont(const SheetLayout& layout) { return FontOf(layout, kTextPoints, false); }
QFont FooterFont(const SheetLayout& layout) { return FontOf(layout, kFooterPoints, false); }

// The title, with "Lösungen: " before it in the key, wraps across the printable width from its
// top. Only the task sheet gets name fields and the instruction. The bottom lies 6 mm below the
// last part and is where PlaceSection starts the first page's rows.
SheetHeader PlaceHeader(const Worksheet& sheet, const SheetLayout& layout, Section section) {
  const QRectF area = layout.printable;
  SheetHeader header;
  QString title = ToQString(sheet.title);
  if (section == Section::Key) title.prepend(QStringLiteral("Lösungen: "));
  header.title = Wrapped(title, TitleFont(layout), area);
  double y = header.title.box.bottom() + Mm(layout, 4);
  if (section == Section::Tasks) {
    // Name, class and date with lines to write on, across the width.
    const double height = QFontMetricsF(TextFont(layout)).height() * 1.5;
    const double space = Mm(layout, 6);
    // The shares 0.5, 0.2 and 0.3 add up to 1, so the three fields and the two 6 mm spaces between
    // them fill the width exactly.
    const double room = area.width() - 2 * space;
    double left = area.left();
    for (const auto& [label, share] :
         {std::pair{QStringLiteral("Name:"), 0.5}, std::pair{QStringLiteral("Klasse:"), 0.2},
          std::pair{QStringLiteral("Datum:"), 0.3}}) {
      header.names.push_back(NameField{label, QRectF(left, y, room * share, height)});
      left += room * share + space;
    }
    y += height + Mm(layout, 4);
    // This area has height zero, which Wrapped ignores; the instruction's box ends below its last
    // line.
    header.instruction = Wrapped(ToQString(sheet.instruction), TextFont(layout),
                                 QRectF(area.left(), y, area.width(), 0));
    y = header.instruction.box.bottom();
  }
  header.bottom = y + Mm(layout, 6);
  return header;
}

// The baseline stands 9 mm above the paper's bottom edge, inside the 18 mm margin below the
// printable area. The box spans the printable width and reaches from one ascent above the baseline
// down by the font's height.
SheetFooter PlaceFooter(const Worksheet& sheet, const SheetLayout& layout, const SheetPage& page) {
  SheetFooter footer;
  footer.left = QStringLiteral("Kalkora · Startwert %1").arg(sheet.seed);
  footer.right = QStringLiteral("Seite %1 von %2").arg(page.number).arg(page.pagesInSection);
  if (page.section == Section::Key) footer.right.prepend(QStringLiteral("Lösungen · "));
  const QFontMetricsF metrics(FooterFont(layout));
  footer.baseline = layout.paper.height() - Mm(layout, kFooterAboveEdgeMm);
  footer.box = QRectF(layout.printable.left(), footer.baseline - metrics.ascent(),
                      layout.printable.width(), metrics.height());
  return footer;
}

// For example, 12 becomes "12)".
Text TaskNumber(int number) { return IntText(number) + u")"; }

}  // namespace kalkora::worksheet
