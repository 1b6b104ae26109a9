/*
 * Carries an unlike-denominator item through its five stages. It maps the window's answer fields 1
 * … 12 to stages and to expected texts in the TUngleich record, and compares the learner's entries
 * with the expected text and its tolerated orders or forms. It then writes the learner's accepted
 * order back into the record. JudgeStage is the entry point for each check button: it refuses to
 * judge while a field is empty, otherwise it calls CheckStage, AdoptLearnerOrder, the practice
 * run's verdict and AfterStageVerdict in that order, so an adopted order is already in the record
 * when the next stage reads it.
 */
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"

#include <algorithm>
#include <numeric>

#include "terms/fraction_parts.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_texts.h"

namespace kalkora::fractions {
namespace {

// Indexed by stage 1 … 5, with index 0 unused. Stage k owns the fields from kFirstField[k] up to
// the next entry minus one, so stage 3 owns fields 5 … 7. FieldStage and StageFields both read
// this table.
constexpr int kFirstField[] = {0, 1, 4, 5, 8, 11};  // the first field of each stage

// Only a single lower-case ASCII letter counts; a letter carrying a number or power stays put when
// letters are reordered.
bool IsLetter(TextView piece) { return piece.size() == 1 && piece[0] >= u'a' && piece[0] <= u'z'; }
// Any piece opening with "(" is a bracket factor.
bool IsBracket(TextView piece) { return !piece.empty() && piece.front() == u'('; }

// The factors of a display-form product, split at each "·" outside brackets.
std::vector<Text> Factors(TextView product) {
  std::vector<Text> factors;
  int depth = 0;
  std::size_t start = 0;
  // Depth tracking keeps the "·" inside a bracket from splitting it: ‹8·a·d·(d – a)› gives ‹8›,
  // ‹a›, ‹d›, ‹(d – a)›.
  for (std::size_t i = 0; i < product.size(); ++i) {
    if (product[i] == u'(') ++depth;
    if (product[i] == u')') --depth;
    if (depth == 0 && product[i] == u'·') {
      factors.emplace_back(product.substr(start, i - start));
      start = i + 1;
    }
  }
  // The piece after the last top-level dot, or the whole text when there is none, is always added,
  // so an empty product yields one empty factor.
  factors.emplace_back(product.substr(start));
  return factors;
}

Text Joined(const std::vector<Text>& factors) {
  Text text;
  for (const Text& factor : factors) {
    // The dot goes only between factors, so joining the output of Factors gives the original text
    // back.
    if (!text.empty()) text += u'·';
    text += factor;
  }
  return text;
}

// The positions of the factors of one kind.
template <typename Kind>
std::vector<std::size_t> PositionsOf(const std::vector<Text>& factors, Kind kind) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (kind(factors[i])) positions.push_back(i);
  }
  return positions;
}

// Every order of the factors at `positions` among themselves, each applied to every product.
std::vector<std::vector<Text>> Reordered(const std::vector<std::vector<Text>>& products,
                                         const std::vector<std::size_t>& positions) {
  std::vector<std::vector<Text>> result;
  for (const std::vector<Text>& product : products) {
    std::vector<std::size_t> order(positions.size());
    // The order starts as the identity, so the first result of each group is the unchanged
    // product. next_permutation then walks all n! orders and returns false after the last one.
    // With no positions, the loop runs once and copies the product as it is.
    std::iota(order.begin(), order.end(), std::size_t{0});
    do {
      std::vector<Text> reordered = product;
      for (std::size_t k = 0; k < positions.size(); ++k) {
        // Slot k takes the factor from the order[k]-th chosen position, so factors outside
        // `positions` (the leading number among them) never move.
        reordered[positions[k]] = product[positions[order[k]]];
      }
      result.push_back(reordered);
    } while (std::next_permutation(order.begin(), order.end()));
  }
  return result;
}

// The product in every order of its brackets among themselves and of its single letters
// among themselves; the expected order first.
std::vector<Text> ProductOrders(TextView product) {
  const std::vector<Text> factors = Factors(product);
  std::vector<std::vector<Text>> products{factors};
  // Brackets and letters are permuted separately, so a factor only trades places with its own
  // kind. Two brackets and two letters give 2·2 = 4 orders.
  products = Reordered(products, PositionsOf(factors, IsBracket));
  products = Reordered(products, PositionsOf(factors, IsLetter));
  std::vector<Text> orders;
  for (const auto& p : products) orders.push_back(Joined(p));
  return orders;
}

