#include "diagnosis/diagnose.h"

#include <exception>
#include <utility>
#include <vector>

#include "diagnosis/excluded_values.h"
#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_rewrite.h"
#include "diagnosis/findings.h"
#include "diagnosis/flint_library.h"
#include "diagnosis/form_rules.h"
#include "diagnosis/general_rules.h"
#include "diagnosis/hints.h"

namespace kalkora::diagnosis {
namespace {

// A topic rule quotes the learner's answer only while it is short enough for one hint line.
constexpr std::size_t kLongestQuote = 16;

// The text as an answer field compares it: "-" typed as "–", no blanks, no "·".
Text Typed(TextView text) {
  Text typed = PlainText(text);
  std::erase(typed, u'·');
  return typed;
}

bool SameTyping(TextView a, TextView b) { return Typed(a) == Typed(b); }

Fraction Quotient(const Fraction& numerator, const Fraction& denominator) {
  return Fraction{numerator.numerator * denominator.denominator,
                  numerator.denominator * denominator.numerator};
}

// The fields read and valued, with everything the rules need.
struct Answer {
  std::vector<AnswerPart> parts;
  std::optional<Fraction> learner;  // the fields as one value (a fraction of two fields)
  std::optional<Fraction> expected;
};

std::optional<Fraction> Combined(const std::vector<AnswerPart>& parts, bool fraction,
                                 bool learner) {
  const auto value = [&](const AnswerPart& part) {
    return learner ? part.learnerValue : part.expectedValue;
  };
  if (!fraction) return value(parts.front());
  Fraction quotient = Quotient(value(parts[0]), value(parts[1]));
  if (quotient.denominator.isZero()) return std::nullopt;
  return quotient;
}

// The first of the rules that proves its case, quoting the learner's answer while it is short.
std::optional<Finding> RuleFinding(const std::vector<FaultyRule>& rules, const RuleCheck& check,
                                   const Answer& answer) {
  for (const FaultyRule& rule : rules) {
    if (!check.provedBy(rule)) continue;
    Text quote = QuotedText(answer.parts.front().learner, answer.parts.front().learner.tree);
    if (quote.size() > kLongestQuote) quote.clear();
    return Finding{rule.code, std::move(quote)};
  }
  return std::nullopt;
}

// The rules applied to the task, compared with the learner's answer (for an answer asked as a
// product, unless the task says otherwise: applied to the learner's product, compared with the
// task). A task read otherwise than the generator meant it proves nothing.
std::optional<Finding> TopicFinding(const DiagnosisTask& task, const std::vector<FaultyRule>& rules,
                                    const Node& taskTree, const Answer& answer,
                                    const PolynomialRing& ring) {
  if (rules.empty()) return std::nullopt;
  const std::optional<Fraction> taskValue = ValueOf(taskTree, ring);
  if (!taskValue || !SameValue(*taskValue, *answer.expected)) return std::nullopt;
  const bool backwards = !task.rulesOnTask &&
                         (task.form == AnswerForm::Product || task.form == AnswerForm::FactoredOut);
  if (backwards && answer.parts.size() != 1) return std::nullopt;
  const Node& source = backwards ? answer.parts.front().learner.tree : taskTree;
  const Fraction& sourceValue = backwards ? *answer.learner : *taskValue;
  const Fraction& target = backwards ? *taskValue : *answer.learner;
  return RuleFinding(rules, RuleCheck(task, source, sourceValue, target, ring), answer);
}

// The general rules look at the one field whose value is wrong.
std::optional<Finding> GeneralFindingOf(const Answer& answer, AnswerForm form,
                                        const PolynomialRing& ring) {
  const AnswerPart* wrong = nullptr;
  for (const AnswerPart& part : answer.parts) {
    if (SameValue(part.learnerValue, part.expectedValue)) continue;
    if (wrong != nullptr) return std::nullopt;
    wrong = &part;
  }
  return wrong != nullptr ? GeneralFinding(*wrong, form, ring) : std::nullopt;
}

std::optional<AnswerPart> PartOf(ReadTerm learner, ReadTerm expected, const PolynomialRing& ring) {
  std::optional<Fraction> learnerValue = ValueOf(learner.tree, ring);
  std::optional<Fraction> expectedValue = ValueOf(expected.tree, ring);
  if (!learnerValue || !expectedValue) return std::nullopt;
  return AnswerPart{std::move(learner), std::move(expected), std::move(*learnerValue),
                    std::move(*expectedValue)};
}

std::optional<Finding> FindingOfFields(const DiagnosisTask& task, std::span<const Text> fields) {
  std::vector<ReadTerm> learner;
  std::vector<ReadTerm> expected;
  Text letters;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::optional<ReadTerm> typed = ReadExpression(fields[i]);
    std::optional<ReadTerm> wanted = ReadExpression(task.expected[i]);
    if (!typed || !wanted) return std::nullopt;
    CollectLetters(typed->tree, letters);
    CollectLetters(wanted->tree, letters);
    learner.push_back(std::move(*typed));
    expected.push_back(std::move(*wanted));
  }
  std::optional<Node> taskTree;
  if (std::optional<ReadTerm> read = ReadExpression(task.task)) {
    taskTree = PutIn(read->tree, task.values);
    if (taskTree) CollectLetters(*taskTree, letters);
  }
  // The rules read the task's terms and faulty results in the same ring.
  const auto collect = [&letters](TextView text) {
    if (std::optional<ReadTerm> read = ReadExpression(text)) CollectLetters(read->tree, letters);
  };
  for (const Text& term : task.terms) collect(term);
  for (const auto* rules : {&task.rules, &task.lastRules}) {
    for (const FaultyRule& rule : *rules) {
      for (const Text& faulty : rule.faulty) collect(faulty);
    }
  }

