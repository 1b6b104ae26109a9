// The page of the unlike-denominator exercise for many items of every level, at every stage,
// answered right and answered wrong twice with the longest texts the fields take: every
// field and button stands inside the page, in its own table column, apart from the others of
// its stage, and every text fits its cell and the lines fit the page.

#include "topics/fractions/windows/unlike_denominators_sheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "base/random.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "drawing/page.h"
#include "frame/text_conversion.h"
#include "line_edges.h"
#include "practice/answer_field.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_texts.h"

namespace kalkora::fractions {
namespace {

constexpr int kItemsPerLevel = 300;
constexpr test::Edges kLineEdges{test::kPageEdges.left, 48.5};

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The widths the window gives its fields: the typed expected text in the field's font.
std::array<int, 13> FieldWidths(const TBruchM& item, int level) {
  AnswerField field;
  QFont font = ArialPixelFont(24, true);
  field.setFont(font);
  std::array<int, 13> widths{};
  for (int f = 1; f <= 12; ++f) {
    widths[At(f)] =
        UnlikeSheet::FieldWidth(f, field.widthShowing(ToQString(TypedFieldText(item, level, f))));
  }
  return widths;
}

// The widest character the field lets the learner type ("^" only raises the next one).
char16_t WidestKey(const TBruchM& item, int level, int field) {
  char16_t widest = u'0';
  for (char16_t key : KeysOfField(item, level, field).accepted) {
    if (key != u'^' && MarkupWidth(Text(1, key), 18, true) > MarkupWidth(Text(1, widest), 18, true))
      widest = key;
  }
  return widest;
}

// How a wrong answer differs from the expected one.
enum class Slip { Longest, OneKey };

// The stage's answers as shown once it is finished: right, or wrong twice with as many
// characters as the field takes, the slip made of its widest key (or with one key more).
// `wrong` says which fields were wrong.
void Finish(UnlikeSheetState& state, int stage, const std::function<bool(int field)>& wrong,
            Slip slip = Slip::Longest) {
  const TBruchM& item = *state.item;
  for (int f : StageFields(item, stage)) {
    ShownAnswer& shown = state.shown[At(f)];
    shown.finished = true;
    shown.right = !wrong(f);
    shown.expected = ExpectedFieldText(item, f);
    shown.learner = TypedFieldText(item, state.level, f);
    if (slip == Slip::OneKey) {
      shown.learner += u'7';
    } else {
      shown.learner.resize(static_cast<std::size_t>(LongestFieldText(item, state.level, f)),
                           WidestKey(item, state.level, f));
    }
  }
}

void Finish(UnlikeSheetState& state, int stage, bool right) {
  Finish(state, stage, [right](int) { return !right; });
}

// The sheet painted on a white page of the paint box's size.
QImage Painted(const std::function<void(QPainter&)>& paint) {
  QImage image(1000, 690, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter);
  return image;
}

bool IsInk(QRgb pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; }

TEST(UnlikeSheet, FieldsButtonsAndTextsKeepTheirPlaces) {
  const QRect page(0, 0, 1000, 690);
  const int columnRight[] = {0, 455, 755, 995};  // the table's column borders less 3 pixels
  SetRandomSeed(4711);
  for (int level = 1; level <= 3; ++level) {
    for (int n = 0; n < kItemsPerLevel; ++n) {
      PrepareUnlikeItem(level);
      const TBruchM& item = Bruch[1];
      for (const bool right : {true, false}) {
        UnlikeSheetState state;
        state.item = &item;
        state.level = level;
        state.fieldWidths = FieldWidths(item, level);
        for (int stage = kStageFactorise; stage <= kItemFinished; ++stage) {
          SCOPED_TRACE(testing::Message()
                       << "Stufe " << level << " variant " << item.Variante << " item " << n
                       << " stage " << stage << (right ? " right" : " wrong"));
          state.stage = stage;
          const UnlikeSheet sheet(state);
          EXPECT_LE(sheet.overrun(), 0.0);
          // The lines below the table stay on the page, left of the table's right border.
          EXPECT_TRUE(test::LineWithin(sheet.taskLine(), kLineEdges));
          EXPECT_TRUE(test::LineWithin(sheet.resultLine(), kLineEdges));
          if (stage <= kStageResult) {
            const QRect button = sheet.buttonRect(stage);
            EXPECT_TRUE(page.contains(button));
            const std::vector<int> fields = StageFields(item, stage);
            for (std::size_t k = 0; k < fields.size(); ++k) {
              const QRect field = sheet.fieldRect(fields[k]);
              EXPECT_TRUE(page.contains(field)) << "field " << fields[k];
              EXPECT_FALSE(field.intersects(button)) << "field " << fields[k];
              if (stage <= kStageFactors) { EXPECT_LT(field.right(), columnRight[stage]); }
              for (std::size_t j = 0; j < k; ++j) {
                EXPECT_FALSE(field.intersects(sheet.fieldRect(fields[j])));
              }
            }
          }
          Finish(state, stage, right);
        }
      }
      if (testing::Test::HasFailure()) break;
    }
  }
  ClearFixedRandomSeed();
}

// The corrections after second wrong answers, over many items of every level at every stage
// that follows: every field wrong (or every other one), with the longest texts the fields take
// or with one key too many. Each correction is at least 12 points, lies on the page, keeps off
// the open stage's fields and button and the other corrections, and nothing else is drawn in
// its box: the whole page shows there exactly what the correction alone shows (which draws
// nothing outside the boxes).
TEST(UnlikeSheet, CorrectionsAreLargeEnoughAndOverlapNothingElse) {
  const QRect page(0, 0, 1000, 690);
  SetRandomSeed(4713);
  for (int level = 1; level <= 3; ++level) {
    for (int n = 0; n < 24 && !testing::Test::HasFailure(); ++n) {
      PrepareUnlikeItem(level);
      const TBruchM& item = Bruch[1];
      const auto wrong = [n](int field) { return n % 2 == 0 || field % 2 == 1; };
      for (const Slip slip : {Slip::Longest, Slip::OneKey}) {
        UnlikeSheetState state;
        state.item = &item;
        state.level = level;
        state.fieldWidths = FieldWidths(item, level);
        for (int stage = kStageFactorise; stage <= kItemFinished; ++stage) {
          SCOPED_TRACE(testing::Message()
                       << "Stufe " << level << " variant " << item.Variante << " item " << n
                       << " stage " << stage << (slip == Slip::Longest ? " longest" : " one key"));
          state.stage = stage;
          const UnlikeSheet sheet(state);
          int wrongFields = 0;
          for (const ShownAnswer& shown : state.shown)
            wrongFields += shown.finished && !shown.right;
          ASSERT_EQ(sheet.corrections().size(), static_cast<std::size_t>(wrongFields));
          if (wrongFields > 0) {
            const QImage whole = Painted([&](QPainter& painter) { sheet.paint(painter); });
            const QImage alone = Painted([&](QPainter& painter) {
              SetPage(-50, 50, -30, 30, 1000, 600);
              for (const auto& c : sheet.corrections()) DrawPlacedText(painter, c.text);
            });
            std::vector<QRect> others;
            if (stage <= kStageResult) {
              others.push_back(sheet.buttonRect(stage));
              for (int f : StageFields(item, stage)) others.push_back(sheet.fieldRect(f));
            }
            for (const auto& c : sheet.corrections()) {
              SCOPED_TRACE(testing::Message()
                           << "field " << c.field << " " << Utf8FromText(c.text.markup));
              EXPECT_GE(c.text.size, 12);
              EXPECT_TRUE(page.contains(c.box));
              for (const QRect& other : others) EXPECT_FALSE(c.box.intersects(other));
              for (const auto& d : sheet.corrections()) {
                if (&d != &c) {
                  EXPECT_FALSE(c.box.intersects(d.box));
                }
              }
              int differing = 0;
              for (int y = c.box.top(); y <= c.box.bottom(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
                for (int x = c.box.left(); x <= c.box.right(); ++x) differing += a[x] != b[x];
              }
              EXPECT_EQ(differing, 0);
            }
            int outside = 0;
            for (int y = 0; y < alone.height(); ++y) {
              const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
              for (int x = 0; x < alone.width(); ++x) {
                if (!IsInk(line[x])) continue;
                bool inBox = false;
                for (const auto& c : sheet.corrections()) inBox = inBox || c.box.contains(x, y);
                outside += inBox ? 0 : 1;
              }
            }
            EXPECT_EQ(outside, 0);
          }
          if (stage <= kStageResult) Finish(state, stage, wrong, slip);
        }
      }
    }
  }
  ClearFixedRandomSeed();
}

}  // namespace
}  // namespace kalkora::fractions
