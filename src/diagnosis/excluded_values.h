#pragma once
// The values a letter may not take (a domain answer): the learner's values and the expected
// ones, separated by ",", are compared as sets, each value exactly (‹–5/3›, ‹–3y›, ‹5y/3›).
//
// - the same set, written otherwise: a value not cancelled (`bruch-nicht-gekuerzt`), its minus
//   moved (`bruch-vorzeichen-verschoben`, ‹5/–3›) or otherwise written (`form-andere-form`);
// - `defmenge-wert-fehlt`: only expected values, but not all of them;
// - `defmenge-vorzeichen`: the expected values, some with the other sign (x + 5 = 0 read as
//   x = 5);
// - `defmenge-zuviel`: every expected value and more, each of which makes no denominator 0
//   (put into the task, the denominator, it leaves a value other than 0).
// Anything else, or a value that cannot be read or holds a letter other than the task's others
// (‹y› in ‹–3y›), gets nothing.

#include <optional>

#include "diagnosis/diagnosis_task.h"
#include "diagnosis/findings.h"

namespace kalkora::diagnosis {

std::optional<Finding> ExcludedValuesFinding(const DiagnosisTask& task, TextView typed);

}  // namespace kalkora::diagnosis
