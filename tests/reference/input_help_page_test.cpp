// The examples of "Eingabe von Antworten" keep the rules of the answer fields: the keys shown
// for an answer are its solution in input form (no blanks, no multiplication sign, the digits
// of an exponent after one "^"), and only keys an answer field takes.

#include <gtest/gtest.h>

#include <QString>

#include "frame/text_conversion.h"
#include "reference/input_help_page.h"

namespace kalkora {
namespace {

// The input form of a solution as the exercises draw it: blanks and "·" left out, and the
// markup's "^" before each raised digit joined into one "^" before the exponent's digits.
QString InputForm(const QString& solution) {
  QString typed;
  bool inExponent = false;
  for (qsizetype i = 0; i < solution.size(); ++i) {
    const QChar c = solution[i];
    if (c == u' ' || c == u'·') {
      inExponent = false;
      continue;
    }
    if (c == u'^') {
      if (!inExponent) typed += c;
      inExponent = true;
      continue;
    }
    if (!(inExponent && i > 0 && solution[i - 1] == u'^')) inExponent = false;
    typed += c;
  }
  return typed;
}

TEST(InputHelpPage, InputFormJoinsTheDigitsOfAnExponent) {
  EXPECT_EQ(InputForm(QStringLiteral("5·x^1^2 – 3·a^2·b")), QStringLiteral("5x^12–3a^2b"));
}

TEST(InputHelpPage, TheKeysOfEveryExampleAreItsSolutionInInputForm) {
  for (const InputExample& example : InputExamples()) {
    const QString solution = ToQString(example.solution);
    SCOPED_TRACE(solution.toStdString());
    const QString shown = ToQString(AsFieldShowsIt(example.typed));
    if (!example.fraction) {
      EXPECT_EQ(shown.toStdString(), InputForm(solution).toStdString());
    } else if (!example.typedBelow.empty()) {
      // "{numerator/denominator}": each part in its own field.
      const QString inner = solution.mid(1, solution.size() - 2);
      const QString below = ToQString(AsFieldShowsIt(example.typedBelow));
      EXPECT_EQ(shown.toStdString(), InputForm(inner.section(u'/', 0, 0)).toStdString());
      EXPECT_EQ(below.toStdString(), InputForm(inner.section(u'/', 1)).toStdString());
    }
    // Only keys an answer field takes: letters, digits, signs, "^", "/", "," and brackets.
    for (const QChar c : ToQString(example.typed) + ToQString(example.typedBelow)) {
      EXPECT_TRUE(c.isLetterOrNumber() || QStringLiteral("+-^/,()").contains(c))
          << QString(c).toStdString();
    }
    EXPECT_FALSE(shown.contains(u'-')) << "the field shows every minus as an en dash";
  }
}

}  // namespace
}  // namespace kalkora
