#pragma once
// How the rows of tasks of a section are spread over its pages, as a teacher prints a sheet:
// on as few pages as filling them one after another needs, and evenly on those, so that no
// page is left with a few rows while another is full.

#include <cstddef>
#include <vector>

namespace kalkora::worksheet {

struct PageRooms {
  double first = 0;  // the height the first page has for rows (below the header)
  double other = 0;  // the height every further page has
  double gap = 0;    // the room between two rows of a page
};

// The number of rows on each page, in order; they add up to the number of rows. A page holds
// rows whose heights and the gaps between them fit its room; a row taller than a page still
// gets a page of its own. The numbers differ by at most one, the larger ones first where they
// fit; where the first page has not the room for that, it is filled and the numbers on the
// others differ by at most one (and, should the heights of the rows allow neither, the pages
// are filled one after another).
std::vector<std::size_t> RowsPerPage(const std::vector<double>& rowHeights, const PageRooms& rooms);

}  // namespace kalkora::worksheet
