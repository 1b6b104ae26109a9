/*
 * Answers the fraction window's per-kind questions from one table of captions and instructions and
 * from the item's variant, letters and level. SelectedFractionExercise turns the main window's
 * selection into a kind and a level, and Caption and the instruction functions read that kind's
 * row of Kinds. AcceptedKeys, ExpectedFieldTexts and IsRightAnswer decide the answer fields.
 * HasFractionAnswer splits the kinds into one-field rows and numerator-and-denominator rows.
 */
#include "topics/fractions/items/fraction_exercise.h"

#include <array>

#include "base/selection.h"
#include "base/shared_functions.h"
#include "terms/fraction_parts.h"
#include "terms/term_exponents.h"
#include "topics/fractions/items/answer_rules.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

constexpr char16_t kDigits[] = u"0123456789";

struct KindTexts {
  const char16_t* name;  // the caption after "Übungsbeispiele: Bruchterme – "
  bool levelInCaption;
  const char16_t* instruction;
  const char16_t* changeInstruction;  // null: the instruction
};

constexpr char16_t kEnterOrClick[] =
    u"drücke die Enter–Taste oder klicke mit der Maus ins nächste Feld!";

// Indexed by kind − 1.
const std::array<KindTexts, 7>& Kinds() {
  // The array holds raw pointers, so the texts joined at run time are static locals of the lambda,
  // and their c_str() stays valid as long as the array. The lambda runs once, on the first call.
  static const std::array<KindTexts, 7> kinds = [] {
    static const Text domain = Text(
                                   u"Welche Werte (bei 2 Werten durch Beistrich trennen) darf "
                                   u"die Variable nicht annehmen?\nGib diese ein, ") +
                               kEnterOrClick;
    static const Text lcm = Text(
                                u"Zerlege die Terme in Faktoren, wenn nötig und ermittle das "
                                u"kgV.\nGib dieses ein, ") +
                            kEnterOrClick;
    static const Text like =
        Text(u"Addiere bzw. subtrahiere die Zähler.\nGib das Ergebnis ein, ") + kEnterOrClick;
    static const Text byMonomial = Text(
                                       u"Ermittle das Ergebnis der Division und hebe heraus, "
                                       u"wenn möglich.\nGib das Ergebnis ein, ") +
                                   kEnterOrClick;
    constexpr const char16_t* cancelling =
        u"Hebe im Zähler und Nenner heraus und gib den gekürzten Term ein.\n"
        u"Verwende Klammern, wenn nötig.\n"
        u"Drücke die Schaltfläche \"Prüfen\", um dein Ergebnis zu kontrollieren.";
    constexpr const char16_t* cancellingChanged =
        u"Hebe im Zähler und Nenner heraus und gib den gekürzten Term ein.\n"
        u"Verwende Klammern, wenn nötig.\n"
        u"Drücke die Schaltfläche \"Prüfen\" um dein Ergebnis zu kontrollieren.";
    constexpr const char16_t* product =
        u"Hebe im Zähler und Nenner heraus, wenn möglich und gib den gekürzten Term ein "
        u"(Herausheben).\n"
        u"Drücke die Schaltfläche \"Prüfen\", um dein Ergebnis zu kontrollieren.";
    constexpr const char16_t* productChanged =
        u"Hebe im Zähler und Nenner heraus und gib den gekürzten Term ein.\n"
        u"Drücke die Schaltfläche \"Prüfen\" um dein Ergebnis zu kontrollieren.";
    return std::array<KindTexts, 7>{{
        {u"Definitionsmenge", false, domain.c_str(), nullptr},
        {u"Kürzen", false, cancelling, cancellingChanged},
        {u"kleinstes gemeinsames Vielfaches (kgV)", false, lcm.c_str(), nullptr},
        {u"Addieren/Subrahieren mit gleichnamigem Nenner", true, like.c_str(), nullptr},
        {u"Multiplizieren", true, product, productChanged},
        {u"Dividieren", true, product, nullptr},
        {u"Dividieren durch eingliedrige Terme (Stufe 1)", false, byMonomial.c_str(), nullptr},
    }};
  }();
  return kinds;
}

const KindTexts& TextsOf(ExerciseKind kind) {
  // Kind numbers start at 1, so Cancelling, number 2, reads row 1.
  return Kinds()[static_cast<std::size_t>(KindNumber(kind) - 1)];
}

bool Between(int value, int low, int high) { return low <= value && value <= high; }

// The keys of the kgV answers: the two letters, digits, and by variant "^" for powers, or
// brackets and signs for binomial factors, or both.
Text LcmKeys(const TBruchM& item) {
  // Every variant gets both letters and the digits. The rest is added by exclusion, so a variant
  // in neither list gets brackets, signs and "^".
  Text keys{item.Var1, item.Var2};
  keys += kDigits;
  const int v = item.Variante;
  const bool powers = v == 1 || v == 2 || v == 8;
  const bool binomials = v == 3 || v == 5 || v == 6 || v == 7;
  // Variant 2 thus accepts letters, digits and "^"; variant 5 accepts letters, digits and "()+–".
  if (!powers) keys += u"()+–";
  // Variant 4 (‹x^3·y^2·(x + y)›) needs what variant 9 needs: powers and binomials.
  if (!binomials) keys += u'^';
  return keys;
}

Text ProductKeys(int level, const TBruchM& item) {
  Text keys{item.Var1};
  const int v = item.Variante;
  // Level 1 adds letters: a second one, two more for variant 2, and "^" for variant 3, but no
  // brackets or signs. Levels 2 and 3 always get brackets and signs; only variants 4 and 5 of
  // level 3 get a second letter.
  if (level == 1) {
    keys += item.Var2;
    if (v == 2) keys += {item.Var3, item.Var4};
    if (v == 3) keys += u'^';
  } else {
    if (level == 3 && (v == 4 || v == 5)) keys += item.Var2;
    keys += u"()+–";
  }
  return keys + kDigits;
}

}  // namespace

