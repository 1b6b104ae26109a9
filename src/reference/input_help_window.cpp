/*
 * A ReferenceWindow with a 1016 × 722 client area whose 1000 × 700 paint box at (8, 11) shows
 * DrawInputHelpPage on each paint.
 */
#include "reference/input_help_window.h"

#include "reference/input_help_page.h"

namespace kalkora {

TfrmEingabe::TfrmEingabe()
    : ReferenceWindow(WindowDesign{QStringLiteral("frmEingabe"),
                                   QStringLiteral("Eingabe von Antworten"), QSize(1016, 722)},
                      QRect(8, 11, 1000, 700)) {}

void TfrmEingabe::pntPaint(QPainter& canvas) { DrawInputHelpPage(canvas); }

}  // namespace kalkora
