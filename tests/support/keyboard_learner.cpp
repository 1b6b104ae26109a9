/*
 * Sends keys where a keyboard would send them and walks the menus with them, checking each step
 * with gtest assertions. KeyTarget picks the receiver, and Press and Type send to it and let
 * events run. ShownCaption strips the accelerator marks, so that OpenMenuBarMenu and Choose can
 * compare the active item with a caption as it appears on screen. ChooseFromMenus chains those two
 * and stops at the first fatal failure.
 */
#include "keyboard_learner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "program_test.h"

namespace kalkora::test {

QWidget* KeyTarget() {
  // An open popup takes the keys before any focused widget.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, key, modifiers);
  ProcessEvents();
  // A button's shortcut (Alt and its underlined letter) presses it as a click is seen: down at
  // once, up and clicked a moment later.
  QWidget* window = QApplication::activeWindow();
  // Only Alt combinations can press a button by its shortcut, so any other key returns here.
  if (window == nullptr || !modifiers.testFlag(Qt::AltModifier)) return;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // A QPointer is used because the click may close the window and delete the button during the
    // wait.
    const QPointer<QPushButton> pressed = button;
    if (!pressed->isDown()) continue;
    // Waits up to 5 seconds for the delayed release; only the first button found down is waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.isNull() || !pressed->isDown(); }, 5000));
    ProcessEvents();
    return;
  }
}

void Type(const QString& text) {
  QWidget* target = KeyTarget();
  ASSERT_NE(target, nullptr);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // ASCII characters go as key clicks of their Latin-1 code, so key filters see the key as
    // typed.
    if (text[i].unicode() < 0x80) {
      QTest::keyClick(target, text[i].toLatin1());
      continue;
    }
    // A character no key of the test's keyboard has comes as its text, as from an input
    // method; a pair of surrogates as one character.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, character, Qt::NoModifier);
    // Skips the low surrogate already sent with its high one.
    i += length - 1;
  }
  ProcessEvents();
}

void Activate(QWidget* window) {
  ASSERT_NE(window, nullptr);
  QApplication::setActiveWindow(window);
  ProcessEvents();
}

QString ShownCaption(const QAction& item) {
  QString shown;
  const QString text = item.text();
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A single "&" at the very end stays, as no character follows it.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&&" is one "&"; "&x" is "x"
    shown += text[i];
  }
  return shown;
}

void OpenMenuBarMenu(QMenuBar& bar, const QString& caption) {
  Press(Qt::Key_Alt);
  ASSERT_NE(bar.activeAction(), nullptr);
  // At most 12 steps right, so a caption missing from the bar ends in the failing assertion below
  // instead of an endless loop.
  for (int step = 0; step < 12 && ShownCaption(*bar.activeAction()) != caption; ++step) {
    Press(Qt::Key_Right);
  }
  ASSERT_EQ(ShownCaption(*bar.activeAction()), caption);
  Press(Qt::Key_Down);
}

void Choose(const QString& caption, Qt::Key open) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << caption.toStdString();
  // A menu may open with no active item, so the loop also steps down while none is active; 20
  // steps at most.
  for (int step = 0;
       step < 20 && (!menu->activeAction() || ShownCaption(*menu->activeAction()) != caption);
       ++step) {
    Press(Qt::Key_Down);
  }
  ASSERT_NE(menu->activeAction(), nullptr);
  ASSERT_EQ(ShownCaption(*menu->activeAction()), caption);
  Press(open);
}

void ChooseFromMenus(QMenuBar& bar, const QStringList& captions) {
  ASSERT_GE(captions.size(), 2);
  OpenMenuBarMenu(bar, captions.front());
  for (qsizetype i = 1; i < captions.size(); ++i) {
    // With three captions, the first opens from the bar, the second with Right and the third with
    // Return.
    const bool last = i + 1 == captions.size();
    Choose(captions[i], last ? Qt::Key_Return : Qt::Key_Right);
    // An ASSERT inside Choose returns only from Choose, so its failure is checked here to stop the
    // walk.
    if (testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace kalkora::test
