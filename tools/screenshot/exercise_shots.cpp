/*
 * Scripts learner moves for screenshots of exercise and example windows: each move activates the
 * shown window and answers its rows so they end right, right at the second attempt, wrong once or
 * twice, or open. The expected answers are read from the global item arrays that the window's
 * generators filled, so a move must run after the window has made its items. A wrong answer is the
 * typed right answer with digits appended. Some moves first reshape the items, either by searching
 * seeds for the widest row or by installing a fixed item maker, before answering.
 */
#include "exercise_shots.h"

#include <functional>

#include "base/random.h"
#include "base/shared_functions.h"
#include "learner_moves.h"
#include "practice/example_window.h"
#include "practice/exercise_window.h"
#include "shots.h"
#include "terms/term_exponents.h"
#include "topics/polynomials/items/completion_exercise.h"
#include "topics/polynomials/windows/completion_exercise_window.h"
#include "topics/polynomials/items/completion_generators.h"
#include "topics/polynomials/items/completion_record.h"
#include "topics/polynomials/items/polynomial_record.h"
#include "topics/powers/items/power_record.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::screenshot {
namespace {

// The right answer as the learner types it, and as wrong answers the slip of a digit too many.
void AnswerWithSlips(QWidget& shown, const std::function<Text(int)>& typedAnswer) {
  // Slip k appends the digits of k, so the first and second wrong attempts on an item differ, for
  // example "12" then "121", "122".
  AnswerInEveryState(shown, typedAnswer,
                     [&typedAnswer](int i, int k) { return typedAnswer(i) + IntText(k); });
}

}  // namespace

void AnswerPolynomialItemsInEveryState(QWidget& window) {
  AnswerWithSlips(window, [](int i) {
    return JoinExponentDigits(polynomials::Polynom[static_cast<std::size_t>(i)].Antwort);
  });
}

void AnswerPowerItemsInEveryState(QWidget& window) {
  AnswerWithSlips(window, [](int i) {
    return JoinExponentDigits(powers::Potenzen[static_cast<std::size_t>(i)].Antwort());
  });
}

void WidestPowerRowWrongOnce(QWidget& shown) {
  ExerciseWindow& window = Activated(shown);
  const auto rowWidth = [](int i) {
    const TPotenz& item = powers::Potenzen[static_cast<std::size_t>(i)];
    return item.Praefixbreite + item.Feldbreite;
  };
  // Keeps the single widest prefix-plus-field width over 400 seeds and all their items. A later
  // seed wins only when it is strictly wider, so a tie keeps the lower seed.
  unsigned widestSeed = 1;
  int widest = 0;
  // The search draws from seeds of its own and leaves the tool's seed as it was.
  const ScopedRandomSeed search(1);
  for (unsigned seed = 1; seed <= 400; ++seed) {
    SetRandomSeed(seed);
    window.FormActivate();
    for (int i = 1; i <= window.itemCount(); ++i) {
      if (rowWidth(i) > widest) {
        widest = rowWidth(i);
        widestSeed = seed;
      }
    }
  }
  // Regenerating with the winning seed relies on FormActivate drawing the items again from the
  // seed, which rebuilds the set that held the widest row.
  SetRandomSeed(widestSeed);
  window.FormActivate();
  Settle();
  // Finds the widest row within that set. A tie keeps the lower item number.
  int row = 1;
  for (int i = 2; i <= window.itemCount(); ++i) {
    if (rowWidth(i) > rowWidth(row)) row = i;
  }
  const TPotenz& item = powers::Potenzen[static_cast<std::size_t>(row)];
  // Appending one '1' leaves that row wrong once, with the others still open.
  Answer(window, row, JoinExponentDigits(item.Antwort()) + u"1");
}

void PowerItemWrongTwice(QWidget& shown) {
  ExerciseWindow& window = Activated(shown);
  // The same wrong text is entered twice, so item 1 ends wrong twice.
  const Text wrong = JoinExponentDigits(powers::Potenzen[1].Antwort()) + u"1";
  Answer(window, 1, wrong);
  Answer(window, 1, wrong);
}

