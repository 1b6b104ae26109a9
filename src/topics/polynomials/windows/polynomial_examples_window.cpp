/*
 * Shows worked examples of the polynomial kind chosen in the menu. On opening it reads the kind,
 * stops any step display and lets the base window generate the examples, then sets the caption,
 * instruction and menu text. The menu's step display disables the choice, starts the steps in the
 * shared Schritte state and shows the step button. Each "Weiter" advances one step until NextStep
 * reports the end, which restores the choice and the menu item. Painting reads Schritte: while
 * Schrittweise is set it draws the current step's page, otherwise the generated examples from the
 * shared Polynom entries.
 */
#include "topics/polynomials/windows/polynomial_examples_window.h"

#include <QAction>
#include <QPainter>

#include "drawing/markup.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "topics/polynomials/items/polynomial_example_texts.h"
#include "topics/polynomials/items/polynomial_items.h"
#include "topics/polynomials/items/polynomial_record.h"
#include "topics/polynomials/windows/polynomial_step_drawing.h"
#include "topics/polynomials/items/polynomial_steps.h"

namespace kalkora {
namespace {

using polynomials::Schritte;

// The example number indexes Polynom directly, so examples 1 … 3 read entries 1 … 3.
const TPolynom& Item(int example) {
  return polynomials::Polynom[static_cast<std::size_t>(example)];
}

// Example k (1 … 3) stands beside its heading "Beispiel k" at this page y; a kind-4 example
// has its task 3 units above it and the completed formula 2 units below.
constexpr double HeadingY(int example) { return 29 - 18 * (example - 1); }
// Example 2 of kind 4 starts at 29 − 18 − 1 = 10, and of any other kind at 29 − 18 − 4 = 7; each
// further line of the example lies kLineDistance lower in page y.
constexpr double FirstLineY(int kind, int example) {
  return HeadingY(example) - (kind == 4 ? 1 : 4);
}
constexpr double kLineDistance = 5;

}  // namespace

TfrmPolynomeM::TfrmPolynomeM()
    : ExampleWindow(WindowDesign{QStringLiteral("frmPolynomeM"), QString(), QSize(1016, 722)},
                    DesignedLayout()) {}

ExampleWindow::Layout TfrmPolynomeM::DesignedLayout() {
  Layout layout;
  layout.levelGroup = QRect(10, 655, 250, 55);
  layout.moreButton = QRect(824, 665, 180, 40);
  layout.stepButton = QRect(450, 665, 120, 40);
  layout.instructionLabel = QRect(20, 600, 977, 57);
  layout.stepMenuCaption = QStringLiteral("Schrittweise Darstellung");
  return layout;
}

void TfrmPolynomeM::FormActivate() {
  // kind_ must be set before the base FormActivate, which generates the examples through
  // generateExamples and so reads kind_.
  kind_ = polynomials::SelectedPolynomExample();
  // A display closed in the middle of its steps starts again with the generated examples.
  polynomials::StopSteps(Schritte);
  ExampleWindow::FormActivate();  // the palette, Stufe 1, everything enabled, the examples
  const polynomials::PolynomExampleTexts texts = polynomials::PolynomExampleTextsOf(kind_);
  setWindowTitle(ToQString(texts.caption));
  showInstruction(texts.instruction, palette::palBrown);
  stepMenuItem()->setText(ToQString(texts.menuCaption));
}

void TfrmPolynomeM::generateExamples() { PreparePolynomItems(kExamples, kind_); }

void TfrmPolynomeM::menDarstellungClick() {
  enableChoice(false);
  showStepButton(true);
  // The steps take the kind and the level chosen now; the menu item is hidden so the display
  // cannot be started again while it runs.
  polynomials::StartSteps(Schritte, kind_, Level());
  showStepMenuItem(false);
  paintBox()->update();
}

void TfrmPolynomeM::btnWeiterClick() {
  if (!polynomials::NextStep(Schritte)) {
    // After the last step: the same three examples as before the steps.
    showStepMenuItem(true);
    enableChoice(true);
    showStepButton(false);
  }
  paintBox()->update();
}

void TfrmPolynomeM::pntPaint(QPainter& painter) {
  SetExamplePage();
  DrawMarkupCentred(painter, 0, 35, polynomials::PolynomExampleTextsOf(kind_).heading, kTextSize,
                    true, palette::MarkupColours);
  // The step pages are rebuilt from Schritte's kind, level and values on every paint, so each
  // repaint after NextStep shows step SchrittNr.
  if (Schritte.Schrittweise) {
    const auto steps = polynomials::PolynomSteps(Schritte.kind, Schritte.level, Schritte.values);
    DrawStepShapes(painter, polynomials::PageAtStep(steps, Schritte.SchrittNr));
  } else {
    paintGeneratedExamples(painter);
  }
}

void TfrmPolynomeM::paintGeneratedExamples(QPainter& painter) const {
  const ColourSet& colours = palette::MarkupColours;
  for (int k = 1; k <= kExamples; ++k) {
    // The digit is formed as u'0' + k, which holds while kExamples stays below 10.
    const Text heading = u"~Beispiel " + Text(1, static_cast<char16_t>(u'0' + k)) + u'~';
    DrawMarkupLeft(painter, -45, HeadingY(k), heading, kTextSize, true, colours);
    // An inactive item keeps its heading but gets no lines.
    if (!Item(k).Aktiv) continue;
    double y = FirstLineY(kind_, k);
    for (const Text& line : polynomials::PolynomExampleLines(Item(k), kind_)) {
      DrawMarkup6(painter, 0, y, line, kTextSize, true, colours, /*centred=*/true);
      y -= kLineDistance;
    }
  }
}

}  // namespace kalkora
