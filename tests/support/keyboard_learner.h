#pragma once
// A learner without a mouse: keys go where the keyboard sends them — to the open menu, else to
// the focused widget, else to the active window — and the menus are walked with Alt, the arrow
// keys and Enter.

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <QWidget>

namespace kalkora::test {

// Where a key press goes now.
QWidget* KeyTarget();
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Type(const QString& text);
// Makes the window the active one, as the window manager does for a window that opens.
void Activate(QWidget* window);

// An item's caption as the menu shows it: "&&" is an "&", a single "&" marks the shortcut.
QString ShownCaption(const QAction& item);

// Opens the menu of the bar with this caption: Alt, Right until it is active, then Down.
void OpenMenuBarMenu(QMenuBar& bar, const QString& caption);
// Moves down the open menu to the item with this caption (as shown) and opens it: Right for a
// submenu, Enter for a command.
void Choose(const QString& caption, Qt::Key open);
// Alt, the menus and Enter along the captions, the last one a command.
void ChooseFromMenus(QMenuBar& bar, const QStringList& captions);

}  // namespace kalkora::test
