// The request gauge, the die buttons and both sides' rolls, with scripted draws.

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;
using testing::sixOf;

// A step lights the bar at the current level and then moves the level up by one. kFaceLoopEnd is 6
// here, so the first step lights bar 6 and leaves 7. At level 9 the step clears the bars and
// returns to 0 instead, and the four steps after that light bars 0 to 3.
TEST(Gauge, ARunGoesOnFromTheLevelAFillLeftAndWrapsDarkAfterBarNine) {
  PlayFixture f;
  MatchState& s = f.state;
  s.gaugeBars = {true, true, true, false, false, false, false, false, false, false};  // the last press
  s.gaugeLevel = kFaceLoopEnd;
  s.timers.gauge = true;
  gaugeStep(s);
  EXPECT_TRUE(s.gaugeBars[6]);
  EXPECT_TRUE(s.gaugeBars[0]) << "bars of the last press stay lit until the first wrap";
  EXPECT_EQ(s.gaugeLevel, 7);
  gaugeStep(s);
  gaugeStep(s);
  EXPECT_EQ(s.gaugeLevel, 9);
  gaugeStep(s);  // bar 9: all ten dark at once
  EXPECT_EQ(s.gaugeLevel, 0);
  EXPECT_EQ(s.gaugeBars, (std::array<bool, kGaugeBars>{}));
  for (int i = 0; i < 4; ++i) gaugeStep(s);
  EXPECT_EQ(s.gaugeLevel, 4);
  EXPECT_EQ(s.gaugeBars, (std::array<bool, kGaugeBars>{true, true, true, true}));
  s.timers.gauge = false;
  gaugeStep(s);
  EXPECT_EQ(s.gaugeLevel, 4) << "a stopped gauge does not move";
}

// Level 2 is planted beforehand to show that the click overwrites it: the next step lights bar 6,
// and bar 2 stays dark.
TEST(Gauge, TheFieldingClickStartsTheGaugeAtBarSixAfterTheFill) {
  PlayFixture f;
  f.goToBottom();
  f.state.gaugeLevel = 2;
  f.state.fieldingPanelVisible = true;
  f.random = ScriptedRandom{{100, 50}};  // the CP's batting strategy
  ASSERT_TRUE(clickFieldingStrategy(f.context, FieldingStrategy::aggressive));
  gaugeStep(f.state);
  EXPECT_TRUE(f.state.gaugeBars[6]);
  EXPECT_FALSE(f.state.gaugeBars[2]);
}

// The level has to survive the press, because the roll later computes its bound from it: a frozen
// level of 3 with multiplier 4 grants draws below 16. The visible pad is what lets a press
// through, so the second press returns false and the requested face remains 4.
TEST(DieButtons, APressFreezesTheGaugeAndStartsTheRoll) {
  PlayFixture f;
  MatchState& s = f.state;
  s.banner = std::string(text::curve);
  s.requestPadVisible = true;
  s.gaugeBoxVisible = true;
  s.timers.gauge = true;
  s.gaugeLevel = 3;
  ASSERT_TRUE(pressDie(s, 4));
  EXPECT_FALSE(s.timers.gauge);
  EXPECT_TRUE(s.timers.roll);
  EXPECT_FALSE(s.requestPadVisible);
  EXPECT_TRUE(s.gaugeBoxVisible);
  EXPECT_EQ(s.requestedFace, 4);
  EXPECT_EQ(s.gaugeLevel, 3);
  EXPECT_EQ(s.banner, text::curve) << "in a top half the banner keeps the pitch";
  EXPECT_FALSE(pressDie(s, 2)) << "the pad is hidden now";
  EXPECT_EQ(s.requestedFace, 4);
}

// Here the press does replace the banner. It also shows that 0 is a valid face, since faces are
// counted from 0 to 5.
TEST(DieButtons, APressInABottomHalfThrowsThePitch) {
  PlayFixture f;
  f.goToBottom();
  f.state.requestPadVisible = true;
  f.state.timers.gauge = true;
  ASSERT_TRUE(pressDie(f.state, 0));
  EXPECT_EQ(f.state.banner, text::pitcherThrew);
  EXPECT_TRUE(f.state.bannerVisible);
}

// The rule of a request by situation: the batter's or pitcher's columns, and the stealing
// runner for a steal.
struct RuleRow {
  // Becomes part of the test's name, so it must be unique among the rows and use only letters,
  // digits and underscores.
  const char* name;
  bool bottom = false;
  BattingStrategy strategy = BattingStrategy::aggressive;
  // One digit per base, first base leftmost: "101" means runners on first and third.
  const char* bases = "000";
  // Indexed by base like the digits above. A row that lists fewer than three names leaves the
  // remaining entries empty, not masao.
  std::array<std::string_view, 3> runners = {name::masao, name::masao, name::masao};
  std::string_view character;  // the player's batter, or his pitcher in a bottom half
  RequestRule rule;
};

