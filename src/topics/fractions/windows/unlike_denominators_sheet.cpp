#include "topics/fractions/windows/unlike_denominators_sheet.h"

#include <algorithm>
#include <vector>

#include "drawing/denominator_table.h"
#include "drawing/fonts.h"
#include "drawing/fractions.h"
#include "drawing/markup.h"
#include "drawing/primitives.h"
#include "frame/palette.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_lines.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_texts.h"

namespace kalkora::fractions {
namespace {

constexpr bool kBold = true;
constexpr int kTextSize = 18;
constexpr int kSmallestSize = 8;
constexpr int kHeadingSize = 14;

// The table: its frame, the rows' text tops and its columns.
constexpr double kTableLeft = -49;
constexpr double kTableTop = 23;
constexpr double kHeaderHeight = 4;
constexpr double kRowStep = 6;  // 1.5 header heights
constexpr double kFirstRowY = 17.5;
constexpr double kDenominatorsRight = -30;          // "Nenner[i] =" ends here
constexpr double kColumnLeft[] = {0, -28, -4, 27};  // where a column's answers start
constexpr double kColumnRight[] = {0, -5.5, 25.5, 48.5};  // half a unit inside the border
// The check buttons of stages 1 … 3: a unit left of their column's right border.
constexpr double kButtonX[] = {0, -8, 23, 46};
constexpr double kTextInset = 0.2;  // a drawn answer starts where the field's text started

// Below the table.
constexpr double kLineLeft = -48;
constexpr double kRightEdge = 48.5;  // the lines end left of the table's right border
// Line 2 stands 11.5 units under the task: room between them for its numerators' corrections.
constexpr double kLineStep = 11.5;
constexpr double kHeadingY = -28.5;
constexpr double kHintY = -31;
constexpr double kCorrectionGap = 1;  // between two corrections on their line
constexpr double kRuleHalf = 0.2;     // half a rule's pen, and a pixel to spare

// The designed field widths (pixels) of the fields 1 … 12: a table field ends half a unit
// before its check button.
constexpr int kDesignedWidth[] = {0, 195, 195, 195, 265, 185, 185, 185, 60, 60, 60, 71, 71};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

double Width(TextView text, int size) { return MarkupTextWidth(text, size, kBold) / 10.0; }

double RowY(int row) { return kFirstRowY - kRowStep * (row - 1); }

// On a line of fractions at y: the bar, and the tops of a numerator field standing on it and
// of a denominator field hanging under it.
double BarY(double y) { return y - 1.1; }
double NumeratorFieldTop(double y) { return BarY(y) + 0.4 + UnlikeSheet::kFieldHeight / 10.0; }
double DenominatorFieldTop(double y) { return BarY(y) - 0.4; }

// The vertical middle of the table's body.
double BodyMiddle(int count) { return kTableTop - kHeaderHeight - kRowStep * count / 2; }

QRect PixelRect(double x, double top, int width, int height) {
  return QRect(PageToPixel(UnlikeSheet::SheetPage(), x, top), QSize(width, height));
}

}  // namespace

// One part of a line of fractions: a text (sign, bracket, the main denominator), an answer
// field, or a finished field's answer.
struct UnlikeSheet::Piece {
  enum class Kind { Text, Field, Answer };
  Kind kind = Kind::Text;
  Text text;
  int field = 0;
  double width = 0;
};

// A stacked fraction made of pieces, its bar from `left` over `bar` units.
struct UnlikeSheet::FractionBox {
  double left = 0;
  double bar = 0;
  int size = kTextSize;
  std::vector<Piece> numerator;
  std::vector<Piece> denominator;

