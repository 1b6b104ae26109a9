/*
 * Property tests for KgvU, which generates least-common-multiple items of the form "kgV(a, b) ="
 * or "kgV(a, b, c) =". The first test splits the task into its terms and factorises each one. It
 * rebuilds the lcm from the largest number multiple, the highest exponent of each letter and the
 * highest count of each bracket. It then reads the solution piece by piece in the required order
 * and compares. The second test notes the numbers, exponents and signs drawn in each variant in
 * DrawnValues and requires each one to cover exactly its expected set. ReadLinearTerm and
 * SignOfConstant recover p·x ± q data from a term's text.
 */
#include "topics/fractions/items/lcm_generator.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "drawn_values.h"
#include "items/generator_checks.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {
using test::ProductPieces;

using kalkora::test::DrawnValues;
using kalkora::test::Range;
using test::Factorisation;
using test::Polynomial;

// The coefficient of the letter and the constant of a linear term ‹p·x ± q›.
struct LinearTerm {
  long long linear;
  long long constant;
};
// Reads the term as a polynomial and takes the coefficient of x^1 and the term with no letters;
// "3·x – 6" gives {3, −6}.
LinearTerm ReadLinearTerm(TextView text, char16_t x) {
  const Polynomial p = test::MustRead(text);
  return {p.coefficient({{x, 1}}), p.coefficient({})};
}

// The sign of the constant of a term: 1 or −1.
int SignOfConstant(TextView text, char16_t x) {
  // A constant of 0 counts as +1.
  return ReadLinearTerm(text, x).constant < 0 ? -1 : 1;
}

// The task's terms: the text between "kgV(" and ") =", split at ", ".
std::vector<Text> TaskTerms(TextView task) {
  const TextView head = u"kgV(";
  const TextView tail = u") =";
  EXPECT_EQ(task.substr(0, head.size()), head);
  EXPECT_GE(task.size(), head.size() + tail.size());
  EXPECT_EQ(task.substr(task.size() - tail.size()), tail);
  const TextView inner = task.substr(head.size(), task.size() - head.size() - tail.size());
  std::vector<Text> terms;
  std::size_t start = 0;
  for (;;) {
    // Splits "4·x, 6·y" into "4·x" and "6·y"; a text with no ", " yields one term, and start skips
    // both the comma and the blank.
    const auto comma = inner.find(u", ", start);
    terms.emplace_back(
        inner.substr(start, comma == TextView::npos ? TextView::npos : comma - start));
    if (comma == TextView::npos) return terms;
    start = comma + 2;
  }
}

// The least common multiple rebuilt from the factorisations of the terms.
Factorisation LeastCommonMultiple(const std::vector<Text>& terms) {
  Factorisation lcm;
  for (const Text& term : terms) {
    const Factorisation f = test::Factorise(test::MustRead(term));
    EXPECT_TRUE(f.complete) << Utf8FromText(term);
    // The absolute value makes a negative term contribute like a positive one; numbers 4 and 6
    // give 12.
    lcm.number = std::lcm(lcm.number, std::abs(f.number));
    for (const auto& [letter, e] : f.monomial)
      lcm.monomial[letter] = std::max(lcm.monomial[letter], e);
    for (const auto& [factor, count] : f.factors) {
      // Brackets are counted the same way: (x + 1)^2 and (x + 1) give a count of 2.
      lcm.factors[factor] = std::max(lcm.factors[factor], count);
    }
  }
  return lcm;
}

