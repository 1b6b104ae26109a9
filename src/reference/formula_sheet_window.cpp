/*
 * Shows the formula sheet chosen by selection::selFormulaTopic in a window that stays on top. The
 * constructor fixes a 612 × 559 client area and the paint box. makeChildren puts one picture per
 * sheet picture into a fixed array of six; std::array::at throws if there are more. On each
 * activation, FormActivate reads the topic's layout to set the stored client height, the paint box
 * height and the pictures' visibility, then applies the height and centres the window. pntPaint
 * draws the sheet for the same topic.
 */
#include "reference/formula_sheet_window.h"

#include <QApplication>

#include "base/selection.h"
#include "reference/formula_sheets.h"

namespace kalkora {

namespace {
constexpr QSize kDesignedClient(612, 559);
constexpr QRect kPaintBox(5, 10, 600, 540);
}  // namespace

TfrmFormeln::TfrmFormeln()
    : ReferenceWindow(WindowDesign{QStringLiteral("frmFormeln"), QStringLiteral("Formeln"),
                                   kDesignedClient, TitleBarButtons::CloseOnly, /*hasMenu=*/true,
                                   /*setsPalette=*/true, /*maximises=*/false},
                      kPaintBox),
      clientHeight_(kDesignedClient.height()) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TfrmFormeln::makeChildren() {
  ReferenceWindow::makeChildren();
  size_t i = 0;
  for (const SheetPicture& picture : SheetPictures()) {
    pictures_.at(i++) =
        addPicture(QString::fromLatin1(picture.name), SheetPictureArea(picture),
                   [&picture](QPainter& canvas) { DrawSheetPicture(canvas, picture); });
  }
}

void TfrmFormeln::FormActivate() {
  ReferenceWindow::FormActivate();
  if (const std::optional<SheetLayout> layout = SheetLayoutOf(selection::selFormulaTopic)) {
    clientHeight_ = layout->clientHeight;
    pnt()->resize(kPaintBox.width(), layout->pntHeight);
    // img6 is always shown: it lies below the client area of the terms sheet.
    for (size_t i = 0; i + 1 < pictures_.size(); ++i) {
      // Only indices 0 … 4 follow the layout; index 5 keeps the visibility makeChildren gave it.
      pictures_.at(i)->setVisible(layout->formulaPictures);
    }
  }
  // Runs even without a layout, and then reapplies the height kept from the last topic that had
  // one.
  applySheetHeight();
  centreOnOpener();
}

void TfrmFormeln::centreOnOpener() {
  // The sheet opens over the still visible main window, the only other visible window.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The first visible top-level KalkoraWindow other than this one is the anchor; when there is
    // none, the window keeps its place.
    if (window != this && window->isVisible() && qobject_cast<KalkoraWindow*>(window)) {
      QRect frame = frameGeometry();
      frame.moveCenter(window->frameGeometry().center());
      // Moving the frame rectangle, title bar included, centres the whole window rather than only
      // its client area.
      move(frame.topLeft());
      return;
    }
  }
}

void TfrmFormeln::applySheetHeight() { setDesignedClientHeight(clientHeight_); }

void TfrmFormeln::pntPaint(QPainter& canvas) {
  DrawFormulaSheet(canvas, selection::selFormulaTopic);
}

}  // namespace kalkora
