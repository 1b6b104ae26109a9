/*
 * Diagnoses a wrong set of excluded values, the values of the task's letter that make its
 * denominator zero. Both the learner's field and the expected text are split at commas into
 * values, each read as a term or as a numerator and denominator apart, and valued exactly in a
 * ring of the task's letters. Each learner value is matched to an equal expected value. How the
 * two sets cover each other then chooses the finding: an equal set written in another form, a
 * missing value, a value with its sign turned, or extra values that leave the denominator nonzero.
 * A text that cannot be read or valued gives no finding.
 */
#include "diagnosis/excluded_values.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_rewrite.h"
#include "diagnosis/fraction_form.h"

namespace kalkora::diagnosis {
namespace {

// Marks "no index" in the match tables; as the largest size_t, it is never a valid index of these
// short vectors.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// More values than any domain has are not matched up (the ways grow as n!).
constexpr std::size_t kMostValues = 4;

// One value as written: a term, or a fraction whose numerator and denominator are read apart
// (so that ‹5/–3› can be read).
struct WrittenValue {
  Text text;  // the plain text
  ReadTerm numerator;
  std::optional<ReadTerm> denominator;

  // The value as one term to put in for the letter.
  Text asTerm() const {
    // Each part is bracketed, so putting the value in for a letter keeps its sign and its
    // division: ‹5/–3› becomes ‹(5)/(–3)›.
    if (!denominator) return u"(" + numerator.plain + u")";
    return u"(" + numerator.plain + u")/(" + denominator->plain + u")";
  }
};

std::optional<WrittenValue> ReadValue(TextView written) {
  WrittenValue value{PlainText(written), {}, {}};
  // Only the first "/" splits. With none, bar is npos and substr(0, npos) takes the whole text.
  const std::size_t bar = value.text.find(u'/');
  std::optional<ReadTerm> numerator = ReadExpression(value.text.substr(0, bar));
  if (!numerator) return std::nullopt;
  value.numerator = std::move(*numerator);
  if (bar != Text::npos) {
    // Everything after the first bar is the denominator, so ‹1/2/3› gives the denominator text
    // ‹2/3›.
    value.denominator = ReadExpression(value.text.substr(bar + 1));
    if (!value.denominator) return std::nullopt;
  }
  return value;
}

std::optional<std::vector<WrittenValue>> ReadValues(TextView text) {
  std::vector<WrittenValue> values;
  std::size_t start = 0;
  while (true) {
    // For the last value comma is npos, and comma - start reaches past the text's end, which
    // substr clips. If any piece cannot be read, the whole text gives nothing.
    const std::size_t comma = text.find(u',', start);
    std::optional<WrittenValue> value = ReadValue(text.substr(start, comma - start));
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
    if (comma == TextView::npos) return values;
    start = comma + 1;
  }
}

// A value with its numerator and denominator as polynomials, where they are.
struct ValuedValue {
  const WrittenValue* written;
  Fraction value;
  std::optional<Polynomial> numerator;
  std::optional<Polynomial> denominator;
};

std::optional<ValuedValue> ValueOfWritten(const WrittenValue& written, const PolynomialRing& ring) {
  std::optional<Fraction> numerator = ValueOf(written.numerator.tree, ring);
  if (!numerator) return std::nullopt;
  // Without a written denominator the value is divided by 1/1, which leaves the numerator
  // unchanged.
  Fraction denominator{Polynomial::Constant(ring, 1), Polynomial::Constant(ring, 1)};
  if (written.denominator) {
    std::optional<Fraction> read = ValueOf(written.denominator->tree, ring);
    // A denominator valued as zero (‹1/0›) makes the value unreadable rather than infinite.
    if (!read || read->numerator.isZero()) return std::nullopt;
    denominator = std::move(*read);
  }
  // (a/b)/(c/d) becomes (a·d)/(b·c): ‹6/4› gives 6/4, unreduced. Numerator and denominator are
  // also kept as polynomials where they are ones, for the fraction form check.
  ValuedValue valued{&written,
                     Fraction{numerator->numerator * denominator.denominator,
                              numerator->denominator * denominator.numerator},
                     AsPolynomial(*numerator), AsPolynomial(denominator)};
  return valued;
}

Fraction Negative(const Fraction& f) { return Fraction{-f.numerator, f.denominator}; }

// For each learner value, the expected value it equals (kNone where none).
std::vector<std::size_t> EqualExpected(const std::vector<ValuedValue>& learner,
                                       const std::vector<ValuedValue>& expected) {
  // Each learner value takes the first expected value equal to it. Several learner values may take
  // the same one, so a duplicate still counts as matched.
  std::vector<std::size_t> equal(learner.size(), kNone);
  for (std::size_t i = 0; i < learner.size(); ++i) {
    for (std::size_t j = 0; j < expected.size() && equal[i] == kNone; ++j) {
      if (SameValue(learner[i].value, expected[j].value)) equal[i] = j;
    }
  }
  return equal;
}

// The first learner value whose sign is turned when the learner's values are the expected ones,
// one to one, some with the other sign (kNone when they are not).
std::size_t FirstTurnedSign(const std::vector<ValuedValue>& learner,
                            const std::vector<ValuedValue>& expected) {
  // Tries each one-to-one pairing of learner and expected values; with kMostValues at 4 that is at
  // most 24 orders. Example: expected ‹0,5/3›, learner ‹0,–5/3›. The first order pairs 0 with 0
  // and –5/3 with the negative of 5/3, so index 1 is returned.
  if (learner.size() != expected.size() || learner.size() > kMostValues) return kNone;
  std::vector<std::size_t> order(expected.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  do {
    std::size_t turned = kNone;
    bool matches = true;
    for (std::size_t i = 0; i < learner.size() && matches; ++i) {
      const Fraction& e = expected[order[i]].value;
      if (SameValue(learner[i].value, e)) continue;
      // A zero expected value cannot be turned, since –0 equals 0 and would already have matched.
      matches = !e.numerator.isZero() && SameValue(learner[i].value, Negative(e));
      if (matches && turned == kNone) turned = i;
    }
    // An order with every value equal and none turned is passed over: at least one sign must be
    // turned.
    if (matches && turned != kNone) return turned;
  } while (std::next_permutation(order.begin(), order.end()));
  return kNone;
}

// Whether the value, put in for the letter, leaves the denominator other than 0.
bool LeavesDenominator(const DiagnosisTask& task, const Node& denominator,
                       const WrittenValue& value, const PolynomialRing& ring) {
  // Puts the bracketed value in for the task's letter and values the denominator. A value that
  // cannot be put in or valued counts as not leaving it.
  const std::optional<Node> putIn =
      PutIn(denominator, {LetterValue{task.variable, value.asTerm()}});
  if (!putIn) return false;
  const std::optional<Fraction> left = ValueOf(*putIn, ring);
  return left && !left->numerator.isZero();
}

Finding SameSetFinding(const std::vector<ValuedValue>& learner,
                       const std::vector<ValuedValue>& expected,
                       const std::vector<std::size_t>& equal) {
  for (std::size_t i = 0; i < learner.size(); ++i) {
    const ValuedValue& l = learner[i];
    const ValuedValue& e = expected[equal[i]];
    // Values written alike are skipped, and the first value written differently decides. A
    // fraction form that FractionFormCode recognises gives its code and quotes the learner's text;
    // anything else gives form-andere-form.
    if (l.written->text == e.written->text) continue;
    if (l.numerator && l.denominator && e.numerator && e.denominator) {
      if (const auto code =
              FractionFormCode(*l.numerator, *l.denominator, *e.numerator, *e.denominator)) {
        return Finding{*code, l.written->text};
      }
    }
    break;
  }
  return Finding{"form-andere-form", {}};
}

}  // namespace

std::optional<Finding> ExcludedValuesFinding(const DiagnosisTask& task, TextView typed) {
  // Only one expected text, the whole set, is accepted.
  if (task.expected.size() != 1) return std::nullopt;
  const std::optional<std::vector<WrittenValue>> typedValues = ReadValues(typed);
  const std::optional<std::vector<WrittenValue>> expectedValues = ReadValues(task.expected[0]);
  // The task text is read as the denominator whose zeros are asked.
  const std::optional<ReadTerm> denominator = ReadExpression(task.task);
  if (!typedValues || !expectedValues || !denominator) return std::nullopt;
  // The ring holds the asked letter first, then the denominator's other letters.
  Text letters(1, task.variable);
  CollectLetters(denominator->tree, letters);
  // A value may hold the task's other letters, never the letter itself or one the task lacks.
  for (const auto* values : {&*typedValues, &*expectedValues}) {
    for (const WrittenValue& value : *values) {
      Text own = LettersOf(value.numerator.tree);
      if (value.denominator) CollectLetters(value.denominator->tree, own);
      for (const char16_t letter : own) {
        if (letter == task.variable || letters.find(letter) == Text::npos) return std::nullopt;
      }
    }
  }
  const PolynomialRing ring(letters);
  std::vector<ValuedValue> learner;
  std::vector<ValuedValue> expected;
  for (const auto& [written, valued] :
       {std::pair{&*typedValues, &learner}, std::pair{&*expectedValues, &expected}}) {
    for (const WrittenValue& value : *written) {
      std::optional<ValuedValue> v = ValueOfWritten(value, ring);
      if (!v) return std::nullopt;
      valued->push_back(std::move(*v));
    }
  }

  const std::vector<std::size_t> equal = EqualExpected(learner, expected);
  // onlyExpected holds when each learner value is an expected one; everyExpected holds when each
  // expected value was typed. ‹0,2› against ‹0,2,–2› passes the first and fails the second, giving
  // defmenge-wert-fehlt.
  const bool onlyExpected = std::find(equal.begin(), equal.end(), kNone) == equal.end();
  bool everyExpected = true;
  for (std::size_t j = 0; j < expected.size(); ++j) {
    everyExpected = everyExpected && std::find(equal.begin(), equal.end(), j) != equal.end();
  }
  if (onlyExpected && everyExpected) return SameSetFinding(learner, expected, equal);
  if (onlyExpected) return Finding{"defmenge-wert-fehlt", {}};
  // Tried before the extra values, so ‹0,–2› against ‹0,2› names the turned sign rather than an
  // extra ‹–2› and a missing ‹2›.
  if (const std::size_t turned = FirstTurnedSign(learner, expected); turned != kNone) {
    return Finding{"defmenge-vorzeichen", learner[turned].written->text};
  }
  // Past this point each expected value is present and at least one learner value is extra.
  if (!everyExpected) return std::nullopt;
  std::size_t firstExtra = kNone;
  for (std::size_t i = 0; i < learner.size(); ++i) {
    if (equal[i] != kNone) continue;
    // An extra value that makes the denominator zero, or that cannot be checked, ends the
    // diagnosis with nothing. The first extra value is the one quoted.
    if (!LeavesDenominator(task, denominator->tree, *learner[i].written, ring)) {
      return std::nullopt;
    }
    if (firstExtra == kNone) firstExtra = i;
  }
  return Finding{"defmenge-zuviel", learner[firstExtra].written->text};
}

}  // namespace kalkora::diagnosis
