/*
 * Helpers the power generators share. FreshItem resets the record in Potenzen and hands it back by
 * reference. SetLetters and DistinctLetters supply its letters, and WriteDisplayAndAnswer derives
 * Text[4], Loesung and Antwort from the markup.
 */
#include "topics/powers/items/power_generator_support.h"

#include <algorithm>

#include "terms/term_letters.h"
#include "topics/powers/items/power_text.h"

namespace kalkora::powers {

TPotenz& FreshItem(int item) {
  TPotenz& record = Potenzen[static_cast<std::size_t>(item)];
  // The flags are copied out through the ItemFlags base before the reset and written back after
  // it, so clearing the record keeps them.
  const ItemFlags flags = record;
  record = TPotenz{};
  static_cast<ItemFlags&>(record) = flags;
  record.Buchst.fill(u' ');
  return record;
}

void SetLetters(TPotenz& record, const std::vector<char16_t>& letters) {
  // Letters are written from Buchst[1] on; Buchst[0] keeps its blank.
  for (std::size_t i = 0; i < letters.size() && i < record.Buchst.size(); ++i) {
    record.Buchst[i + 1] = letters[i];
  }
}

std::vector<char16_t> DistinctLetters(int count) {
  std::vector<char16_t> letters(static_cast<std::size_t>(std::max(count, 0)));
  for (;;) {
    for (char16_t& letter : letters) letter = RandomLetter();
    std::vector<char16_t> sorted = letters;
    std::sort(sorted.begin(), sorted.end());
    // Sorting brings equal letters next to each other, so when adjacent_find finds no pair all
    // letters differ; otherwise the whole set is redrawn. A count of 0 or less returns an empty
    // vector at once.
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return letters;
  }
}

void WriteDisplayAndAnswer(TPotenz& record, TextView taskMarkup, TextView solutionMarkup) {
  record.Text[4] = DisplayForm(taskMarkup);
  record.Loesung() = DisplayForm(solutionMarkup);
  // Antwort is derived from the Loesung written on the line before, so the order of these two
  // steps matters.
  record.Antwort() = AnswerForm(record.Loesung());
}

}  // namespace kalkora::powers
