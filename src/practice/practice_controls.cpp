/*
 * Builds and drives the bottom row of an exercise window: three titled counter boxes and two
 * buttons lying at the same spot, and writes the shared practice counters into the labels. The
 * constructor creates the widgets under fixed object names, and Find recovers them from any window
 * by those names. A PracticeControls therefore only holds pointers into a widget tree that the Qt
 * parents own. The show methods read the counters of practice_run.h each time they are called, so
 * they must come after the counter updates they display. The free ShowMessage functions colour a
 * label and pick plain or rich text by whether the message has raised pieces.
 */
#include "practice/practice_controls.h"

#include <QGroupBox>
#include <algorithm>

#include "drawing/fonts.h"
#include "frame/number_format.h"
#include "frame/palette.h"
#include "frame/text_conversion.h"

namespace kalkora {
namespace {

// The names of the controls, by which Find finds them again.
const QString kPassLabel = QStringLiteral("lblDurchgang");
const QString kAttemptsLabel = QStringLiteral("lblAktVersuche");
const QString kPointsLabel = QStringLiteral("lblAktPunkte");
const QString kWeiterButton = QStringLiteral("btnWeiter");
const QString kAuswertungButton = QStringLiteral("btnAuswertung");

// The box is named "grp" plus `group`, such as "grpVersuche". The label sits inside it 2 pixels
// from each side and 16 from the top, below the title: for a 218 × 55 place the label is 214 × 37
// at (2, 16).
QLabel* CounterGroup(QWidget* client, const QString& group, const QString& label,
                     const QString& title, QRect place, const QColor& colour) {
  auto* box = new QGroupBox(title, client);
  box->setObjectName(QStringLiteral("grp") + group);
  box->setGeometry(place);
  auto* counter = new QLabel(box);
  counter->setObjectName(label);
  counter->setAlignment(Qt::AlignCenter);
  counter->setFont(ArialPixelFont(21, true));
  QPalette colours = counter->palette();
  colours.setColor(QPalette::WindowText, colour);
  counter->setPalette(colours);
  counter->setGeometry(2, 16, place.width() - 4, place.height() - 18);
  return counter;
}

QPushButton* BottomButton(QWidget* client, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, client);
  button->setObjectName(name);
  // Both buttons get the same rectangle, so they cover each other exactly; setWeiterShown decides
  // which one is visible.
  button->setGeometry(800, 670, 200, 40);
  button->setFont(ArialPixelFont(19, true));
  return button;
}

// The pieces as rich text: HTML-escaped, blanks and line breaks kept as the plain text has
// them, the raised pieces superscript.
QString RichText(const std::vector<practice::MessagePiece>& pieces) {
  // pre-wrap keeps the "\n" line breaks and repeated blanks the way the plain text shows them;
  // HTML would otherwise fold them into single spaces. Each piece is escaped, so a "<" in a term
  // shows as itself and is not read as a tag.
  QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
  for (const practice::MessagePiece& piece : pieces) {
    const QString text = ToQString(piece.text).toHtmlEscaped();
    html += piece.raised ? QStringLiteral("<sup>%1</sup>").arg(text) : text;
  }
  return html + QStringLiteral("</span>");
}

// Brown leaves the switch, so it and any value outside the three named ones end in brown.
QColor ColourOf(practice::MessageColour colour) {
  switch (colour) {
    case practice::MessageColour::Violet: return palette::palViolet;
    case practice::MessageColour::Rose: return palette::palRose;
    case practice::MessageColour::Brown: break;
  }
  return palette::palBrown;
}

}  // namespace

