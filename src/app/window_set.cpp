/*
 * Keeps one process-wide set of the program's windows. CreateWindows makes each window, stores its
 * typed pointer in the WindowSet that Windows() hands out, and gives ownership to a vector kept in
 * creation order. AllWindows lists the same windows as base pointers in that order. DestroyWindows
 * first resets the set, then destroys the windows in reverse order of creation, so the main
 * window, made first, goes last. A second call of CreateWindows adds a second copy of each window
 * to the owning vector, and the set then points only at the newer ones.
 */
#include "app/window_set.h"

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "practice/evaluation_window.h"
#include "reference/concept_window.h"
#include "reference/formula_sheet_window.h"
#include "topics/fractions/windows/fraction_examples_window.h"
#include "topics/fractions/windows/fraction_exercise_window.h"
#include "topics/fractions/windows/unlike_denominators_window.h"
#include "topics/polynomials/windows/completion_exercise_window.h"
#include "topics/polynomials/windows/long_division_window.h"
#include "topics/polynomials/windows/polynomial_examples_window.h"
#include "topics/polynomials/windows/polynomial_exercise_window.h"
#include "topics/powers/windows/power_divide_raise_window.h"
#include "topics/powers/windows/power_examples_window.h"
#include "topics/powers/windows/power_exercise_window.h"
#include "topics/terms/windows/like_terms_examples_window.h"
#include "topics/terms/windows/like_terms_exercise_window.h"
#include "topics/terms/windows/substitution_examples_window.h"
#include "topics/terms/windows/substitution_exercise_window.h"

namespace kalkora {
namespace {

// Function-local statics are made on first call, so the set and the vector exist whatever order
// other statics are initialised in.
WindowSet& windowSet() {
  static WindowSet windows;
  return windows;
}

// Owns the windows in the order of creation.
std::vector<std::unique_ptr<KalkoraWindow>>& ownedWindows() {
  static std::vector<std::unique_ptr<KalkoraWindow>> owned;
  return owned;
}

template <typename Window>
Window* create() {
  // The returned raw pointer stays valid as long as the vector owns the window, that is until
  // DestroyWindows.
  auto window = std::make_unique<Window>();
  Window* raw = window.get();
  ownedWindows().push_back(std::move(window));
  return raw;
}

}  // namespace

const WindowSet& Windows() { return windowSet(); }

std::vector<KalkoraWindow*> AllWindows() {
  std::vector<KalkoraWindow*> windows;
  for (const auto& window : ownedWindows()) windows.push_back(window.get());
  return windows;
}

void CreateWindows() {
  WindowSet& w = windowSet();
  w.frmKalkora = create<TfrmKalkora>();
  w.frmFormeln = create<TfrmFormeln>();
  w.frmEinsetzenM = create<TfrmEinsetzenM>();
  w.frmAddSubM = create<TfrmAddSubM>();
  w.frmBegriffe = create<TfrmBegriffe>();
  w.frmPotenzenM = create<TfrmPotenzenM>();
  w.frmPolynomeM = create<TfrmPolynomeM>();
  w.frmEinsetzenU = create<TfrmEinsetzenU>();
  w.frmAuswertung = create<TfrmAuswertung>();
  w.frmAddSubU = create<TfrmAddSubU>();
  w.frmPotenzenU = create<TfrmPotenzenU>();
  w.frmDivPotU = create<TfrmDivPotU>();
  w.frmPolynomeU = create<TfrmPolynomeU>();
  w.frmErgaenzen = create<TfrmErgaenzen>();
  w.frmBruchM = create<TfrmBruchM>();
  w.frmBruchU = create<TfrmBruchU>();
  w.frmBruchU2 = create<TfrmBruchU2>();
  w.frmBruchU3 = create<TfrmBruchU3>();
}

void DestroyWindows() {
  // The set is reset before any window is destroyed.
  windowSet() = WindowSet{};
  auto& owned = ownedWindows();
  while (!owned.empty()) owned.pop_back();  // the last created goes first
}

}  // namespace kalkora
