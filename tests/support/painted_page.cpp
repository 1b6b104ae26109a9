/*
 * Holds one grab of a paint box and counts the pixels that differ from its background, taken as
 * the colour of its top-left pixel.
 */
#include "painted_page.h"

#include <algorithm>

namespace kalkora::test {

// Converted to RGB32 so that each scan line reads as QRgb values, which inkIn relies on.
PaintedPage::PaintedPage(QWidget& paintBox)
    : image_(paintBox.grab().toImage().convertToFormat(QImage::Format_RGB32)),
      origin_(paintBox.pos()),
      background_(image_.pixel(0, 0)) {}

int PaintedPage::inkIn(const QRect& rect) const {
  // Clipped to the image, so a rectangle partly or wholly off the page counts only what lies on
  // it, or 0.
  const QRect area = rect.intersected(image_.rect());
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    ink += static_cast<int>(std::count_if(line + area.left(), line + area.right() + 1,
                                          [this](QRgb pixel) { return pixel != background_; }));
  }
  return ink;
}

int PaintedPage::inkEndBefore(int right, const QRect& band) const {
  // Scans from the column just left of `right` towards 0, so the first hit is the rightmost ink.
  for (int x = std::min(right, image_.width()) - 1; x >= 0; --x) {
    if (inkIn(QRect(x, band.top(), 1, band.height())) > 0) return x;
  }
  return -1;
}

}  // namespace kalkora::test
