// The strategy buttons with their refusals, the start of each pitch, and the CP's batting
// strategy.

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

// One click on a strategy button. The rows name their fields, so whatever keeps its default can be
// left out.
struct ClickRow {
  const char* name;
  // Which side the player is on: false clicks a batting button in the top half, true a fielding
  // button in the bottom half.
  bool fielding = false;
  // A plain number because the two enums share the column; the fielding flag decides which one it
  // is cast to.
  int strategy;  // BattingStrategy or FieldingStrategy value
  const char* bases = "000";
  std::string_view batter = name::masao;
  std::string_view notice = {};  // empty: accepted
};

class StrategyClick : public ::testing::TestWithParam<ClickRow> {};

// A refusal must leave the whole state as it was and give one notice. An accepted click closes the
// panels, stores the strategy and goes straight on to the CP's own draws, which is why those are
// scripted beforehand.
TEST_P(StrategyClick, AcceptsOrRefusesWithANotice) {
  const ClickRow& row = GetParam();
  PlayFixture f;
  if (row.fielding) f.goToBottom();
  f.setBases(row.bases, {name::ryou, name::ryou, name::ryou});
  f.setBatter(row.batter);
  f.state.battingPanelVisible = !row.fielding;
  f.state.fieldingPanelVisible = row.fielding;
  // Switched on so that switching it off can be seen.
  f.state.saveItemEnabled = true;
  // Filling the faces then takes no draws, and the script holds just the strategy draws.
  f.faces.drawPerFace = false;
  // The CP's fielding draw, or the CP's steal and strategy draws.
  if (!row.fielding) f.random.push(row.bases == std::string_view("000") ? 2 : 3, 0);
  // With a runner on, the CP decides on a steal first. 99 is too high for one, so it goes on to
  // the batter's draw below.
  if (row.fielding && row.bases != std::string_view("000")) f.random.push(100, 99);
  // Ta plays aggressive without a draw; a value pushed for him would be left over and fail the
  // check at the end.
  if (row.fielding && row.batter != name::ta) f.random.push(100, 50);
  const MatchState before = f.state;

  const bool accepted = row.fielding ? clickFieldingStrategy(f.context, static_cast<FieldingStrategy>(row.strategy))
                                     : clickBattingStrategy(f.context, static_cast<BattingStrategy>(row.strategy));

  // Returns before the check for leftover draws: a refused click starts no pitch, so the scripted
  // ones are still there.
  if (!row.notice.empty()) {
    EXPECT_FALSE(accepted);
    EXPECT_EQ(f.messages.notices(), std::vector<std::string>{std::string(row.notice)});
    EXPECT_EQ(f.state, before) << "a refusal changes nothing";
    return;
  }
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(f.messages.notices().empty());
  EXPECT_FALSE(f.state.saveItemEnabled);
  EXPECT_FALSE(f.state.battingPanelVisible);
  EXPECT_FALSE(f.state.fieldingPanelVisible);
  if (row.fielding)
    EXPECT_EQ(static_cast<int>(f.state.fieldingStrategy), row.strategy);
  else
    EXPECT_EQ(static_cast<int>(f.state.battingStrategy), row.strategy);
  // The CP must have made each of the scripted draws, so a skipped decision fails here.
  EXPECT_TRUE(f.random.exhausted());
}

// clang-format off
const ClickRow kButtonsRows[] = {
    ClickRow{.name = "careful", .strategy = 1},
    ClickRow{.name = "aggressive_ta", .strategy = 2, .batter = name::ta},
    ClickRow{.name = "bunt", .strategy = 3, .bases = "100"},
    ClickRow{.name = "bunt_refused_for_ta", .strategy = 3, .bases = "110", .batter = name::ta, .notice = text::taCannotBunt},
    ClickRow{.name = "steal_with_third_alone", .strategy = 4, .bases = "001"},
    ClickRow{.name = "steal_refused_on_empty_bases", .strategy = 4, .notice = text::noRunners},
    ClickRow{.name = "fielding_aggressive", .fielding = true, .strategy = 1},
    ClickRow{.name = "fielding_conserve", .fielding = true, .strategy = 2},
    ClickRow{.name = "watch_runners", .fielding = true, .strategy = 3, .bases = "010"},
    ClickRow{.name = "watch_runners_refused_on_empty_bases", .fielding = true, .strategy = 3, .notice = text::noRunners}};
