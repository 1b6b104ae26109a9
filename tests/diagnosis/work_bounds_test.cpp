// The work bounds are read off the tree before anything is multiplied out.

#include <gtest/gtest.h>

#include <vector>

#include "diagnosis/diagnose.h"
#include "diagnosis/expression_reader.h"
#include "diagnosis/work_bounds.h"

namespace kalkora::diagnosis {
namespace {

bool Within(TextView text) {
  const std::optional<ReadTerm> read = ReadExpression(text);
  return read && WithinBounds(read->tree);
}

TEST(WorkBounds, AllowWhatTheExercisesNeedAndRefuseExplosions) {
  // Collected, (x+1)^60 has 61 terms and (a+b)^2·(c+d)^2 nine.
  EXPECT_TRUE(Within(u"(x+1)^60"));
  EXPECT_TRUE(Within(u"(a+b)^2(c+d)^2"));
  EXPECT_TRUE(Within(u"(x^60)^60"));
  EXPECT_TRUE(Within(u"999999999^60"));
  EXPECT_TRUE(Within(u"(–b^6 + 3·b^4 + 6)·(–2·b^2 – 3)"));
  // (a+b+c+d)^60 has C(63, 3) = 39 711 terms.
  EXPECT_FALSE(Within(u"(a+b+c+d)^60"));
  EXPECT_FALSE(Within(u"((x^60)^60)^2"));
  EXPECT_FALSE(Within(u"(999999999^60)^60"));
  EXPECT_FALSE(Within(u"(a+b+c+d+e+f+g+h)^9(a+b+c+d+e+f+g+h)^9"));
}

TEST(WorkBounds, EstimatesBoundTheTermsFromAbove) {
  const std::optional<ReadTerm> read = ReadExpression(u"(a+b)^3");
  ASSERT_TRUE(read);
  const WorkEstimate estimate = EstimateWork(read->tree);
  EXPECT_GE(estimate.terms, 4);     // a^3, a^2b, ab^2, b^3
  EXPECT_GE(estimate.rawTerms, 8);  // every product of the brackets
  EXPECT_GE(estimate.degree, 3);
}

TEST(WorkBounds, ATextBeyondThemGetsNoDiagnosis) {
  DiagnosisTask task;
  task.task = u"(x + 1)^2";
  task.expected = {u"x^2+2x+1"};
  for (const Text& answer :
       std::vector<Text>{u"(x+1)^99999", u"(a+b+c+d)^60", u"((x^60)^60)^60", u"(x+1)^60(y+1)^60"}) {
    EXPECT_FALSE(Diagnose(task, answer)) << Utf8FromText(answer);
  }
}

}  // namespace
}  // namespace kalkora::diagnosis
