/*
 * Maps a percentage to a colour by looking up the evaluation's band index in a fixed table.
 */
#include "progress/windows/rating_colours.h"

#include <array>

#include "practice/evaluation.h"

namespace kalkora {

QColor RatingColour(int percentage) {
  // One colour per band, in band order, from red to green.
  static const std::array<QColor, practice::kRatingBands> kColours{
      QColor(255, 145, 145),  // the evaluation's "Falsch" gauge
      QColor(255, 184, 140), QColor(255, 216, 140), QColor(248, 240, 150),
      QColor(214, 240, 160), QColor(172, 228, 168), QColor(120, 208, 140),
  };
  return kColours[static_cast<std::size_t>(practice::RatingBand(percentage))];
}

}  // namespace kalkora
