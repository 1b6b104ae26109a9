#pragma once
// The codes of the diagnosis and the one German hint of each. The codes are the interface of
// the item sampler's --diagnose and of the tests; the hints are what a window shows under its
// message, at most two short lines.
//
// A hint may name the learner's own term ("{Term}", quoted „…“, or "deinem Ergebnis" where no
// single term fits), the kind's order rule ("{Regel}"), what the kind asks for ("{Form}") and
// whether summands or factors stand in another order ("{Teile}").

#include <span>
#include <string_view>

#include "base/text.h"

namespace kalkora::diagnosis {

struct CodeHint {
  std::string_view code;
  TextView hint;  // with its place-holders
};

// Every code, in the order the diagnosis tries them: form, topic rules, general rules, the
// rules of last resort.
std::span<const CodeHint> CodeHints();

struct HintDetails {
  Text term;             // the learner's term; empty where none is quoted
  bool factors = false;  // the factors, not the summands, stand in another order
  Text orderRule;        // "ordne sie nach fallenden Hochzahlen"
  Text askedForm;        // "multipliziere aus und fasse gleichartige Terme zusammen"
};

// The hint of the code with its place-holders filled; empty for a code that does not exist.
Text HintText(std::string_view code, const HintDetails& details);

}  // namespace kalkora::diagnosis