  const PolynomialRing ring(letters);
  Answer answer;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::optional<AnswerPart> part = PartOf(std::move(learner[i]), std::move(expected[i]), ring);
    if (!part) return std::nullopt;
    answer.parts.push_back(std::move(*part));
  }
  const bool fraction = task.layout == FieldLayout::Fraction && answer.parts.size() == 2;
  answer.learner = Combined(answer.parts, fraction, true);
  answer.expected = Combined(answer.parts, fraction, false);
  if (!answer.learner || !answer.expected) return std::nullopt;

  if (SameValue(*answer.learner, *answer.expected)) {
    return FormFinding(answer.parts, task.form, fraction, ring);
  }
  if (taskTree) {
    if (std::optional<Finding> finding = TopicFinding(task, task.rules, *taskTree, answer, ring)) {
      return finding;
    }
  }
  if (std::optional<Finding> finding = GeneralFindingOf(answer, task.form, ring)) return finding;
  if (!taskTree) return std::nullopt;
  return TopicFinding(task, task.lastRules, *taskTree, answer, ring);
}

// A formula with gaps: the pieces with gap `gap` holding `text` and every other gap its
// expected text, each gap in brackets.
Text FormulaWith(const DiagnosisTask& task, std::size_t gap, TextView text) {
  Text formula = task.formulaPieces.front();
  for (std::size_t k = 0; k < task.expected.size(); ++k) {
    formula += u'(';
    formula += k == gap ? Text(text) : task.expected[k];
    formula += u')';
    formula += task.formulaPieces[k + 1];
  }
  return formula;
}

struct Sides {
  ReadTerm left;
  ReadTerm right;
};

std::optional<Sides> SidesOf(TextView formula) {
  const std::size_t equals = formula.find(u'=');
  if (equals == TextView::npos) return std::nullopt;
  std::optional<ReadTerm> left = ReadExpression(formula.substr(0, equals));
  std::optional<ReadTerm> right = ReadExpression(formula.substr(equals + 1));
  if (!left || !right) return std::nullopt;
  return Sides{std::move(*left), std::move(*right)};
}

