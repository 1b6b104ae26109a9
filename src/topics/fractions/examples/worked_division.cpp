#include "topics/fractions/examples/worked_division.h"

#include <algorithm>
#include <utility>

#include "base/shared_functions.h"
#include "topics/fractions/examples/example_writing.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/long_division/long_division_steps.h"

namespace kalkora::fractions {
namespace {

constexpr int kSentenceSize = 16;
constexpr int kClosingSentenceSize = 15;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The text between the marks, blanks before it left outside (‹ – 4› gives ‹ _– 4_›).
Text MarkedAfterBlanks(TextView text, char16_t marker) {
  const std::size_t start = std::min(text.find_first_not_of(u' '), text.size());
  return Write(text.substr(0, start), Marked(text.substr(start), marker));
}

// A quotient term as the sentences name it: no blanks, no plus (‹ + 5·h› gives ‹5·h›).
Text NamedTerm(TextView term) {
  Text named = RemoveSpaces(term);
  if (!named.empty() && named.front() == u'+') named.erase(0, 1);
  return named;
}

template <std::size_t N>
Text Joined(const OneBasedArray<Text, N>& terms, int count) {
  Text text;
  for (int j = 1; j <= count; ++j) text += terms[At(j)];
  return text;
}

// The step of the given kind for quotient term k in the division's answers.
const DivisionStep& StepOf(const WrittenDivision& written, DivisionAnswer kind, int k) {
  return *std::find_if(written.steps.begin(), written.steps.end(), [&](const DivisionStep& step) {
    return step.kind == kind && step.term == k;
  });
}

// The terms of row `row` of the division: line `row` of Zeilen, term j (1 … nd) at column
// `first` + j − 1; the first `marked` terms between `marker`s.
WrittenLine RowOf(const TTermDiv& d, int row, int first, char16_t marker = 0, int marked = 0) {
  WrittenLine line;
  line.row = row;
  line.rule = row % 2 == 1;  // a product
  const OneBasedArray<Text, 3>& terms = d.Zeilen[At(row)];
  for (int j = 1; j <= d.AnzDivisor; ++j) {
    const Text& term = terms[At(j)];
    line.terms.push_back({first + j - 1, j <= marked ? Marked(term, marker) : term});
  }
  return line;
}

// The remainder's row: each of its terms at the column of its power, the last at `column`.
WrittenLine RestRow(const TTermDiv& d, int row, int column) {
  WrittenLine line;
  line.row = row;
  Text term;
  std::vector<Text> terms;
  for (std::size_t i = 0; i < d.Rest.size(); ++i) {
    const bool sign = i > 0 && i + 2 < d.Rest.size() && d.Rest[i] == u' ' &&
                      (d.Rest[i + 1] == u'+' || d.Rest[i + 1] == kDisplayMinus);
    if (sign) terms.push_back(std::exchange(term, Text{}));
    term += d.Rest[i];
  }
  terms.push_back(term);
  for (std::size_t k = 0; k < terms.size(); ++k) {
    line.terms.push_back({column - static_cast<int>(terms.size() - 1 - k), terms[k]});
  }
  return line;
}

// The rows written up to step s: P_k from step 2k, R_k from step 2k + 1, the remainder from
// step 2n + 1. While quotient term k is found (`finding`), P_k is olive and the leading term
// of R_(k−1), the line it is found in, rose.
std::vector<WrittenLine> RowsAt(const TTermDiv& d, const WrittenDivision& written, int s) {
  const int n = d.AnzQuotient;
  const int found = std::min(n, s / 2);
  const bool finding = s % 2 == 0 && s <= 2 * n;
  std::vector<WrittenLine> rows;
  for (int k = 1; k <= found; ++k) {
    const bool newest = finding && k == found;
    rows.push_back(RowOf(d, 2 * k - 1, k, u'_', newest ? d.AnzDivisor : 0));
    if (k < n && s >= 2 * k + 1) {
      const bool leading = finding && found == k + 1;
      rows.push_back(RowOf(d, 2 * k, k + 1, u'#', leading ? 1 : 0));
    }
  }
  if (!d.Rest.empty() && s >= 2 * n + 1) {
    const DivisionStep& last = StepOf(written, DivisionAnswer::FinalDifference, n);
    rows.push_back(RestRow(d, last.row, last.column));
  }
  return rows;
}

}  // namespace

int WorkedDivisionStepCount(const TTermDiv& d) {
  return 2 * d.AnzQuotient + (d.Rest.empty() ? 1 : 2);
}

WorkedDivisionStep WorkedDivisionAt(const TTermDiv& d, int step) {
  const WrittenDivision written = DivisionSteps(d);
  const int n = d.AnzQuotient;
  const int nd = d.AnzDivisor;
  const bool withRest = !d.Rest.empty();
  const int s = std::clamp(step, 1, WorkedDivisionStepCount(d));
  // Step 2k finds quotient term k.
  const int found = std::min(n, s / 2);
  const bool finding = s % 2 == 0 && s <= 2 * n;
  const Text divisor = Joined(d.Divisor, nd);

  WorkedDivisionStep page;
  const int columns = static_cast<int>(written.columnEnds.size());

  // The task line and the quotient found so far.
  WrittenLine task;
  task.terms.push_back({0, u"("});
  std::vector<Text> dividend;
  for (int c = 1; c <= columns; ++c) {
    const Text& term = d.Dividend[At(c)];
    dividend.push_back(term);
    task.terms.push_back({c, c == 1 && s == 2 ? Marked(term, u'#') : term});
  }
  task.after = u") : (";
  for (int j = 1; j <= nd; ++j) {
    task.after += j == 1 && finding ? Marked(d.Divisor[1], u'#') : d.Divisor[At(j)];
  }
  task.after += u") = ";
  for (int k = 1; k <= found; ++k) {
    const Text& term = d.Quotient[At(k)];
    task.after += finding && k == found ? MarkedAfterBlanks(term, u'_') : term;
  }
  page.lines.push_back(std::move(task));
  for (WrittenLine& row : RowsAt(d, written, s)) page.lines.push_back(std::move(row));

  // The columns hold every row of the whole division.
  const Text& whole = written.wholeLine;
  const std::size_t closing = written.columnEnds.back().size();
  page.columns = ColumnsOf(u"(", dividend, whole.substr(closing),
                           RowsAt(d, written, WorkedDivisionStepCount(d)));

  // The sentence of the step.
  page.sentenceSize = kSentenceSize;
  if (finding) {
    const int k = found;
    const Text& leading = k == 1 ? d.Dividend[1] : d.Zeilen[At(2 * k - 2)][1];
    page.sentence = Write(u"Prüfe, wie oft #", d.Divisor[1], u"# in #", RemoveSpaces(leading),
                          u"# enthalten ist ", u"und multipliziere _", NamedTerm(d.Quotient[At(k)]),
                          u"_ mit dem Divisor ", divisor);
  } else if (s > 1 && s < 2 * n + 1) {
    const int k = found;
    page.sentence = Write(
        u"Subtrahiere den Term _", StepOf(written, DivisionAnswer::Product, k).text,
        u"_ und schreibe den nächsten Teilterm ", RemoveSpaces(d.Dividend[At(k + nd)]), u" herab.");
  } else if (s == 2 * n + 1) {
    const Text& product = StepOf(written, DivisionAnswer::Product, n).text;
    if (withRest) {
      page.sentence = Write(u"Subtrahiert man den Term _", product, u"_ , so erhält man als Rest ",
                            d.Rest, u" und die Division ist beendet.");
      page.sentenceSize = kClosingSentenceSize;
    } else {
      page.sentence = Write(u"Subtrahiert man den Term _", product,
                            u"_ , so erhält man Null und die Division ist beendet.");
    }
  } else if (s == 2 * n + 2) {
    page.sentence = u"Schreibweise als Ergebnis mit Rest.";
    page.sentenceSize = kClosingSentenceSize;
    page.closing = true;
    const bool negative = d.Rest.front() == kDisplayMinus;
    page.withRemainder.text = Write(Joined(d.Quotient, n), negative ? u" – " : u" + ");
    page.withRemainder.numerator = negative ? NegatedSum(d.Rest) : d.Rest;
    page.withRemainder.denominator = divisor;
  }
  return page;
}

}  // namespace kalkora::fractions
