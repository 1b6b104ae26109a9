#include "worksheet/rows_on_pages.h"

#include <optional>

namespace kalkora::worksheet {
namespace {

// Whether `count` rows from `first` fit a page with this room (one row always does).
bool Fit(const std::vector<double>& heights, std::size_t first, std::size_t count, double room,
         double gap) {
  if (count <= 1) return true;
  double used = 0;
  for (std::size_t row = first; row < first + count; ++row) used += heights[row];
  return used + gap * static_cast<double>(count - 1) <= room;
}

// The pages filled one after another.
std::vector<std::size_t> Filled(const std::vector<double>& heights, const PageRooms& rooms) {
  std::vector<std::size_t> counts{0};
  for (std::size_t row = 0; row < heights.size(); ++row) {
    const double room = counts.size() == 1 ? rooms.first : rooms.other;
    const std::size_t onPage = counts.back();
    if (onPage > 0 && !Fit(heights, row - onPage, onPage + 1, room, rooms.gap)) counts.push_back(0);
    ++counts.back();
  }
  return counts;
}

// The rows from `first` on spread over exactly `pages` pages, the first of them with room
// `firstRoom`, as evenly as the number of rows allows; nothing when they do not fit so.
std::optional<std::vector<std::size_t>> Spread(const std::vector<double>& heights,
                                               std::size_t first, std::size_t pages,
                                               double firstRoom, const PageRooms& rooms) {
  const std::size_t rows = heights.size() - first;
  const std::size_t base = rows / pages;
  std::size_t longer = rows % pages;  // pages that take one row more
  std::vector<std::size_t> counts;
  for (std::size_t page = 0; page < pages; ++page) {
    const double room = page == 0 ? firstRoom : rooms.other;
    std::size_t count = base;
    if (longer > 0 && Fit(heights, first, base + 1, room, rooms.gap)) {
      count = base + 1;
      --longer;
    } else if (longer == pages - page) {
      return std::nullopt;  // every page left would have to take one more
    }
    if (!Fit(heights, first, count, room, rooms.gap)) return std::nullopt;
    counts.push_back(count);
    first += count;
  }
  return counts;
}

}  // namespace

std::vector<std::size_t> RowsPerPage(const std::vector<double>& rowHeights,
                                     const PageRooms& rooms) {
  const std::vector<std::size_t> filled = Filled(rowHeights, rooms);
  if (rowHeights.empty()) return filled;
  const std::size_t pages = filled.size();
  if (auto even = Spread(rowHeights, 0, pages, rooms.first, rooms)) return *even;
  if (pages > 1) {
    if (auto rest = Spread(rowHeights, filled.front(), pages - 1, rooms.other, rooms)) {
      rest->insert(rest->begin(), filled.front());
      return *rest;
    }
  }
  return filled;
}

}  // namespace kalkora::worksheet
