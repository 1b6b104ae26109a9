/*
 * Builds the substitution items of the three levels and writes the texts for one EinsetzenTerme
 * entry. Each generator picks a shape, letters and values, then redraws the coefficients until a
 * size bound holds. It then writes the term text and every text derived from it. At each level a
 * value or check function and a term function switch on the same shape number, so both describe
 * the same term, and Write assembles the internal-form text piece by piece. WriteValueAndForms
 * derives the shown forms from item.Term, and Einsetzung is derived from TermAnzeige, so Term has
 * to be written first. EinsetzenStufe picks the generator by level.
 */
#include "topics/terms/items/substitution_generators.h"

#include <cstdlib>

#include "base/random.h"
#include "base/shared_functions.h"
#include "terms/random_term_parts.h"
#include "terms/term_forms.h"
#include "terms/term_letters.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::terms_topic {
namespace {

using term_builders::Vorzeichen;

constexpr int kValueLimit = 100;        // |value| of Stufe 1 and 2, |check| of Stufe 3
constexpr int kBracketCheckLimit = 80;  // |check| of Stufe 3, shapes 3 and 4

// The pieces a term is written from: numbers in decimal with "-" before negative ones, single
// characters (letters, signs) and fixed texts.
void AppendPiece(Text& text, int number) { text += IntText(number); }
void AppendPiece(Text& text, char16_t character) { text += character; }
void AppendPiece(Text& text, TextView piece) { text += piece; }
void AppendPiece(Text& text, const char16_t* piece) { text += piece; }

// Appends the pieces from left to right through the AppendPiece overload that matches each type,
// so Write(-3, u"*(", 2) gives ‹-3*(2›.
template <typename... Pieces>
Text Write(const Pieces&... pieces) {
  Text text;
  (AppendPiece(text, pieces), ...);
  return text;
}

// A multiplier written after "*": in parentheses when negative, ‹(-4)›.
Text Multiplier(int c) { return c < 0 ? Write(u'(', c, u')') : IntText(c); }

// The value v with the drawn sign in front: −v for "-", v otherwise.
int WithSign(char16_t sign, int v) { return sign == u'-' ? -v : v; }

// Draws a, b or c with a random sign; it is used wherever a coefficient may be negative.
int Coefficient() { return RandomCoefficient(2, 10, true); }

// The result of Stufe 1 and 2: value, its text and the term in its shown forms.
void WriteValueAndForms(TTerm& item, int value) {
  // Needs item.Term to be written already: TermNorm merges its sign pairs and TermAnzeige is built
  // from TermNorm. The solution shown and the expected answer are both the display text of the
  // value, e.g. –36.
  item.ErgebnisWert = value;
  item.Ergebnis = ToDisplayForm(IntText(value));
  item.TermNorm = MergeSignPairs(item.Term);
  item.TermAnzeige = ToDisplayForm(item.TermNorm);
  item.Loesung = item.Ergebnis;
  item.Antwort = item.Ergebnis;
  item.Feldbreite = 50;
}

// ---- Stufe 1 ----

int Stufe1Value(int shape, int a, int b, int c, char16_t s, int x) {
  // Each case mirrors the same case of Stufe1Term, and the default case serves the ninth shape.
  // Example, shape 4 with a = −3, b = 2, c = 5, s = '-', x = −2: −3·(2 − 5·(−2)) = −3·12 = −36.
  switch (shape) {
    case 1: return a * x + WithSign(s, b);
    case 2: return a + WithSign(s, b * x);
    case 3: return (a + WithSign(s, b)) * x;
    case 4: return a * (b + WithSign(s, c * x));
    case 5: return a * (b * x + WithSign(s, c));
    case 6: return a * (b + WithSign(s, c)) * x;
    case 7: return (a + WithSign(s, b * x)) * c;
    case 8: return (a * x + WithSign(s, b)) * c;
    default: return (a + WithSign(s, b)) * x * c;
  }
}

Text Stufe1Term(int shape, int a, int b, int c, char16_t s, char16_t L) {
  // The cases must match Stufe1Value case for case, because the stored value and the shown text
  // come from these two switches; c after ")*" goes through Multiplier.
  switch (shape) {
    case 1: return Write(a, u'*', L, u' ', s, u' ', b);
    case 2: return Write(a, u' ', s, u' ', b, u'*', L);
    case 3: return Write(a, u'*', L, u' ', s, u' ', b, u'*', L);
    case 4: return Write(a, u"*(", b, u' ', s, u' ', c, u'*', L, u')');
    case 5: return Write(a, u"*(", b, u'*', L, u' ', s, u' ', c, u')');
    case 6: return Write(a, u"*(", b, u'*', L, u' ', s, u' ', c, u'*', L, u')');
    case 7: return Write(u'(', a, u' ', s, u' ', b, u'*', L, u")*", Multiplier(c));
    case 8: return Write(u'(', a, u'*', L, u' ', s, u' ', b, u")*", Multiplier(c));
    default: return Write(u'(', a, u'*', L, u' ', s, u' ', b, u'*', L, u")*", Multiplier(c));
  }
}

// ---- Stufe 2 ----

int Stufe2Value(int shape, int a, int b, int c, char16_t s, char16_t t, int x, int y) {
  // Shape 3 puts the constant c before b·M, so s goes with c and t goes with b·y, which matches
  // the order of the pieces in Stufe2Term.
  switch (shape) {
    case 1: return a * x + WithSign(s, b * y);
    case 2: return a * x + WithSign(s, b * y) + WithSign(t, c);
    case 3: return a * x + WithSign(s, c) + WithSign(t, b * y);
    default: return a + WithSign(s, b * x) + WithSign(t, c * y);
  }
}

Text Stufe2Term(int shape, int a, int b, int c, char16_t s, char16_t t, char16_t L, char16_t M) {
  switch (shape) {
    case 1: return Write(a, u'*', L, u' ', s, u' ', b, u'*', M);
    case 2: return Write(a, u'*', L, u' ', s, u' ', b, u'*', M, u' ', t, u' ', c);
    case 3: return Write(a, u'*', L, u' ', s, u' ', c, u' ', t, u' ', b, u'*', M);
    default: return Write(a, u' ', s, u' ', b, u'*', L, u' ', t, u' ', c, u'*', M);
  }
}

// ---- Stufe 3 ----
// The check value keeps the numbers of the result small. In shapes 3, 4 and 6 it takes the
// drawn sign s although the term itself always shows "+".

int Stufe3Check(int shape, int a, int b, int c, char16_t s, int k) {
  // Example, shape 6 with a = 3, b = −2, c = −4, k = 5, s = '+': (15 − 2)·(−4) = −52, which lies
  // within 100.
  switch (shape) {
    case 1: return a * k + WithSign(s, b);
    case 2: return a + WithSign(s, b * k);
    case 3: return (c * k + WithSign(s, b)) * a;
    case 4: return (b * k + WithSign(s, c)) * a;
    case 5: return (b * k + a) * c;
    default: return (a * k + WithSign(s, b)) * c;
  }
}

int Stufe3Limit(int shape) { return shape == 3 || shape == 4 ? kBracketCheckLimit : kValueLimit; }

// The task term in x, internal form.
Text Stufe3Term(int shape, int a, int b, int c, char16_t s) {
  switch (shape) {
    case 1: return Write(a, u"*x ", s, u' ', b);
    case 2: return Write(a, u' ', s, u' ', b, u"*x");
    case 3: return Write(a, u"*(", b, u" + ", c, u"*x)");
    case 4: return Write(a, u"*(", b, u"*x + ", c, u')');
    case 5: return Write(u'(', a, u" + ", b, u"*x)*", Multiplier(c));
    default: return Write(u'(', a, u"*x + ", b, u")*", Multiplier(c));
  }
}

// The term after putting k·L in for x, multiplied out, internal form before the clean-up
// (a negative second summand is written "+ -n"; MergeSignPairs turns it into "- n").
Text Stufe3Result(int shape, int a, int b, int c, char16_t s, int k, char16_t L) {
  // Example, shape 6 with a = 3, b = −2, c = −4, k = 5, L = 'm': a·c·k = −60 and b·c = 8 give
  // ‹-60*m + 8›. Shapes 3 to 6 always join with " + ", and s enters only shapes 1 and 2.
  switch (shape) {
    case 1: return Write(a * k, u'*', L, u' ', s, u' ', b);
    case 2: return Write(a, u' ', s, u' ', b * k, u'*', L);
    case 3: return Write(a * b, u" + ", a * c * k, u'*', L);
    case 4: return Write(a * b * k, u'*', L, u" + ", a * c);
    case 5: return Write(a * c, u" + ", b * c * k, u'*', L);
    default: return Write(a * c * k, u'*', L, u" + ", b * c);
  }
}

}  // namespace

