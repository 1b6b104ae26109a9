#pragma once
// The hint of a diagnosis code as the progress window shows it: the diagnosis's own hint,
// with nothing of one answer in it (no term of the learner's, no rule of one kind), since it
// stands for every answer with that error.

#include <QString>
#include <string_view>

namespace kalkora {

// Empty for a code the diagnosis does not know (written by another version).
QString MistakeHint(std::string_view code);

}  // namespace kalkora
