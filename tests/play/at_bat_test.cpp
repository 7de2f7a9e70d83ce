// The at-bat resolution, face by face: each row is a situation, the rolled face and the whole
// expected result.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

// Runners before the play, on first, second and third.
constexpr std::array<std::string_view, 3> kRunners = {name::takesi, name::ryou, name::kappe};

// One situation and its whole expected outcome. The tables name just the fields that differ from
// the defaults, so an unnamed result field is still checked, against zero, false or empty bases.
// Designated initializers must follow the order of declaration, so moving a field here means
// reordering it in the rows that use it. The bases string has a digit for first, second and third:
// "101" puts runners on first and third.
struct Row {
  const char* name;
  // The situation.
  const char* bases = "000";
  int outs = 0;
  int strikes = 0;
  int balls = 0;
  BattingStrategy strategy = BattingStrategy::aggressive;
  bool bottom = false;
  std::string_view face;
  // The result. runners: for first, second, third, who stands there: '1', '2', '3' the runner
  // who stood on that base before, 'B' the batter, '.' nobody.
  const char* runners = "...";
  // The total after the play, not what the play added. A third out shows as 3, because the
  // resolution leaves the count of outs for the later side change to clear.
  int outsAfter = 0;
  // Zero in a row that ends the at-bat, whatever the count was before, since the next batter
  // starts afresh.
  int strikesAfter = 0;
  int ballsAfter = 0;
  int runs = 0;
  std::string_view banner = {};  // empty: the face stays
  int atBats = 0;
  int hits = 0;
  int rbi = 0;
  int homeRuns = 0;
  // Whether the at-bat is over and the order moves on. It is false when the batter stays in, as
  // after a plain strike, a steal or a pickoff.
  bool advances = false;
};

class AtBat : public ::testing::TestWithParam<Row> {};

// Builds the situation, runs dagekihantei() once and compares everything a play may touch: bases,
// count, runs, banner, figures and batting order. Checking the untouched values too catches a play
// that changes more than it should.
TEST_P(AtBat, AppliesTheFace) {
  const Row& row = GetParam();
  PlayFixture f;
  if (row.bottom) f.goToBottom(2);
  f.setBases(row.bases, kRunners);
  f.state.outCount = row.outs;
  f.state.strikeCount = row.strikes;
  f.state.ballCount = row.balls;
  // The lamps are set to the given count before the play. A face that leaves the count alone, such
  // as the safe pickoff with two balls, need not redraw them, and the consistency check at the end
  // compares lamps with count.
  refreshCountLamps(f.state);
  f.state.battingStrategy = row.strategy;
  // The rolled face goes in through the banner field, the same one in which the resolution leaves
  // its result text. The face is therefore lost once a play puts its own banner there.
  f.state.banner = std::string(row.face);
  // Batter, figure slot and batting slot are read before the play. Afterwards the order may have
  // moved on, and the same calls would then speak of the next batter.
  const std::string batter = batterName(f.state);
  const int slot = batterFigureSlot(f.state);
  const int battingSlot = row.bottom ? f.state.cpBattingSlot : f.state.playerBattingSlot;

  dagekihantei(f.context);

  const MatchState& s = f.state;
  // Turns the row's letters into names. For ".12", first base expects an empty name, second base
  // expects kRunners[0], who stood on first, and third base expects kRunners[1], who stood on
  // second. Any other character leaves the expected name empty.
  for (int b = 0; b < 3; ++b) {
    const char who = row.runners[b];
    std::string expected;
    if (who == 'B') expected = batter;
    if (who >= '1' && who <= '3') expected = std::string(kRunners[who - '1']);
    EXPECT_EQ(s.runnerNames[b], expected) << "base " << b + 1;
  }
  EXPECT_EQ(s.outCount, row.outsAfter);
  EXPECT_EQ(s.strikeCount, row.strikesAfter);
  EXPECT_EQ(s.ballCount, row.ballsAfter);
  EXPECT_EQ(s.halfInningRuns, row.runs);
  // The rows are played in the first inning: the top half by default, half-inning 2 for the
  // bottom. The inning's cell and halfInningRuns must both hold the runs of this single play.
  const int boardCell = row.bottom ? cell::bottomInning1 : cell::topInning1;
  EXPECT_EQ(cellRuns(s.scoreboard[boardCell]), row.runs);
  EXPECT_EQ(s.banner, row.banner.empty() ? row.face : row.banner);
  EXPECT_EQ(s.atBatsBySlot[slot], std::to_string(row.atBats));
  EXPECT_EQ(s.hitsBySlot[slot], std::to_string(row.hits));
  EXPECT_EQ(s.rbiBySlot[slot], std::to_string(row.rbi));
  EXPECT_EQ(s.homeRunsBySlot[slot], std::to_string(row.homeRuns));
  const int nextSlot = row.bottom ? s.cpBattingSlot : s.playerBattingSlot;
  // Plain slot + 1 is enough here, as the rows do not start from the ninth batter; the wrap to
  // zero has its own test below.
  EXPECT_EQ(nextSlot, row.advances ? battingSlot + 1 : battingSlot);
  std::string why;
  EXPECT_TRUE(isConsistent(s, &why)) << why;  // also: the lamps show the count
  // In the first inning no run can end the match, not even the three of home_run_bottom_b101,
  // where the side batting last takes the lead.
  EXPECT_FALSE(s.timers.gameOver);
}

