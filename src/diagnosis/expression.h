#pragma once
// The expression tree a text is read into: numbers, letters, sums, products, powers and
// brackets, kept as they are written (the order of summands and factors, the brackets, an
// exponent 1 that was written), so that the form of an answer can be compared as well as its
// value. A tree is a plain value: copying it copies the whole tree.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/text.h"

namespace kalkora::diagnosis {

enum class NodeKind {
  Number,   // a whole number ≥ 0 (a minus is the sign of a summand)
  Letter,   // one letter, a variable
  Sum,      // summands, each possibly subtracted (`negated`); a leading minus is a negated first
  Product,  // factors, each multiplying or dividing (`divisor`)
  Power,    // base (the one child) to a whole exponent ≥ 0
  Group,    // a bracket around its one child
};

struct Node {
  NodeKind kind = NodeKind::Number;
  std::int64_t number = 0;    // Number: the value
  char16_t letter = 0;        // Letter
  std::int64_t exponent = 1;  // Power
  char16_t bracket = u'(';    // Group: the opening bracket, "(", "[" or "{"
  bool negated = false;       // as a summand: subtracted (or written with a leading minus)
  bool divisor = false;       // as a factor: divides (written after ":" or "/")
  std::vector<Node> children;
  // Where the node stands in the text it was read from (a summand with its sign), so that a
  // hint can quote the learner's own term. Nodes made by rules have an empty span.
  std::size_t begin = 0;
  std::size_t end = 0;
};

Node NumberNode(std::int64_t value);
Node LetterNode(char16_t letter);
Node PowerNode(Node base, std::int64_t exponent);
Node GroupNode(Node inner);
// A sum of the given summands (their `negated` flags kept); one positive summand is itself.
Node SumNode(std::vector<Node> summands);
// A product of the given factors (their `divisor` flags kept); one multiplying factor is
// itself.
Node ProductNode(std::vector<Node> factors);
// The node with its sign turned: a summand subtracted instead of added and vice versa.
Node Negated(Node node);

// The node inside any brackets around it.
const Node& WithoutBrackets(const Node& node);

// Whether the node is a sum of at least two summands, possibly in brackets.
bool IsSum(const Node& node);

// The letters of the tree, each once, in the order of first appearance.
Text LettersOf(const Node& node);
void CollectLetters(const Node& node, Text& letters);

// A text that is equal for two trees exactly when they are written alike but for the order of
// summands in sums and of factors in products (‹6a–10b› and ‹–10b+6a›, ‹zg› and ‹gz›).
// Brackets are kept, with "[" and "{" taken as "(".
Text OrderFreeKey(const Node& node);

// The same for the tree as written, the order included.
Text WrittenKey(const Node& node);

}  // namespace kalkora::diagnosis
