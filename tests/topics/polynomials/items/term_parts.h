#pragma once
// Reading a polynomial text apart, so that a test can find the numbers a generator drew in the
// task it wrote: the contents of its brackets, its summands with their signs, the value of a
// piece at chosen letter values, and the exponent written after each letter. Texts in display
// form (‹(3·x^2 – y)·(–4·z) = ›); values through TermValue (term_value.h).

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/text.h"

namespace kalkora::test {

// The text without a task's closing ‹ =› or ‹ = ›.
Text WithoutEquals(TextView text);

// The contents of the outermost brackets, left to right: ‹(a + b)·(c – d)^2 =› gives ‹a + b›
// and ‹c – d›.
std::vector<Text> BracketContents(TextView text);

// The summands outside brackets, each with its minus in front when it is subtracted:
// ‹3·x – 4·y·(a + b) + z› gives ‹3·x›, ‹–4·y·(a + b)›, ‹z›.
std::vector<Text> SignedSummands(TextView sum);

// The value of the text with the given letters set and every other letter 0 (ValueWith(‹3·x –
// 4·y›, {{x, 1}}) is 3); the test fails when the text cannot be read.
std::int64_t ValueWith(TextView text, const std::map<char16_t, std::int64_t>& set);

// The value with every letter 1: the coefficient of a summand (‹–x^2·y› gives −1).
std::int64_t CoefficientOf(TextView summand);

// The exponent written after each letter, in the order of the letters (1 where none is
// written): ‹5·x^3·(y + x^1^0)› gives 3, 1, 10.
std::vector<int> LetterExponents(TextView text);

}  // namespace kalkora::test
