#pragma once
// The colour of a percentage, by the evaluation's rating bands (practice/evaluation.h): from
// the red of the evaluation's "Falsch" gauge for 0 … 30 % through orange and yellow to green
// for 100 %. Light enough for black text on it.

#include <QColor>

namespace kalkora {

QColor RatingColour(int percentage);

}  // namespace kalkora
