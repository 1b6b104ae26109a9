#include "reference/input_help_page.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

#include "drawing/fonts.h"
#include "drawing/fraction_expression.h"
#include "drawing/markup.h"
#include "drawing/page.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"
#include "reference/page_items.h"

namespace kalkora {

namespace {

// The three columns: what holds, the solution, the keys.
constexpr double kRuleX = -49;
constexpr double kSolutionX = -8;
constexpr double kTypedX = 22;
constexpr int kExampleSize = 18;  // points, as the exercise rows
constexpr int kFieldPixels = 22;  // the answer fields' text, a little smaller
constexpr int kFieldHeight = 32;  // pixels

// Plain text in black; "#" marks a part in rose (the other markers, such as "ß", are letters).
constexpr TextRow T(double x, double y, int size, TextView text) {
  return {TextOp::TwoColour, x, y, size, text, TextColours::BlackRose};
}

const auto kExamples = std::to_array<InputExample>({
    {23, u"Hochzahlen: die Taste ^ vor jede Hochzahl", u"5·x^1^2", false, u"5x^12"},
    {18.5, u"kein Malzeichen, keine Leerzeichen", u"3·a·b + 2·c", false, u"3ab+2c"},
    {14, u"Minus: die Taste -, das Feld zeigt –", u"–4·x^2 – 1", false, u"-4x^2-1"},
    {7.5, u"Bruch: Zähler und Nenner je in ihr Feld", u"{x + 1/2·x}", true, u"x+1", u"2x"},
    {0.5, u"Definitionsmenge: Werte mit Beistrich, Bruch mit /", u"3 und -{1/2}", true, u"3,-1/2"},
    {-12, u"alphabetisch aufsteigend", u"2·a + 3·b – c", false, u"2a+3b-c"},
    {-16.5, u"Zahlen zuerst", u"6·a^3·b^2", false, u"6a^3b^2"},
    {-21, u"nach fallenden Potenzen", u"x^3 – 2·x^2 + 5", false, u"x^3-2x^2+5"},
});

const auto kTexts = std::to_array<PageItem>({
    T(-49, 34.5, 18, u"Eingabe von Antworten"),
    T(-49, 30.5, 12,
      u"Eine Antwort wird getippt, wie sie in der Lösung steht, aber mit den Zeichen der "
      u"Tastatur:"),
    T(kSolutionX, 27, 12, u"#In der Lösung#"),
    T(kTypedX, 27, 12, u"#Du tippst#"),
    T(-49, -5, 16, u"Reihenfolge"),
    T(-49, -8.5, 12,
      u"Unter den Aufgaben steht, wie das Ergebnis geordnet wird; halte dich daran:"),
    T(-49, -26, 12,
      u"Enter prüft die Antwort und geht ins nächste Feld; bei zwei Feldern prüft die Taste "
      u"„Prüfen“."),
    T(-49, -29.5, 12, u"Tab geht ins nächste Feld, Esc schließt ein Fenster."),
});

QFont fieldFont() { return ArialPixelFont(kFieldPixels, true); }

int fieldWidth(TextView typed) {
  return QFontMetrics(fieldFont()).horizontalAdvance(ToQString(AsFieldShowsIt(typed))) + 16;
}

// A box as an answer field shows the keys: white, a grey frame, the text in black.
void drawField(QPainter& canvas, QRect box, TextView typed) {
  canvas.setPen(QColor(122, 122, 122));
  canvas.setBrush(Qt::white);
  canvas.drawRect(box.adjusted(0, 0, -1, -1));
  canvas.setFont(fieldFont());
  canvas.setPen(Qt::black);
  canvas.drawText(box.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  ToQString(AsFieldShowsIt(typed)));
}

// A rule in words, drawn as it is written: it names keys such as "^", which the renderer
// would read as markup.
void drawRule(QPainter& canvas, double y, TextView rule) {
  const QFont font = ArialFont(12, true);
  canvas.setFont(font);
  canvas.setPen(Qt::black);
  const QPoint top = PageToPixel(kRuleX, y);
  canvas.drawText(top + QPoint(0, QFontMetrics(font).ascent()), ToQString(rule));
}

void drawExample(QPainter& canvas, const InputExample& example) {
  drawRule(canvas, example.y, example.rule);
  const int left = PageToPixel(kTypedX, 0).x();
  if (!example.fraction) {
    DrawMarkupLeft(canvas, kSolutionX, example.y + 0.6, example.solution, kExampleSize, true,
                   palette::MarkupColours);
    const int top = PageToPixel(0, example.y + 0.6).y();
    drawField(canvas, QRect(left, top, fieldWidth(example.typed), kFieldHeight), example.typed);
    return;
  }
  // The bars of a fraction lie level with the middle of the rule's line.
  const double barY = example.y - 0.8;
  DrawFractionExpr(canvas, kSolutionX, barY, example.solution, kExampleSize, Qt::black);
  const int bar = PageToPixel(0, barY).y();
  if (example.typedBelow.empty()) {
    const QRect box(left, bar - kFieldHeight / 2, fieldWidth(example.typed), kFieldHeight);
    drawField(canvas, box, example.typed);
    return;
  }
  // The fraction's two fields, one over the other, with the bar between them as wide as the
  // wider field.
  const int width = std::max(fieldWidth(example.typed), fieldWidth(example.typedBelow));
  drawField(canvas, QRect(left, bar - 4 - kFieldHeight, width, kFieldHeight), example.typed);
  drawField(canvas, QRect(left, bar + 4, width, kFieldHeight), example.typedBelow);
  canvas.fillRect(QRect(left, bar - 1, width, 3), Qt::black);
}

}  // namespace

std::span<const InputExample> InputExamples() { return kExamples; }

Text AsFieldShowsIt(TextView typed) {
  Text shown(typed);
  for (char16_t& c : shown) {
    if (c == u'-') c = u'–';
  }
  return shown;
}

void DrawInputHelpPage(QPainter& canvas) {
  SetPage(-50, 50, -35, 35, 1000, 700);
  DrawPageItems(canvas, kTexts);
  for (const InputExample& example : kExamples) drawExample(canvas, example);
}

}  // namespace kalkora
