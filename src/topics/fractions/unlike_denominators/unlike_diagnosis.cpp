/*
 * Finds the learner's likely error in a stage judged wrong. For each field it builds a
 * DiagnosisTask holding the task text, the expected typed answer, the asked form, the order rules
 * and the stage's own rules, and passes it to the diagnosis engine. DiagnoseStage first re-runs
 * CheckStage and gives up on a right or incomplete stage. A cancelled result is treated as one
 * fraction spread over two fields. Otherwise the wrong fields are tried in order. The two exported
 * rules rebuild polynomials from the task's terms (main denominator, own denominator, other
 * denominators) to test a suspected extension factor.
 */
#include "topics/fractions/unlike_denominators/unlike_diagnosis.h"

#include <algorithm>

#include "base/shared_functions.h"
#include "diagnosis/hints.h"
#include "diagnosis/minus_bracket.h"
#include "diagnosis/polynomial_factors.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_rules.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_lines.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"

namespace kalkora::fractions {
namespace {

using diagnosis::DiagnosisTask;
using diagnosis::Polynomial;

constexpr TextView kFallingPowers = u"ordne sie nach fallenden Hochzahlen";
constexpr TextView kNumberFirst = u"schreibe die Zahl zuerst";

std::size_t At(int i) { return static_cast<std::size_t>(i); }
// Clamping to 2 … 3 keeps every loop over the fractions inside the three-slot one-based arrays.
int Count(const TBruchM& item) { return std::clamp(item.Anzahl, 2, 3); }

Text Bracketed(TextView text) { return u"(" + Text(text) + u")"; }

// Whether a display text is a sum: " + " or " – " outside brackets.
bool IsSum(TextView text) {
  int depth = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')') --depth;
    if (depth == 0 && i > 0 && text[i - 1] == u' ' && (text[i] == u'+' || text[i] == u'–')) {
      return true;
    }
  }
  return false;
}

// The numerator times its extension factor as one product, ‹(4·q + 5)·3·(q – 2)›, so that a
// term of the first bracket left unmultiplied is left out of every other factor.
Text ExtendedProduct(TextView numerator, TextView factor) {
  // A single-factor extension stays bare, but a sum factor is bracketed: ‹4·q + 5› with ‹x + 1›
  // gives ‹(4·q + 5)·(x + 1)›.
  return Bracketed(numerator) + u"·" + (IsSum(factor) ? Bracketed(factor) : Text(factor));
}

const Text& Sign(const TBruchM& item, int i) {
  static const Text plus = u" + ";
  static const Text minus = u" – ";
  // Fraction 1 is always added; fractions 2 and 3 read Zeichen1 and Zeichen2, and both the dash
  // and an ASCII hyphen count as minus.
  if (i == 1) return plus;
  const char16_t sign = i == 2 ? item.Ungleich.Zeichen1 : item.Ungleich.Zeichen2;
  return sign == u'–' || sign == u'-' ? minus : plus;
}

// The texts of the fractions, each in brackets, with the task's signs: ‹(a) – (b) + (c)›; or
// all added (`added`).
Text SignedSum(const TBruchM& item, const OneBasedArray<Text, 3>& texts, bool added = false) {
  Text sum;
  for (int i = 1; i <= Count(item); ++i) {
    if (i > 1) sum += added ? Text(u" + ") : Sign(item, i);
    sum += Bracketed(texts[At(i)]);
  }
  return sum;
}

// The main denominator, this fraction's denominator, then the others'.
std::vector<Text> Denominators(const TBruchM& item, int fraction) {
  // The order is relied on by TermValues and RightFactor: index 0 is the main denominator and
  // index 1 the fraction's own.
  std::vector<Text> terms{item.Ungleich.HN, item.Ungleich.Nenner[At(fraction)]};
  for (int i = 1; i <= Count(item); ++i) {
    if (i != fraction) terms.push_back(item.Ungleich.Nenner[At(i)]);
  }
  return terms;
}

// Same test as the number variants of the key filter: Stufe 1 variants 1 and 2.
bool PowerNotation(const TBruchM& item, int level) { return level == 1 && item.Variante <= 2; }