// The names must be unique within a table and made of letters, digits and underscores, or
// GoogleTest refuses them.
const auto rowName = [](const auto& row) { return std::string(row.param.name); };

// clang-format off
const Row kGroundersRows[] = {
    Row{.name = "b111_none_out_home_double_play", .bases = "111", .face = text::infieldGrounder,
        .runners = ".12", .outsAfter = 2, .banner = text::homeDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "b101_double_play_runner_on_third_stays", .bases = "101", .outs = 1, .face = text::infieldGrounder,
        .runners = "..3", .outsAfter = 3, .banner = text::doublePlay, .atBats = 1, .advances = true},
    Row{.name = "b110_double_play_second_to_third", .bases = "110", .face = text::infieldGrounder,
        .runners = "..2", .outsAfter = 2, .banner = text::doublePlay, .atBats = 1, .advances = true},
    Row{.name = "b100_double_play", .bases = "100", .strikes = 2, .balls = 1, .face = text::infieldGrounder,
        .runners = "...", .outsAfter = 2, .banner = text::doublePlay, .atBats = 1, .advances = true},
    Row{.name = "b010_one_out_runner_stays", .bases = "010", .face = text::infieldGrounder,
        .runners = ".2.", .outsAfter = 1, .atBats = 1, .advances = true},
    Row{.name = "b011_one_out_runners_stay", .bases = "011", .outs = 1, .face = text::infieldGrounder,
        .runners = ".23", .outsAfter = 2, .atBats = 1, .advances = true},
    Row{.name = "b111_two_outs_third_out_no_run", .bases = "111", .outs = 2, .face = text::infieldGrounder,
        .runners = "123", .outsAfter = 3, .atBats = 1, .advances = true},
    Row{.name = "b000_bottom_half", .bottom = true, .face = text::infieldGrounder,
        .runners = "...", .outsAfter = 1, .atBats = 1, .advances = true}};
// In these rows a runner on first with fewer than two outs turns the grounder into a double play:
// 0 outs become 2, and 1 becomes 3. With the bases loaded the runner from third is put out at home
// and the other two move up, giving ".12". With first base empty, the batter alone is out and the
// runners stay. With two outs the batter is the third out, so "111" stays "123" and no run counts.
INSTANTIATE_TEST_SUITE_P(Grounders, AtBat, ::testing::ValuesIn(kGroundersRows),
    rowName);