void AnswerLikeTermItemsInEveryState(QWidget& window) {
  AnswerWithSlips(
      window, [](int i) { return terms_topic::AddSubTerme[static_cast<std::size_t>(i)].Antwort; });
}

void AnswerCompletionItemsInEveryState(QWidget& shown) {
  ExerciseWindow& window = Activated(shown);
  // Gap k gets an extra '1' when k >= wrongFrom. A wrongFrom of 1 makes every gap wrong,
  // AnzLuecken makes only the last gap wrong, and kRight makes no gap wrong for items with up to
  // three gaps.
  const auto gaps = [](int i, int wrongFrom) {
    const TErgaenzen& item = polynomials::Ergaenzen[static_cast<std::size_t>(i)];
    std::vector<Text> texts;
    for (int k = 1; k <= item.AnzLuecken; ++k) {
      texts.push_back(completion_exercise::TypedGap(item, k) + (k >= wrongFrom ? u"1" : u""));
    }
    return texts;
  };
  constexpr int kRight = 4;  // no gap wrong
  // Row 1 ends right and row 2 right at the second attempt. Row 3 is wrong twice with only its
  // last gap off, row 4 wrong twice in every gap, and row 5 wrong once.
  CheckRow(window, 1, gaps(1, kRight));
  CheckRow(window, 2, gaps(2, 1));
  CheckRow(window, 2, gaps(2, kRight));
  const int last = polynomials::Ergaenzen[3].AnzLuecken;
  CheckRow(window, 3, gaps(3, last));
  CheckRow(window, 3, gaps(3, last));
  CheckRow(window, 4, gaps(4, 1));
  CheckRow(window, 4, gaps(4, 1));
  CheckRow(window, 5, gaps(5, 1));
}

std::function<void(QWidget& window)> WidestCompletionRows(int level, bool answered) {
  return [level, answered](QWidget& shown) {
    // Five of the widest formulas: a two-gap and a three-gap square, the products.
    const int big = level == 3 ? 11 : 13;
    const int power = level == 3 ? 3 : 1;
    const char16_t y = level == 1 ? 0 : u'w';
    // One formula type per item, indexed by i - 1, because items are numbered from 1.
    const std::vector<int> types = level == 1   ? std::vector<int>{1, 5, 9, 13, 14}
                                   : level == 2 ? std::vector<int>{1, 13, 15, 18, 19}
                                                : std::vector<int>{1, 15, 9, 18, 19};
    // The maker is installed only for this one FormActivate and removed right afterwards, so later
    // activations draw their items normally.
    TfrmErgaenzen::SetItemMakerForTesting([=](int i) {
      const CompletionValues values{u'm', y, big, big - 1, power, power};
      WriteErgaenzen(polynomials::Ergaenzen[static_cast<std::size_t>(i)], level,
                     types[static_cast<std::size_t>(i - 1)], values);
    });
    Activated(shown).FormActivate();
    TfrmErgaenzen::SetItemMakerForTesting({});
    Settle();
    // The answered variant plays the same row states on these fixed formulas.
    if (answered) AnswerCompletionItemsInEveryState(shown);
  };
}

std::function<void(QWidget& window)> ChooseExampleLevel(int level) {
  return [level](QWidget& window) {
    // Windows that are not an ExampleWindow are left untouched.
    if (auto* examples = qobject_cast<ExampleWindow*>(&window)) {
      examples->levelButton(level)->click();
      Settle();
    }
  };
}

std::function<void(QWidget& window)> LevelAndMoreUntilShown(int level,
                                                            std::function<bool()> shown) {
  return [level, shown](QWidget& window) {
    ChooseExampleLevel(level)(window);
    auto* examples = qobject_cast<ExampleWindow*>(&window);
    if (examples == nullptr) return;
    // Presses the button for more examples until the predicate holds, at most 2000 times, so a
    // condition that is never met cannot hang the tool. Settle runs once, after the loop.
    for (int press = 0; press < 2000 && !shown(); ++press) {
      examples->moreExamplesButton()->click();
    }
    Settle();
  };
}

}  // namespace kalkora::screenshot