DiagnosisTask FieldTask(const TBruchM& item, int level, int field) {
  DiagnosisTask task;
  task.expected = {TypedFieldText(item, level, field)};
  const TUngleich& u = item.Ungleich;
  switch (FieldStage(field)) {
    case kStageFactorise:
      // Fields 1 … 3 are the denominators themselves. The factor fields 5 … 7 map to fractions by
      // field − 4, and the numerator fields 8 … 10 by field − 7.
      task.task = u.Nenner[At(field)];
      task.form = diagnosis::AnswerForm::FactoredOut;
      if (PowerNotation(item, level)) {
        task.orderRule = task.factorOrderRule = u"ordne die Zahlen aufsteigend";
        task.askedForm = u"zerlege die Zahl in Primfaktoren und schreibe sie als Potenzen";
      } else {
        task.orderRule = u"ordne die Glieder wie im Nenner";
        task.factorOrderRule = kNumberFirst;
        task.askedForm = level == 1 ? u"zerlege den Nenner in Faktoren"
                                    : u"hebe heraus und verwende die Formel für a^2 – b^2";
      }
      break;
    case kStageMainDenominator:
      task.task = u.HN;
      for (int i = 1; i <= Count(item); ++i) task.terms.push_back(u.Nenner[At(i)]);
      task.form = diagnosis::AnswerForm::Product;
      task.rulesOnTask = true;
      task.orderRule = u"ordne die Glieder wie in den Nennern";
      task.factorOrderRule = kNumberFirst;
      task.askedForm = level == 1 ? u"rechne die Zahl aus und schreibe sie zuerst"
                                  : u"schreibe den Hauptnenner als Produkt, die Zahl zuerst";
      task.rules.emplace_back("kgv-nicht-kleinstes", NotLeastCommonMultiple);
      task.rules.emplace_back("kgv-kein-vielfaches", NotACommonMultiple);
      break;
    case kStageFactors:
      // The task reads as the division it stands for, e.g. ‹(6·x):(2·x)›.
      task.task = Bracketed(u.HN) + u":" + Bracketed(u.Nenner[At(field - 4)]);
      task.terms = Denominators(item, field - 4);
      task.form = diagnosis::AnswerForm::Product;
      task.rulesOnTask = true;
      task.orderRule = u"ordne die Glieder wie im Hauptnenner";
      task.factorOrderRule = kNumberFirst;
      task.askedForm = u"schreibe den Faktor als Produkt, die Zahl zuerst";
      task.rules.emplace_back("bruch-falscher-erweiterungsfaktor", WrongExtensionFactor);
      break;
    // The result stage never reaches FieldTask, so every remaining stage is handled as the
    // extended numerators.
    default:  // kStageNumerators
      task.task = ExtendedProduct(u.Zaehler[At(field - 7)], u.Faktor[At(field - 7)]);
      task.terms = Denominators(item, field - 7);
      task.orderRule = kFallingPowers;
      task.factorOrderRule = kNumberFirst;
      task.askedForm = u"multipliziere aus und fasse zusammen";
      task.rules.emplace_back("nicht-jedes-glied", polynomials::NotEveryTermMultiplied);
      task.rules.emplace_back("bruch-falscher-erweiterungsfaktor", NumeratorWithWrongFactor);
      break;
  }
  return task;
}

