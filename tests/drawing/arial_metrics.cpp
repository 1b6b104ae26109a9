/*
 * Measures text in the embedded Arial face one character at a time; each multiplication dot is
 * counted at the full stop's advance, so widths match Arial's layouts.
 */
#include "arial_metrics.h"

#include <QFontMetrics>

#include "drawing/fonts.h"

namespace kalkora::test {

int ArialAdvance(QChar c, int points, bool bold) {
  const QFontMetrics metrics(ArialFont(points, bold));
  return metrics.horizontalAdvance(c == u'·' ? QChar(u'.') : c);
}

int ArialWidth(const QString& text, int points, bool bold) {
  int width = 0;
  for (const QChar c : text) width += ArialAdvance(c, points, bold);
  return width;
}

}  // namespace kalkora::test
