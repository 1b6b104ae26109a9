// The markup renderer, probed in images: colours of the markers each operation knows,
// characters it draws instead, exponents, the Symbol glyphs and the centring of each operation.
// Reference pictures are drawn character by character with the toolkit's own text drawing.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <string>

#include "arial_metrics.h"
#include "drawing/fonts.h"
#include "drawing/markup.h"
#include "drawing/page.h"
#include "frame/palette.h"
#include "image_probe.h"

namespace kalkora {
namespace {

using test::Blank;
using test::ColourBox;
using test::CountColour;
using test::InkBox;

// Expected colour of every unmarked character and the default pen of Reference::put; the probes
// count exactly this value, so grey anti-aliased edge pixels never count as black.
const QColor kBlack(0, 0, 0);

// Draws single characters with QPainter::drawText at the top of their character cell.
class Reference {
 public:
  // The painter is held open for the object's whole life, so the reference picture is only
  // complete once the Reference is destroyed.
  explicit Reference(QImage& image) : canvas_(&image) {}
  // Returns the advance of the character.
  int put(QChar c, const QFont& font, int left, int top, const QColor& colour = kBlack) {
    // Metrics of the font passed in, not of the painter's previous font, so each call measures
    // exactly what it draws.
    const QFontMetrics metrics(font);
    canvas_.setFont(font);
    canvas_.setPen(colour);
    // drawText takes a baseline point; adding the ascent puts the top of the character cell at
    // `top`, which is where the markup functions place their text.
    canvas_.drawText(QPointF(left, top + metrics.ascent()), QString(c));
    // Callers add this advance to `left` to place the next character, as the markup functions lay
    // characters side by side.
    return metrics.horizontalAdvance(c);
  }

 private:
  QPainter canvas_;
};

// Expected pixel advance of one Arial character, used only to cut the image into per-character
// column strips.
int advance(QChar c, int points, bool bold) { return test::ArialAdvance(c, points, bold); }

class Markup : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPalette();
    // Maps page x −50..50 onto 1000 pixels and page y −35..35 onto 700, so one page unit is 10
    // pixels and page y grows upwards. Page y 10 is therefore pixel row 250, and tests divide
    // pixel widths by 10.0 to get page offsets.
    SetPage(-50, 50, -35, 35, 1000, 700);
  }
  // A strip of the image: columns from `left`, `width` wide, the whole height.
  static QRect columns(int left, int width) { return QRect(left, 0, width, 700); }

  // Each test draws into this blank image, the same size as the page set in SetUp.
  QImage image = Blank(1000, 700);
  // Page (–40, 20) is pixel (100, 150).
  static constexpr double kX = -40, kY = 20;
  // Pixel position where text drawn at page (kX, kY) starts; column strips are measured from kPx.
  static constexpr int kPx = 100, kPy = 150;
};

// ---- colours ----------------------------------------------------------------------------

struct ColourCase {
  const char* name;
  // One of the wrappers below, all drawing at page (−40, 20), size 36, bold.
  std::function<void(QPainter&, TextView)> draw;
  std::u16string marked;  // "o" + marker + "x" + marker + "o"
  // A function rather than a colour, so the palette value is read when the test runs, after SetUp
  // has called SetPalette.
  QColor (*expected)();
};

QColor rose() { return palette::palRose; }
QColor olive() { return palette::palOlive; }
QColor violet() { return palette::palViolet; }
QColor purple() { return palette::palPurple; }
QColor brown() { return palette::palBrown; }
QColor orange() { return palette::palOrange; }

// Knows all six markers of the cases below: # _ ~ $ § ß.
void left6(QPainter& c, TextView t) {
  DrawMarkupLeft(c, -40, 20, t, 36, true, palette::MarkupColours);
}
void left3(QPainter& c, TextView t) {
  DrawMarkup3(c, -40, 20, t, 36, true, palette::MarkupColours, false);
}
void alternating(QPainter& c, TextView t) {
  DrawAlternating(c, -40, 20, t, 36, true, palette::MarkupColours, false);
}
// The single marker colour is the violet passed here, so its case expects violet.
void twoColour(QPainter& c, TextView t) {
  DrawTwoColour(c, -40, 20, t, 36, true, kBlack, palette::palViolet);
}