class PlayerRoll : public ::testing::TestWithParam<RuleRow> {
 protected:
  // The requested face is 2 while the scripted uniform roll below gives 5, so the resulting face
  // tells a granted request from a refused one.
  void SetUp() override {
    const RuleRow& row = GetParam();
    if (row.bottom) f.goToBottom();
    f.setBases(row.bases, row.runners);
    f.state.battingStrategy = row.strategy;
    f.state.playerPanel = std::string(row.character);
    f.state.requestedFace = 2;
  }
  PlayFixture f;
};

TEST_P(PlayerRoll, ChoosesTheRule) {
  const RuleRow& row = GetParam();
  const RequestRule rule = row.bottom ? pitcherRequestRule(f.state, f.state.playerPanel)
                                      : batterRequestRule(f.state, f.state.playerPanel);
  EXPECT_EQ(rule, row.rule);
}

// Tries both sides of the bound at the lowest and highest gauge level. With multiplier 9 at level
// 9 the bound is 90: a draw of 89 grants the request, 90 does not. With multiplier 1 at level 0
// only a draw of 0 grants it. A flat rule keeps 5 at both levels. A granted request uses up one
// draw; the draw of six is made only after a refusal.
TEST_P(PlayerRoll, GrantsBelowTheBoundAndRollsUniformFromIt) {
  const RequestRule rule = GetParam().rule;
  for (int level : {0, 9}) {
    f.state.gaugeLevel = level;
    const int bound = rule.flat ? 5 : (level + 1) * rule.multiplier;
    f.random = ScriptedRandom{{100, bound - 1}};
    intiki(f.context);
    EXPECT_EQ(f.state.dieFace, 2) << "level " << level;
    EXPECT_TRUE(f.random.exhausted());
    f.random = ScriptedRandom{{100, bound}, {6, 5}};
    intiki(f.context);
    EXPECT_EQ(f.state.dieFace, 5) << "level " << level;
    EXPECT_TRUE(f.state.rolledDieVisible);
    EXPECT_TRUE(f.random.exhausted());
  }
}

constexpr RequestRule flat{true, 0};
// With multiplier m the bound climbs from m at level 0 to 10 * m at level 9, so k(4) runs from 4
// to 40.
constexpr RequestRule k(int m) { return {false, m}; }

// clang-format off
const RuleRow kMultipliersRows[] = {
    RuleRow{.name = "masao_batting_runner_on_third_flat", .bases = "001", .character = name::masao, .rule = flat},
    RuleRow{.name = "masao_batting_runner_on_first", .bases = "100", .character = name::masao, .rule = k(2)},
    RuleRow{.name = "kappe_batting_scoring", .bases = "010", .character = name::kappe, .rule = k(4)},
    RuleRow{.name = "kappe_batting_empty", .character = name::kappe, .rule = k(3)},
    RuleRow{.name = "hidepu_batting_scoring", .bases = "011", .character = name::hidepu, .rule = k(1)},
    RuleRow{.name = "gariben_batting_empty", .character = name::gariben, .rule = k(1)},
    RuleRow{.name = "bunt_uses_batting_columns", .strategy = BattingStrategy::bunt, .bases = "101", .character = name::yamasita, .rule = flat},
    RuleRow{.name = "kappe_pitching_runner_on_second", .bottom = true, .bases = "010", .character = name::kappe, .rule = k(9)},
    RuleRow{.name = "yuuki_pitching_empty_poor_control", .bottom = true, .character = name::yuuki, .rule = k(2)},
    RuleRow{.name = "naomi_pitching_empty", .bottom = true, .bases = "100", .character = name::naomi, .rule = k(7)},
    RuleRow{.name = "mika_pitching_scoring_flat", .bottom = true, .bases = "001", .character = name::mika, .rule = flat},
    RuleRow{.name = "steal_fast_on_first", .strategy = BattingStrategy::steal, .bases = "100", .runners = {name::daisuke}, .character = name::masao, .rule = k(7)},
    RuleRow{.name = "steal_kappe_counts_normal", .strategy = BattingStrategy::steal, .bases = "100", .runners = {name::kappe}, .character = name::masao, .rule = k(4)},
    RuleRow{.name = "steal_b101_runner_on_first_slow", .strategy = BattingStrategy::steal, .bases = "101", .runners = {name::masao, "", name::daisuke}, .character = name::kappe, .rule = k(2)},
    RuleRow{.name = "steal_b110_fast_on_second", .strategy = BattingStrategy::steal, .bases = "110", .runners = {name::masao, name::daisuke}, .character = name::kappe, .rule = k(7)},
    RuleRow{.name = "steal_b110_normal_on_second", .strategy = BattingStrategy::steal, .bases = "110", .runners = {name::daisuke, name::ryou}, .character = name::kappe, .rule = k(4)},
    RuleRow{.name = "steal_of_home_alone", .strategy = BattingStrategy::steal, .bases = "001", .runners = {"", "", name::daisuke}, .character = name::kappe, .rule = k(1)},
    RuleRow{.name = "steal_bases_loaded", .strategy = BattingStrategy::steal, .bases = "111", .runners = {name::daisuke, name::daisuke, name::daisuke}, .character = name::kappe, .rule = k(1)}};
