// The diagnosis of the polynomial exercise and the formulas to complete: a table of tasks,
// wrong answers and codes for every kind, and every generator over many seeds, each faulty
// answer built here from the item's own numbers or from its task text (never by the
// diagnosis), values compared with term_value.h.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "base/random.h"
#include "diagnosis_checks.h"
#include "items/term_value.h"
#include "topics/polynomials/items/completion_diagnosis.h"
#include "topics/polynomials/items/completion_exercise.h"
#include "topics/polynomials/items/completion_generators.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"
#include "topics/polynomials/items/polynomial_exercise_texts.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/polynomials/items/polynomial_items.h"

namespace kalkora::polynomials {
namespace {

using test::CodeOf;
using test::Typed;
using test::TypedPower;

// Builds an item that holds only the task text and the expected answer; every other member of
// TPolynom keeps its default value, so a table row depends on these two texts together with the
// kind and level passed alongside.
TPolynom Item(TextView task, TextView answer) {
  TPolynom item;
  item.Aufgabe = task;
  item.Antwort = answer;
  return item;
}

// Each row gives the kind (1 Polynom·Monom, 2 Polynom·Polynom, 3 binomial formulas, 5
// Herausheben), the level, the task, the expected answer, one answer with a single fault and the
// code that answer must get. An empty code means CodeOf must return nothing for that answer.
TEST(PolynomialDiagnosis, TableOfErrors) {
  struct Row {
    int kind;
    int level;
    const char16_t* task;
    const char16_t* expected;
    const char16_t* answer;
    const char* code;
  };
  const std::vector<Row> rows{
      // Polynom·Monom
      {1, 1, u"7·g·(–6·y + 5·t + 4·o)", u"–42gy+35gt+28go", u"–42gy+5t+4o", "nicht-jedes-glied"},
      {1, 1, u"7·g·(–6·y + 5·t + 4·o)", u"–42gy+35gt+28go", u"–42yg+35tg+28og", "form-reihenfolge"},
      {1, 1, u"7·g·(–6·y + 5·t + 4·o)", u"–42gy+35gt+28go", u"–42gy+35gt–28go", "vorzeichen"},
      {1, 3, u"4·n^6·(3·n^4 + 6·n^3 – 5)", u"12n^10+24n^9–20n^6", u"12n^10+24n^9–5",
       "nicht-jedes-glied"},
      {1, 3, u"o^6·(o + g)", u"o^7+o^6g", u"o^6+o^6g", "hochzahl"},
      // Polynom·Polynom
      {2, 1, u"(d + 7)·(d + 9)", u"d^2+16d+63", u"d^2+63", "nicht-jedes-glied"},
      {2, 1, u"(d + 7)·(d + 9)", u"d^2+16d+63", u"d^2+9d+63", "nicht-jedes-glied"},
      {2, 1, u"(d + 7)·(d + 9)", u"d^2+16d+63", u"63+16d+d^2", "form-reihenfolge"},
      {2, 1, u"(d + 7)·(d + 9)", u"d^2+16d+63", u"d^2+16d+16", "koeffizient"},
      {2, 3, u"(f^6 – 2·f^5 – 1)·(f^3 + 6)", u"f^9–2f^8+6f^6–12f^5–f^3–6",
       u"f^9–2f^8+6f^6–12f^5–f^3", "nicht-jedes-glied"},
      // Formeln für Binome
      {3, 1, u"(b + 4)^2 =", u"b^2+8b+16", u"b^2+16", "binom-mittelglied-fehlt"},
      {3, 1, u"(b + 4)^2 =", u"b^2+8b+16", u"b^2+4b+16", "binom-mittelglied-ohne-2"},
      {3, 1, u"(b + 4)^2 =", u"b^2+8b+16", u"b^2–8b+16", "binom-vorzeichen"},
      {3, 1, u"(b + 4)^2 =", u"b^2+8b+16", u"b^2+8b+4", "binom-koeffizient-nicht-quadriert"},
      {3, 1, u"(b + 4)^2 =", u"b^2+8b+16", u"(b+4)^2", "form-andere-form"},
      {3, 2, u"(9·g^5 – 8·y^5)^2 = ", u"81g^10–144g^5y^5+64y^10", u"81g^10–64y^10",
       "binom-mittelglied-fehlt"},
      {3, 2, u"(9·g^5 – 8·y^5)^2 = ", u"81g^10–144g^5y^5+64y^10", u"9g^10–144g^5y^5+8y^10",
       "binom-koeffizient-nicht-quadriert"},
      {3, 2, u"(9·g + 6·w)·(9·g – 6·w) = ", u"81g^2–36w^2", u"81g^2+36w^2", "binom-vorzeichen"},
      {3, 2, u"(9·g + 6·w)·(9·g – 6·w) = ", u"81g^2–36w^2", u"9g^2–6w^2",
       "binom-koeffizient-nicht-quadriert"},
      {3, 3, u"64·c^2 – 16 = ", u"(8c+4)(8c–4)", u"(8c–4)^2", "binom-mittelglied-fehlt"},
      {3, 3, u"4 + 4·q + q^2 =", u"(2+q)^2", u"(2–q)^2", "binom-vorzeichen"},
      {3, 3, u"4 + 4·q + q^2 =", u"(2+q)^2", u"(q+2)^2", "form-reihenfolge"},
      {3, 3, u"4 + 4·q + q^2 =", u"(2+q)^2", u"(2+q)(2+q)", "form-andere-form"},
      {3, 3, u"64·c^2 – 16 = ", u"(8c+4)(8c–4)", u"(64c+16)(64c–16)",
       "binom-koeffizient-nicht-quadriert"},
      // Herausheben
      {5, 1, u"24·e – 16·w = ", u"8(3e–2w)", u"4(6e–4w)", "herausheben-unvollstaendig"},
      {5, 1, u"24·e – 16·w = ", u"8(3e–2w)", u"8(3e–16w)", "nicht-jedes-glied"},
      {5, 1, u"–18·t + 42·r = ", u"–6(3t–7r)", u"6(–3t+7r)", "herausheben-unvollstaendig"},
      {5, 1, u"–b – k + q = ", u"–(b+k–q)", u"–(b–k+q)", ""},
      {5, 1, u"–b – k + q = ", u"–(b+k–q)", u"–(b+k+q)", "vorzeichen"},
      {5, 2, u"45·h·(7·m – r) + 35·d·(7·m – r) = ", u"5(7m–r)(9h+7d)", u"(7m–r)(45h+35d)",
       "herausheben-unvollstaendig"},
      {5, 2, u"45·h·(7·m – r) + 35·d·(7·m – r) = ", u"5(7m–r)(9h+7d)", u"5(9h+7d)(7m–r)",
       "form-reihenfolge"},
      {5, 3, u"(9·j – 7·o)·(5·f – 9·s) – (9·j – 7·o)·(9·f – 5·s) =", u"–4(9j–7o)(f+s)",
       u"(9j–7o)(–4f–4s)", "herausheben-unvollstaendig"},
      {5, 3, u"(9·j – 7·o)·(5·f – 9·s) – (9·j – 7·o)·(9·f – 5·s) =", u"–4(9j–7o)(f+s)",
       u"–4(9j–7o)(f–s)", "vorzeichen"},
  };
  // A fresh item and diagnosis task is built for every row, so no row's result depends on an
  // earlier row. On failure the message names the task and the answer.
  for (const Row& row : rows) {
    const diagnosis::DiagnosisTask task =
        PolynomialDiagnosisTask(row.kind, row.level, Item(row.task, row.expected));
    EXPECT_EQ(CodeOf(task, row.answer), row.code)
        << Utf8FromText(row.task) << " answered " << Utf8FromText(row.answer);
  }
}

// The formula marks each gap between two # signs, and gaps holds the learner's texts in gap order.
// Exactly one gap in a row is wrong, except the row with both right texts (9, 144t), which must
// get no code.
TEST(CompletionDiagnosis, TableOfErrorsPerGap) {
  struct Row {
    const char16_t* formula;
    std::vector<Text> gaps;
    const char* code;
  };
  const std::vector<Row> rows{
      {u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81", {u"9", u"72t"}, "binom-mittelglied-ohne-2"},
      {u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81", {u"9", u"–144t"}, "binom-vorzeichen"},
      {u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81", {u"9", u"144t^2"}, "hochzahl"},
      {u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81", {u"18", u"144t"}, "koeffizient"},
      {u"(8·t + #9#)^2 = 64·t^2 + #144·t# + 81", {u"9", u"144t"}, ""},
      {u"(8·t + 9)^2 = #64·t^2# + 144·t + #81#",
       {u"8t^2", u"81"},
       "binom-koeffizient-nicht-quadriert"},
      {u"(8·t + 9)^2 = #64·t^2# + 144·t + #81#",
       {u"64t^2", u"9"},
       "binom-koeffizient-nicht-quadriert"},
      {u"(10·r + 11·y)·(#10·r – 11·y#) = #100·r^2# – 121·y^2",
       {u"10r+11y", u"100r^2"},
       "vorzeichen"},
      {u"(10·r + 11·y)·(#10·r – 11·y#) = #100·r^2# – 121·y^2",
       {u"–11y+10r", u"100r^2"},
       "form-reihenfolge"},
      {u"(10·r + 11·y)·(#10·r – 11·y#) = #100·r^2# – 121·y^2",
       {u"10r–11y", u"10r^2"},
       "binom-koeffizient-nicht-quadriert"},
      {u"(7·y^3 + #9·o#)^2 = 49·y^6 + #126·y^3·o# + 81·o^2",
       {u"9o", u"63y^3o"},
       "binom-mittelglied-ohne-2"},
      {u"(7·y^3 + #9·o#)^2 = 49·y^6 + #126·y^3·o# + 81·o^2",
       {u"9o", u"126oy^3"},
       "form-reihenfolge"},
  };
  // SetVolltext has to fill the item from the marked formula before CompletionDiagnosisTask reads
  // it. A new item per row keeps rows independent.
  for (const Row& row : rows) {
    TErgaenzen item;
    SetVolltext(item, row.formula);
    EXPECT_EQ(CodeOf(CompletionDiagnosisTask(item), row.gaps), row.code)
        << Utf8FromText(row.formula) << " answered " << Utf8FromText(row.gaps.front()) << ", "
        << Utf8FromText(row.gaps.back());
  }
}

// ---- over many seeds ----

std::map<char16_t, std::int64_t> LetterValues(std::mt19937& random) {
  // Values from −5 to 6 include 0 and negatives, so sign slips and dropped terms change the value
  // of most terms.
  std::uniform_int_distribution<std::int64_t> value(-5, 6);
  std::map<char16_t, std::int64_t> values;
  // Every lowercase letter gets a value, so any variable of a generated task is covered; letters
  // outside a … z get none.
  for (char16_t c = u'a'; c <= u'z'; ++c) values[c] = value(random);
  return values;
}

// The two texts have the same value at several letter values (exact integers).
bool SameValue(TextView a, TextView b, std::mt19937& random) {
  // The texts count as equal only if they agree at all four random points. A faulty text that
  // happens to agree at one point is unlikely to agree at four.
  for (int round = 0; round < 4; ++round) {
    const auto values = LetterValues(random);
    if (test::TermValue(a, values) != test::TermValue(b, values)) return false;
  }
  return true;
}

// A product of a bracketed sum and other factors, from the task text: the text before the
// bracket, its summands (each with its sign) and the text after it. Nothing when the task is
// not one such product.
struct BracketProduct {
  // Text before the first "(", spaces kept.
  Text before;
  // The summands inside the bracket without spaces, each with its own "–"; a leading "+" is
  // dropped.
  std::vector<Text> terms;
  Text after;
};

// Example: for ‹7·g·(–6·y + 5·t + 4·o)›, before is ‹7·g·›, terms are ‹–6·y›, ‹5·t› and ‹4·o›, and
// after is empty. The open bracket is kept as the first character of term, which marks an empty
// summand. substr(1) drops it again, and the check against ‹(› stops a sign at the bracket's start
// from ending an empty summand.
std::optional<BracketProduct> FirstBracket(TextView task) {
  const std::size_t open = task.find(u'(');
  if (open == TextView::npos) return std::nullopt;
  int depth = 0;
  std::size_t close = open;
  BracketProduct product{Text(task.substr(0, open)), {}, {}};
  Text term;
  for (std::size_t i = open; i < task.size(); ++i) {
    const char16_t c = task[i];
    depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
    if (depth == 0) {
      close = i;
      break;
    }
    // Splitting happens only at depth 1, so the signs of nested brackets stay inside their
    // summand. The sign itself then starts the next summand.
    if (depth == 1 && (c == u'+' || c == u'–') && term != u"(") {
      product.terms.push_back(term.substr(1));
      term = u"(";
    }
    if (c != u' ' && !(c == u'+' && term == u"(")) term += c;  // a "+" before a term left out
  }
  product.terms.push_back(term.substr(1));
  product.after = task.substr(close + 1);
  // The rest must be a product: no sum outside the brackets.
  for (const Text& rest : {product.before, product.after}) {
    int d = 0;
    for (const char16_t c : rest) {
      d += c == u'(' ? 1 : c == u')' ? -1 : 0;
      if (d == 0 && (c == u'+' || c == u'–')) return std::nullopt;
    }
  }
  // With one summand there is no other term to leave unmultiplied.
  if (product.terms.size() < 2) return std::nullopt;
  return product;
}

// Six generators with 200 seeds each, so up to 1200 items. Each item must accept its expected
// answer without a code. Where it is one bracket product, an answer that multiplies every term but
// the last must get nicht-jedes-glied.
TEST(PolynomialDiagnosis, ProductsOverManySeedsWithATermNotMultiplied) {
  test::CodeTally tally;
  std::mt19937 random(5);
  struct Generator {
    void (*make)(int);
    int kind;
    int level;
  };
  for (const Generator& g : {Generator{PolynomMonom1, 1, 1}, Generator{PolynomMonom2, 1, 2},
                             Generator{PolynomMonom3, 1, 3}, Generator{PolynomPolynom1, 2, 1},
                             Generator{PolynomPolynom2, 2, 2}, Generator{PolynomPolynom3, 2, 3}}) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      // Seeding before each make makes Polynom[1] the same item for that seed on every run. The
      // item is read straight after make, before anything else can overwrite Polynom[1].
      SetRandomSeed(seed);
      g.make(1);
      const TPolynom& item = Polynom[1];
      const diagnosis::DiagnosisTask task = PolynomialDiagnosisTask(g.kind, g.level, item);
      SCOPED_TRACE(Utf8FromText(item.Aufgabe));
      EXPECT_EQ(CodeOf(task, polynomial_exercise::ExpectedAnswer(item)), "");

      const std::optional<BracketProduct> product = FirstBracket(item.Aufgabe);
      if (product) {
        // The last term of the bracket left as it stands, every other multiplied.
        Text answer;
        // For ‹7·g·(–6·y + 5·t + 4·o)› the answer is ‹7·g·(–6·y)+7·g·(5·t)+(4·o)›. The first term
        // gets no "+" in front.
        for (std::size_t k = 0; k < product->terms.size(); ++k) {
          if (k > 0) answer += u"+";
          answer += k + 1 == product->terms.size()
                        ? u"(" + product->terms[k] + u")"
                        : product->before + u"(" + product->terms[k] + u")" + product->after;
        }
        // An answer equal in value to the solution is not faulty, so it is neither diagnosed nor
        // tallied.
        if (!SameValue(answer, item.Antwort, random)) {
          const std::string code = CodeOf(task, answer);
          EXPECT_EQ(code, "nicht-jedes-glied") << Utf8FromText(answer);
          tally.add(code);
        }
      }
      // Five answers per item are typed at random from the task's own characters. The diagnosis
      // must not give any of them a code that test::IsTopicCode accepts.
      for (int k = 0; k < 5; ++k) {
        const Text noise =
            test::RandomAnswerWith(random, Text(u"0123456789–+^()") + item.Var1, u'l', 14);
        EXPECT_FALSE(test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  // The count covers only items with a single bracket product whose faulty answer differs in
  // value, so 600 of the 1200 items is the lower bound required.
  EXPECT_GT(tally.count("nicht-jedes-glied"), 600);
  tally.record();
  // Runs after the last SetRandomSeed of this test, before other tests draw numbers.
  ClearFixedRandomSeed();
}

// A term as typed: the number (left out when 1 before letters) and the letters.
Text Term(std::int64_t number, TextView letters, bool first = false) {
  return test::TypedSummand(number, letters, first);
}

// Stufe 2 items are written from values drawn here, so every faulty answer can be formed from a,
// b, e and the fixed letters c and j. The Stufe 3 items follow the same pattern, and every code
// must occur more than 40 times.
TEST(PolynomialDiagnosis, BinomialFormulasOverManySeeds) {
  test::CodeTally tally;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> number(2, 9);
  std::uniform_int_distribution<int> exponent(2, 5);
  for (int round = 0; round < 300; ++round) {
    // Stufe 2 with values drawn here: p = a·X, q = ±b·Y.
    Binome2Values v;
    // round % 6 + 1 cycles through Variante 1 … 6, fifty rounds each.
    v.Variante = round % 6 + 1;
    v.x = u'c';
    v.y = u'j';
    v.a = number(random);
    // b is redrawn until it differs from a, as the generator requires a ≠ b.
    do {
      v.b = number(random);
    } while (v.b == v.a);
    v.e = exponent(random);
    TPolynom item;
    WriteBinome2(item, v);
    const diagnosis::DiagnosisTask task = PolynomialDiagnosisTask(3, 2, item);
    SCOPED_TRACE(Utf8FromText(item.Aufgabe));
    EXPECT_EQ(CodeOf(task, polynomial_exercise::ExpectedAnswer(item)), "");
    // Only Variante 4 … 6 raise the letters to e. Example: e = 3 gives X = c^3 and XX = c^6;
    // Variante 1 … 3 keep c and c^2.
    const int e = v.Variante >= 4 ? v.e : 1;
    const Text X = TypedPower(v.x, e), Y = TypedPower(v.y, e);
    const Text XX = TypedPower(v.x, 2 * e), YY = TypedPower(v.y, 2 * e);
    const std::int64_t a = v.a, b = v.b;
    const int sign = v.Variante % 3 == 2 ? -1 : 1;  // (a·x – b·y)^2 in Variante 2 and 5
    std::vector<std::pair<Text, std::string>> answers;
    // Variante 3 and 6 give a²X² − b²Y². For a = 3 and b = 5, squares 9 and 25 joined by "+" must
    // get binom-vorzeichen, and 3 and −5 left unsquared must get
    // binom-koeffizient-nicht-quadriert.
    if (v.Variante % 3 == 0) {  // (a·x + b·y)·(a·x – b·y)
      answers = {{Term(a * a, XX, true) + Term(b * b, YY), "binom-vorzeichen"},
                 {Term(a, XX, true) + Term(-b, YY), "binom-koeffizient-nicht-quadriert"}};
    } else {
      // For a = 3, b = 5 in Variante 2 (sign −1) the right middle coefficient is −30. The faulty
      // answers have no middle term, −15 (no factor 2), +30 (turned sign), or outer coefficients 3
      // and 5 with the middle −30 (not squared).
      answers = {{Term(a * a, XX, true) + Term(b * b, YY), "binom-mittelglied-fehlt"},
                 {Term(a * a, XX, true) + Term(sign * a * b, X + Y) + Term(b * b, YY),
                  "binom-mittelglied-ohne-2"},
                 {Term(a * a, XX, true) + Term(-sign * 2 * a * b, X + Y) + Term(b * b, YY),
                  "binom-vorzeichen"},
                 {Term(a, XX, true) + Term(sign * 2 * a * b, X + Y) + Term(b, YY),
                  "binom-koeffizient-nicht-quadriert"}};
    }
    for (const auto& [answer, code] : answers) {
      EXPECT_EQ(CodeOf(task, answer), code) << Utf8FromText(answer);
      tally.add(code);
    }
  }
  for (int round = 0; round < 120; ++round) {
    // Stufe 3 read backwards: the learner's product, multiplied out faultily, is the task.
    Binome3Values v;
    // Variante 1 … 12, ten rounds each, with the letter q.
    v.Variante = round % 12 + 1;
    v.x = u'q';
    v.a = number(random);
    do {
      v.b = number(random);
    } while (v.b == v.a);
    TPolynom item;
    WriteBinome3(item, v);
    const diagnosis::DiagnosisTask task = PolynomialDiagnosisTask(3, 3, item);
    SCOPED_TRACE(Utf8FromText(item.Aufgabe));
    EXPECT_EQ(CodeOf(task, polynomial_exercise::ExpectedAnswer(item)), "");
    // The typed numbers a, b and the letter, to be put in place of A, B and x in the templates
    // below.
    const Text a = Typed(v.a), b = Typed(v.b), x(1, v.x);
    // The expected bracket with its sign turned, and the product with the squares' signs kept.
    static const char16_t* const kTurned[] = {u"(x–A)^2",  u"(x+A)^2",  u"(A–x)^2",  u"(A+x)^2",
                                              u"(Ax–B)^2", u"(Ax+B)^2", u"(A–Bx)^2", u"(A+Bx)^2",
                                              u"(A–x)^2",  u"(x–A)^2",  u"(A–Bx)^2", u"(Ax–B)^2"};
    // Variante 1 … 8 template the expected bracket with its inner sign turned. Variante 9 … 12
    // template a squared bracket whose square, without its middle term, is the task.
    Text answer = kTurned[v.Variante - 1];
    // Replaces every occurrence of the placeholder, searching from the front again after each
    // replacement. This ends because the inserted texts (q and digits) never contain a
    // placeholder.
    const auto put = [&](char16_t place, const Text& text) {
      for (std::size_t at = answer.find(place); at != Text::npos; at = answer.find(place)) {
        answer.replace(at, 1, text);
      }
    };
    put(u'x', x);
    put(u'A', a);
    put(u'B', b);
    const std::string code = CodeOf(task, answer);
    // Example: Variante 1 with a = 3 gives ‹(q–3)^2›.
    EXPECT_EQ(code, v.Variante <= 8 ? "binom-vorzeichen" : "binom-mittelglied-fehlt")
        << Utf8FromText(answer);
    tally.add(code);
    // Example for Variante 11 with a = 2 and b = 3: ‹(4+9q)(4–9q)›, the squares 4 and 9 written
    // where 2 and 3 belong.
    if (v.Variante >= 11) {
      // The squares a², b² put into the brackets in place of a, b.
      const Text a2 = Typed(v.a * v.a), b2 = Typed(v.b * v.b);
      const Text unsquared = v.Variante == 11
                                 ? u"(" + a2 + u"+" + b2 + x + u")(" + a2 + u"–" + b2 + x + u")"
                                 : u"(" + a2 + x + u"+" + b2 + u")(" + a2 + x + u"–" + b2 + u")";
      EXPECT_EQ(CodeOf(task, unsquared), "binom-koeffizient-nicht-quadriert")
          << Utf8FromText(unsquared);
      tally.add(CodeOf(task, unsquared));
    }
  }
  for (const char* code : {"binom-mittelglied-fehlt", "binom-mittelglied-ohne-2",
                           "binom-vorzeichen", "binom-koeffizient-nicht-quadriert"}) {
    EXPECT_GT(tally.count(code), 40) << code;
  }
  tally.record();
}

TEST(PolynomialDiagnosis, FactoringOutOverManySeeds) {
  test::CodeTally tally;
  std::mt19937 random(11);
  for (int level = 1; level <= 3; ++level) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      SetRandomSeed(seed);
      (level == 1 ? Herausheben1 : level == 2 ? Herausheben2 : Herausheben3)(1);
      const TPolynom& item = Polynom[1];
      const diagnosis::DiagnosisTask task = PolynomialDiagnosisTask(5, level, item);
      SCOPED_TRACE(Utf8FromText(item.Aufgabe));
      EXPECT_EQ(CodeOf(task, polynomial_exercise::ExpectedAnswer(item)), "");
      // Nothing taken out but the brackets: right in value, and less taken out than expected
      // wherever the expected answer takes out more than the bracket (a number, a power, a
      // minus).
      Text task_ = item.Aufgabe;
      while (!task_.empty() && (task_.back() == u' ' || task_.back() == u'=')) task_.pop_back();
      const Text bracketed = u"(" + task_ + u")";
      // An expected answer that starts with a number or a minus, such as ‹8(3e–2w)› or ‹–(b+k–q)›,
      // takes out more than a bracket. One that starts with "(" takes out only the bracket, so the
      // whole-bracket answer is just another form.
      const bool takesOutMore = !item.Antwort.starts_with(u"(");
      const std::string code = CodeOf(task, bracketed);
      EXPECT_EQ(code, takesOutMore ? "herausheben-unvollstaendig" : "form-andere-form")
          << Utf8FromText(bracketed);
      tally.add(code);
      for (int k = 0; k < 5; ++k) {
        const Text noise =
            test::RandomAnswerWith(random, Text(u"0123456789–+^()") + item.Var1, u'l', 14);
        EXPECT_FALSE(test::IsTopicCode(CodeOf(task, noise))) << Utf8FromText(noise);
      }
    }
  }
  // Herausheben, Stufe 1, Variante 1 and 5 with values drawn here: the last term not divided.
  std::uniform_int_distribution<int> factor(2, 9);
  std::uniform_int_distribution<int> quotient(1, 6);
  for (int round = 0; round < 100; ++round) {
    Herausheben1Values v;
    // Rounds cycle through (1,+), (5,+), (1,–), (5,–), so each Variante and sign pair is written
    // 25 times.
    v.Variante = round % 2 == 0 ? 1 : 5;
    v.x = u'e';
    v.y = u'w';
    v.z = u'r';
    v.s1 = round % 4 < 2 ? u'+' : u'–';
    v.s2 = u'+';
    v.F = v.G = factor(random);
    const int q1 = quotient(random), q2 = quotient(random) + 6, q3 = quotient(random) + 12;
    v.k1 = q1 * v.F;
    v.k2 = q2 * v.F;
    v.k3 = q3 * v.F;
    TPolynom item;
    WriteHerausheben1(item, v);
    const diagnosis::DiagnosisTask task = PolynomialDiagnosisTask(5, 1, item);
    SCOPED_TRACE(Utf8FromText(item.Aufgabe));
    const Text sign = v.s1 == u'+' ? u"+" : u"–";
    // Variante 1 leaves the second term undivided. Example: F = 4, q1 = 2, k2 = 28 gives
    // ‹4(2e+28w)› where ‹4(2e+7w)› is right. Variante 5 divides the second term and leaves k3
    // undivided.
    Text answer = Typed(v.F) + u"(" + Term(q1, u"e", true) + sign;
    answer += v.Variante == 1 ? Typed(v.k2) + u"w)" : Typed(q2) + u"w+" + Typed(v.k3) + u"r)";
    const std::string code = CodeOf(task, answer);
    EXPECT_EQ(code, "nicht-jedes-glied") << Utf8FromText(answer);
    tally.add(code);
  }
  // 600 bracketed answers come from the generators and 100 from the drawn values, hence the bounds
  // 300 and 90.
  EXPECT_GT(tally.count("herausheben-unvollstaendig"), 300);
  EXPECT_GT(tally.count("nicht-jedes-glied"), 90);
  tally.record();
  ClearFixedRandomSeed();
}

// Three levels with 300 seeds each. The right gaps must give no code, and a gap on the right of
// "=" holding a² or b², or 2·a·b, is varied into the matching fault.
TEST(CompletionDiagnosis, EveryLevelOverManySeedsPerGap) {
  test::CodeTally tally;
  std::mt19937 random(13);
  for (int level = 1; level <= 3; ++level) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      SetRandomSeed(seed);
      (level == 1 ? ErgaenzenU1 : level == 2 ? ErgaenzenU2 : ErgaenzenU3)(1);
      const TErgaenzen& item = Ergaenzen[1];
      const diagnosis::DiagnosisTask task = CompletionDiagnosisTask(item);
      SCOPED_TRACE(Utf8FromText(item.Volltext));
      std::vector<Text> right;
      // Gaps are numbered from 1, so right[k − 1] holds gap k.
      for (int k = 1; k <= item.AnzLuecken; ++k) {
        right.push_back(completion_exercise::TypedGap(item, k));
      }
      EXPECT_EQ(CodeOf(task, right), "");

      // The numbers of the formula, read off its first bracket's terms (a, b) here: the square
      // of a gap's number is a² or b², the middle term's is 2·a·b.
      const std::size_t afterBracket = item.Volltext.find(u")");
      std::vector<std::int64_t> numbers;
      std::int64_t n = 0;
      bool inNumber = false;
      for (std::size_t i = 0; i <= afterBracket; ++i) {
        const char16_t c = item.Volltext[i];
        if (c >= u'0' && c <= u'9' && (i == 0 || item.Volltext[i - 1] != u'^')) {
          n = n * 10 + (c - u'0');
          inNumber = true;
        } else if (inNumber) {
          numbers.push_back(n);
          n = 0;
          inNumber = false;
        }
      }
      // Only formulas with exactly two bracket numbers are used further; for example, ‹(x + 9)›
      // gives one.
      if (numbers.size() != 2) continue;  // a gap holds a number of the bracket
      const std::int64_t a = numbers[0], b = numbers[1];
      // Example: a = 6, b = 3 gives 2·a·b = 36 = a². That number matches both cases, so its
      // expected code would be unclear.
      if (a == 2 * b || b == 2 * a) continue;  // 2·a·b would be a square too
      // Teile[1] is the text before gap 1 and Teile[k + 2] the text after gap k + 1. The check for
      // "=" runs on the text before gap k, before that gap is appended.
      Text before = item.Teile[1];
      for (int k = 0; k < item.AnzLuecken; ++k) {
        const Text& gap = right[static_cast<std::size_t>(k)];
        const bool rightSide = before.find(u'=') != Text::npos;
        before += gap + item.Teile[static_cast<std::size_t>(k + 2)];
        if (!rightSide) continue;  // a term of the bracket
        // A gap such as ‹144t› splits into the number 144 and the letters ‹t›. Gaps with no
        // leading number or with a minus are left out.
        std::size_t digits = 0;
        while (digits < gap.size() && gap[digits] >= u'0' && gap[digits] <= u'9') ++digits;
        if (digits == 0 || gap.find(u'–') != Text::npos) continue;
        const std::int64_t number = std::stoll(Utf8FromText(gap.substr(0, digits)));
        const Text letters = gap.substr(digits);
        std::vector<std::pair<Text, std::string>> answers;
        // With a = 8, b = 9: gap ‹144t› gives ‹72t› (binom-mittelglied-ohne-2) and ‹–144t›
        // (binom-vorzeichen). Gap ‹64t^2› gives ‹8t^2›.
        if (number == 2 * a * b) {
          answers = {{Typed(a * b) + letters, "binom-mittelglied-ohne-2"},
                     {u"–" + gap, "binom-vorzeichen"}};
        } else if (number == a * a || number == b * b) {
          answers = {
              {Typed(number == a * a ? a : b) + letters, "binom-koeffizient-nicht-quadriert"}};
        }
        for (const auto& [wrong, code] : answers) {
          // Only gap k is replaced, so the code is about that one gap.
          std::vector<Text> gaps = right;
          gaps[static_cast<std::size_t>(k)] = wrong;
          EXPECT_EQ(CodeOf(task, gaps), code) << Utf8FromText(wrong);
          tally.add(code);
        }
      }
      // The last gap is replaced by random digits and signs, which must not get a code that
      // test::IsTopicCode accepts.
      std::vector<Text> noisy = right;
      noisy.back() = test::RandomAnswerWith(random, u"0123456789–^", u'l', 8);
      EXPECT_FALSE(test::IsTopicCode(CodeOf(task, noisy))) << Utf8FromText(noisy.back());
    }
  }
  for (const char* code :
       {"binom-mittelglied-ohne-2", "binom-vorzeichen", "binom-koeffizient-nicht-quadriert"}) {
    // Each of the three codes must occur more than 60 times over the 900 items.
    EXPECT_GT(tally.count(code), 60) << code;
  }
  tally.record();
  ClearFixedRandomSeed();
}

}  // namespace
}  // namespace kalkora::polynomials
