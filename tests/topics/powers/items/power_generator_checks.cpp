/*
 * Helpers that the power generator tests share. Generate runs a generator once per seed and copies
 * the record it wrote into the global Potenzen at the item index. Split, Number, Exponents and
 * LettersInOrder read task and solution texts apart. SameValue compares two texts by value at four
 * sets of letter values rather than by spelling. ExpectCommonForms and ExpectAllVariants hold the
 * checks every generator must pass, and Describe builds the context for their failure messages.
 */
#include "items/power_generator_checks.h"

#include "base/random.h"
#include "items/power_value.h"

namespace kalkora::powers::test {

// Items cycle through 1 … 5. For example, seed 7 gives item 3 and seed 5 gives item 1.
std::vector<TPotenz> Generate(PowerGenerator generator, int seeds) {
  std::vector<TPotenz> records;
  records.reserve(static_cast<std::size_t>(seeds));
  for (int seed = 1; seed <= seeds; ++seed) {
    // The seed is set before every call, so each record can be reproduced from its seed alone.
    SetRandomSeed(static_cast<std::uint32_t>(seed));
    const int item = seed % 5 + 1;
    generator(item);
    // The record is copied now because a later seed with the same item index overwrites
    // Potenzen[item].
    records.push_back(Potenzen[static_cast<std::size_t>(item)]);
  }
  return records;
}

std::string Describe(const TPotenz& record) {
  std::string line = "variant " + std::to_string(record.Variante);
  // Only non-empty slots are listed, each with its index, so a message can be matched to the
  // Text[n] a test reads.
  for (std::size_t slot = 0; slot < record.Text.size(); ++slot) {
    if (!record.Text[slot].empty()) {
      line += " | " + std::to_string(slot) + ": " + Utf8FromText(record.Text[slot]);
    }
  }
  return line;
}

::testing::AssertionResult SameValue(TextView a, TextView b) {
  // Four rounds of letter values make a chance equality of two different terms unlikely. A text
  // that cannot be valued fails at once.
  for (int round = 0; round < 4; ++round) {
    const auto values = kalkora::test::LetterValues(round);
    const auto valueA = kalkora::test::PowerValue(a, values);
    const auto valueB = kalkora::test::PowerValue(b, values);
    if (!valueA || !valueB) {
      return ::testing::AssertionFailure()
             << "no value: " << Utf8FromText(a) << " or " << Utf8FromText(b);
    }
    if (!kalkora::test::NearlyEqual(*valueA, *valueB)) {
      return ::testing::AssertionFailure() << Utf8FromText(a) << " = " << *valueA << " but "
                                           << Utf8FromText(b) << " = " << *valueB;
    }
  }
  return ::testing::AssertionSuccess();
}

Text Quotient(TextView numerator, TextView denominator) {
  // Each part is bracketed so that a sum keeps its grouping. For example, ("a+b", "2") gives
  // "(a+b)/(2)".
  return Text(u"(").append(numerator).append(u")/(").append(denominator).append(u")");
}

Text FractionText(TextView fraction) {
  // The text is split at the first "/". For example, "3/4" becomes "(3)/(4)".
  const auto bar = fraction.find(u'/');
  if (bar == TextView::npos) return Text(fraction);
  return Quotient(fraction.substr(0, bar), fraction.substr(bar + 1));
}

std::vector<Text> Split(TextView text, TextView separator) {
  std::vector<Text> parts;
  std::size_t start = 0;
  // A separator at the very end leaves an empty last part. A text without the separator yields one
  // part, the whole text.
  for (auto at = text.find(separator); at != TextView::npos; at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::optional<int> Number(TextView text) {
  bool negative = false;
  // The minus sign is the en dash "–", not the ASCII hyphen. A lone "–" gives no value, and "–12"
  // gives −12.
  if (!text.empty() && text.front() == u'–') {
    negative = true;
    text.remove_prefix(1);
  }
  // At most six digits are allowed, so the value stays at or below 999999 and cannot overflow an
  // int.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return negative ? -value : value;
}

std::vector<int> Exponents(TextView text) {
  std::vector<int> exponents;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'^') continue;
    int value = 0;
    bool any = false;
    std::size_t j = i + 1;
    for (; j < text.size(); ++j) {
      const char16_t c = text[j];
      // Markup characters between the digits are skipped, so "x^1^2" reads as the exponent 12. A
      // caret with no digit after it adds nothing.
      if (c == u'^' || c == u'#' || c == u'_' || c == u'~' || c == u'$' || c == u'§') continue;
      if (c < u'0' || c > u'9') break;
      value = value * 10 + (c - u'0');
      any = true;
    }
    if (any) exponents.push_back(value);
    // Resuming after the consumed run keeps a caret inside it from being read as a new exponent.
    i = j - 1;
  }
  return exponents;
}

Text LettersInOrder(TextView text) {
  Text letters;
  for (const char16_t c : text) {
    // Only lowercase ASCII letters are collected. For example, "b·a^2·b" gives "ba".
    if (c >= u'a' && c <= u'z' && letters.find(c) == Text::npos) letters.push_back(c);
  }
  return letters;
}

bool HasAnyOf(TextView text, TextView characters) {
  return text.find_first_of(characters) != TextView::npos;
}

void ExpectCommonForms(const TPotenz& record) {
  const std::string context = Describe(record);
  const Text& answer = record.Antwort();
  EXPECT_FALSE(record.Loesung().empty()) << context;
  EXPECT_FALSE(answer.empty()) << context;
  // The solution may hold no markup characters. The answer, being typed, also may hold no blanks,
  // dots, asterisks or hyphens.
  EXPECT_FALSE(HasAnyOf(record.Loesung(), u"#_~$§")) << context;
  EXPECT_FALSE(HasAnyOf(answer, u"#_~$§ ·*-")) << context;
  // Exponents are typed with one caret: no ‹^d^›.
  for (std::size_t i = 0; i + 2 < answer.size(); ++i) {
    const bool digit = answer[i + 1] >= u'0' && answer[i + 1] <= u'9';
    EXPECT_FALSE(answer[i] == u'^' && digit && answer[i + 2] == u'^') << context;
  }
  Text letters;
  bool blankSeen = false;
  // Slots 1 … Buchst.size() are read. Letters come first, and a blank ends them: no letter may
  // follow a blank.
  for (std::size_t i = 1; i <= record.Buchst.size(); ++i) {
    const char16_t letter = record.Buchst[i];
    if (letter == u' ') {
      blankSeen = true;
      continue;
    }
    EXPECT_FALSE(blankSeen) << "a letter after a blank: " << context;
    EXPECT_TRUE(letter >= u'a' && letter <= u'z' && letter != u'l') << context;
    EXPECT_EQ(letters.find(letter), Text::npos) << "letter twice: " << context;
    letters.push_back(letter);
  }
  EXPECT_FALSE(letters.empty()) << context;
  // Every letter in the answer must be in Buchst, or it could not be typed.
  for (const char16_t c : LettersInOrder(answer)) {
    EXPECT_NE(letters.find(c), Text::npos) << "the key filter drops " << char(c) << ": " << context;
  }
}

void ExpectAllVariants(const std::vector<TPotenz>& records, int count) {
  std::set<int> seen;
  for (const TPotenz& record : records) {
    EXPECT_GE(record.Variante, 1) << Describe(record);
    EXPECT_LE(record.Variante, count) << Describe(record);
    seen.insert(record.Variante);
  }
  // Every variant lies in 1 … count, so `count` distinct values in the set means every variant
  // occurred.
  EXPECT_EQ(static_cast<int>(seen.size()), count);
}

}  // namespace kalkora::powers::test
