// Whole matches on the real face tables, both sides choosing at random, run to the hand-off on
// a FakeClock; after every tick and every command the match must keep its invariants.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "faces/table_face_source.h"
#include "tests/support/match_player.h"

namespace dorimba {
namespace {

using testing::MatchPlayer;

constexpr int kMatches = 2000;

// The invariants of the match state, plus what the machine adds over it.
std::string brokenInvariant(const MatchMachine& m) {
  const MatchState& s = m.state();
  std::string why;
  // isConsistent() writes its reason into why. The checks after it add the machine's own rules,
  // and the first broken one is what gets reported.
  if (!isConsistent(s, &why)) return why;
  if (m.session().cpPitcherChangeCount < 0 || m.session().cpPitcherChangeCount > 3) return "CP changes out of 0..3";
  if (s.battingPanelVisible && s.fieldingPanelVisible) return "both strategy panels open";
  // True just when the batting panel is open in a bottom half: there it compares true with false,
  // while a closed panel compares false with false.
  if (s.battingPanelVisible != (s.battingPanelVisible && isTopHalf(s))) return "batting panel in a bottom half";
  if (s.fieldingPanelVisible && isTopHalf(s)) return "fielding panel in a top half";
  // An open panel marks a rest point, where the match waits for a command. While a CP pitcher
  // change is pending the rest rules below do not apply.
  if ((s.battingPanelVisible || s.fieldingPanelVisible) && !s.cpPitcherChangePending) {
    if (s.rollPhase != 0) return "a rest point with the batter's roll next";
    if (s.dieFace != 0) return "a rest point with a die face";
    if (s.playerFaces.visible || s.cpFaces.visible) return "a rest point with faces shown";
    if (s.rollBoxVisible || s.gaugeBoxVisible || s.requestPadVisible) return "a rest point with the roll box or gauge";
    if (m.anyTimerRunning() && !s.timers.intro) return "a rest point with a timer running";
  }
  if (s.saveItemEnabled && m.session().practice()) return "save item on in a practice match";
  return {};
}

TEST(Soak, TwoThousandWholeMatchesKeepEveryInvariantAndEndWithinNineInnings) {
  TableFaceSource faces;
  MatchPlayer player(faces);
  // The fixed seed makes the run repeatable. One generator serves all the matches, so match n
  // depends on the draws made before it and has to be replayed from match 0.
  std::mt19937 choices(20261221);
  // outcome() 0 counts as a win, 1 as a loss and anything else as a draw.
  int draws = 0, wins = 0, losses = 0, saves = 0, restores = 0, cpChanges = 0;
  for (int match = 0; match < kMatches; ++match) {
    const GameMode mode = match % 2 == 0 ? GameMode::official : GameMode::practice;
    std::string broken;
    int steps = 0;
    // Set again for each match, because it captures that round's broken and steps by reference.
    // The first fault is kept, as later ones may merely follow from it.
    player.onStep = [&] {
      ++steps;
      if (broken.empty()) broken = brokenInvariant(player.machine());
    };
    ASSERT_TRUE(player.play(mode, static_cast<unsigned>(match), choices)) << "match " << match;
    ASSERT_EQ(broken, "") << "match " << match << " after " << steps << " steps";
    const MatchMachine& m = player.machine();
    ASSERT_EQ(m.phase(), MatchPhase::handedOff) << "match " << match;
    ASSERT_LE(m.state().halfInning, 18);
    // Halves 17 and 18 are the top and bottom of the ninth. A match may stop at 17 with the bottom
    // unplayed, and a tie after 18 is left as a draw.
    ASSERT_GE(m.state().halfInning, 17) << "a match ends in the ninth";
    ASSERT_LE(m.session().cpPitcherChangeCount, 3);
    ASSERT_EQ(m.session().cpPitcherChangeCount, player.cpChangesRequested()) << "every request counted once";
    const ResultSheet& r = m.result();
    ASSERT_EQ(r.board[11], m.state().scoreboard[cell::topTotal]);
    (m.outcome() == 0 ? wins : m.outcome() == 1 ? losses : draws) += 1;
    saves += player.saves();
    restores += player.restores();
    cpChanges += m.session().cpPitcherChangeCount;
  }
  // The random players reach every ending and every road of the machine.
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
  EXPECT_GT(draws, 0);
  EXPECT_GT(saves, 0);
  EXPECT_GT(restores, 0);
  EXPECT_GT(cpChanges, 0);
}

}  // namespace
}  // namespace dorimba