// The result: its numerator over the main denominator, or (cancelled) numerator and
// denominator as one fraction.
DiagnosisTask ResultTask(const TBruchM& item, int level) {
  DiagnosisTask task;
  const TUngleich& u = item.Ungleich;
  // The extended numerators joined with the task's signs are the right working. The unextended
  // numerators serve the "added without extending" rule.
  const Text numerators = NumeratorSum(item, {u.NeuZaehler[1], u.NeuZaehler[2], u.NeuZaehler[3]});
  const Text unextended = SignedSum(item, u.Zaehler);
  // Stufe 3 variant 3 has two letters, so falling powers alone cannot fix the order; the
  // numerators' order is used instead.
  task.orderRule = level == 3 && item.Variante == 3 ? u"ordne die Glieder wie in den Zählern"
                                                    : Text(kFallingPowers);
  task.factorOrderRule = u"schreibe die Zahl zuerst, die Klammern wie im Hauptnenner";
  task.rules.emplace_back("bruch-minus-klammer", diagnosis::SignsNotTurnedInMinusBracket);
  // Without cancelling, only the numerator in field 11 is asked; the denominator stays the main
  // denominator.
  if (!item.Kenn[1]) {
    task.task = numerators;
    task.expected = {TypedFieldText(item, level, 11)};
    task.askedForm = u"fasse gleichartige Terme zusammen";
    task.rules.emplace_back("bruch-zaehler-und-nenner-addiert", std::vector<Text>{unextended});
    return task;
  }
  // A cancelled result is asked as one fraction over fields 11 and 12. The wrong fractions cover
  // both ways of adding the denominators (with the task's signs, or all plus), and a numerator
  // over Count times the main denominator, e.g. ‹(…)/(3·(HN))› for three fractions.
  task.task = Bracketed(numerators) + u"/" + Bracketed(u.HN);
  task.expected = {TypedFieldText(item, level, 11), TypedFieldText(item, level, 12)};
  task.layout = diagnosis::FieldLayout::Fraction;
  task.askedForm = u"kürze vollständig und schreibe den Nenner als Produkt";
  task.rules.emplace_back(
      "bruch-zaehler-und-nenner-addiert",
      std::vector<Text>{Bracketed(unextended) + u"/" + Bracketed(SignedSum(item, u.Nenner)),
                        Bracketed(unextended) + u"/" + Bracketed(SignedSum(item, u.Nenner, true))});
  task.rules.emplace_back("bruch-nenner-addiert",
                          std::vector<Text>{Bracketed(numerators) + u"/(" + IntText(Count(item)) +
                                            u"·" + Bracketed(u.HN) + u")"});
  return task;
}

// The polynomial values of the task's terms (main denominator, this fraction's denominator,
// the others').
std::optional<std::vector<Polynomial>> TermValues(const diagnosis::RuleCheck& check) {
  // Any term that does not read as a polynomial makes the whole check inapplicable. Fewer than
  // three terms leave no other fraction to compare with.
  std::vector<Polynomial> values;
  for (const Text& term : check.task().terms) {
    const std::optional<diagnosis::Fraction> value = check.valueOf(term);
    std::optional<Polynomial> p = value ? diagnosis::AsPolynomial(*value) : std::nullopt;
    if (!p) return std::nullopt;
    values.push_back(std::move(*p));
  }
  if (values.size() < 3) return std::nullopt;
  return values;
}

// A factor the learner took for the right one: another fraction's factor, or the right one
// times or divided by a further factor (whole coefficients, not 1 or –1) made of the task's
// own factors (dividing the denominators' product but for numbers).
bool IsWrongFactor(const Polynomial& factor, const Polynomial& right,
                   const std::vector<Polynomial>& terms) {
  // A zero factor or the right factor itself is never reported.
  if (factor.isZero() || factor == right) return false;
  // Terms from index 2 on are the other denominators, so HN divided by each gives another
  // fraction's extension factor.
  for (std::size_t j = 2; j < terms.size(); ++j) {
    const std::optional<Polynomial> other = terms[0].dividedExactlyBy(terms[j]);
    if (other && *other == factor) return true;
  }
  // The factor must divide the product of all terms exactly, which limits it to factors the task
  // itself contains.
  Polynomial product = Polynomial::Constant(factor.ring(), 1);
  for (const Polynomial& term : terms) product *= term;
  if (!product.dividedExactlyBy(factor)) return false;
  // Both directions are tried: the factor is the right one times a non-unit, or the right one is
  // the factor times a non-unit. E.g. HN ‹6·x›, own ‹2›, other ‹3·x› gives the right factor ‹3·x›.
  // A typed ‹6·x› divides the product ‹36·x^2› and exceeds it by 2, so it counts as wrong.
  for (const auto& [a, b] : {std::pair{&factor, &right}, std::pair{&right, &factor}}) {
    const std::optional<Polynomial> rest = diagnosis::WholeQuotient(*a, *b);
    if (rest && !diagnosis::IsUnit(*rest)) return true;
  }
  return false;
}

