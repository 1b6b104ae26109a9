// The entry point with tasks written by hand: the form rules, the general rules, the order of
// the rules, fraction answers and formulas with gaps, and what gets no diagnosis at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/diagnose.h"
#include "diagnosis/expression_rewrite.h"

namespace kalkora::diagnosis {
namespace {

// Builds a task with one expected field and fixed order, factor-order and form rules, so that the
// hints checked below have rule texts to quote.
DiagnosisTask TaskOf(TextView task, TextView expected, AnswerForm form) {
  DiagnosisTask d;
  d.task = task;
  d.expected = {Text(expected)};
  d.form = form;
  d.orderRule = u"ordne sie nach fallenden Hochzahlen";
  d.factorOrderRule = u"ordne die Variablen alphabetisch";
  d.askedForm = u"multipliziere aus";
  return d;
}

// Turns "no diagnosis" into an empty code, so a table row with "" is compared like any other code.
std::string CodeOf(const DiagnosisTask& task, TextView answer) {
  const std::optional<Diagnosis> diagnosis = Diagnose(task, answer);
  return diagnosis ? diagnosis->code : "";
}

// One row of the table: the task text, the expected answer, the form it must take, the learner's
// answer and the code it should get.
struct Case {
  const char16_t* task;
  const char16_t* expected;
  AnswerForm form;
  const char16_t* answer;
  const char* code;  // "" for no diagnosis
};

// Short names that keep each table row on one line.
constexpr auto kNumber = AnswerForm::Number;
constexpr auto kExpanded = AnswerForm::Expanded;
constexpr auto kProduct = AnswerForm::Product;
constexpr auto kFactoredOut = AnswerForm::FactoredOut;

// A code is given only when the answer differs from the expected one in a single way. For example,
// "–10b+6a" has the value of 6a–10b and differs only in order, so it gets form-reihenfolge.
// "7a+10b" differs in both a number and a sign, so it gets nothing. A correct answer, an
// unreadable one and a division by zero also get nothing.
TEST(Diagnose, NamesTheOneThingThatDiffers) {
  const std::vector<Case> cases{
      // Equal in value, written otherwise.
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"–10b+6a", "form-reihenfolge"},
      {u"(b + 4)^2", u"b^2+8b+16", kExpanded, u"(b+4)^2", "form-andere-form"},
      {u"(b + 4)^2", u"b^2+8b+16", kExpanded, u"b^2+4b+4b+16", "form-andere-form"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"4(6e–4w)", "herausheben-unvollstaendig"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"(24e–16w)", "herausheben-unvollstaendig"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"24e–16w", "form-andere-form"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"16(1.5e–w)", ""},
      {u"–18·t + 42·r", u"–6(3t–7r)", kFactoredOut, u"6(–3t+7r)", "herausheben-unvollstaendig"},
      {u"–18·t + 42·r", u"–6(3t–7r)", kFactoredOut, u"(3t–7r)(–6)", "form-andere-form"},
      {u"7·w^5 + 7·w^3", u"7w^3(w^2+1)", kFactoredOut, u"7w(w^4+w^2)",
       "herausheben-unvollstaendig"},
      {u"(4·q + 8·i)·9·t", u"9(4q+8i)t", kFactoredOut, u"36(q+2i)t", "form-andere-form"},
      {u"y^2 + 4·y + 4", u"(y+2)^2", kProduct, u"(2+y)^2", "form-reihenfolge"},
      {u"y^2 + 4·y + 4", u"(y+2)^2", kProduct, u"(y+2)(y+2)", "form-andere-form"},
      // One sign, number, exponent; terms left out.
      {u"2·t – 4·t", u"16", kNumber, u"–16", "vorzeichen"},
      {u"2·t – 4·t", u"16", kNumber, u"17", ""},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a+10b", "vorzeichen"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"–6a+10b", "vorzeichen"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"7a–10b", "koeffizient"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a^2–10b", "hochzahl"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a", "glied-fehlt"},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"7a+10b", ""},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a–10b+1", ""},
      {u"(b + 4)^2", u"b^2+8b+16", kExpanded, u"b^2+8b+15", "koeffizient"},
      {u"(b + 4)^2", u"b^2+8b+16", kExpanded, u"16+8b+b^3", "hochzahl"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"8(3e+2w)", "vorzeichen"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"8(3e–3w)", "koeffizient"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"8(3e)", "glied-fehlt"},
      {u"24·e – 16·w", u"8(3e–2w)", kFactoredOut, u"4(3e+2w)", ""},
      {u"x^2 – 9", u"(x+3)(x–3)", kProduct, u"(x+3)(x–3)^2", "hochzahl"},
      {u"5·x^3", u"5x^3", kExpanded, u"5x^4", "hochzahl"},
      {u"5·x^3", u"5x^3", kExpanded, u"5x", "hochzahl"},
      {u"5·x^3", u"5x^3", kExpanded, u"6x^3", "koeffizient"},
      // Nothing to read, nothing wrong.
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a-10b", ""},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a–10b", ""},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"6a––10b", ""},
      {u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded, u"", ""},
      {u"(b + 4)^2", u"b^2+8b+16", kExpanded, u"(b+4)/0", ""},
  };
  // The failure message names the task and the answer in UTF-8, so a failing row can be found
  // among the rest.
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(TaskOf(c.task, c.expected, c.form), c.answer), c.code)
        << Utf8FromText(c.task) << " answered " << Utf8FromText(c.answer);
  }
}

