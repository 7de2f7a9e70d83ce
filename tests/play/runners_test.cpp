// The runner procedures by base state, each row held against its rule: who stands where
// afterwards, the runs, and the outs a missed bunt adds.

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

// Index 0 is the runner who starts on first, 1 on second, 2 on third, whatever the other bases
// hold: with "101" the man on third is still kRunners[2], written '3' in a row. Three different
// names let a row tell which runner ended up where.
constexpr std::array<std::string_view, 3> kRunners = {name::takesi, name::ryou, name::kappe};

// Stands for the procedure in a row, so that the tables stay plain data; the switch in ByBaseState
// turns it into the call. A new value needs a case there, or its rows would run no procedure at
// all.
enum class Proc { walk, missedBunt, sacrifice, failedBunt, single, twoBase, threeBase, homeRun, stealSafe, stealOut };

// Rows are filled by position, so a row with a banner has to spell out the numbers before it,
// while a row that ends early leaves the rest at 0 or unchanged. "1, 0, 1" reads as one run, no
// out, one RBI.
struct MoveRow {
  // Becomes the last part of the test's name, so it must be unique within its table and hold no
  // spaces or dots.
  const char* name;
  Proc proc;
  // One digit per base from first to third, '1' for occupied: "011" has runners on second and
  // third.
  const char* bases;
  // Must be three characters long, since the check reads indexes 0 to 2.
  const char* runners;  // first, second, third: '1'..'3' the runner from that base, 'B' the batter, '.' nobody
  int runs = 0;
  // Counted from none out. The failed bunt and the caught steal rows expect 0 here too: among
  // these procedures the missed bunt is the one expected to raise it.
  int outs = 0;
  // Kept apart from the runs because they differ: a walk with the bases full, a sacrifice or a
  // steal of home brings in a run with no RBI.
  int rbi = 0;
  std::string_view banner = {};  // empty: unchanged
};

class RunnerMoves : public ::testing::TestWithParam<MoveRow> {};

// Starts from a fresh fixture, fills the bases, runs one procedure and compares the state with the
// row, so rows can't influence one another.
TEST_P(RunnerMoves, ByBaseState) {
  const MoveRow& row = GetParam();
  PlayFixture f;
  f.setBases(row.bases, kRunners);
  // A marker text: a row without a banner then proves that the procedure left the banner alone,
  // which an empty start could not tell from clearing it.
  f.state.banner = "before";
  switch (row.proc) {
    case Proc::walk: naku(f.context); break;
    case Proc::missedBunt: karaburis(f.context); break;
    case Proc::sacrifice: bantseikou(f.context); break;
    case Proc::failedBunt: bants(f.context); break;
    case Proc::single: hit(f.context); break;
    case Proc::twoBase: two(f.context); break;
    case Proc::threeBase: three(f.context); break;
    case Proc::homeRun: home(f.context); break;
    case Proc::stealSafe: sseikou(f.context); break;
    case Proc::stealOut: ssipai(f.context); break;
  }
  // For "B12" first must hold the batter, second kRunners[0] and third kRunners[1]. With '.' the
  // expected name stays empty, so a runner left behind on a vacated base fails.
  for (int b = 0; b < 3; ++b) {
    const char who = row.runners[b];
    std::string expected;
    // The batter's name is read from the panel after the call, which holds as long as the
    // procedure itself doesn't bring up the next batter.
    if (who == 'B') expected = f.state.playerPanel;
    if (who >= '1' && who <= '3') expected = std::string(kRunners[who - '1']);
    EXPECT_EQ(f.state.runnerNames[b], expected) << "base " << b + 1;
  }
  EXPECT_EQ(f.state.halfInningRuns, row.runs);
  // The half's runs are the whole total here, as the row plays in the first half of a new match.
  // The cells hold text, hence the conversion.
  EXPECT_EQ(f.state.scoreboard[cell::topTotal], std::to_string(row.runs)) << "the board is refreshed";
  EXPECT_EQ(f.state.outCount, row.outs);
  // The batter of a fresh fixture is in slot 0. A row without RBI expects the text "0", not an
  // empty cell.
  EXPECT_EQ(f.state.rbiBySlot[0], std::to_string(row.rbi));
  EXPECT_EQ(f.state.banner, row.banner.empty() ? "before" : row.banner);
  refreshCountLamps(f.state);  // the at-bat resolution does it after the procedure
  std::string why;
  EXPECT_TRUE(isConsistent(f.state, &why)) << why;
}