// An outfield fly brings the runner home from third as long as the catch is not the third out.
// From "111" with one out, the outs go to 2, one run and one RBI are booked, and the runners on
// first and second stay. With two outs the half is over first, so the runner is still on third and
// no run is scored. The batter is charged an at-bat even when the fly drives in a run.
const Row kFliesRows[] = {
    Row{.name = "infield_fly_runners_stay", .bases = "110", .strikes = 1, .face = text::infieldFly,
        .runners = "12.", .outsAfter = 1, .atBats = 1, .advances = true},
    Row{.name = "outfield_fly_tag_up", .bases = "001", .face = text::outfieldFly,
        .runners = "...", .outsAfter = 1, .runs = 1, .banner = text::tagUp, .atBats = 1, .rbi = 1, .advances = true},
    Row{.name = "outfield_fly_tag_up_leaves_first_and_second", .bases = "111", .outs = 1, .face = text::outfieldFly,
        .runners = "12.", .outsAfter = 2, .runs = 1, .banner = text::tagUp, .atBats = 1, .rbi = 1, .advances = true},
    Row{.name = "outfield_fly_third_out_no_tag_up", .bases = "001", .outs = 2, .face = text::outfieldFly,
        .runners = "..3", .outsAfter = 3, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b111", .bases = "111", .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = ".12", .outsAfter = 2, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b101", .bases = "101", .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "..3", .outsAfter = 2, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b110", .bases = "110", .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "..2", .outsAfter = 2, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b010", .bases = "010", .outs = 1, .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "...", .outsAfter = 3, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b100", .bases = "100", .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "...", .outsAfter = 2, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b001", .bases = "001", .outs = 1, .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "...", .outsAfter = 3, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_b011_runner_on_third_out", .bases = "011", .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "..2", .outsAfter = 2, .banner = text::buntPopUpDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "bunt_pop_up_as_third_out_is_plain", .bases = "100", .outs = 2, .strategy = BattingStrategy::bunt, .face = text::infieldFly,
        .runners = "1..", .outsAfter = 3, .atBats = 1, .advances = true}};
// The bunt strategy makes an infield fly cost a runner as well as the batter. A lone runner is the
// one put out. In "111" and "011" it is the runner on third, and those behind him move up one
// base. In "101" and "110" it is the runner on first: the one on third stays, the one on second
// goes to third. With two outs the catch alone ends the half, so the outs stop at 3, the runner
// stays and the face keeps its place in the banner.
INSTANTIATE_TEST_SUITE_P(Flies, AtBat, ::testing::ValuesIn(kFliesRows),
    rowName);

// A third strike charges an at-bat and clears the balls too, while a walk charges none. On a walk
// a runner moves only when pushed from behind: "101" becomes "B13", as the runner on third has an
// empty base behind him, and "010" becomes "B2.". Loaded bases push in one run, which counts for
// the team but gives the batter no RBI.
const Row kStrikesAndBallsRows[] = {
    Row{.name = "strike", .strikes = 1, .face = text::strike, .strikesAfter = 2},
    Row{.name = "third_swinging_strike", .bases = "100", .strikes = 2, .balls = 3, .face = text::swingAndMiss,
        .runners = "1..", .outsAfter = 1, .banner = text::strikeout, .atBats = 1, .advances = true},
    Row{.name = "ball", .balls = 2, .face = text::ball, .ballsAfter = 3},
    Row{.name = "walk_b101_loads_the_bases", .bases = "101", .strikes = 1, .balls = 3, .face = text::ball,
        .runners = "B13", .banner = text::walk, .advances = true},
    Row{.name = "walk_b010_runner_stays", .bases = "010", .balls = 3, .face = text::ball,
        .runners = "B2.", .banner = text::walk, .advances = true},
    Row{.name = "walk_b111_forces_a_run_without_rbi", .bases = "111", .balls = 3, .face = text::ball,
        .runners = "B12", .runs = 1, .banner = text::walk, .advances = true},
    Row{.name = "cry_b111", .bases = "111", .strikes = 2, .face = text::cry,
        .runners = "B12", .runs = 1, .banner = text::dontMakeHimCry, .advances = true},
    Row{.name = "cry_b000", .face = text::cry,
        .runners = "B..", .banner = text::dontMakeHimCry, .advances = true}};
