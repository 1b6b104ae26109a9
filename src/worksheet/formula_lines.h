#pragma once
// The line structure of the formulas of one section of a sheet: the tasks (or the keys) of a
// kind break into lines at the same places, so that ‹Rest:›, ‹T(–2) =› or the solution of a
// long key starts a line in every task or in none, and with as few lines as the widest of them
// allows.

#include <vector>

#include "worksheet/formula_drawing.h"

namespace kalkora::worksheet {

// Lays the formulas out alike in lines of at most `width` pixels: every formula breaks before
// the same segments, the fewest that let all of them fit, and of as few the latest (‹Rest:› on
// a line of its own rather than the quotient). Where no choice fits every formula, each breaks
// wherever it may, and the blocks that are still too wide say so (`fits`).
std::vector<FormulaBlock> LayOutFormulas(const std::vector<Formula>& formulas, Showing showing,
                                         double width);

}  // namespace kalkora::worksheet