void EinsetzenStufe1(int index) {
  TTerm& item = EinsetzenTerme[static_cast<std::size_t>(index)];
  // The signs are redrawn first, so s below is the sign drawn for this item.
  term_builders::RandomSigns();
  const char16_t s = Vorzeichen[1];
  // The shape number picks the case in Stufe1Value and Stufe1Term.
  const int shape = Random(9) + 1;
  item.Var1 = RandomLetter();
  item.Wert1 = RandomSubstValue();
  item.Wert1Text = ToDisplayForm(IntText(item.Wert1));

  // Only shapes 4 and up use c; for the others c keeps the K3 already in the entry, and K3 is not
  // rewritten.
  const bool drawsC = shape >= 4;
  int a = 0;
  int b = 0;
  int c = item.K3;
  int value = 0;
  // a, b and c are redrawn together until |value| ≤ 100, so the stored value always meets the
  // bound the loop tests.
  do {
    a = Coefficient();
    b = Coefficient();
    if (drawsC) c = Coefficient();
    value = Stufe1Value(shape, a, b, c, s, item.Wert1);
  } while (std::abs(value) > kValueLimit);
  item.K1 = a;
  item.K2 = b;
  if (drawsC) item.K3 = c;

  // Term comes first, then WriteValueAndForms, then Einsetzung, because each step reads what the
  // step before it wrote.
  item.Term = Stufe1Term(shape, a, b, c, s, item.Var1);
  WriteValueAndForms(item, value);
  // Einsetzung replaces Var1 in the display form with its marked value, as in ‹–3·(2 – 5·#(–2)#)›.
  item.Einsetzung = ToDisplayForm(SubstituteMarked(item.TermAnzeige, item.Var1, item.Wert1));
}

