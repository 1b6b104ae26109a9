#include "exercise_menus.h"

namespace kalkora::test {

const std::vector<const char*>& ExerciseMenus() {
  static const std::vector<const char*> menus{
      // Substitution and like terms.
      "menStufe1E", "menStufe2E", "menStufe3E", "menStufe1AS", "menStufe2AS", "menStufe3AS",
      // Polynomials: Polynom·Monom, Polynom·Polynom, binomials, factoring out, completion.
      "menStufe1Mon", "menStufe2Mon", "menStufe3Mon", "menStufe1Poly", "menStufe2Poly",
      "menStufe3Poly", "menStufe1Bin", "menStufe2Bin", "menStufe3Bin", "menStufe1Heraus",
      "menStufe2Heraus", "menStufe3Heraus", "menStufe1Erg", "menStufe2Erg", "menStufe3Erg",
      // Powers: multiplying, adding and subtracting, dividing, raising.
      "menStufe1Mult", "menStufe2Mult", "menStufe3Mult", "menStufe1PAS", "menStufe2PAS",
      "menStufe3PAS", "menStufe1Div", "menStufe2Div", "menStufe3Div", "menStufe1Pot",
      "menStufe2Pot", "menStufe3Pot",
      // Fractions: every kind of the fraction exercise window.
      "menDefmengeU", "menKuerzenU", "menKgvU", "menAddSubGU", "menStufe1MultB", "menStufe2MultB",
      "menStufe3MultB", "menStufe1DivB", "menStufe2DivB", "menStufe3DivB", "menStufe1DivTB"};
  return menus;
}

}  // namespace kalkora::test