// The steal rows pin down whose speed counts. On "101" it is the runner on first, so masao gives 2
// although daisuke stands on third; on "110" it is the one on second, 7 for daisuke and 4 for
// ryou. With "001" or "111" the multiplier is 1 even for daisuke.
INSTANTIATE_TEST_SUITE_P(Multipliers, PlayerRoll, ::testing::ValuesIn(kMultipliersRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(CpRoll, AsPitcherItRollsUniform) {
  // The match is still in its top half, where the CP pitches: a single draw of six decides the
  // face, with no request draw and no level.
  PlayFixture f;
  f.state.fieldingStrategy = FieldingStrategy::watchRunners;
  f.random = ScriptedRandom{{6, 3}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, 3);
  EXPECT_TRUE(f.state.rolledDieVisible);
  EXPECT_TRUE(f.random.exhausted());
}

struct BestFaceRow {
  const char* name;
  BattingStrategy strategy;
  // The position in this array is the die face, so the expected value below is an index into it.
  std::array<std::string_view, 6> faces;
  int face;  // with the uniform draw 1
};

class CpBestFace : public ::testing::TestWithParam<BestFaceRow> {};

TEST_P(CpBestFace, AGrantedRequestTakesTheBestFace) {
  const BestFaceRow& row = GetParam();
  PlayFixture f;
  f.goToBottom();
  f.setBases(row.strategy == BattingStrategy::steal ? "100" : "000", {name::ryou});
  f.state.battingStrategy = row.strategy;
  for (int i = 0; i < 6; ++i) f.state.cpFaces.faces[i] = std::string(row.faces[i]);
  // A first draw of 0 is below any positive bound, so the request is granted. Unlike the player's
  // roll, the uniform face is drawn even then, because it stands when the scan finds nothing
  // better.
  f.random = ScriptedRandom{{100, 0}, {10, 0}, {6, 1}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, row.face);
  EXPECT_TRUE(f.random.exhausted());
}

// clang-format off
const BestFaceRow kScanRows[] = {
    BestFaceRow{"double_beats_a_later_single", BattingStrategy::aggressive,
                {text::twoBaseHit, text::ball, text::ball, text::ball, text::ball, text::hit}, 0},
    BestFaceRow{"last_of_two_home_runs", BattingStrategy::careful,
                {text::threeBaseHit, text::homeRun, text::ball, text::ball, text::homeRun, text::ball}, 4},
    BestFaceRow{"ball_steal_beats_strike_steal", BattingStrategy::steal,
                {text::strikeStealSafe, text::strikeStealOut, text::strikeStealOut, text::ballStealSafe, text::ballStealOut, text::ballStealOut}, 3},
    BestFaceRow{"last_strike_steal", BattingStrategy::steal,
                {text::strikeStealOut, text::strikeStealSafe, text::strikeStealSafe, text::ballStealOut, text::ballStealOut, text::ballStealOut}, 2},
    BestFaceRow{"nothing_listed_keeps_the_uniform_face", BattingStrategy::aggressive,
                {text::ball, text::strike, text::cry, text::infieldFly, text::outfieldFly, text::infieldGrounder}, 1}};
// Rank goes before position: the double at face 0 beats the single at face 5. Between equals the
// later face wins, so home runs at 1 and 4 give 4. In the last row no face ranks, and the uniform
// 1 remains.
INSTANTIATE_TEST_SUITE_P(Scan, CpBestFace, ::testing::ValuesIn(kScanRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(CpRoll, TheHiddenLevelSetsTheBound) {
  PlayFixture f;
  f.goToBottom();
  f.setBatter(name::ryou);  // k = 4 with the bases empty
  f.state.battingStrategy = BattingStrategy::aggressive;
  f.state.cpFaces.faces = sixOf(text::homeRun);
  // The request draw comes before the level it is measured against. Level 9 gives a bound of (9 +
  // 1) * 4 = 40, so 39 is just granted.
  f.random = ScriptedRandom{{100, 39}, {10, 9}, {6, 2}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, 5) << "granted: the last home run";
  EXPECT_EQ(f.state.cpGaugeLevel, 9);
  f.random = ScriptedRandom{{100, 4}, {10, 0}, {6, 2}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, 2) << "4 is not below (0 + 1) * 4";
}

// Masao at bat with a runner on third gets the flat rule, so the scripts hold no draw of ten. A
// draw of 4 is below 5 and takes the last hit, face 5; a draw of 5 is refused and leaves the
// uniform face 0.
TEST(CpRoll, TheFlatRuleDrawsNoLevel) {
  PlayFixture f;
  f.goToBottom();
  f.setBatter(name::masao);
  f.setBases("001", {"", "", name::ryou});
  f.state.battingStrategy = BattingStrategy::aggressive;
  f.state.cpFaces.faces = sixOf(text::hit);
  f.random = ScriptedRandom{{100, 4}, {6, 0}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, 5);
  f.random = ScriptedRandom{{100, 5}, {6, 0}};
  cpintiki(f.context);
  EXPECT_EQ(f.state.dieFace, 0);
  EXPECT_TRUE(f.random.exhausted());
}

}  // namespace
}  // namespace dorimba
