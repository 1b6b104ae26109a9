#pragma once
// Whether a drawn line — a line of a worked example, an exercise row, a worksheet formula —
// stays between the edges it must keep to, measured at both ends: a line placed or centred at
// the wrong x can keep one edge and still cross the other.

#include <gtest/gtest.h>

namespace kalkora::test {

// The room a line must stay in, from `left` to `right`, in the units of its ends (page units
// or pixels).
struct Edges {
  double left = 0;
  double right = 0;
};

// The page x −49.5 … 49.5 of the worked-example and exercise pages (x −50 … 50), half a unit in
// from each edge.
inline constexpr Edges kPageEdges{-49.5, 49.5};

// Success when edges.left ≤ left ≤ right ≤ edges.right; the message names the end that is out.
::testing::AssertionResult LineWithin(double left, double right, const Edges& edges);

// The same for anything with `left` and `right` ends (the spans the drawing code measures).
template <typename Span>
::testing::AssertionResult LineWithin(const Span& span, const Edges& edges) {
  return LineWithin(span.left, span.right, edges);
}

}  // namespace kalkora::test
