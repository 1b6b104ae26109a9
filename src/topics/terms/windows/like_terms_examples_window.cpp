/*
 * Shows three worked examples of adding and subtracting like terms. generateExamples fills
 * AddSubTerme items 1 … 3 at the window's level and sets them active. pntPaint draws a title and a
 * heading for each example. For active items only, it adds the lines returned by
 * LikeTermExampleLines, each 5 units below the one before.
 */
#include "topics/terms/windows/like_terms_examples_window.h"

#include <QPainter>

#include "drawing/markup.h"
#include "frame/palette.h"
#include "topics/terms/items/like_term_generators.h"
#include "topics/terms/items/like_term_texts.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using terms_topic::AddSubTerme;

TTerm& Item(int example) { return AddSubTerme[static_cast<std::size_t>(example)]; }

// The first line of each example (page y); a second line stands 5 units lower.
constexpr double ExampleY(int example) { return 25 - 18 * (example - 1); }

}  // namespace

TfrmAddSubM::TfrmAddSubM()
    : ExampleWindow(WindowDesign{QStringLiteral("frmAddSubM"),
                                 QStringLiteral("Musterbeispiele: Addieren und Subtrahieren"),
                                 QSize(1016, 722)},
                    Layout{}) {}

void TfrmAddSubM::generateExamples() {
  for (int i = 1; i <= kExamples; ++i) {
    terms_topic::AddSubStufe(Level(), i);
    // Aktiv is set after filling, because pntPaint skips the lines of inactive items.
    Item(i).Aktiv = true;
  }
}

void TfrmAddSubM::pntPaint(QPainter& painter) {
  SetExamplePage();
  const auto& colours = palette::MarkupColours;
  DrawMarkupCentred(painter, 0, 35, u"Addieren und Subtrahieren von Termen", kTextSize, true,
                    colours);
  for (int i = 1; i <= kExamples; ++i) {
    const double y = ExampleY(i);
    // The digit is built from i, which gives "1" … "3" for the examples here; the heading is drawn
    // even when the item is inactive.
    const Text heading = u"~Beispiel " + Text(1, static_cast<char16_t>(u'0' + i)) + u'~';
    DrawMarkupLeft(painter, -45, y, heading, kTextSize, true, colours);
    if (!Item(i).Aktiv) continue;
    double lineY = y;
    for (const Text& line : terms_topic::LikeTermExampleLines(Item(i), Level())) {
      DrawMarkup3(painter, 0, lineY, line, kTextSize, true, colours, /*centred=*/true);
      lineY -= 5;
    }
  }
}

}  // namespace kalkora