PracticeControls::PracticeControls(QWidget* client, int counterHeight) {
  const QColor navy(0, 0, 128);
  const QColor maroon(128, 0, 0);
  lblDurchgang_ = CounterGroup(client, "Durchgang", kPassLabel, QStringLiteral(" Durchgang "),
                               QRect(7, 655, 218, 55), navy);
  lblAktVersuche_ = CounterGroup(client, "Versuche", kAttemptsLabel, QStringLiteral(" Versuche "),
                                 QRect(240, 655, 153, counterHeight), navy);
  lblAktPunkte_ = CounterGroup(client, "Punkte", kPointsLabel, QStringLiteral(" Punkte "),
                               QRect(408, 655, 153, counterHeight), maroon);
  // Auswertung is created first and Weiter second, so Weiter lies on top as the later sibling.
  btnAuswertung_ = BottomButton(client, kAuswertungButton, QStringLiteral("Auswertung"));
  btnWeiter_ = BottomButton(client, kWeiterButton, QStringLiteral("Weiter"));  // on top
  // A new window starts with Weiter visible and Auswertung hidden.
  setWeiterShown(true);
}

std::optional<PracticeControls> PracticeControls::Find(const QWidget& window) {
  PracticeControls controls;
  controls.lblDurchgang_ = window.findChild<QLabel*>(kPassLabel);
  controls.lblAktVersuche_ = window.findChild<QLabel*>(kAttemptsLabel);
  controls.lblAktPunkte_ = window.findChild<QLabel*>(kPointsLabel);
  controls.btnWeiter_ = window.findChild<QPushButton*>(kWeiterButton);
  controls.btnAuswertung_ = window.findChild<QPushButton*>(kAuswertungButton);
  // Find gives nothing unless all five controls are found, because the show methods use every
  // pointer without checking it.
  if (!controls.lblDurchgang_ || !controls.lblAktVersuche_ || !controls.lblAktPunkte_ ||
      !controls.btnWeiter_ || !controls.btnAuswertung_) {
    return std::nullopt;
  }
  return controls;
}

void PracticeControls::setWeiterShown(bool shown) {
  // Focus is read before the buttons are hidden, since hiding a focused widget moves the focus
  // away. Only focus that Weiter had is handed to Auswertung.
  const bool weiterHadFocus = btnWeiter_->hasFocus();
  btnAuswertung_->setVisible(!shown);
  btnWeiter_->setVisible(shown);
  if (!shown && weiterHadFocus) btnAuswertung_->setFocus(Qt::OtherFocusReason);
}

void PracticeControls::showRunStart() {
  lblAktVersuche_->setText(QStringLiteral("0"));
  lblAktPunkte_->setText(QStringLiteral("0"));
  showPass();
}

// With Durchgang 2 and Durchgaenge 3 the label reads "2 / 3".
void PracticeControls::showPass() { lblDurchgang_->setText(ToQString(practice::PassLabel())); }

void PracticeControls::showAttempts() {
  lblAktVersuche_->setText(QString::number(practice::AktVersuche));
}

void PracticeControls::showPoints() {
  // Points only ever grow in steps of 0.5, so one decimal shows them exactly.
  lblAktPunkte_->setText(FixedDecimal(practice::AktPunkte, 1));
}

void ShowMessage(QLabel& label, const practice::Message& message) {
  QPalette colours = label.palette();
  colours.setColor(QPalette::WindowText, ColourOf(message.colour));
  label.setPalette(colours);
  SetMessageText(label, message);
}

void SetMessageText(QLabel& label, const practice::Message& message) {
  const std::vector<practice::MessagePiece> pieces = practice::MessagePieces(message);
  // Rich text is used only when some piece is raised. Otherwise the message text is set unchanged
  // as plain text, so characters such as "<" show literally.
  const bool raises = std::any_of(pieces.begin(), pieces.end(),
                                  [](const practice::MessagePiece& piece) { return piece.raised; });
  // The format is set on every call, because a previous message may have left the label in
  // rich-text mode.
  label.setTextFormat(raises ? Qt::RichText : Qt::PlainText);
  label.setText(raises ? RichText(pieces) : ToQString(message.text));
}

void ShowMessage(QLabel& label, const Text& text, practice::MessageColour colour) {
  ShowMessage(label, practice::Message{text, colour});
}

}  // namespace kalkora