// The cry face works as a walk at any count: in cry_b111 the batter takes first with no balls
// against him, the two strikes are cleared and a run is forced in. Only its banner differs from
// that of ball four.
INSTANTIATE_TEST_SUITE_P(StrikesAndBalls, AtBat, ::testing::ValuesIn(kStrikesAndBallsRows),
    rowName);

// Runners advance by as many bases as the hit is worth. On a single "010" becomes "B.2". On a
// double the runner from first stops at third while those from second and third score, so "111"
// gives two runs and ".B1". A triple clears the bases, and a home run adds the batter himself:
// "101" gives three runs. In these rows the RBI equal the runs.
const Row kHitsRows[] = {
    Row{.name = "single_b000", .face = text::hit, .runners = "B..", .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "single_b010", .bases = "010", .face = text::hit, .runners = "B.2", .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "single_b101", .bases = "101", .face = text::hit, .runners = "B1.", .runs = 1, .atBats = 1, .hits = 1, .rbi = 1, .advances = true},
    Row{.name = "single_b111", .bases = "111", .strikes = 2, .face = text::hit, .runners = "B12", .runs = 1, .atBats = 1, .hits = 1, .rbi = 1, .advances = true},
    Row{.name = "double_b100_no_run", .bases = "100", .face = text::twoBaseHit, .runners = ".B1", .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "double_b011", .bases = "011", .face = text::twoBaseHit, .runners = ".B.", .runs = 2, .atBats = 1, .hits = 1, .rbi = 2, .advances = true},
    Row{.name = "double_b111", .bases = "111", .face = text::twoBaseHit, .runners = ".B1", .runs = 2, .atBats = 1, .hits = 1, .rbi = 2, .advances = true},
    Row{.name = "triple_b000", .face = text::threeBaseHit, .runners = "..B", .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "triple_b110", .bases = "110", .face = text::threeBaseHit, .runners = "..B", .runs = 2, .atBats = 1, .hits = 1, .rbi = 2, .advances = true},
    Row{.name = "home_run_b000", .face = text::homeRun, .runs = 1, .atBats = 1, .hits = 1, .rbi = 1, .homeRuns = 1, .advances = true},
    Row{.name = "home_run_b111", .bases = "111", .face = text::homeRun, .runs = 4, .atBats = 1, .hits = 1, .rbi = 4, .homeRuns = 1, .advances = true},
    Row{.name = "home_run_bottom_b101", .bases = "101", .bottom = true, .face = text::homeRun, .runs = 3, .atBats = 1, .hits = 1, .rbi = 3, .homeRuns = 1, .advances = true}};
INSTANTIATE_TEST_SUITE_P(Hits, AtBat, ::testing::ValuesIn(kHitsRows),
    rowName);

