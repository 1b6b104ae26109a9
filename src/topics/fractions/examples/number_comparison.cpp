/*
 * Builds, for each step, both halves of a page that sets a written division of a three-digit
 * number beside the division of a quadratic by a linear polynomial, with the same sentence pattern
 * in each half. MakeComparison draws the numbers and coefficients once. ComparisonAt clamps the
 * step and asks NumbersAt and PolynomialsAt for the two halves. Each half rebuilds its task line,
 * its rows and its sentence from that comparison and the step alone, so later steps keep the rows
 * of earlier ones but mark only what the current step names.
 */
#include "topics/fractions/examples/number_comparison.h"

#include <algorithm>
#include <cstdlib>

#include "base/random.h"
#include "base/shared_functions.h"
#include "topics/fractions/examples/example_writing.h"

namespace kalkora::fractions {
namespace {

constexpr int kTextSize = 22;
constexpr int kSentenceSize = 16;
constexpr int kClosingSentenceSize = 14;

// Uniform digit 1 … 9; zero is never drawn, so no digit or coefficient is 0.
int Digit() { return 1 + Random(9); }

// The sign of a term after the first, with its blanks: ‹ + ›, ‹ – ›.
Text Between(int n) { return Write(u' ', SignCharacter(n), u' '); }

// `marked` ? the text between the marks : the text.
Text MarkIf(bool marked, TextView text, char16_t marker) {
  return marked ? Marked(text, marker) : Text(text);
}

// The number as the rows write a product: with a minus before it.
Text Subtracted(TextView text) { return Write(kDisplayMinus, text); }

// ---- the numbers ----

ComparisonHalf NumbersAt(const NumberComparison& c, int step) {
  ComparisonHalf half;
  half.heading = c.level == 2 ? u"~Dividieren ganzer Zahlen ohne Rest~"
                              : u"~Dividieren ganzer Zahlen mit Rest~";
  half.centre = -31.5;
  half.room = 36;
  half.lineStart = -40;
  const Text h = IntText(c.h);
  const Text t = IntText(c.t);
  const Text u = IntText(c.u);
  const Text d = IntText(c.d);
  const Text q1 = IntText(c.q1());
  const Text q2 = IntText(c.q2());
  const Text p = IntText(c.firstPartial());
  const Text p2 = IntText(c.secondPartial());
  const Text r1 = IntText(c.r1());
  const Text r = IntText(c.remainder());
  const Text q1d = IntText(c.q1() * c.d);
  const Text q2d = IntText(c.q2() * c.d);

  // The task line: P rose while it is divided, u rose while it comes down, d olive, the
  // quotient digit violet in the steps that find and multiply it. P stands as one text over
  // the first two digits' columns.
  WrittenLine line;
  // These are exactly the steps whose sentence names d, so the divisor is olive in the line when
  // the words name it.
  const bool divisorNamed = step == 2 || step == 3 || step == 6 || step == 7;
  // P spans the first two digits' columns as one text; it is rose while divided (step 2) and while
  // subtracted from (step 4).
  line.terms = {{2, MarkIf(step == 2 || step == 4, Write(h, t), u'#')},
                {3, MarkIf(step == 5, u, u'#')}};
  line.after = Write(u" : ", MarkIf(divisorNamed, d, u'_'), u" = ");
  if (step >= 2) line.after += MarkIf(step <= 3, q1, u'~');
  if (step >= 6) line.after += MarkIf(step <= 7, q2, u'~');
  half.lines.push_back(line);

  // Every row is one number, right-aligned under the digit it ends at.
  const auto row = [&](int number, int column, Text text, bool rule) {
    WrittenLine written;
    written.row = number;
    written.terms = {{column, std::move(text)}};
    written.rule = rule;
    half.lines.push_back(std::move(written));
  };
  // Row 1 is ‹−q1·d› with a rule under it; it stays from step 3 on, rose only in steps 3 and 4.
  if (step >= 3) row(1, 2, Subtracted(MarkIf(step <= 4, q1d, u'#')), true);
  // At step 4 row 2 is only r1; from step 5 the same row becomes r1 followed by the digit brought
  // down.
  if (step == 4) row(2, 2, Marked(r1, u'#'), false);
  if (step >= 5) {
    // Because r1 ≥ 1, r1 written before u reads as P2, e.g. 2 and 9 as 29. So steps 5, 7 and 9 can
    // write the two pieces while steps 6 and 8 mark P2 as one number.
    const bool whole = step == 6 || step == 8;
    row(2, 3, whole ? Marked(p2, u'#') : Write(r1, MarkIf(step == 5, u, u'#')), false);
  }
  if (step >= 7) row(3, 3, Subtracted(MarkIf(step <= 8, q2d, u'#')), true);
  if (step >= 8) row(4, 3, MarkIf(step == 8, r, u'#'), false);
  // Columns are measured from all three digits and the complete task line with both quotient
  // digits, so they do not shift as steps add text.
  half.columns = ColumnsOf(Text{}, {h, t, u}, Write(u" : ", d, u" = ", q1, q2), {});

  half.sentenceSize = kSentenceSize;
  switch (step) {
    case 2: half.sentence = Write(u'_', d, u"_ ist in #", p, u"# ~", q1, u"–mal~ enthalten"); break;
    case 3: half.sentence = Write(u'~', q1, u"~ mal _", d, u"_ ergibt #", q1d, u'#'); break;
    case 4: half.sentence = Write(u'#', p, u"# – #", q1d, u"# ergibt der Rest #", r1, u'#'); break;
    case 5: half.sentence = Write(u"Die Stelle #", u, u"# wird herabgeschrieben"); break;
    case 6:
      half.sentence = Write(u'_', d, u"_ ist in #", p2, u"# ~", q2, u"–mal~ enthalten");
      break;
    case 7: half.sentence = Write(u'~', q2, u"~ mal _", d, u"_ ergibt #", q2d, u'#'); break;
    case 8: half.sentence = Write(u'#', p2, u"# – #", q2d, u"# ergibt der Rest #", r, u'#'); break;
    case 9:
      half.sentence = u"#Schreibweise als gemischte Zahl!#";
      half.sentenceSize = kClosingSentenceSize;
      // With the default values 269 : 8 gives P = 26, q1 = 3, r1 = 2, P2 = 29, q2 = 3, r = 5,
      // which is written as 269 : 8 = 33 {5/8}. Step 9 exists only at Stufe 3.
      half.closing.push_back(ClosingLine{
          -44, -5, Write(IntText(c.dividend()), u" : ", d, u" = ", q1, q2, u" {", r, u'/', d, u'}'),
          kTextSize, true});
      break;
    default: break;
  }
  return half;
}

// ---- the polynomials ----

ComparisonHalf PolynomialsAt(const NumberComparison& c, int step) {
  ComparisonHalf half;
  half.heading = c.level == 2 ? u"_Dividieren von mehrgliedrigen Termen ohne Rest_"
                              : u"_Dividieren von mehrgliedrigen Termen mit Rest_";
  half.centre = 18.5;
  half.room = 62;
  half.lineStart = 0;
  const char16_t x = c.letter;
  // With M1 = a·c·x² + σ1·b·c·x, the x term of dividend minus M1 is a·σ2·e·x. Defaults: 14x² + 69x
  // − (14x² + 63x) = 6x.
  const int xTerm = c.a * c.s2 * c.e;  // the x term of the first difference and of M2
  const Text leading = Term(c.square(), x, 2);
  const Text middle = Write(Between(c.linear()), Term(std::abs(c.linear()), x, 1));
  const Text last = Write(Between(c.constant()), IntText(std::abs(c.constant())));
  const Text a = Term(c.a, x, 1);
  const Text divisor = Linear(c.a, x, SignCharacter(c.s1), c.b);
  const Text q1 = Term(c.c, x, 1);
  const Text q2 = SignedNumber(c.s2 * c.e);
  const Text q2Term = Write(Between(c.s2), IntText(c.e));
  // The products M1 = leading + its x term, M2 = its x term + its constant.
  const Text m1Linear = Write(Between(c.s1), Term(c.b * c.c, x, 1));
  const Text m1 = Write(leading, m1Linear);
  // M2 opens its row after ‹–(›, so a negative x term needs its own leading minus rather than a
  // between-terms sign.
  const Text m2Linear = Write(xTerm < 0 ? u"– " : u"", Term(std::abs(xTerm), x, 1));
  const Text m2Constant = Write(Between(c.product()), IntText(std::abs(c.product())));
  const Text m2 = Write(m2Linear, m2Constant);
  const Text difference = Term(xTerm, x, 1);
  const Text current = Write(difference, last);
  const Text rest = SignedNumber(c.rest);
  // The constant as a sign glued to its value (‹+27›), for the sentence; `last` carries blanks
  // around the sign.
  const Text broughtDown = Write(SignCharacter(c.constant()), IntText(std::abs(c.constant())));

  // The task line, coloured as the numbers are.
  WrittenLine line;
  // Dropping the leading blank keeps it outside the marks, so only ‹+ 27› turns rose at step 5.
  const Text brought = step == 5 ? Write(u' ', Marked(TextView(last).substr(1), u'#')) : last;
  line.terms = {{0, u"( "},
                {1, MarkIf(step == 2 || step == 4, leading, u'#')},
                {2, MarkIf(step == 4, middle, u'#')},
                {3, brought}};
  Text divisorText = divisor;
  if (step == 2 || step == 6)
    divisorText = Write(Marked(a, u'_'), TextView(divisor).substr(a.size()));
  if (step == 3 || step == 7) divisorText = Marked(divisor, u'_');
  line.after = Write(u" ) : (", divisorText, u") = ");
  if (step >= 2) line.after += MarkIf(step <= 3, q1, u'~');
  if (step >= 6)
    line.after += step <= 7 ? Write(u' ', Marked(TextView(q2Term).substr(1), u'~')) : q2Term;
  half.lines.push_back(line);

  // The rows, each term under the dividend's term of its power: the products ‹–(M)›, the
  // differences with the term brought down.
  const auto row = [&](int number, std::vector<WrittenTerm> terms, bool product) {
    WrittenLine written;
    written.row = number;
    written.terms = std::move(terms);
    // A product row closes the ‹–(› opened in its first term and is the only kind of row that gets
    // a rule.
    if (product) written.after = u")";
    written.rule = product;
    return written;
  };
  // Built as a function of the step so the same rows serve both the current drawing and the column
  // measurement at the last step.
  const auto rows = [&](int s) {
    std::vector<WrittenLine> lines;
    const bool m1Marked = s <= 4;
    if (s >= 3) {
      lines.push_back(row(1,
                          {{1, Write(kDisplayMinus, u'(', MarkIf(m1Marked, leading, u'#'))},
                           {2, MarkIf(m1Marked, m1Linear, u'#')}},
                          true));
    }
    // At step 4 the difference stands alone. From step 5 the row is replaced by the difference
    // together with the term brought down.
    if (s == 4) lines.push_back(row(2, {{2, Marked(difference, u'#')}}, false));
    if (s >= 5) {
      const bool whole = s == 8;
      lines.push_back(row(2,
                          {{2, MarkIf(whole || s == 6, difference, u'#')},
                           {3, s == 5 ? Write(u' ', Marked(TextView(last).substr(1), u'#'))
                                      : MarkIf(whole, last, u'#')}},
                          false));
    }
    if (s >= 7) {
      const bool m2Marked = s <= 8;
      lines.push_back(row(3,
                          {{2, Write(kDisplayMinus, u'(', MarkIf(m2Marked, m2Linear, u'#'))},
                           {3, MarkIf(m2Marked, m2Constant, u'#')}},
                          true));
    }
    // The remainder is rose at step 8 only when it is 0, matching the sentence, which marks only
    // ‹0›.
    if (s >= 8) lines.push_back(row(4, {{3, MarkIf(s == 8 && c.rest == 0, rest, u'#')}}, false));
    return lines;
  };
  for (WrittenLine& written : rows(step)) half.lines.push_back(std::move(written));
  // Columns are taken from the rows of the final step, so every step lays out on the same grid.
  half.columns =
      ColumnsOf(u"( ", {leading, middle, last}, Write(u" ) : (", divisor, u") = ", q1, q2Term),
                rows(ComparisonStepCount(c.level)));

  half.sentenceSize = kSentenceSize;
  switch (step) {
    case 2:
      half.sentence = Write(u'_', a, u"_ ist in #", leading, u"# ~", q1, u"–mal~ enthalten");
      break;
    case 3: half.sentence = Write(u'~', q1, u"~ mal _", divisor, u"_ ergibt #", m1, u'#'); break;
    case 4:
      half.sentence =
          Write(u'#', leading, middle, u"# – (#", m1, u"#) ergibt der Rest #", difference, u'#');
      break;
    case 5: half.sentence = Write(u"Der Term #", broughtDown, u"# wird herabgeschrieben"); break;
    case 6:
      half.sentence = Write(u'_', a, u"_ ist in #", difference, u"# ~", q2, u"–mal~ enthalten");
      break;
    case 7: half.sentence = Write(u'~', q2, u"~ mal _", divisor, u"_ ergibt #", m2, u'#'); break;
    case 8:
      half.sentence = Write(u'#', current, u"# – #(", m2, u")# ergibt der Rest ",
                            c.rest == 0 ? Text(u"#0#") : rest);
      break;
    case 9: {
      half.sentence = u"#Schreibweise als Ergebnis mit Rest!#";
      half.sentenceSize = kClosingSentenceSize;
      // A negative R is written as ‹– {|R|/divisor}› so the fraction's numerator is never
      // negative.
      const bool negative = c.rest < 0;
      half.closing.push_back(
          ClosingLine{0, -5, Write(u"( ", leading, middle, last, u" ) : ( ", divisor, u" ) = "),
                      kTextSize, false});
      half.closing.push_back(ClosingLine{0, -12,
                                         Write(u" = ", q1, q2Term, negative ? u" – {" : u" + {",
                                               IntText(std::abs(c.rest)), u'/', divisor, u'}'),
                                         kTextSize, true});
      break;
    }
    default: break;
  }
  return half;
}

}  // namespace

NumberComparison MakeComparison(int level, char16_t letter) {
  NumberComparison c;
  // Any level other than 2 is treated as Stufe 3.
  c.level = level == 2 ? 2 : 3;
  c.letter = letter;
  const int highestDivisor = c.level == 2 ? 10 : 9;
  for (;;) {
    c.h = Digit();
    c.t = Digit();
    c.u = Digit();
    // d is 2 … 10 at Stufe 2 and 2 … 9 at Stufe 3. Since P ≥ 11 > d, q1 ≥ 1. Since r1 ≤ d − 1, P2
    // < 10·d, so q2 is always a single digit.
    c.d = 2 + Random(highestDivisor - 1);
    const bool divisible = c.remainder() == 0;
    // Redraws until q1 is a single digit and the first step leaves a remainder; the final
    // remainder must be 0 exactly at Stufe 2.
    if (c.q1() <= 9 && c.r1() >= 1 && divisible == (c.level == 2)) break;
  }
  for (;;) {
    c.a = Digit();
    c.b = Digit();
    c.c = Digit();
    c.e = Digit();
    // The coefficients are redrawn as a group until every listed inequality and every coprimality
    // holds together.
    if (c.a != c.b && c.c != c.e && c.a * c.c > 10 && c.b * c.e > 10 && Gcd(c.a, c.b) == 1 &&
        Gcd(c.a, c.c) == 1 && Gcd(c.b, c.c) == 1 && Gcd(c.b, c.e) == 1) {
      break;
    }
  }
  c.s1 = Random(2) == 0 ? 1 : -1;
  c.s2 = Random(2) == 0 ? 1 : -1;
  c.rest = 0;
  if (c.level == 3) {
    const int q = c.product();
    // R takes q's sign, so the constant q + R moves away from 0 by k + 1. Since b·e ≤ 81, a
    // positive q keeps the constant ≤ 99 after at most a few redraws.
    int k = Random(20);
    while (q >= 0 && q + k >= 99) k = Random(20);
    c.rest = q >= 0 ? k + 1 : -(k + 1);
  }
  return c;
}

int ComparisonStepCount(int level) { return level == 2 ? 8 : 9; }

ComparisonPage ComparisonAt(const NumberComparison& comparison, int step) {
  // Steps below 1 show the task, and steps above the level's count show its last step.
  const int s = std::clamp(step, 1, ComparisonStepCount(comparison.level));
  return {NumbersAt(comparison, s), PolynomialsAt(comparison, s)};
}

}  // namespace kalkora::fractions
