// Drives the reader of terms and the diagnosis with arbitrary learner text. Input: byte 1
// chooses the task (a binomial, a like-term sum with a minus bracket, a factoring, a fraction of
// powers, a formula with gaps, a substitution, an item of each fraction exercise, the stages of
// adding unlike denominators and the lines of a written division), the rest is the learner's
// text as UTF-8, its fields separated by tabs. Whatever the text, the diagnosis ends, quickly,
// and names only a code that has a hint.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "diagnosis/diagnose.h"
#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_value.h"
#include "diagnosis/hints.h"
#include "topics/fractions/items/fraction_diagnosis.h"
#include "topics/fractions/items/fraction_exercise_items.h"
#include "topics/fractions/items/fraction_record.h"
#include "topics/fractions/long_division/long_division_diagnosis.h"
#include "topics/fractions/long_division/long_division_generators.h"
#include "topics/fractions/long_division/long_division_steps.h"
#include "topics/fractions/unlike_denominators/unlike_denominators_generators.h"
#include "topics/fractions/unlike_denominators/unlike_diagnosis.h"
#include "topics/polynomials/items/completion_diagnosis.h"
#include "topics/polynomials/items/polynomial_diagnosis.h"
#include "topics/polynomials/items/polynomial_generators.h"
#include "topics/powers/items/power_diagnosis.h"
#include "topics/terms/items/like_term_diagnosis.h"
#include "topics/terms/items/substitution_diagnosis.h"

namespace {

using namespace kalkora;

void require(bool condition) {
  if (!condition) std::abort();
}

std::vector<diagnosis::DiagnosisTask> MakeTasks() {
  std::vector<diagnosis::DiagnosisTask> tasks;
  TPolynom binomial;
  WriteBinome2(binomial, {2, u'c', u'j', 9, 8, 5});
  tasks.push_back(polynomials::PolynomialDiagnosisTask(3, 2, binomial));
  TTerm sum;
  sum.TermAnzeige = u"3·a – (–2·b – 5·a) – (4·b + a)";
  sum.Antwort = u"7a–2b";
  tasks.push_back(terms_topic::LikeTermDiagnosisTask(sum));
  TPolynom factoring;
  factoring.Aufgabe = u"45·h·(7·m – r) + 35·d·(7·m – r) = ";
  factoring.Antwort = u"5(7m–r)(9h+7d)";
  tasks.push_back(polynomials::PolynomialDiagnosisTask(5, 2, factoring));
  TPotenz quotient;
  quotient.Text[8] = u"21·u^7·i^5·n^6";
  quotient.Text[9] = u"12·u^2·i^3·n^3";
  quotient.Text[2] = u"7u^5i^2n^3";
  quotient.Text[3] = u"4";
  quotient.Antwortart = 2;
  tasks.push_back(powers::DivideRaiseDiagnosisTask({powers::DivideRaiseMode::Divide, 3}, quotient));
  TErgaenzen gaps;
  SetVolltext(gaps, u"(#a·x# – #b·y#)^2 = #a^2·x^2# – 2·a·b·x·y + b^2·y^2");
  tasks.push_back(polynomials::CompletionDiagnosisTask(gaps));
  TTerm substitution;
  substitution.TermAnzeige = u"2·a^2 – 3·(a – 5)";
  substitution.Var1 = u'a';
  substitution.Wert1Text = u"–3";
  substitution.Antwort = u"42";
  tasks.push_back(terms_topic::SubstitutionDiagnosisTask(substitution, 1));

  // The fraction exercise's kinds, the unlike stages and the division's lines, drawn once.
  SetRandomSeed(2026);
  for (int kind = 1; kind <= 7; ++kind) {
    fractions::PrepareExerciseItem(kind, 3, 1);
    tasks.push_back(fractions::FractionDiagnosisTask(
        {static_cast<fractions::ExerciseKind>(kind), 3}, fractions::Bruch[1]));
  }
  fractions::AddSubUngleichU3(1);
  for (int stage = 1; stage <= 5; ++stage) {
    for (auto& task : fractions::UnlikeStageDiagnosisTasks(fractions::Bruch[1], 3, stage)) {
      tasks.push_back(std::move(task));
    }
  }
  fractions::MakeDivisionItem(3, 1);
  const TTermDiv division = fractions::Bruch[1].TermDiv;
  const std::size_t steps = fractions::DivisionSteps(division).steps.size();
  for (std::size_t step = 1; step <= steps; ++step) {
    tasks.push_back(fractions::DivisionStepDiagnosisTask(division, static_cast<int>(step)));
  }
  ClearFixedRandomSeed();
  return tasks;
}

bool KnownCode(const std::string& code) {
  for (const diagnosis::CodeHint& entry : diagnosis::CodeHints()) {
    if (entry.code == code) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<diagnosis::DiagnosisTask> tasks = MakeTasks();
  if (size < 1) return 0;
  const diagnosis::DiagnosisTask& task = tasks[data[0] % tasks.size()];
  const Text text =
      TextFromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  for (const auto order :
       {diagnosis::OperatorOrder::Usual, diagnosis::OperatorOrder::LeftToRight}) {
    if (const auto read = diagnosis::ReadExpression(text, order)) {
      require(read->plain.size() <= diagnosis::kLongestText);
      const diagnosis::PolynomialRing ring(diagnosis::LettersOf(read->tree));
      diagnosis::ValueOf(read->tree, ring);
    }
  }

  std::vector<Text> fields(1);
  for (const char16_t c : text) {
    if (c == u'\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  fields.resize(task.expected.size());
  if (const auto found = diagnosis::Diagnose(task, fields)) {
    require(KnownCode(found->code));
    require(!found->hint.empty());
  }
  return 0;
}