class MarkerColour : public Markup, public ::testing::WithParamInterface<ColourCase> {};

// The test cuts the image into three strips from the bold-36 advances. If "o" is 20 pixels wide
// and "x" 18, the strips are 100–119, 120–137 and 138–157. The marked strip must hold no black,
// and the last strip none of the marked colour, so the colour closes at the second marker.
TEST_P(MarkerColour, DrawsTheMarkedPartInItsColourAndTheRestInBlack) {
  const ColourCase& c = GetParam();
  {
    QPainter canvas(&image);
    c.draw(canvas, c.marked);
  }
  const int o = advance(u'o', 36, true);
  const int x = advance(u'x', 36, true);
  const QRect first = columns(kPx, o);
  const QRect marked = columns(kPx + o, x);
  const QRect last = columns(kPx + o + x, o);
  EXPECT_GT(CountColour(image, kBlack, first), 20);
  EXPECT_GT(CountColour(image, c.expected(), marked), 20);
  EXPECT_EQ(CountColour(image, kBlack, marked), 0);
  EXPECT_GT(CountColour(image, kBlack, last), 20);
  EXPECT_EQ(CountColour(image, c.expected(), last), 0);
  // The markers themselves leave no ink: the text is exactly "oxo" wide.
  EXPECT_LE(InkBox(image).right(), kPx + 2 * o + x);
}

// Each case is named by its `name` field through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(Operations, MarkerColour,
                         ::testing::Values(ColourCase{"left_hash", left6, u"o#x#o", rose},
                                           ColourCase{"left_underscore", left6, u"o_x_o", olive},
                                           ColourCase{"left_tilde", left6, u"o~x~o", violet},
                                           ColourCase{"left_dollar", left6, u"o$x$o", purple},
                                           ColourCase{"left_paragraph", left6, u"o§x§o", brown},
                                           ColourCase{"left_sharp_s", left6, u"oßxßo", orange},
                                           ColourCase{"three_hash", left3, u"o#x#o", rose},
                                           ColourCase{"three_underscore", left3, u"o_x_o", olive},
                                           ColourCase{"three_tilde", left3, u"o~x~o", violet},
                                           ColourCase{"alternating", alternating, u"o#x#o", rose},
                                           ColourCase{"two_colour", twoColour, u"o#x#o", violet}),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns of a, b and c follow one another because the markers take no width.
TEST_F(Markup, AMarkerClosesWhateverColourIsOpen) {
  // "#a_b_c": a in rose; "_" closes the rose, so b is black; the second "_" opens olive.
  {
    QPainter canvas(&image);
    DrawMarkupLeft(canvas, kX, kY, u"#a_b_c", 36, true, palette::MarkupColours);
  }
  const int a = advance(u'a', 36, true);
  const int b = advance(u'b', 36, true);
  const int c = advance(u'c', 36, true);
  EXPECT_GT(CountColour(image, palette::palRose, columns(kPx, a)), 20);
  EXPECT_GT(CountColour(image, kBlack, columns(kPx + a, b)), 20);
  EXPECT_EQ(CountColour(image, palette::palRose, columns(kPx + a, b)), 0);
  EXPECT_GT(CountColour(image, palette::palOlive, columns(kPx + a + b, c)), 20);
}

// The first call ends with rose still open. The second call, drawn 10 page units lower (pixel row
// 250), must start black again, so open colour state does not carry over between calls.
TEST_F(Markup, AnOpenMarkerColoursTheRestButNotTheNextCall) {
  {
    QPainter canvas(&image);
    DrawMarkupLeft(canvas, kX, kY, u"#ab", 36, true, palette::MarkupColours);
    DrawMarkupLeft(canvas, kX, kY - 10, u"b", 36, true, palette::MarkupColours);
  }
  const int a = advance(u'a', 36, true);
  EXPECT_GT(CountColour(image, palette::palRose, QRect(kPx + a, 0, 60, 200)), 20);
  EXPECT_EQ(CountColour(image, kBlack, QRect(kPx + a, 0, 60, 200)), 0);
  EXPECT_GT(CountColour(image, kBlack, QRect(kPx, 240, 60, 100)), 20);
  EXPECT_EQ(CountColour(image, palette::palRose, QRect(kPx, 240, 60, 100)), 0);
}

