// The engine's parts for fractions, with tasks written by hand: factors of polynomials with
// whole coefficients, the form of a fraction equal to the expected one, a set of excluded
// values, faulty results written out by a topic, rules on the task of a factored answer, and
// the rules of last resort.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/diagnose.h"
#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_value.h"
#include "diagnosis/polynomial_factors.h"

namespace kalkora::diagnosis {
namespace {

// The fields are numerator and denominator, or a single field; a missing diagnosis gives "".
std::string CodeOf(const DiagnosisTask& task, std::vector<Text> fields) {
  const std::optional<Diagnosis> d = Diagnose(task, fields);
  return d ? d->code : "";
}

// The polynomial of a text, in a ring of the letters "xy".
struct Ring {
  PolynomialRing ring{u"xy"};
  Polynomial operator()(TextView text) const {
    const std::optional<ReadTerm> read = ReadExpression(text);
    EXPECT_TRUE(read) << Utf8FromText(text);
    const std::optional<Fraction> value = ValueOf(read->tree, ring);
    const std::optional<Polynomial> p = value ? AsPolynomial(*value) : std::nullopt;
    EXPECT_TRUE(p) << Utf8FromText(text);
    // A text that fails gives the zero polynomial, so later comparisons fail instead of stopping
    // the test.
    return p ? *p : Polynomial(ring);
  }
};

// WholeQuotient takes only whole coefficients: (6x^2–24)/(3x+6) = 6(x–2)(x+2)/(3(x+2)) = 2x–4 is
// accepted, 6x/4x = 3/2 is refused. ShareAFactor ignores a shared –1 and finds x+1 in both x^2–1
// and 3x+3. CommonTermFactor takes the gcd of the numbers and the lowest powers: 6x^2y and –4xy^3
// give 2xy.
TEST(PolynomialFactors, WholeNumbersDecideWhatDividesAndWhatIsShared) {
  const Ring p;
  EXPECT_TRUE(WholeQuotient(p(u"12x"), p(u"4x")));
  EXPECT_TRUE(*WholeQuotient(p(u"12x"), p(u"4x")) == p(u"3"));
  EXPECT_FALSE(WholeQuotient(p(u"6x"), p(u"4x")));  // 3/2 is no whole number
  EXPECT_FALSE(WholeQuotient(p(u"x^2+1"), p(u"x+1")));
  EXPECT_TRUE(WholeQuotient(p(u"6x^2–24"), p(u"3x+6")));
  EXPECT_TRUE(IsUnit(p(u"–1")));
  EXPECT_FALSE(IsUnit(p(u"2")));
  EXPECT_FALSE(IsUnit(p(u"x")));

  EXPECT_TRUE(ShareAFactor(p(u"2x"), p(u"4")));
  EXPECT_TRUE(ShareAFactor(p(u"x^2–1"), p(u"3x+3")));
  EXPECT_TRUE(ShareAFactor(p(u"xy"), p(u"y^2")));
  EXPECT_FALSE(ShareAFactor(p(u"–x"), p(u"–2")));  // –1 is no factor to cancel
  EXPECT_FALSE(ShareAFactor(p(u"x+1"), p(u"x–1")));
  EXPECT_FALSE(ShareAFactor(p(u"3"), p(u"0")));

  const std::optional<Polynomial> common = CommonTermFactor(p(u"6x^2y"), p(u"–4xy^3"));
  ASSERT_TRUE(common);
  EXPECT_TRUE(*common == p(u"2xy"));
  EXPECT_FALSE(CommonTermFactor(p(u"x+1"), p(u"x")));
}

// The two expected texts are numerator and denominator; askedForm is the form rule the hints can
// quote.
DiagnosisTask FractionTask(TextView task, TextView numerator, TextView denominator) {
  DiagnosisTask d;
  d.task = task;
  d.expected = {Text(numerator), Text(denominator)};
  d.layout = FieldLayout::Fraction;
  d.askedForm = u"hebe im Zähler und Nenner heraus";
  return d;
}

// (2x^2–2x)/(6x) cancels to (x–1)/3. Among the equal fractions, 2x–2 over 6 still shares 2 and
// x^2–x over 3x still shares x, while 1–x over –3 has its minus moved from the top to the bottom.
TEST(FractionForm, AnEqualFractionIsNamedByWhatItStillHas) {
  const DiagnosisTask task = FractionTask(u"(2·x^2 – 2·x)/(6·x)", u"x–1", u"3");
  EXPECT_EQ(CodeOf(task, {u"x–1", u"3"}), "");
  EXPECT_EQ(CodeOf(task, {u"2x–2", u"6"}), "bruch-nicht-gekuerzt");
  EXPECT_EQ(CodeOf(task, {u"x^2–x", u"3x"}), "bruch-nicht-gekuerzt");
  EXPECT_EQ(CodeOf(task, {u"1–x", u"–3"}), "bruch-vorzeichen-verschoben");
  EXPECT_EQ(CodeOf(task, {u"–x+1", u"–3"}), "bruch-vorzeichen-verschoben");
  EXPECT_EQ(CodeOf(task, {u"–1+x", u"3"}), "form-reihenfolge");
  EXPECT_EQ(CodeOf(task, {u"(x–1)", u"3·1"}), "form-andere-form");
  // (x–1)/(–3) is the negative of the expected value, so it is a sign error rather than a form.
  EXPECT_EQ(CodeOf(task, {u"x–1", u"–3"}), "vorzeichen");
  // A kind whose expected fraction keeps a common factor asks for none to be cancelled.
  const DiagnosisTask uncancelled = FractionTask(u"(2·x)/(4)", u"2x", u"4");
  // Since 2x/4 is expected uncancelled, the equal x/2 is a different form, not a missing
  // cancellation.
  EXPECT_EQ(CodeOf(uncancelled, {u"x", u"2"}), "form-andere-form");
}

// The task text is the denominator itself, the expected values are written comma-separated, and x
// is the variable they are values of.
DiagnosisTask Domain(TextView denominator, TextView expected) {
  DiagnosisTask d;
  d.task = denominator;
  d.expected = {Text(expected)};
  d.layout = FieldLayout::ExcludedValues;
  d.variable = u'x';
  return d;
}

// The order of the values does not count: "1,0" flips one sign of {0, –1}. A repeated value is a
// form fault, and a wrong value that is no flipped sign gets nothing.
TEST(ExcludedValues, AreComparedAsASet) {
  struct Case {
    const char16_t* denominator;
    const char16_t* expected;
    const char16_t* answer;
    const char* code;
  };
  const std::vector<Case> cases{
      {u"x^2 + x", u"0,–1", u"0,–1", ""},
      {u"x^2 + x", u"0,–1", u"0", "defmenge-wert-fehlt"},
      {u"x^2 + x", u"0,–1", u"–1", "defmenge-wert-fehlt"},
      {u"x^2 + x", u"0,–1", u"0,1", "defmenge-vorzeichen"},
      {u"x^2 + x", u"0,–1", u"1,0", "defmenge-vorzeichen"},
      {u"x^2 + x", u"0,–1", u"0,–1,2", "defmenge-zuviel"},
      {u"x^2 + x", u"0,–1", u"0,–1,–1", "form-andere-form"},
      {u"x^2 + x", u"0,–1", u"0,2", ""},
      {u"x^2 + x", u"0,–1", u"1", ""},
      {u"3·x + 5", u"–5/3", u"5/3", "defmenge-vorzeichen"},
      {u"3·x + 5", u"–5/3", u"5/–3", "bruch-vorzeichen-verschoben"},
      {u"3·x + 5", u"–5/3", u"–10/6", "bruch-nicht-gekuerzt"},
      {u"3·x + 5", u"–5/3", u"–3/5", ""},
      {u"3·x + 5", u"–5/3", u"–5/3,0", "defmenge-zuviel"},
      {u"3·x + 5", u"–5/3", u"–5/0", ""},
      {u"3·x + 5", u"–5/3", u"–5/", ""},
      {u"3·x + 5", u"–5/3", u",", ""},
      {u"5·x – 3·y", u"3y/5", u"–3y/5", "defmenge-vorzeichen"},
      {u"5·x – 3·y", u"3y/5", u"3y/5,y", "defmenge-zuviel"},
      {u"5·x – 3·y", u"3y/5", u"6y/10", "bruch-nicht-gekuerzt"},
      {u"5·x – 3·y", u"3y/5", u"3y/5,0/(7+z)", ""},
      {u"5·x – 3·y", u"3y/5", u"3y/5,x", ""},
      {u"4·(x + 2)·(x – 7)", u"–2,7", u"–2,–7", "defmenge-vorzeichen"},
      {u"4·(x + 2)·(x – 7)", u"–2,7", u"2,–7", "defmenge-vorzeichen"},
      {u"4·(x + 2)·(x – 7)", u"–2,7", u"7", "defmenge-wert-fehlt"},
      {u"4·(x + 2)·(x – 7)", u"–2,7", u"–2,7,–4", "defmenge-zuviel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(Domain(c.denominator, c.expected), {c.answer}), c.code)
        << Utf8FromText(c.denominator) << " answered " << Utf8FromText(c.answer);
  }
}

TEST(ExcludedValues, HintsQuoteTheValue) {
  const DiagnosisTask task = Domain(u"x – 4", u"4");
  EXPECT_EQ(Diagnose(task, u"–4")->hint,
            u"Tipp: Prüfe das Vorzeichen von „–4“: Aus x + 5 = 0 "
            u"folgt x = –5.");
  // The extra value 3 is quoted as one for which no denominator becomes 0.
  EXPECT_EQ(Diagnose(task, u"4,3")->hint,
            u"Tipp: Für „3“ wird kein Nenner 0. Ausgeschlossen sind nur die Werte, für die ein "
            u"Nenner 0 wird.");
}

TEST(FaultyResults, AreComparedWithTheAnswerLikeARulesOwn) {
  DiagnosisTask task = FractionTask(u"(2·x)/(3)·(5)/(7·y)", u"10x", u"21y");
  task.terms = {u"z"};  // a letter of the terms joins the ring
  task.rules = {{"ueberkreuz", std::vector<Text>{u"(2·x·7·y)/(3·5)"}},
                {"gleich", std::vector<Text>{u"(10·x)/(21·y)"}},  // never proves: it is right
                {"mit-z", std::vector<Text>{u"z"}}};
  // Multiplying crosswise gives (2x·7y)/(3·5) = 14xy/15, which matches the first faulty result.
  EXPECT_EQ(CodeOf(task, {u"14xy", u"15"}), "ueberkreuz");
  // z belongs to the ring only because task.terms names it, so z/1 can match the third rule.
  EXPECT_EQ(CodeOf(task, {u"z", u"1"}), "mit-z");
  EXPECT_EQ(CodeOf(task, {u"10x", u"21y"}), "");
  EXPECT_EQ(CodeOf(task, {u"11x", u"21y"}), "koeffizient");
}

// Keeps the task's numerator and doubles its denominator, so the faulty result is half of the
// task's value.
bool Halved(const RuleCheck& check) {
  return check.proves(
      Fraction{check.sourceValue().numerator,
               check.sourceValue().denominator * Polynomial::Constant(check.ring(), 2)});
}

// The task (6x^2 + 3x):(3x) is 2x + 1, so halving it gives x + 1/2.
TEST(FaultyResults, StartFromTheTaskWhenAFactoredAnswerAsksSo) {
  DiagnosisTask task;
  task.task = u"(6·x^2 + 3·x):(3·x)";
  task.expected = {u"2x+1"};
  task.form = AnswerForm::FactoredOut;
  task.rules = {{"halbiert", Halved}};
  EXPECT_EQ(CodeOf(task, {u"x+1"}), "");  // from the learner's product: x + 1 halved is no task
  task.rulesOnTask = true;
  // With rulesOnTask set, the rule starts from the task, and x+1/2 and (2x+1):2 both equal half of
  // 2x+1.
  EXPECT_EQ(CodeOf(task, {u"x+1/2"}), "halbiert");  // the value counts, not how it is written
  EXPECT_EQ(CodeOf(task, {u"(2x+1):2"}), "halbiert");
}

// Proves its case whenever the numerator of the value it is checked against has exactly one term.
bool AnyOneTerm(const RuleCheck& check) { return check.target().numerator.termCount() == 1; }

// A last rule is tried only after the general rules name nothing. 7h^3 differs from +5h in both
// the number and the exponent, so only the last rule names it. 7h^3+1 has two terms and stays
// unnamed.
TEST(LastRules, NameOnlyWhatTheGeneralRulesLeave) {
  DiagnosisTask task;
  task.task = u"(35·h^2):(7·h)";
  task.expected = {u"+5h"};
  task.askedForm = u"schreibe das Vorzeichen mit";
  task.lastRules = {{"irgendein-glied", AnyOneTerm}};
  EXPECT_EQ(CodeOf(task, {u"+5h"}), "");
  EXPECT_EQ(CodeOf(task, {u"5h"}), "form-andere-form");
  EXPECT_EQ(Diagnose(task, u"5h")->hint,
            u"Dein Ergebnis ist gleichwertig, aber nicht in der verlangten Form: schreibe das "
            u"Vorzeichen mit.");
  EXPECT_EQ(CodeOf(task, {u"–5h"}), "vorzeichen");
  EXPECT_EQ(CodeOf(task, {u"5h^2"}), "hochzahl");
  EXPECT_EQ(CodeOf(task, {u"7h^3"}), "irgendein-glied");
  EXPECT_EQ(CodeOf(task, {u"7h^3+1"}), "");
}

}  // namespace
}  // namespace kalkora::diagnosis
