/*
 * Finds the general codes for one wrong field (sign, number, exponent, missing term) in two
 * independent ways. For number and expanded forms, DifferenceOfValues compares the learner's and
 * the expected polynomial term by term through maps keyed by exponent vectors, and QuotedTerm
 * looks for the written summand whose value is the odd term. ShapeComparison walks both trees in
 * parallel and notes each local difference; its result is used only when the shapes match and it
 * noted exactly one difference. GeneralFinding then tries the codes in a fixed priority order, and
 * for each code the value result comes before the shape result.
 */
#include "diagnosis/general_rules.h"

#include <map>
#include <string>
#include <vector>

#include "diagnosis/expression_rewrite.h"
#include "diagnosis/like_summands.h"

namespace kalkora::diagnosis {
namespace {

// The codes returned here; the hint table uses the same strings as its keys.
constexpr std::string_view kSign = "vorzeichen";
constexpr std::string_view kNumber = "koeffizient";
constexpr std::string_view kExponent = "hochzahl";
constexpr std::string_view kMissing = "glied-fehlt";

using Exponents = std::vector<std::uint64_t>;
using TermMap = std::map<Exponents, std::string>;

// Keys each term by its exponent vector, so terms can be matched across two polynomials;
// coefficients are compared later as strings.
TermMap TermsOf(const Polynomial& p) {
  TermMap map;
  for (PolynomialTerm& term : p.terms()) map[term.exponents] = std::move(term.coefficient);
  return map;
}

// Flips the sign of a coefficient written as text: ‹-3› gives ‹3›, and ‹2/5› gives ‹-2/5›.
std::string NegatedCoefficient(const std::string& c) {
  return c.starts_with('-') ? c.substr(1) : "-" + c;
}

// ---- on the multiplied-out values ----

struct ValueDifference {
  std::string_view code;
  Exponents learnerTerm;  // the learner's term the hint quotes
  // The learner's coefficient of that term; with learnerTerm it rebuilds the term so it can be
  // quoted.
  std::string learnerCoefficient;
  // Set only when the whole answer is the negated expected one; the hint then quotes the entire
  // field.
  bool wholeAnswer = false;
};

// Exponents that differ in exactly one letter, in both at least 1 (‹x^2› and ‹x^3›, not ‹5› and
// ‹5x›).
bool OneExponentApart(const Exponents& a, const Exponents& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // A zero on one side means the letter is absent from that term, which is a missing factor
    // rather than a wrong exponent.
    if (a[i] == 0 || b[i] == 0) return false;
    ++differing;
  }
  return differing == 1;
}

// Classifies how the learner's polynomial differs from the expected one; nothing is returned when
// no single code fits.
std::optional<ValueDifference> DifferenceOfValues(const Polynomial& expected,
                                                  const Polynomial& learner, AnswerForm form) {
  // Whole answer negated: ‹–6a+10b› for ‹6a–10b›. A zero expected value is skipped because −0
  // equals 0.
  if (!expected.isZero() && learner == -expected) {
    return ValueDifference{kSign, {}, {}, true};
  }
  // Sorts the exponent vectors into three groups: terms only the expected value has, terms only
  // the learner's value has, and shared terms whose coefficient strings differ.
  const TermMap e = TermsOf(expected);
  const TermMap l = TermsOf(learner);
  std::vector<Exponents> onlyExpected;
  std::vector<Exponents> onlyLearner;
  std::vector<Exponents> changed;
  for (const auto& [exponents, coefficient] : e) {
    const auto found = l.find(exponents);
    if (found == l.end()) {
      onlyExpected.push_back(exponents);
    } else if (found->second != coefficient) {
      changed.push_back(exponents);
    }
  }
  for (const auto& [exponents, coefficient] : l) {
    if (!e.contains(exponents)) onlyLearner.push_back(exponents);
  }
  // Exactly one shared term differs and nothing else does: ‹6a+7b› for ‹6a+10b›, where the
  // coefficient of b is 7 instead of 10.
  if (onlyExpected.empty() && onlyLearner.empty() && changed.size() == 1) {
    const Exponents& term = changed.front();
    const std::string& coefficient = l.at(term);
    // The same term with the opposite sign: ‹6a+10b› for ‹6a–10b› gives `vorzeichen`, and the term
    // 10b is quoted.
    if (coefficient == NegatedCoefficient(e.at(term))) {
      return ValueDifference{kSign, term, coefficient};
    }
    // A Number-form answer, or an expected answer that is a single constant, gets no `koeffizient`
    // here and returns nothing.
    const bool onlyANumber = e.size() == 1 && IsConstant(term);
    if (form != AnswerForm::Number && !onlyANumber) {
      return ValueDifference{kNumber, term, coefficient};
    }
    return std::nullopt;
  }
  // One term swapped for another with the same coefficient and one exponent changed: ‹3x^3› for
  // ‹3x^2› gives `hochzahl` and quotes the learner's term.
  if (onlyExpected.size() == 1 && onlyLearner.size() == 1 && changed.empty() &&
      e.at(onlyExpected.front()) == l.at(onlyLearner.front()) &&
      OneExponentApart(onlyExpected.front(), onlyLearner.front())) {
    return ValueDifference{kExponent, onlyLearner.front(), l.at(onlyLearner.front())};
  }
  // The learner's terms are a non-empty part of the expected ones, each with the same coefficient:
  // ‹6a› for ‹6a–10b›.
  if (!l.empty() && onlyLearner.empty() && changed.empty() && !onlyExpected.empty()) {
    return ValueDifference{kMissing, {}, {}};
  }
  return std::nullopt;
}

// The learner's summand whose value is the given term, as the learner wrote it.
Text QuotedTerm(const AnswerPart& part, const ValueDifference& difference,
                const PolynomialRing& ring) {
  if (difference.wholeAnswer) return QuotedText(part.learner, part.learner.tree);
  // `glied-fehlt` leaves learnerTerm empty, so nothing is quoted.
  if (difference.learnerTerm.empty()) return {};
  // Rebuilds the odd term and quotes the first written summand with the same signed value; for
  // ‹6a+10b› the term 10b matches the summand ‹+10b›, which is quoted as ‹10b›.
  const std::optional<Polynomial> term =
      Polynomial::Term(ring, difference.learnerCoefficient, difference.learnerTerm);
  if (!term) return {};
  for (const Node* summand : SummandsAsWritten(part.learner.tree)) {
    const std::optional<Fraction> value = ValueOf(*summand, ring);  // with the summand's sign
    const std::optional<Polynomial> polynomial = value ? AsPolynomial(*value) : std::nullopt;
    if (polynomial && *polynomial == *term) return QuotedText(part.learner, *summand);
  }
  // When no single summand has that value, the term comes back empty, and the hint then speaks of
  // the whole result.
  return {};
}

// ---- on the trees as written ----

struct ShapeDifference {
  std::string_view code;
  const Node* summand = nullptr;  // the learner's summand the difference lies in
};

// Compares two trees place by place and notes each difference; false when their shapes differ
// in more than signs, numbers, exponents and left-out summands.
class ShapeComparison {
 public:
  // Every difference noted during one walk, in the order they were met.
  std::vector<ShapeDifference> differences;