TEST_F(Markup, AlternatingMarksTakeTheFirstAndSecondColourInTurn) {
  {
    QPainter canvas(&image);
    // Text between the first pair of "#" takes the set's first colour, the text between pairs is
    // black, and the next pair takes the second colour, cycling.
    DrawAlternating(canvas, kX, kY, u"#a#b#c#d#e#", 36, true, palette::MarkupColours, false);
  }
  // For a to e: inside pair 1, between, inside pair 2, between, inside pair 3 again in the first
  // colour.
  const QColor expected[] = {palette::palRose, kBlack, palette::palOlive, kBlack, palette::palRose};
  int left = kPx;
  for (int i = 0; i < 5; ++i) {
    const QChar letter(u'a' + i);
    const int width = advance(letter, 36, true);
    EXPECT_GT(CountColour(image, expected[i], columns(left, width)), 20) << i;
    left += width;
  }
}

TEST_F(Markup, BlackColoursHideEveryMarker) {
  {
    QPainter canvas(&image);
    // Every marker plus a caret exponent, drawn with the all-black colour set.
    DrawMarkupLeft(canvas, kX, kY, u"#a_b~c$d§eßf^2", 36, true, palette::BlackColours);
  }
  // Only black and the grey of its smoothed edges: no pixel with any hue.
  const QRect coloured =
      test::BoxOf(image, [](QRgb p) { return qRed(p) != qGreen(p) || qGreen(p) != qBlue(p); });
  // An empty box means no pixel has differing red, green and blue channels.
  EXPECT_TRUE(coloured.isEmpty());
  // The marker-free text drawn with the coloured set must match pixel for pixel. So under
  // BlackColours the markers draw nothing and take no room, while the exponent is still raised.
  QImage plain = Blank(1000, 700);
  {
    QPainter canvas(&plain);
    DrawMarkupLeft(canvas, kX, kY, u"abcdef^2", 36, true, palette::MarkupColours);
  }
  EXPECT_EQ(image, plain);
}

// ---- characters each operation draws ----------------------------------------------------

TEST_F(Markup, DollarIsADollarSignForDrawMarkup3AndAColourSwitchForDrawMarkupLeft) {
  // A second image, so both operations are drawn at the same place without overlapping.
  QImage three = Blank(1000, 700);
  {
    QPainter canvas(&three);
    DrawMarkup3(canvas, kX, kY, u"a$b", 36, true, palette::MarkupColours, false);
  }
  {
    QPainter canvas(&image);
    DrawMarkupLeft(canvas, kX, kY, u"a$b", 36, true, palette::MarkupColours);
  }
  const int a = advance(u'a', 36, true);
  const int dollar = advance(u'$', 36, true);
  // DrawMarkup3: a, $ and b, all black; DrawMarkupLeft: a in black and b in purple.
  EXPECT_GT(CountColour(three, kBlack, columns(kPx + a, dollar)), 20);
  EXPECT_EQ(CountColour(three, palette::palPurple), 0);
  // Ink past a + "$" proves b follows the dollar sign's width.
  EXPECT_GT(InkBox(three).right(), kPx + a + dollar);
  EXPECT_GT(CountColour(image, palette::palPurple, columns(kPx + a, 60)), 20);
  // Here the "$" takes no width, so the ink ends within a and b.
  EXPECT_LE(InkBox(image).right(), kPx + a + advance(u'b', 36, true));
}

