/*
 * Builds the unlike-denominator fraction scenes for every level. LevelScenes::stages returns a
 * prepare function that re-activates the window under successive seeds until Bruch[1] has the
 * wanted variant and, when asked, a cancelling result. It then reseeds and works the stages in the
 * listed Ways. Work turns each Way into one or two calls of Check. Check fills every field of the
 * current stage and presses that stage's check button. UnlikeShots combines these into the scenes
 * of each level and variant.
 */
#include "unlike_shots.h"

#include <QApplication>
#include <QPushButton>

#include "base/random.h"
#include "base/shared_functions.h"
#include "frame/text_conversion.h"
#include "learner_moves.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_stages.h"
#include "topics/fractions/windows/unlike_denominators_window.h"

namespace kalkora::screenshot {
namespace {

using fractions::Bruch;

// A Way is how one stage is worked: right at once, slipped twice, slipped then right, or filled to
// the field's limit twice.
enum class Way { Right, WrongTwice, RightSecond, LongestWrongTwice };
enum class Answer { Right, Slip, Longest };

// The widest key the field lets through ("^" only raises the next one).
QChar WidestKey(const AnswerField& field) {
  // Starting from '0' means a field whose accepted keys are all narrower, or only '^', still
  // yields a digit. The strict comparison keeps the earlier key on ties.
  QChar widest('0');
  for (QChar key : field.keyFilter().accepted) {
    if (key != QLatin1Char('^') && field.fontMetrics().horizontalAdvance(key) >
                                       field.fontMetrics().horizontalAdvance(widest)) {
      widest = key;
    }
  }
  return widest;
}

// Types the stage's answers (right ones, with a digit too many, or filled up to the most the
// field takes with its widest key) and presses its button.
void Check(TfrmBruchU2& window, int level, Answer answer) {
  // The stage is read before typing, so the fields filled and the button pressed belong to the
  // same stage even if the press moves the window on.
  const int stage = window.stage();
  for (int field : fractions::StageFields(Bruch[1], stage)) {
    AnswerField* edit = window.answerField(field);
    QString text = ToQString(fractions::TypedFieldText(Bruch[1], level, field));
    // A slip appends a 7, e.g. "12" becomes "127".
    if (answer == Answer::Slip) text += QLatin1Char('7');
    // leftJustified pads with the widest key up to maxLength and never truncates, so a text
    // already at maxLength is left as it is.
    if (answer == Answer::Longest) text = text.leftJustified(edit->maxLength(), WidestKey(*edit));
    edit->setText(edit->filtered(text));
  }
  window.checkButton(stage)->click();
  Settle();
}

void Work(TfrmBruchU2& window, int level, Way way) {
  switch (way) {
    case Way::Right: Check(window, level, Answer::Right); break;
    case Way::WrongTwice:
      Check(window, level, Answer::Slip);
      Check(window, level, Answer::Slip);
      break;
    case Way::RightSecond:
      Check(window, level, Answer::Slip);
      Check(window, level, Answer::Right);
      break;
    case Way::LongestWrongTwice:
      Check(window, level, Answer::Longest);
      Check(window, level, Answer::Longest);
      break;
  }
}

// The scenes of one level, drawn from the screenshots' seed.
struct LevelScenes {
  std::uint32_t seed = kDefaultScreenshotSeed;
  int level = 1;

  // A new item until it is of the variant (0: any) and, when asked, its result cancels; then
  // the stages worked in the given ways.
  std::function<void(QWidget&)> stages(std::vector<Way> ways, int variant = 0,
                                       bool cancels = false) const {
    // Copies seed and level into the closure, so the function stays usable after the local
    // LevelScenes in UnlikeShots is gone.
    return [=, seed = seed, level = level](QWidget& shown) {
      auto& window = static_cast<TfrmBruchU2&>(shown);
      QApplication::setActiveWindow(&window);
      // Every activation starts from the fixed seed: other seeds give other items.
      for (std::uint32_t next = 1; next <= 500; ++next) {
        const TBruchM& item = Bruch[1];
        if ((variant == 0 || item.Variante == variant) && (!cancels || item.Kenn[1])) break;
        SetRandomSeed(seed + next);
        window.FormActivate();
      }
      // Reseeding after the search keeps later draws independent of how many tries the search
      // took.
      SetRandomSeed(seed);
      Settle();
      for (Way way : ways) Work(window, level, way);
      Settle();
    };
  }
};

}  // namespace

std::vector<Shot> UnlikeShots(std::uint32_t seed) {
  std::vector<Shot> shots;
  // Indexed by level, so index 0 is unused: level 1 gets 4 variant scene sets, levels 2 and 3 get
  // 3 each.
  constexpr int kVariants[] = {0, 4, 3, 3};
  // Five Ways work five stages; the "-5-ergebnis" scenes work only four, so the fifth stage is
  // shown still open.
  const std::vector<Way> all(5, Way::Right);
  const std::vector<Way> allWrong(5, Way::WrongTwice);
  for (int level = 1; level <= 3; ++level) {
    const QString menu = QStringLiteral("menAddSubUU%1").arg(level);
    const QString name = QStringLiteral("bruch-ungleichnamig-stufe%1").arg(level);
    const LevelScenes scenes{seed, level};
    shots.push_back({name + "-1-offen", menu, {}});
    shots.push_back({name + "-2-nach-richtig", menu, scenes.stages({Way::Right})});
    shots.push_back({name + "-3-nach-falsch", menu, scenes.stages({Way::Right, Way::WrongTwice})});
    shots.push_back({name + "-4-nach-zweitem-versuch", menu,
                     scenes.stages({Way::Right, Way::WrongTwice, Way::RightSecond})});
    shots.push_back({name + "-5-ergebnis", menu,
                     scenes.stages({Way::Right, Way::Right, Way::Right, Way::Right})});
    shots.push_back({name + "-fertig", menu, scenes.stages(all)});
    shots.push_back({name + "-fertig-falsch", menu, scenes.stages(allWrong)});
    for (int variant = 1; variant <= kVariants[level]; ++variant) {
      const QString v = QStringLiteral("-variante%1").arg(variant);
      shots.push_back({name + v + "-4-zaehler", menu,
                       scenes.stages({Way::Right, Way::Right, Way::Right}, variant)});
      shots.push_back({name + v + "-fertig-falsch", menu, scenes.stages(allWrong, variant)});
      shots.push_back({name + v + "-laengste-falsch", menu,
                       scenes.stages(std::vector<Way>(5, Way::LongestWrongTwice), variant)});
    }
    // cancels = true keeps searching until the item's Kenn[1] is set, with any variant.
    shots.push_back({name + "-kuerzbar-5-ergebnis", menu,
                     scenes.stages({Way::Right, Way::Right, Way::Right, Way::Right}, 0, true)});
    shots.push_back({name + "-kuerzbar-fertig", menu, scenes.stages(all, 0, true)});
  }
  return shots;
}

}  // namespace kalkora::screenshot