// clang-format off
const MoveRow kWalksRows[] = {
    MoveRow{"b000", Proc::walk, "000", "B.."},
    MoveRow{"b100", Proc::walk, "100", "B1."},
    MoveRow{"b010", Proc::walk, "010", "B2."},
    MoveRow{"b001", Proc::walk, "001", "B.3"},
    MoveRow{"b110", Proc::walk, "110", "B12"},
    MoveRow{"b101", Proc::walk, "101", "B13"},
    MoveRow{"b011", Proc::walk, "011", "B23"},
    MoveRow{"b111", Proc::walk, "111", "B12", 1}};
// A walk moves just the runners who are forced. In b101 the man on first goes to second and the
// man on third stays, "B13"; in b010 nobody is forced, "B2."; in b111 the man on third is pushed
// home for one run.
INSTANTIATE_TEST_SUITE_P(Walks, RunnerMoves, ::testing::ValuesIn(kWalksRows),
    [](const auto& row) { return std::string(row.param.name); });

// The lead runner is out and those behind him move up one base: b110 loses the man from second and
// ends as ".1.", b111 loses the man from third and ends as ".12". With empty bases there is nobody
// to lose, so no out is added.
const MoveRow kMissedBuntsRows[] = {
    MoveRow{"b000_no_out", Proc::missedBunt, "000", "...", 0, 0},
    MoveRow{"b100", Proc::missedBunt, "100", "...", 0, 1},
    MoveRow{"b010", Proc::missedBunt, "010", "...", 0, 1},
    MoveRow{"b001", Proc::missedBunt, "001", "...", 0, 1},
    MoveRow{"b110", Proc::missedBunt, "110", ".1.", 0, 1},
    MoveRow{"b101", Proc::missedBunt, "101", ".1.", 0, 1},
    MoveRow{"b011", Proc::missedBunt, "011", "..2", 0, 1},
    MoveRow{"b111", Proc::missedBunt, "111", ".12", 0, 1}};
INSTANTIATE_TEST_SUITE_P(MissedBunts, RunnerMoves, ::testing::ValuesIn(kMissedBuntsRows),
    [](const auto& row) { return std::string(row.param.name); });

// Everybody on base moves up one and a man on third scores: b101 ends as ".1." with one run. The
// batter doesn't reach first, and the procedure is expected to add no out for him.
const MoveRow kSacrificesRows[] = {
    MoveRow{"b100", Proc::sacrifice, "100", ".1."},
    MoveRow{"b010", Proc::sacrifice, "010", "..2"},
    MoveRow{"b001", Proc::sacrifice, "001", "...", 1},
    MoveRow{"b110", Proc::sacrifice, "110", ".12"},
    MoveRow{"b101", Proc::sacrifice, "101", ".1.", 1},
    MoveRow{"b011", Proc::sacrifice, "011", "..2", 1},
    MoveRow{"b111", Proc::sacrifice, "111", ".12", 1}};
INSTANTIATE_TEST_SUITE_P(Sacrifices, RunnerMoves, ::testing::ValuesIn(kSacrificesRows),
    [](const auto& row) { return std::string(row.param.name); });