TEST_F(Markup, DrawTitleTreatsSharpSAsALetter) {
  const Text text = u"heißt #Potenzieren#.";
  {
    QPainter canvas(&image);
    // Page x 0 is pixel 500, the centre of the title.
    DrawTitle(canvas, 0, kY, text, 24, true, kBlack, palette::palRose);
  }
  // Centred by MarkupTextWidth (which leaves out the ß), drawn with the ß.
  const int left = 500 - MarkupTextWidth(text, 24, true) / 2;
  int heisst = 0;
  for (const QChar c : QStringLiteral("heißt ")) heisst += advance(c, 24, true);
  const QRect ink = InkBox(image);
  EXPECT_NEAR(ink.left(), left, 3);
  // The drawn text is wider than the centring width by the ß, so its right edge is measured with
  // MarkupWidth of the text with the ß and without markers.
  EXPECT_NEAR(ink.right(), left + MarkupWidth(u"heißt Potenzieren.", 24, true), 4);
  // "heißt " is black, ß included; "Potenzieren" rose.
  EXPECT_EQ(CountColour(image, palette::palRose, columns(left, heisst)), 0);
  // Left edge of the ß column, after h, e and i.
  const int ss = left + advance(u'h', 24, true) + advance(u'e', 24, true) + advance(u'i', 24, true);
  EXPECT_GT(CountColour(image, kBlack, columns(ss, advance(u'ß', 24, true))), 5);
  EXPECT_GT(CountColour(image, palette::palRose, columns(left + heisst, 150)), 20);
}

// ---- exponents --------------------------------------------------------------------------

// The text drawn at kPx, kPy against the reference: full-size characters at the cell top,
// exponents at 14 points (18 · 0.75) raised by 7 pixels.
void expectSameAsReference(const QImage& image, const std::function<void(Reference&)>& reference) {
  // The reference is drawn in its own scope so its painter has finished before the images are
  // compared.
  QImage expected = Blank(image.width(), image.height());
  {
    Reference r(expected);
    reference(r);
  }
  // Whole-image equality: position, size and colour of every character must match the reference
  // exactly.
  EXPECT_EQ(image, expected);
}

TEST_F(Markup, ExponentsAreThreeQuartersHighAndRaisedByHalfTheirSize) {
  {
    QPainter canvas(&image);
    DrawMarkupLeft(canvas, kX, kY, u"a^2", 18, false, palette::MarkupColours);
  }
  expectSameAsReference(image, [](Reference& r) {
    const int a = r.put(u'a', ArialFont(18, false), kPx, kPy);
    // The exponent starts right after "a" at exponent size 14 and sits 7 pixels higher, half of
    // 14.
    r.put(u'2', ArialFont(14, false), kPx + a, kPy - 7);
  });
}

TEST_F(Markup, EveryCaretRaisesOneCharacter) {
  {
    QPainter canvas(&image);
    // The trailing caret has no character to raise, so the reference draws nothing for it.
    DrawMarkupLeft(canvas, kX, kY, u"x^1^0 + y^", 18, true, palette::MarkupColours);
  }
  expectSameAsReference(image, [](Reference& r) {
    const QFont normal = ArialFont(18, true);
    const QFont small = ArialFont(14, true);
    int left = kPx;
    left += r.put(u'x', normal, left, kPy);
    // Each caret raises only the next character: "1" and "0" are both small, and " + y" is back at
    // full size.
    left += r.put(u'1', small, left, kPy - 7);
    left += r.put(u'0', small, left, kPy - 7);
    for (const QChar c : QStringLiteral(" + y")) left += r.put(c, normal, left, kPy);
  });
}

TEST_F(Markup, AnExponentFourStandsOnePixelFurtherRight) {
  {
    QPainter canvas(&image);
    DrawMarkupLeft(canvas, kX, kY, u"x^4y", 24, true, palette::MarkupColours);
  }
  expectSameAsReference(image, [](Reference& r) {
    int left = kPx;
    left += r.put(u'x', ArialFont(24, true), left, kPy);
    // 24 points give an 18-point exponent raised 9 pixels. The "4" is drawn one pixel right of the
    // "x" advance and adds that pixel to the advance, so "y" moves too.
    left += r.put(u'4', ArialFont(18, true), left + 1, kPy - 9) + 1;
    r.put(u'y', ArialFont(24, true), left, kPy);
  });
  // Digits are equally wide, so the 4 costs exactly one pixel more than a 3.
  EXPECT_EQ(MarkupWidth(u"x^4y", 24, true), MarkupWidth(u"x^3y", 24, true) + 1);
  // Without the caret, a full-size "4" gets no extra pixel.
  EXPECT_EQ(MarkupWidth(u"x4y", 24, true), MarkupWidth(u"x3y", 24, true));
}

