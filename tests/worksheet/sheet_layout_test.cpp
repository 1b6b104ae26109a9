// Where the tasks of a worksheet stand on its pages, and that what is painted stays there.

#include "worksheet/sheet_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <string>

#include "drawing/fractions.h"
#include "drawing/markup.h"
#include "line_edges.h"
#include "worksheet/sheet_painting.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_kinds.h"

namespace kalkora::worksheet {
namespace {

Worksheet Sheet(std::string_view id, int level, int count = kMostTasks, bool withKey = true) {
  WorksheetRequest request;
  request.kind = FindWorksheetKind(id);
  request.level = level;
  request.count = count;
  request.seed = 2024;
  request.withKey = withKey;
  return MakeWorksheet(request);
}

std::string Where(const SheetPage& page, const PlacedTask& task) {
  return std::string(page.section == Section::Tasks ? "Aufgabe " : "Lösung ") +
         std::to_string(task.number) + " auf Seite " + std::to_string(page.number);
}

// The rectangle of the formula as laid out in its task's box.
QRectF FormulaBox(const PlacedTask& task) {
  return QRectF(task.formulaAt, QSizeF(task.block.width, task.block.height));
}

void ExpectSoundLayout(const Worksheet& sheet, const SheetLayout& layout) {
  const QRectF area = layout.printable;
  const QRectF paper(QPointF(0, 0), layout.paper);
  std::vector<int> taskNumbers;
  std::vector<int> keyNumbers;
  for (const SheetPage& page : layout.pages) {
    const double top =
        page.withHeader ? PlaceHeader(sheet, layout, page.section).bottom : area.top();
    const SheetFooter footer = PlaceFooter(sheet, layout, page);
    EXPECT_GT(footer.box.top(), area.bottom());
    EXPECT_TRUE(paper.contains(footer.box));
    for (std::size_t i = 0; i < page.tasks.size(); ++i) {
      const PlacedTask& task = page.tasks[i];
      SCOPED_TRACE(Where(page, task));
      (page.section == Section::Tasks ? taskNumbers : keyNumbers).push_back(task.number);
      EXPECT_TRUE(task.block.fits);
      EXPECT_GE(task.box.top(), top - 0.01);
      EXPECT_TRUE(area.contains(task.box)) << task.box.bottom() << " " << area.bottom();
      EXPECT_TRUE(task.box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(FormulaBox(task)));
      // Every line of the formula, and the line to write on that ends it, between the box's
      // edges.
      const test::Edges box{task.box.left(), task.box.right() + 0.01};
      for (const FormulaLine& line : task.block.lines) {
        EXPECT_TRUE(test::LineWithin(task.formulaAt.x(), task.formulaAt.x() + line.width, box));
      }
      EXPECT_TRUE(test::LineWithin(task.formulaAt.x(), task.formulaRight, box));
      for (std::size_t k = i + 1; k < page.tasks.size(); ++k) {
        const PlacedTask& other = page.tasks[k];
        EXPECT_FALSE(task.box.intersects(other.box)) << "überdeckt " << Where(page, other);
        // The numbers of a row stand on one line, whatever the heights of their formulas.
        if (other.box.top() == task.box.top()) {
          EXPECT_DOUBLE_EQ(FirstLineTextTop(other.block, other.formulaAt.y()),
                           FirstLineTextTop(task.block, task.formulaAt.y()))
              << Where(page, other);
        }
      }
    }
  }
  std::vector<int> expected(sheet.tasks.size());
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(taskNumbers, expected);
  EXPECT_EQ(keyNumbers, sheet.withKey ? expected : std::vector<int>{});
}

TEST(SheetLayout, FortyTasksOfEveryKindAndLevelStandApartOnTheirPages) {
  for (const WorksheetKind& kind : WorksheetKinds()) {
    for (int level = 1; level <= kind.levels; ++level) {
      SCOPED_TRACE(std::string(kind.id) + " Stufe " + std::to_string(level));
      const Worksheet sheet = Sheet(kind.id, level);
      const SheetLayout layout = LayOutWorksheet(sheet);
      ExpectSoundLayout(sheet, layout);
      // The key starts on a page of its own, after the tasks.
      ASSERT_FALSE(layout.pages.empty());
      EXPECT_EQ(layout.pages.front().section, Section::Tasks);
      EXPECT_EQ(layout.pages.back().section, Section::Key);
    }
  }
}

// Sheets of every kind and level from several seeds, with different numbers of tasks, laid out
// once for the tests that look at many sheets.
struct LaidOutSheet {
  std::string name;  // kind, level, seed and count, for a failure's message
  Worksheet sheet;
  SheetLayout layout;
};

const std::vector<LaidOutSheet>& ManySheets() {
  static const std::vector<LaidOutSheet> sheets = [] {
    std::vector<LaidOutSheet> made;
    for (const WorksheetKind& kind : WorksheetKinds()) {
      for (int level = 1; level <= kind.levels; ++level) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
          WorksheetRequest request;
          request.kind = &kind;
          request.level = level;
          request.count =
              kFewestTasks + static_cast<int>(seed * 11 + static_cast<unsigned>(level)) %
                                 (kMostTasks - kFewestTasks + 1);
          request.seed = seed * 1000 + static_cast<std::uint32_t>(level);
          Worksheet sheet = MakeWorksheet(request);
          SheetLayout layout = LayOutWorksheet(sheet);
          made.push_back({std::string(kind.id) + " Stufe " + std::to_string(level) + " seed " +
                              std::to_string(request.seed) + ", " + std::to_string(request.count) +
                              " Aufgaben",
                          std::move(sheet), std::move(layout)});
        }
      }
    }
    return made;
  }();
  return sheets;
}

