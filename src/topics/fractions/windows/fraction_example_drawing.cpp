/*
 * Draws the pieces of a fraction worked-example row and works out where each piece stands.
 * FittedRow first shrinks a chain row's piece sizes until the row fits its room. Lefts then gives
 * every piece its left edge. DrawExampleRow, PieceLefts and ExampleRowSpan all go through that
 * same fit-then-place path, so the positions they report match the drawing. A chain row is centred
 * by the sum of its gaps and advances; a placed row starts from each piece's wanted left and
 * pushes later pieces right so they don't overlap. PieceWidth and DrawPiece switch over the same
 * piece forms.
 */
#include "topics/fractions/windows/fraction_example_drawing.h"

#include <algorithm>

#include "drawing/fraction_expression.h"
#include "drawing/fractions.h"
#include "drawing/markup.h"
#include "drawing/markup_layout.h"
#include "frame/palette.h"

namespace kalkora {
namespace {

using fractions::Ink;
using fractions::PieceForm;
using fractions::RowPiece;

constexpr bool kBold = true;
// A placed piece keeps at least this distance to the end of the piece before it.
constexpr double kPlacedGap = 2;
// The pieces of a chain row are never drawn smaller than this to fit its room.
constexpr int kSmallestSize = 10;

// DrawMarkup3 centres by the width without its markers and carets.
double Markup3CentringWidth(TextView text, int size) {
  // The width comes back in pixels and is divided by 10 to give page units. It leaves out "^" as
  // well as "#_~". PieceWidth measures Markup3 with the carets kept, so for the same text the two
  // widths can differ.
  return MarkupTextWidth(WithoutChars(text, u"#_~^"), size, kBold) / 10.0;
}

// Rose fills every entry of the set with rose. Markup, and any value not listed, falls through to
// MarkupColours.
ColourSet Colours(Ink ink) {
  switch (ink) {
    case Ink::Black: return palette::BlackColours;
    case Ink::Rose: {
      ColourSet rose;
      rose.fill(palette::palRose);
      return rose;
    }
    case Ink::Markup: break;
  }
  return palette::MarkupColours;
}

// For the drawers that take a single colour: Markup ink draws black here, like Black.
QColor OneColour(Ink ink) { return ink == Ink::Rose ? palette::palRose : QColor(0, 0, 0); }

// The left edge of a placed piece when nothing stands before it.
double WantedLeft(const RowPiece& piece) {
  // For a centred piece, x is its middle. Example: a centred piece at x = 0 with width 8 gets left
  // -4. A Markup3 piece is halved by its centring width instead.
  if (!piece.centred) return piece.x;
  if (piece.form == PieceForm::Markup3)
    return piece.x - Markup3CentringWidth(piece.texts[0], piece.size) / 2;
  return piece.x - PieceWidth(piece) / 2;
}

void DrawPiece(QPainter& painter, const RowPiece& piece, double left, double y) {
  const auto& t = piece.texts;
  const ColourSet colours = Colours(piece.ink);
  const int size = piece.size;
  // The piece's raise moves it up or down from the row's y. Each form reads as many texts as it
  // needs: two for the fractions, five for FractionPair6, eight for FractionTriple6.
  const double at = y + piece.raise;
  switch (piece.form) {
    case PieceForm::Markup:
    case PieceForm::Equals:
    case PieceForm::Sign: DrawMarkupLeft(painter, left, at, t[0], size, kBold, colours); break;
    case PieceForm::Markup6:
      DrawMarkup6(painter, left, at, t[0], size, kBold, colours, false);
      break;
    case PieceForm::Markup3:
      // DrawMarkup3 is called with its centring flag and is given the middle (left plus half the
      // centring width), so the text lands back at left.
      DrawMarkup3(painter, left + Markup3CentringWidth(t[0], size) / 2, at, t[0], size, kBold,
                  colours, true);
      break;
    case PieceForm::Fraction: DrawFraction(painter, left, at, t[0], t[1], size, colours); break;
    case PieceForm::PowerFraction:
      DrawPowerFraction(painter, left, at, t[0], t[1], size, colours);
      break;
    case PieceForm::Fraction6: DrawFraction6(painter, left, at, t[0], t[1], size, colours); break;
    case PieceForm::FractionPair6:
      DrawFractionOpFraction6(painter, left, at, t[0], t[1], t[2], t[3], t[4], size, colours);
      break;
    case PieceForm::FractionTriple6:
      DrawThreeFractions6(painter, left, at, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], size,
                          colours);
      break;
    case PieceForm::SymbolMixed:
      DrawSymbolMixed(painter, left, at, t[0], size, kBold, OneColour(piece.ink));
      break;
    case PieceForm::TextWithFraction:
      DrawTextWithFraction(painter, left, at, t[0], t[1], size, OneColour(piece.ink));
      break;
    case PieceForm::Arrow:
      DrawSymbolText(painter, left, at, t[0], size, kBold, QColor(0, 0, 0));
      break;
  }
}

}  // namespace

