// Reading terms as learners type them and tasks show them: the value of what is read (at
// letter values worked out by hand), the texts that cannot be read, the left-to-right reading
// and the keys that compare the written form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_rewrite.h"
#include "diagnosis/expression_value.h"

namespace kalkora::diagnosis {
namespace {

// The value of the text with the letters put in, as a whole number; none when it cannot be
// read or is no whole number.
std::optional<std::int64_t> NumberOf(TextView text, const std::vector<LetterValue>& values,
                                     OperatorOrder order = OperatorOrder::Usual) {
  // Reads the text, puts the letter values in, and builds a ring from the letters still left. The
  // result must be a polynomial with a single constant term; a coefficient with "/" is no whole
  // number. An empty term list means zero. For example, (28·o^10)/(35·o^3) at o = 5 is 4/5·5^7 =
  // 62500.
  const std::optional<ReadTerm> read = ReadExpression(text, order);
  if (!read) return std::nullopt;
  const std::optional<Node> put = PutIn(read->tree, values);
  if (!put) return std::nullopt;
  const PolynomialRing ring(LettersOf(*put));
  const std::optional<Fraction> value = ValueOf(*put, ring);
  if (!value) return std::nullopt;
  const std::optional<Polynomial> whole = AsPolynomial(*value);
  if (!whole) return std::nullopt;
  const std::vector<PolynomialTerm> terms = whole->terms();
  if (terms.empty()) return 0;
  // Any letter left with a nonzero exponent means the value is no plain number.
  for (const std::uint64_t e : terms.front().exponents) {
    if (e != 0) return std::nullopt;
  }
  if (terms.size() != 1 || terms.front().coefficient.find('/') != std::string::npos) {
    return std::nullopt;
  }
  return std::stoll(terms.front().coefficient);
}

struct ValueCase {
  const char16_t* text;
  std::vector<LetterValue> values;
  std::int64_t expected;
};

// The values were worked out by hand. In the nested case the # markers are ignored and braces and
// square brackets count as brackets. At q = 2 the innermost bracket is 5, the square bracket 8 – 4
// + 5 = 9, the braces 8 – 16 – 9 = –17, and the whole 24 + 17 = 41. "48:4:2" shows that ":"
// divides from the left.
TEST(ExpressionReader, ReadsWhatLearnersTypeAndTasksShow) {
  const std::vector<ValueCase> cases{
      {u"3x^2y", {{u'x', u"2"}, {u'y', u"5"}}, 60},
      {u"2(a+b)(a–b)", {{u'a', u"3"}, {u'b', u"1"}}, 16},
      {u"–(x–y)", {{u'x', u"7"}, {u'y', u"2"}}, -5},
      {u"-(x-y)", {{u'x', u"7"}, {u'y', u"2"}}, -5},
      {u"x^10", {{u'x', u"2"}}, 1024},
      {u"4·a – 7·b + 2·a – 3·b", {{u'a', u"1"}, {u'b', u"1"}}, -4},
      {u"3·#q^3# – {q^3 – 4·q^2 – [2·q^2 – 2·q + (2·q + 1)]}", {{u'q', u"2"}}, 41},
      {u"–3·(2 – 5·a)", {{u'a', u"–2"}}, -36},
      {u"(–9 – 2·y)·(–2)", {{u'y', u"–7"}}, -10},
      {u"2·t – 4·t", {{u't', u"–8"}}, 16},
      {u"(2·x – 4)·6", {{u'x', u"4"}}, 24},
      {u"a^2", {{u'a', u"–3"}}, 9},
      {u"48:4:2", {}, 6},
      {u"(28·o^10)/(35·o^3)", {{u'o', u"5"}}, 62500},
      {u"+5", {}, 5},
      {u"0", {}, 0},
      {u"2^0", {}, 1},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(NumberOf(c.text, c.values), c.expected) << Utf8FromText(c.text);
  }
}

// Among others, exponent 61 is refused where 60 is read, a decimal comma is refused, and
// mismatched or empty brackets are refused.
TEST(ExpressionReader, RefusesWhatIsNoTerm) {
  const std::vector<Text> unreadable{
      u"",           u"3·–2", u"x2",    u"(a+b", u"a+b)", u"x^61", u"x^", u"x^^2",    u"x^-2",
      u"1234567890", u"a=b",  u"3,5",   u"(a]",  u"+",    u"a+",   u"ä",  u"a b c ·", u"(x^2)^1^0",
      u"x^2^3",      u"()",   u"a ± b", u"3·",   u"·3",   u"2(",   u"–",
  };
  for (const Text& text : unreadable) {
    EXPECT_FALSE(ReadExpression(text)) << Utf8FromText(text);
  }
  // Brackets nested deeper than the bound, and texts longer than it.
  const Text deep = Text(kDeepestNesting + 1, u'(') + u"x" + Text(kDeepestNesting + 1, u')');
  // The nesting bound is inclusive: exactly kDeepestNesting brackets are read, one more is
  // refused.
  EXPECT_FALSE(ReadExpression(deep));
  const Text nested = Text(kDeepestNesting, u'(') + u"x" + Text(kDeepestNesting, u')');
  EXPECT_TRUE(ReadExpression(nested));
  Text longSum = u"x";
  while (longSum.size() <= kLongestText) longSum += u"+x";
  EXPECT_FALSE(ReadExpression(longSum));
}

// Every operator waits for the one before it. "3 + 2·4" is (3+2)·4 = 20, and "6·k – 8 + 10·a" at k
// = –10, a = 2 is ((–60 – 8) + 10)·2 = –116.
TEST(ExpressionReader, LeftToRightAddsBeforeItMultiplies) {
  const std::vector<ValueCase> cases{
      {u"3 + 2·4", {}, 20},
      {u"2·3 + 4", {}, 10},
      {u"6·k – 8 + 10·a", {{u'k', u"–10"}, {u'a', u"2"}}, -116},
      {u"–3·(2 – 5·a)", {{u'a', u"–2"}}, -18},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(NumberOf(c.text, c.values, OperatorOrder::LeftToRight), c.expected)
        << Utf8FromText(c.text);
  }
}

TEST(ExpressionReader, PlainTextLeavesOutMarkersAndBlanksAndWritesOneMinus) {
  // Drops the markers #, _, ~, $ and § and all blanks, writes "*" as "·", and turns both "-" and
  // "−" into "–".
  EXPECT_EQ(PlainText(u"3·#a# – 2·_b_ + ~c~ - $d$ * §e§"), u"3·a–2·b+c–d·e");
  EXPECT_EQ(PlainText(u"x − y"), u"x–y");
}

TEST(ExpressionReader, SpansPointAtTheLearnersOwnTerms) {
  // Each summand's begin and end index into read->plain. A summand's span includes its sign, and a
  // hyphen in the input shows as "–".
  const std::optional<ReadTerm> read = ReadExpression(u"6a-10b+3x^2y");
  ASSERT_TRUE(read);
  std::vector<Text> summands;
  for (const Node* summand : SummandsAsWritten(read->tree)) {
    summands.push_back(read->plain.substr(summand->begin, summand->end - summand->begin));
  }
  EXPECT_EQ(summands, (std::vector<Text>{u"6a", u"–10b", u"+3x^2y"}));
}

// The order-free key equates terms that differ only in the order of summands or factors, also
// inside brackets. The written key tells every pair apart, while square and round brackets, and
// "3·[" against "3(", give the same written key.
TEST(ExpressionReader, KeysCompareTheFormWithOrWithoutTheOrder) {
  const auto key = [](TextView text, bool orderFree) {
    const std::optional<ReadTerm> read = ReadExpression(text);
    return read ? (orderFree ? OrderFreeKey(read->tree) : WrittenKey(read->tree)) : Text();
  };
  struct Pair {
    const char16_t* a;
    const char16_t* b;
    bool sameUpToOrder;
  };
  const std::vector<Pair> pairs{
      {u"6a–10b", u"–10b+6a", true},
      {u"zg", u"gz", true},
      {u"5(7m–r)(9h+7d)", u"(9h+7d)·5(–r+7m)", true},
      {u"(a+b)", u"a+b", false},
      {u"x", u"x^1", false},
      {u"6a–10b", u"6a+10b", false},
      {u"x^2", u"xx", false},
      {u"2·3a", u"6a", false},
      {u"(a+b)^2", u"(b+a)^2", true},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(key(p.a, true) == key(p.b, true), p.sameUpToOrder)
        << Utf8FromText(p.a) << " / " << Utf8FromText(p.b);
    EXPECT_NE(key(p.a, false), key(p.b, false)) << Utf8FromText(p.a);
  }
  EXPECT_EQ(key(u"3·[a + b]", false), key(u"3(a+b)", false));
}

}  // namespace
}  // namespace kalkora::diagnosis