void EinsetzenStufe2(int index) {
  TTerm& item = EinsetzenTerme[static_cast<std::size_t>(index)];
  term_builders::RandomSigns();
  const char16_t s = Vorzeichen[1];
  const char16_t t = Vorzeichen[2];
  const int shape = Random(4) + 1;
  // The letters are redrawn as a pair until they differ, so the two substitutions never land on
  // the same letter.
  do {
    item.Var1 = RandomLetter();
    item.Var2 = RandomLetter();
  } while (item.Var1 == item.Var2);
  item.Wert1 = RandomSubstValue();
  item.Wert1Text = ToDisplayForm(IntText(item.Wert1));
  item.Wert2 = RandomSubstValue();
  item.Wert2Text = ToDisplayForm(IntText(item.Wert2));

  int a = 0;
  int b = 0;
  // Shape 1 leaves c as it is; that shape does not use c, and K3 is written back unchanged.
  int c = item.K3;
  int value = 0;
  do {
    if (shape == 1) {
      a = Coefficient();
      b = Coefficient();
    } else {
      // Only shape 4 draws a with a sign; in shapes 2 and 3 all three numbers are unsigned, and
      // the signs come from s and t alone.
      a = RandomCoefficient(2, 10, /*isSigned=*/shape == 4);
      b = RandomCoefficient(2, 10, false);
      c = RandomCoefficient(2, 10, false);
    }
    value = Stufe2Value(shape, a, b, c, s, t, item.Wert1, item.Wert2);
  } while (std::abs(value) > kValueLimit);
  item.K1 = a;
  item.K2 = b;
  item.K3 = c;

  item.Term = Stufe2Term(shape, a, b, c, s, t, item.Var1, item.Var2);
  WriteValueAndForms(item, value);
  item.Einsetzung = ToDisplayForm(
      SubstituteMarked2(item.TermAnzeige, item.Var1, item.Var2, item.Wert1, item.Wert2));
}

void EinsetzenStufe3(int index) {
  TTerm& item = EinsetzenTerme[static_cast<std::size_t>(index)];
  term_builders::RandomSigns();
  const char16_t s = Vorzeichen[1];
  const int shape = Random(6) + 1;
  // x is the letter of the task term, so the letter of the new term must differ from it.
  do {
    item.Var1 = RandomLetter();
  } while (item.Var1 == u'x');
  // k is the multiplier of the new term: Wert1 holds k, and Wert1Text holds the new term, e.g.
  // ‹5·m›.
  const int k = Random(8) + 2;
  item.Wert1 = k;
  item.Wert1Text = Write(k, u'·', item.Var1);

  // Shapes 1 and 2 do not use c; for them c keeps the earlier K3.
  const bool drawsC = shape >= 3;
  int a = 0;
  int b = 0;
  int c = item.K3;
  int check = 0;
  do {
    a = Coefficient();
    b = Coefficient();
    if (drawsC) c = Coefficient();
    check = Stufe3Check(shape, a, b, c, s, k);
  } while (std::abs(check) > Stufe3Limit(shape));
  item.K1 = a;
  item.K2 = b;
  if (drawsC) item.K3 = c;
  // At this level ErgebnisWert holds only the check value, not a value of the result term.
  item.ErgebnisWert = check;

  // Unlike Stufe 1 and 2, Term ends in display form here, and TermAnzeige is built from it with
  // the marked new term put in for x.
  item.Term = ToDisplayForm(MergeSignPairs(Stufe3Term(shape, a, b, c, s)));
  item.TermAnzeige = SubstituteTermMarked(item.Term, item.Wert1Text);
  item.Ergebnis = ToDisplayForm(MergeSignPairs(Stufe3Result(shape, a, b, c, s, k, item.Var1)));
  item.Loesung = item.Ergebnis;
  // Spaces and "·" are removed from the display result, so ‹–60·m + 8› becomes ‹–60m+8›, the text
  // the learner's input must equal.
  item.Antwort = RemoveChar(RemoveChar(item.Ergebnis, u' '), u'·');
  item.Feldbreite = 140;
}

// Every level other than 2 and 3, including out-of-range values, falls to Stufe 1.
void EinsetzenStufe(int level, int index) {
  switch (level) {
    case 2: EinsetzenStufe2(index); break;
    case 3: EinsetzenStufe3(index); break;
    default: EinsetzenStufe1(index); break;
  }
}

}  // namespace kalkora::terms_topic
