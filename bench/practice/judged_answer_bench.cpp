// A judged answer in an exercise window ("Formeln für Binome", Stufe 2): typed, judged on
// Enter, and the window repainted, as the learner waits for it. A right answer asks no
// diagnosis; a wrong one asks it after the verdict and shows the hint line where it names the
// error (the answer's summands in another order) or not (a number that explains nothing).
// FirstDiagnosis runs first and once: the process's first diagnosis loads FLINT. Before it, a
// wrong answer in the fraction exercise (which asks no diagnosis) and a right one in the
// binomial window have drawn what every first judged answer draws once (faces, cross, tick).

#include <benchmark/benchmark.h>

#include <QKeyEvent>

#include "app/window_set.h"
#include "practice/exercise_window.h"
#include "topics/fractions/windows/fraction_exercise_window.h"
#include "topics/polynomials/windows/polynomial_exercise_window.h"
#include "window_bench.h"

namespace {

using kalkora::bench::Program;
using kalkora::bench::SecondsSince;

enum class Answer { Right, WrongWithHint, WrongWithoutHint };

// The summands of the expected answer in reverse order: equal in value, judged wrong.
QString Reversed(const QString& answer) {
  QStringList summands{QString()};
  for (int k = 0; k < answer.size(); ++k) {
    const QChar c = answer[k];
    if ((c == '+' || c == QChar(0x2013)) && k > 0 && answer[k - 1] != '^') summands << QString();
    summands.back() += c;
  }
  QString reversed;
  for (auto s = summands.rbegin(); s != summands.rend(); ++s) {
    const bool hasSign = s->startsWith('+') || s->startsWith(QChar(0x2013));
    reversed += (hasSign || reversed.isEmpty()) ? *s : "+" + *s;
  }
  return reversed.startsWith('+') ? reversed.mid(1) : reversed;
}

// Types the text into the field of row i.
void Type(kalkora::ExerciseWindow& window, int i, const QString& text) {
  kalkora::AnswerField* field = window.answerField(i);
  field->setFocus(Qt::OtherFocusReason);
  field->setText(text);
  QApplication::processEvents();
}

// Enter in the field of row i judges it; the window shows the verdict.
void PressEnter(kalkora::ExerciseWindow& window, int i) {
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(window.answerField(i), &enter);
  window.repaint();
  QApplication::processEvents();
}

void Judge(kalkora::ExerciseWindow& window, int i, const QString& text) {
  Type(window, i, text);
  PressEnter(window, i);
}

QAction* MenuItem(const char* name) { return Program().mainMenu()->findChild<QAction*>(name); }

void JudgeAnswers(benchmark::State& state, Answer kind, bool warmUp = false) {
  Program();
  kalkora::ExerciseWindow& window = *kalkora::Windows().frmPolynomeU;
  if (warmUp) {
    MenuItem("menDefmengeU")->trigger();
    QApplication::processEvents();
    auto& fractions = *qobject_cast<kalkora::ExerciseWindow*>(kalkora::Windows().frmBruchU);
    Judge(fractions, 1, QStringLiteral("1"));
    fractions.close();
    MenuItem("menStufe2Bin")->trigger();
    QApplication::processEvents();
    Judge(window, 2, QString::fromStdU16String(window.expectedTexts(2).front()));
  }
  for (auto _ : state) {
    // A new run (not timed): row 1 is open.
    MenuItem("menStufe2Bin")->trigger();
    QApplication::processEvents();
    const QString expected = QString::fromStdU16String(window.expectedTexts(1).front());
    const QString text = kind == Answer::Right           ? expected
                         : kind == Answer::WrongWithHint ? Reversed(expected)
                                                         : QStringLiteral("123456");
    Type(window, 1, text);
    const auto start = std::chrono::steady_clock::now();
    PressEnter(window, 1);
    state.SetIterationTime(SecondsSince(start));
    if (kind == Answer::WrongWithHint && !window.hintLine().isShown()) {
      state.SkipWithError("no hint shown");
    }
  }
  window.close();
  QApplication::processEvents();
}

void FirstDiagnosis(benchmark::State& state) {
  JudgeAnswers(state, Answer::WrongWithHint, /*warmUp=*/true);
}
void RightAnswer(benchmark::State& state) { JudgeAnswers(state, Answer::Right); }
void WrongAnswerWithHint(benchmark::State& state) { JudgeAnswers(state, Answer::WrongWithHint); }
void WrongAnswerWithoutHint(benchmark::State& state) {
  JudgeAnswers(state, Answer::WrongWithoutHint);
}

BENCHMARK(FirstDiagnosis)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RightAnswer)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WrongAnswerWithHint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WrongAnswerWithoutHint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
