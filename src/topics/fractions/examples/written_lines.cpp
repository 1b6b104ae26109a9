/*
 * Joins a written line's terms into one markup text and gathers, for each column, the texts that
 * set its width. ColumnsOf starts each column with its task cell, then adds every row's terms
 * after the row's first; the task line itself (row 0) adds nothing.
 */
#include "topics/fractions/examples/written_lines.h"

#include <utility>

namespace kalkora::fractions {
namespace {

bool IsColourMark(char16_t c) { return c == u'#' || c == u'_' || c == u'~'; }

}  // namespace

Text WrittenLine::text() const {
  Text joined;
  for (const WrittenTerm& term : terms) {
    // ‹#4#› followed by ‹#2#›: the closing ‹#› is popped and the reopening one skipped, giving
    // ‹#42#›.
    const bool sameMark = !joined.empty() && !term.text.empty() && IsColourMark(joined.back()) &&
                          joined.back() == term.text.front();
    if (sameMark) {
      joined.pop_back();
      joined.append(term.text, 1);
    } else {
      joined += term.text;
    }
  }
  return joined + after;
}

WrittenColumns ColumnsOf(Text opening, const std::vector<Text>& taskCells, Text closing,
                         const std::vector<WrittenLine>& lines) {
  WrittenColumns columns;
  columns.opening = std::move(opening);
  columns.closing = std::move(closing);
  for (const Text& cell : taskCells) columns.cells.push_back({cell});
  for (const WrittenLine& line : lines) {
    if (line.row == 0) continue;  // the task's own texts are the cells
    for (std::size_t k = 1; k < line.terms.size(); ++k) {
      const int column = line.terms[k].column;
      // Terms whose column lies outside the task's cells are dropped.
      if (column >= 1 && column <= static_cast<int>(columns.cells.size())) {
        columns.cells[static_cast<std::size_t>(column - 1)].push_back(line.terms[k].text);
      }
    }
  }
  return columns;
}

}  // namespace kalkora::fractions
