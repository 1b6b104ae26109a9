#pragma once
// Reads a term as a learner types it (‹3x^2y–(a+b)(a–b)›) or as a task shows it
// (‹(#3·x# – 2)·(–4)›) into an expression tree.
//
// The plain text is read: blanks and the colour markers "#", "_", "~", "$", "§" are left out,
// "-", "–" and "−" are all minus, "·" and "*" times, ":" and "/" divide. Factors may stand side
// by side before a letter or a bracket (‹3x›, ‹2(a+b)›, ‹(a+b)(a–b)›), never before a number
// (‹x2› cannot be read). An exponent is "^" and digits; a sign stands only at the start of a sum
// (‹3·(–2)›, never ‹3·–2›). Anything else, and any text beyond the bounds below, cannot be
// read: the reader then gives nothing, never an error.

#include <cstddef>
#include <optional>

#include "base/text.h"
#include "diagnosis/expression.h"

namespace kalkora::diagnosis {

// The bounds of a text that is read: longer texts, deeper brackets, longer numbers and larger
// exponents are not read at all (a learner's ‹(x+1)^99999› gets no diagnosis, at once).
inline constexpr std::size_t kLongestText = 400;
inline constexpr int kDeepestNesting = 32;
inline constexpr int kLongestNumber = 9;  // digits
inline constexpr std::int64_t kLargestWrittenExponent = 60;

// How the operators of a text are taken.
enum class OperatorOrder {
  Usual,        // powers, then products, then sums
  LeftToRight,  // sums and products one after the other, as written (the error of adding first)
};

struct ReadTerm {
  Text plain;  // the text as read: the node spans point into it
  Node tree;
};

// The plain text of a term: markers and blanks left out, every minus "–", every times "·".
Text PlainText(TextView text);

// The tree of the text, or nothing when it cannot be read.
std::optional<ReadTerm> ReadExpression(TextView text, OperatorOrder order = OperatorOrder::Usual);

}  // namespace kalkora::diagnosis