  static double WidthOf(const std::vector<Piece>& pieces) {
    double width = 0;
    for (const Piece& piece : pieces) width += piece.width;
    return width;
  }
  double right() const { return left + bar; }
  void fit() { bar = std::max(WidthOf(numerator), WidthOf(denominator)); }
  // The left edge of the first piece of a row, centred over or under the bar.
  double start(const std::vector<Piece>& pieces) const {
    return left + (bar - WidthOf(pieces)) / 2;
  }
};

const Page& UnlikeSheet::SheetPage() {
  static const Page page = MakePage(-50, 50, -30, 30, 1000, 600);
  return page;
}

int UnlikeSheet::DesignedFieldWidth(int field) {
  return field >= 1 && field <= 12 ? kDesignedWidth[field] : 0;
}

int UnlikeSheet::FieldWidth(int field, int showing) {
  constexpr int kMargin = 20;
  return std::max(DesignedFieldWidth(field), showing + kMargin);
}

UnlikeSheet::UnlikeSheet(const UnlikeSheetState& state) : state_(state) {
  const TBruchM& item = *state_.item;
  const TUngleich& u = item.Ungleich;
  count_ = std::clamp(item.Anzahl, 2, 3);
  taskY_ = count_ == 3 ? 14 - 6 * count_ : 12 - 6 * count_;
  resultY_ = taskY_ - kLineStep;

  // The task chain as DrawFractionOpFraction / DrawThreeFractions draw it, and its "=".
  const auto fraction = [&](int i) { return FractionWidth(u.Zaehler[At(i)], u.Nenner[At(i)], 18); };
  double taskEquals = 0;
  if (count_ == 2) {
    const double op = Width(Text(1, u.Zeichen1), kTextSize);
    taskEquals = kLineLeft + fraction(1) + op + fraction(2) + 3;
    taskWidth_ = taskEquals - kLineLeft + Width(u"=", kTextSize) + 1;
  } else {
    taskEquals = kLineLeft + fraction(1) + fraction(2) + fraction(3) + 2 * 3.4 + 1;
    taskWidth_ = fraction(1) + fraction(2) + fraction(3) + 3 * 3.4;
  }
  taskLineRight_ = kLineLeft + taskWidth_;
  if (state_.stage > kStageNumerators) {
    const Text extended = ExtendedNumeratorSum(item);
    const double room = kRightEdge - taskLineRight_;
    while (extendedSize_ > kSmallestSize && FractionWidth(extended, u.HN, extendedSize_) > room) {
      --extendedSize_;
    }
    taskLineRight_ += FractionWidth(extended, u.HN, extendedSize_);
  }
  equalsX_ = taskEquals;

  // The fields and buttons of the table.
  for (int row = 1; row <= 3; ++row) {
    fieldRects_[At(row)] =
        PixelRect(kColumnLeft[1], RowY(row), state_.fieldWidths[At(row)], kFieldHeight);
    fieldRects_[At(4 + row)] =
        PixelRect(kColumnLeft[3], RowY(row), state_.fieldWidths[At(4 + row)], kFieldHeight);
  }
  fieldRects_[4] =
      PixelRect(kColumnLeft[2], BodyMiddle(count_) + 1.5, state_.fieldWidths[4], kFieldHeight);
  // The buttons of the first and third column stand in the second row, beside its field and
  // clear of the row rules; the main denominator's beside its field.
  const double buttonMiddle[] = {0, RowY(2) - 1.5, BodyMiddle(count_), RowY(2) - 1.5};
  for (int stage = kStageFactorise; stage <= kStageFactors; ++stage) {
    buttonRects_[At(stage)] =
        PixelRect(kButtonX[stage], buttonMiddle[stage] + 1, kButtonSize, kButtonSize);
  }
  layOutTableAnswers();
  layOutResultLine();
  layOutLineCorrections();
  overrun_ = std::max({overrun_, taskLineRight_ - kRightEdge, resultLineRight_ - kRightEdge});
  // The corrections' boxes in pixels, a pixel wider all round for the glyphs' smoothed edges.
  for (Correction& c : corrections_) {
    const TextBox box = BoxOf(c.text);
    const QPoint topLeft = PageToPixel(SheetPage(), box.left, box.top);
    const QPoint bottomRight = PageToPixel(SheetPage(), box.right, box.bottom);
    c.box = QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()))
                .adjusted(-1, -1, 1, 1);
  }
}

