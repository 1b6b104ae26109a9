/*
 * Turns a typed term into an expression tree in two stages. PlainText first drops blanks and
 * markers and unifies the minus and times signs. Reader then parses the plain text by recursive
 * descent. In Usual order, sum calls term, term calls factor, factor calls atom, and atom
 * re-enters sum for a bracket. In LeftToRight order, chain takes the place of sum and term and
 * folds each operation onto everything read so far. The Reader shares its position and bracket
 * depth across these calls; any failure gives nothing, and node spans are positions in the plain
 * text.
 */
#include "diagnosis/expression_reader.h"

#include <utility>
#include <vector>

namespace kalkora::diagnosis {
namespace {

// The parser only ever sees the plain text, where PlainText has made this dash the only minus and
// the middle dot the only times sign.
constexpr char16_t kMinus = u'–';
constexpr char16_t kTimes = u'·';

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsOpening(char16_t c) { return c == u'(' || c == u'[' || c == u'{'; }
bool IsSign(char16_t c) { return c == u'+' || c == kMinus; }
bool IsDivide(char16_t c) { return c == u':' || c == u'/'; }

char16_t ClosingOf(char16_t opening) {
  return opening == u'[' ? u']' : opening == u'{' ? u'}' : u')';
}

// Recursive descent over the plain text; every step checks the bounds, so any text ends.
class Reader {
 public:
  Reader(TextView text, OperatorOrder order) : text_(text), order_(order) {}

