#include "topics/fractions/items/term_division_generator.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "base/shared_functions.h"
#include "topics/fractions/items/finishing_steps.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/items/fraction_writing.h"

namespace kalkora::fractions {
namespace {

char16_t DrawSign() { return Random(2) == 0 ? u'+' : u'-'; }

Text Term(int coefficient, char16_t x, int exponent) {
  return Product({IntText(coefficient), Power(x, exponent)});
}

// One term of the quotient: coefficient · x^exponent.
struct QuotientTerm {
  int coefficient = 0;
  int exponent = 0;
};

// The quotient as the instruction asks for it: the terms joined by their signs ("+" or "-",
// one fewer than terms) with their greatest common factor k·x^m taken out, ‹k·x^m·(…)› (a
// factor 1 is dropped by the finishing steps, x^0 is not written); the plain sum where the
// terms have no common factor.
Text FactoredQuotient(char16_t x, const std::vector<QuotientTerm>& terms,
                      const std::vector<char16_t>& signs) {
  int k = terms.front().coefficient;
  int m = terms.front().exponent;
  for (const QuotientTerm& term : terms) {
    k = Gcd(k, term.coefficient);
    m = std::min(m, term.exponent);
  }
  const bool common = k > 1 || m > 0;
  if (!common) {
    k = 1;
    m = 0;
  }
  Text sum;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) sum += Write(u' ', signs[i - 1], u' ');
    sum += Term(terms[i].coefficient / k, x, terms[i].exponent - m);
  }
  if (!common) return sum;
  return Write(Term(k, x, m), u"·(", sum, u')');
}

}  // namespace

void TermDivU1(int index) {
  TBruchM& item = Bruch[static_cast<std::size_t>(index)];
  const int variante = Random(4) + 1;
  item.Variante = variante;
  const char16_t s1 = DrawSign();
  const char16_t s2 = DrawSign();
  const char16_t s3 = DrawSign();
  static_cast<void>(s3);  // drawn with the others; no variant has a fourth term
  DrawLetters(item, 2, false);
  const char16_t x = item.Var1;
  int e1 = 0;
  int e2 = 0;
  int e3 = 0;
  int e4 = 0;
  do {
    e1 = DrawNumber(1, 8);
    e2 = DrawNumber(1, 8);
    e3 = DrawNumber(1, 8);
    e4 = DrawNumber(1, 8);
  } while (!(e1 > e2 && e2 > e3 && e3 > e4));
  int a1 = 0;
  int a2 = 0;
  int a3 = 0;
  int D = 0;
  do {
    a1 = DrawNumber(1, 6);
    a2 = DrawNumber(1, 8);
    a3 = DrawNumber(1, 8);
    D = DrawNumber(2, 9);
  } while (a1 == a2 || a3 >= a1 || a3 >= a2 || (a1 * D > 9 && a2 * D > 9 && a3 * D > 9));

  const bool threeTerms = variante >= 3;
  Text dividend = Write(Term(a1 * D, x, e1), u' ', s1, u' ', Term(a2 * D, x, e2));
  if (threeTerms) dividend += Write(u' ', s2, u' ', Term(a3 * D, x, e3));
  const int d = threeTerms ? e4 : e3;  // the divisor's exponent
  std::vector<QuotientTerm> quotient{{a1, e1 - d}, {a2, e2 - d}};
  if (threeTerms) quotient.push_back({a3, e3 - d});
  item.Text[1] = FinishedTaskText(dividend);
  item.Text[5] = FinishedTaskText(Term(D, x, d));
  item.Loesung = FactoredQuotient(x, quotient, {s1, s2});
  FinishSolution(item);
}

}  // namespace kalkora::fractions