void UnlikeSheet::layOutTableAnswers() {
  const double rowsTop = kTableTop - kHeaderHeight;
  for (int field = 1; field <= 7; ++field) {
    const ShownAnswer& shown = state_.shown[At(field)];
    if (!shown.finished) continue;
    const int column = field <= 3 ? 1 : field == 4 ? 2 : 3;
    AnswerCell cell;
    cell.left = kColumnLeft[column] + kTextInset;
    cell.right = kColumnRight[column];
    if (column == 2) {
      // The main denominator's cell spans every row.
      cell.top = rowsTop - kRuleHalf;
      cell.bottom = rowsTop - kRowStep * count_ + kRuleHalf;
      cell.textTop = BodyMiddle(count_) + 1.2;
    } else {
      const int row = column == 1 ? field : field - 4;
      cell.top = rowsTop - kRowStep * (row - 1) - kRuleHalf;
      cell.bottom = rowsTop - kRowStep * row + kRuleHalf;
      cell.textTop = RowY(row);
    }
    const PlacedAnswer placed = PlaceInCell(shown, cell);
    tableAnswers_[At(field)] = placed;
    overrun_ = std::max(overrun_, BoxOf(placed.shown).right - cell.right);
    if (placed.correction) {
      overrun_ = std::max(overrun_, BoxOf(*placed.correction).right - cell.right);
      corrections_.push_back({field, *placed.correction, {}});
    }
  }
}

UnlikeSheet::FractionBox UnlikeSheet::numeratorsBox(double left, int size) const {
  const TBruchM& item = *state_.item;
  const bool open = state_.stage == kStageNumerators;
  FractionBox box;
  box.left = left;
  box.size = size;
  const auto text = [&](TextView t) {
    return Piece{Piece::Kind::Text, Text(t), 0, Width(t, size)};
  };
  const std::vector<NumeratorTerm> terms = NumeratorTerms(item);
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const int field = 8 + static_cast<int>(k);
    if (!terms[k].sign.empty()) box.numerator.push_back(text(terms[k].sign));
    if (terms[k].bracketed) box.numerator.push_back(text(u"("));
    const ShownAnswer& answer = state_.shown[At(field)];
    box.numerator.push_back(
        open ? Piece{Piece::Kind::Field, {}, field, state_.fieldWidths[At(field)] / 10.0}
             : Piece{Piece::Kind::Answer, {}, field, Width(ShownMarkup(answer), size)});
    if (terms[k].bracketed) box.numerator.push_back(text(u")"));
  }
  box.denominator.push_back(text(item.Ungleich.HN));
  box.fit();
  return box;
}

UnlikeSheet::FractionBox UnlikeSheet::resultBox(double left, int size) const {
  const TBruchM& item = *state_.item;
  const bool open = state_.stage == kStageResult;
  FractionBox box;
  box.left = left;
  box.size = size;
  const auto answer = [&](int field) {
    return open ? Piece{Piece::Kind::Field, {}, field, state_.fieldWidths[At(field)] / 10.0}
                : Piece{Piece::Kind::Answer,
                        {},
                        field,
                        Width(ShownMarkup(state_.shown[At(field)]), size)};
  };
  box.numerator.push_back(answer(11));
  if (item.Kenn[1]) {
    box.denominator.push_back(answer(12));
  } else {
    const Text& hn = item.Ungleich.HN;
    box.denominator.push_back(Piece{Piece::Kind::Text, hn, 0, Width(hn, size)});
  }
  box.fit();
  return box;
}

UnlikeSheet::LineEnds UnlikeSheet::taskLine() const { return {kLineLeft, taskLineRight_}; }

UnlikeSheet::LineEnds UnlikeSheet::resultLine() const { return {equalsX_, resultLineRight_}; }

