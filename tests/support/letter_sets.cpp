/*
 * Builds the letter tables for the letter-wise tests and rewrites patterns with them.
 */
#include "letter_sets.h"

namespace kalkora::test {

Text DrawnLetters() { return u"abcdefghijkmnopqrstuvwxyz"; }

std::vector<Text> LetterSets() {
  const Text letters = DrawnLetters();
  const std::size_t n = letters.size();
  std::vector<Text> sets;
  for (std::size_t i = 0; i < n; ++i) {
    // Offsets 0, 8 and 17 over the 25 letters give three different letters per set, each letter
    // once in every place: i = 0 gives "a", "i", "s".
    sets.push_back(Text{letters[i], letters[(i + 8) % n], letters[(i + 17) % n]});
  }
  return sets;
}

Text WithLetters(TextView pattern, TextView letters) {
  constexpr TextView kPlaceholders = u"xyz";
  Text text;
  for (const char16_t ch : pattern) {
    const std::size_t place = kPlaceholders.find(ch);
    // A placeholder beyond the end of the set stays as it is.
    text += place != TextView::npos && place < letters.size() ? letters[place] : ch;
  }
  return text;
}

Text WithAnotherLetter(TextView text, TextView letters) {
  const Text drawn = DrawnLetters();
  const std::size_t other = drawn.find_first_not_of(letters);
  const std::size_t at = text.find_first_of(letters);
  Text changed(text);
  if (at != TextView::npos && other != Text::npos) changed[at] = drawn[other];
  return changed;
}

}  // namespace kalkora::test
