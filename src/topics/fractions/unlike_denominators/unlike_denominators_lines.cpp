/*
 * Builds the texts of the lines under the unlike-denominator table from the item record, whose
 * arrays are indexed from 1. The signs between terms come from Zeichen1 and Zeichen2, and the
 * numerators come from NeuZaehler or ErwZaehler. NumeratorTerms fixes each term's sign and
 * brackets once, and NumeratorSum lays any list of texts onto that shape, so sums built from
 * different texts stay aligned term for term.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_lines.h"

#include <algorithm>

#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

// A count below 2 gives two terms and one above 3 gives three, so an unset Anzahl still yields a
// two-term line.
int FractionCount(const TBruchM& item) { return std::clamp(item.Anzahl, 2, 3); }

// Both the en dash and the ASCII hyphen count as minus; any other character, including an unset
// sign, gives plus.
Text SignText(char16_t sign) { return sign == u'–' || sign == u'-' ? u" – " : u" + "; }

// A sum of several terms: a "+" or "–" outside brackets after the first character.
bool IsSum(TextView term) {
  int depth = 0;
  for (std::size_t i = 0; i < term.size(); ++i) {
    if (term[i] == u'(') ++depth;
    if (term[i] == u')') --depth;
    // Only signs at bracket depth 0 count, and position 0 is skipped, so a numerator that merely
    // starts with a sign, such as ‹–6·e›, is not taken as a sum.
    if (depth == 0 && i > 0 && (term[i] == u'+' || term[i] == u'–')) return true;
  }
  return false;
}

}  // namespace

std::vector<NumeratorTerm> NumeratorTerms(const TBruchM& item) {
  std::vector<NumeratorTerm> terms;
  for (int i = 1; i <= FractionCount(item); ++i) {
    NumeratorTerm term;
    if (i > 1) {
      // The second fraction takes Zeichen1 and the third Zeichen2; the first term keeps an empty
      // sign and no brackets.
      term.sign = SignText(i == 2 ? item.Ungleich.Zeichen1 : item.Ungleich.Zeichen2);
      const Text& numerator = item.Ungleich.NeuZaehler[static_cast<std::size_t>(i)];
      // Brackets go round a subtracted sum (‹– (6·e + 12)›) and round any later numerator starting
      // with a minus (‹+ (–3·e)›), so two signs never stand side by side.
      term.bracketed = (term.sign == u" – " && IsSum(numerator)) || numerator.starts_with(u'–');
    }
    terms.push_back(term);
  }
  return terms;
}

Text NumeratorSum(const TBruchM& item, const std::vector<Text>& terms) {
  const std::vector<NumeratorTerm> shape = NumeratorTerms(item);
  Text sum;
  // Stops at the shorter of the shape and the given list, so a short list yields a shorter sum
  // rather than reading past its end.
  for (std::size_t k = 0; k < shape.size() && k < terms.size(); ++k) {
    sum += shape[k].sign;
    if (shape[k].bracketed) sum += u'(';
    sum += terms[k];
    if (shape[k].bracketed) sum += u')';
  }
  return sum;
}

Text ExtendedNumeratorSum(const TBruchM& item) {
  Text sum;
  for (int i = 1; i <= FractionCount(item); ++i) {
    if (i > 1) sum += SignText(i == 2 ? item.Ungleich.Zeichen1 : item.Ungleich.Zeichen2);
    sum += item.Ungleich.ErwZaehler[static_cast<std::size_t>(i)];
  }
  return sum;
}

Text ResultDenominator(const TBruchM& item) {
  // Kenn[1] marks a cancelled result; it is set together with GekNenner when the item is written.
  return item.Kenn[1] ? item.Ungleich.GekNenner : item.Ungleich.HN;
}

}  // namespace kalkora::fractions
