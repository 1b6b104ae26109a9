#pragma once
// The hint line: after a wrong answer, one short German hint under the window's message that
// names the learner's likely error as the diagnosis proves it (diagnosis::Diagnose), as a
// question or a tip; nothing where no rule proves one. The verdict stays the window's own.
//
// Every window that judges answers can have one: the exercise frame places it in the band
// between its last row and the counters; a window without item rows gives it a place of its own
// that nothing else it draws reaches. The hint belongs to the message: a window hides the line
// whenever its message changes, and shows it again only after the next wrong answer.
//
// The hint is centred and word-wrapped (the engine's hints take at most two lines), in a calm
// colour of its own, with its exponents raised as in the messages. The line takes no focus and
// no clicks; screen readers read it as "Hinweis" with the hint.

#include <QLabel>
#include <QRect>
#include <optional>
#include <span>

#include "base/text.h"
#include "diagnosis/diagnose.h"
#include "diagnosis/diagnosis_task.h"

namespace kalkora {

class HintLine {
 public:
  HintLine() = default;
  // Makes the line's label (lblHinweis) on the client area at `place`, hidden. Make it after
  // the paint box, which it lies on.
  HintLine(QWidget* client, QRect place);

  // After a wrong verdict: the diagnosis' hint (DiagnoseAnswer), or no line without one.
  void show(const std::optional<diagnosis::Diagnosis>& diagnosis);
  // Shows the hint, or hides the line for an empty one.
  void show(const Text& hint);
  void hide();
  bool isShown() const { return label_ != nullptr && !label_->isHidden(); }
  const QLabel* label() const { return label_; }

  // The size of the hint's letters in pixels (bold), a little smaller than the message's 21.
  static constexpr int kPixelSize = 17;

 private:
  QLabel* label_ = nullptr;
};

// The diagnosis of a wrong answer: the code and hint of the learner's likely error for the texts
// of the fields (in the order of task.expected), or none where no rule proves one or the item
// has no task. Only a window that has judged the answer wrong asks.
std::optional<diagnosis::Diagnosis> DiagnoseAnswer(
    const std::optional<diagnosis::DiagnosisTask>& task, std::span<const Text> fields);

}  // namespace kalkora
