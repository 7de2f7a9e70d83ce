#include "common/roster.h"

#include <gtest/gtest.h>

#include <string>

namespace dorimba {
namespace {

TEST(RosterIndex, EveryNameFindsItsOwnPosition) {
  for (int i = 0; i < kRosterSize; ++i) EXPECT_EQ(rosterIndex(characterRoster[i]), i) << characterRoster[i];
}

// A text that differs from a name by a blank, a character or one bit is no name.
TEST(RosterIndex, TextsThatAreNoNameFindNothing) {
  for (std::string_view n : characterRoster) {
    const std::string name(n);
    EXPECT_EQ(rosterIndex(name + " "), -1) << name;
    EXPECT_EQ(rosterIndex(name.substr(0, name.size() - 3)), -1) << name;
    std::string changedInside = name;
    changedInside[1] = static_cast<char>(changedInside[1] ^ 0x01);
    EXPECT_EQ(rosterIndex(changedInside), -1) << name;
  }
  for (std::string_view other : {"", "a", "ab", "abc", "ＣＰ", "まさおまさお"}) EXPECT_EQ(rosterIndex(other), -1) << other;
}

}  // namespace
}  // namespace dorimba
