/*
 * Checks the rules that tie the parts of a match state together, and the change of the CP's
 * pitcher. The consistency cases start from a state that passes, spoil one part and expect
 * isConsistent to refuse it, so a failure points to that part alone. The remaining cases compare
 * the lamps, the run counts and the pitcher's fields with values worked out by hand.
 */
#include "play/match_state.h"

#include <gtest/gtest.h>

#include "play/pitcher_change.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

TEST(MatchState, NewMatchIsConsistent) {
  const MatchState s = testing::newMatch();
  std::string why;
  EXPECT_TRUE(isConsistent(s, &why)) << why;
}

TEST(MatchState, ConsistencyCatchesAHalfMovedRunner) {
  PlayFixture f;
  f.setBases("100");
  std::string why;
  ASSERT_TRUE(isConsistent(f.state, &why)) << why;
  // The base is still taken but its picture says empty, as if a move had updated only one of the
  // two.
  f.state.runnerPictures[0] = kEmptyBasePicture;
  EXPECT_FALSE(isConsistent(f.state, &why));
  f.setBases("000");
  // The reverse case: a name on third while no base is taken.
  f.state.runnerNames[2] = "まさお";
  EXPECT_FALSE(isConsistent(f.state, &why));
}

TEST(MatchState, ConsistencyCatchesATotalThatIsNoSum) {
  MatchState s = testing::newMatch();
  s.scoreboard[cell::topInning1] = "10";
  s.scoreboard[cell::topTotal] = "9";
  EXPECT_FALSE(isConsistent(s, nullptr));
  s.scoreboard[cell::topTotal] = "10";
  EXPECT_TRUE(isConsistent(s, nullptr));
}

TEST(MatchState, CountLampsShowTwoStrikesThreeBallsAndTwoOuts) {
  using Lamps = std::array<bool, kCountLamps>;
  MatchState s = testing::newMatch();
  EXPECT_EQ(countLampsFor(s), Lamps{});
  s.strikeCount = 1;
  s.ballCount = 3;
  s.outCount = 2;
  // Lamps 0 and 1 are strikes, 2 to 4 balls, 5 and 6 outs, each group lit from its first lamp.
  EXPECT_EQ(countLampsFor(s), (Lamps{true, false, true, true, true, true, true}));
  s.strikeCount = 2;
  s.ballCount = 1;
  s.outCount = 1;
  EXPECT_EQ(countLampsFor(s), (Lamps{true, true, true, false, false, true, false}));
  s.countLamps = countLampsFor(s);
  EXPECT_TRUE(isConsistent(s, nullptr));
  s.countLamps[3] = true;
  EXPECT_FALSE(isConsistent(s, nullptr)) << "a lamp lit beyond the count";
}

TEST(MatchState, CellRunsReadsTheLeadingNumber) {
  EXPECT_EQ(cellRuns(""), 0);
  EXPECT_EQ(cellRuns("×"), 0);
  EXPECT_EQ(cellRuns("12"), 12);
}

TEST(MatchState, BoardRowTotalAddsEveryKindOfCell) {
  MatchState s = testing::newMatch();
  // Empty cells and both crosses count 0, and "2a" counts its leading 2, so the row makes 26.
  const std::array<std::string, 9> row = {"3", "", "12", "×", "x", "0", "9", "2a", ""};
  for (int i = 0; i < 9; ++i) s.scoreboard[cell::bottomInning1 + i] = row[i];
  EXPECT_EQ(boardRowTotal(s, cell::bottomInning1), 3 + 12 + 9 + 2);
}

TEST(PitcherChange, CpChangeCountsOnceAndNeverPassesThree) {
  PlayFixture f;
  f.session.cpPitcherFatigue = 90;
  f.state.cpPitcherChangePending = true;
  applyCpPitcher(f.state, f.session, 13);
  EXPECT_EQ(f.session.cpPitcherChangeCount, 1);
  EXPECT_EQ(f.session.cpPitcherFatigue, 0);
  EXPECT_EQ(f.session.cpPitcherSlot, 13);
  EXPECT_EQ(f.state.cpPitcherSlotText, "13");
  // The CP's slots start at 9, so slot 13 is entry 4 of its own line-up.
  EXPECT_EQ(f.state.cpPanel, f.state.cpLineup[4]);
  EXPECT_EQ(f.state.cpPortrait, rosterIndex(f.state.cpLineup[4]));
  EXPECT_EQ(f.state.cpCondition, "元 気 ！");
  EXPECT_FALSE(f.state.cpPitcherChangePending);
  // At the limit of three, a further change leaves the count alone.
  f.session.cpPitcherChangeCount = 3;
  applyCpPitcher(f.state, f.session, 14);
  EXPECT_EQ(f.session.cpPitcherChangeCount, 3);
}

}  // namespace
}  // namespace dorimba
