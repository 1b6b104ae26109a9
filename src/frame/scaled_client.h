#pragma once
// A window's client area drawn smaller, on a screen too small for the designed size: the
// client area lies on a widget of its own, which a graphics view shows scaled down over the
// window's client region. The toolkit draws texts, lines and pictures through the scaled
// painter at the screen's resolution, so they stay sharp, and maps clicks, keys and focus to
// the controls as before. Only windows of a scale below 1 have one (window_scale.h).

#include <QGraphicsView>
#include <functional>

class QKeyEvent;

namespace kalkora {

class ScaledClient : public QGraphicsView {
 public:
  // Handles a key the client's controls left (the window's Escape and Enter), with the
  // control that has the keyboard; returns whether it used the key.
  using KeyHandler = std::function<bool(QKeyEvent* event, QWidget* focus)>;

  ScaledClient(QWidget* window, double scale, KeyHandler keys);

  // The widget the client area is made on, in designed pixels; shown and hidden with the window.
  QWidget* content() const { return content_; }
  double scale() const { return scale_; }
  // Shows the content over `area` of the window: it gets the area's size divided by the scale.
  void place(QRect area);
  // The content takes the window's palette and font, as children take their parent's (its
  // background stays transparent: the window's own background shows through).
  void follow(const QWidget& window);

 private:
  QWidget* content_;
  double scale_;
};

}  // namespace kalkora