TEST_F(Markup, AMarkerBetweenCaretAndCharacterColoursTheExponent) {
  {
    QPainter canvas(&image);
    // The markers take no room, so the exponent follows "a" directly.
    DrawMarkupLeft(canvas, kX, kY, u"a^#2#", 36, true, palette::MarkupColours);
  }
  expectSameAsReference(image, [](Reference& r) {
    const int a = r.put(u'a', ArialFont(36, true), kPx, kPy);
    // 36 points give a 27-point exponent raised 13 pixels, half of 27 rounded down, in the
    // marker's rose.
    r.put(u'2', ArialFont(27, true), kPx + a, kPy - 13, palette::palRose);
  });
}

// ---- Symbol glyphs ----------------------------------------------------------------------

// Symbol glyphs take the room the Symbol font gives them (thousandths of the size) and stand
// centred in it.
int symbolWidth(int perMille, int pixels) { return (perMille * pixels + 500) / 1000; }

TEST_F(Markup, SymbolEscapeDrawsNotEqualTwoPixelsHigher) {
  {
    QPainter canvas(&image);
    // "~" followed by the escape character draws a Symbol glyph; the escape characters themselves
    // leave no ink.
    DrawSymbolMixed(canvas, kX, kY, u"a ~¹0", 24, true, kBlack);
  }
  expectSameAsReference(image, [](Reference& r) {
    QFont symbol(SymbolFamily());
    symbol.setHintingPreference(QFont::PreferVerticalHinting);
    // 24 points are 32 pixels.
    symbol.setPixelSize(32);
    // (549 · 32 + 500) / 1000 = 18068 / 1000 = 18 pixels of room for the glyph.
    const int width = symbolWidth(549, 32);
    // Half the spare room as a left offset, so the glyph stands centred in its 18 pixels.
    const int offset = (width - QFontMetrics(symbol).horizontalAdvance(u'≠')) / 2;
    int left = kPx;
    left += r.put(u'a', ArialFont(24, true), left, kPy);
    left += r.put(u' ', ArialFont(24, true), left, kPy);
    r.put(u'≠', symbol, left + offset, kPy - 2);
    // "0" follows the glyph's full room, not the glyph's own advance.
    left += width;
    r.put(u'0', ArialFont(24, true), left, kPy);
  });
}

struct SymbolCase {
  // Character in the text, the Symbol glyph drawn for it, and its room in thousandths of the pixel
  // size.
  char16_t escape;
  char16_t drawn;
  int perMille;
};

