/*
 * Recognises two faulty ways of putting values into a term and builds the diagnosis task of a
 * substitution item. Each rule reads the task into an expression tree, changes it the way the
 * faulty rule works, puts the values in, and asks check.proves whether the learner's answer
 * matches. SubstitutionDiagnosisTask chooses the task text, values and expected form by level.
 */
#include "topics/terms/items/substitution_diagnosis.h"

#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_rewrite.h"

namespace kalkora::terms_topic {
namespace {

using diagnosis::LetterValue;
using diagnosis::Node;
using diagnosis::NodeKind;

// The value of a letter when it is a negative number (written "–3"), else 0.
std::int64_t NegativeValue(char16_t letter, const std::vector<LetterValue>& values) {
  // The first entry for the letter decides; an unreadable value or an unlisted letter gives 0.
  for (const LetterValue& value : values) {
    if (value.letter != letter) continue;
    const std::optional<diagnosis::ReadTerm> read = diagnosis::ReadExpression(value.value);
    if (!read) return 0;
    const Node& tree = read->tree;
    // A value like "–3" reads as a sum with one negated number child, giving −3.
    const bool negativeNumber = tree.kind == NodeKind::Sum && tree.children.size() == 1 &&
                                tree.children[0].negated &&
                                tree.children[0].kind == NodeKind::Number;
    return negativeNumber ? -tree.children[0].number : 0;
  }
  return 0;
}

// A power of a letter with a negative value, written without the value's bracket: ‹a^2› with
// a = –3 as ‹–3^2›, which is –9.
std::vector<Node> WithoutBracket(const Node& node, const std::vector<LetterValue>& values) {
  // Only a power whose base is a bare letter is changed; an empty result means no variant for this
  // node.
  if (node.kind != NodeKind::Power || node.children[0].kind != NodeKind::Letter) return {};
  const std::int64_t value = NegativeValue(node.children[0].letter, values);
  if (value >= 0) return {};
  // E.g. a^2 with a = –3 becomes −(3^2) = −9 instead of 9.
  return {diagnosis::Negated(diagnosis::PowerNode(diagnosis::NumberNode(-value), node.exponent))};
}

}  // namespace

bool NegativePowerWithoutBracket(const diagnosis::RuleCheck& check) {
  const diagnosis::DiagnosisTask& task = check.task();
  const std::optional<diagnosis::ReadTerm> read = diagnosis::ReadExpression(task.task);
  if (!read) return false;
  const auto rewrite = [&](const Node& node) { return WithoutBracket(node, task.values); };
  // Each rewritten tree is one variant; a match on any of them counts.
  for (const Node& faulty : diagnosis::RewrittenTrees(read->tree, rewrite)) {
    // A variant whose values cannot be put in is skipped.
    const std::optional<Node> put = diagnosis::PutIn(faulty, task.values);
    if (put && check.proves(*put)) return true;
  }
  return false;
}

bool AddedBeforeMultiplied(const diagnosis::RuleCheck& check) {
  const diagnosis::DiagnosisTask& task = check.task();
  // Read with no precedence: 2 + 3·a with a = 4 gives (2 + 3)·4 = 20 instead of 14.
  const std::optional<diagnosis::ReadTerm> read =
      diagnosis::ReadExpression(task.task, diagnosis::OperatorOrder::LeftToRight);
  if (!read) return false;
  const std::optional<Node> put = diagnosis::PutIn(read->tree, task.values);
  return put && check.proves(*put);
}

diagnosis::DiagnosisTask SubstitutionDiagnosisTask(const TTerm& item, int level) {
  diagnosis::DiagnosisTask task;
  task.expected = {item.Antwort};
  task.rules = {{"einsetzen-minus-potenz", NegativePowerWithoutBracket},
                {"einsetzen-vorrang", AddedBeforeMultiplied}};
  // Stufe 3 checks an expanded term and takes a single value for x, Wert1Text.
  if (level == 3) {
    task.task = item.Term;  // the term in x; the learner puts k·L in for x
    task.values = {{u'x', item.Wert1Text}};
    task.form = diagnosis::AnswerForm::Expanded;
    task.orderRule = u"schreibe sie in der Reihenfolge der Angabe";
    task.askedForm = u"multipliziere aus und fasse zusammen";
    return task;
  }
  // Every other level expects a number: Stufe 2 adds the value of Var2, any other level only
  // Var1's.
  task.task = item.TermAnzeige;
  task.values = {{item.Var1, item.Wert1Text}};
  if (level == 2) task.values.push_back({item.Var2, item.Wert2Text});
  task.form = diagnosis::AnswerForm::Number;
  task.askedForm = u"rechne den Wert als eine Zahl aus";
  return task;
}

}  // namespace kalkora::terms_topic
