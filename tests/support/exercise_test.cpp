/*
 * Drives an exercise window as a learner would. openExercise triggers a menu item through
 * ProgramTest and keeps the window it finds in `exercise`, which every other member then reads, so
 * it must be called first; closeExercise sets it back to null. Answers go in by focusing a field,
 * clearing it and sending real key clicks, then Enter or a click on the row's check button. Events
 * are processed between the steps so the window reacts before the next one. Results are read back
 * through ShownText for labels and through grabbed images for pixels.
 */
#include "exercise_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "base/shared_functions.h"
#include "frame/text_conversion.h"

namespace kalkora::test {

// Only the en dash is swapped, so every other character reaches the field as the program wrote it.
QString Typed(const Text& text) { return ToQString(ReplaceChar(text, u'–', u'-')); }

QString LowerCaseLetters() {
  QString letters;
  for (char c = 'a'; c <= 'z'; ++c) letters += QChar(c);
  return letters;
}

QString KeptKeys(const QString& keys, const QString& allowed) {
  QString kept;
  for (const QChar c : keys) {
    if (allowed.contains(c)) kept += c;
  }
  return kept;
}

QString ShownText(const QLabel& label) {
  // AutoText counts as rich only when Qt's guess says so, which is how the label itself decides to
  // show it.
  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (!rich) return label.text();
  QTextDocument document;
  document.setHtml(label.text());
  QString shown;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Blocks (paragraphs) are joined with a newline; the first block adds none.
    if (block != document.begin()) shown += QLatin1Char('\n');
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      // A raised fragment gets one caret before its whole text, so a superscript "12" reads "^12",
      // not "^1^2".
      if (fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript) {
        shown += QLatin1Char('^');
      }
      shown += fragment.text();
    }
  }
  // A line break within a block (<br>) is a line separator.
  shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return shown;
}

ExerciseWindow* ExerciseTest::openExercise(const QString& menuItem) {
  clickMenu(menuItem);
  // The cast leaves `exercise` null when the opened window is not an ExerciseWindow, and such a
  // window is not activated.
  exercise = qobject_cast<ExerciseWindow*>(openChildWindow());
  if (exercise) {
    QApplication::setActiveWindow(exercise);
    ProcessEvents();
  }
  return exercise;
}

void ExerciseTest::closeExercise() {
  // Requires an open exercise; the pointer is cleared so that no later step reaches the closed
  // window.
  exercise->close();
  ProcessEvents();
  exercise = nullptr;
}

QString ExerciseTest::label(const char* name) const {
  // Precondition: a label of this name exists in the exercise window.
  return ShownText(*exercise->findChild<QLabel*>(name));
}

QString ExerciseTest::shownHint() const {
  const auto* hint = exercise->findChild<QLabel*>("lblHinweis");
  return hint != nullptr && hint->isVisible() ? ShownText(*hint) : QString();
}

void ExerciseTest::answer(int i, const QString& text) {
  AnswerField* field = exercise->answerField(i);
  // Focus and a round of events come first, so that the key clicks reach this field; clearing
  // makes the typed text the whole answer.
  field->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
  field->clear();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
  ProcessEvents();
}

void ExerciseTest::answerRow(int i, const std::vector<QString>& texts) {
  QPushButton* check = exercise->checkButton(i);
  // Without a check button shown in the window, the row is judged on Enter, so only the first text
  // is typed, into the first field.
  if (check == nullptr || !check->isVisibleTo(exercise)) {
    answer(i, texts.front());
    return;
  }
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // A row's fields are numbered from 1, so text k goes into field k + 1.
    AnswerField* field = exercise->answerField(i, static_cast<int>(k) + 1);
    field->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    field->clear();
    QTest::keyClicks(field, texts[k]);
  }
  // No Enter is pressed per field: the row is judged once, by the button, after every field holds
  // its text.
  QTest::mouseClick(check, Qt::LeftButton);
  ProcessEvents();
}

std::vector<QString> ExerciseTest::rightTexts(int i) const {
  std::vector<QString> texts;
  for (const Text& text : exercise->expectedTexts(i)) texts.push_back(Typed(text));
  return texts;
}

QString ExerciseTest::typeKeys(int i, const QString& keys) {
  AnswerField* field = exercise->answerField(i);
  field->setFocus(Qt::OtherFocusReason);
  field->clear();
  QTest::keyClicks(field, keys);
  return field->text();
}

bool ExerciseTest::showsFromFirstGlyph(int i, const QString& keys) {
  typeKeys(i, keys);
  // The grab is taken after typing, so it shows the text as the field has scrolled it.
  const QImage field = exercise->answerField(i)->grab().toImage();
  // The text starts 2 pixels in; a scrolled text reaches the field's left edge.
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < field.height(); ++y) {
      // Any pixel darker than half lightness in the two left columns counts as text touching the
      // edge.
      if (field.pixelColor(x, y).lightness() < 128) return false;
    }
  }
  return true;
}

int ExerciseTest::pixelsInRow(int i, const QColor& colour, int fromX) const {
  // The band runs from 5 rows above 100·i to 40 rows below it: item 2 counts rows 195 to 239.
  return pixelsInRows(colour, 100 * i - 5, 100 * i + 40, fromX);
}

int ExerciseTest::pixelsInRows(const QColor& colour, int top, int bottom, int fromX) const {
  // The paint box is grabbed anew on each call, so the count matches what is drawn now.
  const QImage page = exercise->findChild<QWidget*>("pntUeb")->grab().toImage();
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = fromX; x < page.width(); ++x) {
      // Only exact RGB matches count: alpha is ignored, and antialiased shades of the colour are
      // not counted.
      if (page.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    }
  }
  return count;
}

}  // namespace kalkora::test
