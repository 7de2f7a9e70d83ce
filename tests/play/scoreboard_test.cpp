// The line score, the walk-off and the end of the ninth.

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

// The half-inning picks the cell: odd halves are the top row from cell 2, even ones the bottom row
// from cell 12. Half 1 therefore writes to cell 2 and half 2 to cell 12.
TEST(Kaihantei, WritesTheHalfInningsCellInRedAndTheTotals) {
  PlayFixture f;
  f.state.halfInningRuns = 2;
  kaihantei(f.context);
  EXPECT_EQ(f.state.scoreboard[2], "2");
  EXPECT_EQ(f.state.scoreboardColours[2], CellColour::red);
  EXPECT_EQ(f.state.scoreboard[cell::topTotal], "2");
  // The change of sides: "0" in the new half's cell, the finished cell no longer red.
  f.state.halfInning = 2;
  // The counter covers one half, so it has to be back at 0 before the new half's cell is written.
  f.state.halfInningRuns = 0;
  kaihantei(f.context);
  EXPECT_EQ(f.state.scoreboard[12], "0");
  EXPECT_EQ(f.state.scoreboardColours[12], CellColour::red);
  EXPECT_EQ(f.state.scoreboardColours[2], CellColour::windowText);
  EXPECT_EQ(f.state.scoreboard[cell::bottomTotal], "0");
  // Cell 2 still holds "2", so the recomputed total keeps the earlier half.
  EXPECT_EQ(f.state.scoreboard[cell::topTotal], "2");
}

TEST(Kaihantei, TotalsAreSumsOfTheCellsAsNumbers) {
  PlayFixture f;
  // The top of the ninth, written to cell 10.
  f.state.halfInning = 17;
  f.state.scoreboard[2] = "10";
  f.state.scoreboard[3] = "9";
  f.state.scoreboard[13] = "×";  // counts 0, as an empty cell does
  f.state.scoreboard[cell::topTotal] = "999";  // never incremented, always recomputed
  f.state.halfInningRuns = 1;
  kaihantei(f.context);
  EXPECT_EQ(f.state.scoreboard[10], "1");
  // 10 + 9 + 1 from cells 2, 3 and 10; the "999" has no influence.
  EXPECT_EQ(f.state.scoreboard[cell::topTotal], "20");
  EXPECT_EQ(f.state.scoreboard[cell::bottomTotal], "0");
  // Cell 19 belongs to half 16, the one just finished, and must have lost its red.
  EXPECT_EQ(f.state.scoreboardColours[19], CellColour::windowText);
}

// The CP leads 1-0 in both halves, so the inning is the single difference: half 16 plays on, half
// 18 ends at once with its own banner.
TEST(Kaihantei, ACpLeadInTheBottomOfTheNinthIsAWalkOffOnlyThen) {
  for (int half : {16, 18}) {
    PlayFixture f;
    f.state.halfInning = half;
    f.state.halfInningRuns = 1;
    kaihantei(f.context);
    EXPECT_EQ(f.state.timers.gameOver, half == 18) << half;
    EXPECT_EQ(f.state.endBanner, half == 18 ? text::walkOffBanner : text::gameOverBanner) << half;
  }
}

TEST(Syuuryou, StampsOnceAndStartsTheGameOverTimer) {
  PlayFixture f;
  syuuryou(f.context);
  EXPECT_TRUE(f.state.timers.gameOver);
  EXPECT_EQ(f.state.stepStartTime, f.clock.nowMs());
  const auto stamp = f.state.stepStartTime;
  // Time has to move, or a second stamp would equal the first and go unnoticed.
  f.clock.advance(1500);
  syuuryou(f.context);
  EXPECT_EQ(f.state.stepStartTime, stamp);
}

struct EndRow {
  const char* name;
  int halfInning;
  // Totals are text, as on the board.
  const char* playerTotal;
  const char* cpTotal;
  bool ends;
  // Whether the bottom of the ninth is marked as not played.
  bool cross;
};

class ThirdOut : public ::testing::TestWithParam<EndRow> {};

// Checks both the answer and its side effects: a match that ends has its game-over timer running,
// one that goes on does not.
TEST_P(ThirdOut, EndsTheMatchOrNot) {
  const EndRow& row = GetParam();
  PlayFixture f;
  f.state.halfInning = row.halfInning;
  f.state.outCount = 3;
  // The totals are also put in the first inning's cells, so they stay the same if they are summed
  // again.
  f.state.scoreboard[2] = row.playerTotal;
  f.state.scoreboard[12] = row.cpTotal;
  f.state.scoreboard[cell::topTotal] = row.playerTotal;
  f.state.scoreboard[cell::bottomTotal] = row.cpTotal;
  EXPECT_EQ(endsAtThirdOut(f.context), row.ends);
  EXPECT_EQ(f.state.timers.gameOver, row.ends);
  EXPECT_EQ(f.state.scoreboard[cell::bottomNinth], row.cross ? text::notPlayedCell : "");
  if (row.cross) {
    EXPECT_EQ(f.state.scoreboardColours[cell::bottomNinth], CellColour::black);
  }
  EXPECT_EQ(f.state.scoreboard[cell::bottomTotal], row.cpTotal);
  // An end at the third out keeps the ordinary banner, even when the CP wins.
  EXPECT_EQ(f.state.endBanner, text::gameOverBanner);
}

// clang-format off
const EndRow kNinthRows[] = {
    EndRow{"top_ninth_cp_ahead", 17, "9", "10", true, true},
    EndRow{"top_ninth_level", 17, "3", "3", false, false},
    EndRow{"top_ninth_player_ahead", 17, "4", "3", false, false},
    EndRow{"bottom_ninth_player_ahead", 18, "4", "3", true, false},
    EndRow{"bottom_ninth_level_is_a_draw", 18, "3", "3", true, false},
    EndRow{"top_eighth_cp_ahead_goes_on", 15, "0", "5", false, false}};
// "9" against "10" needs a comparison as numbers; as text the player would lead. A level score
// goes on after half 17 but ends as a draw after half 18.
INSTANTIATE_TEST_SUITE_P(Ninth, ThirdOut, ::testing::ValuesIn(kNinthRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

}  // namespace
}  // namespace dorimba