  // `summand` is the learner's summand being walked, or null above any sum; notes made inside it
  // point to it so that the hint can quote it.
  bool compare(const Node& expected, const Node& learner, const Node* summand) {
    // An expected sum of two or more summands is matched summand by summand.
    if (expected.kind == NodeKind::Sum && expected.children.size() >= 2) {
      if (learner.kind == NodeKind::Sum) return compareSums(expected, learner);
      // One summand left of several (‹8(3e)› for ‹8(3e–2w)›).
      Node one;
      // Wrapping the lone learner term as a one-child sum lets compareSums treat it as a sum with
      // summands left out.
      one.kind = NodeKind::Sum;
      one.children.push_back(learner);
      return compareSums(expected, one);
    }
    // A one-child sum carries a sign; with the sign stripped, ‹–3a› and ‹3a› match in shape and
    // the sign is noted separately.
    const Node& e = SignFree(expected);
    const Node& l = SignFree(learner);
    if (Negative(expected) != Negative(learner)) note(kSign, &learner);
    const bool ePower = e.kind == NodeKind::Power;
    if (ePower != (l.kind == NodeKind::Power)) {
      // ‹x› and ‹x^2›: an exponent 1 left unwritten.
      note(kExponent, summand);
      // Compares the base of the side that has the power with the other side: ‹x^2› against ‹x›
      // compares ‹x› with ‹x› after noting the exponent.
      return compare(ePower ? e.children.front() : e, ePower ? l : l.children.front(), summand);
    }
    // Any other change of kind, such as a letter in place of a number, is too large for these
    // rules.
    if (e.kind != l.kind) return false;
    switch (e.kind) {
      case NodeKind::Number:
        // A different number is noted and the walk goes on, because the shape still matches.
        if (e.number != l.number) note(kNumber, summand);
        return true;
      // A different letter makes the shapes differ; it is not noted as a difference.
      case NodeKind::Letter: return e.letter == l.letter;
      case NodeKind::Group: return compare(e.children[0], l.children[0], summand);
      case NodeKind::Power:
        if (e.exponent != l.exponent) note(kExponent, summand);
        return compare(e.children[0], l.children[0], summand);
      case NodeKind::Product: return compareProducts(e, l, summand);
      case NodeKind::Sum: return false;  // sums of several summands are compared above
    }
    return false;
  }

