/*
 * Produces the rewritten variants of a tree for a rule given as a NodeRewrite. CollectPlaces walks
 * the tree in preorder and keeps a path of child indices to each node the rule applies to.
 * Replaced copies the tree along one such path and puts a way in. RewrittenTrees first makes one
 * tree for each way at each place. When there is more than one place, it then makes one tree for
 * each way index k applied everywhere by EverywhereWith. InPlaceOf moves the replaced node's sign
 * and divisor flag onto its replacement; PutIn uses it to put values in for letters.
 */
#include "diagnosis/expression_rewrite.h"

#include <algorithm>
#include <utility>

#include "diagnosis/expression_reader.h"

namespace kalkora::diagnosis {
namespace {

// The places of the tree in preorder, each with the ways the rule writes it.
struct Place {
  std::vector<std::size_t> path;  // child indices from the root
  std::vector<Node> ways;
};

// `path` is shared and restored after each child by push and pop, so each Place copies the path as
// it stands at that node.
void CollectPlaces(const Node& node, const NodeRewrite& rewrite, std::vector<std::size_t>& path,
                   std::vector<Place>& places) {
  std::vector<Node> ways = rewrite(node);
  if (!ways.empty()) places.push_back(Place{path, std::move(ways)});
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    path.push_back(i);
    CollectPlaces(node.children[i], rewrite, path, places);
    path.pop_back();
  }
}

// Only the nodes on the path are copied with a changed child; `depth` counts the path indices
// already used.
Node Replaced(const Node& tree, const std::vector<std::size_t>& path, std::size_t depth,
              const Node& replacement) {
  if (depth == path.size()) return InPlaceOf(tree, replacement);
  Node copy = tree;
  copy.children[path[depth]] = Replaced(tree.children[path[depth]], path, depth + 1, replacement);
  return copy;
}

// Way k at every place, outermost first.
Node EverywhereWith(const Node& node, const NodeRewrite& rewrite, std::size_t k, bool& changed) {
  // Descent stops at the first node that has way k, so a place inside a rewritten node is left as
  // the rule wrote it. Nodes with fewer ways are descended into.
  std::vector<Node> ways = rewrite(node);
  if (k < ways.size()) {
    changed = true;
    return InPlaceOf(node, std::move(ways[k]));
  }
  Node copy = node;
  for (Node& child : copy.children) child = EverywhereWith(child, rewrite, k, changed);
  return copy;
}

}  // namespace

std::vector<Node> RewrittenTrees(const Node& tree, const NodeRewrite& rewrite) {
  std::vector<Place> places;
  std::vector<std::size_t> path;
  CollectPlaces(tree, rewrite, path, places);
  std::vector<Node> trees;
  std::size_t mostWays = 0;
  for (const Place& place : places) {
    // With two places of 2 and 1 ways, this loop gives three trees, and the loop below adds one
    // for k = 0 and one for k = 1.
    for (const Node& way : place.ways) trees.push_back(Replaced(tree, place.path, 0, way));
    mostWays = std::max(mostWays, place.ways.size());
  }
  // With a single place, each everywhere tree would equal a single-place tree.
  if (places.size() > 1) {
    for (std::size_t k = 0; k < mostWays; ++k) {
      bool changed = false;
      Node everywhere = EverywhereWith(tree, rewrite, k, changed);
      if (changed) trees.push_back(std::move(everywhere));
    }
  }
  const Text original = WrittenKey(tree);
  // Trees are compared by written key, so a tree that only reorders the original is kept, and one
  // equal to it as written is dropped.
  std::erase_if(trees, [&](const Node& t) { return WrittenKey(t) == original; });
  return trees;
}

Node InPlaceOf(const Node& original, Node replacement) {
  // Overwriting the flag would lose a way's own minus. Wrapping the way in a one-summand Sum keeps
  // that minus inside.
  if (replacement.negated) replacement = SumNode({std::move(replacement)});
  replacement.negated = original.negated;
  replacement.divisor = original.divisor;
  return replacement;
}

std::optional<Node> PutIn(const Node& tree, const std::vector<LetterValue>& values) {
  if (tree.kind == NodeKind::Letter) {
    for (const LetterValue& value : values) {
      if (value.letter != tree.letter) continue;
      // Each value is read in the usual order and bracketed, so x = –2 in x^2 gives (–2)^2, not a
      // negated power.
      std::optional<ReadTerm> read = ReadExpression(value.value);
      if (!read) return std::nullopt;
      return InPlaceOf(tree, GroupNode(std::move(read->tree)));
    }
    // A letter without a value stays as it is.
    return tree;
  }
  Node copy = tree;
  for (Node& child : copy.children) {
    std::optional<Node> put = PutIn(child, values);
    // One unreadable value makes the whole substitution fail.
    if (!put) return std::nullopt;
    child = std::move(*put);
  }
  return copy;
}

std::vector<const Node*> SummandsAsWritten(const Node& node) {
  const Node& inner = WithoutBrackets(node);
  std::vector<const Node*> summands;
  if (inner.kind == NodeKind::Sum) {
    for (const Node& child : inner.children) summands.push_back(&child);
  } else {
    // For a node that is not a sum, the node itself is returned, brackets included. The pointers
    // stay valid only while `node` lives.
    summands.push_back(&node);
  }
  return summands;
}

}  // namespace kalkora::diagnosis
