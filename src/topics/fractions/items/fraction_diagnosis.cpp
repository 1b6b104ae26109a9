/*
 * Turns a generated item into a diagnosis::DiagnosisTask for the engine. It fills in the task
 * text, the expected field texts, the answer layout and form, and the order and form hints. It
 * also adds the named rules with the wrong answers or checks they test. Every operand is bracketed
 * so the engine reads each numerator, denominator and factor as one whole term. Multiplying and
 * dividing share SetProduct, whose second fraction comes from SecondFactor as the row shows it.
 */
#include "topics/fractions/items/fraction_diagnosis.h"

#include "diagnosis/minus_bracket.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_rules.h"

namespace kalkora::fractions {
namespace {

constexpr TextView kGivenOrder = u"halte die Reihenfolge der Angabe ein";
constexpr TextView kCancelled = u"hebe im Zähler und Nenner heraus und kürze vollständig";

Text Bracketed(TextView text) { return u"(" + Text(text) + u")"; }

// ‹(a)/(b)›: a fraction whose numerator and denominator are read whole.
Text FractionText(TextView numerator, TextView denominator) {
  return Bracketed(numerator) + u"/" + Bracketed(denominator);
}

// ‹((a)·(b))/((c)·(d))›.
Text ProductsOver(TextView a, TextView b, TextView c, TextView d) {
  return FractionText(Bracketed(a) + u"·" + Bracketed(b), Bracketed(c) + u"·" + Bracketed(d));
}

void SetFractionAnswer(diagnosis::DiagnosisTask& task) {
  // Shared by the three fraction-answer kinds: a numerator and a denominator field read as one
  // fraction, kept in the given order and asked fully cancelled.
  task.layout = diagnosis::FieldLayout::Fraction;
  task.orderRule = kGivenOrder;
  task.askedForm = kCancelled;
}

// Multiplying shows (a/b)·(c/d); dividing (a/b):(c/d) with c = Text[6], d = Text[2].
void SetProduct(diagnosis::DiagnosisTask& task, ExerciseKind kind, const TBruchM& item) {
  SetFractionAnswer(task);
  const Text& a = item.Text[1];
  const Text& b = item.Text[5];
  const SecondFraction second = SecondFactor(kind, item);
  const Text& c = second.numerator;
  const Text& d = second.denominator;
  if (kind == ExerciseKind::Multiply) {
    task.task = FractionText(a, b) + u"·" + FractionText(c, d);
    // The rule gets the cross product ((a)·(d))/((b)·(c)): each numerator multiplied by the other
    // fraction's denominator.
    task.rules.emplace_back("bruch-ueberkreuz", std::vector<Text>{ProductsOver(a, d, b, c)});
    return;
  }
  task.task = Bracketed(FractionText(a, b)) + u":" + Bracketed(FractionText(c, d));
  // Two wrong divisions are tested. One turns the first fraction upside down, giving
  // ((b)·(c))/((a)·(d)). The other turns no fraction, giving ((a)·(c))/((b)·(d)).
  task.rules.emplace_back("bruch-falscher-kehrwert", std::vector<Text>{ProductsOver(b, c, a, d)});
  task.rules.emplace_back("bruch-nicht-kehrwert", std::vector<Text>{ProductsOver(a, c, b, d)});
}

// The numerators with their operators, each in brackets: ‹(3·x + 2·y) – (x – y)›.
Text LikeDenominatorsTask(const TBruchM& item) {
  Text task = Bracketed(item.Text[1]) + u" " + item.Op1 + u" " + Bracketed(item.Text[2]);
  // A third numerator, joined with the second operator Op2, is added only for items of three
  // fractions.
  if (item.Anzahl == 3) task += u" " + Text(1, item.Op2) + u" " + Bracketed(item.Text[3]);
  return task;
}

}  // namespace

// Takes the text between the first "(" and the last ")" and splits it at commas outside nested
// brackets, keeping the blanks. ‹kgV(6·x, 4·(x + 1)) =› gives "6·x" and " 4·(x + 1)". Without a
// bracket pair it gives no terms.
std::vector<Text> LcmTerms(TextView task) {
  std::vector<Text> terms;
  const std::size_t open = task.find(u'(');
  const std::size_t close = task.rfind(u')');
  if (open == TextView::npos || close == TextView::npos || close <= open) return terms;
  int depth = 0;
  Text term;
  for (const char16_t c : task.substr(open + 1, close - open - 1)) {
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    if (c == u',' && depth == 0) {
      terms.push_back(term);
      term.clear();
    } else {
      term += c;
    }
  }
  terms.push_back(term);
  return terms;
}

diagnosis::DiagnosisTask FractionDiagnosisTask(const FractionExercise& exercise,
                                               const TBruchM& item) {
  diagnosis::DiagnosisTask task;
  // Set for every kind before the switch; each case only adds its own layout, texts and rules.
  task.expected = ExpectedFieldTexts(exercise.kind, item);
  switch (exercise.kind) {
    case ExerciseKind::Domain:
      task.layout = diagnosis::FieldLayout::ExcludedValues;
      // Only the denominator decides the excluded values, so it alone is the task; the engine is
      // told the letter Var1.
      task.task = item.Text[4];
      task.variable = item.Var1;
      break;
    case ExerciseKind::Cancelling:
      SetFractionAnswer(task);
      task.task = FractionText(item.Text[1], item.Text[4]);
      task.rules.emplace_back("bruch-summanden-gekuerzt", SummandsCancelled);
      break;
    case ExerciseKind::Lcm:
      // The rules compare the answer with the terms; the task is the least common multiple.
      task.task = item.Loesung;
      task.terms = LcmTerms(item.Text[1]);
      task.form = diagnosis::AnswerForm::Product;
      task.rulesOnTask = true;
      task.orderRule = u"schreibe die Glieder der Klammern wie in der Angabe";
      task.factorOrderRule = u"schreibe die Zahl zuerst, die Faktoren wie in der Angabe";
      task.askedForm = u"schreibe das kgV als Produkt seiner Faktoren";
      task.rules.emplace_back("kgv-nicht-kleinstes", NotLeastCommonMultiple);
      task.rules.emplace_back("kgv-kein-vielfaches", NotACommonMultiple);
      break;
    case ExerciseKind::LikeDenominators:
      task.task = LikeDenominatorsTask(item);
      // Variants 1 and 3 are answered with a plain number, the others with an expanded sum of
      // terms.
      task.form = item.Variante == 1 || item.Variante == 3 ? diagnosis::AnswerForm::Number
                                                           : diagnosis::AnswerForm::Expanded;
      task.orderRule = u"ordne die Glieder wie in den Zählern";
      task.askedForm = u"fasse gleichartige Terme zusammen";
      task.rules.emplace_back("bruch-minus-klammer", diagnosis::SignsNotTurnedInMinusBracket);
      break;
    case ExerciseKind::Multiply:
    case ExerciseKind::Divide: SetProduct(task, exercise.kind, item); break;
    case ExerciseKind::DivideByMonomial:
      task.task = Bracketed(item.Text[1]) + u":" + Bracketed(item.Text[5]);
      task.form = diagnosis::AnswerForm::FactoredOut;
      task.rulesOnTask = true;
      task.orderRule = u"ordne sie nach fallenden Hochzahlen";
      task.factorOrderRule = u"schreibe die Zahl, die Potenz, dann die Klammer";
      task.askedForm = u"hebe heraus, was möglich ist";
      task.rules.emplace_back("bruch-nur-ein-glied-dividiert", OnlyOneTermDivided);
      break;
  }
  return task;
}

}  // namespace kalkora::fractions