void UnlikeSheet::layOutResultLine() {
  const double buttonWidth = kButtonSize / 10.0;
  // Line 2: "=" numerators/HN ["=" result] with the open stage's button after its fraction.
  // It starts under the task's "=" when it fits, further left when not, and its texts get
  // smaller when even that is not enough.
  const auto widthAt = [&](int size) {
    const double equals = Width(u"=", kTextSize) + 1;
    double width = equals + numeratorsBox(0, size).bar;
    if (state_.stage >= kStageResult) width += 1 + equals + resultBox(0, size).bar;
    if (state_.stage <= kStageResult) width += 1 + buttonWidth;
    return width;
  };
  resultSize_ = kTextSize;
  while (resultSize_ > kSmallestSize && kLineLeft + widthAt(resultSize_) > kRightEdge) {
    --resultSize_;
  }
  const double width = widthAt(resultSize_);
  equalsX_ = std::max(kLineLeft, std::min(equalsX_, kRightEdge - width));
  resultLineRight_ = state_.stage >= kStageNumerators ? equalsX_ + width : equalsX_;

  const double equals = Width(u"=", kTextSize) + 1;
  const FractionBox numerators = numeratorsBox(equalsX_ + equals, resultSize_);
  const FractionBox result = resultBox(numerators.right() + 1 + equals, resultSize_);
  const double barY = BarY(resultY_);
  buttonRects_[kStageNumerators] =
      PixelRect(numerators.right() + 1, barY + buttonWidth / 2, kButtonSize, kButtonSize);
  buttonRects_[kStageResult] =
      PixelRect(result.right() + 1, barY + buttonWidth / 2, kButtonSize, kButtonSize);
  // A numerator field stands on the bar, a denominator field hangs under it.
  const auto place = [&](const FractionBox& box) {
    double x = box.start(box.numerator);
    for (const Piece& piece : box.numerator) {
      if (piece.kind == Piece::Kind::Field) {
        fieldRects_[At(piece.field)] = PixelRect(x, NumeratorFieldTop(resultY_),
                                                 state_.fieldWidths[At(piece.field)], kFieldHeight);
      }
      x += piece.width;
    }
    x = box.start(box.denominator);
    for (const Piece& piece : box.denominator) {
      if (piece.kind == Piece::Kind::Field) {
        fieldRects_[At(piece.field)] = PixelRect(x, DenominatorFieldTop(resultY_),
                                                 state_.fieldWidths[At(piece.field)], kFieldHeight);
      }
      x += piece.width;
    }
  };
  place(numerators);
  place(result);
  // Fields of a stage that is not open yet wait where they will open.
  if (state_.stage < kStageNumerators) {
    UnlikeSheetState opened = state_;
    opened.stage = kStageNumerators;
    const UnlikeSheet later(opened);
    for (int field = 8; field <= 12; ++field) fieldRects_[At(field)] = later.fieldRect(field);
    buttonRects_[kStageNumerators] = later.buttonRect(kStageNumerators);
  }
}

double UnlikeSheet::denominatorTop(const FractionBox& box, double y) const {
  bool power = false;
  for (const Piece& piece : box.denominator) {
    const Text text =
        piece.kind == Piece::Kind::Text ? piece.text : ShownMarkup(state_.shown[At(piece.field)]);
    power = power || text.find(u'^') != Text::npos;
  }
  return power ? y - 2 : y - 1.2;
}

double UnlikeSheet::taskLineBottom() const {
  const TUngleich& u = state_.item->Ungleich;
  const auto bottom = [&](TextView denominator, int size) {
    const double top = denominator.find(u'^') != TextView::npos ? taskY_ - 2 : taskY_ - 1.2;
    return top - LineHeight(size);
  };
  double lowest = taskY_;
  for (int i = 1; i <= count_; ++i) lowest = std::min(lowest, bottom(u.Nenner[At(i)], kTextSize));
  if (state_.stage > kStageNumerators) lowest = std::min(lowest, bottom(u.HN, extendedSize_));
  return lowest;
}

