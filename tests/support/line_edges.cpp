/*
 * Checks a line's two ends against its edges and reports the first rule it breaks: left edge, then
 * right edge, then reversed ends.
 */
#include "line_edges.h"

namespace kalkora::test {

::testing::AssertionResult LineWithin(double left, double right, const Edges& edges) {
  if (left < edges.left) {
    return ::testing::AssertionFailure() << "the line from " << left << " to " << right
                                         << " starts left of the left edge " << edges.left;
  }
  if (right > edges.right) {
    return ::testing::AssertionFailure() << "the line from " << left << " to " << right
                                         << " ends right of the right edge " << edges.right;
  }
  // Checked last, so −60 to −70 within ±49.5 is reported as starting left of the edge, not as
  // reversed.
  if (right < left) {
    return ::testing::AssertionFailure()
           << "the line ends at " << right << " before it starts at " << left;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kalkora::test
