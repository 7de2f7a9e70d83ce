// Pitch costs, the condition thresholds and the CP's change of a tired pitcher.

#include <gtest/gtest.h>

#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

// The fatigue counters grow by these amounts, so a change here shifts how many pitches a pitcher
// lasts before his condition drops.
TEST(Stamina, EachPitchHasItsCost) {
  EXPECT_EQ(pitchCost(text::fastball), 3);
  EXPECT_EQ(pitchCost(text::fork), 4);
  EXPECT_EQ(pitchCost(text::curve), 2);
  EXPECT_EQ(pitchCost(text::shoot), 2);
  EXPECT_EQ(pitchCost(text::pickoffThrow), 2);
  EXPECT_EQ(pitchCost(text::straight), 1);
  EXPECT_EQ(pitchCost(text::wastePitch), 1);
}

// One point on a pitcher's fatigue scale and the word expected there.
struct ThresholdRow {
  const char* name;
  std::string_view pitcher;
  int fatigue;
  std::string_view word;
};

class Condition : public ::testing::TestWithParam<ThresholdRow> {};

// The word depends on the pitcher as well as the number: at 31 Masao is exhausted, while at 35
// Yuuki is still fresh.
TEST_P(Condition, FollowsThePitchersThresholds) {
  EXPECT_EQ(conditionWord(GetParam().pitcher, GetParam().fatigue), GetParam().word);
}

// clang-format off
const ThresholdRow kThresholdsRows[] = {
    ThresholdRow{"masao_20", name::masao, 20, text::conditionFresh},
    ThresholdRow{"masao_30", name::masao, 30, text::conditionTiring},
    ThresholdRow{"masao_31", name::masao, 31, text::conditionExhausted},
    ThresholdRow{"takesi_21", name::takesi, 21, text::conditionTiring},
    ThresholdRow{"gariben_60", name::gariben, 60, text::conditionFresh},
    ThresholdRow{"gariben_61", name::gariben, 61, text::conditionTiring},
    ThresholdRow{"kappe_80", name::kappe, 80, text::conditionTiring},
    ThresholdRow{"sinpei_81", name::sinpei, 81, text::conditionExhausted},
    ThresholdRow{"yuuki_35", name::yuuki, 35, text::conditionFresh},
    ThresholdRow{"yuuki_36", name::yuuki, 36, text::conditionTiring},
    ThresholdRow{"naomi_51", name::naomi, 51, text::conditionExhausted}};
// Limits belong to the better condition. Gariben is fresh at 60 and tiring at 61; Masao is tiring
// at 30 and exhausted at 31.
INSTANTIATE_TEST_SUITE_P(Thresholds, Condition, ::testing::ValuesIn(kThresholdsRows),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(Stamina, ThePitchChargesTheFieldingSide) {
  PlayFixture f;
  // The banner is the input: the pitch is read from its text, so it must be set before the charge.
  f.state.banner = std::string(text::fastball);
  tairyokutuika(f.context);
  EXPECT_EQ(f.session.cpPitcherFatigue, 3);
  // After the change of sides the player's pitcher throws. The fork's 4 goes to his counter and
  // the CP's stays at 3.
  f.goToBottom();
  f.state.banner = std::string(text::fork);
  tairyokutuika(f.context);
  EXPECT_EQ(f.session.playerPitcherFatigue, 4);
  EXPECT_EQ(f.session.cpPitcherFatigue, 3);
}

TEST(Stamina, AnExhaustedCpPitcherIsChangedOnceWhileTheChangeIsPending) {
  PlayFixture f;
  f.changer.session = &f.session;
  f.setPitcher(name::masao);
  // One above Masao's limit of 30 for tiring.
  f.session.cpPitcherFatigue = 31;
  tairyokuhantei(f.context);
  EXPECT_EQ(f.state.cpCondition, text::conditionExhausted);
  EXPECT_EQ(f.changer.cpChanges, 1);
  EXPECT_EQ(f.changer.modesSeen, std::vector<FormationMode>{FormationMode::cpPitcherChange});
  // This flag holds back a second request while the first window is open, although the pitcher is
  // still exhausted.
  EXPECT_TRUE(f.state.cpPitcherChangePending);
  tairyokuhantei(f.context);  // the pause step's check while the window is still open
  EXPECT_EQ(f.changer.cpChanges, 1);

  // Completes the change: the count goes up, and the next check finds a fresh pitcher and asks for
  // nothing.
  applyCpPitcher(f.state, f.session, 12);
  EXPECT_EQ(f.session.cpPitcherChangeCount, 1);
  tairyokuhantei(f.context);
  EXPECT_EQ(f.state.cpCondition, text::conditionFresh);
  EXPECT_EQ(f.changer.cpChanges, 1);
}

TEST(Stamina, AfterThreeChangesTheCpKeepsItsTiredPitcher) {
  PlayFixture f;
  // Three changes are the limit. The condition is still shown as exhausted, but no window opens.
  f.session.cpPitcherChangeCount = 3;
  f.session.cpPitcherFatigue = 100;
  tairyokuhantei(f.context);
  EXPECT_EQ(f.state.cpCondition, text::conditionExhausted);
  EXPECT_EQ(f.changer.cpChanges, 0);
}

TEST(Stamina, ThePlayersPitcherIsNeverChangedForHim) {
  PlayFixture f;
  // The player fields in the bottom half, so it is his pitcher who is judged.
  f.goToBottom();
  f.session.playerPitcherFatigue = 200;
  f.session.cpPitcherFatigue = 200;  // the CP bats: its label shows the RBI caption
  tairyokuhantei(f.context);
  EXPECT_EQ(f.state.playerCondition, text::conditionExhausted);
  EXPECT_EQ(f.state.cpCondition, text::rbiCaption);
  // The sum covers both kinds of change: neither window may open.
  EXPECT_EQ(f.changer.cpChanges + f.changer.playerChanges, 0);
}

}  // namespace
}  // namespace dorimba