// A successful bunt with runners on and fewer than two outs trades the batter for a base: "110"
// becomes ".12" with one out more and no hit, and a runner on third scores with an RBI. With two
// outs that trade would end the half, so the batter is safe instead and gets a hit: "101" becomes
// "B1." with one run and the outs still at 2. With empty bases he is safe as well. A foul counts
// as a strike even when it is the third, which makes it a strikeout.
const Row kBuntsRows[] = {
    Row{.name = "safety_bunt_b000", .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = "B..", .banner = text::safetyBuntNoRunners, .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "squeeze_b001_one_out", .bases = "001", .outs = 1, .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = "...", .outsAfter = 2, .runs = 1, .banner = text::squeeze, .atBats = 1, .rbi = 1, .advances = true},
    Row{.name = "squeeze_b111", .bases = "111", .strikes = 1, .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = ".12", .outsAfter = 1, .runs = 1, .banner = text::squeeze, .atBats = 1, .rbi = 1, .advances = true},
    Row{.name = "safety_squeeze_b101_two_outs", .bases = "101", .outs = 2, .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = "B1.", .outsAfter = 2, .runs = 1, .banner = text::safetySqueeze, .atBats = 1, .hits = 1, .rbi = 1, .advances = true},
    Row{.name = "sacrifice_b110", .bases = "110", .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = ".12", .outsAfter = 1, .banner = text::sacrificeBunt, .atBats = 1, .advances = true},
    Row{.name = "safety_bunt_b100_two_outs", .bases = "100", .outs = 2, .strategy = BattingStrategy::bunt, .face = text::buntSuccess,
        .runners = "B1.", .outsAfter = 2, .banner = text::safetyBunt, .atBats = 1, .hits = 1, .advances = true},
    Row{.name = "foul_bunt", .bases = "100", .strikes = 1, .strategy = BattingStrategy::bunt, .face = text::foul,
        .runners = "1..", .strikesAfter = 2},
    Row{.name = "foul_bunt_third_strike", .bases = "100", .strikes = 2, .strategy = BattingStrategy::bunt, .face = text::foul,
        .runners = "1..", .outsAfter = 1, .banner = text::threeBuntStrikeout, .atBats = 1, .advances = true},
    Row{.name = "failed_bunt_b000", .strategy = BattingStrategy::bunt, .face = text::buntFailure,
        .outsAfter = 1, .banner = text::safetyBuntFailed, .atBats = 1, .advances = true},
    Row{.name = "failed_bunt_b110", .bases = "110", .strategy = BattingStrategy::bunt, .face = text::buntFailure,
        .runners = "B1.", .outsAfter = 1, .atBats = 1, .advances = true},
    Row{.name = "failed_bunt_b001_squeeze_failed", .bases = "001", .strategy = BattingStrategy::bunt, .face = text::buntFailure,
        .runners = "B..", .outsAfter = 1, .banner = text::squeezeFailed, .atBats = 1, .advances = true},
    Row{.name = "failed_bunt_b011", .bases = "011", .strategy = BattingStrategy::bunt, .face = text::buntFailure,
        .runners = "B.2", .outsAfter = 1, .banner = text::squeezeFailed, .atBats = 1, .advances = true},
    Row{.name = "failed_bunt_third_out_runners_stay", .bases = "011", .outs = 2, .strategy = BattingStrategy::bunt, .face = text::buntFailure,
        .runners = ".23", .outsAfter = 3, .atBats = 1, .advances = true},
    Row{.name = "missed_bunt_b100", .bases = "100", .strikes = 1, .strategy = BattingStrategy::bunt, .face = text::buntMissed,
        .runners = "...", .outsAfter = 1, .strikesAfter = 2, .banner = text::missedBunt},
    Row{.name = "missed_bunt_b101", .bases = "101", .strategy = BattingStrategy::bunt, .face = text::buntMissed,
        .runners = ".1.", .outsAfter = 1, .strikesAfter = 1, .banner = text::missedBunt},
    Row{.name = "missed_bunt_third_strike_double_play", .bases = "111", .strikes = 2, .strategy = BattingStrategy::bunt, .face = text::buntMissed,
        .runners = ".12", .outsAfter = 2, .banner = text::strikeoutDoublePlay, .atBats = 1, .advances = true},
    Row{.name = "missed_bunt_third_strike_third_out", .bases = "011", .outs = 2, .strikes = 2, .strategy = BattingStrategy::bunt, .face = text::buntMissed,
        .runners = "..2", .outsAfter = 3, .banner = text::strikeout, .atBats = 1, .advances = true}};