// The solution read piece by piece, checking the order: number, Var1, Var2, brackets.
void ReadSolution(TextView solution, char16_t x, char16_t y, Factorisation& f) {
  // Each piece must come after the one before: 1 number, 2 Var1, 3 Var2, 4 brackets.
  int stage = 0;
  // Each piece must raise the stage strictly, so a letter after a bracket, or a second number,
  // fails.
  const auto next = [&stage](int pieceStage) {
    EXPECT_GT(pieceStage, stage) << "pieces out of order";
    stage = pieceStage;
  };
  for (const Text& piece : ProductPieces(solution)) {
    SCOPED_TRACE(Utf8FromText(piece));
    ASSERT_FALSE(piece.empty());
    const char16_t first = piece.front();
    if (first >= u'0' && first <= u'9') {
      next(1);
      f.number = test::NumbersInText(piece).front();
      EXPECT_GT(f.number, 1);
      // A number piece must be a constant above 1.
      EXPECT_EQ(test::MustRead(piece).isConstant(), true);
    } else if (first == u'(') {
      // Only the first bracket advances the stage, so any number of brackets may follow one
      // another.
      if (stage < 4) next(4);
      const auto close = piece.rfind(u')');
      ASSERT_NE(close, Text::npos);
      const Polynomial inside = test::MustRead(piece.substr(1, close - 1));
      // A bracket must carry no number factor of its own; that factor belongs in the leading
      // number.
      EXPECT_EQ(inside.content(), 1);
      int power = 1;
      if (close + 1 < piece.size()) {
        ASSERT_EQ(piece[close + 1], u'^');
        // A power is written directly after the ")" as "^n", so "(x + 2)^2" counts 2.
        power = std::stoi(Utf8FromText(piece.substr(close + 2)));
      }
      // The key is normalised, so the same factor written in another form still counts as a
      // repeat.
      EXPECT_EQ(f.factors.count(test::Normalised(inside)), 0u) << "bracket written twice";
      f.factors[test::Normalised(inside)] += power;
    } else {
      const Polynomial p = test::MustRead(piece);
      ASSERT_EQ(p.terms.size(), 1u);
      // A letter piece must be a single letter with coefficient 1; x sets stage 2 and y stage 3.
      ASSERT_EQ(p.terms.begin()->second, 1);
      const auto& m = p.terms.begin()->first;
      ASSERT_EQ(m.size(), 1u);
      const char16_t letter = m.begin()->first;
      EXPECT_TRUE(letter == x || letter == y);
      next(letter == x ? 2 : 3);
      EXPECT_EQ(f.monomial.count(letter), 0u);
      f.monomial[letter] = m.begin()->second;
    }
  }
}

TEST(KgvU, SolutionIsTheLeastCommonMultipleOfTheTerms) {
  std::set<int> variants;
  test::ForManyItems(301, KgvU, [&](const TBruchM& item) {
    variants.insert(item.Variante);
    ASSERT_GE(item.Variante, 1);
    ASSERT_LE(item.Variante, 9);
    EXPECT_NE(item.Var1, item.Var2);
    test::ExpectDisplayForm(item.Text[1]);
    test::ExpectFinishedSolution(item);
    const std::vector<Text> terms = TaskTerms(item.Text[1]);
    // Variants 2, 7, 8 and 9 have three terms; the rest have two.
    const std::size_t expectedTerms =
        item.Variante == 2 || item.Variante == 7 || item.Variante == 8 || item.Variante == 9 ? 3
                                                                                             : 2;
    ASSERT_EQ(terms.size(), expectedTerms);
    const Factorisation expected = LeastCommonMultiple(terms);
    Factorisation solution;
    ReadSolution(item.Loesung, item.Var1, item.Var2, solution);
    EXPECT_EQ(solution.number, expected.number);
    EXPECT_EQ(solution.monomial, expected.monomial);
    EXPECT_EQ(solution.factors, expected.factors);
    if (item.Variante == 7) {
      // In variant 7, m, n and r are pairwise different and come from 2 … 4, so they are 2, 3 and
      // 4; the brackets carry no number, so the lcm number is lcm(2, 3, 4) = 12.
      EXPECT_EQ(solution.number, 12);
    }
  });
  // Requires all nine variants to appear within the run.
  EXPECT_EQ(variants.size(), 9u);
}

