#pragma once
// The values the numbers of a generator took over many items, by name, for the property tests
// of the drawing rules: a range must be met at both ends and nothing beyond it may occur, and
// a value a rule asks for must be among them. A test notes what it reads back from each item
// (`Note("a", a)`) and asks at the end (`EXPECT_TRUE(drawn.Spans("a", 2, 10))`).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kalkora::test {

// low … high, every integer of it.
std::set<long long> Range(long long low, long long high);

// −high … −low and low … high: a magnitude low … high with either sign.
std::set<long long> SignedRange(long long low, long long high);

class DrawnValues {
 public:
  void Note(std::string_view name, long long value);

  // The least and the greatest value noted are low and high.
  ::testing::AssertionResult Spans(std::string_view name, long long low, long long high) const;

  // The values noted are exactly these: each of them occurred, and no other.
  ::testing::AssertionResult AreExactly(std::string_view name,
                                        const std::set<long long>& values) const;

  // Every one of these values occurred (others may have too).
  ::testing::AssertionResult Include(std::string_view name,
                                     const std::set<long long>& values) const;

  // What was noted under the name (empty when nothing was).
  const std::set<long long>& Of(std::string_view name) const;

 private:
  std::map<std::string, std::set<long long>, std::less<>> seen_;
};

}  // namespace kalkora::test
