/*
 * Builds expression-tree nodes and turns trees into comparison keys. The constructors clear the
 * flags a child cannot carry in its new place: a power's base and a bracket's content lose both
 * flags, summands lose `divisor` and factors lose `negated`. SumNode and ProductNode return a
 * single unflagged element as itself. Key writes a tree as text recursively, marking each summand
 * "+" or "-" and each factor "*" or "/". OrderFreeKey sorts those marked parts and WrittenKey
 * keeps their order, so the two keys differ only in whether order counts.
 */
#include "diagnosis/expression.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kalkora::diagnosis {

Node NumberNode(std::int64_t value) {
  Node node;
  node.kind = NodeKind::Number;
  node.number = value;
  return node;
}

Node LetterNode(char16_t letter) {
  Node node;
  node.kind = NodeKind::Letter;
  node.letter = letter;
  return node;
}

Node PowerNode(Node base, std::int64_t exponent) {
  Node node;
  node.kind = NodeKind::Power;
  node.exponent = exponent;
  // The base keeps no summand sign or divisor flag; such flags belong to the place of the power
  // node itself.
  base.negated = false;
  base.divisor = false;
  node.children.push_back(std::move(base));
  return node;
}

Node GroupNode(Node inner) {
  Node node;
  node.kind = NodeKind::Group;
  inner.negated = false;
  inner.divisor = false;
  node.children.push_back(std::move(inner));
  return node;
}

Node SumNode(std::vector<Node> summands) {
  // A single subtracted summand stays wrapped so that its minus remains a summand sign: ‹–x› is a
  // Sum with one negated child.
  if (summands.size() == 1 && !summands.front().negated) return std::move(summands.front());
  Node node;
  node.kind = NodeKind::Sum;
  // A divisor flag only counts for the factors of a product, so it is cleared for summands.
  for (Node& summand : summands) summand.divisor = false;
  node.children = std::move(summands);
  return node;
}

Node ProductNode(std::vector<Node> factors) {
  // A single dividing factor stays wrapped so that the division is not lost.
  if (factors.size() == 1 && !factors.front().divisor) return std::move(factors.front());
  Node node;
  node.kind = NodeKind::Product;
  for (Node& factor : factors) factor.negated = false;
  node.children = std::move(factors);
  return node;
}

Node Negated(Node node) {
  node.negated = !node.negated;
  return node;
}

const Node& WithoutBrackets(const Node& node) {
  // Follows the one child of each Group through nested brackets: ‹((a+b))› gives the sum a+b.
  const Node* inner = &node;
  while (inner->kind == NodeKind::Group) inner = &inner->children.front();
  return *inner;
}

bool IsSum(const Node& node) {
  const Node& inner = WithoutBrackets(node);
  // A one-summand Sum, such as ‹–x›, does not count as a sum.
  return inner.kind == NodeKind::Sum && inner.children.size() >= 2;
}

void CollectLetters(const Node& node, Text& letters) {
  // The node is checked before its children, so the letters come in preorder. The search in the
  // collected text keeps each letter once.
  if (node.kind == NodeKind::Letter && letters.find(node.letter) == Text::npos) {
    letters += node.letter;
  }
  for (const Node& child : node.children) CollectLetters(child, letters);
}

Text LettersOf(const Node& node) {
  Text letters;
  CollectLetters(node, letters);
  return letters;
}

namespace {

Text NumberText(std::int64_t value) {
  // The ASCII digits (and a '-' for a negative value) are widened one char at a time.
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

// The key of a node; `sorted` puts the keys of summands and factors in order.
Text Key(const Node& node, bool sorted) {
  // ‹6a–10b› gives the parts "+P[*6*a]" and "-P[*10*b]". Sorted, "+" comes before "-", so the key
  // is "S[+P[*6*a]-P[*10*b]]", and ‹–10b+6a› sorts to the same key.
  switch (node.kind) {
    case NodeKind::Number: return NumberText(node.number);
    case NodeKind::Letter: return Text(1, node.letter);
    case NodeKind::Power:
      // Braces delimit the base, so base 2 with exponent 3 gives "{2}^3".
      return u"{" + Key(node.children.front(), sorted) + u"}^" + NumberText(node.exponent);
    // The bracket kind is not written, so "[" and "{" give the same key as "(".
    case NodeKind::Group: return u"(" + Key(node.children.front(), sorted) + u")";
    case NodeKind::Sum:
    case NodeKind::Product: {
      const bool sum = node.kind == NodeKind::Sum;
      std::vector<Text> parts;
      for (const Node& child : node.children) {
        const bool inverse = sum ? child.negated : child.divisor;
        parts.push_back((sum ? (inverse ? u"-" : u"+") : (inverse ? u"/" : u"*")) +
                        Key(child, sorted));
      }
      // Only this node's parts are sorted; each nested node was already sorted by its own call.
      // The sign marker stays attached to its part, so a subtracted summand never matches an added
      // one.
      if (sorted) std::sort(parts.begin(), parts.end());
      Text key(sum ? u"S[" : u"P[");
      for (const Text& part : parts) key += part;
      return key + u"]";
    }
  }
  // Reached only for a value outside the enumerators; it gives empty text.
  return {};
}

}  // namespace

Text OrderFreeKey(const Node& node) { return Key(node, true); }

Text WrittenKey(const Node& node) { return Key(node, false); }

}  // namespace kalkora::diagnosis