// With runners on, the lead runner is lost, the others move up and the batter takes first: b011
// loses the man from third and ends as "B.2". With empty bases the batter himself is gone. The
// squeeze banner belongs to the states with a man on third; b100, b010 and b110 keep the old
// banner.
const MoveRow kFailedBuntsRows[] = {
    MoveRow{"b000", Proc::failedBunt, "000", "...", 0, 0, 0, text::safetyBuntFailed},
    MoveRow{"b100", Proc::failedBunt, "100", "B.."},
    MoveRow{"b010", Proc::failedBunt, "010", "B.."},
    MoveRow{"b001", Proc::failedBunt, "001", "B..", 0, 0, 0, text::squeezeFailed},
    MoveRow{"b110", Proc::failedBunt, "110", "B1."},
    MoveRow{"b101", Proc::failedBunt, "101", "B1.", 0, 0, 0, text::squeezeFailed},
    MoveRow{"b011", Proc::failedBunt, "011", "B.2", 0, 0, 0, text::squeezeFailed},
    MoveRow{"b111", Proc::failedBunt, "111", "B12", 0, 0, 0, text::squeezeFailed}};
INSTANTIATE_TEST_SUITE_P(FailedBunts, RunnerMoves, ::testing::ValuesIn(kFailedBuntsRows),
    [](const auto& row) { return std::string(row.param.name); });

// Runners advance as many bases as the batter, and each run counts as an RBI. A double in b110
// takes the man from first to third and scores the man from second: ".B1", one run. A home run
// also scores the batter, so b111 gives four.
const MoveRow kHitsRows[] = {
    MoveRow{"single_b000", Proc::single, "000", "B.."},
    MoveRow{"single_b100", Proc::single, "100", "B1."},
    MoveRow{"single_b010", Proc::single, "010", "B.2"},
    MoveRow{"single_b001", Proc::single, "001", "B..", 1, 0, 1},
    MoveRow{"single_b110", Proc::single, "110", "B12"},
    MoveRow{"single_b101", Proc::single, "101", "B1.", 1, 0, 1},
    MoveRow{"single_b011", Proc::single, "011", "B.2", 1, 0, 1},
    MoveRow{"single_b111", Proc::single, "111", "B12", 1, 0, 1},
    MoveRow{"double_b000", Proc::twoBase, "000", ".B."},
    MoveRow{"double_b100", Proc::twoBase, "100", ".B1"},
    MoveRow{"double_b010", Proc::twoBase, "010", ".B.", 1, 0, 1},
    MoveRow{"double_b001", Proc::twoBase, "001", ".B.", 1, 0, 1},
    MoveRow{"double_b110", Proc::twoBase, "110", ".B1", 1, 0, 1},
    MoveRow{"double_b101", Proc::twoBase, "101", ".B1", 1, 0, 1},
    MoveRow{"double_b011", Proc::twoBase, "011", ".B.", 2, 0, 2},
    MoveRow{"double_b111", Proc::twoBase, "111", ".B1", 2, 0, 2},
    MoveRow{"triple_b000", Proc::threeBase, "000", "..B"},
    MoveRow{"triple_b100", Proc::threeBase, "100", "..B", 1, 0, 1},
    MoveRow{"triple_b010", Proc::threeBase, "010", "..B", 1, 0, 1},
    MoveRow{"triple_b001", Proc::threeBase, "001", "..B", 1, 0, 1},
    MoveRow{"triple_b110", Proc::threeBase, "110", "..B", 2, 0, 2},
    MoveRow{"triple_b101", Proc::threeBase, "101", "..B", 2, 0, 2},
    MoveRow{"triple_b011", Proc::threeBase, "011", "..B", 2, 0, 2},
    MoveRow{"triple_b111", Proc::threeBase, "111", "..B", 3, 0, 3},
    MoveRow{"home_run_b000", Proc::homeRun, "000", "...", 1, 0, 1},
    MoveRow{"home_run_b100", Proc::homeRun, "100", "...", 2, 0, 2},
    MoveRow{"home_run_b010", Proc::homeRun, "010", "...", 2, 0, 2},
    MoveRow{"home_run_b001", Proc::homeRun, "001", "...", 2, 0, 2},
    MoveRow{"home_run_b110", Proc::homeRun, "110", "...", 3, 0, 3},
    MoveRow{"home_run_b101", Proc::homeRun, "101", "...", 3, 0, 3},
    MoveRow{"home_run_b011", Proc::homeRun, "011", "...", 3, 0, 3},
    MoveRow{"home_run_b111", Proc::homeRun, "111", "...", 4, 0, 4}};