 private:
  // A sum of one summand stands for that summand with its sign.
  static bool IsSigned(const Node& node) {
    // Here the sign sits on the single child's `negated` flag.
    return node.kind == NodeKind::Sum && node.children.size() == 1;
  }
  static const Node& SignFree(const Node& node) { return IsSigned(node) ? node.children[0] : node; }
  static bool Negative(const Node& node) { return IsSigned(node) && node.children[0].negated; }

  void note(std::string_view code, const Node* summand) {
    differences.push_back(ShapeDifference{code, summand});
  }

  // Factors must be equal in number, in the same places and on the same side of a division bar; no
  // reordering is allowed.
  bool compareProducts(const Node& e, const Node& l, const Node* summand) {
    if (e.children.size() != l.children.size()) return false;
    for (std::size_t i = 0; i < e.children.size(); ++i) {
      if (e.children[i].divisor != l.children[i].divisor) return false;
      if (!compare(e.children[i], l.children[i], summand)) return false;
    }
    return true;
  }

  bool compareSums(const Node& e, const Node& l) {
    // With equal counts, summands are paired in order; a flipped sign is noted on the learner's
    // summand, which is also passed down as the summand to quote.
    if (e.children.size() == l.children.size()) {
      for (std::size_t i = 0; i < e.children.size(); ++i) {
        const Node& ec = e.children[i];
        const Node& lc = l.children[i];
        if (ec.negated != lc.negated) note(kSign, &lc);
        if (!compare(ec, lc, &lc)) return false;
      }
      return true;
    }
    // Summands left out: the learner's summands are the expected ones in order, some missing.
    if (l.children.size() > e.children.size()) return false;
    // Greedy walk: `next` advances when an expected summand equals the learner's next one in sign
    // and written form. For ‹6a–10b+c› against ‹6a+c›, 6a matches, –10b is skipped, +c matches,
    // and next ends at 2, which equals the learner's count.
    std::size_t next = 0;
    for (const Node& ec : e.children) {
      if (next < l.children.size() && ec.negated == l.children[next].negated &&
          WrittenKey(ec) == WrittenKey(l.children[next])) {
        ++next;
      }
    }
    if (next != l.children.size()) return false;
    // One note covers all the summands left out, and it has no summand to quote.
    note(kMissing, nullptr);
    return true;
  }
};

// Makes a finding only when the shape difference has the code being tried; without a summand it
// quotes the whole field, and `glied-fehlt` quotes nothing.
std::optional<Finding> FindingOfShapes(const AnswerPart& part, std::string_view code,
                                       const ShapeDifference& difference) {
  if (difference.code != code) return std::nullopt;
  const Node* quoted = difference.summand != nullptr ? difference.summand : &part.learner.tree;
  return Finding{code, code == kMissing ? Text() : QuotedText(part.learner, *quoted)};
}

}  // namespace

std::optional<Finding> GeneralFinding(const AnswerPart& part, AnswerForm form,
                                      const PolynomialRing& ring) {
  std::optional<ValueDifference> byValue;
  // The value comparison runs only for forms compared multiplied out, and only when both values
  // are polynomials.
  if (form == AnswerForm::Number || form == AnswerForm::Expanded) {
    const std::optional<Polynomial> expected = AsPolynomial(part.expectedValue);
    const std::optional<Polynomial> learner = AsPolynomial(part.learnerValue);
    if (expected && learner) byValue = DifferenceOfValues(*expected, *learner, form);
  }
  ShapeComparison shapes;
  // The shape walk runs for every form, but counts only when the shapes match and exactly one
  // difference was noted.
  const bool sameShape = shapes.compare(part.expected.tree, part.learner.tree, nullptr);
  std::optional<ShapeDifference> byShape;
  if (sameShape && shapes.differences.size() == 1) byShape = shapes.differences.front();
  // Like DifferenceOfValues, a Number-form answer never gets `koeffizient` from its shape.
  if (byShape && byShape->code == kNumber && form == AnswerForm::Number) byShape.reset();

  // The order of codes is the priority: a sign difference found either way beats a number
  // difference, and within one code the value result comes first.
  for (const std::string_view code : {kSign, kNumber, kExponent, kMissing}) {
    if (byValue && byValue->code == code) return Finding{code, QuotedTerm(part, *byValue, ring)};
    if (byShape) {
      if (std::optional<Finding> finding = FindingOfShapes(part, code, *byShape)) return finding;
    }
  }
  return std::nullopt;
}

}  // namespace kalkora::diagnosis
