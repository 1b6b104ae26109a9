#pragma once
// The menu "Fortschritt" of the main window, after the other menus: "Lernende wählen …" opens
// the learner dialog, ‹Fortschritt von NAME anzeigen› the progress window of the chosen
// learner, "Ergebnisse exportieren …" the save dialog for the results. The middle item names
// the chosen learner: it is asked of the store when the menu opens (not at start, which
// touches no file) and whenever the learners change.

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <memory>

#include "progress/progress_store.h"

namespace kalkora {

class KalkoraWindow;
class TfrmFortschritt;
class TfrmLernende;

class ProgressMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to `bar` of `main`, the window the other windows open over.
  ProgressMenu(KalkoraWindow& main, QMenuBar& bar, progress::ProgressStore& store);
  ~ProgressMenu() override;
  ProgressMenu(const ProgressMenu&) = delete;
  ProgressMenu& operator=(const ProgressMenu&) = delete;

  // ‹Fortschritt von NAME anzeigen›, the name as it is written ("&" shown as "&").
  static QString ShowProgressCaption(const QString& learner);

  // The windows, made when first opened; null before.
  TfrmFortschritt* progressWindow() const { return frmFortschritt_.get(); }
  TfrmLernende* learnerDialog() const { return frmLernende_.get(); }

 private:
  // Puts the chosen learner's name into the item of the progress window.
  void showChosenLearner();
  void menLernendeClick();
  void menFortschrittClick();
  void menExportierenClick();
  // Triggers the main window's menu command of this object name, as a learner choosing it.
  void runCommand(const QString& name);

  KalkoraWindow& main_;
  QMenuBar& bar_;
  progress::ProgressStore& store_;
  QAction* menFortschrittAnzeigen_ = nullptr;
  std::unique_ptr<TfrmFortschritt> frmFortschritt_;
  std::unique_ptr<TfrmLernende> frmLernende_;  // a dialog over the main window
};

}  // namespace kalkora
