#pragma once
// What the diagnosis needs to know of one item: its task, the expected text of each answer
// field, the form the answer is asked in, and the faulty rules of its kind. Each topic makes
// the task of its items next to its generators; a window hands it to Diagnose (diagnose.h)
// with the learner's texts after a wrong answer.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "diagnosis/expression.h"
#include "diagnosis/expression_value.h"

namespace kalkora::diagnosis {

// The form the expected answer is written in.
enum class AnswerForm {
  Number,  // a number: ‹–36›
  Expanded,  // multiplied out, like terms collected: ‹6a–10b›, ‹20z^3›, ‹y^4› over ‹2›
  Product,      // written as a product of brackets: ‹(x+3)^2›, ‹(8c+4)(8c–4)›
  FactoredOut,  // a common factor taken out: ‹8(3e–2w)›, ‹–(b+k–q)›
};

// How the learner's fields make one answer.
enum class FieldLayout {
  One,       // one field
  Fraction,  // a numerator field over a denominator field
  Gaps,      // the gaps of a formula, `formulaPieces` around them
  // One field of values separated by "," (‹0,–5/3›): the values of `variable` that make the
  // task, a denominator, zero. Compared as a set; a value may be a fraction ‹p/q›.
  ExcludedValues,
};

// A letter and what is put in for it (‹–2›, ‹5·m›).
struct LetterValue {
  char16_t letter = 0;
  Text value;
};

class RuleCheck;

// A faulty rule of a topic: its code and whether applying it proves the learner's answer. The
// test makes the faulty results of the rule and asks the check whether one of them proves it;
// a topic that knows its faulty results when it makes the task writes them out instead.
struct FaultyRule {
  FaultyRule(std::string_view code, bool (*applies)(const RuleCheck& check))
      : code(code), applies(applies) {}
  FaultyRule(std::string_view code, std::vector<Text> faulty)
      : code(code), faulty(std::move(faulty)) {}

  std::string_view code;
  bool (*applies)(const RuleCheck& check) = nullptr;
  // Faulty results, read as the task is (its values put in): the rule proves its case when
  // one of them proves it (RuleCheck::proves), as well as when `applies` does.
  std::vector<Text> faulty;
};

struct DiagnosisTask {
  // The task as the window shows it (blanks, "·", "–" and colour markers allowed): the term
  // whose value the answer is (‹(b + 4)^2›), or for a formula with gaps the whole formula.
  Text task;
  // Letters and the values put in for them (substitution).
  std::vector<LetterValue> values;
  // The expected text of each field in input form, as the window compares it.
  std::vector<Text> expected;
  FieldLayout layout = FieldLayout::One;
  // Gaps: the texts before, between and after the gaps (one more than gaps).
  std::vector<Text> formulaPieces;
  AnswerForm form = AnswerForm::Expanded;
  // The kind's order rules for the order hint: of the summands ("ordne sie nach fallenden
  // Hochzahlen") and of the factors of a term or product (the summands' rule where empty).
  Text orderRule;
  Text factorOrderRule;
  // What the kind asks for, for the hint of an equal answer in another form:
  // "multipliziere aus und fasse gleichartige Terme zusammen".
  Text askedForm;
  // ExcludedValues: the letter whose values are asked; a written division: its letter.
  char16_t variable = 0;
  // Further terms of the task that the topic's rules read (`check.task().terms`): the terms of
  // a least common multiple, the denominators of the fractions added; each rule says which.
  std::vector<Text> terms;
  // The topic's faulty rules, tried in this order.
  std::vector<FaultyRule> rules;
  // The rules start from the task also where the answer is asked as a product or factored out
  // (the error then lies in the task's own operation, as in dividing by a monomial, and not
  // in multiplying the learner's product out).
  bool rulesOnTask = false;
  // Rules tried after the general rules: what any wrong answer of the kind says, given only
  // where no sign, number, exponent or term alone is found to differ.
  std::vector<FaultyRule> lastRules;
};

// What a faulty rule is tested on. The rule is applied to the source (the task with its values
// put in; for an answer asked as a product, the learner's own product, since the learner's
// error then lies in multiplying it out); its faulty result proves the rule when it differs
// from the source's right value and equals the target (the learner's answer; for a product,
// the task).
class RuleCheck {
 public:
  RuleCheck(const DiagnosisTask& task, const Node& source, const Fraction& sourceValue,
            const Fraction& target, const PolynomialRing& ring)
      : task_(task), source_(source), sourceValue_(sourceValue), target_(target), ring_(ring) {}

  const DiagnosisTask& task() const { return task_; }
  const Node& source() const { return source_; }
  const PolynomialRing& ring() const { return ring_; }
  // The source's right value, and the value a faulty result must equal to prove the rule.
  const Fraction& sourceValue() const { return sourceValue_; }
  const Fraction& target() const { return target_; }
  // The value of a text read as the task is (its values put in); nothing when it cannot be
  // read. Its letters must be the ring's (the task's terms and faulty results are).
  std::optional<Fraction> valueOf(TextView text) const;

  bool proves(const Fraction& faulty) const;
  bool proves(const Polynomial& faulty) const;
  bool proves(const Node& faulty) const;
  // Whether any of the faulty results proves the rule.
  bool provesAny(const std::vector<Node>& faulty) const;
  // Whether the rule proves its case: `applies`, or one of its faulty results.
  bool provedBy(const FaultyRule& rule) const;

 private:
  const DiagnosisTask& task_;
  const Node& source_;
  const Fraction& sourceValue_;
  const Fraction& target_;
  const PolynomialRing& ring_;
};

}  // namespace kalkora::diagnosis
