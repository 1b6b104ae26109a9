// The windows on a screen too small for them: the client area drawn at a smaller scale, the
// menu bar as it is, and the controls used as before, with clicks where they are drawn and with
// the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "exercise_test.h"
#include "frame/window_scale.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

constexpr double kScale = 0.8;

class ScaledWindows : public test::ExerciseTest {
 protected:
  void SetUp() override {
    SetWindowScale(kScale);
    ExerciseTest::SetUp();
  }
  void TearDown() override {
    ExerciseTest::TearDown();
    SetWindowScale(1);
  }

  // The designed client pixels (x, y) as the window shows them.
  static QPoint onWindow(const KalkoraWindow& window, QPointF client) {
    return window.clientOrigin() + (client * kScale).toPoint();
  }

  // Answers the five substitution items of this pass right.
  void answerAll() {
    for (int i = 1; i <= 5; ++i) {
      answer(i, test::Typed(terms_topic::EinsetzenTerme[static_cast<std::size_t>(i)].Antwort));
    }
  }
};

int Scaled(int designed) { return static_cast<int>(std::ceil(designed * kScale)); }

TEST_F(ScaledWindows, EveryWindowTakesItsClientAreaAtTheScaleAndItsMenuBarAsItIs) {
  const int menu = mainWindow().mainMenu()->height();
  EXPECT_EQ(mainWindow().size(), QSize(Scaled(1016), Scaled(722) + menu));
  EXPECT_EQ(mainWindow().clientOrigin(), QPoint(0, menu));
  // The controls keep their designed places and sizes in the client area's own pixels.
  EXPECT_EQ(mainWindow().clientArea()->size(), QSize(1016, 722));
  ASSERT_NE(openExercise("menStufe1E"), nullptr);
  EXPECT_EQ(exercise->size(), QSize(Scaled(1016), Scaled(722) + exercise->mainMenu()->height()));
  EXPECT_EQ(exercise->clientArea()->size(), QSize(1016, 722));
}

TEST_F(ScaledWindows, AClickLandsOnTheControlDrawnThere) {
  ASSERT_NE(openExercise("menStufe1E"), nullptr);
  answerAll();
  ASSERT_EQ(label("lblDurchgang"), QStringLiteral("1 / 3"));
  // A click in the middle of "Weiter" as the window draws it: the scaled place, not the
  // designed one, goes through the window as a learner's click does.
  const QPushButton* weiter = exercise->findChild<QPushButton*>("btnWeiter");
  ASSERT_NE(weiter, nullptr);
  const QPoint middle = onWindow(*exercise, QRectF(weiter->geometry()).center());
  ASSERT_TRUE(exercise->rect().contains(middle));
  QTest::mouseClick(exercise->windowHandle(), Qt::LeftButton, {}, middle);
  ProcessEvents();
  EXPECT_EQ(label("lblDurchgang"), QStringLiteral("2 / 3"));
}

TEST_F(ScaledWindows, TheKeyboardWorksAsBefore) {
  ASSERT_NE(openExercise("menStufe1E"), nullptr);
  QApplication::setActiveWindow(exercise);
  ProcessEvents();
  answerAll();
  // After the last answer the keyboard is on "Weiter": Enter presses it, as on every window.
  ASSERT_TRUE(exercise->findChild<QPushButton*>("btnWeiter")->hasFocus());
  QTest::keyClick(exercise->windowHandle(), Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(label("lblDurchgang"), QStringLiteral("2 / 3"));
  EXPECT_TRUE(exercise->answerField(1)->hasFocus());
  // Escape closes the window, the main window comes back.
  QTest::keyClick(exercise->windowHandle(), Qt::Key_Escape);
  ProcessEvents();
  EXPECT_FALSE(exercise->isVisible());
  EXPECT_TRUE(mainWindow().isVisible());
  exercise = nullptr;
}

}  // namespace
}  // namespace kalkora
