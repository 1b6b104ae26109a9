#include "diagnosis/minus_bracket.h"

#include <algorithm>
#include <set>

#include "diagnosis/expression_rewrite.h"

namespace kalkora::diagnosis {
namespace {

// The bracket with the signs of the summands in `turned` turned.
Node WithTurnedSigns(const Node& bracket, const std::set<std::size_t>& turned) {
  Node copy = GroupNode(WithoutBrackets(bracket));
  Node& sum = copy.children.front();
  for (const std::size_t i : turned) sum.children[i].negated = !sum.children[i].negated;
  return copy;
}

}  // namespace

std::vector<Node> UnturnedSignWays(const Node& node) {
  if (!node.negated || node.kind != NodeKind::Group || !IsSum(node)) return {};
  const std::size_t count = WithoutBrackets(node).children.size();
  // Subtracting the bracket with these signs turned leaves them as they stood inside it: all
  // but the first (the usual slip), all, or a single one.
  std::vector<std::set<std::size_t>> ways(2);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) ways[0].insert(i);
    ways[1].insert(i);
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (std::find(ways.begin(), ways.end(), std::set<std::size_t>{i}) == ways.end()) {
      ways.push_back({i});
    }
  }
  std::vector<Node> result;
  for (const std::set<std::size_t>& turned : ways) result.push_back(WithTurnedSigns(node, turned));
  return result;
}

bool SignsNotTurnedInMinusBracket(const RuleCheck& check) {
  return check.provesAny(RewrittenTrees(check.source(), UnturnedSignWays));
}

}  // namespace kalkora::diagnosis
