// Kind 1 "Polynom·Monom": a polynomial multiplied by a monomial. The solution keeps the order
// of the factors of the task (‹a·x·(b·y + …)› gives ‹ab·x·y + …›).

#include <cstdlib>

#include "base/random.h"
#include "base/random_signs.h"
#include "base/shared_functions.h"
#include "terms/evaluate_term_text.h"
#include "terms/term_letters.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/polynomials/items/polynomial_writing.h"

namespace kalkora {

using polynomials::kMark1;
using polynomials::kMark2;
using polynomials::kMark3;
using polynomials::kMark4;

namespace {

// A monomial factor after a bracket: ‹c·z›, bracketed when c is negative: ‹(–c·z)›.
Text MonomialAfterBracket(int c, TextView letter) {
  Text factor = Coefficient(c) + Text{letter};
  return c < 0 ? Text{u"("} + factor + u")" : factor;
}

// Unlike the Store of the Herausheben tasks, this one passes joinExponents through and uses
// UnitRule::Full; of the writers here only WritePolynomMonom3 passes true.
void Store(TPolynom& item, int variante, const Text& task, const Text& solution,
           bool joinExponents) {
  item.Variante = variante;
  item.AufgabeMarkup = Displayed(task);
  item.LoesungMarkup = Displayed(solution);
  FinishPolynom(item, joinExponents, UnitRule::Full);
}

// The value of an internal-form term in the letters x and y at (valueX, valueY).
int ValueAt(TextView term, char16_t x, char16_t y, int valueX, int valueY) {
  // The letters are replaced by the numbers before the text is evaluated; a result that TextInt
  // cannot read counts as 0.
  const Text substituted = SubstituteLetters(term, x, y, valueX, valueY);
  return TextInt(EvaluateTermText(substituted, x, 0)).value_or(0);
}

}  // namespace

// Each of the four letters carries its own marker, kMark1 … kMark4, in task and solution alike.
// The solution's coefficients are products of the drawn numbers with their signs, while s1 and s2
// are copied from the task: with a = 2, b = 5 and c = 3, type 1 gives the coefficients 6 and 15.
void WritePolynomMonom1(TPolynom& item, const PolynomMonom1Values& v) {
  const Text x = MarkedPower(kMark1, v.x);
  const Text y = MarkedPower(kMark2, v.y);
  const Text z = MarkedPower(kMark3, v.z);
  const Text w = MarkedPower(kMark4, v.w);
  Text task;
  Text solution;
  switch (v.Variante) {
    // Types 1 and 3 put the monomial after the bracket through MonomialAfterBracket, so a negative
    // factor gets brackets; types 2 and 4 put it in front without them.
    case 1:
      task = Text{u"("} + Coefficient(v.a) + x + Between(v.s1) + Coefficient(v.b) + y + u")*" +
             MonomialAfterBracket(v.c, z);
      solution = Coefficient(v.a * v.c) + x + u"*" + z + Between(v.s1) + Coefficient(v.b * v.c) +
                 y + u"*" + z;
      break;
    case 2:
      task = Coefficient(v.a) + x + u"*(" + Coefficient(v.b) + y + Between(v.s1) +
             Coefficient(v.c) + z + u")";
      solution = Coefficient(v.a * v.b) + x + u"*" + y + Between(v.s1) + Coefficient(v.a * v.c) +
                 x + u"*" + z;
      break;
    case 3:
      task = Text{u"("} + Coefficient(v.a) + x + Between(v.s1) + Coefficient(v.b) + y +
             Between(v.s2) + Coefficient(v.c) + z + u")*" + MonomialAfterBracket(v.d, w);
      solution = Coefficient(v.a * v.d) + x + u"*" + w + Between(v.s1) + Coefficient(v.b * v.d) +
                 y + u"*" + w + Between(v.s2) + Coefficient(v.c * v.d) + z + u"*" + w;
      break;
    default:
      task = Coefficient(v.a) + x + u"*(" + Coefficient(v.b) + y + Between(v.s1) +
             Coefficient(v.c) + z + Between(v.s2) + Coefficient(v.d) + w + u")";
      solution = Coefficient(v.a * v.b) + x + u"*" + y + Between(v.s1) + Coefficient(v.a * v.c) +
                 x + u"*" + z + Between(v.s2) + Coefficient(v.a * v.d) + x + u"*" + w;
      break;
  }
  item.Var1 = v.x;
  item.Var2 = v.y;
  item.Var3 = v.z;
  item.Var4 = v.w;
  Store(item, v.Variante, task, solution, false);
}

// The four numbers are redrawn until pairwise different before any sign is applied, so their
// absolute values differ. When withNegatives holds, each number is negated or not by its own draw.
void PolynomMonom1(int i) {
  PolynomMonom1Values v;
  v.Variante = Random(4) + 1;
  DrawRandomSigns(7, u'-');
  v.s1 = SignOf(1);
  v.s2 = SignOf(2);
  const auto letters = DrawLetters(4);
  v.x = letters[1];
  v.y = letters[2];
  v.z = letters[3];
  v.w = letters[4];
  const bool withNegatives = Random(2) == 1;
  RedrawUntil([&] {
    v.a = Random(9) + 1;
    v.b = Random(9) + 1;
    v.c = Random(9) + 1;
    v.d = Random(9) + 1;
    return v.a != v.b && v.a != v.c && v.a != v.d && v.b != v.c && v.b != v.d && v.c != v.d;
  });
  if (withNegatives) {
    for (int* number : {&v.a, &v.b, &v.c, &v.d}) {
      if (Random(2) == 0) *number = -*number;
    }
  }
  WritePolynomMonom1(polynomials::Polynom[static_cast<std::size_t>(i)], v);
}

// Types 1 and 2 use unit factors u and v of ±1, shown only by their sign. The sign between the
// solution's terms combines s1 with the sign of v (type 1) or u (type 2) through Times, and the
// solution keeps the task's factor order, ‹y·x› in type 1.
void WritePolynomMonom2(TPolynom& item, const PolynomMonom2Values& v) {
  const Text x = MarkedPower(kMark1, v.x);
  const Text y = MarkedPower(kMark2, v.y);
  const Text x2 = MarkedPower(kMark1, v.x, 2);
  const Text y2 = MarkedPower(kMark2, v.y, 2);
  const char16_t signU = v.u < 0 ? u'-' : u'+';
  const char16_t signV = v.v < 0 ? u'-' : u'+';
  Text task;
  Text solution;
  if (v.Variante == 1) {
    task = Text{u"("} + Coefficient(v.u) + x + Between(v.s1) + y + u")*" +
           (v.v < 0 ? Text{u"(-"} + x + u")" : x);
    solution = Coefficient(v.u * v.v) + x2 + Between(Times(v.s1, signV)) + y + u"*" + x;
  } else if (v.Variante == 2) {
    task = Coefficient(v.u) + x + u"*(" + Coefficient(v.v) + y + Between(v.s1) + x + u")";
    solution = Coefficient(v.u * v.v) + x + u"*" + y + Between(Times(v.s1, signU)) + x2;
  } else {
    const Text a = v.minusA ? Text{u"-"} : Text{};
    const Text c = v.minusC ? Text{u"-"} : Text{};
    // Type 4 negates the factor x and type 5 the factor y, each written as a marked bracket with a
    // minus; type 3 negates neither.
    const Text factorX = v.Variante == 4 ? Text{u"("} + Marked(kMark1, Text{u'-', v.x}) + u")" : x;
    const Text factorY = v.Variante == 5 ? Text{u"("} + Marked(kMark2, Text{u'-', v.y}) + u")" : y;
    task = Text{u"("} + Marked(kMark1, a + v.x) + Between(v.s1) + y + u")*" + factorX +
           Between(v.s2) + u"(" + Marked(kMark1, c + v.x) + Between(v.s3) + y + u")*" + factorY;
    // The coefficients of x^2, y^2 and x·y are read from the values at (1, 0), (0, 1), (1, 1).
    const Text internal = RemoveChar(RemoveChar(task, kMark1), kMark2);
    const int p = ValueAt(internal, v.x, v.y, 1, 0);
    const int q = ValueAt(internal, v.x, v.y, 0, 1);
    const int r = ValueAt(internal, v.x, v.y, 1, 1);
    // The three points give p, q and p + q + m, so m = r − p − q is the x·y coefficient. In type 3
    // with no leading minus and the signs +, +, minus, ‹(x + y)·x + (x − y)·y› gives p = 1, q =
    // –1, r = 2 and m = 2, which is x² + 2·x·y − y².
    const int m = r - p - q;
    solution = Marked(kMark1, Coefficient(p) + Power(v.x, 2));
    // At (1, 0) only the first product is nonzero and at (0, 1) only the second, so p and q are
    // always ±1 and their terms are always written; m can be 0, and then the x·y term is left out.
    if (m != 0) {
      solution += (m > 0 ? Text{u" + "} : Text{u" - "}) + Coefficient(std::abs(m)) + x + u"*" + y;
    }
    solution += (q > 0 ? Text{u" + "} : Text{u" - "}) + Coefficient(std::abs(q)) + y2;
  }
  item.Var1 = v.x;
  item.Var2 = v.y;
  Store(item, v.Variante, task, solution, false);
}

// Types 1 and 2 draw only u and v; the other types draw only the two leading minus signs.
void PolynomMonom2(int i) {
  PolynomMonom2Values v;
  v.Variante = Random(5) + 1;
  DrawRandomSigns(7, u'-');
  v.s1 = SignOf(1);
  v.s2 = SignOf(2);
  v.s3 = SignOf(3);
  const auto letters = DrawLetters(2);
  v.x = letters[1];
  v.y = letters[2];
  if (v.Variante <= 2) {
    v.u = Random(2) == 0 ? -1 : 1;
    v.v = Random(2) == 0 ? -1 : 1;
  } else {
    v.minusA = Random(2) == 0;
    v.minusC = Random(2) == 0;
    Random(2);  // two further prefixes are drawn and not used
    Random(2);
  }
  WritePolynomMonom2(polynomials::Polynom[static_cast<std::size_t>(i)], v);
}

// The power x^e1 multiplies each term, so exponents add. In types 1 … 4 the bracket's x has
// exponent 1 and gives x^(e1 + 1); in types 5 and 6 the powers give x^(e1 + e2) and x^(e1 + e3),
// and the bracket's number gives x^e1 alone. With c1 = 3, e1 = 4, c2 = 2, e2 = 3 and c3 = 5, type
// 5 turns 3·x^4·(2·x^3 ± 5) into 6·x^7 ± 15·x^4.
void WritePolynomMonom3(TPolynom& item, const PolynomMonom3Values& v) {
  const Text x = MarkedPower(kMark1, v.x);
  const Text y = MarkedPower(kMark2, v.y);
  const Text minusPower = Marked(kMark1, Text{u"-"} + Power(v.x, v.e1));
  const Text minusPowerUp = Marked(kMark1, Text{u"-"} + Power(v.x, v.e1 + 1));
  Text task;
  Text solution;
  switch (v.Variante) {
    case 1:
      task = MarkedPower(kMark1, v.x, v.e1) + u"*(" + x + Between(v.s1) + y + u")";
      solution = MarkedPower(kMark1, v.x, v.e1 + 1) + Between(v.s1) +
                 MarkedPower(kMark1, v.x, v.e1) + u"*" + y;
      break;
    // Types 2 and 4 multiply by a negative power, so the second term's sign is Opposite(s1); type
    // 4 keeps the task's factor order and writes y before the power.
    case 2:
      task = minusPower + u"*(" + x + Between(v.s1) + y + u")";
      solution = minusPowerUp + Between(Opposite(v.s1)) + MarkedPower(kMark1, v.x, v.e1) + u"*" + y;
      break;
    case 3:
      // The power belongs to the second letter, which therefore carries the first marker.
      task = MarkedPower(kMark1, v.y, v.e1) + u"*(" + MarkedPower(kMark2, v.x) + Between(v.s1) +
             MarkedPower(kMark1, v.y) + u")";
      solution = MarkedPower(kMark1, v.y, v.e1) + u"*" + MarkedPower(kMark2, v.x) + Between(v.s1) +
                 MarkedPower(kMark1, v.y, v.e1 + 1);
      break;
    case 4:
      task = Text{u"("} + x + Between(v.s1) + y + u")*(" + minusPower + u")";
      solution = minusPowerUp + Between(Opposite(v.s1)) + y + u"*" + MarkedPower(kMark1, v.x, v.e1);
      break;
    case 5:
      task = Coefficient(v.c1) + MarkedPower(kMark1, v.x, v.e1) + u"*(" + Coefficient(v.c2) +
             MarkedPower(kMark1, v.x, v.e2) + Between(v.s1) + IntText(v.c3) + u")";
      solution = Coefficient(v.c1 * v.c2) + MarkedPower(kMark1, v.x, v.e1 + v.e2) + Between(v.s1) +
                 Coefficient(v.c1 * v.c3) + MarkedPower(kMark1, v.x, v.e1);
      break;
    default:
      task = Coefficient(v.c1) + MarkedPower(kMark1, v.x, v.e1) + u"*(" + Coefficient(v.c2) +
             MarkedPower(kMark1, v.x, v.e2) + Between(v.s1) + Coefficient(v.c3) +
             MarkedPower(kMark1, v.x, v.e3) + Between(v.s2) + IntText(v.c4) + u")";
      solution = Coefficient(v.c1 * v.c2) + MarkedPower(kMark1, v.x, v.e1 + v.e2) + Between(v.s1) +
                 Coefficient(v.c1 * v.c3) + MarkedPower(kMark1, v.x, v.e1 + v.e3) + Between(v.s2) +
                 Coefficient(v.c1 * v.c4) + MarkedPower(kMark1, v.x, v.e1);
      break;
  }
  item.Var1 = v.x;
  item.Var2 = v.y;
  Store(item, v.Variante, task, solution, true);
}

// The exponents are redrawn until e1 > e2 > e3, so the bracket of types 5 and 6 falls from x^e2 to
// x^e3 to the number; the coefficients need not differ.
void PolynomMonom3(int i) {
  PolynomMonom3Values v;
  v.Variante = Random(6) + 1;
  DrawRandomSigns(7, u'-');
  v.s1 = SignOf(1);
  v.s2 = SignOf(2);
  RedrawUntil([&] {
    v.e1 = Random(5) + 2;
    v.e2 = Random(5) + 2;
    v.e3 = Random(5) + 1;
    return v.e1 > v.e2 && v.e2 > v.e3;
  });
  const auto letters = DrawLetters(2);
  v.x = letters[1];
  v.y = letters[2];
  v.c1 = Random(5) + 2;
  v.c2 = Random(5) + 2;
  v.c3 = Random(5) + 2;
  v.c4 = Random(5) + 2;
  WritePolynomMonom3(polynomials::Polynom[static_cast<std::size_t>(i)], v);
}

}  // namespace kalkora