  std::optional<Node> read() {
    std::optional<Node> tree = order_ == OperatorOrder::Usual ? sum() : chain();
    // A tree that stops before the end, as in ‹3x)›, is rejected rather than read in part.
    if (!tree || pos_ != text_.size()) return std::nullopt;
    return tree;
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  // At the end, 0 is returned; it matches none of the character classes, so every loop stops
  // there.
  char16_t peek() const { return atEnd() ? char16_t{0} : text_[pos_]; }
  // A factor may follow without a sign of its own: a letter or a bracket.
  bool startsImplicitFactor() const { return IsLetter(peek()) || IsOpening(peek()); }

  // [sign] term { sign term }
  std::optional<Node> sum() {
    std::vector<Node> summands;
    do {
      // The begin is taken before the sign, so a summand's span includes its sign: in ‹3–x> the
      // second summand spans "–x".
      const std::size_t begin = pos_;
      bool negated = false;
      if (IsSign(peek())) {
        negated = peek() == kMinus;
        ++pos_;
      } else if (!summands.empty()) {
        break;
      }
      std::optional<Node> summand = term();
      if (!summand) return std::nullopt;
      summand->negated = negated;
      summand->begin = begin;
      summands.push_back(std::move(*summand));
    } while (IsSign(peek()));
    // The first summand's begin is read before SumNode takes the vector.
    const std::size_t begin = summands.front().begin;
    Node node = SumNode(std::move(summands));
    // Only a real Sum node gets the whole span. A single unsigned summand returned by SumNode
    // keeps its own span.
    if (node.kind == NodeKind::Sum) {
      node.begin = begin;
      node.end = pos_;
    }
    return node;
  }

  // factor { (· | : | / | nothing) factor }
  std::optional<Node> term() {
    const std::size_t begin = pos_;
    std::vector<Node> factors;
    bool divisor = false;
    while (true) {
      std::optional<Node> next = factor();
      if (!next) return std::nullopt;
      next->divisor = divisor;
      factors.push_back(std::move(*next));
      // The operator after a factor sets the next factor's flag. ‹6:2x› reads 6, then 2 as a
      // divisor, then x multiplying.
      divisor = IsDivide(peek());
      if (peek() == kTimes || divisor) {
        ++pos_;
      } else if (!startsImplicitFactor()) {
        break;
      }
    }
    Node node = ProductNode(std::move(factors));
    node.begin = begin;
    node.end = pos_;
    return node;
  }

  // atom [^ digits]
  std::optional<Node> factor() {
    const std::size_t begin = pos_;
    std::optional<Node> base = atom();
    // The base is an atom, so ‹x^2^3› ends the factor after ‹x^2›; the second "^" is left unread
    // and read() fails.
    if (!base || peek() != u'^') return base;
    ++pos_;
    const std::optional<std::int64_t> exponent = digits();
    // ‹x^61› is not read at all, so no later step is asked for a huge power.
    if (!exponent || *exponent > kLargestWrittenExponent) return std::nullopt;
    Node power = PowerNode(std::move(*base), *exponent);
    power.begin = begin;
    power.end = pos_;
    return power;
  }

  std::optional<Node> atom() {
    const std::size_t begin = pos_;
    const char16_t c = peek();
    std::optional<Node> node;
    if (IsDigit(c)) {
      const std::optional<std::int64_t> value = digits();
      if (!value) return std::nullopt;
      node = NumberNode(*value);
    } else if (IsLetter(c)) {
      ++pos_;
      node = LetterNode(c);
    } else if (IsOpening(c)) {
      // The depth is counted before descending, so deep nesting fails before deep recursion. A
      // failure ends the whole read, so the depth is restored only on success.
      if (++depth_ > kDeepestNesting) return std::nullopt;
      ++pos_;
      std::optional<Node> inner = order_ == OperatorOrder::Usual ? sum() : chain();
      // The closing bracket must match the opening kind: ‹(a+b]› fails.
      if (!inner || peek() != ClosingOf(c)) return std::nullopt;
      ++pos_;
      --depth_;
      node = GroupNode(std::move(*inner));
      // GroupNode leaves the default "("; the bracket actually written is stored here.
      node->bracket = c;
    } else {
      return std::nullopt;
    }
    node->begin = begin;
    node->end = pos_;
    return node;
  }

  // Left to right: [sign] factor { (sign | · | : | / | nothing) factor }, each operation
  // applied to everything before it.
  std::optional<Node> chain() {
    bool negated = false;
    if (IsSign(peek())) {
      negated = peek() == kMinus;
      ++pos_;
    }
    std::optional<Node> result = factor();
    if (!result) return std::nullopt;
    result->negated = negated;
    // A closing bracket ends the chain so that atom can check that it matches.
    while (!atEnd() && peek() != u')' && peek() != u']' && peek() != u'}') {
      const char16_t op = peek();
      // This is tested before anything is consumed. A letter or bracket is the next factor itself;
      // any other character is an operator and is skipped.
      const bool implicit = startsImplicitFactor();
      if (!implicit) ++pos_;
      std::optional<Node> next = factor();
      if (!next) return std::nullopt;
      if (IsSign(op)) {
        next->negated = op == kMinus;
        // Sums nest to the left as read: ‹2+3·4› becomes Sum[2,3], then Product[Sum[2,3],4], whose
        // value is 20.
        result = SumNode({std::move(*result), std::move(*next)});
      } else if (implicit || op == kTimes || IsDivide(op)) {
        // A leading minus stays the sign of the whole product: ‹–3·4› is –(3·4).
        const bool negatedFirst = result->negated;
        result->negated = false;
        next->divisor = IsDivide(op);
        Node product = ProductNode({std::move(*result), std::move(*next)});
        product.negated = negatedFirst;
        // A negated product is wrapped in a one-summand Sum, the same shape the usual reader gives
        // ‹–3·4›.
        result = negatedFirst ? SumNode({std::move(product)}) : std::move(product);
      } else {
        // Any other operator character makes the text unreadable.
        return std::nullopt;
      }
    }
    // A leading minus that is still the first factor's own stays with it in a sum of one.
    if (result->negated) result = SumNode({std::move(*result)});
    return result;
  }

  std::optional<std::int64_t> digits() {
    std::int64_t value = 0;
    int count = 0;
    while (IsDigit(peek())) {
      // At most nine digits keep the value below 10^9, well within int64.
      if (++count > kLongestNumber) return std::nullopt;
      value = value * 10 + (peek() - u'0');
      ++pos_;
    }
    // No digit at all, as in ‹x^›, cannot be read.
    if (count == 0) return std::nullopt;
    return value;
  }

  TextView text_;
  OperatorOrder order_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

Text PlainText(TextView text) {
  Text plain;
  // The plain text is never longer than the input.
  plain.reserve(text.size());
  for (const char16_t c : text) {
    switch (c) {
      case u' ':
      case u'\t':
      case u'#':
      case u'_':
      case u'~':
      case u'$':
      case u'§': break;
      case u'-':
      case u'−': plain += kMinus; break;
      case u'*': plain += kTimes; break;
      default: plain += c;
    }
  }
  return plain;
}

std::optional<ReadTerm> ReadExpression(TextView text, OperatorOrder order) {
  ReadTerm read{PlainText(text), {}};
  // The bounds apply to the plain text, so blanks and markers do not count towards 400. A text of
  // only blanks is empty here and is rejected.
  if (read.plain.empty() || read.plain.size() > kLongestText) return std::nullopt;
  std::optional<Node> tree = Reader(read.plain, order).read();
  if (!tree) return std::nullopt;
  read.tree = std::move(*tree);
  return read;
}

}  // namespace kalkora::diagnosis
