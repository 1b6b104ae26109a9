#include "progress/windows/mistake_hints.h"

#include "diagnosis/hints.h"
#include "frame/text_conversion.h"

namespace kalkora {

QString MistakeHint(std::string_view code) {
  diagnosis::HintDetails general;  // no term of one answer: "deinem Ergebnis"
  general.orderRule = u"ordne sie, wie es die Angabe verlangt";
  general.askedForm = u"lies die Angabe noch einmal genau";
  return ToQString(diagnosis::HintText(code, general));
}

}  // namespace kalkora