// Four hits share this suite, so the base state alone would give duplicate test names; the prefix
// keeps them apart.
INSTANTIATE_TEST_SUITE_P(Hits, RunnerMoves, ::testing::ValuesIn(kHitsRows),
    [](const auto& row) { return std::string(row.param.name); });

// A safe steal with a man on third scores him and leaves the others standing, as in b111, "12.".
// The exception is b101, where the man on first steals second and third stays put. When the steal
// fails in b101 that same man is lost, "..3"; in the other states the lead runner is lost and
// those behind move up.
const MoveRow kStealsRows[] = {
    MoveRow{"safe_b100", Proc::stealSafe, "100", ".1."},
    MoveRow{"safe_b010", Proc::stealSafe, "010", "..2"},
    MoveRow{"safe_b001_home", Proc::stealSafe, "001", "...", 1, 0, 0, text::homeSteal},
    MoveRow{"safe_b110_double", Proc::stealSafe, "110", ".12", 0, 0, 0, text::doubleSteal},
    MoveRow{"safe_b101", Proc::stealSafe, "101", ".13"},
    MoveRow{"safe_b011_home", Proc::stealSafe, "011", ".2.", 1, 0, 0, text::homeSteal},
    MoveRow{"safe_b111_home", Proc::stealSafe, "111", "12.", 1, 0, 0, text::homeSteal},
    MoveRow{"out_b100", Proc::stealOut, "100", "..."},
    MoveRow{"out_b010", Proc::stealOut, "010", "..."},
    MoveRow{"out_b001", Proc::stealOut, "001", "..."},
    MoveRow{"out_b110", Proc::stealOut, "110", ".1."},
    MoveRow{"out_b101", Proc::stealOut, "101", "..3"},
    MoveRow{"out_b011", Proc::stealOut, "011", "..2"},
    MoveRow{"out_b111", Proc::stealOut, "111", ".12"}};
INSTANTIATE_TEST_SUITE_P(Steals, RunnerMoves, ::testing::ValuesIn(kStealsRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(RunnerMovesAfterThreeOuts, AStealOfHomeOnTheThirdOutScoresNothingAndKeepsTheBanner) {
  PlayFixture f;
  f.setBases("111", kRunners);
  // The third out is already on the board when the steal is settled. With fewer outs the same
  // bases give a run and the home-steal banner, as safe_b111_home shows.
  f.state.outCount = 3;
  f.state.banner = std::string(text::strikeout);
  sseikou(f.context);
  EXPECT_EQ(f.state.halfInningRuns, 0);
  EXPECT_EQ(f.state.banner, text::strikeout);
  // The man from third leaves his base although his run doesn't count, so the bases end as in the
  // scoring case.
  EXPECT_EQ(baseStateText(f.state), "110");
}

// With none out the same bunt gives one out, row b100. Here the runner still disappears, but the
// count has to stop at 3.
TEST(RunnerMovesAfterThreeOuts, AMissedBuntOnTheThirdOutAddsNoFourth) {
  PlayFixture f;
  f.setBases("100", kRunners);
  f.state.outCount = 3;
  karaburis(f.context);
  EXPECT_EQ(f.state.outCount, 3);
  EXPECT_EQ(baseStateText(f.state), "000");
}

}  // namespace
}  // namespace dorimba
