/*
 * Recognises two faulty ways of collecting like terms and builds the diagnosis task of a like-term
 * item. Each rule splits the task into summands, groups the like ones, forms the polynomial a
 * learner following that faulty rule would write, and asks check.proves whether the answer equals
 * it. LikeTermDiagnosisTask bundles both rules with the shared minus-bracket rule.
 */
#include "topics/terms/items/like_term_diagnosis.h"

#include "diagnosis/like_summands.h"
#include "diagnosis/minus_bracket.h"

namespace kalkora::terms_topic {
namespace {

using diagnosis::LikeGroup;
using diagnosis::Polynomial;

// An empty list gives the zero polynomial.
Polynomial SumOf(const std::vector<Polynomial>& terms, const diagnosis::PolynomialRing& ring) {
  Polynomial sum(ring);
  for (const Polynomial& term : terms) sum += term;
  return sum;
}

// An empty list gives the constant 1.
Polynomial ProductOf(const std::vector<Polynomial>& terms, const diagnosis::PolynomialRing& ring) {
  Polynomial product = Polynomial::Constant(ring, 1);
  for (const Polynomial& term : terms) product *= term;
  return product;
}

// Empty when the task cannot be split into summands, so both rules then report no match.
std::optional<std::vector<LikeGroup>> LikeGroupsOf(const diagnosis::RuleCheck& check) {
  const auto summands = diagnosis::SummandsOf(check.source(), check.ring());
  if (!summands) return std::nullopt;
  return diagnosis::GroupLikeSummands(*summands);
}

}  // namespace

bool UnlikeTermsPutTogether(const diagnosis::RuleCheck& check) {
  const auto groups = LikeGroupsOf(check);
  // With fewer than two groups there are no unlike terms to put together.
  if (!groups || groups->size() < 2) return false;
  const diagnosis::PolynomialRing& ring = check.ring();
  // Every coefficient added up, and the letters of the groups put side by side: of every
  // group, or of the groups that do not cancel.
  Polynomial coefficients(ring);
  // E.g. 2a + 3b + a gives groups {2a, a} and {3b}: coefficients 2 + 1 + 3 = 6, letters a·b, so
  // the faulty answer 6ab.
  Polynomial letters = Polynomial::Constant(ring, 1);
  Polynomial lettersLeft = Polynomial::Constant(ring, 1);
  for (const LikeGroup& group : *groups) {
    const Polynomial sum = SumOf(group.members, ring);
    for (const Polynomial& member : group.members) coefficients += diagnosis::CoefficientOf(member);
    const Polynomial monomial = diagnosis::MonomialWith(ring, group.exponents);
    letters *= monomial;
    if (!sum.isZero()) lettersLeft *= monomial;
  }
  return check.proves(coefficients * letters) || check.proves(coefficients * lettersLeft);
}

bool LikeTermsMultiplied(const diagnosis::RuleCheck& check) {
  const auto groups = LikeGroupsOf(check);
  if (!groups) return false;
  const diagnosis::PolynomialRing& ring = check.ring();
  // The correct result: every group summed.
  Polynomial right(ring);
  for (const LikeGroup& group : *groups) right += SumOf(group.members, ring);
  Polynomial everywhere(ring);
  for (const LikeGroup& group : *groups) {
    const Polynomial product = ProductOf(group.members, ring);
    everywhere += product;
    // This one group multiplied, every other added as it should be.
    if (group.members.size() >= 2 && check.proves(right - SumOf(group.members, ring) + product)) {
      return true;
    }
  }
  // Otherwise every group multiplied at once; one-member groups add in unchanged.
  return check.proves(everywhere);
}

diagnosis::DiagnosisTask LikeTermDiagnosisTask(const TTerm& item) {
  diagnosis::DiagnosisTask task;
  // TermAnzeige is the task without the "#" and "_" markers.
  task.task = item.TermAnzeige;
  task.expected = {item.Antwort};
  task.form = diagnosis::AnswerForm::Expanded;
  task.orderRule = u"ordne sie alphabetisch aufsteigend";
  task.askedForm = u"fasse gleichartige Terme zusammen";
  task.rules = {{"ungleichartig-zusammengefasst", UnlikeTermsPutTogether},
                {"multipliziert-statt-addiert", LikeTermsMultiplied},
                {"minusklammer", diagnosis::SignsNotTurnedInMinusBracket}};
  return task;
}

}  // namespace kalkora::terms_topic
