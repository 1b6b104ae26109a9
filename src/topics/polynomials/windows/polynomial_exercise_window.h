#pragma once
// frmPolynomeU: practice runs of polynomial items of the kinds "Polynom·Monom",
// "Polynom·Polynom", "Formeln für Binome" and "Herausheben" (selection::selPolyExercise 1, 2,
// 3, 5) at the level selection::selLevel. Besides the practice run it shows a hint for the
// kind and level (lblZusatz; the hint line takes its place after a wrong answer that the
// diagnosis explains), takes exponents typed with one caret (‹x^10›) and lets only the
// item's letters (and the brackets of a product answer) into the answer fields.

#include <QLabel>

#include "practice/exercise_window.h"

namespace kalkora {

struct TPolynom;

class TfrmPolynomeU : public ExerciseWindow {
  Q_OBJECT

 public:
  TfrmPolynomeU();
  void FormActivate() override;

  // The kind and level of the run from the selection state (kind 1 and level 1 when unset).
  static int Kind();
  static int Level();

 protected:
  QString caption() const override;
  PracticeRow practiceRow() const override;
  Text instruction() const override;
  void generateItem(int item) override;
  ItemFlags& flags(int item) override;
  Text expectedAnswer(int item) const override;
  Text solutionText(int item) const override;
  std::optional<diagnosis::DiagnosisTask> diagnosisTask(int item) const override;
  KeyFilter keyFilter(int item) const override;
  int fieldWidth(int item, int field) const override;
  void itemsPrepared() override;
  double rowStartX(int item) const override;
  void drawPage(QPainter& painter) override;
  void showNote(bool shown) override;
  void drawItem(QPainter& painter, int item) override;
  void makeChildren() override;

 private:
  void showHint();

  QLabel* lblZusatz_ = nullptr;
};

}  // namespace kalkora
