#include "worksheet/formula_lines.h"

#include <algorithm>
#include <set>

namespace kalkora::worksheet {
namespace {

// Choices of breaks are tried as subsets of the segments that may start a line; a kind has a
// few of them (the written division three).
constexpr std::size_t kMostChoices = 10;

std::vector<FormulaBlock> LaidOut(const std::vector<Formula>& formulas, Showing showing,
                                  double width, const std::vector<std::size_t>& breaks) {
  std::vector<FormulaBlock> blocks;
  blocks.reserve(formulas.size());
  for (const Formula& formula : formulas) {
    blocks.push_back(LayOutFormula(formula, showing, width, breaks));
  }
  return blocks;
}

bool AllFit(const std::vector<FormulaBlock>& blocks) {
  return std::all_of(blocks.begin(), blocks.end(),
                     [](const FormulaBlock& block) { return block.fits; });
}

// Whether breaks `a` are preferred to breaks `b`: fewer, or as many and later.
bool Preferred(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(b.rbegin(), b.rend(), a.rbegin(), a.rend());
}

}  // namespace

std::vector<FormulaBlock> LayOutFormulas(const std::vector<Formula>& formulas, Showing showing,
                                         double width) {
  std::set<std::size_t> segments;
  for (const Formula& formula : formulas) {
    const std::vector<std::size_t> breaks = BreakSegments(formula);
    segments.insert(breaks.begin(), breaks.end());
  }
  const std::vector<std::size_t> all(segments.begin(), segments.end());
  if (all.size() > kMostChoices) return LaidOut(formulas, showing, width, all);

  std::vector<std::size_t> best = all;
  std::vector<FormulaBlock> bestBlocks = LaidOut(formulas, showing, width, all);
  for (std::size_t choice = 0; choice < (std::size_t{1} << all.size()); ++choice) {
    std::vector<std::size_t> breaks;
    for (std::size_t k = 0; k < all.size(); ++k) {
      if ((choice >> k) & 1U) breaks.push_back(all[k]);
    }
    if (!Preferred(breaks, best)) continue;
    std::vector<FormulaBlock> blocks = LaidOut(formulas, showing, width, breaks);
    if (!AllFit(blocks)) continue;
    best = std::move(breaks);
    bestBlocks = std::move(blocks);
  }
  return bestBlocks;
}

}  // namespace kalkora::worksheet