class SymbolText : public Markup, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(SymbolText, DrawsTheSymbolFontsGlyph) {
  const SymbolCase c = GetParam();
  const Text text{c.escape, u'x'};
  {
    QPainter canvas(&image);
    // DrawSymbolText draws everything in the Symbol font, the following "x" included, as the
    // reference shows.
    DrawSymbolText(canvas, kX, kY, text, 18, true, kBlack);
  }
  expectSameAsReference(image, [c](Reference& r) {
    QFont symbol(SymbolFamily());
    symbol.setHintingPreference(QFont::PreferVerticalHinting);
    symbol.setPixelSize(24);
    // At 24 pixels: 549 gives 13, 713 gives 17 and 987 gives 24 pixels of room.
    const int width = symbolWidth(c.perMille, 24);
    const int offset = (width - QFontMetrics(symbol).horizontalAdvance(QChar(c.drawn))) / 2;
    r.put(QChar(c.drawn), symbol, kPx + offset, kPy);
    r.put(u'x', symbol, kPx + width, kPy);
  });
  // Two blank images would also compare equal, so this guards against nothing having been drawn.
  EXPECT_FALSE(InkBox(image).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Escapes, SymbolText,
                         ::testing::Values(SymbolCase{u'¹', u'≠', 549}, SymbolCase{u'Î', u'∈', 713},
                                           SymbolCase{u'Þ', u'⇒', 987}));

// ---- alignment --------------------------------------------------------------------------

struct CentringCase {
  const char* name;
  // Text with markers, carets or escapes, as the operation under test receives it.
  std::u16string text;
  // Draws the text centred (or right-aligned) on page x = 0 at kY.
  std::function<void(QPainter&, TextView)> aligned;
  // Draws the same text left-aligned at page x.
  std::function<void(QPainter&, double, TextView)> left;
  // The width the operation must align by, from the text.
  std::function<int(TextView)> width;
  // Right-aligned cases end the text at pixel 500 instead of centring it there.
  bool rightAligned = false;
};

const ColourSet& colours() { return palette::MarkupColours; }

class Alignment : public Markup, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(Alignment, UsesTheWidthOfItsOperation) {
  const CentringCase& c = GetParam();
  {
    QPainter canvas(&image);
    c.aligned(canvas, c.text);
  }
  const int width = c.width(c.text);
  // Integer halving: a width of 87 gives left 457, so the left-aligned copy is drawn at page x
  // −4.3.
  const int left = c.rightAligned ? 500 - width : 500 - width / 2;
  QImage expected = Blank(1000, 700);
  {
    QPainter canvas(&expected);
    c.left(canvas, (left - 500) / 10.0, c.text);
  }
  // The width appears in the failure message, so a misalignment shows which width was used.
  EXPECT_EQ(image, expected) << "aligned by " << width;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Alignment,
    ::testing::Values(
        CentringCase{
            "right", u"a^2 + #b#",
            [](QPainter& p, TextView t) { DrawMarkupRight(p, 0, 20, t, 18, true, colours()); },
            [](QPainter& p, double x, TextView t) {
              // The right edge is found with "#" removed but the exponent at its small size.
              DrawMarkupLeft(p, x, 20, t, 18, true, colours());
            },
            [](TextView) { return MarkupWidth(u"a^2 + b", 18, true); }, true},
        CentringCase{
            "centred", u"#x^2# – ß4§",
            [](QPainter& p, TextView t) { DrawMarkupCentred(p, 0, 20, t, 18, true, colours()); },
            [](QPainter& p, double x, TextView t) {
              // "ß" and "§" are markers here, and like "#" they take no width.
              DrawMarkupLeft(p, x, 20, t, 18, true, colours());
            },
            [](TextView) { return MarkupWidth(u"x^2 – 4", 18, true); }},
        // Carets removed: the exponent is counted at full size.
        CentringCase{
            "markup6", u"x^2·$y$",
            [](QPainter& p, TextView t) { DrawMarkup6(p, 0, 20, t, 18, true, colours(), true); },
            [](QPainter& p, double x, TextView t) {
              // The final flag is the only difference: true centres on x, false starts the text at
              // x.
              DrawMarkup6(p, x, 20, t, 18, true, colours(), false);
            },
            [](TextView) { return MarkupWidth(u"x2·y", 18, true); }},
        // "$" is drawn but, as MarkupTextWidth removes it, not counted.
        CentringCase{
            "markup3", u"#x^2#·$y",
            [](QPainter& p, TextView t) { DrawMarkup3(p, 0, 20, t, 18, true, colours(), true); },
            [](QPainter& p, double x, TextView t) {
              DrawMarkup3(p, x, 20, t, 18, true, colours(), false);
            },
            [](TextView) { return MarkupWidth(u"x2·y", 18, true); }},
        CentringCase{"alternating", u"#a# + #b#^2",
                     [](QPainter& p, TextView t) {
                       // Both "#" pairs are removed from the width; the exponent keeps its small
                       // size.
                       DrawAlternating(p, 0, 20, t, 18, true, colours(), true);
                     },
                     [](QPainter& p, double x, TextView t) {
                       DrawAlternating(p, x, 20, t, 18, true, colours(), false);
                     },
                     [](TextView) { return MarkupWidth(u"a + b^2", 18, true); }},
        // The Symbol character is measured as the Arial character it stands for.
        CentringCase{"symbol_mixed", u"a ~¹ 0",
                     [](QPainter& p, TextView t) {
                       DrawSymbolMixedCentred(p, 0, 20, t, 18, true, QColor(0, 0, 0));
                     },
                     [](QPainter& p, double x, TextView t) {
                       DrawSymbolMixed(p, x, 20, t, 18, true, QColor(0, 0, 0));
                     },
                     [](TextView) { return MarkupWidth(u"a ¹ 0", 18, true); }},
        CentringCase{"title", u"heißt #Potenzieren#",
                     [](QPainter& p, TextView t) {
                       // Compared with DrawTwoColour drawn left at the found x, so the title draws
                       // exactly that and only its placing differs.
                       DrawTitle(p, 0, 20, t, 18, true, QColor(0, 0, 0), palette::palRose);
                     },
                     [](QPainter& p, double x, TextView t) {
                       DrawTwoColour(p, x, 20, t, 18, true, QColor(0, 0, 0), palette::palRose);
                     },
                     [](TextView) { return MarkupWidth(u"heit Potenzieren", 18, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Markup, CentredHalfReturnsHalfTheWidthInPageUnits) {
  QPainter canvas(&image);
  const Text text = u"#x^2# + 1";
  const double half = DrawMarkupCentredHalf(canvas, 0, kY, text, 18, true, colours());
  // Dividing by 10 gives page units and by 2 the half. A width of 90 pixels gives 4.5.
  EXPECT_DOUBLE_EQ(half, MarkupWidth(u"x^2 + 1", 18, true) / 20.0);
}

TEST_F(Markup, MiddleIsPlacedByTheHeightOfTheFontLeftOnTheCanvas) {
  for (const int previous : {10, 18, 36}) {
    // The fixture image is reused by each loop pass and must start blank.
    image = Blank(1000, 700);
    QImage expected = Blank(1000, 700);
    {
      QPainter canvas(&image);
      DrawMarkupLeft(canvas, 30, -20, u"w", previous, false, colours());
      // Drawn right after the "w", so the font the "w" left on the canvas is the one whose height
      // places this text.
      DrawMarkupMiddle(canvas, 0, kY, u"a^2", 18, true, colours());
    }
    const int height = QFontMetrics(ArialFont(previous, false)).height();
    {
      QPainter canvas(&expected);
      DrawMarkupLeft(canvas, 30, -20, u"w", previous, false, colours());
      // Half that height in page units added to y. Page y grows upwards, so the text rises. A
      // 40-pixel height gives +2 units, 20 pixels higher.
      DrawMarkupCentred(canvas, 0, kY + height / 20.0, u"a^2", 18, true, colours());
    }
    EXPECT_EQ(image, expected) << previous;
  }
}

TEST_F(Markup, EachOperationLeavesTheFontOfItsTextOnTheCanvas) {
  QPainter canvas(&image);
  DrawMarkupLeft(canvas, kX, kY, u"a^2", 18, true, colours());
  // 18 points are left as pixel size 24, bold Arial, the font of the last full-size character
  // rather than the exponent's.
  EXPECT_EQ(canvas.font().pixelSize(), 24);
  EXPECT_TRUE(canvas.font().bold());
  EXPECT_EQ(canvas.font().family(), ArialFamily());
  DrawSymbolMixed(canvas, kX, kY, u"a ~¹", 14, false, kBlack);
  // 14 points give 19 pixels. The mixed text ends on a Symbol glyph yet leaves Arial.
  EXPECT_EQ(canvas.font().pixelSize(), 19);
  EXPECT_EQ(canvas.font().family(), ArialFamily());
  DrawSymbolText(canvas, kX, kY, u"Þ", 12, false, kBlack);
  EXPECT_EQ(canvas.font().pixelSize(), 16);
  // 12 points give 16 pixels, and Symbol text leaves the Symbol font.
  EXPECT_EQ(canvas.font().family(), SymbolFamily());
}

TEST_F(Markup, CorePositionIsInPixels) {
  QImage expected = Blank(1000, 700);
  {
    QPainter canvas(&image);
    // DrawMarkup takes pixel coordinates; (kPx, kPy) is the page point (kX, kY) that the
    // left-aligned copy uses.
    DrawMarkup(canvas, kPx, kPy, u"#a^2#·b", 18, true, colours());
  }
  {
    QPainter canvas(&expected);
    DrawMarkupLeft(canvas, kX, kY, u"#a^2#·b", 18, true, colours());
  }
  EXPECT_EQ(image, expected);
}

}  // namespace
}  // namespace kalkora
