/*
 * Cuts a node's span out of the learner's plain text and drops one leading plus; an empty or
 * out-of-range span gives empty text.
 */
#include "diagnosis/findings.h"

namespace kalkora::diagnosis {

Text QuotedText(const ReadTerm& read, const Node& node) {
  if (node.end <= node.begin || node.end > read.plain.size()) return {};
  Text text = read.plain.substr(node.begin, node.end - node.begin);
  if (text.starts_with(u'+')) text.erase(0, 1);
  return text;
}

}  // namespace kalkora::diagnosis
