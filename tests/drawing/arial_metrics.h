#pragma once
// Arial's advance widths, the reference the layouts are made for: the metrics of the embedded
// Liberation Sans, except the multiplication dot, which Arial makes as wide as its full stop.

#include <QString>

namespace kalkora::test {

// The advance of a character in "Arial" of this size, in pixels.
int ArialAdvance(QChar c, int points, bool bold);

// The sum of the advances of the characters of a text.
int ArialWidth(const QString& text, int points, bool bold);

}  // namespace kalkora::test
