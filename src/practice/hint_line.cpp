#include "practice/hint_line.h"

#include "drawing/fonts.h"
#include "frame/text_conversion.h"
#include "practice/practice_controls.h"

namespace kalkora {
namespace {

// A dark teal: calm, and unlike the colours of the messages (brown, violet, rose), of the
// kinds' notes (purple) and of the counters (navy, maroon).
const QColor kHintColour(0, 110, 120);

}  // namespace

HintLine::HintLine(QWidget* client, QRect place) {
  label_ = new QLabel(client);
  label_->setObjectName(QStringLiteral("lblHinweis"));
  label_->setGeometry(place);
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  label_->setFont(ArialPixelFont(kPixelSize, true));
  label_->setFocusPolicy(Qt::NoFocus);
  label_->setTextInteractionFlags(Qt::NoTextInteraction);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->setAccessibleName(QStringLiteral("Hinweis"));
  QPalette colours = label_->palette();
  colours.setColor(QPalette::WindowText, kHintColour);
  label_->setPalette(colours);
  label_->hide();
}

std::optional<diagnosis::Diagnosis> DiagnoseAnswer(
    const std::optional<diagnosis::DiagnosisTask>& task, std::span<const Text> fields) {
  if (!task) return std::nullopt;
  return diagnosis::Diagnose(*task, fields);
}

void HintLine::show(const std::optional<diagnosis::Diagnosis>& diagnosis) {
  show(diagnosis ? diagnosis->hint : Text());
}

void HintLine::show(const Text& hint) {
  if (label_ == nullptr) return;
  if (hint.empty()) {
    hide();
    return;
  }
  // The whole hint is read as a term: every "^" of it raises its exponent (‹a^2›, „x^12“).
  SetMessageText(*label_, practice::Message{hint, practice::MessageColour::Brown, 0, hint.size()});
  label_->setAccessibleDescription(ToQString(hint));
  label_->show();
}

void HintLine::hide() {
  if (!isShown()) return;  // every message hides it, also each key typed in a field
  label_->hide();
  label_->clear();
  label_->setAccessibleDescription(QString());
}

}  // namespace kalkora
