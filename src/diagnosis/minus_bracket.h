#pragma once
// A bracket after a minus resolved without turning every sign inside it: ‹2e – (9y – 6e)›
// taken as ‹2e – 9y – 6e› (only the first sign turned), as ‹2e + 9y – 6e› (none turned), or
// with any single sign left as it was. Shared by the topics whose tasks subtract brackets.

#include <vector>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/expression.h"

namespace kalkora::diagnosis {

// For a subtracted bracket of a sum, the ways a learner could resolve it with a sign left
// unturned (each still subtracted, so that only the signs inside differ); nothing for any
// other node.
std::vector<Node> UnturnedSignWays(const Node& node);

// `minusklammer`: whether one of these ways, at one bracket or at every bracket, gives the
// learner's answer.
bool SignsNotTurnedInMinusBracket(const RuleCheck& check);

}  // namespace kalkora::diagnosis
