#pragma once
// The window "Eingabe von Antworten" of the menu "Hilfe": the page of input_help_page.h on a
// white window with the menu item "Schließen", like the concept pages.

#include "reference/reference_window.h"

namespace kalkora {

class TfrmEingabe : public ReferenceWindow {
  Q_OBJECT

 public:
  TfrmEingabe();

 protected:
  void pntPaint(QPainter& canvas) override;
};

}  // namespace kalkora
