#pragma once
// Making the faulty versions of a tree: a faulty rule names, for a node it applies to, the ways
// a learner following the rule would write that node; the tree is then rewritten at one place
// at a time and at every place at once.

#include <functional>
#include <optional>
#include <vector>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/expression.h"

namespace kalkora::diagnosis {

// The ways a faulty rule writes one node (empty where it does not apply). A way stands for the
// node without its place in the tree: without the node's own sign as a summand.
using NodeRewrite = std::function<std::vector<Node>(const Node& node)>;

// The rewritten trees: every way at every single place, then way k at every place at once
// (a place inside one already rewritten is left as the rule wrote it). Trees equal to the
// original are left out.
std::vector<Node> RewrittenTrees(const Node& tree, const NodeRewrite& rewrite);

// `replacement` put where `original` stands: it takes the original's sign and divisor flag.
Node InPlaceOf(const Node& original, Node replacement);

// The tree with each letter replaced by the bracketed tree of its value; nothing when a value
// cannot be read.
std::optional<Node> PutIn(const Node& tree, const std::vector<LetterValue>& values);

// The summands of a sum (a single node for anything else), brackets around it ignored.
std::vector<const Node*> SummandsAsWritten(const Node& node);

}  // namespace kalkora::diagnosis
