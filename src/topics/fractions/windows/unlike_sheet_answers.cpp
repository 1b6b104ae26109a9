#include "topics/fractions/windows/unlike_sheet_answers.h"

#include "drawing/font_faces.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "frame/palette.h"
#include "terms/term_exponents.h"

namespace kalkora::fractions {
namespace {

constexpr bool kBold = true;
constexpr int kLargest = 18;
constexpr int kSmallest = 8;
constexpr int kSmallestBeside = 14;  // a learner's text beside its correction
constexpr int kLargestStacked = 16;  // a learner's text over its correction
constexpr double kBesideGap = 0.6;   // between the learner's text and the correction beside it
constexpr double kStackedGap = 0.1;  // between the learner's text and the correction under it

double Width(TextView markup, int size) { return MarkupTextWidth(markup, size, kBold) / 10.0; }

bool HasExponent(TextView markup) { return markup.find(u'^') != TextView::npos; }

// The height of the text's box: its line and, with an exponent, the exponent's rise.
double BoxHeight(TextView markup, int size) {
  return LineHeight(size) + (HasExponent(markup) ? ExponentRise(size) : 0);
}

Text Marked(char16_t marker, TextView text) {
  Text marked(1, marker);
  marked += text;
  marked += marker;
  return marked;
}

}  // namespace

double LineHeight(int size) { return Face(FaceKind::Arial, size, kBold).height() / 10.0; }

double ExponentRise(int size) { return ExponentSize(size) / 2 / 10.0; }

TextBox BoxOf(const PlacedText& text) {
  const double top = text.top + (HasExponent(text.markup) ? ExponentRise(text.size) : 0);
  return {text.x, text.x + Width(text.markup, text.size), top, text.top - LineHeight(text.size)};
}

void DrawPlacedText(QPainter& painter, const PlacedText& text) {
  DrawMarkupLeft(painter, text.x, text.top, text.markup, text.size, kBold, palette::MarkupColours);
}

Text ShownMarkup(const ShownAnswer& answer) {
  return answer.right ? Marked(u'~', answer.expected)
                      : Marked(u'#', SplitExponentDigits(answer.learner));
}

Text CorrectionMarkup(const ShownAnswer& answer) { return Marked(u'~', answer.expected); }

PlacedAnswer PlaceInCell(const ShownAnswer& answer, const AnswerCell& cell) {
  const Text shown = ShownMarkup(answer);
  const double room = cell.right - cell.left;
  if (answer.right) {
    int size = kLargest;
    while (size > kSmallest && Width(shown, size) > room) --size;
    return {{cell.left, cell.textTop, size, shown}, std::nullopt};
  }
  const Text correction = CorrectionMarkup(answer);
  const double correctionWidth = Width(correction, kCorrectionSize);
  for (int size = kLargest; size >= kSmallestBeside; --size) {
    const double learner = Width(shown, size);
    if (learner + kBesideGap + correctionWidth > room) continue;
    // The smaller text stands on the same line as the learner's text.
    const double drop = (PointsToPixels(size) - PointsToPixels(kCorrectionSize)) * 0.08;
    return {{cell.left, cell.textTop, size, shown},
            PlacedText{cell.left + learner + kBesideGap, cell.textTop - drop, kCorrectionSize,
                       correction}};
  }
  // Stacked: the pair centred in the cell, the correction under the learner's text.
  int size = kLargestStacked;
  const double correctionHeight = BoxHeight(correction, kCorrectionSize);
  const auto pairHeight = [&](int s) {
    return BoxHeight(shown, s) + kStackedGap + correctionHeight;
  };
  while (size > kSmallest &&
         (Width(shown, size) > room || pairHeight(size) > cell.top - cell.bottom)) {
    --size;
  }
  const double boxTop = (cell.top + cell.bottom + pairHeight(size)) / 2;
  const double correctionTop = boxTop - BoxHeight(shown, size) - kStackedGap;
  PlacedText learner{cell.left, boxTop - (HasExponent(shown) ? ExponentRise(size) : 0), size,
                     shown};
  PlacedText under{cell.left,
                   correctionTop - (HasExponent(correction) ? ExponentRise(kCorrectionSize) : 0),
                   kCorrectionSize, correction};
  return {learner, under};
}

}  // namespace kalkora::fractions
