// Adding and subtracting powers: like powers, one written as a power of a product (level 1),
// collecting a polynomial in one letter (level 2), and removing brackets (level 3).

#include <array>
#include <cstdlib>

#include "base/random.h"
#include "base/random_signs.h"
#include "base/shared_functions.h"
#include "terms/evaluate_term_text.h"
#include "terms/term_letters.h"
#include "topics/powers/items/power_generator_support.h"
#include "topics/powers/items/power_generators.h"
#include "topics/powers/items/power_text.h"

namespace kalkora::powers {
namespace {

// Multiplies by `base` `exponent` times, so an exponent of 0 or below gives 1. For example
// IntPower(−3, 3) = −27.
int IntPower(int base, int exponent) {
  int value = 1;
  for (int i = 0; i < exponent; ++i) value *= base;
  return value;
}

// A signed number in display form: "–4" for −4.
Text SignedNumber(int value) {
  return value < 0 ? Text(u"–").append(IntText(-value)) : IntText(value);
}

// Any character other than '+' counts as minus.
int SignValue(char16_t sign) { return sign == u'+' ? 1 : -1; }

// The internal-form operator of a sign character.
Text InternalJoint(char16_t sign) { return sign == u'+' ? Text(u" + ") : Text(u" - "); }

// The value of an internal-form sum in which the placeholders p, q, r stand for powers.
int SumValue(TextView expression, int p, int q, int r) {
  // Evaluation yields 0 when the text does not parse to an integer. With one placeholder set to 1
  // and the others to 0, the sum gives that power's net coefficient plus any constant term.
  const Text substituted = SubstituteLetters3(expression, u'p', u'q', u'r', p, q, r);
  return TextInt(EvaluateTermText(substituted, u'x', 0)).value_or(0);
}

}  // namespace

void GenAddSub1(int item) {
  TPotenz& record = FreshItem(item);
  const int variant = Random(3) + 1;
  const char16_t letter = RandomLetter();
  // Only Vz[1] is read here, as the sign between the two summands.
  DrawRandomSigns(7, u'–');
  const char16_t sign = Vz[1];
  const int direction = SignValue(sign);
  const Text base = Marked(Text(1, letter), u'#');

  int s = 0;
  int t = 0;
  int r = 0;
  const auto drawBaseAndExponent = [&] {
    s = Random(4) + 2;
    r = Random(4) + 2;
  };
  if (variant != 3) {
    // For variants 1 and 2, s and r are redrawn until s^r stays below 100. For example 5^3 = 125
    // is rejected and 4^3 = 64 is kept.
    do drawBaseAndExponent();
    while (IntPower(s, r) >= 100);
  } else {
    // Two different bases −5 … 4 (neither 0 nor ±1), both powers below 100. The exponent is
    // drawn with them: with r = 5 no two such bases exist.
    const auto fits = [&] {
      // Bases of equal size and opposite sign, such as 3 and −3, are rejected too. The limit is
      // checked on |s|^r, so a negative base is bounded by its size.
      return s != 0 && t != 0 && std::abs(s) != 1 && std::abs(t) != 1 &&
             std::abs(s) != std::abs(t) && IntPower(std::abs(s), r) < 100 &&
             IntPower(std::abs(t), r) < 100;
    };
    do {
      r = Random(4) + 2;
      s = Random(10) - 5;
      t = Random(10) - 5;
    } while (!fits());
  }

  const Text exponent = Marked(IntText(r), u'_');
  const auto powerOfProduct = [&](int number) {
    return Text(u"(")
        .append(SignedNumber(number))
        .append(u"·")
        .append(base)
        .append(u")^")
        .append(exponent);
  };
  // `multiple` is used only by variants 1 and 2, where s is at least 2, so s needs no sign.
  const Text multiple = IntText(s).append(u"·").append(base).append(u"^").append(exponent);
  Text task;
  int coefficient = 0;
  switch (variant) {
    case 1:
      task = powerOfProduct(s).append(SignJoint(sign)).append(multiple);
      // With s = 3, r = 2 and sign '+': 9 + 3 = 12, giving 12·x^2.
      coefficient = IntPower(s, r) + direction * s;
      break;
    case 2:
      task = Text(multiple).append(SignJoint(sign)).append(powerOfProduct(s));
      coefficient = s + direction * IntPower(s, r);
      break;
    default:
      task = powerOfProduct(s).append(SignJoint(sign)).append(powerOfProduct(t));
      // With s = −2, t = 3, r = 3 and sign '–': −8 − 27 = −35.
      coefficient = IntPower(s, r) + direction * IntPower(t, r);
      break;
  }

  record.Text[0] = task;
  record.Text[2] = CollectedSum({{coefficient, Text(base).append(u"^").append(exponent)}});
  WriteDisplayAndAnswer(record, record.Text[0], record.Text[2]);
  SetLetters(record, {letter});
  record.Feldbreite = 150;
  record.Variante = variant;
}

void GenAddSub2(int item) {
  // One character per summand: "#" cubic, "_" square, "~" linear, "$" constant.
  static constexpr std::array<const char16_t*, 12> kPatterns{
      u"#_~$#_~$", u"#_~#_~$", u"#_~#_~",  u"#_~$_~$", u"#_~$#_$", u"#_~$#~$",
      u"#_~$#_$",  u"#_~$#~$", u"#_~$_~$", u"#_$#~$",  u"#_~$_$",  u"#_~$~$"};

  TPotenz& record = FreshItem(item);
  // Variante records the pattern index plus 1, so it runs from 1 to 12.
  const int pattern = Random(12);
  Text rest = kPatterns[static_cast<std::size_t>(pattern)];
  Text order;
  // Each pass takes one random character out of `rest`, which shuffles the pattern: the order of
  // the summands is random, but the count of each kind stays the same.
  while (!rest.empty()) {
    const auto taken = static_cast<std::size_t>(Random(static_cast<int>(rest.size())));
    order.push_back(rest[taken]);
    rest.erase(taken, 1);
  }
  char16_t letter = RandomLetter();
  while (letter == u'a' || letter == u'b' || letter == u'c') letter = RandomLetter();
  // One sign is drawn per summand. The first summand is always taken as '+', and summand i (from 1
  // on) uses Vz[i + 1].
  DrawRandomSigns(static_cast<int>(order.size()), u'–');

  const Text cubic = Marked(PowerMarkup(letter, 3), u'#');
  const Text square = Marked(PowerMarkup(letter, 2), u'_');
  const Text linear = Marked(PowerMarkup(letter, 1), u'~');
  std::array<int, 4> collected{};  // cubic, square, linear, constant
  Text task;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int coefficient = Random(9) + 1;
    const char16_t sign = i == 0 ? u'+' : Vz[i + 1];
    if (i > 0) task.append(SignJoint(sign));
    // Kind 3 is the constant ('$'), which the default branch writes as a bare number.
    std::size_t kind = 3;
    switch (order[i]) {
      case u'#':
        kind = 0;
        task.append(CoefficientTimes(coefficient, cubic));
        break;
      case u'_':
        kind = 1;
        task.append(CoefficientTimes(coefficient, square));
        break;
      case u'~':
        kind = 2;
        task.append(CoefficientTimes(coefficient, linear));
        break;
      default: task.append(IntText(coefficient)); break;
    }
    // Signed coefficients add up per kind, so +3·x^3 and –5·x^3 give −2 for the cubic term.
    collected[kind] += SignValue(sign) * coefficient;
  }

