/*
 * Shows two worked substitution examples. generateExamples fills EinsetzenTerme items 1 and 2 at
 * the window's level and sets them active. pntPaint draws the title and both headings, then each
 * active example. drawExample takes the five lines from SubstitutionExample and stacks them
 * downward from the example's top, which is 30 units lower for the second example.
 */
#include "topics/terms/windows/substitution_examples_window.h"

#include <QPainter>

#include "drawing/markup.h"
#include "frame/palette.h"
#include "topics/terms/items/substitution_generators.h"
#include "topics/terms/items/substitution_texts.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using terms_topic::EinsetzenTerme;

TTerm& Item(int example) { return EinsetzenTerme[static_cast<std::size_t>(example)]; }

constexpr double kGivenX = -49;
constexpr double kWorkX = -27;

}  // namespace

TfrmEinsetzenM::TfrmEinsetzenM()
    : ExampleWindow(
          WindowDesign{QStringLiteral("frmEinsetzenM"),
                       QStringLiteral("Musterbeispiele: Werte einsetzen"), QSize(1016, 722)},
          Layout{}) {}

void TfrmEinsetzenM::generateExamples() {
  for (int i = 1; i <= kExamples; ++i) {
    terms_topic::EinsetzenStufe(Level(), i);
    Item(i).Aktiv = true;
  }
}

void TfrmEinsetzenM::pntPaint(QPainter& painter) {
  SetExamplePage();
  DrawMarkupCentred(painter, 0, 35, u"Werte in einen Term einsetzen und berechnen", kTextSize, true,
                    palette::MarkupColours);
  // Each heading stands 4 units above its example's first line (top + 27) and is drawn whether or
  // not the example is active.
  DrawMarkupLeft(painter, kGivenX, 31, u"~Beispiel 1~", 20, true, palette::MarkupColours);
  DrawMarkupLeft(painter, kGivenX, 1, u"~Beispiel 2~", 20, true, palette::MarkupColours);
  for (int i = 1; i <= kExamples; ++i) {
    if (Item(i).Aktiv) drawExample(painter, i);
  }
}

void TfrmEinsetzenM::drawExample(QPainter& painter, int example) const {
  const int level = Level();
  const terms_topic::SubstitutionExampleLines lines =
      terms_topic::SubstitutionExample(Item(example), level);
  const double top = example == 1 ? 0 : -30;  // example 2 stands 30 units lower
  const auto& colours = palette::MarkupColours;

  DrawMarkupLeft(painter, kGivenX, top + 27, lines.given, kTextSize, true, colours);
  DrawMarkupLeft(painter, kGivenX, top + 23, lines.wanted, kTextSize, true, colours);
  DrawMarkupLeft(painter, kWorkX, top + 18, lines.term, kTextSize, true, colours);
  // Stufe 2 alternates colours between its two values; Stufe 1 and 3 draw every marked part in
  // rose.
  if (level == 2) {
    // The first value and its places in rose, the second in olive.
    DrawAlternating(painter, kWorkX, top + 13, lines.substitution, kTextSize, true, colours, false);
  } else {
    DrawTwoColour(painter, kWorkX, top + 13, lines.substitution, kTextSize, true, Qt::black,
                  palette::palRose);
  }
  // The arrow stands further left at Stufe 3, and the result line starts 5 units to the right of
  // it.
  const double arrowX = level == 3 ? 13 : 23;
  DrawSymbolText(painter, arrowX, top + 13.3, u"Þ", kTextSize, true, Qt::black);
  DrawMarkupLeft(painter, arrowX + 5, top + 13, lines.result, kTextSize, true, colours);
}

}  // namespace kalkora
