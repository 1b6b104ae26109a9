/*
 * Turns a filled example record into the rows the window draws, with one builder per topic chosen
 * by FractionExampleRows. Each builder reads the Text, Daten, Kenn, Schalter, Anzahl and Var
 * fields that the topic's example builder filled, wraps them in pieces with the pieces helpers,
 * and returns one or two rows. Most rows sit on a base line stepped 20 units down per example,
 * with small per-topic offsets. Topic 5, topic 8 above level 1, and unknown topics give no rows.
 */
#include "topics/fractions/examples/fraction_example_rows.h"

#include "topics/fractions/examples/example_row_pieces.h"
#include "topics/fractions/examples/example_writing.h"
#include "topics/fractions/items/fraction_record.h"

namespace kalkora::fractions {
namespace {

using namespace pieces;

// The base line of example i of three: y = 45 − 20·i.
double ExampleY(int example) { return 45 - 20.0 * example; }

// ---- topic 1: the domain ----

// ‹letter ≠ value›, a quotient value drawn as a fraction with its minus before it.
RowPiece Condition(char16_t letter, TextView value, TextView quotientDenominator, double x) {
  // The same "letter ≠ " lead-in serves both forms: a plain value goes into one SymbolMixed text,
  // and a quotient goes into a TextWithFraction piece.
  const Text unequal = Write(letter, u" ~¹ ");
  if (quotientDenominator.empty()) {
    return At(Words(PieceForm::SymbolMixed, Write(unequal, value), 0, 0), x, Ink::Rose);
  }
  // A leading display minus is moved out of the fraction into the text before it, so value ‹–3›
  // over 4 draws as the lead-in with "–" and then 3/4, rather than –3 over 4.
  const bool negative = !value.empty() && value.front() == kDisplayMinus;
  const Text text = negative ? Write(unequal, kDisplayMinus, u' ') : unequal;
  const Text fraction = Write(negative ? value.substr(1) : value, u'/', quotientDenominator);
  return At(Piece(PieceForm::TextWithFraction, {text, fraction}), x, Ink::Rose);
}

RowPiece DenominatorNotZero(TextView denominator, double x, Ink ink) {
  return At(Words(PieceForm::SymbolMixed, Write(denominator, u" ~¹ 0"), 0, 0), x, ink);
}

std::vector<ExampleRow> DomainRows(const TBruchM& item, int level, int example) {
  const double y = ExampleY(example);
  RowPiece fraction =
      At(Fraction(PieceForm::PowerFraction, item.Text[1], Marked(item.Text[4], u'#')), -16);
  fraction.centred = true;
  ExampleRow row = Placed(y, {fraction});
  const Text& denominator = item.Text[4];
  if (level < 3) {
    // A denominator that is just the letter Var1 needs no solving step, so the row ends after one
    // condition, placed at 23 where the solved condition would otherwise stand.
    if (denominator == Text(1, item.Var1)) {  // ‹h ≠ 0› is all there is to say
      row.pieces.push_back(DenominatorNotZero(denominator, 23, Ink::Rose));
      return {row};
    }
    row.pieces.push_back(DenominatorNotZero(denominator, 0, Ink::Rose));
    row.pieces.push_back(At(Piece(PieceForm::Arrow, {u"Þ"}), 15, Ink::Black));
    // Schalter tells whether Text[10] is the denominator of a quotient value; without it Text[9]
    // is written as a plain value.
    row.pieces.push_back(
        Condition(item.Var1, item.Text[9], item.Schalter ? item.Text[10] : Text{}, 23));
    return {row};
  }
  row.pieces.push_back(DenominatorNotZero(denominator, 0, Ink::Rose));
  // A sum is factored first; the excluded values follow from the factored form.
  ExampleRow factored = Placed(y - 4, {});
  ExampleRow& values = item.Text[11].empty() ? row : factored;
  if (!item.Text[11].empty()) {
    factored.pieces.push_back(DenominatorNotZero(item.Text[11], 0, Ink::Black));
  }
  values.pieces.push_back(At(Piece(PieceForm::Arrow, {u"Þ"}), 18, Ink::Black));
  // With a single letter (Anzahl other than 2), both excluded values are conditions on Var1.
  const char16_t second = item.Anzahl == 2 ? item.Var2 : item.Var1;
  values.pieces.push_back(Condition(item.Var1, item.Text[9], Text{}, 23));
  values.pieces.push_back(
      Condition(second, item.Text[10], item.Schalter ? item.Text[12] : Text{}, 32));
  if (factored.pieces.empty()) return {row};
  return {row, factored};
}

// ---- topic 2: cancelling ----

std::vector<ExampleRow> CancellingRows(const TBruchM& item, int level, int example) {
  // The chain reads: given fraction = cancelled step Text[11]/Text[12] = result. Each "=" advances
  // a fixed 2 units whatever its width and sits 0.2 above the line.
  std::vector<RowPiece> pieces{
      Fraction(PieceForm::Fraction, item.Text[1], item.Text[4]),
      Equals(1, 2, 0.2),
      Fraction(PieceForm::Fraction, item.Text[11], item.Text[12]),
      Equals(1, 2, 0.2),
  };
  if (item.Schalter) {
    pieces.push_back(Fraction(PieceForm::Fraction, item.Text[9], item.Text[10]));
  } else {
    // Without Schalter the result is a single text; it is raised 0.3 at level 1 and 0.5 at levels
    // 2 and 3.
    pieces.push_back(Words(PieceForm::Markup, item.Text[9], 0, level == 1 ? 0.3 : 0.5));
  }
  return {Chain(ExampleY(example), std::move(pieces))};
}

// ---- topic 3: least common multiple ----

std::vector<ExampleRow> LcmRows(const TBruchM& item, int example) {
  // Each line is one centred Markup3 text at x = 0; the second sits 4 units below the first (48
  // and 44 for example 0).
  const auto line = [](TextView text, double y) {
    RowPiece piece = At(Words(PieceForm::Markup3, text, 0, 0), 0);
    piece.centred = true;
    return Placed(y, {piece});
  };
  return {line(item.Text[1], 48 - 20.0 * example), line(item.Text[11], 44 - 20.0 * example)};
}

// ---- topic 4: like denominators ----

std::vector<ExampleRow> LikeDenominatorRows(const TBruchM& item, int level, int example) {
  std::vector<RowPiece> pieces;
  // Daten interleaves signs and numerators: numerators at 1, 3 and 5, and the signs before the
  // second and third fraction at 2 and 4. operators[0] is never read, since k = 0 has no sign.
  const std::size_t numerators[3] = {1, 3, 5};
  const std::size_t operators[3] = {0, 2, 4};
  for (int k = 0; k < item.Anzahl && k < 3; ++k) {
    if (k > 0) pieces.push_back(Sign(item.Daten[operators[k]], 1.5, 2.5, 0.5));
    // Level 3 gives each fraction its own denominator Text[5 + k]; lower levels share Text[4].
    const Text& denominator =
        level == 3 ? item.Text[static_cast<std::size_t>(5 + k)] : item.Text[4];
    pieces.push_back(Fraction(PieceForm::Fraction, item.Daten[numerators[k]], denominator));
  }
  pieces.push_back(Equals(1.5, 4, 0.3));
  // Daten[8] is an optional sign before the combined numerator; a numerator of exactly "0" is
  // written alone instead of 0 over the denominator.
  if (!item.Daten[8].empty()) pieces.push_back(Sign(item.Daten[8], 0, 2.5, 0.5));
  if (item.Daten[9] == u"0") {
    pieces.push_back(Words(PieceForm::Markup, u"0", 0, 0.3));
  } else {
    pieces.push_back(Fraction(PieceForm::Fraction, item.Daten[9], item.Text[4]));
  }
  // Kenn[1] adds two further steps: Daten[10] over Text[7], then Daten[11] over Daten[12], or
  // Daten[11] alone when Daten[12] is empty.
  if (item.Kenn[1]) {
    pieces.push_back(Equals(1.5, 4, 0.3));
    pieces.push_back(Fraction(PieceForm::Fraction, item.Daten[10], item.Text[7]));
    pieces.push_back(Equals(1.5, 4, 0.3));
    if (item.Daten[12].empty()) {
      pieces.push_back(Words(PieceForm::Markup, item.Daten[11], 0, 0.3));
    } else {
      pieces.push_back(Fraction(PieceForm::Fraction, item.Daten[11], item.Daten[12]));
    }
  }
  // Level 3 sits 5 units lower than ExampleY: for example 1 that is 20 instead of 25.
  const double y = level == 3 ? 40 - 20.0 * example : ExampleY(example);
  return {Chain(y, std::move(pieces))};
}

// ---- topics 6 and 7: multiplying and dividing ----

RowPiece ProductResult(const TBruchM& item, double gap) {
  // A denominator of exactly "1" makes the product a plain text, so a result 6 over 1 shows as 6.
  if (item.Text[10] == u"1") return Words(PieceForm::Markup6, item.Text[9], gap, 0.4);
  return Fraction(PieceForm::Fraction6, item.Text[9], item.Text[10], gap);
}

// The marked pair (the task at Stufe 1, the factored pair above).
RowPiece MarkedPair(const TBruchM& item, double gap) {
  return Pair6(item.Daten[1], item.Daten[2], u"·", item.Daten[3], item.Daten[4], gap);
}

// The division with the second fraction turned over, in black.
RowPiece Division(const TBruchM& item, int size) {
  // Written as Text[1]/Text[5] : Text[6]/Text[2]; the product Text[1]/Text[5] · Text[2]/Text[6] in
  // DivideRows is this division with its second fraction flipped.
  return Pair6(item.Text[1], item.Text[5], u":", item.Text[6], item.Text[2], 0, size, Ink::Black);
}

std::vector<ExampleRow> MultiplyRows(const TBruchM& item, int level, int example) {
  std::vector<RowPiece> pieces;
  if (level == 1) {
    pieces.push_back(MarkedPair(item, 0));
    pieces.push_back(Pair6(item.Daten[5], item.Daten[6], u"·", item.Daten[7], item.Daten[8], 1));
  } else {
    pieces.push_back(Pair6(item.Text[1], item.Text[5], u"·", item.Text[2], item.Text[6], 0));
    pieces.push_back(MarkedPair(item, 1));
  }
  pieces.push_back(ProductResult(item, 1));
  // Level 3 sits 4 units lower than ExampleY (41 against 45, less 20 per example).
  const double y = level == 3 ? 41 - 20.0 * example : ExampleY(example);
  return {Chain(y, std::move(pieces))};
}

std::vector<ExampleRow> DivideRows(const TBruchM& item, int level, int example) {
  if (level == 1) {
    return {Chain(ExampleY(example),
                  {Division(item, kSize), MarkedPair(item, 1),
                   Pair6(item.Daten[5], item.Daten[6], u"·", item.Daten[7], item.Daten[8], 1),
                   ProductResult(item, 1)})};
  }
  // The division and the product with the second fraction turned back, then on a second line
  // the factored pair and the result. The division's "=" fills its piece to the end (the gap
  // after ":" is a unit less than after "+"), so the next fraction keeps a unit's distance.
  const int size = level == 2 ? 16 : 18;
  ExampleRow division = Chain(
      47 - 20.0 * example,
      {Division(item, size), Fraction(PieceForm::Fraction6, item.Text[1], item.Text[5], 1, size),
       Sign(u"·", 1, 1.4, 0.5, size),
       Fraction(PieceForm::Fraction6, item.Text[2], item.Text[6], 0, size)});
  // The second row starts with an "=" of fixed advance 2.4 and sits 8 units below the first (39
  // against 47, less 20 per example).
  ExampleRow product = Chain(39 - 20.0 * example,
                             {Equals(0, 2.4, 0.3), MarkedPair(item, 0), ProductResult(item, 1)});
  return {division, product};
}

// ---- topic 8 at Stufe 1: dividing by a monomial ----

std::vector<ExampleRow> TermDivisionRows(const TBruchM& item, int example) {
  const bool two = item.Anzahl == 2;
  // Three terms shrink both the fractions (16) and the split (15) so the longer chain fits; two
  // terms keep kSize.
  const int size = two ? kSize : 16;
  const int splitSize = two ? kSize : 15;
  // The chain reads (numerator) : (denominator) = numerator/denominator = …; the first "=" has no
  // advance, so its measured width is used.
  std::vector<RowPiece> pieces{
      Words(PieceForm::Markup, Write(Bracketed(item.Text[1]), u':', Bracketed(item.Text[5])), 0,
            0.3, size),
      Equals(0.7, std::nullopt, 0.3, size),
      Fraction(PieceForm::Fraction6, item.Text[1], item.Text[5], 1.2, size),
      Equals(1.5, 2.5, 0.3),
  };
  const double resultRaise = two ? 0.3 : 0.2;
  // Schalter chooses the cancelled fraction Text[11]/Text[12] and then the result. Otherwise the
  // quotient is split into one fraction per numerator term: numerators Daten[1…3], denominators
  // Daten[11…13], operators Daten[7] and Daten[8]. Two terms use Pair6 and three use
  // FractionTriple6, and each is followed by the result Text[9].
  if (item.Schalter) {
    pieces.push_back(Fraction(PieceForm::Fraction6, item.Text[11], item.Text[12], 0, size));
    pieces.push_back(Equals(1, std::nullopt, 0.3));
    pieces.push_back(Words(PieceForm::Markup6, item.Text[9], 1, resultRaise, splitSize));
  } else if (two) {
    pieces.push_back(Pair6(item.Daten[1], item.Daten[11], item.Daten[7], item.Daten[2],
                           item.Daten[12], 0, splitSize));
    pieces.push_back(Words(PieceForm::Markup6, item.Text[9], 0, resultRaise, splitSize));
  } else {
    pieces.push_back(Piece(PieceForm::FractionTriple6,
                           {item.Daten[1], item.Daten[11], item.Daten[7], item.Daten[2],
                            item.Daten[12], item.Daten[8], item.Daten[3], item.Daten[13]},
                           0, splitSize));
    pieces.push_back(Words(PieceForm::Markup6, item.Text[9], 0, resultRaise, splitSize));
  }
  return {Chain(42 - 20.0 * example, std::move(pieces))};
}

}  // namespace

std::vector<ExampleRow> FractionExampleRows(const TBruchM& item, int topic, int level,
                                            int example) {
  // Topic 5 has no case, so it reaches the empty default; LcmRows ignores the level.
  switch (topic) {
    case 1: return DomainRows(item, level, example);
    case 2: return CancellingRows(item, level, example);
    case 3: return LcmRows(item, example);
    case 4: return LikeDenominatorRows(item, level, example);
    case 6: return MultiplyRows(item, level, example);
    case 7: return DivideRows(item, level, example);
    case 8: return level == 1 ? TermDivisionRows(item, example) : std::vector<ExampleRow>{};
    default: return {};
  }
}

}  // namespace kalkora::fractions
