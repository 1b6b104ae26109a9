// On a real X server with a window manager and a panel (tests/support/with-window-manager):
// the main window and an exercise window lie within the screen's available area, and a click
// of the mouse through the X server on "Weiter", where the window shows it, starts the next
// pass. With KALKORA_SCREEN_PICTURES naming a folder the screen is pictured there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "exercise_test.h"
#include "frame/window_scale.h"
#include "topics/terms/items/term_record.h"

namespace kalkora {
namespace {

using test::ProcessEvents;

// The screen's area less its panels, in the toolkit's pixels.
QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Waits until the window manager has framed the window and it has settled inside the
// available area; returns whether it did, or else what was wrong.
::testing::AssertionResult PlacedInside(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window, 10000)) {
    return ::testing::AssertionFailure() << "not exposed";
  }
  // The window system's frame as it is now (a widget keeps the one it last asked for).
  const QWindow& handle = *window.windowHandle();
  const bool placed = QTest::qWaitFor(
      [&] {
        return handle.frameGeometry() != handle.geometry() &&
               AvailableArea().contains(handle.frameGeometry());
      },
      10000);
  if (placed) return ::testing::AssertionSuccess();
  const QRect frame = handle.frameGeometry();
  const QRect inner = window.geometry();
  const QRect area = AvailableArea();
  return ::testing::AssertionFailure()
         << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
         << frame.height() << ", window " << inner.x() << "," << inner.y() << ", area "
         << area.width() << "x" << area.height();
}

void PictureScreen(const QString& name) {
  const QString folder = qEnvironmentVariable("KALKORA_SCREEN_PICTURES");
  if (folder.isEmpty()) return;
  const QSize size = QGuiApplication::primaryScreen()->size();
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QStringLiteral("%1/%2x%3-%4.png").arg(folder).arg(size.width()).arg(size.height()).arg(name));
}

class ScreenFit : public test::ExerciseTest {};

TEST_F(ScreenFit, TheWindowsLieInTheAvailableAreaAndWeiterTakesAClick) {
  const QRect area = AvailableArea();
  SCOPED_TRACE(QStringLiteral("available %1,%2 %3x%4, scale %5")
                   .arg(area.x())
                   .arg(area.y())
                   .arg(area.width())
                   .arg(area.height())
                   .arg(WindowScale())
                   .toStdString());
  ASSERT_TRUE(PlacedInside(mainWindow())) << "main window";
  ProcessEvents();
  PictureScreen(QStringLiteral("main"));

  ASSERT_NE(openExercise("menStufe1E"), nullptr);
  ASSERT_TRUE(PlacedInside(*exercise)) << "exercise frame " << exercise->frameGeometry().y()
                                       << " + " << exercise->frameGeometry().height();
  for (int i = 1; i <= 5; ++i) {
    answer(i, test::Typed(terms_topic::EinsetzenTerme[static_cast<std::size_t>(i)].Antwort));
  }
  ASSERT_EQ(label("lblDurchgang"), QStringLiteral("1 / 3"));
  ProcessEvents();
  PictureScreen(QStringLiteral("exercise"));

  // "Weiter" as the window shows it: its designed place at the window's scale, below the menu.
  const QPushButton* weiter = exercise->findChild<QPushButton*>("btnWeiter");
  ASSERT_NE(weiter, nullptr);
  const QRectF designed(weiter->geometry());
  const double scale = WindowScale();
  const QRect shown =
      QRectF(exercise->mapToGlobal(exercise->clientOrigin()) + designed.topLeft() * scale,
             designed.size() * scale)
          .toAlignedRect();
  EXPECT_TRUE(area.contains(shown)) << "Weiter at " << shown.y() << " + " << shown.height();

  // A click through the X server, at the screen's own pixels, on the window the learner has
  // before them.
  ASSERT_TRUE(QTest::qWaitForWindowActive(exercise, 10000));
  const QPoint native = (QPointF(shown.center()) * exercise->devicePixelRatio()).toPoint();
  QProcess click;
  click.start(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(native.x()),
               QString::number(native.y()), QStringLiteral("click"), QStringLiteral("1")});
  ASSERT_TRUE(click.waitForFinished(10000));
  const QWidget* under = QApplication::widgetAt(shown.center());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return label("lblDurchgang") == QStringLiteral("2 / 3"); }, 10000))
      << "under the pointer: " << (under ? under->objectName().toStdString() : "nothing");
}

}  // namespace
}  // namespace kalkora
