/*
 * Builds the "Über Kalkora" window. The constructor hands the base class a fixed design: a 620×400
 * client area with no menu that does not maximise. makeChildren runs the base class's own step
 * first, then lays out five word-wrapped labels in bold white, centred at the top of their boxes,
 * and one close button, all placed in absolute pixels on the client area. FormActivate gives the
 * button the keyboard, and paintEvent draws the title stripes behind the children.
 */
#include "app/about_window.h"

#include <QPainter>

#include "app/title_page.h"
#include "app/version.h"
#include "drawing/fonts.h"

namespace kalkora {

namespace {
// Both the design and the layout read this size. Labels are 620 − 40 = 580 pixels wide at x = 20,
// and the 200-pixel button sits at x = (620 − 200) / 2 = 210, so changing the width keeps
// everything centred.
constexpr QSize kClientSize(620, 400);
}  // namespace

TfrmUeber::TfrmUeber()
    : KalkoraWindow(WindowDesign{.objectName = QStringLiteral("frmUeber"),
                                 .caption = QStringLiteral("Über Kalkora"),
                                 .clientSize = kClientSize,
                                 .hasMenu = false,
                                 .maximises = false}) {}

// The label's parent is clientArea(), so it is placed and painted inside the client area and goes
// away with it. Only the WindowText colour is changed, so the white text shows on the stripes.
QLabel* TfrmUeber::addLabel(const QString& name, const QString& text, int pixels, QRect area) {
  auto* label = new QLabel(text, clientArea());
  label->setObjectName(name);
  label->setFont(ArialPixelFont(pixels, true));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(colours);
  label->setGeometry(area);
  return label;
}

void TfrmUeber::makeChildren() {
  // The base class's children are made before the labels and the button are added to its client
  // area.
  KalkoraWindow::makeChildren();
  const int width = kClientSize.width() - 40;
  // The title is 48 pixels high in a 60-pixel box starting at y = 18. Each later box starts just
  // below the one before, down to the licence texts at y = 166 and y = 240.
  lblTitel =
      addLabel(QStringLiteral("lblTitel"), QStringLiteral("Kalkora"), 48, QRect(20, 18, width, 60));
  addLabel(QStringLiteral("lblUntertitel"), QStringLiteral("Muster– und Übungsbeispiele"), 24,
           QRect(20, 82, width, 32));
  lblVersion = addLabel(QStringLiteral("lblVersion"), QStringLiteral("Version " KALKORA_VERSION),
                        18, QRect(20, 122, width, 26));
  lblLizenz = addLabel(QStringLiteral("lblLizenz"),
                       QStringLiteral("Kalkora ist freie Software unter der GNU General Public "
                                      "License, Version 3 oder (nach Wahl) jeder späteren "
                                      "Version (" KALKORA_LICENSE ")."),
                       16, QRect(20, 166, width, 66));
  lblSchriften =
      addLabel(QStringLiteral("lblSchriften"),
               QStringLiteral("Schriften: Liberation Sans 2 unter der SIL Open Font License 1.1 "
                              "(OFL-1.1), DejaVu Sans unter der Lizenz von Bitstream Vera; die "
                              "Änderungen von DejaVu sind gemeinfrei."),
               16, QRect(20, 240, width, 66));
  btnSchliessen = new QPushButton(QStringLiteral("Schließen"), clientArea());
  btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
  btnSchliessen->setFont(ArialPixelFont(19, true));
  // This puts the button at y = 332 with a height of 40, which leaves 28 pixels below it in the
  // 400-pixel client area.
  btnSchliessen->setGeometry((kClientSize.width() - 200) / 2, 332, 200, 40);
  // The window is the connection's context, so the connection ends when the window is destroyed.
  connect(btnSchliessen, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmUeber::FormActivate() {
  KalkoraWindow::FormActivate();
  // The focus is set after the base class's activation, so nothing in that step moves the keyboard
  // elsewhere.
  btnSchliessen->setFocus();
}

void TfrmUeber::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  // There is no base paint call; the stripes fill the window's whole size.
  DrawTitleStripes(canvas, size());
}

}  // namespace kalkora