// Every range met at both ends over the items, by variant where the ranges differ.
TEST(KgvU, ExponentsAndNumbersInTheirRanges) {
  DrawnValues drawn;
  test::ForManyItems(302, KgvU, [&](const TBruchM& item) {
    const std::vector<Text> terms = TaskTerms(item.Text[1]);
    const char16_t x = item.Var1;
    const char16_t y = item.Var2;
    const std::string variante = " in " + std::to_string(item.Variante);
    if (item.Variante == 1 || item.Variante == 2 || item.Variante == 8) {
      // pk·x^e1·y^e2, …: e1 … e6 from 2 … 8 with e1 ≠ e2, e1 ≠ e3, e2 ≠ e4, e3 ≠ e4, e3 ≠ e6,
      // e5 ≠ e6; p, q (, r) pairwise different and coprime, times a common k.
      int e[7] = {};
      std::vector<long long> coefficients;
      for (std::size_t i = 0; i < terms.size(); ++i) {
        const Polynomial p = test::MustRead(terms[i]);
        ASSERT_EQ(p.terms.size(), 1u);
        // Term i fills e[2i+1] with its x exponent and e[2i+2] with its y exponent, so e[0] stays
        // unused.
        e[2 * i + 1] = p.terms.begin()->first.at(x);
        e[2 * i + 2] = p.terms.begin()->first.at(y);
        coefficients.push_back(p.terms.begin()->second);
      }
      for (std::size_t i = 1; i <= 2 * terms.size(); ++i) EXPECT_TRUE(e[i] >= 2 && e[i] <= 8);
      EXPECT_NE(e[1], e[2]);
      EXPECT_NE(e[1], e[3]);
      EXPECT_NE(e[2], e[4]);
      EXPECT_NE(e[3], e[4]);
      if (terms.size() == 3) {
        EXPECT_NE(e[3], e[6]);
        EXPECT_NE(e[5], e[6]);
      }
      long long k = 0;
      // k starts at 0 because gcd(0, c) = c; coefficients 8 and 12 give k = 4, with parts 2 and 3.
      for (long long c : coefficients) k = std::gcd(k, c);
      const long long kMax = item.Variante == 8 ? 6 : 4;
      const long long pMax = item.Variante == 8 ? 5 : 9;
      std::set<long long> parts;
      for (long long c : coefficients) {
        parts.insert(c / k);
        EXPECT_TRUE(c / k >= 2 && c / k <= pMax) << c;
      }
      EXPECT_EQ(parts.size(), coefficients.size());
      EXPECT_TRUE(k >= 2 && k <= kMax) << k;
      drawn.Note("k" + variante, k);
      const char* names[] = {"p", "q", "r"};
      for (std::size_t i = 0; i < coefficients.size(); ++i) {
        drawn.Note(names[i] + variante, coefficients[i] / k);
      }
      for (std::size_t i = 1; i <= 2 * terms.size(); ++i) {
        drawn.Note("e" + std::to_string(i), e[i]);
      }
    }
    if (item.Variante == 4) {
      const Factorisation first = test::Factorise(test::MustRead(terms[0]));
      const Factorisation second = test::Factorise(test::MustRead(terms[1]));
      // The factorised first term carries x one lower than e1, so one is added back here.
      const int e1 = first.monomial.at(x) + 1;
      const int e2 = second.monomial.at(y);
      EXPECT_TRUE(e1 >= 2 && e1 <= 8);
      EXPECT_TRUE(e2 >= 2 && e2 <= 8);
      EXPECT_NE(e1, e2);
      drawn.Note("e1 in 4", e1);
      drawn.Note("e2 in 4", e2);
      // The sign of variant 4 is read from a " – " inside the first term.
      drawn.Note("s in 4", terms[0].find(u" – ") != Text::npos ? -1 : 1);
    }
    if (item.Variante == 3 || item.Variante == 5) {
      const long long p = test::Factorise(test::MustRead(terms[0])).number;
      const long long q = test::Factorise(test::MustRead(terms[1])).number;
      EXPECT_TRUE(p >= 2 && p <= 10 && q >= 2 && q <= 10);
      EXPECT_NE(p, q);
      // p and q must share a divisor, otherwise the lcm number would be just their product.
      EXPECT_NE(std::gcd(p, q), 1);
      drawn.Note("p in 3, 5", p);
      drawn.Note("q in 3, 5", q);
      if (item.Variante == 3) {
        drawn.Note("k in 3", std::abs(ReadLinearTerm(terms[0], x).constant) / p);
      }
    }
    const bool binomialsOfPandQ = item.Variante == 6 || item.Variante == 7 || item.Variante == 9;
    if (binomialsOfPandQ) {
      // p·m·x s q·m first, with p, q coprime: m is the common factor of its numbers.
      const LinearTerm first = ReadLinearTerm(terms[0], x);
      // The first term is m·(p·x s q) with p and q coprime, so the gcd recovers m; 6·x – 9 gives m
      // = 3, p = 2, q = 3.
      const long long m = std::gcd(first.linear, std::abs(first.constant));
      const long long p = first.linear / m;
      const long long q = std::abs(first.constant) / m;
      EXPECT_NE(p, q);
      drawn.Note("p" + variante, p);
      drawn.Note("q" + variante, q);
      drawn.Note("m" + variante, m);
      if (item.Variante == 7) {
        // p·n·x s q·n and p·r·x s q·r: m, n, r pairwise different.
        const long long n = ReadLinearTerm(terms[1], x).linear / p;
        const long long r = ReadLinearTerm(terms[2], x).linear / p;
        EXPECT_EQ(std::set<long long>({m, n, r}).size(), 3u);
        drawn.Note("n in 7", n);
        drawn.Note("r in 7", r);
      } else {
        // n·p²·x^2 – n·q²
        const Polynomial second = test::MustRead(terms[1]);
        // For p = 2, q = 3 and n = 2 the second term is 8·x^2 – 18: n = 8/4 and the constant is
        // −2·9.
        const long long n = second.coefficient({{x, 2}}) / (p * p);
        EXPECT_EQ(second.coefficient({}), -n * q * q);
        drawn.Note("n" + variante, n);
      }
    }
    // s stands in the constant of the first term of variants 3, 5, 6, 7 and 9; t in the
    // square of variant 9.
    if (item.Variante == 3 || item.Variante == 5 || binomialsOfPandQ) {
      drawn.Note("s" + variante, SignOfConstant(terms[0], x));
    }
    if (item.Variante == 9) {
      // The third term of variant 9 opens with "(", so its bracket runs from index 1 up to the
      // first ")".
      const Text bracket = terms[2].substr(1, terms[2].find(u')') - 1);
      drawn.Note("t in 9", SignOfConstant(bracket, x));
    }
  });
  // e1 … e6 from 2 … 8; k 2 … 4 (variant 8: 2 … 6); p, q, r 2 … 9 (variant 8: 2 … 5).
  for (int i = 1; i <= 6; ++i) {
    // Each noted value must cover its whole set, so both ends and every value between them have to
    // occur over the 4000 items.
    EXPECT_TRUE(drawn.AreExactly("e" + std::to_string(i), Range(2, 8)));
  }
  EXPECT_TRUE(drawn.AreExactly("e1 in 4", Range(2, 8)));
  EXPECT_TRUE(drawn.AreExactly("e2 in 4", Range(2, 8)));
  EXPECT_TRUE(drawn.AreExactly("k in 1", Range(2, 4)));
  EXPECT_TRUE(drawn.AreExactly("k in 2", Range(2, 4)));
  EXPECT_TRUE(drawn.AreExactly("k in 8", Range(2, 6)));
  for (const char* number :
       {"p in 1", "q in 1", "p in 2", "q in 2", "r in 2", "p in 7", "q in 7"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 9)));
  }
  for (const char* number : {"p in 8", "q in 8", "r in 8", "p in 9", "q in 9"}) {
    EXPECT_TRUE(drawn.AreExactly(number, Range(2, 5)));
  }
  // p ≠ q from 2 … 10 with a common divisor: every number but 7, which has no partner.
  EXPECT_TRUE(drawn.AreExactly("p in 3, 5", {2, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_TRUE(drawn.AreExactly("q in 3, 5", {2, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_TRUE(drawn.AreExactly("k in 3", Range(2, 6)));
  EXPECT_TRUE(drawn.AreExactly("p in 6", Range(2, 7)));
  EXPECT_TRUE(drawn.AreExactly("q in 6", Range(2, 7)));
  for (const char* factor :
       {"m in 6", "n in 6", "m in 7", "n in 7", "r in 7", "m in 9", "n in 9"}) {
    EXPECT_TRUE(drawn.AreExactly(factor, Range(2, 4)));
  }
  for (const char* sign : {"s in 3", "s in 4", "s in 5", "s in 6", "s in 7", "s in 9", "t in 9"}) {
    EXPECT_TRUE(drawn.AreExactly(sign, {-1, 1}));
  }
}

}  // namespace
}  // namespace kalkora::fractions