// On a failed bunt the lead runner is out, the batter takes first and the others move up: "011"
// becomes "B.2". When that is the third out nobody moves. A missed bunt adds a strike and puts out
// the lead runner, but the batter stays in, so "100" with one strike ends at one out and two
// strikes. If it is also the third strike, two outs are booked from none. With two outs already it
// is a plain strikeout, yet the bases still shift from "011" to "..2".
INSTANTIATE_TEST_SUITE_P(Bunts, AtBat, ::testing::ValuesIn(kBuntsRows),
    rowName);

// The pitch is counted first and the steal second. Ball four turns either steal face into a walk
// with no runner out. A third strike still lets the runner reach his base unless it is the third
// out: then the runner from third leaves the bases but no run is scored. When the runner on third
// goes home, those behind him stay, so "111" becomes "12." with one run and no RBI. From "101" the
// runner on first goes and third holds.
const Row kStealsRows[] = {
    Row{.name = "strike_steal_b100", .bases = "100", .strategy = BattingStrategy::steal, .face = text::strikeStealSafe,
        .runners = ".1.", .strikesAfter = 1, .banner = text::bannerStrikeStealSafe},
    Row{.name = "strike_double_steal_b110", .bases = "110", .strategy = BattingStrategy::steal, .face = text::strikeStealSafe,
        .runners = ".12", .strikesAfter = 1, .banner = text::doubleSteal},
    Row{.name = "strike_steal_b101_third_holds", .bases = "101", .strategy = BattingStrategy::steal, .face = text::strikeStealSafe,
        .runners = ".13", .strikesAfter = 1, .banner = text::bannerStrikeStealSafe},
    Row{.name = "strike_steal_third_strike_not_third_out", .bases = "010", .strikes = 2, .strategy = BattingStrategy::steal, .face = text::strikeStealSafe,
        .runners = "..2", .outsAfter = 1, .banner = text::strikeoutStealSafe, .atBats = 1, .advances = true},
    Row{.name = "strike_steal_of_home_on_the_third_out_scores_nothing", .bases = "011", .outs = 2, .strikes = 2, .strategy = BattingStrategy::steal, .face = text::strikeStealSafe,
        .runners = ".2.", .outsAfter = 3, .banner = text::strikeout, .atBats = 1, .advances = true},
    Row{.name = "ball_steal_of_home_b111", .bases = "111", .strategy = BattingStrategy::steal, .face = text::ballStealSafe,
        .runners = "12.", .ballsAfter = 1, .runs = 1, .banner = text::homeSteal},
    Row{.name = "ball_steal_of_home_b011_second_stays", .bases = "011", .balls = 1, .strategy = BattingStrategy::steal, .face = text::ballStealSafe,
        .runners = ".2.", .ballsAfter = 2, .runs = 1, .banner = text::homeSteal},
    Row{.name = "ball_steal_b100", .bases = "100", .strategy = BattingStrategy::steal, .face = text::ballStealSafe,
        .runners = ".1.", .ballsAfter = 1, .banner = text::bannerBallStealSafe},
    Row{.name = "ball_four_with_steal_is_a_walk", .bases = "100", .balls = 3, .strategy = BattingStrategy::steal, .face = text::ballStealSafe,
        .runners = "B1.", .banner = text::walk, .advances = true},
    Row{.name = "ball_four_with_failed_steal_is_a_walk", .bases = "010", .balls = 3, .strategy = BattingStrategy::steal, .face = text::ballStealOut,
        .runners = "B2.", .banner = text::walk, .advances = true},
    Row{.name = "strike_caught_b100", .bases = "100", .strategy = BattingStrategy::steal, .face = text::strikeStealOut,
        .runners = "...", .outsAfter = 1, .strikesAfter = 1, .banner = text::bannerStrikeStealOut},
    Row{.name = "strike_caught_third_strike_none_out", .bases = "100", .strikes = 2, .strategy = BattingStrategy::steal, .face = text::strikeStealOut,
        .runners = "...", .outsAfter = 2, .banner = text::strikeoutStealOut, .atBats = 1, .advances = true},
    Row{.name = "strike_caught_third_strike_two_outs_stops_at_three", .bases = "100", .outs = 2, .strikes = 2, .strategy = BattingStrategy::steal, .face = text::strikeStealOut,
        .runners = "...", .outsAfter = 3, .banner = text::strikeoutStealOut, .atBats = 1, .advances = true},
    Row{.name = "ball_caught_b111", .bases = "111", .strategy = BattingStrategy::steal, .face = text::ballStealOut,
        .runners = ".12", .outsAfter = 1, .ballsAfter = 1, .banner = text::bannerBallStealOut},
    Row{.name = "ball_caught_b101_third_stays", .bases = "101", .strategy = BattingStrategy::steal, .face = text::ballStealOut,
        .runners = "..3", .outsAfter = 1, .ballsAfter = 1, .banner = text::bannerBallStealOut},
    Row{.name = "ball_caught_double_steal_b110", .bases = "110", .strategy = BattingStrategy::steal, .face = text::ballStealOut,
        .runners = ".1.", .outsAfter = 1, .ballsAfter = 1, .banner = text::bannerBallStealOut}};