// The sign and number hints quote the learner's term without its sign ("10b" for "+10b"). The
// order hint ends with the task's order rule for a sum of terms and with its factor-order rule for
// a product of letters. The factored-out hint quotes the bracket that still has a common factor:
// –6e+4w still shares 2.
TEST(Diagnose, HintsQuoteTheTermAndNameTheKindsRules) {
  const DiagnosisTask task = TaskOf(u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded);
  EXPECT_EQ(Diagnose(task, u"6a+10b")->hint, u"Tipp: Prüfe das Vorzeichen von „10b“.");
  EXPECT_EQ(Diagnose(task, u"7a–10b")->hint, u"Tipp: Prüfe die Zahl in „7a“.");
  EXPECT_EQ(Diagnose(task, u"–10b+6a")->hint,
            u"Dein Ergebnis ist gleichwertig, aber die Glieder stehen in einer anderen "
            u"Reihenfolge als verlangt: ordne sie nach fallenden Hochzahlen.");
  const DiagnosisTask product = TaskOf(u"o·o·z·z·z·z", u"o^2z^4", kExpanded);
  EXPECT_EQ(Diagnose(product, u"z^4o^2")->hint,
            u"Dein Ergebnis ist gleichwertig, aber die Faktoren stehen in einer anderen "
            u"Reihenfolge als verlangt: ordne die Variablen alphabetisch.");
  const DiagnosisTask factored = TaskOf(u"24·e – 16·w", u"8(3e–2w)", kFactoredOut);
  EXPECT_EQ(Diagnose(factored, u"–4(–6e+4w)")->hint,
            u"Dein Ergebnis ist gleichwertig, aber in „(–6e+4w)“ steckt noch ein gemeinsamer "
            u"Faktor: hebe heraus, was möglich ist.");
}

// A topic rule that proves its case whenever its faulty result, 2·(task), is the answer.
bool Doubled(const RuleCheck& check) {
  // Multiplies the whole task tree, as one group, by 2. For 3·a + 2·a that is 2·(3·a + 2·a), worth
  // 10a, so the answer "10a" proves the rule.
  Node doubled = ProductNode({NumberNode(2), GroupNode(check.source())});
  return check.proves(doubled);
}
// A rule whose faulty result is the right one: it must never prove anything.
bool Unchanged(const RuleCheck& check) { return check.proves(check.source()); }

// Topic rules are tried after the form checks and before the general ones. "10a" is the doubled
// 5a, so verdoppelt wins. "–5a" is no doubled task, so the general sign rule names it. Unchanged
// is also listed, but its result equals the right answer, so it never gets the code.
TEST(Diagnose, TopicRulesComeAfterTheFormAndBeforeTheGeneralRules) {
  DiagnosisTask task = TaskOf(u"3·a + 2·a", u"5a", kExpanded);
  task.rules = {{"verdoppelt", Doubled}, {"unveraendert", Unchanged}};
  EXPECT_EQ(CodeOf(task, u"10a"), "verdoppelt");
  EXPECT_EQ(CodeOf(task, u"a5"), "");  // cannot be read
  EXPECT_EQ(CodeOf(task, u"–5a"), "vorzeichen");
  // A task the topic read otherwise than its expected answer proves nothing: only the general
  // rules compare the answer with the expected one.
  task.task = u"3·a + 3·a";
  // 3·a + 3·a is worth 6a while the expected answer stays 5a, so the topic rules are skipped. 12a
  // is then compared with 5a by the general rules and differs in the number only.
  EXPECT_EQ(CodeOf(task, u"12a"), "koeffizient");
  // Rules run backwards for a product: the learner's product, faultily multiplied out,
  // equals the task.
  DiagnosisTask backwards = TaskOf(u"10·x + 10", u"10(x+1)", kFactoredOut);
  backwards.rules = {{"verdoppelt", Doubled}};
  // Run backwards, 5(x+1) doubled is 10(x+1) = 10x + 10, which is the task itself, so the rule
  // proves its case on the learner's product.
  EXPECT_EQ(CodeOf(backwards, u"5(x+1)"), "verdoppelt");
}

