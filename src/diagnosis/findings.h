#pragma once
// What the rules of the diagnosis look at and what they find.

#include <string_view>

#include "base/text.h"
#include "diagnosis/expression_reader.h"
#include "diagnosis/expression_value.h"

namespace kalkora::diagnosis {

// One field of an answer: the learner's text and the expected one, read and valued.
struct AnswerPart {
  ReadTerm learner;
  ReadTerm expected;
  Fraction learnerValue;
  Fraction expectedValue;
};

// A diagnosis found: its code and what its hint quotes.
struct Finding {
  std::string_view code;
  Text term;             // the learner's term the hint quotes; empty where none fits
  bool factors = false;  // an order hint: the factors stand in another order, not the summands
};

// The learner's text of a node, without a leading "+" (‹–10b›, ‹7xy›).
Text QuotedText(const ReadTerm& read, const Node& node);

}  // namespace kalkora::diagnosis