FractionExercise SelectedFractionExercise() {
  FractionExercise exercise;
  const int kind = selection::selFractionExercise;
  // Out-of-range values leave the defaults (the domain at level 1), so any selection yields a
  // valid exercise.
  if (Between(kind, 1, 7)) exercise.kind = static_cast<ExerciseKind>(kind);
  if (Between(selection::selLevel, 1, 3)) exercise.level = selection::selLevel;
  return exercise;
}

int KindNumber(ExerciseKind kind) { return static_cast<int>(kind); }

Text Caption(const FractionExercise& exercise) {
  const KindTexts& texts = TextsOf(exercise.kind);
  Text caption = u"Übungsbeispiele: Bruchterme – ";
  caption += texts.name;
  if (texts.levelInCaption) caption += u" (Stufe " + IntText(exercise.level) + u")";
  return caption;
}

Text Instruction(ExerciseKind kind) { return TextsOf(kind).instruction; }

Text ChangeInstruction(ExerciseKind kind) {
  const KindTexts& texts = TextsOf(kind);
  // A null changeInstruction falls back to the instruction, so only cancelling and multiplying
  // carry a second text.
  return texts.changeInstruction != nullptr ? texts.changeInstruction : texts.instruction;
}

bool HasFractionAnswer(ExerciseKind kind) {
  return kind == ExerciseKind::Cancelling || kind == ExerciseKind::Multiply ||
         kind == ExerciseKind::Divide;
}

int AnswerFieldCount(ExerciseKind kind) { return HasFractionAnswer(kind) ? 2 : 1; }

Text AcceptedKeys(const FractionExercise& exercise, const TBruchM& item) {
  const int v = item.Variante;
  Text keys;
  switch (exercise.kind) {
    case ExerciseKind::Domain:
      // Domain values take digits, a bar and a minus. Variants 10–17 add the second letter
      // (‹–3y›), and variants 18–25 add the comma between their two values.
      keys = Text(kDigits) + u"/–";
      if (Between(v, 10, 17)) keys += item.Var2;
      if (Between(v, 18, 25)) keys += u',';
      return keys;
    case ExerciseKind::Cancelling:
      keys = Text(1, item.Var1);
      if (Between(v, 3, 5)) keys += item.Var2;
      keys += Text(kDigits) + u"/+^–";
      // Variants 5 and 6 take out what their numerator keeps (‹2·(x^3 + 2)›).
      if (Between(v, 5, 12)) keys += u"()";
      return keys;
    case ExerciseKind::Lcm: return LcmKeys(item);
    case ExerciseKind::LikeDenominators:
      // Variants 2 and 4 are answered with letter sums in up to three letters; the other variants
      // are answered with a signed number, so only digits and the minus.
      if (v == 2 || v == 4) return Text{item.Var1, item.Var2, item.Var3} + u"+–" + kDigits;
      return Text(kDigits) + u"–";
    case ExerciseKind::Multiply:
    case ExerciseKind::Divide: return ProductKeys(exercise.level, item);
    case ExerciseKind::DivideByMonomial:
      // The factored answers (‹2·x^3·(3·x^2 + 1)›) need brackets.
      return Text(1, item.Var1) + u"+–^()" + kDigits;
  }
  return keys;
}

std::vector<Text> ExpectedFieldTexts(ExerciseKind kind, const TBruchM& item) {
  if (!HasFractionAnswer(kind)) return {ExpectedOneFieldText(item.Loesung)};
  const std::size_t bar = item.Antwort.find(u'/');
  // Split at the first "/": ‹x^2/3› gives "x^2" and "3". An Antwort without a bar is expected
  // whole in the numerator field, with an empty denominator.
  if (bar == Text::npos) return {item.Antwort, Text()};
  return {item.Antwort.substr(0, bar), item.Antwort.substr(bar + 1)};
}

bool IsRightAnswer(ExerciseKind kind, const TBruchM& item, const std::vector<Text>& typed) {
  // Checked before the switch, because the fraction kinds read typed[1].
  if (typed.size() < static_cast<std::size_t>(AnswerFieldCount(kind))) return false;
  switch (kind) {
    case ExerciseKind::Domain: return IsRightDomainAnswer(typed[0], item.Loesung);
    case ExerciseKind::Cancelling:
    case ExerciseKind::Multiply:
    case ExerciseKind::Divide: return IsRightFractionAnswer(typed[0], typed[1], item.Antwort);
    case ExerciseKind::Lcm:
    case ExerciseKind::LikeDenominators:
    case ExerciseKind::DivideByMonomial: return IsRightOneFieldAnswer(typed[0], item.Loesung);
  }
  return false;
}

Text MonomialDivisionTask(const TBruchM& item) {
  Text task = u"(";
  task += item.Text[1];
  task += u") : ";
  task += item.Text[5];
  task += u" = ";
  return task;
}

SecondFraction SecondFactor(ExerciseKind kind, const TBruchM& item) {
  if (kind == ExerciseKind::Divide) return {u":", item.Text[6], item.Text[2]};
  return {Text(1, item.Op1), item.Text[2], item.Text[6]};
}

Text SolutionText(ExerciseKind kind, const TBruchM& item) {
  const Text solution = JoinExponentDigits(item.Loesung);
  // Only a fraction answer's "/" is a fraction bar: a domain value ‹–5/3› is one number.
  return HasFractionAnswer(kind) ? OneLineFraction(solution) : solution;
}

}  // namespace kalkora::fractions
