#pragma once
// The hint line in every exercise window that diagnoses its answers, at each level: the widest
// row of a pass answered wrong twice with a slip the diagnosis explains, so that the message
// is at its fullest and the hint stands under the rows.

#include <vector>

#include "shots.h"

namespace kalkora::screenshot {

std::vector<Shot> HintLineShots();

}  // namespace kalkora::screenshot