// Gives page units. The text measures return pixels and are divided by 10, while the fraction
// measures are used as they come. Fraction6 is measured as a Fraction and Markup6 as plain markup.
// An unlisted form measures 0.
double PieceWidth(const RowPiece& piece) {
  const auto& t = piece.texts;
  const int size = piece.size;
  switch (piece.form) {
    case PieceForm::Markup:
    case PieceForm::Markup6:
    case PieceForm::Equals:
    case PieceForm::Sign: return MarkupTextWidth(t[0], size, kBold) / 10.0;
    case PieceForm::Markup3: return MarkupWidth(WithoutChars(t[0], u"#_~"), size, kBold) / 10.0;
    case PieceForm::Fraction:
    case PieceForm::Fraction6: return FractionWidth(t[0], t[1], size);
    case PieceForm::PowerFraction: return PowerFractionWidth(t[0], t[1], size);
    case PieceForm::FractionPair6:
      return FractionOpFraction6Width(t[0], t[1], t[2], t[3], t[4], size);
    case PieceForm::FractionTriple6:
      return ThreeFractions6Width(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], size);
    case PieceForm::SymbolMixed: return SymbolMixedWidth(t[0], size, kBold) / 10.0;
    case PieceForm::TextWithFraction: return TextWithFractionWidth(t[0], t[1], size);
    case PieceForm::Arrow: return SymbolTextWidth(t[0], size, kBold) / 10.0;
  }
  return 0;
}

namespace {

// A piece's advance, when set, replaces its measured width for spacing only. The gap before each
// piece is counted, including the first.
double ChainWidth(const fractions::ExampleRow& row) {
  double total = 0;
  for (const RowPiece& piece : row.pieces) {
    total += piece.gap + piece.advance.value_or(PieceWidth(piece));
  }
  return total;
}

std::vector<double> Lefts(const fractions::ExampleRow& row) {
  std::vector<double> lefts;
  if (row.placement == fractions::RowPlacement::Chain) {
    // Example: centre 0, a piece with gap 0 and width 6, then one with gap 1 and width 4. The
    // total is 11, so x starts at -5.5 and the lefts are -5.5 and 1.5.
    double x = row.centre - ChainWidth(row) / 2;
    for (const RowPiece& piece : row.pieces) {
      x += piece.gap;
      lefts.push_back(x);
      x += piece.advance.value_or(PieceWidth(piece));
    }
    return lefts;
  }
  double previousEnd = 0;
  for (const RowPiece& piece : row.pieces) {
    double left = WantedLeft(piece);
    // The first piece keeps its wanted left. A later one moves right when it would start too
    // close: previous end 12, wanted 13 → max(13, 14) = 14.
    if (!lefts.empty()) left = std::max(left, previousEnd + kPlacedGap);
    lefts.push_back(left);
    // The end uses the drawn width, since placed rows have no advance here.
    previousEnd = left + PieceWidth(piece);
  }
  return lefts;
}

}  // namespace

fractions::ExampleRow FittedRow(const fractions::ExampleRow& row) {
  fractions::ExampleRow fitted = row;
  if (row.placement != fractions::RowPlacement::Chain) return fitted;
  // Each pass shrinks every piece above 10 points by one point. The loop stops when the row fits,
  // or when no piece could shrink; a row still too wide at 10 points is then drawn wider than its
  // room. A non-chain row comes back unchanged.
  while (ChainWidth(fitted) > row.room) {
    bool smaller = false;
    for (RowPiece& piece : fitted.pieces) {
      if (piece.size > kSmallestSize) {
        --piece.size;
        smaller = true;
      }
    }
    if (!smaller) break;
  }
  return fitted;
}

std::vector<double> PieceLefts(const fractions::ExampleRow& row) { return Lefts(FittedRow(row)); }

RowSpan ExampleRowSpan(const fractions::ExampleRow& row) {
  const fractions::ExampleRow fitted = FittedRow(row);
  const std::vector<double> lefts = Lefts(fitted);
  // The span starts inverted, so an empty row returns left 1e9 and right -1e9. The right end uses
  // each piece's drawn width, not its advance.
  RowSpan span{1e9, -1e9};
  for (std::size_t i = 0; i < lefts.size(); ++i) {
    span.left = std::min(span.left, lefts[i]);
    span.right = std::max(span.right, lefts[i] + PieceWidth(fitted.pieces[i]));
  }
  return span;
}

void DrawExampleRow(QPainter& painter, const fractions::ExampleRow& row) {
  const fractions::ExampleRow fitted = FittedRow(row);
  const std::vector<double> lefts = Lefts(fitted);
  // The pieces are drawn in order, all on the fitted row's y.
  for (std::size_t i = 0; i < lefts.size(); ++i) {
    DrawPiece(painter, fitted.pieces[i], lefts[i], fitted.y);
  }
}

}  // namespace kalkora
