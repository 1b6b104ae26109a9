/*
 * Picks the item generator for a kind and level, fills the first items of the shared Polynom array
 * with it, and derives which letters an item's answer may hold. PreparePolynomItems looks the
 * generator up once through PolynomGeneratorFor, using the level in the selection state. It then
 * lets that generator write each item in place before resetting the item's flags.
 * PolynomAnswerLetters later reads the Variante and Var1 … Var4 that the generator left in the
 * item.
 */
#include "topics/polynomials/items/polynomial_items.h"

#include <algorithm>
#include <array>

#include "base/selection.h"
#include "topics/polynomials/items/completion_example_generators.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/polynomials/items/polynomial_record.h"

namespace kalkora {

PolynomGenerator PolynomGeneratorFor(int kind, int level) {
  using Row = std::array<PolynomGenerator, 3>;
  // Rows are kinds 1 … 5 and columns are levels 1 … 3. Being static, the table is built once.
  static const std::array<Row, 5> kGenerators{{
      {PolynomMonom1, PolynomMonom2, PolynomMonom3},
      {PolynomPolynom1, PolynomPolynom2, PolynomPolynom3},
      {Binome1, Binome2, Binome3},
      {ErgaenzenM1, ErgaenzenM2, ErgaenzenM3},
      {Herausheben1, Herausheben2, Herausheben3},
  }};
  // Rejecting out-of-range values keeps both indices in bounds. For example, kind 4 and level 2
  // read kGenerators[3][1], which is ErgaenzenM2.
  if (kind < 1 || kind > 5 || level < 1 || level > 3) return nullptr;
  return kGenerators[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(level - 1)];
}

Text PolynomAnswerLetters(int kind, int level, const TPolynom& item) {
  const int v = item.Variante;
  bool second = false, third = false, fourth = false, brackets = false;
  switch (kind) {
    case 1:
      // At level 3, Variante 5 and 6 keep only the first letter; every other level and variant
      // allows Var2.
      second = level != 3 || (v != 5 && v != 6);
      third = level == 1;
      fourth = level == 1 && (v == 3 || v == 4);
      break;
    case 2: second = level == 2; break;
    case 3:
      second = level >= 2;
      brackets = level == 3;
      break;
    case 5:
      brackets = true;
      second = level >= 2 || v == 1 || v == 3 || v == 4 || v == 5 || v == 7 || v == 8;
      third = level >= 2 || v == 5 || v == 7 || v == 8;
      fourth = level >= 2;
      break;
    // Kind 4 and any unknown kind allow no letters and no brackets.
    default: return Text{};
  }
  Text letters;
  const auto add = [&letters](char16_t letter) {
    // A letter still 0, which the generator left unset, adds nothing.
    if (letter != 0) letters += letter;
  };
  add(item.Var1);
  if (second) add(item.Var2);
  if (third) add(item.Var3);
  if (fourth) add(item.Var4);
  if (brackets) letters += u"()";
  return letters;
}

void PreparePolynomItems(int count, int kind) {
  const PolynomGenerator generator = PolynomGeneratorFor(kind, selection::selLevel);
  // Clamping caps count at the array size and turns a negative count into no items.
  const int last = std::clamp(count, 0, static_cast<int>(polynomials::Polynom.size()));
  for (int i = 1; i <= last; ++i) {
    TPolynom& item = polynomials::Polynom[static_cast<std::size_t>(i)];
    // The generator writes Polynom[i] itself; the reference is used only to set the flags
    // afterwards.
    if (generator != nullptr) generator(i);
    item.Aktiv = generator != nullptr;
    item.Richtig = false;
    item.Gezeigt = false;
  }
}

}  // namespace kalkora