  record.Text[0] = task;
  record.Text[2] = CollectedSum(
      {{collected[0], cubic}, {collected[1], square}, {collected[2], linear}, {collected[3], {}}});
  WriteDisplayAndAnswer(record, record.Text[0], record.Text[2]);
  SetLetters(record, {letter});
  record.Feldbreite = 200;
  record.Variante = pattern + 1;
}

void GenAddSub3(int item) {
  TPotenz& record = FreshItem(item);
  const int variant = Random(3) + 1;
  std::array<int, 9> c{};  // c[1] … c[8]
  // Coefficients are drawn from 1 to 4.
  for (std::size_t i = 1; i < c.size(); ++i) c[i] = Random(4) + 1;
  int e1 = 0;
  int e2 = 0;
  int e3 = 0;
  // The exponents are redrawn until they strictly descend, for example 5, 3, 1. Only variant 3
  // uses e3.
  do {
    e1 = Random(5) + 1;
    e2 = Random(5) + 1;
    e3 = Random(5) + 1;
  } while (!(e1 > e2 && e2 > e3));
  DrawRandomSigns(7, u'–');
  const std::vector<char16_t> letters = DistinctLetters(2);
  const char16_t l1 = letters[0];
  const char16_t l2 = letters[1];
  const auto term = [&](int i, TextView power) { return CoefficientTimes(c[i], power); };
  const auto internal = [&](int i, char16_t placeholder) {
    Text text = IntText(c[i]);
    text.push_back(u'*');
    text.push_back(placeholder);
    return text;
  };

  Text task;
  // The task is built twice, bracket for bracket: once as display markup with marks and en dashes,
  // and once in an internal form with '-', '*' and the placeholders p, q, r that SumValue
  // evaluates. The two must stay in step.
  Text expression;  // internal form; p, q, r stand for the powers
  std::vector<Summand> solution;
  if (variant == 1) {
    const Text p1 = Marked(PowerMarkup(l1, e1), u'#');
    const Text p2 = PowerMarkup(l2, e2);
    task = term(1, p1)
               .append(SignJoint(Vz[1]))
               .append(Marked(term(2, p2), u'_'))
               .append(u" – (")
               .append(term(3, p1))
               .append(SignJoint(Vz[2]))
               .append(Marked(term(4, p2), u'_'))
               .append(u") – (")
               .append(term(5, p1))
               .append(SignJoint(Vz[3]))
               .append(Marked(term(6, p2), u'_'))
               .append(u")");
    expression = internal(1, u'p')
                     .append(InternalJoint(Vz[1]))
                     .append(internal(2, u'q'))
                     .append(u" - (")
                     .append(internal(3, u'p'))
                     .append(InternalJoint(Vz[2]))
                     .append(internal(4, u'q'))
                     .append(u") - (")
                     .append(internal(5, u'p'))
                     .append(InternalJoint(Vz[3]))
                     .append(internal(6, u'q'))
                     .append(u")");
    // Variant 1 has no constant, so p = 1 gives the net coefficient of the first power directly.
    // With c1 = 2, c3 = 1, c5 = 3 and all signs '+', that is 2 − 1 − 3 = −2.
    solution = {{SumValue(expression, 1, 0, 0), p1},
                {SumValue(expression, 0, 1, 0), Marked(p2, u'_')}};
  } else if (variant == 2) {
    // Only the exponents are coloured.
    const Text p1 = Text(1, l1).append(Marked(Text(u"^").append(ExponentMarkup(e1)), u'#'));
    const Text p2 = Text(1, l2).append(Marked(Text(u"^").append(ExponentMarkup(e2)), u'_'));
    task = term(1, p1)
               .append(u" – (")
               .append(term(2, p2))
               .append(SignJoint(Vz[1]))
               .append(term(3, p1))
               .append(u") – (")
               .append(term(4, p2))
               .append(SignJoint(Vz[2]))
               .append(term(5, p1))
               .append(u")")
               .append(SignJoint(Vz[3]))
               .append(term(6, p2));
    // The internal form writes '(' for every bracket.
    expression = internal(1, u'p')
                     .append(u" - (")
                     .append(internal(2, u'q'))
                     .append(InternalJoint(Vz[1]))
                     .append(internal(3, u'p'))
                     .append(u") - (")
                     .append(internal(4, u'q'))
                     .append(InternalJoint(Vz[2]))
                     .append(internal(5, u'p'))
                     .append(u")")
                     .append(InternalJoint(Vz[3]))
                     .append(internal(6, u'q'));
    solution = {{SumValue(expression, 1, 0, 0), Marked(PowerMarkup(l1, e1), u'#')},
                {SumValue(expression, 0, 1, 0), Marked(PowerMarkup(l2, e2), u'_')}};
  } else {
    const Text p1 = PowerMarkup(l1, e1);
    const Text p2 = PowerMarkup(l1, e2);
    const Text p3 = PowerMarkup(l1, e3);
    task = term(1, Marked(p1, u'#'))
               .append(u" – {")
               .append(term(2, Marked(p1, u'#')))
               .append(SignJoint(Vz[1]))
               .append(Marked(term(3, p2), u'_'))
               .append(u" – [")
               .append(term(4, Marked(p2, u'_')))
               .append(SignJoint(Vz[2]))
               .append(Marked(term(5, p3), u'~'))
               .append(SignJoint(Vz[3]))
               .append(u"(")
               .append(term(6, Marked(p3, u'~')))
               .append(SignJoint(Vz[4]))
               .append(IntText(c[7]))
               .append(u")]}");
    // The display's braces and square brackets both become '(' here, so the evaluator sees only
    // round brackets.
    expression = internal(1, u'p')
                     .append(u" - (")
                     .append(internal(2, u'p'))
                     .append(InternalJoint(Vz[1]))
                     .append(internal(3, u'q'))
                     .append(u" - (")
                     .append(internal(4, u'q'))
                     .append(InternalJoint(Vz[2]))
                     .append(internal(5, u'r'))
                     .append(InternalJoint(Vz[3]))
                     .append(u"(")
                     .append(internal(6, u'r'))
                     .append(InternalJoint(Vz[4]))
                     .append(IntText(c[7]))
                     .append(u")))");
    // The constant c[7] sits inside the brackets, so with p = q = r = 0 the sum is just the signed
    // constant. With c7 = 4 and all signs '+', that is 0 − (0 − (0 + 4)) = 4. Each power's
    // coefficient is then its own evaluation minus this constant.
    const int constant = SumValue(expression, 0, 0, 0);
    solution = {{SumValue(expression, 1, 0, 0) - constant, Marked(p1, u'#')},
                {SumValue(expression, 0, 1, 0) - constant, Marked(p2, u'_')},
                {SumValue(expression, 0, 0, 1) - constant, Marked(p3, u'~')},
                {constant, {}}};
  }

  record.Text[0] = task;
  record.Text[2] = CollectedSum(solution);
  WriteDisplayAndAnswer(record, record.Text[0], record.Text[2]);
  if (variant == 3) {
    // Variant 3 writes three powers of l1 alone, so l2 is not recorded.
    SetLetters(record, {l1});
  } else {
    SetLetters(record, {l1, l2});
  }
  record.Feldbreite = 200;
  record.Variante = variant;
}

}  // namespace kalkora::powers
