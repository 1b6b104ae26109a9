#pragma once
// The page "Eingabe von Antworten" of the menu "Hilfe": how an answer is typed (exponents
// with "^", no multiplication sign, "-" for minus, a fraction in two fields, the values of a
// domain), the orders the exercises ask for, and the keys. Each example shows the answer as
// the solution writes it, drawn by the markup renderer, beside the keys typed for it, as the
// answer field shows them.

#include <QPainter>
#include <span>

#include "base/text.h"

namespace kalkora {

// An example of the page: the solution as the exercises write it (markup; a fraction
// expression where `fraction`), and the keys typed for it ("-" as pressed; a fraction's
// numerator and denominator, each in its field, are `typed` and `typedBelow`).
struct InputExample {
  double y;               // page y of the row's top
  TextView rule;          // what the row shows, in words
  TextView solution;      // as the solution is drawn
  bool fraction = false;  // the solution is a fraction expression (fraction_expression.h)
  TextView typed;         // the keys typed (the numerator's for a fraction)
  TextView typedBelow{};  // the denominator's keys for a fraction, else empty
};

// Every example of the page, from the top.
std::span<const InputExample> InputExamples();

// The text an answer field shows for typed keys: "-" becomes "–", as the field puts it in.
Text AsFieldShowsIt(TextView typed);

// Draws the page on a canvas of 1000 × 700 pixels (page x −50 … 50, y −35 … 35).
void DrawInputHelpPage(QPainter& canvas);

}  // namespace kalkora