// In the caught rows the strike or ball still counts. From "111" and "110" the lead runner is out
// and the others move up, giving ".12" and ".1."; from "101" the runner on first is out and third
// stays. Together with a third strike the play is worth two outs, 0 becoming 2, but with two outs
// it stops at 3 and does not reach 4.
INSTANTIATE_TEST_SUITE_P(Steals, AtBat, ::testing::ValuesIn(kStealsRows),
    rowName);

// A pickoff comes before the pitch, so the count, the figures and the batting order stay as they
// were. On an out just the named base is emptied and the outs go up by one; the other runner
// holds. The face itself serves as the banner.
const Row kPickoffsRows[] = {
    Row{.name = "out_at_first_keeps_the_count", .bases = "100", .strikes = 2, .balls = 1, .face = text::firstBaseOut,
        .runners = "...", .outsAfter = 1, .strikesAfter = 2, .ballsAfter = 1},
    Row{.name = "out_at_third_third_out", .bases = "011", .outs = 2, .face = text::thirdBaseOut,
        .runners = ".2.", .outsAfter = 3},
    Row{.name = "out_at_second", .bases = "110", .face = text::secondBaseOut, .runners = "1..", .outsAfter = 1},
    Row{.name = "safe_at_second_changes_nothing", .bases = "010", .balls = 2, .face = text::secondBaseSafe,
        .runners = ".2.", .ballsAfter = 2}};
INSTANTIATE_TEST_SUITE_P(Pickoffs, AtBat, ::testing::ValuesIn(kPickoffsRows),
    rowName);
// clang-format on

TEST(AtBatOrder, TheOrderWrapsAfterTheNinthBatter) {
  PlayFixture f;
  f.state.playerBattingSlot = 8;
  // The shown batter is set together with the slot, so that the name and the figures belong to the
  // same player.
  f.setBatter(f.state.playerLineup[8]);
  f.state.banner = std::string(text::infieldGrounder);
  dagekihantei(f.context);
  // Slot 8 is the last of nine, so 8 + 1 wraps to 0. The at-bat is booked to slot 8, before the
  // order moves.
  EXPECT_EQ(f.state.playerBattingSlot, 0);
  EXPECT_EQ(f.state.atBatsBySlot[8], "1");
}