// The two fields are numerator and denominator. Their quotient is judged first as one value, then
// each field is compared on its own.
TEST(Diagnose, AFractionIsJudgedAsOneValueAndItsFieldsOneByOne) {
  DiagnosisTask task = TaskOf(u"(15·y^4)/(30)", u"y^4", kExpanded);
  task.expected = {u"y^4", u"2"};
  task.layout = FieldLayout::Fraction;
  const auto code = [&](std::vector<Text> fields) {
    const std::optional<Diagnosis> d = Diagnose(task, fields);
    return d ? d->code : "";
  };
  EXPECT_EQ(code({u"y^4", u"2"}), "");
  // 2y^4/4 equals y^4/2, but its fields still share a factor 2, so the fraction is named as not
  // cancelled.
  EXPECT_EQ(code({u"2y^4", u"4"}), "bruch-nicht-gekuerzt");
  // With the numerator right and only the denominator's number off, the general rules name the
  // coefficient.
  EXPECT_EQ(code({u"y^4", u"3"}), "koeffizient");
  EXPECT_EQ(code({u"y^5", u"2"}), "hochzahl");
  // Both fields are wrong, two differences at once, so nothing is named.
  EXPECT_EQ(code({u"y^5", u"3"}), "");
  // A zero denominator gets no diagnosis, and neither does a wrong count of fields.
  EXPECT_EQ(code({u"y^4", u"0"}), "");
  EXPECT_EQ(code({u"y^4"}), "");  // a row of two fields answered with one
}

// Gaps are marked with # in the task text. formulaPieces are the fixed texts around them, one more
// piece than there are gaps, and each gap is compared with its own expected entry.
TEST(Diagnose, AFormulaWithGapsLooksAtEachWrongGap) {
  DiagnosisTask task;
  task.task = u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81";
  task.layout = FieldLayout::Gaps;
  task.formulaPieces = {u"(8·t + ", u")^2 = 64·t^2 + ", u" + 81"};
  task.expected = {u"9", u"144t"};
  task.orderRule = u"schreibe sie wie in der Formel";
  const auto code = [&](std::vector<Text> gaps) {
    const std::optional<Diagnosis> d = Diagnose(task, gaps);
    return d ? d->code : "";
  };
  EXPECT_EQ(code({u"9", u"144t"}), "");
  EXPECT_EQ(code({u"9", u"t144"}), "");
  EXPECT_EQ(code({u"9", u"–144t"}), "vorzeichen");
  EXPECT_EQ(code({u"10", u"144t"}), "koeffizient");
  EXPECT_EQ(code({u"9", u"144t^2"}), "hochzahl");
  EXPECT_EQ(code({u"x", u"144t"}), "");
  // A gap right in value, written otherwise; the first wrong gap is the one named.
  task.expected = {u"9", u"144t"};
  task.formulaPieces = {u"(8·t + ", u")^2 = 64·t^2 + ", u" + 81"};
  // "8+1" is worth 9 but written otherwise, so the first gap is named for its form.
  EXPECT_EQ(code({u"8+1", u"144t"}), "form-andere-form");
  // Both gaps have a wrong sign; only the first wrong gap is judged, and its code is vorzeichen.
  EXPECT_EQ(code({u"–9", u"–144t"}), "vorzeichen");
  // Without its pieces the task is no formula.
  task.formulaPieces.pop_back();
  // Two pieces for two gaps do not make a formula, so even a plain coefficient error goes unnamed.
  EXPECT_EQ(code({u"10", u"144t"}), "");
}

// The hyphen, the en dash and the minus sign U+2212 are all read as minus, so each writing below
// gets the same result as the en dash.
TEST(Diagnose, MinusIsEitherDash) {
  const DiagnosisTask task = TaskOf(u"4·a – 7·b + 2·a – 3·b", u"6a–10b", kExpanded);
  EXPECT_EQ(CodeOf(task, u"6a-10b"), "");
  EXPECT_EQ(CodeOf(task, u"-10b+6a"), "form-reihenfolge");
  EXPECT_EQ(CodeOf(task, u"6a−10b"), "");
}

}  // namespace
}  // namespace kalkora::diagnosis