void UnlikeSheet::layOutLineCorrections() {
  if (state_.stage <= kStageNumerators) return;  // line 2's answers are not finished yet
  const double equals = Width(u"=", kTextSize) + 1;
  const FractionBox numerators = numeratorsBox(equalsX_ + equals, resultSize_);
  const FractionBox result = resultBox(numerators.right() + 1 + equals, resultSize_);
  // Where each answer's text stands on line 2: its left and right end.
  std::array<std::pair<double, double>, 13> spans{};
  const auto collect = [&](const FractionBox& box, const std::vector<Piece>& pieces) {
    double x = box.start(pieces);
    for (const Piece& piece : pieces) {
      if (piece.kind == Piece::Kind::Answer) spans[At(piece.field)] = {x, x + piece.width};
      x += piece.width;
    }
  };
  collect(numerators, numerators.numerator);
  collect(result, result.numerator);
  collect(result, result.denominator);
  const auto wrong = [&](int field) {
    const ShownAnswer& shown = state_.shown[At(field)];
    return shown.finished && !shown.right;
  };

  // The numerators' corrections, on one line centred in the band between the task line and
  // line 2 (its texts, their exponents, or its open fields, whichever reach highest).
  const double lineTop =
      std::max(resultY_ + 2 + ExponentRise(resultSize_), NumeratorFieldTop(resultY_));
  const double bandTop = taskLineBottom();
  const double height = LineHeight(kCorrectionSize) + ExponentRise(kCorrectionSize);
  const double top = (bandTop + lineTop + height) / 2 - ExponentRise(kCorrectionSize);
  overrun_ = std::max(overrun_, height - (bandTop - lineTop));
  std::vector<Correction> above;
  for (int field = 8; field <= 11; ++field) {
    if (!wrong(field)) continue;
    PlacedText text{0, top, kCorrectionSize, CorrectionMarkup(state_.shown[At(field)])};
    const TextBox box = BoxOf(text);
    text.x = (spans[At(field)].first + spans[At(field)].second - (box.right - box.left)) / 2;
    if (!above.empty()) {
      text.x = std::max(text.x, BoxOf(above.back().text).right + kCorrectionGap);
    }
    above.push_back({field, text, {}});
  }
  if (!above.empty()) {
    const double excess = BoxOf(above.back().text).right - kRightEdge;
    for (Correction& c : above) c.text.x -= std::max(0.0, excess);
    overrun_ = std::max(overrun_, kLineLeft - above.front().text.x);
  }
  corrections_.insert(corrections_.end(), above.begin(), above.end());

  // A cancelled result's denominator: its correction under it.
  if (item().Kenn[1] && wrong(12)) {
    PlacedText text{0, 0, kCorrectionSize, CorrectionMarkup(state_.shown[12])};
    const TextBox box = BoxOf(text);
    const double lineBottom =
        std::min(denominatorTop(numerators, resultY_), denominatorTop(result, resultY_)) -
        LineHeight(resultSize_);
    text.top = lineBottom - 0.3 - (box.top - text.top);
    const double width = box.right - box.left;
    text.x =
        std::clamp((spans[12].first + spans[12].second - width) / 2, kLineLeft, kRightEdge - width);
    corrections_.push_back({12, text, {}});
  }
}

QRect UnlikeSheet::fieldRect(int field) const {
  return field >= 1 && field <= 12 ? fieldRects_[At(field)] : QRect();
}

QRect UnlikeSheet::buttonRect(int stage) const {
  return stage >= 1 && stage <= 5 ? buttonRects_[At(stage)] : QRect();
}