// One wrong gap of a formula: the gap is judged as an answer of its own, and the topic's
// rules are applied to the formula's left side with the learner's gap, compared with its right
// side (‹(8t+9)^2 = 64t^2 + 72t + 81›: the middle term without its 2).
std::optional<Finding> FindingOfGap(const DiagnosisTask& task, std::size_t gap, TextView typed) {
  std::optional<ReadTerm> learner = ReadExpression(typed);
  std::optional<ReadTerm> expected = ReadExpression(task.expected[gap]);
  std::optional<Sides> withLearner = SidesOf(FormulaWith(task, gap, typed));
  std::optional<Sides> right = SidesOf(FormulaWith(task, gap, task.expected[gap]));
  if (!learner || !expected || !withLearner || !right) return std::nullopt;
  Text letters = LettersOf(right->left.tree) + LettersOf(right->right.tree);
  CollectLetters(learner->tree, letters);
  const PolynomialRing ring(letters);

  std::optional<AnswerPart> part = PartOf(std::move(*learner), std::move(*expected), ring);
  if (!part) return std::nullopt;
  if (SameValue(part->learnerValue, part->expectedValue)) {
    return FormFinding({std::move(*part)}, AnswerForm::Expanded, false, ring);
  }
  const std::optional<Fraction> rightLeft = ValueOf(right->left.tree, ring);
  const std::optional<Fraction> rightRight = ValueOf(right->right.tree, ring);
  const std::optional<Fraction> left = ValueOf(withLearner->left.tree, ring);
  const std::optional<Fraction> target = ValueOf(withLearner->right.tree, ring);
  const bool formulaHolds = rightLeft && rightRight && SameValue(*rightLeft, *rightRight);
  if (formulaHolds && left && target) {
    const RuleCheck check(task, withLearner->left.tree, *left, *target, ring);
    for (const FaultyRule& rule : task.rules) {
      if (check.provedBy(rule)) {
        return Finding{rule.code, QuotedText(part->learner, part->learner.tree)};
      }
    }
  }
  return GeneralFinding(*part, AnswerForm::Expanded, ring);
}

std::optional<Finding> FindingOfGaps(const DiagnosisTask& task, std::span<const Text> fields) {
  if (task.formulaPieces.size() != task.expected.size() + 1) return std::nullopt;
  for (std::size_t gap = 0; gap < fields.size(); ++gap) {
    if (SameTyping(fields[gap], task.expected[gap])) continue;
    if (std::optional<Finding> finding = FindingOfGap(task, gap, fields[gap])) return finding;
  }
  return std::nullopt;
}

std::optional<Diagnosis> DiagnoseFields(const DiagnosisTask& task, std::span<const Text> fields) {
  if (fields.empty() || fields.size() != task.expected.size()) return std::nullopt;
  bool allSame = true;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    allSame = allSame && SameTyping(fields[i], task.expected[i]);
  }
  if (allSame) return std::nullopt;
  std::optional<Finding> finding;
  switch (task.layout) {
    case FieldLayout::Gaps: finding = FindingOfGaps(task, fields); break;
    case FieldLayout::ExcludedValues: finding = ExcludedValuesFinding(task, fields.front()); break;
    case FieldLayout::One:
    case FieldLayout::Fraction: finding = FindingOfFields(task, fields); break;
  }
  if (!finding) return std::nullopt;
  const Text& orderRule =
      finding->factors && !task.factorOrderRule.empty() ? task.factorOrderRule : task.orderRule;
  const HintDetails details{finding->term, finding->factors, orderRule, task.askedForm};
  return Diagnosis{std::string(finding->code), HintText(finding->code, details)};
}

}  // namespace

std::optional<Diagnosis> Diagnose(const DiagnosisTask& task, std::span<const Text> fields) {
  if (Flint() == nullptr) return std::nullopt;  // no exact comparison, no diagnosis
  try {
    return DiagnoseFields(task, fields);
  } catch (const std::exception&) {
    return std::nullopt;  // out of memory: no diagnosis rather than no program
  }
}

std::optional<Diagnosis> Diagnose(const DiagnosisTask& task, TextView answer) {
  const Text field(answer);
  return Diagnose(task, std::span<const Text>(&field, 1));
}

}  // namespace kalkora::diagnosis
