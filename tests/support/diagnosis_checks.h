#pragma once
// Shared pieces of the topics' diagnosis tests: the code an answer gets, a tally of the codes
// the tests reached (kept as a test property in the XML output, printed nowhere), random
// answers with a letter the task does not have, and writing a term as a learner types it.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/shared_functions.h"
#include "base/text.h"
#include "diagnosis/diagnose.h"
#include "diagnosis/hints.h"

namespace kalkora::test {

inline std::string CodeOf(const diagnosis::DiagnosisTask& task, std::vector<Text> fields) {
  const std::optional<diagnosis::Diagnosis> d = diagnosis::Diagnose(task, fields);
  return d ? d->code : "";
}

inline std::string CodeOf(const diagnosis::DiagnosisTask& task, TextView answer) {
  return CodeOf(task, std::vector<Text>{Text(answer)});
}

// How often each code was reached.
class CodeTally {
 public:
  void add(const std::string& code) { ++counts_[code]; }
  int count(const std::string& code) const {
    const auto found = counts_.find(code);
    return found == counts_.end() ? 0 : found->second;
  }
  // Each count as a property of the running test ("code-<code>").
  void record() const {
    for (const auto& [code, count] : counts_) {
      ::testing::Test::RecordProperty("code-" + (code.empty() ? std::string("none") : code), count);
    }
  }

 private:
  std::map<std::string, int> counts_;
};

// A random text of up to `longest` characters from `keys`, with the summand `foreign` (a
// letter the task does not have) added: its value, if it has one, holds that letter, so that no
// faulty rule of the task can give it.
inline Text RandomAnswerWith(std::mt19937& random, TextView keys, char16_t foreign, int longest) {
  std::uniform_int_distribution<int> length(0, longest);
  std::uniform_int_distribution<std::size_t> key(0, keys.size() - 1);
  Text text;
  for (int i = length(random); i > 0; --i) text += keys[key(random)];
  return text + u"+" + Text(1, foreign);
}

// Whether the code is one of the topic's faulty rules (not a form or general code).
inline bool IsTopicCode(const std::string& code) {
  for (const char* general :
       {"", "form-reihenfolge", "form-andere-form", "herausheben-unvollstaendig",
        "bruch-nicht-gekuerzt", "bruch-vorzeichen-verschoben", "vorzeichen", "koeffizient",
        "hochzahl", "glied-fehlt"}) {
    if (code == general) return false;
  }
  return true;
}

// A number as a learner types it, "–" for minus.
inline Text Typed(std::int64_t n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  return (n < 0 ? Text(u"–") : Text()) + Text(digits.begin(), digits.end());
}

// A signed term as the next summand of a typed answer: "+3x", "–x", "–7"; the first summand
// (`first`) without a leading "+". `letters` is the term's letters with their exponents as
// typed ("x^2y").
inline Text TypedSummand(std::int64_t coefficient, TextView letters, bool first = false) {
  Text text = coefficient < 0 ? Text(u"–") : first ? Text() : Text(u"+");
  const std::int64_t size = coefficient < 0 ? -coefficient : coefficient;
  if (size != 1 || letters.empty()) text += Typed(size);
  return text + Text(letters);
}

// A letter with its exponent as typed: "x", "x^3"; empty for the exponent 0.
inline Text TypedPower(char16_t letter, std::int64_t exponent) {
  if (exponent == 0) return {};
  if (exponent == 1) return Text(1, letter);
  return Text(1, letter) + u"^" + Typed(exponent);
}

}  // namespace kalkora::test
