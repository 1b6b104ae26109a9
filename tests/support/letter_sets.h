#pragma once
// The letters the generators draw, for tests that run a table of cases with each of them: a
// checker that looks at letters must judge the same with every letter, and must not let a
// wrong letter through.

#include <vector>

#include "base/text.h"

namespace kalkora::test {

// "a" … "z" without "l", the letters RandomLetter draws.
Text DrawnLetters();

// Sets of three different letters in which every drawn letter stands once in each of the three
// places, so both ends of the alphabet come first, second and third, in ascending and in
// descending order.
std::vector<Text> LetterSets();

// The pattern with "x", "y" and "z" replaced by the first, second and third letter of the set,
// all at once: ‹3·(x + y)› with "qbw" gives ‹3·(q + b)›. Every other character stays.
Text WithLetters(TextView pattern, TextView letters);

// The text with its first letter of the set replaced by a drawn letter outside the set; the
// text as it is when it holds none of them.
Text WithAnotherLetter(TextView text, TextView letters);

}  // namespace kalkora::test
