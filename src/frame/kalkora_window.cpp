#include "frame/kalkora_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "base/selection.h"
#include "frame/palette.h"
#include "frame/scaled_client.h"
#include "frame/screen.h"
#include "frame/window_scale.h"

namespace kalkora {

KalkoraWindow::KalkoraWindow(const WindowDesign& design)
    : QWidget(nullptr), design_(design), scale_(WindowScale()) {
  setObjectName(design.objectName);
  setWindowTitle(design.caption);

  Qt::WindowFlags flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (design.buttons == TitleBarButtons::CloseOnly) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  setWindowFlags(flags);

  client_ = new QWidget(this);
  client_->setObjectName("clientArea");
  applyDesignedSize();
}

QMenuBar* KalkoraWindow::ensureMenuBar() {
  if (menu_ == nullptr && design_.hasMenu) {
    menu_ = new QMenuBar(this);
    menu_->setObjectName("MainMenu");
    menu_->setNativeMenuBar(false);
    menu_->stackUnder(scaled_ ? static_cast<QWidget*>(scaled_) : client_);
    placeMenuAndClientArea();
  }
  return menu_;
}

QAction* KalkoraWindow::addCloseMenuItem() {
  QAction* item = ensureMenuBar()->addAction(QStringLiteral("Schließen"));
  item->setObjectName("menSchliessen");
  connect(item, &QAction::triggered, this, [this] { menSchliessenClick(); });
  return item;
}

void KalkoraWindow::menSchliessenClick() { close(); }

void KalkoraWindow::ensureChildren() {
  if (childrenMade_) return;
  childrenMade_ = true;
  if (scale_ < 1) {
    // The client area moves onto the widget the scaling view shows, with what it holds.
    scaled_ = new ScaledClient(this, scale_, [this](QKeyEvent* event, QWidget* focus) {
      return handleWindowKey(event, focus);
    });
    client_->setParent(scaled_->content());
    client_->show();
    if (menu_) menu_->stackUnder(scaled_);
  }
  ensureMenuBar();
  makeChildren();
  // The menu may have items now, and so its height.
  if (!(windowState() & Qt::WindowMaximized)) applyDesignedSize();
}

void KalkoraWindow::setVisible(bool visible) {
  if (visible) ensureChildren();
  if (scaled_) scaled_->content()->setVisible(visible);
  QWidget::setVisible(visible);
}

void KalkoraWindow::setDesignedClientHeight(int height) {
  design_.clientSize.setHeight(height);
  if (!(windowState() & Qt::WindowMaximized)) applyDesignedSize();
}

int KalkoraWindow::menuHeight() const { return menu_ ? menu_->sizeHint().height() : 0; }

QPoint KalkoraWindow::clientOrigin() const { return QPoint(0, menuHeight()); }

void KalkoraWindow::applyDesignedSize() {
  // A scaled client area takes its designed size times the scale, whole pixels that hold it.
  const QSize outer(
      static_cast<int>(std::ceil(design_.clientSize.width() * scale_)),
      static_cast<int>(std::ceil(design_.clientSize.height() * scale_)) + menuHeight());
  setMinimumSize(outer);
  setMaximumSize(outer);
  resize(outer);
  placeMenuAndClientArea();
}

void KalkoraWindow::placeMenuAndClientArea() {
  const int menuHeight = this->menuHeight();
  if (menu_) menu_->setGeometry(0, 0, width(), menuHeight);
  const QRect region(0, menuHeight, width(), height() - menuHeight);
  QPoint clientTopLeft = region.topLeft();
  QSize room = region.size();
  if (scaled_) {
    scaled_->place(region);
    clientTopLeft = QPoint(0, 0);
    room = scaled_->content()->size();
  }
  // The client area keeps its designed size, or fills the window while maximised.
  const QSize clientSize = (windowState() & Qt::WindowMaximized) ? room : design_.clientSize;
  client_->setGeometry(QRect(clientTopLeft, clientSize));
}

void KalkoraWindow::setBackground(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);
  setAutoFillBackground(true);
}

void KalkoraWindow::FormActivate() {
  if (design_.setsPalette) SetPalette();
  if (selection::FullScreen && design_.maximises) {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize screen = ScreenSize();
    if (screen.isValid()) resize(screen);  // the platform may not maximise on its own
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
    applyDesignedSize();
  }
}

void KalkoraWindow::openModal(KalkoraWindow& child, bool stayVisible,
                              std::function<void()> afterClose) {
  child.setWindowModality(Qt::ApplicationModal);
  child.centreOn(this);
  connect(
      &child, &KalkoraWindow::closed, this,
      [this, afterClose = std::move(afterClose)] {
        show();
        activateWindow();
        FormActivate();
        if (afterClose) afterClose();
      },
      Qt::SingleShotConnection);
  if (!stayVisible) hide();
  child.show();
  child.activateWindow();
  child.FormActivate();
}

void KalkoraWindow::centreOn(const QWidget* reference) {
  const QRect area = reference && reference->isVisible() ? reference->frameGeometry()
                     : QGuiApplication::primaryScreen()
                         ? QGuiApplication::primaryScreen()->availableGeometry()
                         : QRect(QPoint(0, 0), ScreenSize());
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  move(frame.topLeft());
}

void KalkoraWindow::keyPressEvent(QKeyEvent* event) {
  if (!handleWindowKey(event, focusWidget())) QWidget::keyPressEvent(event);
}

bool KalkoraWindow::handleWindowKey(QKeyEvent* event, QWidget* focus) {
  const int key = event->key();
  if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && closesOnEscape()) {
    menSchliessenClick();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // A focused button lets Enter through to its window; press it as Space would.
    auto* button = qobject_cast<QAbstractButton*>(focus);
    if (button && button->isVisible() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

void KalkoraWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (scaled_ && (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)) {
    scaled_->follow(*this);
  }
}

void KalkoraWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

void KalkoraWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager reports its frame only once the window is shown, and may have placed
  // the window so that the frame reaches under a panel or off the screen: the window moves to
  // the middle of the available area then (once; a window that lies inside stays where it is).
  if (isVisible() && OnRealScreen() && !(windowState() & Qt::WindowMaximized)) {
    QMetaObject::invokeMethod(
        this, [this] { keepInsideAvailableArea(); }, Qt::QueuedConnection);
  }
}

void KalkoraWindow::keepInsideAvailableArea() {
  if (!isVisible() || screen() == nullptr || windowHandle() == nullptr) return;
  const QRect area = screen()->availableGeometry();
  // The window system's frame as it is now (the widget keeps the one it last asked for).
  QRect frame = windowHandle()->frameGeometry();
  if (area.contains(frame) || frame.width() > area.width() || frame.height() > area.height()) {
    return;
  }
  // At most twice each time the window is shown, so that a window manager that places it
  // elsewhere cannot make the window and the manager move it by turns.
  if (placingMoves_ >= 2) return;
  ++placingMoves_;
  frame.moveCenter(area.center());
  // The frame's corner, which every window manager reads alike (a plain move names the
  // window's corner, which some managers take for the frame's).
  windowHandle()->setFramePosition(frame.topLeft());
}

void KalkoraWindow::showEvent(QShowEvent* event) {
  placingMoves_ = 0;
  // The menu has its items now, and so its height: the client area goes below it.
  if (!(windowState() & Qt::WindowMaximized)) applyDesignedSize();
  QWidget::showEvent(event);
}

void KalkoraWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeMenuAndClientArea();
}

}  // namespace kalkora
