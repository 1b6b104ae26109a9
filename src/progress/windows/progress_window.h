#pragma once
// frmFortschritt, the progress of the chosen learner: a table of every row of the exercise
// menus with its evaluated runs and the last and best percentage, coloured by the rating
// bands of the evaluation; the plot of the selected row's runs over time; the three errors the
// diagnosis found most often in the last 30 days with their hints, each with a button to the
// worked examples of the kind where it was made last; and the row to practise next, with a
// button that opens it. Everything is read from the store when the window opens.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/kalkora_window.h"
#include "progress/progress_store.h"
#include "progress/run_plot.h"

namespace kalkora {

class TfrmFortschritt : public KalkoraWindow {
  Q_OBJECT

 public:
  // What the buttons open, the window closed first: the exercise of a row, and the worked
  // examples of a kind (named as the worksheet kinds name it).
  struct Openers {
    std::function<void(progress::ExerciseRow)> exercise;
    std::function<void(std::string_view kind)> examples;
  };
  static constexpr int kMistakes = 3;

  TfrmFortschritt(progress::ProgressStore& store, Openers openers);

  // Reads the chosen learner's progress and shows it, the row practised last selected.
  void FormActivate() override;

  QLabel* titleLabel() const { return lblTitel_; }
  QTableWidget* table() const { return tblUebungen_; }
  QLabel* plotCaption() const { return lblZeile_; }
  QWidget* plotBox() const { return pntVerlauf_; }
  // The runs of the selected row and their places in the plot.
  const std::vector<progress::RunResult>& plottedRuns() const { return runs_; }
  const progress::RunPlot& plot() const { return plot_; }
  QLabel* mistakeLabel(int n) const { return mistakes_.at(static_cast<std::size_t>(n - 1)).label; }
  QPushButton* examplesButton(int n) const {
    return mistakes_.at(static_cast<std::size_t>(n - 1)).button;
  }
  QLabel* suggestionLabel() const { return lblNaechstes_; }
  QPushButton* practiseButton() const { return btnUeben_; }

 protected:
  void makeChildren() override;

 private:
  struct MistakeLine {
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
    std::string kind;  // the kind of the row where it was made last
  };

  void showTable();
  // Shows the runs of the table's row `index` (ExerciseRows order) in the plot.
  void showRow(int index);
  void showMistakes(const std::vector<progress::FrequentMistake>& mistakes);
  void showSuggestion();
  void paintPlot(QPainter& painter);
  void btnBeispieleClick(int n);
  void btnUebenClick();

  progress::ProgressStore& store_;
  Openers openers_;
  std::optional<progress::Learner> learner_;
  std::vector<progress::RowSummary> summaries_;
  std::optional<progress::ExerciseRow> suggested_;
  std::vector<progress::RunResult> runs_;
  progress::RunPlot plot_;

  QLabel* lblTitel_ = nullptr;
  QTableWidget* tblUebungen_ = nullptr;
  QLabel* lblZeile_ = nullptr;
  QWidget* pntVerlauf_ = nullptr;
  std::array<MistakeLine, kMistakes> mistakes_;
  QLabel* lblNaechstes_ = nullptr;
  QPushButton* btnUeben_ = nullptr;
};

}  // namespace kalkora
