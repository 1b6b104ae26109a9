/*
 * Builds a random domain item: a number or letter numerator over a denominator whose zeros are the
 * excluded values, with those zeros as the solution. DrawNumbers picks the coefficients under
 * coprimality rules that depend on the variant. The signs come from DrawRandomSigns through Vz.
 * Zero turns each factor's sign and constant into the value that makes the factor vanish. Every
 * text passes through the finishing steps before it is stored in the item.
 */
#include "topics/fractions/items/domain_generator.h"

#include "base/random.h"
#include "base/random_signs.h"
#include "base/shared_functions.h"
#include "topics/fractions/items/finishing_steps.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_writing.h"

namespace kalkora::fractions {
namespace {

constexpr char16_t kMinus = u'–';

// The value that makes a factor with this sign zero: "–value" for "+", "value" for a minus.
Text Zero(char16_t sign, TextView value) {
  Text text;
  if (sign == u'+') text += kMinus;
  text += value;
  return text;
}

struct Numbers {
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
};

// Variants up to 17 redraw until a is coprime to b and b is coprime to c, so a value c/b or b/c is
// already in lowest terms; d stays 0 for them. The other variants redraw until b and c are coprime
// and all four numbers differ, so c and d of variants 24 and 25 are never equal.
Numbers DrawNumbers(int variante) {
  Numbers n;
  if (variante <= 17) {
    do {
      n.a = DrawNumber(1, 20);
      n.b = DrawNumber(2, 9);
      n.c = DrawNumber(2, 9);
    } while (Gcd(n.a, n.b) != 1 || Gcd(n.b, n.c) != 1);
  } else {
    do {
      n.a = DrawNumber(1, 20);
      n.b = DrawNumber(2, 9);
      n.c = DrawNumber(2, 9);
      n.d = DrawNumber(2, 9);
    } while (Gcd(n.b, n.c) != 1 || !PairwiseDifferent({n.a, n.b, n.c, n.d}));
  }
  return n;
}

}  // namespace

void DefmengeU(int index) {
  TBruchM& item = Bruch[static_cast<std::size_t>(index)];
  const int variante = Random(25) + 1;
  item.Variante = variante;
  DrawRandomSigns(4, kMinus);
  DrawLetters(item, 2, true);
  const char16_t x = item.Var1;
  const char16_t y = item.Var2;
  const char16_t s = Vz[1];
  const char16_t t = Vz[2];
  const auto [a, b, c, d] = DrawNumbers(variante);
  // The numerator letter of variants 14–17 is x or y, chosen at random.
  const char16_t v = Random(2) == 0 ? x : y;

  Text numerator = IntText(a);
  Text denominator;
  Text solution;
  // Variants 2–9 and 10–17 are four denominators each, with a number or a letter numerator.
  const int shape = variante >= 2 && variante <= 17 ? (variante - 2) % 4 : -1;
  if (variante >= 6 && variante <= 9) numerator = Write(a, u'·', x);
  if (variante >= 14 && variante <= 17) numerator = Write(a, u'·', v);
  // A number over the bare letter: the only excluded value is 0.
  if (variante == 1) {
    denominator = Text(1, x);
    solution = u"0";
  } else if (variante <= 9) {
    switch (shape) {
      case 0:
        // With s "+" and b 5, ‹x + 5› gives "–5"; with a minus, ‹x – 5› gives "5".
        denominator = Write(x, u' ', s, u' ', b);
        solution = Zero(s, IntText(b));
        break;
      case 1:
        denominator = Write(b, u' ', s, u' ', x);
        solution = Zero(s, IntText(b));
        break;
      case 2:
        // ‹b·x s c› vanishes at x = ∓c/b: ‹4·x – 3› gives "3/4".
        denominator = Write(b, u'·', x, u' ', s, u' ', c);
        solution = Zero(s, Write(c, u'/', b));
        break;
      default:
        // ‹b s c·x› vanishes at x = ∓b/c, so the bar runs the other way round than in the previous
        // case.
        denominator = Write(b, u' ', s, u' ', c, u'·', x);
        solution = Zero(s, Write(b, u'/', c));
        break;
    }
  } else if (variante <= 17) {
    switch (shape) {
      case 0:
        denominator = Write(x, u' ', s, u' ', y);
        solution = Zero(s, Text(1, y));
        break;
      case 1:
        denominator = Write(b, u'·', x, u' ', s, u' ', y);
        solution = Zero(s, Write(y, u'/', b));
        break;
      case 2:
        denominator = Write(x, u' ', s, u' ', b, u'·', y);
        // The value is a product written without a dot: ‹x + 3·y› gives "–3y".
        solution = Zero(s, Write(b, y));
        break;
      default:
        denominator = Write(b, u'·', x, u' ', s, u' ', c, u'·', y);
        solution = Zero(s, Write(c, y, u'/', b));
        break;
    }
  } else {
    switch (variante) {
      case 18:
        // Variants 18–23 are x times a binomial, so 0 comes first and the binomial's zero second:
        // ‹x – x^2› = x·(1 – x) gives "0,1".
        denominator = Write(x, u' ', s, u' ', x, u"^2");
        solution = Write(u"0,", Zero(s, u"1"));
        break;
      case 19:
        denominator = Write(x, u"^2 ", s, u' ', x);
        solution = Write(u"0,", Zero(s, u"1"));
        break;
      case 20:
        denominator = Write(b, u'·', x, u"^2 ", s, u' ', b, u'·', x);
        solution = Write(u"0,", Zero(s, u"1"));
        break;
      case 21:
        // ‹x^2 + 3·x› = x·(x + 3) gives "0,–3".
        denominator = Write(x, u"^2 ", s, u' ', b, u'·', x);
        solution = Write(u"0,", Zero(s, IntText(b)));
        break;
      case 22:
        denominator = Write(b, u'·', x, u"^2 ", s, u' ', c, u'·', x);
        solution = Write(u"0,", Zero(s, Write(c, u'/', b)));
        break;
      case 23:
        denominator = Write(b, u'·', x, u' ', s, u' ', c, u'·', x, u"^2");
        solution = Write(u"0,", Zero(s, Write(b, u'/', c)));
        break;
      case 24:
        // One value per bracket, in the brackets' order; the factor b adds no zero.
        denominator = Write(b, u"·(", x, u' ', s, u' ', c, u")·(", x, u' ', t, u' ', d, u')');
        solution = Write(Zero(s, IntText(c)), u',', Zero(t, IntText(d)));
        break;
      default:
        // ‹(c s x)› vanishes at the same x as ‹(x s c)›, so the solution is built the same way as
        // in variant 24.
        denominator = Write(b, u"·(", c, u' ', s, u' ', x, u")·(", d, u' ', t, u' ', x, u')');
        solution = Write(Zero(s, IntText(c)), u',', Zero(t, IntText(d)));
        break;
    }
  }
  item.Text[1] = WithoutUnitCoefficients(FinishedTaskText(numerator));  // ‹x›, never ‹1·x›
  // The denominator skips WithoutUnitCoefficients; it writes only b, c and d, never a.
  item.Text[4] = FinishedTaskText(denominator);
  item.Loesung = FinishedSolutionText(solution);
}

}  // namespace kalkora::fractions
