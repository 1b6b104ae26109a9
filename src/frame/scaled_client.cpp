#include "frame/scaled_client.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <cmath>

namespace kalkora {

namespace {

// The content's own widget: a window of the scene, which gets the keys its controls leave. Its
// parent is the window, so that the window finds the controls among its children as before;
// the scene embeds it as a window of its own.
class Content : public QWidget {
 public:
  Content(QWidget* window, ScaledClient::KeyHandler keys)
      : QWidget(window, Qt::Window), keys_(std::move(keys)) {
    setObjectName(QStringLiteral("scaledContent"));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (keys_ && keys_(event, focusWidget())) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  ScaledClient::KeyHandler keys_;
};

}  // namespace

ScaledClient::ScaledClient(QWidget* window, double scale, KeyHandler keys)
    : QGraphicsView(window), content_(new Content(window, std::move(keys))), scale_(scale) {
  setObjectName(QStringLiteral("scaledClient"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // Transparent: the window's background and its own painting show through.
  setBackgroundBrush(Qt::NoBrush);
  setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; }"));
  viewport()->setAutoFillBackground(false);
  setTransform(QTransform::fromScale(scale, scale));

  auto* scene = new QGraphicsScene(this);
  QGraphicsProxyWidget* proxy = scene->addWidget(content_);
  proxy->setPos(0, 0);
  setScene(scene);
  // Shown with the window (KalkoraWindow::setVisible), so that the controls made before that
  // are shown with it, as on a window of its own.
  content_->hide();
  follow(*window);
}

void ScaledClient::place(QRect area) {
  setGeometry(area);
  const QSize inner(static_cast<int>(std::floor(area.width() / scale_)),
                    static_cast<int>(std::floor(area.height() / scale_)));
  content_->resize(inner);
  scene()->setSceneRect(0, 0, inner.width(), inner.height());
}

void ScaledClient::follow(const QWidget& window) {
  QPalette colours = window.palette();
  colours.setBrush(QPalette::Window, Qt::transparent);
  content_->setPalette(colours);
  content_->setAutoFillBackground(false);
  content_->setFont(window.font());
}

}  // namespace kalkora
