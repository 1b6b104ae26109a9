/*
 * Scripts the substitution exercise for screenshots. One scene types answers into the items in
 * each state through AnswerInEveryState. The other plays three passes with growing mistakes, opens
 * the evaluation, and returns that window once its count-up has finished.
 */
#include "substitution_shots.h"

#include <QApplication>
#include <QPushButton>

#include "app/window_set.h"
#include "base/shared_functions.h"
#include "frame/text_conversion.h"
#include "learner_moves.h"
#include "practice/evaluation_window.h"
#include "terms/term_forms.h"
#include "topics/terms/windows/substitution_exercise_window.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::screenshot {
namespace {

// Indexes the item table directly with i; the callers here pass item numbers 1 to 5.
const TTerm& Item(int i) { return terms_topic::EinsetzenTerme[static_cast<std::size_t>(i)]; }

// A wrong answer a learner might give: the value off by `offset`, or the term with its first
// digit off by `offset`.
Text WrongAnswer(int i, int offset) {
  const TTerm& item = Item(i);
  // Below level 3 the wrong answer is the numeric result shifted: result 12 with offset 2 gives
  // "14".
  if (TfrmEinsetzenU::Level() != 3) return ToDisplayForm(IntText(item.ErgebnisWert + offset));
  Text wrong = item.Antwort;
  for (char16_t& c : wrong) {
    if (c >= u'1' && c <= u'9') {
      // Cycles only the first nonzero digit within 1–9: with offset 1, '9' gives '1' because (8 +
      // 1) % 9 is 0; '3' with offset 2 gives '5'.
      c = static_cast<char16_t>(u'1' + (c - u'1' + offset) % 9);
      break;
    }
  }
  return wrong;
}

}  // namespace

void AnswerSubstitutionItemsInEveryState(QWidget& window) {
  AnswerInEveryState(
      window, [](int i) { return Item(i).Antwort; }, WrongAnswer);
}

QWidget* PlaySubstitutionRunToEvaluation(QWidget& shown) {
  ExerciseWindow& window = Activated(shown);
  for (int pass = 1; pass <= 3; ++pass) {
    const int firstWrong = 6 - (pass - 1);  // none, item 5, items 4 and 5
    for (int i = 1; i <= 5; ++i) {
      if (i < firstWrong) {
        Answer(window, i, Item(i).Antwort);
      } else {
        // Two different wrong answers per item, so the second attempt is not a repeat of the
        // first.
        Answer(window, i, WrongAnswer(i, 1));
        Answer(window, i, WrongAnswer(i, 2));
      }
    }
    if (pass < 3) {
      window.findChild<QPushButton*>("btnWeiter")->click();
      Settle();
    }
  }
  TfrmAuswertung& evaluation = *Windows().frmAuswertung;
  // Interval 0 lets the count-up finish while events are pumped in the loop below; it is set to
  // 100 afterwards.
  TfrmAuswertung::SetStepIntervalForTesting(0);
  window.findChild<QPushButton*>("btnAuswertung")->click();
  while (evaluation.countUpRunning()) QApplication::processEvents();
  TfrmAuswertung::SetStepIntervalForTesting(100);
  Settle();
  return &evaluation;
}

}  // namespace kalkora::screenshot
