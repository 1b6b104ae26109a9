/*
 * Collects the set of values each named number took, and judges those sets against ranges or
 * required values. The results are gtest assertion results whose messages name what is off. Spans,
 * AreExactly and Include all read through Of, and the last two use Without and Listed to print the
 * difference.
 */
#include "drawn_values.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace kalkora::test {
namespace {

// Prints the values in ascending order, e.g. {1, 2, 3}; an empty set gives {}.
std::string Listed(const std::set<long long>& values) {
  std::ostringstream text;
  text << "{";
  const char* separator = "";
  for (long long value : values) {
    text << separator << value;
    separator = ", ";
  }
  text << "}";
  return text.str();
}

// Both sets are sorted, as set_difference needs; e.g. {1, 2, 3} without {2} gives {1, 3}.
std::set<long long> Without(const std::set<long long>& all, const std::set<long long>& taken) {
  std::set<long long> rest;
  std::set_difference(all.begin(), all.end(), taken.begin(), taken.end(),
                      std::inserter(rest, rest.end()));
  return rest;
}

}  // namespace

std::set<long long> Range(long long low, long long high) {
  std::set<long long> values;
  for (long long value = low; value <= high; ++value) values.insert(value);
  return values;
}

// E.g. (1, 3) gives {−3, −2, −1, 1, 2, 3}; with low 0, zero occurs only once because the set drops
// the duplicate.
std::set<long long> SignedRange(long long low, long long high) {
  std::set<long long> values = Range(low, high);
  for (long long value = low; value <= high; ++value) values.insert(-value);
  return values;
}

// The transparent comparator lets the lookup use the string_view directly, so a string is built
// only the first time a name is noted.
void DrawnValues::Note(std::string_view name, long long value) {
  auto found = seen_.find(name);
  if (found == seen_.end()) found = seen_.emplace(std::string(name), std::set<long long>{}).first;
  found->second.insert(value);
}

const std::set<long long>& DrawnValues::Of(std::string_view name) const {
  // Static, so the returned reference stays valid for names that were never noted.
  static const std::set<long long> kNone;
  const auto found = seen_.find(name);
  return found == seen_.end() ? kNone : found->second;
}

::testing::AssertionResult DrawnValues::Spans(std::string_view name, long long low,
                                              long long high) const {
  const std::set<long long>& seen = Of(name);
  if (seen.empty()) return ::testing::AssertionFailure() << name << ": never noted";
  // Only the two ends are compared: noted values {2, 5, 10} pass Spans(2, 10) despite the gaps.
  if (*seen.begin() == low && *seen.rbegin() == high) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " should span " << low << " … " << high
                                       << ", but took " << *seen.begin() << " … " << *seen.rbegin();
}

::testing::AssertionResult DrawnValues::AreExactly(std::string_view name,
                                                   const std::set<long long>& values) const {
  const std::set<long long>& seen = Of(name);
  if (seen == values) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": missing " << Listed(Without(values, seen))
                                       << ", beyond the rule " << Listed(Without(seen, values));
}

::testing::AssertionResult DrawnValues::Include(std::string_view name,
                                                const std::set<long long>& values) const {
  const std::set<long long> missing = Without(values, Of(name));
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": never took " << Listed(missing);
}

}  // namespace kalkora::test
