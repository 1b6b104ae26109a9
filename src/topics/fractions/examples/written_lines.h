#pragma once
// The lines of a written division as a worked example shows them: the task line and the rows
// under it, each term of a row right-aligned at the column of its power (or digit) in the
// task, so that like powers (or the digits of a number) stand under each other. The places
// follow from text widths, which only the window can measure: the engine names the texts to
// measure.
//
// A column is as wide as the widest text that stands in it after another text of its line:
// the task's own term or digit, and every term of a row but the row's first (which has nothing
// before it). So a product term wider than the dividend's term of its power widens the
// column instead of running into the term before it.

#include <vector>

#include "base/text.h"

namespace kalkora::fractions {

// What the places of a written division are measured from (colour marks are not measured):
// the task line before its first column, the texts that need room in each column, and the
// task line after its last column with the complete quotient.
struct WrittenColumns {
  Text opening;                          // ‹(›, ‹( ›, or nothing before the digits
  std::vector<std::vector<Text>> cells;  // [c − 1]: the texts column c must hold
  Text closing;                          // ‹) : (7·h + 5) = 4·h^2 + 5·h – 4›
};

// A part of a line whose right end stands at the right end of a column: a term of a row with
// its sign, or on the task line its opening (column 0, which starts the line) and the
// dividend's terms or digits. A term may span columns (the digits ‹42› end at column 2).
struct WrittenTerm {
  int column = 0;
  Text text;  // markup: colour marks "#", "_", "~", each term marked on its own
};

// One line on the page.
struct WrittenLine {
  int row = 0;                     // 0 the task line, 1 … the rows under it
  std::vector<WrittenTerm> terms;  // left to right
  Text after;  // markup right after the last term: the task's ‹) : (…) = …›, a product's ‹)›
  bool rule = false;  // a rule under the terms and `after` (under a product)

  // The line as read: its terms and what follows them, a colour mark that closes at the end
  // of a term and opens again at the start of the next left out (‹#4##2#› reads ‹#42#›).
  Text text() const;
  // The column of the last term.
  int column() const { return terms.empty() ? 0 : terms.back().column; }
};

// The columns of a division with this opening, task terms or digits (one a column) and
// closing, from every line the division comes to write (the rows of its last step).
WrittenColumns ColumnsOf(Text opening, const std::vector<Text>& taskCells, Text closing,
                         const std::vector<WrittenLine>& lines);

}  // namespace kalkora::fractions