TEST(AtBatFigures, TheCpBattersFiguresGoToItsSlotPlusNine) {
  PlayFixture f;
  // Slot 3 of the CP's side is entry 3 + 9 = 12 of the figure lists. Entry 3 belongs to the
  // player's fourth batter and has to stay at "0". The two orders are separate as well: the CP's
  // moves to 4 while the player's remains at 0.
  f.state.cpBattingSlot = 3;
  f.goToBottom(2);
  f.setBases("001", kRunners);
  f.state.banner = std::string(text::hit);
  dagekihantei(f.context);
  EXPECT_EQ(f.state.rbiBySlot[12], "1");
  EXPECT_EQ(f.state.hitsBySlot[12], "1");
  EXPECT_EQ(f.state.rbiBySlot[3], "0");
  EXPECT_EQ(f.state.cpBattingSlot, 4);
  EXPECT_EQ(f.state.playerBattingSlot, 0);
}

TEST(AtBatFigures, FiguresAddAsNumbers) {
  PlayFixture f;
  // The figures are held as text and must be read as numbers before the addition: "9" and 1 give
  // "10", not "91". The home run with empty bases adds one to each of the three.
  f.state.atBatsBySlot[0] = "9";
  f.state.hitsBySlot[0] = "9";
  f.state.rbiBySlot[0] = "19";
  f.state.banner = std::string(text::homeRun);
  dagekihantei(f.context);
  EXPECT_EQ(f.state.atBatsBySlot[0], "10");
  EXPECT_EQ(f.state.hitsBySlot[0], "10");
  EXPECT_EQ(f.state.rbiBySlot[0], "20");
}

TEST(AtBatWalkOff, ABasesLoadedWalkInTheNinthEndsTheMatchAndStillCompletes) {
  PlayFixture f;
  // Half-inning 18 is the bottom of the ninth. At 3 to 3 the forced run makes it 4 to 3, and the
  // side batting last can no longer be caught.
  f.goToBottom(18);
  f.state.scoreboard[cell::topInning1] = "3";
  f.state.scoreboard[cell::bottomInning1] = "3";
  f.state.scoreboard[cell::topTotal] = "3";
  f.state.scoreboard[cell::bottomTotal] = "3";
  f.setBases("111", kRunners);
  f.state.ballCount = 3;
  f.state.banner = std::string(text::ball);
  dagekihantei(f.context);
  // The end of the match is started by switching on the gameOver timer and stamping its start from
  // the clock. The play is still carried through: the walk banner, the cleared count and the move
  // from slot 0 to 1 all follow, so the state stays whole while the timer runs.
  EXPECT_TRUE(f.state.timers.gameOver);
  EXPECT_EQ(f.state.stepStartTime, f.clock.nowMs());
  EXPECT_EQ(f.state.endBanner, text::walkOffBanner);
  EXPECT_EQ(f.state.scoreboard[cell::bottomTotal], "4");
  EXPECT_EQ(f.state.banner, text::walk);
  EXPECT_EQ(f.state.ballCount, 0);
  EXPECT_EQ(f.state.cpBattingSlot, 1);
  EXPECT_FALSE(f.state.countLamps[4]);
}

TEST(AtBatWalkOff, ARunThatOnlyTiesGoesOn) {
  PlayFixture f;
  f.goToBottom(18);
  f.state.scoreboard[cell::topInning1] = "1";
  f.state.scoreboard[cell::topTotal] = "1";
  f.setBases("001", kRunners);
  // The single brings the runner home from third for 1 to 1, which is no lead, so no timer starts
  // and the end banner keeps its ordinary text.
  f.state.banner = std::string(text::hit);
  dagekihantei(f.context);
  EXPECT_FALSE(f.state.timers.gameOver);
  EXPECT_EQ(f.state.endBanner, text::gameOverBanner);
  // The second play builds on the state left by the first: the batter who singled is on first, so
  // the home run brings two more in and 1 becomes 3.
  f.state.banner = std::string(text::homeRun);
  dagekihantei(f.context);
  EXPECT_TRUE(f.state.timers.gameOver);
  EXPECT_EQ(f.state.scoreboard[cell::bottomTotal], "3");
}

}  // namespace
}  // namespace dorimba
