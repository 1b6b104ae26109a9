#pragma once
// The diagnosis of a wrong like-term answer: the task of an item for diagnosis::Diagnose and
// the faulty rules of adding like terms.

#include "diagnosis/diagnosis_task.h"
#include "topics/terms/items/term_record.h"

namespace kalkora::terms_topic {

// `ungleichartig-zusammengefasst`: unlike terms put together, 4x + 3y taken as 7xy (every
// coefficient added, the letters multiplied).
bool UnlikeTermsPutTogether(const diagnosis::RuleCheck& check);
// `multipliziert-statt-addiert`: like terms multiplied, 3a + 2a taken as 6a^2 (in one group of
// like terms or in every group).
bool LikeTermsMultiplied(const diagnosis::RuleCheck& check);

// The task of a like-term item: the sum as shown, the answer collected with the first letter
// first.
diagnosis::DiagnosisTask LikeTermDiagnosisTask(const TTerm& item);

}  // namespace kalkora::terms_topic