// The refusal of Ta's bunt is tried with runners on, so that the batter is the one possible
// reason. A steal with a man on third alone is accepted; the steal needs a runner, not a free base
// ahead of first or second.
INSTANTIATE_TEST_SUITE_P(Buttons, StrategyClick, ::testing::ValuesIn(kButtonsRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(Sakusen, TheCpDrawsItsFieldingBeforeItsPitcherFaces) {
  // With empty bases the CP picks from two fielding strategies, with a runner from three, as
  // watching runners makes no sense without one.
  for (const char* bases : {"000", "100"}) {
    PlayFixture f;
    f.setBases(bases);
    f.state.battingPanelVisible = true;
    f.state.battingButtonsLit[1] = true;  // the button under the pointer at the click
    f.faces.drawPerFace = true;
    const int n = bases == std::string_view("000") ? 2 : 3;
    // Draws count from 0 and strategies from 1, so n - 1 gives the highest choice: 2 with empty
    // bases, 3 with a runner. It is pushed ahead of the faces because the order is what this test
    // holds.
    f.random.push(n, n - 1);
    // One draw for each of the six faces.
    for (int i = 0; i < 6; ++i) f.random.push(100, 10 * i);
    ASSERT_TRUE(clickBattingStrategy(f.context, BattingStrategy::careful)) << bases;
    EXPECT_EQ(static_cast<int>(f.state.fieldingStrategy), n) << bases;
    EXPECT_EQ(f.faces.pitcherFills, 1);
    EXPECT_TRUE(f.state.cpFaces.visible);
    EXPECT_EQ(f.state.gaugeLevel, kFaceLoopEnd);
    // The CP's pitch goes straight to the roll. The gauge runs when the player has to stop the die
    // himself, as in the next test.
    EXPECT_TRUE(f.state.timers.roll);
    EXPECT_FALSE(f.state.timers.gauge);
    EXPECT_EQ(f.state.banner, text::pitcherThrew);
    EXPECT_TRUE(f.state.bannerVisible);
    EXPECT_EQ(f.state.battingButtonsLit, (std::array<bool, 4>{})) << "the buttons are back to normal";
    EXPECT_TRUE(f.random.exhausted());
  }
}

TEST(Sakusenni, ThePlayersPitcherFacesComeBeforeTheCpsBattingDraws) {
  PlayFixture f;
  f.goToBottom();
  f.setBases("100", {name::kappe});
  f.state.fieldingPanelVisible = true;
  f.faces.drawPerFace = true;
  // The six faces take their draws first, so the steal decision gets the seventh. In the other
  // order the CP would draw 0 and a face would take the 79.
  for (int i = 0; i < 6; ++i) f.random.push(100, 0);
  f.random.push(100, 79);  // カッペ steals below 80
  ASSERT_TRUE(clickFieldingStrategy(f.context, FieldingStrategy::watchRunners));
  // The man on first decides here, not the batter.
  EXPECT_EQ(f.state.battingStrategy, BattingStrategy::steal);
  EXPECT_TRUE(f.state.playerFaces.visible);
  EXPECT_TRUE(f.state.timers.gauge);
  EXPECT_TRUE(f.state.gaugeBoxVisible);
  // The gauge, its box and the pad appear together, since the player now throws by pressing.
  EXPECT_TRUE(f.state.requestPadVisible);
  EXPECT_FALSE(f.state.timers.roll);
  EXPECT_TRUE(f.random.exhausted());
}

TEST(PitcherChangeButton, OpensTheFormationWindowAndLeavesTheRestPointOpen) {
  PlayFixture f;
  f.goToBottom();
  f.state.fieldingPanelVisible = true;
  f.state.saveItemEnabled = true;
  f.changer.session = &f.session;
  clickPitcherChange(f.context);
  EXPECT_EQ(f.changer.playerChanges, 1);
  EXPECT_EQ(f.changer.modesSeen, std::vector<FormationMode>{FormationMode::playerPitcherChange});
  // An accepted strategy hides the panel and locks saving; this button does neither, so the player
  // can still pick a strategy or save afterwards.
  EXPECT_TRUE(f.state.fieldingPanelVisible);
  EXPECT_TRUE(f.state.saveItemEnabled);
}

TEST(PitcherChangeButton, TheRelieverTakesThePanelWithAFreshArm) {
  PlayFixture f;
  f.goToBottom();
  f.session.playerPitcherFatigue = 40;
  f.state.playerCondition = std::string(text::conditionTiring);
  // The choice comes first, then the slot from the formation window is applied.
  choosePlayerReliever(f.state, f.session);
  applyPlayerPitcher(f.state, f.session, 4);
  EXPECT_EQ(f.session.playerPitcherFatigue, 0);
  // The label is renewed together with the counter, without waiting for the next condition check.
  EXPECT_EQ(f.state.playerCondition, text::conditionFresh);
  EXPECT_EQ(f.session.playerPitcherSlot, 4);
  EXPECT_EQ(f.state.playerPitcherSlotText, "4");
  EXPECT_EQ(f.state.playerPanel, f.state.playerLineup[4]);
  // The portrait follows the name's place in the roster, not the slot number 4.
  EXPECT_EQ(f.state.playerPortrait, rosterIndex(f.state.playerLineup[4]));
}

// The CP's batting strategy: the steal decision by the bases and the runner, then the
// batter's odds.
struct CpRow {
  const char* name;
  const char* bases = "000";
  // By base from first to third. A row naming one runner leaves the other two names empty.
  std::array<std::string_view, 3> runners = {name::masao, name::masao, name::masao};
  std::string_view batter = name::ryou;
  int outs = 0;
  // Range and value of each draw in the order they are made; an empty list means that the CP must
  // decide without drawing.
  std::vector<ScriptedRandom::Draw> draws;
  BattingStrategy strategy;
};

class CpStrategy : public ::testing::TestWithParam<CpRow> {};

// The steal is decided first, and a yes ends the matter: such rows hold one draw, and a further
// one for the batter would find the script empty. A no leads to the batter's odds, so those rows
// hold two.
TEST_P(CpStrategy, Decides) {
  const CpRow& row = GetParam();
  PlayFixture f;
  f.goToBottom();
  f.setBases(row.bases, row.runners);
  f.setBatter(row.batter);
  f.state.outCount = row.outs;
  for (const auto& d : row.draws) f.random.push(d.n, d.value);
  cpsikou(f.context);
  EXPECT_EQ(f.state.battingStrategy, row.strategy);
  EXPECT_TRUE(f.random.exhausted());
}

using B = BattingStrategy;
// clang-format off
const CpRow kTableRows[] = {
    CpRow{.name = "empty_bases_never_steal", .draws = {{100, 9}}, .strategy = B::careful},
    CpRow{.name = "kappe_on_first_steals_below_80", .bases = "100", .runners = {name::kappe}, .draws = {{100, 79}}, .strategy = B::steal},
    CpRow{.name = "kappe_on_first_stays_at_80", .bases = "100", .runners = {name::kappe}, .draws = {{100, 80}, {100, 10}}, .strategy = B::aggressive},
    CpRow{.name = "ryou_on_first_steals_below_20", .bases = "100", .runners = {name::ryou}, .draws = {{100, 19}}, .strategy = B::steal},
    CpRow{.name = "masao_on_first_stays_at_3", .bases = "100", .runners = {name::masao}, .draws = {{100, 3}, {100, 95}}, .strategy = B::bunt},
    CpRow{.name = "b110_runner_on_second_decides_fast", .bases = "110", .runners = {name::masao, name::daisuke}, .draws = {{100, 14}}, .strategy = B::steal},
    CpRow{.name = "b110_runner_on_second_decides_normal", .bases = "110", .runners = {name::daisuke, name::ryou}, .draws = {{100, 8}, {100, 94}}, .strategy = B::aggressive},
    CpRow{.name = "b101_one_in_250", .bases = "101", .runners = {name::kappe, "", name::kappe}, .draws = {{250, 10}}, .strategy = B::steal},
    CpRow{.name = "b001_other_draws_do_not_steal", .bases = "001", .draws = {{250, 11}, {100, 0}}, .strategy = B::careful},
    CpRow{.name = "ta_plays_aggressive_without_a_draw", .batter = name::ta, .draws = {}, .strategy = B::aggressive},
    CpRow{.name = "ta_runners_may_still_steal", .bases = "100", .runners = {name::kappe}, .batter = name::ta, .draws = {{100, 0}}, .strategy = B::steal},
    CpRow{.name = "kimutake_careful_below_30", .batter = name::kimutake, .draws = {{100, 29}}, .strategy = B::careful},
    CpRow{.name = "kimutake_bunts_from_60", .batter = name::kimutake, .draws = {{100, 60}}, .strategy = B::bunt},
    CpRow{.name = "daisuke_aggressive_to_84", .batter = name::daisuke, .draws = {{100, 84}}, .strategy = B::aggressive},
    CpRow{.name = "kappe_bunts_from_85", .batter = name::kappe, .draws = {{100, 85}}, .strategy = B::bunt},
    CpRow{.name = "hiromiti_with_runner_bunts_from_10", .bases = "010", .batter = name::hiromiti, .outs = 1, .draws = {{100, 99}, {100, 10}}, .strategy = B::bunt},
    CpRow{.name = "hiromiti_with_two_outs_plays_general", .bases = "010", .batter = name::hiromiti, .outs = 2, .draws = {{100, 99}, {100, 10}}, .strategy = B::aggressive},
    CpRow{.name = "hiromiti_empty_bases_plays_general", .batter = name::hiromiti, .draws = {{100, 9}}, .strategy = B::careful}};
// Kappe on first steals at 79; at 80 he stays, and the second draw of 10 makes Ryou aggressive.
// For Ryou 9 is careful, 10 to 94 aggressive and 95 a bunt. With first and second taken the man on
// second decides, so Daisuke there steals at 14. With third taken but not second the range is 250:
// 10 steals, 11 doesn't. Hiromiti's own odds need a runner and fewer than two outs: a 10 is a bunt
// with one out and aggressive with two.
INSTANTIATE_TEST_SUITE_P(Table, CpStrategy, ::testing::ValuesIn(kTableRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

// One whole pitch of a top half, from the click to the resolution, with the draws in the
// order the procedures make them.
TEST(Pitch, ATopHalfPitchDrawsInOrder) {
  PlayFixture f;
  f.state.battingPanelVisible = true;
  // Six equal faces make the pitch a curve and the result a hit whichever face the die shows.
  f.faces.pitcherFaces = testing::sixOf(text::curve);
  f.faces.batterFaces = testing::sixOf(text::hit);
  // The first is the CP's fielding draw with empty bases, range 2. The script has to be in place
  // before the click, which already uses it.
  f.random = ScriptedRandom{{2, 1}, {6, 3}, {100, 0}};
  ASSERT_TRUE(clickBattingStrategy(f.context, BattingStrategy::aggressive));
  cpintiki(f.context);  // the CP's pitch
  // The banner passes the result from step to step, so the face is copied there before the pitch
  // is settled.
  f.state.banner = f.state.cpFaces.faces[f.state.dieFace];
  f.state.rollPhase = 1;
  battipe(f.context);
  // The price of the curve, read from the banner.
  EXPECT_EQ(f.session.cpPitcherFatigue, 2);
  // The press is made while the pad is shown and the gauge runs, so both are set by hand here.
  f.state.requestPadVisible = true;
  f.state.timers.gauge = true;
  ASSERT_TRUE(pressDie(f.state, 1));
  intiki(f.context);
  EXPECT_EQ(f.state.dieFace, 1);
  // The hit has to be in the banner before the at-bat is resolved.
  f.state.banner = f.state.playerFaces.faces[f.state.dieFace];
  dagekihantei(f.context);
  EXPECT_EQ(f.state.runnerNames[0], name::masao);
  // The batter has reached first and the next slot is up, so the resolution also moved the order
  // on.
  EXPECT_EQ(f.state.playerBattingSlot, 1);
  EXPECT_TRUE(f.random.exhausted());
  std::string why;
  EXPECT_TRUE(isConsistent(f.state, &why)) << why;
}

}  // namespace
}  // namespace dorimba
