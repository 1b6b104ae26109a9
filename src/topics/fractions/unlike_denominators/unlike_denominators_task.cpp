/*
 * Turns an UnlikeTask, a set of fractions whose denominators are a number times letter and bracket
 * factors, into the display texts of a TBruchM record. MainDenominator takes the least common
 * multiple of the numbers and each distinct factor once, and ExtensionFactor is what one
 * denominator lacks of it. ResultNumerator sums the signed numerators times those factors, and
 * IsDegenerate tells when that result has the wrong term count or cancels in a way the task does
 * not expect. WriteUnlikeItem fills every text field from these pieces, and MakeUnlikeItem draws
 * the variant, signs and letters before calling the level's task maker and the writer.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_task.h"

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "base/random_signs.h"
#include "base/shared_functions.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_writing.h"
#include "topics/fractions/items/number_theory.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"

namespace kalkora::fractions {
namespace {

// Only the plain polynomials x and y count as letters; anything else, even a single term like 2·x,
// is handled as a bracket factor.
bool IsLetter(const SmallPolynomial& factor) {
  return factor == SmallPolynomial::X() || factor == SmallPolynomial::Y();
}

bool Contains(const std::vector<SmallPolynomial>& factors, const SmallPolynomial& factor) {
  return std::find(factors.begin(), factors.end(), factor) != factors.end();
}

// True when the text is a sum: a " + " or " – " outside brackets.
bool IsSum(TextView text) {
  int depth = 0;
  // Looks for a blank followed by a sign, the spacing between terms (‹6·e + 12›), so a leading ‹–›
  // of a single term is not taken as a sum.
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')') --depth;
    if (depth == 0 && text[i] == u' ' && (text[i + 1] == u'+' || text[i + 1] == u'–')) return true;
  }
  return false;
}

Text Bracketed(TextView text) {
  if (!IsSum(text)) return Text{text};
  return Write(u'(', text, u')');
}

// number·factor·…: a letter bare, a bracket in brackets. The number 1 is written only when
// asked for or when there is no factor; a bracket alone without a number loses its brackets
// when `bracketLone` is false.
Text ProductText(const FactorProduct& product, char16_t x, char16_t y, bool unitNumber,
                 bool bracketLone) {
  Text text;
  // The number is printed when it is not 1, when asked for, or when there is no factor, since an
  // empty factor list must still show something.
  if (product.number != 1 || unitNumber || product.factors.empty()) {
    text = IntText(product.number);
  }
  // alone holds only when no number is printed and there is exactly one factor; only then may
  // bracketLone drop the brackets.
  const bool alone = text.empty() && product.factors.size() == 1;
  for (const SmallPolynomial& factor : product.factors) {
    Text piece = PolynomialText(factor, x, y);
    if (!IsLetter(factor) && (bracketLone || !alone)) piece = Write(u'(', piece, u')');
    text = Product({text, piece});
  }
  return text;
}

Text NumeratorText(const UnlikeFraction& fraction, char16_t x, char16_t y) {
  const int k = fraction.numeratorNumber;
  // A numerator number of 1 shows the numerator as it is. A one-term numerator has the number
  // folded in (3 times ‹x› becomes ‹3·x›), and a longer one keeps the number before its bracket,
  // as in ‹c·(x – y)›.
  if (k == 1) return PolynomialText(fraction.numerator, x, y);
  if (fraction.numerator.termCount() == 1) return PolynomialText(k * fraction.numerator, x, y);
  return Write(k, u"·(", PolynomialText(fraction.numerator, x, y), u')');
}

SmallPolynomial NumeratorValue(const UnlikeFraction& fraction) {
  return fraction.numeratorNumber * fraction.numerator;
}

char16_t SignText(int sign) { return sign < 0 ? u'–' : u'+'; }

// The numerator of fraction i (0-based) extended to the main denominator.
SmallPolynomial ExtendedNumerator(const UnlikeTask& task, const FactorProduct& main, int i) {
  // value() multiplies the extension factor out, so the extended numerator is one expanded
  // polynomial.
  return NumeratorValue(task.fractions[static_cast<std::size_t>(i)]) *
         ExtensionFactor(task, main, i).value();
}

// A result numerator (or its cancelled form): in one letter by falling powers (‹10·s – 32›);
// in two letters its terms keep the order in which the extended numerators bring them
// (‹2·x – 7·p›, ‹5 + 9·j + 2·b›), as the line above it shows them, since no letter comes
// first by nature.
Text ResultText(const SmallPolynomial& result, const UnlikeTask& task, const FactorProduct& main) {
  if (!result.hasBothLetters()) return PolynomialText(result, task.x, task.y);
  std::vector<SmallPolynomial> extended;
  for (int i = 0; i < task.count; ++i) extended.push_back(ExtendedNumerator(task, main, i));
  return PolynomialTextInOrderOf(result, extended, task.x, task.y);
}

}  // namespace

SmallPolynomial FactorProduct::value() const {
  // Starts from the number as a constant, so an empty factor list yields just the number.
  SmallPolynomial p = SmallPolynomial::Constant(number);
  for (const SmallPolynomial& factor : factors) p = p * factor;
  return p;
}

FactorProduct MainDenominator(const UnlikeTask& task) {
  FactorProduct main;
  std::vector<SmallPolynomial> letters;
  std::vector<SmallPolynomial> brackets;
  for (int i = 0; i < task.count; ++i) {
    const FactorProduct& denominator = task.fractions[static_cast<std::size_t>(i)].denominator;
    // This is a running lcm of the denominator numbers; after 6 and 4 it is 12.
    main.number = std::lcm(main.number, denominator.number);
    for (const SmallPolynomial& factor : denominator.factors) {
      auto& kind = IsLetter(factor) ? letters : brackets;
      // Duplicates across denominators, and within one, are dropped, so the main denominator holds
      // each factor once.
      if (!Contains(kind, factor)) kind.push_back(factor);
    }
  }
  const auto letterOf = [&task](const SmallPolynomial& letter) {
    return letter == SmallPolynomial::X() ? task.x : task.y;
  };
  // Letters are sorted by the characters chosen for x and y, so with x = 'p' and y = 'b' the y
  // factor comes first. Brackets follow in the order they were first seen.
  std::sort(letters.begin(), letters.end(),
            [&](const auto& a, const auto& b) { return letterOf(a) < letterOf(b); });
  main.factors = letters;
  main.factors.insert(main.factors.end(), brackets.begin(), brackets.end());
  return main;
}

FactorProduct ExtensionFactor(const UnlikeTask& task, const FactorProduct& main, int i) {
  const FactorProduct& denominator = task.fractions[static_cast<std::size_t>(i)].denominator;
  FactorProduct factor;
  // The division is exact because main.number is a multiple of every denominator number: 12 over 4
  // gives 3.
  factor.number = main.number / denominator.number;
  for (const SmallPolynomial& f : main.factors) {
    // The factor is whatever the main denominator has that this denominator lacks, in main's
    // order: main x·(x – 1)·(x + 1) over x·(x – 1) leaves (x + 1).
    if (!Contains(denominator.factors, f)) factor.factors.push_back(f);
  }
  return factor;
}

SmallPolynomial ResultNumerator(const UnlikeTask& task) {
  const FactorProduct main = MainDenominator(task);
  SmallPolynomial sum;
  for (int i = 0; i < task.count; ++i) {
    // signs[0] is the sign of the first fraction; the variants shown set it to 1.
    sum = sum + task.signs[static_cast<std::size_t>(i)] * ExtendedNumerator(task, main, i);
  }
  return sum;
}

bool IsDegenerate(const UnlikeTask& task) {
  const SmallPolynomial result = ResultNumerator(task);
  // A sum that collapses to fewer terms, or keeps more than resultTerms, counts as degenerate.
  if (result.termCount() != task.resultTerms) return true;
  const FactorProduct main = MainDenominator(task);
  for (const SmallPolynomial& factor : main.factors) {
    // A result divisible by a main-denominator factor would cancel a letter or bracket, which
    // these tasks never ask for.
    if (result.isDivisibleBy(factor)) return true;
  }
  const int common = std::gcd(result.content(), main.number);
  // A common number is allowed only for a cancelling task, and only when it is not the whole main
  // number. Content 6 over 12 gives 6 and is allowed; content 12 over 12 is refused.
  if (common != 1 && (!task.cancels || common == main.number)) return true;
  for (int i = 0; i < task.count; ++i) {
    const UnlikeFraction& fraction = task.fractions[static_cast<std::size_t>(i)];
    for (const SmallPolynomial& factor : fraction.denominator.factors) {
      // A numerator sharing a factor with its own denominator would let that fraction cancel
      // before it is added.
      if (fraction.numerator.isDivisibleBy(factor)) return true;
    }
  }
  return false;
}

void WriteUnlikeItem(TBruchM& item, const UnlikeTask& task) {
  TUngleich& u = item.Ungleich;
  const char16_t x = task.x;
  const char16_t y = task.y;
  const FactorProduct main = MainDenominator(task);
  for (int i = 0; i < task.count; ++i) {
    const UnlikeFraction& fraction = task.fractions[static_cast<std::size_t>(i)];
    // The record's arrays are 1-based; Zahl keeps the denominator numbers at 1 … 3 and the
    // numerators' first coefficients at 4 … 6.
    const auto k = static_cast<std::size_t>(i + 1);
    const FactorProduct factor = ExtensionFactor(task, main, i);
    u.Nenner[k] = PolynomialText(fraction.denominator.value(), x, y);
    u.NennerText[k] = u.Nenner[k];
    u.Zerlegung[k] = task.writing.powerNotation
                         ? Write(Potenzschreibweise(fraction.denominator.number), u'·', x)
                         : ProductText(fraction.denominator, x, y, false, true);
    u.Zaehler[k] = NumeratorText(fraction, x, y);
    u.Faktor[k] =
        ProductText(factor, x, y, task.writing.unitFactorNumber, task.writing.bracketLoneFactor);
    // The extension factor is framed by "~" markers, and each part is bracketed only when it is a
    // sum, giving ‹8·~3~›.
    u.ErwZaehler[k] = Write(Bracketed(u.Zaehler[k]), u"·~", Bracketed(u.Faktor[k]), u'~');
    u.NeuZaehler[k] = PolynomialText(ExtendedNumerator(task, main, i), x, y);
    u.Zahl[k] = fraction.denominator.number;
    u.Zahl[k + 3] = NumeratorValue(fraction).firstCoefficient();
  }
  u.Zeichen1 = SignText(task.signs[1]);
  // Zeichen2 is written only for three fractions, so a two-fraction item keeps the value from the
  // record reset.
  if (task.count == 3) u.Zeichen2 = SignText(task.signs[2]);
  u.HN = ProductText(main, x, y, false, true);
  u.HNZeile = task.writing.powerNotation
                  ? Write(Potenzschreibweise(main.number), u'·', x, u" = ", u.HN)
                  : u.HN;
  const SmallPolynomial result = ResultNumerator(task);
  u.Ergebnis = ResultText(result, task, main);
  const int common = std::gcd(result.content(), main.number);
  // Kenn[1] and the cancelled texts are written only for a cancelling task with a common number.
  // GekNenner keeps HN's factors with the number divided: 12·x·(x – 1) divided by 6 gives 2·x·(x –
  // 1).
  if (task.cancels && common != 1) {
    item.Kenn[1] = true;
    u.GekZaehler = ResultText(result.dividedBy(common), task, main);
    u.GekNenner = ProductText({main.number / common, main.factors}, x, y, false, true);
  }
  item.Anzahl = task.count;
  // Kenn[3] is set for every item, so FirstStage starts each one with factorising.
  item.Kenn[3] = true;
}

// Reads the drawn signs in Vz: "+" gives 1 and any other character gives –1.
int SignOf(std::size_t k) { return Vz[k] == u'+' ? 1 : -1; }

UnlikeFraction Over(const SmallPolynomial& numerator, int number,
                    std::vector<SmallPolynomial> factors, int numeratorNumber) {
  return UnlikeFraction{numeratorNumber, numerator, FactorProduct{number, std::move(factors)}};
}

SmallPolynomial Bracket(int e, int sign, int f) {
  // Builds e·x + sign·f, so Bracket(1, –1, 3) is x – 3.
  return e * SmallPolynomial::X() + SmallPolynomial::Constant(sign * f);
}

void MakeUnlikeItem(int index, int variants, bool (*letters)(char16_t x, char16_t y),
                    UnlikeTask (*makeTask)(int variante, char16_t x, char16_t y)) {
  TBruchM& item = Bruch[static_cast<std::size_t>(index)];
  // The reset clears Kenn, Zeichen2 and the cancelled texts left from an earlier item in the slot.
  item = TBruchM{};
  item.Variante = Random(variants) + 1;
  DrawRandomSigns(9, u'-');
  // Letters are redrawn until the level's filter accepts both, so Stufe 3 never gets m or w.
  do {
    DrawLetters(item, 3, false);
  } while (!letters(item.Var1, item.Var2));
  // The count is zeroed for each item, so LongestUnlikeDraws keeps the largest count any single
  // item needed.
  CurrentUnlikeDraws = 0;
  WriteUnlikeItem(item, makeTask(item.Variante, item.Var1, item.Var2));
  LongestUnlikeDraws = std::max(LongestUnlikeDraws, CurrentUnlikeDraws);
}

}  // namespace kalkora::fractions
