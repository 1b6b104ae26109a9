/*
 * Turns one step of a written polynomial long division into a diagnosis task. DivisionSteps lists
 * the steps of a TTermDiv record, and the step's kind picks the task text, the asked form and the
 * rules. DiagnoseDivisionStep runs the diagnosis on the typed answer, or gives nothing when the
 * step number is out of range. The record's lines alternate: Zeilen[2k−1] holds the k-th product
 * and Zeilen[2k] the difference below it.
 */
#include "topics/fractions/long_division/long_division_diagnosis.h"

#include "diagnosis/minus_bracket.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/long_division/long_division_steps.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"

namespace kalkora::fractions {
namespace {

using diagnosis::DiagnosisTask;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

Text Bracketed(TextView text) { return u"(" + Text(text) + u")"; }

// Terms first … last of a line, one after the other as written.
Text Joined(const OneBasedArray<Text, 3>& line, int last) {
  Text text;
  for (int j = 1; j <= last; ++j) text += line[At(j)];
  return text;
}

Text Divisor(const TTermDiv& d) {
  Text text;
  for (int j = 1; j <= d.AnzDivisor; ++j) text += d.Divisor[At(j)];
  return text;
}

// The line the k-th product is subtracted from: the dividend's first terms, or the difference
// written before it.
Text LineAbove(const TTermDiv& d, int k) {
  // For k=1 the line is the dividend's first AnzDivisor terms; for k=2 with a two-term divisor, it
  // is the first two terms of Zeilen[2].
  if (k > 1) return Joined(d.Zeilen[At(2 * k - 2)], d.AnzDivisor);
  Text text;
  for (int c = 1; c <= d.AnzDivisor; ++c) text += d.Dividend[At(c)];
  return text;
}

// The division's letter: the one of the divisor's leading term.
char16_t LetterOf(const TTermDiv& d) {
  // Scans for the first ASCII letter and gives 0 when the leading term has none.
  for (const char16_t c : d.Divisor[1]) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return c;
  }
  return 0;
}

Text LeadingTerm(const TTermDiv& d, int k) {
  return k > 1 ? d.Zeilen[At(2 * k - 2)][1] : d.Dividend[1];
}

}  // namespace

bool QuotientTermWrong(const diagnosis::RuleCheck& check) {
  const std::optional<diagnosis::Polynomial> answer = diagnosis::AsPolynomial(check.target());
  // The rule fires only for a single term: it is false when the answer does not parse or has
  // several terms.
  if (!answer || answer->termCount() != 1) return false;
  const int own = check.ring().variable(check.task().variable);
  const std::vector<std::uint64_t> exponents = answer->terms().front().exponents;
  // Any power of another letter clears the rule, so it holds for a lone term in the division's own
  // letter or for a plain number.
  for (std::size_t i = 0; i < exponents.size(); ++i) {
    if (static_cast<int>(i) != own && exponents[i] != 0) return false;
  }
  return true;
}

DiagnosisTask DivisionStepDiagnosisTask(const TTermDiv& record, int step) {
  DiagnosisTask task;
  const WrittenDivision division = DivisionSteps(record);
  // An out-of-range step returns the task with no expected answer, which DiagnoseDivisionStep
  // treats as nothing to diagnose.
  if (step < 1 || step > static_cast<int>(division.steps.size())) return task;
  const DivisionStep& s = division.steps[At(step - 1)];
  const int k = s.term;
  task.expected = {s.answer};
  task.variable = LetterOf(record);
  task.orderRule = u"ordne sie nach fallenden Hochzahlen";
  switch (s.kind) {
    case DivisionAnswer::QuotientTerm:
      task.task = Bracketed(LeadingTerm(record, k)) + u":" + Bracketed(record.Divisor[1]);
      task.askedForm = u"schreibe das Glied mit seinem Vorzeichen";
      task.lastRules.emplace_back("division-falsches-glied", QuotientTermWrong);
      break;
    case DivisionAnswer::Product:
      task.task = Bracketed(record.Quotient[At(k)]) + u"·" + Bracketed(Divisor(record));
      task.askedForm = u"multipliziere aus und schreibe jedes Glied mit seinem Vorzeichen";
      task.rules.emplace_back("nicht-jedes-glied", polynomials::NotEveryTermMultiplied);
      break;
    case DivisionAnswer::Difference:
    case DivisionAnswer::FinalDifference: {
      Text above = LineAbove(record, k);
      // A difference that is not the last brings down the next dividend term. With a two-term
      // divisor, k=1 subtracts from Dividend[1] Dividend[2] Dividend[3].
      if (s.kind == DivisionAnswer::Difference) above += record.Dividend[At(k + record.AnzDivisor)];
      task.task = Bracketed(above) + u" – " + Bracketed(Joined(record.Zeilen[At(2 * k - 1)], 3));
      task.askedForm = u"fasse zusammen und schreibe jedes Glied mit seinem Vorzeichen";
      task.rules.emplace_back("division-vorzeichen-subtraktion",
                              diagnosis::SignsNotTurnedInMinusBracket);
      break;
    }
  }
  return task;
}

std::optional<diagnosis::Diagnosis> DiagnoseDivisionStep(const TTermDiv& record, int step,
                                                         TextView typed) {
  const DiagnosisTask task = DivisionStepDiagnosisTask(record, step);
  if (task.expected.empty()) return std::nullopt;
  return diagnosis::Diagnose(task, typed);
}

}  // namespace kalkora::fractions
