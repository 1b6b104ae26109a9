// The hint line as it shows a hint: every code's hint, with the longest quote and rules the
// kinds give it, fits the band of the exercise windows in at most two lines; exponents are
// raised as in the messages; an empty hint or no diagnosis hides the line.

#include "practice/hint_line.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "diagnosis/hints.h"
#include "exercise_test.h"
#include "frame/text_conversion.h"
#include "practice/exercise_window.h"

namespace kalkora {
namespace {

// A client area with a hint line in the exercise windows' band.
struct Client {
  Client() : line(&area, ExerciseWindow::kHintLinePlace) {
    area.resize(1016, 722);
    area.show();
  }
  QWidget area;
  HintLine line;
};

TEST(HintLine, EveryHintFitsTheBandInTwoLines) {
  Client client;
  const QLabel& label = *client.line.label();
  const int twoLines = 2 * QFontMetrics(label.font()).lineSpacing();
  // The longest quote a hint takes (wide letters, raised exponents), the longest order rule and
  // form of the kinds.
  const diagnosis::HintDetails longest{u"–12m^10w^10+99mw", false,
                                       u"schreibe die Zahl zuerst, die Variablen wie in der Angabe",
                                       u"kürze vollständig und schreibe jede Variable als eine "
                                       u"Potenz"};
  for (const diagnosis::CodeHint& entry : diagnosis::CodeHints()) {
    SCOPED_TRACE(entry.code);
    client.line.show(diagnosis::HintText(entry.code, longest));
    ASSERT_TRUE(client.line.isShown());
    const int height = label.heightForWidth(label.width());
    EXPECT_LE(height, label.height());
    // Raised exponents make a line a little higher, never a third line.
    EXPECT_LE(height, twoLines + 8);
  }
}

TEST(HintLine, RaisesTheExponentsOfItsHintAndOfTheQuotedTerm) {
  Client client;
  const QLabel& label = *client.line.label();
  client.line.show(diagnosis::HintText("hochzahl", {u"x^12", false, {}, {}}));
  EXPECT_EQ(label.textFormat(), Qt::RichText);
  // ShownText writes a "^" before each raised part.
  EXPECT_EQ(test::ShownText(label).toStdString(), "Tipp: Prüfe die Hochzahl in „x^12“.");
  EXPECT_TRUE(label.text().contains("<sup>12</sup>")) << label.text().toStdString();
  client.line.show(diagnosis::HintText("binom-koeffizient-nicht-quadriert", {}));
  EXPECT_EQ(test::ShownText(label).toStdString(),
            "Tipp: Auch die Zahl vor der Variablen wird quadriert: (3·x)^2 = 9·x^2.");
  EXPECT_EQ(label.text().count("<sup>2</sup>"), 2);
  // A hint without an exponent is plain text.
  client.line.show(diagnosis::HintText("glied-fehlt", {}));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(label.text(), ToQString(diagnosis::HintText("glied-fehlt", {})));
}

TEST(HintLine, NoHintHidesTheLine) {
  Client client;
  EXPECT_FALSE(client.line.isShown());
  client.line.show(Text(u"Tipp: Prüfe die Zahl in „8“."));
  EXPECT_TRUE(client.line.label()->isVisible());
  client.line.show(std::optional<diagnosis::Diagnosis>{});
  EXPECT_FALSE(client.line.label()->isVisible());
  client.line.show(Text(u"Tipp"));
  client.line.show(Text());
  EXPECT_FALSE(client.line.label()->isVisible());
  // No task: the diagnosis is not asked and names nothing.
  EXPECT_EQ(DiagnoseAnswer(std::nullopt, std::vector<Text>{u"x"}), std::nullopt);
}

}  // namespace
}  // namespace kalkora
