// The scale of the windows' client areas on a screen too small for them, and the pictures
// drawn at that scale.

#include "frame/window_scale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "frame/status_pictures.h"

namespace kalkora {
namespace {

constexpr QSize kClient(1016, 722);

// Whether a client area at this scale, with its menu bar and frame, fits the available area
// (the window takes whole pixels, as many as hold the scaled client area).
bool Fits(QSize available, double scale) {
  const int width =
      static_cast<int>(std::ceil(kClient.width() * scale)) + kChromeRoom.frame.width();
  const int height = static_cast<int>(std::ceil(kClient.height() * scale)) +
                     kChromeRoom.menuHeight + kChromeRoom.frame.height();
  return width <= available.width() + 1 && height <= available.height() + 1;
}

TEST(WindowScale, TheLargestScaleThatFitsAndNeverAboveOne) {
  // Available areas: the screens of schools less a panel, a portrait screen, a large screen.
  for (const QSize available :
       {QSize(1024, 728), QSize(1280, 680), QSize(1366, 728), QSize(1280, 760), QSize(1024, 768),
        QSize(800, 1240), QSize(1920, 1040), QSize(1280, 1024), QSize(1100, 790)}) {
    SCOPED_TRACE(std::to_string(available.width()) + "x" + std::to_string(available.height()));
    const double scale = FittingScale(available, kClient);
    EXPECT_GT(scale, 0);
    EXPECT_LE(scale, 1);
    EXPECT_TRUE(Fits(available, scale));
    // The largest: a hundredth more does not fit, unless the windows are whole already.
    if (scale < 1) {
      EXPECT_FALSE(Fits(available, scale + 0.01));
    }
  }
  // Where the windows fit at their designed size they keep it.
  EXPECT_EQ(FittingScale(QSize(1280, 1024), kClient), 1);
  EXPECT_EQ(FittingScale(QSize(1920, 1040), kClient), 1);
  // No room at all.
  EXPECT_EQ(FittingScale(QSize(10, 10), kClient), 0);
}

class PictureScale : public ::testing::TestWithParam<double> {
 protected:
  void TearDown() override { SetWindowScale(1); }
};

TEST_P(PictureScale, PicturesAreDrawnWholeAtTheScaleTheyAreShownAt) {
  const double scale = GetParam();
  SetWindowScale(scale);
  const QPixmap& face = FacePicture(Face::Green);
  EXPECT_DOUBLE_EQ(face.devicePixelRatio(), scale);
  EXPECT_EQ(face.size(), QSize(static_cast<int>(std::ceil(63 * scale)),
                               static_cast<int>(std::ceil(69 * scale))));
  // The whole face, scaled: its outline (a circle from 2 to 61 designed pixels across) reaches
  // as far right and down as the scale takes it, never cut at the picture's edge.
  const QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32);
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).alpha() > 128) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_NEAR(right, 60.5 * scale, 1.5);
  EXPECT_NEAR(bottom, 63.5 * scale, 1.5);
  const int mark = static_cast<int>(std::ceil(40 * scale));
  EXPECT_EQ(TickPicture().size(), QSize(mark, mark));
  EXPECT_EQ(CrossPicture().size(), QSize(mark, mark));
  EXPECT_DOUBLE_EQ(CrossPicture().devicePixelRatio(), scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureScale, ::testing::Values(1.0, 0.85, 0.6),
                         [](const auto& info) {
                           return "percent" + std::to_string(static_cast<int>(info.param * 100));
                         });

}  // namespace
}  // namespace kalkora
