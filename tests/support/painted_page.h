#pragma once
// The paint box of an exercise window as drawn, and where a widget of the client area lies on
// it: for the tests that find what is drawn under a field, a face or the hint line.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace kalkora::test {

class PaintedPage {
 public:
  // The paint box as it draws itself now; its first pixel is the background.
  explicit PaintedPage(QWidget& paintBox);

  // A rectangle of the client area in the paint box's pixels.
  QRect onPage(const QRect& client) const { return client.translated(-origin_); }
  // The drawn pixels in a rectangle of the paint box.
  int inkIn(const QRect& rect) const;
  // The last column left of `right` with a drawn pixel in the rows of `band`, or -1.
  int inkEndBefore(int right, const QRect& band) const;

 private:
  QImage image_;
  QPoint origin_;
  QRgb background_;
};

}  // namespace kalkora::test