// An extension factor as stored, without its number 1, and a bracket standing alone without
// its brackets.
std::vector<Text> FactorForms(TextView factor) {
  // The stored form comes first. ‹1·(x – 3)› adds ‹(x – 3)› and then ‹x – 3›, while ‹1·x› adds
  // only ‹x›.
  std::vector<Text> forms{Text{factor}};
  TextView rest = factor;
  if (rest.starts_with(u"1·")) {
    rest.remove_prefix(2);
    forms.emplace_back(rest);
  }
  // Brackets are stripped only when the whole rest is one bracket: ‹(x – 3)·(x + 3)› splits into
  // two factors and keeps its form.
  if (IsBracket(rest) && Factors(rest).size() == 1 && rest.back() == u')') {
    forms.emplace_back(rest.substr(1, rest.size() - 2));
  }
  return forms;
}

// The result's fields hold a whole numerator and a whole denominator.
bool HoldsWholeFractionPart(int field) { return field == 11 || field == 12; }

std::vector<Text> AcceptedForms(const TBruchM& item, int field) {
  const Text expected = ExpectedFieldText(item, field);
  switch (FieldStage(field)) {
    case kStageFactorise:
    case kStageMainDenominator: return ProductOrders(expected);
    case kStageFactors: return FactorForms(expected);
    // In the result stage only field 12, the cancelled denominator, is a product; field 11, the
    // numerators of stage 4 and any unknown stage have just their one expected text.
    default: return field == 12 ? ProductOrders(expected) : std::vector<Text>{expected};
  }
}

// The text as compared: without blanks and, unless the power notation keeps it, without "·".
Text Comparable(TextView text, bool keepDots) {
  Text result;
  for (char16_t ch : text) {
    // Blanks always go, and the "·" goes too unless keepDots is set, so ‹2·x› and ‹2x› compare
    // equal.
    if (ch == u' ' || (ch == u'·' && !keepDots)) continue;
    result += ch;
  }
  return result;
}

bool KeepsDots(const TBruchM& item, int level, int stage) {
  return level == 1 && item.Variante <= 2 && stage == kStageFactorise;
}

// The text after the number a product starts with (the whole product when it has none).
TextView AfterNumber(TextView product) {
  // A product not starting with a digit is returned whole. ‹6·x·(x – 1)› gives ‹x·(x – 1)›, and a
  // bare number like ‹6› gives an empty view.
  if (product.empty() || product.front() < u'0' || product.front() > u'9') return product;
  const auto dot = product.find(u'·');
  return dot == TextView::npos ? TextView{} : product.substr(dot + 1);
}

}  // namespace

int PrepareUnlikeItem(int level) {
  switch (level) {
    // For level 3 the entry point refills Bruch[1] through MakeUnlikeItem, which resets the
    // record, so Aktiv is set only after the call.
    case 2: AddSubUngleichU2(1); break;
    case 3: AddSubUngleichU3(1); break;
    default: AddSubUngleichU1(1); break;
  }
  TBruchM& item = Bruch[1];
  item.Aktiv = true;
  return FirstStage(item);
}

int FirstStage(const TBruchM& item) {
  // Items written by WriteUnlikeItem always have Kenn[3] set, so they start with factorising.
  return item.Kenn[3] ? kStageFactorise : kStageMainDenominator;
}

int FieldStage(int field) {
  // Any other number gets stage 0, for which StageFields and ExpectedFieldText give nothing.
  if (field < 1 || field > 12) return 0;
  int stage = 1;
  while (stage < kStageResult && field >= kFirstField[stage + 1]) ++stage;
  return stage;
}

std::vector<int> StageFields(const TBruchM& item, int stage) {
  // The same clamp as the line texts: three fractions give fields 1 … 3 in stage 1, two fractions
  // give 1 … 2.
  const int count = std::clamp(item.Anzahl, 2, 3);
  switch (stage) {
    case kStageFactorise:
    case kStageFactors:
    case kStageNumerators: {
      std::vector<int> fields;
      // The fields run on from the stage's first field; stage 4 with three fractions gives 8, 9,
      // 10.
      for (int i = 0; i < count; ++i) fields.push_back(kFirstField[stage] + i);
      return fields;
    }
    case kStageMainDenominator: return {4};
    case kStageResult: return item.Kenn[1] ? std::vector<int>{11, 12} : std::vector<int>{11};
    default: return {};
  }
}

Text ExpectedFieldText(const TBruchM& item, int field) {
  const TUngleich& u = item.Ungleich;
  // Record arrays are 1-based: field 5 reads Faktor[1] and field 8 reads NeuZaehler[1], while
  // Zerlegung is indexed by the field number itself.
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  switch (FieldStage(field)) {
    case kStageFactorise: return u.Zerlegung[at(field)];
    case kStageMainDenominator: return u.HN;
    case kStageFactors: return u.Faktor[at(field - 4)];
    case kStageNumerators: return u.NeuZaehler[at(field - 7)];
    case kStageResult:
      // Without cancellation, field 11 expects the whole Ergebnis and field 12 expects nothing.
      if (field == 11) return item.Kenn[1] ? u.GekZaehler : u.Ergebnis;
      return item.Kenn[1] ? u.GekNenner : Text{};
    default: return {};
  }
}

