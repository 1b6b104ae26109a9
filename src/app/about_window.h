#pragma once
// The window "Über Kalkora" of the menu "Hilfe": the program's name, version and licence and
// the licences of its fonts, in white on the dark red stripes of the title page. A small window
// over the main window; "Schließen" (which has the keyboard), Enter on it and Escape close it.

#include <QLabel>
#include <QPushButton>

#include "frame/kalkora_window.h"

namespace kalkora {

class TfrmUeber : public KalkoraWindow {
  Q_OBJECT

 public:
  TfrmUeber();
  // Puts the keyboard on "Schließen".
  void FormActivate() override;

  QLabel* lblTitel = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblLizenz = nullptr;
  QLabel* lblSchriften = nullptr;
  QPushButton* btnSchliessen = nullptr;

 protected:
  void makeChildren() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* addLabel(const QString& name, const QString& text, int pixels, QRect area);
};

}  // namespace kalkora