void UnlikeSheet::paint(QPainter& painter) const {
  SetPage(-50, 50, -30, 30, 1000, 600);
  paintTable(painter);
  paintTaskLine(painter);
  if (state_.stage >= kStageNumerators) paintResultLine(painter);
  const StageTexts texts = StageHeadingAndHint(state_.level, state_.item->Variante, state_.stage);
  DrawMarkupCentred(painter, 0, kHeadingY, texts.heading, kHeadingSize, kBold,
                    palette::MarkupColours);
  DrawMarkupCentred(painter, 0, kHintY, texts.hint, kHeadingSize, kBold, palette::MarkupColours);
  for (const Correction& correction : corrections_) DrawPlacedText(painter, correction.text);
}

void UnlikeSheet::paintTable(QPainter& painter) const {
  const TUngleich& u = state_.item->Ungleich;
  DrawDenominatorTable(painter, kTableLeft, kTableTop, 49 - kTableLeft, kHeaderHeight, count_ + 1,
                       3);
  for (int row = 1; row <= count_; ++row) {
    Text denominator = u.Nenner[At(row)];
    denominator += u" =";
    DrawMarkupRight(painter, kDenominatorsRight, RowY(row), denominator, kTextSize, kBold,
                    palette::MarkupColours);
  }
  for (const std::optional<PlacedAnswer>& answer : tableAnswers_) {
    if (answer) DrawPlacedText(painter, answer->shown);
  }
}

void UnlikeSheet::paintTaskLine(QPainter& painter) const {
  const TUngleich& u = state_.item->Ungleich;
  const ColourSet& black = palette::BlackColours;
  const Text op1(1, u.Zeichen1);
  const Text op2(1, u.Zeichen2);
  if (count_ == 2) {
    DrawFractionOpFraction(painter, kLineLeft, taskY_, u.Zaehler[1], u.Nenner[1], op1, u.Zaehler[2],
                           u.Nenner[2], kTextSize, black);
  } else {
    DrawThreeFractions(painter, kLineLeft, taskY_, u.Zaehler[1], u.Nenner[1], op1, u.Zaehler[2],
                       u.Nenner[2], op2, u.Zaehler[3], u.Nenner[3], kTextSize, black);
  }
  if (state_.stage > kStageNumerators) {
    DrawFraction(painter, kLineLeft + taskWidth_, taskY_, ExtendedNumeratorSum(*state_.item), u.HN,
                 extendedSize_, palette::MarkupColours);
  }
}

void UnlikeSheet::paintFraction(QPainter& painter, const FractionBox& box, double y) const {
  const auto row = [&](const std::vector<Piece>& pieces, double top) {
    double x = box.start(pieces);
    for (const Piece& piece : pieces) {
      if (piece.kind == Piece::Kind::Text) {
        DrawMarkupLeft(painter, x, top, piece.text, box.size, kBold, palette::BlackColours);
      } else if (piece.kind == Piece::Kind::Answer) {
        DrawPlacedText(painter, {x, top, box.size, ShownMarkup(state_.shown[At(piece.field)])});
      }
      x += piece.width;
    }
  };
  row(box.numerator, y + 2);
  PageLine(painter, 3, QColor(Qt::black), box.left, BarY(y), box.right(), BarY(y),
           LineStyle::Solid);
  row(box.denominator, denominatorTop(box, y));
}

void UnlikeSheet::paintResultLine(QPainter& painter) const {
  const double equals = Width(u"=", kTextSize) + 1;
  const ColourSet& black = palette::BlackColours;
  DrawMarkupLeft(painter, equalsX_, resultY_ + 0.3, u"=", kTextSize, kBold, black);
  const FractionBox numerators = numeratorsBox(equalsX_ + equals, resultSize_);
  paintFraction(painter, numerators, resultY_);
  if (state_.stage < kStageResult) return;
  DrawMarkupLeft(painter, numerators.right() + 1, resultY_ + 0.3, u"=", kTextSize, kBold, black);
  paintFraction(painter, resultBox(numerators.right() + 1 + equals, resultSize_), resultY_);
}

}  // namespace kalkora::fractions