Text TypedFieldText(const TBruchM& item, int level, int field) {
  const int stage = FieldStage(field);
  return Comparable(ExpectedFieldText(item, field), KeepsDots(item, level, stage));
}

int LongestFieldText(const TBruchM& item, int level, int field) {
  constexpr int kSlip = 8;
  return static_cast<int>(TypedFieldText(item, level, field).size()) + kSlip;
}

bool StageCheck::right() const {
  return !fields.empty() &&
         std::all_of(fields.begin(), fields.end(), [](const FieldCheck& f) { return f.right; });
}

StageCheck CheckStage(const TBruchM& item, int level, int stage, const std::vector<Text>& typed) {
  StageCheck check;
  const bool keepDots = KeepsDots(item, level, stage);
  const std::vector<int> fields = StageFields(item, stage);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    FieldCheck field{fields[k], false, ExpectedFieldText(item, fields[k])};
    // The learner's text is normalised once with the stage's dot rule, and each accepted form gets
    // the same treatment, so both sides compare alike.
    const Text learner = k < typed.size() ? Comparable(typed[k], keepDots) : Text{};
    if (!learner.empty()) {
      // Forms are tried in order, the expected one first, and the first match wins; an empty
      // learner text skips the loop and stays wrong.
      for (const Text& form : AcceptedForms(item, field.field)) {
        const Text comparable = Comparable(form, keepDots);
        // Fields 11 and 12 go through IsSameFractionPart; every other field needs equality after
        // normalisation.
        const bool same = HoldsWholeFractionPart(field.field)
                              ? IsSameFractionPart(learner, comparable)
                              : learner == comparable;
        if (same) {
          field.right = true;
          // A factor is shown as stored; a product in the learner's order.
          if (stage != kStageFactors) field.expected = form;
          break;
        }
      }
    }
    check.fields.push_back(field);
  }
  return check;
}

void AdoptLearnerOrder(TBruchM& item, const StageCheck& check) {
  TUngleich& u = item.Ungleich;
  for (const FieldCheck& field : check.fields) {
    if (!field.right) continue;
    const int stage = FieldStage(field.field);
    if (stage == kStageFactorise) {
      // Zerlegung is indexed by the field number, as fields 1 … 3 are its slots.
      u.Zerlegung[static_cast<std::size_t>(field.field)] = field.expected;
    } else if (stage == kStageMainDenominator) {
      u.HN = field.expected;
      if (item.Kenn[1]) {
        // The cancelled denominator: its own number, then the main denominator's factors.
        const TextView number = TextView(u.GekNenner).substr(0, u.GekNenner.find(u'·'));
        Text reordered{number};
        reordered += u'·';
        reordered += AfterNumber(u.HN);
        u.GekNenner = reordered;
      }
    } else if (field.field == 12) {
      // The result stage is judged after stage 2, so a right field 12 overrides the order that was
      // passed on from HN.
      u.GekNenner = field.expected;
    }
  }
}

int AfterStageVerdict(TBruchM& item, int stage, practice::Verdict verdict) {
  // The clamp keeps any stage passed in within the 1 … 5 slots of the per-stage arrays.
  const auto at = static_cast<std::size_t>(std::clamp(stage, 1, 5));
  switch (verdict) {
    case practice::Verdict::RightFirst:
    case practice::Verdict::RightSecond: item.SchrittRichtig[at] = true; break;
    case practice::Verdict::WrongSecond: item.SchrittGezeigt[at] = true; break;
    // A first wrong answer records nothing and keeps the stage open; a second wrong answer marks
    // the stage as shown and still moves on.
    case practice::Verdict::WrongFirst: return stage;
  }
  // After the result stage this gives 6, kItemFinished.
  return stage + 1;
}

StageOutcome JudgeStage(TBruchM& item, int level, int stage, const std::vector<Text>& typed) {
  StageOutcome outcome;
  outcome.nextStage = stage;
  const std::vector<int> fields = StageFields(item, stage);
  if (fields.empty()) return outcome;  // no stage open: nothing to judge
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // A missing or empty text stops before any judging, so no attempt is counted; the focus goes
    // to the first such field in field order.
    if (k >= typed.size() || typed[k].empty()) {
      outcome.emptyField = fields[k];
      outcome.message = {EmptyFieldsMessage(static_cast<int>(fields.size())),
                         practice::MessageColour::Brown};
      return outcome;
    }
  }
  outcome.judged = true;
  outcome.check = CheckStage(item, level, stage, typed);
  // Right fields are adopted even when another field of the stage is wrong, so a retried stage
  // already shows their order.
  AdoptLearnerOrder(item, outcome.check);
  outcome.verdict = practice::JudgeAnswer(outcome.check.right());
  outcome.message = practice::FeedbackMessage(outcome.verdict);
  outcome.nextStage = AfterStageVerdict(item, stage, outcome.verdict);
  return outcome;
}

}  // namespace kalkora::fractions
