#include "hint_shots.h"

#include <QPushButton>
#include <algorithm>
#include <optional>

#include "base/random.h"
#include "base/shared_functions.h"
#include "exercise_shots.h"
#include "frame/text_conversion.h"
#include "learner_moves.h"
#include "practice/exercise_window.h"

namespace kalkora::screenshot {
namespace {

// The summands of a typed answer with their signs ("x^2", "+6x", "+9"), split where a "+" or
// "–" stands outside brackets and after a term (not an exponent's sign).
std::vector<Text> Summands(const Text& text) {
  std::vector<Text> summands;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c == u'(') ++depth;
    if (c == u')') --depth;
    const bool sign = c == u'+' || c == u'–';
    if (sign && depth == 0 && k > start && text[k - 1] != u'^') {
      summands.push_back(text.substr(start, k - start));
      start = k;
    }
  }
  summands.push_back(text.substr(start));
  return summands;
}

// The summands joined again, a "+" before each unsigned one but the first.
Text Joined(const std::vector<Text>& summands) {
  Text text;
  for (const Text& summand : summands) {
    const bool hasSign = summand.starts_with(u'+') || summand.starts_with(u'–');
    if (!hasSign && !text.empty()) text += u'+';
    text += summand;
  }
  if (text.starts_with(u'+')) text.erase(0, 1);
  return text;
}

// Slips a learner makes, in the first field: the summands in reverse order, the middle summand
// of three left out, the sign of the whole answer turned, the first digit one more.
std::vector<Text> Slips(const Text& answer) {
  std::vector<Text> slips;
  std::vector<Text> summands = Summands(answer);
  if (summands.size() == 3) slips.push_back(Joined({summands[0], summands[2]}));
  std::reverse(summands.begin(), summands.end());
  slips.push_back(Joined(summands));
  slips.push_back(answer.starts_with(u'–') ? answer.substr(1) : u"–" + answer);
  const std::size_t digit = answer.find_first_of(u"0123456789");
  if (digit != Text::npos) {
    Text slip = answer;
    slip[digit] = slip[digit] == u'9' ? u'8' : static_cast<char16_t>(slip[digit] + 1);
    slips.push_back(slip);
  }
  return slips;
}

// The row's texts with the slip whose hint is the longest, among the slips the fields take;
// none when the diagnosis explains none of them.
std::optional<std::vector<Text>> ExplainedSlip(const ExerciseWindow& window, int row) {
  const std::vector<Text> right = window.expectedTexts(row);
  const AnswerField& field = *window.answerField(row);
  std::optional<std::vector<Text>> chosen;
  std::size_t longest = 0;
  for (const Text& slip : Slips(right.front())) {
    if (slip == right.front() || field.filtered(ToQString(slip)) != ToQString(slip)) continue;
    std::vector<Text> texts = right;
    texts.front() = slip;
    const auto found = window.diagnosisOf(row, texts);
    if (found && found->hint.size() > longest) {
      longest = found->hint.size();
      chosen = texts;
    }
  }
  return chosen;
}

// Where the row's last shown field would end if the pass stood where its topic placed it.
int RowEnd(const ExerciseWindow& window, int row) {
  int end = 0;
  for (int k = 1; k <= window.fieldsPerRow(); ++k) {
    const AnswerField* field = window.answerField(row, k);
    if (!field->isHidden()) end = std::max(end, field->x() + field->width());
  }
  return end + window.rowShift();
}

int WidestRow(const ExerciseWindow& window) {
  int widest = 1;
  for (int i = 2; i <= window.itemCount(); ++i) {
    if (RowEnd(window, i) > RowEnd(window, widest)) widest = i;
  }
  return widest;
}

// Starts new runs from seeds 1 … 60 and keeps the pass whose widest row is the widest.
void WidestPass(ExerciseWindow& window) {
  unsigned widestSeed = 1;
  int widest = 0;
  // The search draws from seeds of its own and leaves the tool's seed as it was.
  const ScopedRandomSeed search(1);
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SetRandomSeed(seed);
    window.FormActivate();
    const int end = RowEnd(window, WidestRow(window));
    if (end > widest) {
      widest = end;
      widestSeed = seed;
    }
  }
  SetRandomSeed(widestSeed);
  window.FormActivate();
  Settle();
}

void AnswerWidestRowWithExplainedSlip(ExerciseWindow& window) {
  const int row = WidestRow(window);
  const std::optional<std::vector<Text>> slip = ExplainedSlip(window, row);
  if (!slip) return;  // the picture then shows the open pass without a hint
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const QPushButton* check = window.checkButton(row);
    if (check != nullptr && !check->isHidden()) {
      CheckRow(window, row, *slip);
    } else {
      Answer(window, row, slip->front());
    }
  }
}

std::function<void(QWidget&)> HintInWidestRow(int level, bool completion) {
  return [level, completion](QWidget& shown) {
    if (completion) {
      WidestCompletionRows(level, false)(shown);
    } else {
      WidestPass(Activated(shown));
    }
    AnswerWidestRowWithExplainedSlip(Activated(shown));
  };
}

}  // namespace

std::vector<Shot> HintLineShots() {
  struct Window {
    const char* file;  // "hinweis-<file>-stufeN"
    const char* menu;  // "menStufeN<menu>"
  };
  const std::vector<Window> windows{
      {"einsetzen", "E"},        {"addsub", "AS"},          {"polynome-mon", "Mon"},
      {"polynome-poly", "Poly"}, {"polynome-bin", "Bin"},   {"polynome-heraus", "Heraus"},
      {"ergaenzen", "Erg"},      {"potenzen-mult", "Mult"}, {"potenzen-addsub", "PAS"},
      {"potenzen-div", "Div"},   {"potenzen-pot", "Pot"},
  };
  std::vector<Shot> shots;
  for (const Window& window : windows) {
    for (int level = 1; level <= 3; ++level) {
      const QString menu = QStringLiteral("menStufe%1%2").arg(level).arg(window.menu);
      const QString file = QStringLiteral("hinweis-%1-stufe%2").arg(window.file).arg(level);
      const bool completion = QString::fromUtf8(window.menu) == "Erg";
      shots.push_back({file, menu, HintInWidestRow(level, completion)});
    }
  }
  return shots;
}

}  // namespace kalkora::screenshot