// The width the solution starting at part `first` takes when printed: its texts at the
// formula size, its fractions as wide as their bars.
double PrintedWidth(const Formula& task, std::size_t first) {
  double width = 0;
  for (std::size_t k = first; k < task.size() && task[k].solution; ++k) {
    const FormulaPart& part = task[k];
    width += part.kind == PartKind::Markup
                 ? MarkupWidth(part.text, kFormulaSize, true)
                 : FractionWidth(part.text, part.denominator, kFormulaSize) * 10;
  }
  return width;
}

// Every solution of every task has a line to write on, inside its task's box, that leaves
// room for handwriting: 1.5 times the printed solution and 30 pixels more (a line at the end
// of a formula also at least kSolutionBlankWidth). Short lines were a reviewer's complaint on
// the written division and the completion gaps.
TEST(SheetLayout, EverySolutionHasALineWideEnoughForHandwriting) {
  for (const LaidOutSheet& laidOut : ManySheets()) {
    SCOPED_TRACE(laidOut.name);
    for (const SheetPage& page : laidOut.layout.pages) {
      if (page.section != Section::Tasks) continue;
      for (const PlacedTask& placed : page.tasks) {
        SCOPED_TRACE(Where(page, placed));
        const Formula& task = laidOut.sheet.tasks[static_cast<std::size_t>(placed.number - 1)];
        const std::vector<AnswerLine> lines = AnswerLines(
            task, placed.block, placed.formulaAt.x(), placed.formulaAt.y(), placed.formulaRight);
        std::vector<std::size_t> solutionStarts;
        for (std::size_t k = 0; k < task.size(); ++k) {
          if (task[k].solution && (k == 0 || !task[k - 1].solution)) solutionStarts.push_back(k);
        }
        ASSERT_EQ(lines.size(), solutionStarts.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const AnswerLine& line = lines[i];
          EXPECT_EQ(line.part, solutionStarts[i]);
          const double atLeast =
              kHandwritingStretch * PrintedWidth(task, line.part) + kHandwritingMargin;
          EXPECT_GE(line.right - line.left, atLeast - 0.01) << "Lösung " << i + 1;
          const bool endsFormula =
              std::none_of(task.begin() + static_cast<std::ptrdiff_t>(line.part), task.end(),
                           [](const FormulaPart& part) { return !part.solution; });
          if (endsFormula) {
            EXPECT_GE(line.right - line.left, kSolutionBlankWidth - 0.01);
          }
          EXPECT_TRUE(test::LineWithin(line.left, line.right,
                                       {placed.box.left(), placed.box.right() + 0.01}));
        }
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

// How a laid-out task is broken into lines: for each line, the number of places where the task
// may break (parts marked breakBefore) up to its first part.
std::vector<long> LineStructure(const Formula& task, const FormulaBlock& block) {
  std::vector<long> structure;
  for (const FormulaLine& line : block.lines) {
    structure.push_back(std::count_if(task.begin() + 1,
                                      task.begin() + static_cast<std::ptrdiff_t>(line.first) + 1,
                                      [](const FormulaPart& part) { return part.breakBefore; }));
  }
  return structure;
}

// The tasks of a sheet break into lines at the same places, and so do their keys: ‹Rest:›, a
// long key's solution or ‹T(–2) =› starts a line in every task of the sheet or in none (they
// wrapped for some tasks and not for others).
TEST(SheetLayout, TheTasksOfASheetAndTheirKeysBreakAlike) {
  for (const LaidOutSheet& laidOut : ManySheets()) {
    SCOPED_TRACE(laidOut.name);
    for (const Section section : {Section::Tasks, Section::Key}) {
      std::optional<std::vector<long>> first;
      for (const SheetPage& page : laidOut.layout.pages) {
        if (page.section != section) continue;
        for (const PlacedTask& placed : page.tasks) {
          const Formula& task = laidOut.sheet.tasks[static_cast<std::size_t>(placed.number - 1)];
          const std::vector<long> structure = LineStructure(task, placed.block);
          if (!first) first = structure;
          EXPECT_EQ(structure, *first) << Where(page, placed);
        }
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

// A row of tasks (a row holds a task in each column): its box and the height it needs at
// least, its formulas and the least room to work under them.
struct Row {
  QRectF box;
  double least = 0;
};

// The rows of tasks on the pages of a section, from top to bottom.
std::vector<std::vector<Row>> RowsOnPages(const SheetLayout& layout, Section section) {
  const double working = section == Section::Tasks ? layout.workingRoom : 0;
  std::vector<std::vector<Row>> pages;
  for (const SheetPage& page : layout.pages) {
    if (page.section != section) continue;
    pages.emplace_back();
    for (const PlacedTask& placed : page.tasks) {
      if (pages.back().empty() || placed.box.top() > pages.back().back().box.top()) {
        pages.back().push_back({placed.box, 0});
      }
      Row& row = pages.back().back();
      row.least = std::max(row.least,
                           placed.formulaAt.y() + placed.block.height + working - placed.box.top());
    }
  }
  return pages;
}

// Every task has at least the room to work under it that its kind asks for (lines of 8 mm),
// and a page with room to spare gives its tasks at most twice as much.
TEST(SheetLayout, EveryTaskHasItsRoomToWorkAndAtMostTwiceAsMuch) {
  for (const LaidOutSheet& laidOut : ManySheets()) {
    SCOPED_TRACE(laidOut.name);
    const SheetLayout& layout = laidOut.layout;
    const double working = laidOut.sheet.workingLines * 8 / 25.4 * layout.dotsPerInch;
    EXPECT_NEAR(layout.workingRoom, working, 0.01);
    for (const SheetPage& page : layout.pages) {
      if (page.section != Section::Tasks) continue;
      for (const PlacedTask& placed : page.tasks) {
        const double room = placed.box.bottom() - placed.formulaAt.y() - placed.block.height;
        EXPECT_GE(room, working - 0.01) << Where(page, placed);
      }
    }
    // The rows of a page get the same room more than they need, up to the kind's room.
    const std::vector<std::vector<Row>> pages = RowsOnPages(layout, Section::Tasks);
    for (std::size_t page = 0; page < pages.size(); ++page) {
      for (const Row& row : pages[page]) {
        const double more = row.box.height() - row.least;
        EXPECT_GE(more, -0.01) << "Seite " << page + 1;
        EXPECT_LE(more, working + 0.01) << "Seite " << page + 1;
        const double first = pages[page].front().box.height() - pages[page].front().least;
        EXPECT_NEAR(more, first, 0.01) << "Seite " << page + 1;
      }
    }
    if (testing::Test::HasFailure()) return;
  }
}

// The tasks are spread evenly over as few pages as they need (they were filled page by page:
// 16 tasks on the first page and 4 on the second). The pages are as many as filling them one
// after another takes; the numbers of rows on them (a row holds a task in each column) differ
// by at most one, or, where the first page below the header has no room for an even share,
// that page is full and the numbers on the others differ by at most one.
TEST(SheetLayout, TasksAndKeysAreSpreadEvenlyOverThePages) {
  for (const LaidOutSheet& laidOut : ManySheets()) {
    const SheetLayout& layout = laidOut.layout;
    for (const Section section : {Section::Tasks, Section::Key}) {
      const std::vector<std::vector<Row>> pages = RowsOnPages(layout, section);
      if (pages.empty()) continue;
      SCOPED_TRACE(laidOut.name + (section == Section::Key ? ", Lösungen" : ""));
      // The rows in order with the heights they need at least, and the room between two rows.
      std::vector<double> rows;
      double gap = 0;
      for (const std::vector<Row>& page : pages) {
        for (std::size_t k = 0; k < page.size(); ++k) {
          if (k > 0) gap = page[k].box.top() - page[k - 1].box.bottom();
          rows.push_back(page[k].least);
        }
      }
      const double firstTop = PlaceHeader(laidOut.sheet, layout, section).bottom;
      // Filled one after another.
      std::size_t filled = 1;
      std::size_t onPage = 0;
      double y = firstTop;
      for (const double height : rows) {
        if (onPage > 0 && y + height > layout.printable.bottom() + 0.01) {
          ++filled;
          onPage = 0;
          y = layout.printable.top();
        }
        y += height + gap;
        ++onPage;
      }
      EXPECT_EQ(pages.size(), filled);

      std::vector<std::size_t> counts;
      for (const std::vector<Row>& page : pages) counts.push_back(page.size());
      const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
      if (*most - *fewest <= 1) continue;
      // The first page is full and too small for an even share of the rows.
      const auto fitsFirstPage = [&](std::size_t n) {
        double bottom = firstTop - gap;
        for (std::size_t k = 0; k < n; ++k) bottom += gap + rows[k];
        return bottom <= layout.printable.bottom() + 0.01;
      };
      EXPECT_FALSE(fitsFirstPage(counts[0] + 1)) << testing::PrintToString(counts);
      EXPECT_FALSE(fitsFirstPage(rows.size() / pages.size())) << testing::PrintToString(counts);
      const auto [fewestLater, mostLater] = std::minmax_element(counts.begin() + 1, counts.end());
      EXPECT_LE(*mostLater - *fewestLater, 1u) << testing::PrintToString(counts);
    }
    if (testing::Test::HasFailure()) return;
  }
}

TEST(SheetLayout, TwoColumnsWhereTasksFitOneWhereTheyDoNot) {
  const SheetLayout powers = LayOutWorksheet(Sheet("potenzen-multiplizieren", 1));
  EXPECT_EQ(powers.taskColumns, 2);
  EXPECT_EQ(powers.keyColumns, 2);
  EXPECT_DOUBLE_EQ(powers.dotsPerInch, kFormulaDotsPerInch);
  // The long division's task line is wider than half a page.
  const SheetLayout division = LayOutWorksheet(Sheet("bruchterme-dividieren-durch-terme", 3));
  EXPECT_EQ(division.taskColumns, 1);
  // A task in one column is as wide as the printable area; in two, half of it less the gap.
  const PlacedTask& wide = division.pages.front().tasks.front();
  EXPECT_DOUBLE_EQ(wide.box.width(), division.printable.width());
  const PlacedTask& narrow = powers.pages.front().tasks.front();
  EXPECT_LT(narrow.box.width(), powers.printable.width() / 2);
  EXPECT_GT(narrow.box.width(), powers.printable.width() / 2.5);
}

TEST(SheetLayout, WithoutKeyThereAreOnlyTaskPagesNumberedAmongThemselves) {
  const Worksheet sheet = Sheet("terme-einsetzen", 2, 40, false);
  const SheetLayout layout = LayOutWorksheet(sheet);
  ExpectSoundLayout(sheet, layout);
  ASSERT_GT(layout.pages.size(), 1u);
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    EXPECT_EQ(layout.pages[i].section, Section::Tasks);
    EXPECT_EQ(layout.pages[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(layout.pages[i].pagesInSection, static_cast<int>(layout.pages.size()));
    EXPECT_EQ(layout.pages[i].withHeader, i == 0);
  }
  EXPECT_EQ(PlaceFooter(sheet, layout, layout.pages[1]).right,
            QStringLiteral("Seite 2 von %1").arg(layout.pages.size()));
  EXPECT_EQ(PlaceFooter(sheet, layout, layout.pages[1]).left,
            QStringLiteral("Kalkora · Startwert 2024"));
}

TEST(SheetLayout, TheHeaderHasTitleNameClassDateAndInstruction) {
  const Worksheet sheet = Sheet("bruchterme-kuerzen", 1, 5);
  const SheetLayout layout = LayOutWorksheet(sheet);
  const SheetHeader tasks = PlaceHeader(sheet, layout, Section::Tasks);
  EXPECT_EQ(tasks.title.lines, std::vector<QString>{QStringLiteral("Bruchterme – Kürzen")});
  ASSERT_EQ(tasks.names.size(), 3u);
  EXPECT_EQ(tasks.names[0].label, QStringLiteral("Name:"));
  EXPECT_EQ(tasks.names[1].label, QStringLiteral("Klasse:"));
  EXPECT_EQ(tasks.names[2].label, QStringLiteral("Datum:"));
  EXPECT_FALSE(tasks.instruction.lines.empty());
  EXPECT_LT(tasks.names[2].box.right(), layout.printable.right() + 0.01);
  const SheetHeader key = PlaceHeader(sheet, layout, Section::Key);
  EXPECT_EQ(key.title.lines, std::vector<QString>{QStringLiteral("Lösungen: Bruchterme – Kürzen")});
  EXPECT_TRUE(key.names.empty());
  EXPECT_LT(key.bottom, tasks.bottom);
}

// ---- painted pages ----

QImage Painted(const Worksheet& sheet, const SheetLayout& layout, std::size_t page) {
  QImage image(static_cast<int>(std::ceil(layout.paper.width())),
               static_cast<int>(std::ceil(layout.paper.height())), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSheetPage(painter, sheet, layout, page);
  return image;
}

// The rectangles ink may fall in on a page: the header's texts and lines, the rows of each
// task's number and formula across its box (the room to work in stays empty) and the footer,
// each a pixel larger for smoothing.
std::vector<QRectF> InkAreas(const Worksheet& sheet, const SheetLayout& layout,
                             const SheetPage& page) {
  std::vector<QRectF> areas;
  const auto add = [&areas](const QRectF& rect) { areas.push_back(rect.adjusted(-1, -1, 1, 1)); };
  if (page.withHeader) {
    const SheetHeader header = PlaceHeader(sheet, layout, page.section);
    add(header.title.box);
    for (const NameField& field : header.names) add(field.box.adjusted(0, 0, 0, 2));
    add(header.instruction.box);
  }
  for (const PlacedTask& task : page.tasks) {
    add(QRectF(task.box.left(), task.formulaAt.y(), task.box.width(), task.block.height));
  }
  add(PlaceFooter(sheet, layout, page).box);
  return areas;
}

// Every pixel that is not white lies in one of the areas; returns the first that does not.
std::optional<QPoint> InkOutside(const QImage& image, const std::vector<QRectF>& areas) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
      const QPointF centre(x + 0.5, y + 0.5);
      if (std::none_of(areas.begin(), areas.end(),
                       [&](const QRectF& area) { return area.contains(centre); })) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

TEST(SheetPainting, EveryKindDrawsOnlyInsideTheBoxesItWasGiven) {
  for (const WorksheetKind& kind : WorksheetKinds()) {
    const int level = kind.levels;
    SCOPED_TRACE(std::string(kind.id) + " Stufe " + std::to_string(level));
    const Worksheet sheet = Sheet(kind.id, level, 12);
    const SheetLayout layout = LayOutWorksheet(sheet);
    // The first page of the tasks and the first page of the key.
    for (std::size_t index : {std::size_t{0}, static_cast<std::size_t>(layout.pages.size() - 1)}) {
      while (index > 0 && !layout.pages[index].withHeader) --index;
      const QImage image = Painted(sheet, layout, index);
      const std::optional<QPoint> outside =
          InkOutside(image, InkAreas(sheet, layout, layout.pages[index]));
      EXPECT_FALSE(outside.has_value())
          << "Seite " << index + 1 << ": Tinte bei " << outside->x() << ", " << outside->y();
    }
  }
}

// The first column of [from, to) in which no row of `rows` is dark, or `to`.
int FirstLightColumn(const QImage& image, int from, int to, std::initializer_list<int> rows) {
  for (int x = from; x < to; ++x) {
    const bool dark = std::any_of(rows.begin(), rows.end(),
                                  [&](int y) { return qGray(image.pixel(x, y)) < 128; });
    if (!dark) return x;
  }
  return to;
}

// On the first task page of every kind, each solution's line is drawn along the whole width
// the layout gives it.
TEST(SheetPainting, DrawsEveryAnswerLineAcrossItsWidth) {
  for (const WorksheetKind& kind : WorksheetKinds()) {
    const int level = kind.levels;
    SCOPED_TRACE(std::string(kind.id) + " Stufe " + std::to_string(level));
    const Worksheet sheet = Sheet(kind.id, level, 12);
    const SheetLayout layout = LayOutWorksheet(sheet);
    const QImage image = Painted(sheet, layout, 0);
    for (const PlacedTask& placed : layout.pages.front().tasks) {
      const Formula& task = sheet.tasks[static_cast<std::size_t>(placed.number - 1)];
      for (const AnswerLine& line : AnswerLines(task, placed.block, placed.formulaAt.x(),
                                                placed.formulaAt.y(), placed.formulaRight)) {
        const int y = static_cast<int>(std::lround(line.y));
        const int from = static_cast<int>(std::ceil(line.left)) + 1;
        const int to = static_cast<int>(std::floor(line.right)) - 1;
        EXPECT_EQ(FirstLightColumn(image, from, to, {y - 1, y, y + 1}), to)
            << "Aufgabe " << placed.number << ": line from " << from << " to " << to;
      }
    }
  }
}

// Every digit of a solution but 4 replaced by the next one but 4: the same widths (an
// exponent 4 keeps a pixel more), other numbers.
Worksheet WithOtherSolutions(Worksheet sheet) {
  const auto rotate = [](Text& text) {
    constexpr TextView kCycle = u"0123567890";
    for (char16_t& c : text) {
      if (const std::size_t at = kCycle.find(c); at != TextView::npos) c = kCycle[at + 1];
    }
  };
  for (Formula& task : sheet.tasks) {
    for (FormulaPart& part : task) {
      if (!part.solution) continue;
      rotate(part.text);
      rotate(part.denominator);
    }
  }
  return sheet;
}

TEST(SheetPainting, TheTaskPagesLeaveTheSolutionsOutTheKeyShowsThem) {
  for (const std::string_view id :
       {"terme-ergaenzen", "bruchterme-ungleichnamig", "bruchterme-dividieren-durch-terme",
        "potenzen-potenzieren", "terme-einsetzen"}) {
    SCOPED_TRACE(id);
    const Worksheet sheet = Sheet(id, 3, 8);
    const Worksheet other = WithOtherSolutions(sheet);
    const SheetLayout layout = LayOutWorksheet(sheet);
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
      const bool key = layout.pages[page].section == Section::Key;
      EXPECT_EQ(Painted(sheet, layout, page) == Painted(other, layout, page), !key)
          << "Seite " << page + 1;
    }
  }
}

}  // namespace
}  // namespace kalkora::worksheet