// The right extension factor: the main denominator over the fraction's own.
std::optional<Polynomial> RightFactor(const std::vector<Polynomial>& terms) {
  // Empty when the own denominator does not divide the main denominator exactly; both rules then
  // report nothing.
  return terms[0].dividedExactlyBy(terms[1]);
}

}  // namespace

bool WrongExtensionFactor(const diagnosis::RuleCheck& check) {
  // The target is the learner's typed factor, compared with HN divided by the own denominator.
  const std::optional<std::vector<Polynomial>> terms = TermValues(check);
  const std::optional<Polynomial> factor = diagnosis::AsPolynomial(check.target());
  if (!terms || !factor) return false;
  const std::optional<Polynomial> right = RightFactor(*terms);
  return right && IsWrongFactor(*factor, *right, *terms);
}

bool NumeratorWithWrongFactor(const diagnosis::RuleCheck& check) {
  const std::optional<std::vector<Polynomial>> terms = TermValues(check);
  const std::optional<Polynomial> numerator = diagnosis::AsPolynomial(check.target());
  const std::optional<Polynomial> extended = diagnosis::AsPolynomial(check.sourceValue());
  if (!terms || !numerator || !extended) return false;
  const std::optional<Polynomial> right = RightFactor(*terms);
  // The source is the extended product from ExtendedProduct. Dividing it by the right factor
  // recovers the fraction's own numerator, and the learner's numerator divided by that gives the
  // factor the learner actually used. E.g. own ‹4·q + 5›, right ‹3·(q – 2)›, typed ‹(4·q + 5)·(q –
  // 2)› multiplied out gives the factor ‹q – 2›.
  const std::optional<Polynomial> own = right ? extended->dividedExactlyBy(*right) : std::nullopt;
  const std::optional<Polynomial> factor = own ? numerator->dividedExactlyBy(*own) : std::nullopt;
  return factor && IsWrongFactor(*factor, *right, *terms);
}

std::vector<DiagnosisTask> UnlikeStageDiagnosisTasks(const TBruchM& item, int level, int stage) {
  // The result stage always yields a single task, even when it has two fields.
  if (stage == kStageResult) return {ResultTask(item, level)};
  std::vector<DiagnosisTask> tasks;
  for (const int field : StageFields(item, stage)) tasks.push_back(FieldTask(item, level, field));
  return tasks;
}

std::optional<diagnosis::Diagnosis> DiagnoseStage(const TBruchM& item, int level, int stage,
                                                  const std::vector<Text>& typed) {
  const StageCheck check = CheckStage(item, level, stage, typed);
  // Nothing is diagnosed for a stage with no fields, a right stage, or fewer typed texts than
  // fields.
  if (check.fields.empty() || check.right() || typed.size() < check.fields.size()) {
    return std::nullopt;
  }
  const std::vector<DiagnosisTask> tasks = UnlikeStageDiagnosisTasks(item, level, stage);
  // The single task with several fields is the cancelled result. The earlier size check guarantees
  // at least two texts here.
  if (tasks.size() == 1 && check.fields.size() > 1) {  // the cancelled result: one fraction
    return diagnosis::Diagnose(tasks.front(), std::vector<Text>(typed.begin(), typed.begin() + 2));
  }
  // Tasks and checked fields pair by index. The first wrong field that yields a diagnosis ends the
  // search.
  for (std::size_t k = 0; k < check.fields.size() && k < tasks.size(); ++k) {
    if (check.fields[k].right) continue;
    // The power notation is compared with its "·"; written without one it is no other value.
    const Text& expected = tasks[k].expected.front();
    // E.g. expected ‹2^2·x› and typed ‹2^2x› agree once the dots are removed. The learner then
    // gets the form hint about "·" rather than an error diagnosis.
    if (expected.find(u'·') != Text::npos &&
        RemoveChar(typed[k], u'·') == RemoveChar(expected, u'·')) {
      const Text form = u"setze zwischen alle Faktoren das Zeichen „·“";
      return diagnosis::Diagnosis{"form-andere-form",
                                  diagnosis::HintText("form-andere-form", {{}, false, {}, form})};
    }
    if (auto found = diagnosis::Diagnose(tasks[k], typed[k])) return found;
  }
  return std::nullopt;
}

}  // namespace kalkora::fractions
