// The pitch cycle's timers, row by row of its state table, on a FakeClock: the intro, a top-half
// and a bottom-half pitch, the changes of sides, the end of the ninth and the hand-off.

#include <gtest/gtest.h>

#include "common/texts.h"
#include "tests/match/machine_fixture.h"

namespace dorimba {
namespace {

using testing::kStartMs;
using testing::MachineTest;
using testing::sixOf;

// A bottom half of the second inning, none out, bases empty, the CP's third batter up.
constexpr std::string_view kBottomLine = R"("1","0","","","","","","","","1","0","","","","","","","","","0")";
// The first value is the half-inning, the third the outs, the fifth the balls, the sixth and
// seventh the batting slots of the player and the CP. After the inning caption come the fatigue of
// the player's pitcher, 5, and of the CP's, 6. Half-inning 4 is the bottom of the second, and slot
// 2, counted from 0, is the third batter.
constexpr std::string_view kBottomSituation =
    R"("4","0","0","0","0","4","2","ピッチャー","３番","まさお","ひろみち","２回の裏","5","6","0","0")";
// Three flags and then three names. The flags begin with first base but the names end with it, so
// a runner on first needs the first and the last value set.
constexpr std::string_view kEmptyBases = R"("0","0","0","","","")";

class Intro : public MachineTest {};

// At three seconds the intro timer stops, the panel opens and saving is allowed in one step. With
// no timer left running, nothing moves until the next click.
TEST_F(Intro, BannerGoesAtTwoSecondsAndTheFirstBattingPanelOpensAtThree) {
  dir.writeNewMatchFiles(GameMode::official);
  ASSERT_TRUE(openMachine(GameMode::official));
  EXPECT_TRUE(machine->playBallBannerVisible());
  EXPECT_TRUE(state().timers.intro);
  EXPECT_FALSE(state().timers.roll || state().timers.pause || state().timers.sideChange || state().timers.gameOver);
  at(1000);
  machine->tickIntro();
  EXPECT_TRUE(machine->playBallBannerVisible());
  at(2000);
  machine->tickIntro();
  EXPECT_FALSE(machine->playBallBannerVisible());
  EXPECT_FALSE(state().battingPanelVisible);
  at(3000);
  machine->tickIntro();
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_FALSE(state().timers.intro);
  EXPECT_TRUE(state().saveItemEnabled);
  EXPECT_FALSE(machine->anyTimerRunning()) << "the first rest point";
}

TEST_F(Intro, AStampLateInItsSecondActsOneTickEarlierWhenTicksRunLate) {
  dir.writeNewMatchFiles(GameMode::practice);
  // Elapsed time is the difference between whole clock seconds, not between milliseconds. Stamped
  // at 999 ms and ticked 1003 ms later, the clock stands at 2002 ms, and 2 - 0 = 2 seconds, so the
  // banner goes on the first tick. The second tick, at 3005 ms, counts as three seconds and opens
  // the panel.
  clock.set(kStartMs + 999);
  ASSERT_TRUE(openMachine(GameMode::practice));
  clock.set(kStartMs + 999 + 1003);  // the first tick, a little late: two clock seconds on
  machine->tickIntro();
  EXPECT_FALSE(machine->playBallBannerVisible());
  EXPECT_FALSE(state().battingPanelVisible);
  clock.set(kStartMs + 999 + 2006);
  machine->tickIntro();
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_FALSE(state().saveItemEnabled) << "never in a practice match";
}

// A restored match is at its rest point as soon as it opens, so the first intro tick just ends the
// timer. It must not open the batting panel over the fielding one, and saving stays off until a
// pitch has led to the next rest.
TEST_F(Intro, ARestoredMatchStopsTheIntroOnItsFirstTickAndOpensNothing) {
  restoreFrom(kBottomLine, kBottomSituation, kEmptyBases);
  EXPECT_TRUE(state().fieldingPanelVisible);
  EXPECT_FALSE(machine->playBallBannerVisible());
  at(1000);
  machine->tickIntro();
  EXPECT_FALSE(state().timers.intro);
  EXPECT_FALSE(state().battingPanelVisible);
  EXPECT_FALSE(state().saveItemEnabled);
}

class TopHalfPitch : public MachineTest {};

TEST_F(TopHalfPitch, FollowsTheStateTableFromTheClickToTheNextBattingRest) {
  openNewMatchAtFirstRest();
  faces.batterFaces = sixOf("ストライク");
  // The click time is kept because the throw's ticks are set from it, 500 ms apart; the fourth, at
  // 2000 ms, ends the throw.
  const std::int64_t click = clock.nowMs();

  // Batting rest, click accepted.
  ASSERT_TRUE(machine->clickBattingStrategy(BattingStrategy::careful));
  EXPECT_FALSE(state().saveItemEnabled);
  EXPECT_EQ(state().battingStrategy, BattingStrategy::careful);
  EXPECT_TRUE(state().cpFaces.visible);
  EXPECT_FALSE(state().battingPanelVisible);
  EXPECT_EQ(state().banner, "ピッチャー投げた");
  EXPECT_TRUE(state().timers.roll);

  // CP's pitch: ticks 1..3 show frames 0..2, tick 4 rolls.
  for (int tick = 1; tick <= 3; ++tick) {
    clock.set(click + 500 * tick);
    machine->tickRoll();
    EXPECT_EQ(machine->rollFrame(), tick - 1);
    EXPECT_TRUE(state().rollBoxVisible);
    EXPECT_EQ(state().rollPhase, 0);
    EXPECT_TRUE(state().timers.roll);
  }
  clock.set(click + 2000);
  machine->tickRoll();
  EXPECT_EQ(machine->rollFrame(), 3);
  EXPECT_FALSE(state().timers.roll);
  // rollPhase tells which throw comes next, 0 for the pitch and 1 for the swing. It moves on as
  // the throw ends, so the pause that follows can tell which of its two courses to take.
  EXPECT_EQ(state().rollPhase, 1);
  EXPECT_EQ(state().banner, "直球");
  EXPECT_EQ(state().cpFaces.highlighted, state().dieFace);
  EXPECT_TRUE(state().playerFaces.visible);
  // The end of the throw is the new stamp. The pause counts its seconds from here, not from the
  // click.
  EXPECT_EQ(state().stepStartTime, click + 2000);
  EXPECT_TRUE(state().timers.pause);
  EXPECT_EQ(session.cpPitcherFatigue, 1);

  // Pause after the CP's pitch.
  afterStamp(1000);
  machine->tickPause();
  EXPECT_FALSE(state().timers.gauge);
  EXPECT_TRUE(state().rollBoxVisible);
  afterStamp(2000);
  machine->tickPause();
  // The gauge starts a second before its box and the pad appear, so a running gauge does not yet
  // mean that a press is allowed: pressDie has to refuse until the pad shows.
  EXPECT_TRUE(state().timers.gauge) << "the gauge runs unseen";
  EXPECT_FALSE(state().rollBoxVisible);
  EXPECT_FALSE(state().gaugeBoxVisible);
  EXPECT_FALSE(state().requestPadVisible);
  EXPECT_FALSE(machine->pressDie(1)) << "no press before the pad shows";
  afterStamp(3000);
  machine->tickPause();
  EXPECT_FALSE(state().timers.pause);
  EXPECT_TRUE(state().gaugeBoxVisible);
  EXPECT_TRUE(state().requestPadVisible);
  EXPECT_FALSE(state().rolledDieVisible);

  // Player's batting request: the press.
  machine->tickGauge();
  const std::int64_t press = clock.nowMs();
  ASSERT_TRUE(machine->pressDie(2));
  EXPECT_FALSE(state().timers.gauge);
  EXPECT_EQ(state().requestedFace, 2);
  EXPECT_FALSE(state().requestPadVisible);
  EXPECT_TRUE(state().timers.roll);
  EXPECT_EQ(state().banner, "直球") << "a top-half press keeps the pitch in the banner";

  // Player's swing.
  for (int tick = 1; tick <= 3; ++tick) {
    clock.set(press + 500 * tick);
    machine->tickRoll();
    EXPECT_EQ(state().rollPhase, 1);
  }
  clock.set(press + 2000);
  machine->tickRoll();
  EXPECT_EQ(state().banner, "ストライク");
  EXPECT_EQ(state().playerFaces.highlighted, state().dieFace);
  EXPECT_EQ(state().strikeCount, 1);
  // The swing closes the cycle: the phase is back at 0, so the next throw is a pitch again and
  // this pause leads to a rest, not to another request.
  EXPECT_EQ(state().rollPhase, 0);
  EXPECT_EQ(state().stepStartTime, press + 2000);
  EXPECT_TRUE(state().timers.pause) << "fewer than three outs";

  // Pause after the player's swing, then the batting rest.
  afterStamp(2000);
  // After the swing the two-second step just clears the view. No gauge starts, since the next
  // request has to wait for the next pitch.
  machine->tickPause();
  EXPECT_FALSE(state().rollBoxVisible);
  EXPECT_FALSE(state().gaugeBoxVisible);
  EXPECT_FALSE(state().battingPanelVisible);
  afterStamp(3000);
  machine->tickPause();
  EXPECT_FALSE(state().timers.pause);
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_FALSE(state().playerFaces.visible);
  EXPECT_FALSE(state().cpFaces.visible);
  // The rest puts the gauge back to 6, whatever level the press stopped it at, so the next pitch
  // starts from the same level.
  EXPECT_EQ(state().gaugeLevel, 6);
  EXPECT_TRUE(state().saveItemEnabled);
  EXPECT_EQ(state().playerPanel, "まさお") << "the count goes on for the same batter";
  EXPECT_FALSE(machine->anyTimerRunning());
}

TEST_F(TopHalfPitch, APauseStampedLateInItsSecondTakesItsStepsOneTickEarly) {
  openNewMatchAtFirstRest(GameMode::practice);
  ASSERT_TRUE(machine->clickBattingStrategy(BattingStrategy::careful));
  // A throw lasts 2000 ms, so one begun at 999 ms within a second also ends, and stamps, at 999. A
  // tick 1002 ms later finds 999 + 1002 = 2001, two seconds on, and starts the gauge. At 2004 ms
  // the sum is 3003, three seconds, and the pad shows.
  clock.set(clock.nowMs() + 999);  // the throw starts late in a second
  playThrow();
  ASSERT_EQ(state().stepStartTime % 1000, 999);
  afterStamp(1002);  // first tick, a little late: already two clock seconds on
  machine->tickPause();
  EXPECT_TRUE(state().timers.gauge);
  EXPECT_FALSE(state().requestPadVisible);
  afterStamp(2004);
  machine->tickPause();
  EXPECT_TRUE(state().requestPadVisible);
}

TEST_F(TopHalfPitch, TheNextBatterComesUpWithHisFiguresAndCaption) {
  openNewMatchAtFirstRest();
  // With a hit on the six faces the die doesn't matter. The batter moves to first base, index 0 of
  // runnerNames, and the panel, the caption and the portrait must go on to slot 1 together, while
  // the hit is booked to slot 0, the man who made it.
  faces.batterFaces = sixOf("ヒット");
  playTopPitch();
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_EQ(state().playerPanel, "ゆうき");
  EXPECT_EQ(state().scoreboard[cell::playerRoleCaption], "２番");
  EXPECT_EQ(state().playerPortrait, 1);
  EXPECT_EQ(state().runnerNames[0], "まさお");
  EXPECT_EQ(state().hitsBySlot[0], "1");
}

class BottomHalfPitch : public MachineTest {};

TEST_F(BottomHalfPitch, FollowsTheStateTableFromTheClickToTheNextFieldingRest) {
  restoreFrom(kBottomLine, kBottomSituation, kEmptyBases);
  faces.pitcherFaces = sixOf("カーブ");
  faces.batterFaces = sixOf("ボール");
  at(1000);
  // The first tick ends the intro timer of a restored match. Without it the check at the end that
  // no timer is running would fail.
  machine->tickIntro();

  // Fielding rest, click accepted: faces, gauge and pad at once, the CP's batting strategy.
  ASSERT_TRUE(machine->clickFieldingStrategy(FieldingStrategy::conserve));
  EXPECT_FALSE(state().saveItemEnabled);
  EXPECT_EQ(state().fieldingStrategy, FieldingStrategy::conserve);
  EXPECT_TRUE(state().playerFaces.visible);
  EXPECT_FALSE(state().fieldingPanelVisible);
  EXPECT_TRUE(state().timers.gauge);
  EXPECT_TRUE(state().gaugeBoxVisible);
  EXPECT_TRUE(state().requestPadVisible);
  EXPECT_NE(state().battingStrategy, BattingStrategy::none);

  // Player's pitching request, then his pitch.
  const std::int64_t press = clock.nowMs();
  ASSERT_TRUE(machine->pressDie(3));
  EXPECT_FALSE(state().timers.gauge);
  // Here the press starts the pitch, so it sets the banner. In a top half the press starts the
  // swing and the banner keeps the CP's pitch.
  EXPECT_EQ(state().banner, "ピッチャー投げた");
  EXPECT_TRUE(state().timers.roll);
  playThrow();
  EXPECT_EQ(state().banner, "カーブ");
  EXPECT_EQ(state().playerFaces.highlighted, state().dieFace);
  EXPECT_EQ(state().rollPhase, 1);
  EXPECT_EQ(state().stepStartTime, press + 2000);
  EXPECT_TRUE(state().timers.pause);
  EXPECT_TRUE(state().cpFaces.visible);
  // The restored fatigue is 5 and this one pitch adds 2.
  EXPECT_EQ(session.playerPitcherFatigue, 5 + 2);

  // Pause after the player's pitch: 2 s hides, 3 s starts the CP batter's throw.
  afterStamp(2000);
  machine->tickPause();
  EXPECT_FALSE(state().rollBoxVisible);
  EXPECT_FALSE(state().rolledDieVisible);
  EXPECT_FALSE(state().gaugeBoxVisible);
  EXPECT_FALSE(state().timers.roll);
  afterStamp(3000);
  // The clock doesn't move during a tick, so this is the moment the CP's swing starts, and its
  // stamp must come 2000 ms later. The pause starts this throw by itself, with no press from the
  // player.
  const std::int64_t throwStart = clock.nowMs();
  machine->tickPause();
  EXPECT_FALSE(state().timers.pause);
  EXPECT_TRUE(state().timers.roll);
  // The face of the pitch is cleared before the swing is rolled, so the old value can't be taken
  // for the new one.
  EXPECT_EQ(state().dieFace, 0);

  // CP's swing.
  playThrow();
  EXPECT_EQ(state().banner, "ボール");
  EXPECT_EQ(state().cpFaces.highlighted, state().dieFace);
  EXPECT_EQ(state().ballCount, 1);
  EXPECT_EQ(state().rollPhase, 0);
  EXPECT_EQ(state().stepStartTime, throwStart + 2000);
  EXPECT_TRUE(state().timers.pause);

  // Pause after the CP's swing, then the fielding rest with the same batter.
  afterStamp(2000);
  machine->tickPause();
  EXPECT_FALSE(state().rolledDieVisible);
  EXPECT_FALSE(state().fieldingPanelVisible);
  afterStamp(3000);
  machine->tickPause();
  EXPECT_TRUE(state().fieldingPanelVisible);
  EXPECT_TRUE(state().saveItemEnabled);
  EXPECT_EQ(state().cpPanel, "ひろみち");
  EXPECT_EQ(state().scoreboard[cell::cpRoleCaption], "３番");
  EXPECT_EQ(state().playerCondition, "元 気 ！");
  EXPECT_FALSE(machine->anyTimerRunning());
}

TEST_F(BottomHalfPitch, ThePitcherChangeButtonKeepsTheRestPointAndTheSaveItem) {
  restoreFrom(kBottomLine, kBottomSituation, kEmptyBases);
  faces.batterFaces = sixOf("ボール");
  // Opening a restored match leaves saving off. A full pitch leads to a rest where it is on, which
  // the test needs to show that the change doesn't switch it off.
  playBottomPitch();
  ASSERT_TRUE(state().saveItemEnabled);
  changer.nextPlayerSlot = 6;
  ASSERT_TRUE(machine->clickPitcherChange());
  EXPECT_EQ(changer.playerChanges, 1);
  EXPECT_EQ(session.formationMode, FormationMode::playerPitcherChange);
  EXPECT_TRUE(state().fieldingPanelVisible);
  EXPECT_TRUE(state().saveItemEnabled);
  EXPECT_EQ(state().playerPanel, "カッペ");
  EXPECT_EQ(state().playerPortrait, 6);
  // The reliever starts fresh: the fatigue goes back to 0 and is not carried over from the man he
  // replaces.
  EXPECT_EQ(session.playerPitcherFatigue, 0);
  EXPECT_EQ(state().playerCondition, "元 気 ！");
}

class SideChange : public MachineTest {};

TEST_F(SideChange, TheThirdOutOfATopHalfLeadsToTheFieldingRestTwoSecondsLater) {
  // Top of the second, two out, a runner on first.
  restoreFrom(R"("1","0","","","","","","","","1","0","","","","","","","","","0")",
              R"("3","0","2","1","2","3","4","４番","ピッチャー","シンペイ","ジョージ","２回の表","5","20","0","0")",
              R"("1","0","0","","","ゆうき")");
  faces.batterFaces = sixOf("外野フライ");
  at(1000);
  machine->tickIntro();
  const std::int64_t click = clock.nowMs();
  ASSERT_TRUE(machine->clickBattingStrategy(BattingStrategy::careful));
  playThrow();
  playPause();
  ASSERT_TRUE(machine->pressDie(0));
  playThrow();
  EXPECT_GT(clock.nowMs(), click);
  EXPECT_EQ(state().banner, "３アウト チェンジ！");
  // The state moves on at the third out, two seconds before the screen does. The half-inning and
  // the outs already belong to the next half, while the lamps and the runners still show the old
  // one. Code that runs while timers.sideChange is set meets this mix.
  EXPECT_EQ(state().halfInning, 4);
  EXPECT_EQ(state().outCount, 0);
  EXPECT_TRUE(state().timers.sideChange);
  EXPECT_FALSE(state().timers.pause);
  EXPECT_TRUE(state().countLamps[5] && state().countLamps[6]) << "the lamps show the out until the change";

  afterStamp(1000);
  machine->tickSideChange();
  EXPECT_TRUE(state().timers.sideChange);
  EXPECT_EQ(state().runnerOnFirst, 1);
  afterStamp(2000);
  // The second tick does the visible part in one go: lamps, bases and count are cleared, the roles
  // are exchanged and the fielding panel opens.
  machine->tickSideChange();
  const MatchState& s = state();
  EXPECT_FALSE(s.timers.sideChange);
  EXPECT_FALSE(s.bannerVisible);
  EXPECT_EQ(s.countLamps, (std::array<bool, kCountLamps>{}));
  EXPECT_EQ(s.runnerOnFirst, 0);
  EXPECT_EQ(s.runnerNames[0], "");
  EXPECT_EQ(s.runnerPictures[0], kEmptyBasePicture);
  EXPECT_EQ(s.strikeCount, 0);
  EXPECT_EQ(s.ballCount, 0);
  // Cell 13 is the bottom of the second, which gets its 0 as the half begins. Cell 3 is the top of
  // the second, now finished, so it changes colour.
  EXPECT_EQ(s.scoreboard[13], "0");
  EXPECT_EQ(s.scoreboardColours[3], CellColour::windowText);
  EXPECT_EQ(s.scoreboard[cell::inningCaption], "２回の裏");
  EXPECT_TRUE(s.fieldingPanelVisible);
  EXPECT_EQ(s.playerPanel, "まさお");  // the player's pitcher, slot 0
  EXPECT_EQ(s.scoreboard[cell::playerRoleCaption], "ピッチャー");
  EXPECT_EQ(s.cpPanel, "やました");  // the CP's slot 4
  EXPECT_EQ(s.scoreboard[cell::cpRoleCaption], "５番");
  EXPECT_FALSE(s.playerFiguresVisible);
  EXPECT_TRUE(s.cpFiguresVisible);
  // This caption has two ASCII blanks where the one at the start of a match has a single
  // full-width blank. The comparison is exact, so the two are not interchangeable.
  EXPECT_EQ(s.cpCondition, "打  点：");
  EXPECT_EQ(s.playerCondition, "元 気 ！");
  EXPECT_EQ(s.playerPortrait, 0);
  EXPECT_EQ(s.cpPortrait, 13);
  EXPECT_TRUE(s.saveItemEnabled);
  EXPECT_FALSE(machine->anyTimerRunning());
}

TEST_F(SideChange, IntoATopHalfTheBattingPanelOpensOnThePausesFirstTick) {
  restoreFrom(kBottomLine,
              R"("4","0","2","0","0","4","2","ピッチャー","３番","まさお","ひろみち","２回の裏","5","6","0","0")",
              kEmptyBases);
  at(1000);
  machine->tickIntro();
  faces.batterFaces = sixOf("内野ゴロ");
  playBottomPitch();
  ASSERT_TRUE(state().timers.sideChange);
  afterStamp(2000);
  machine->tickSideChange();
  // Into a bottom half the change opens the panel itself. Into a top half it starts the pause
  // instead, and the batting panel has to wait for the tick at three seconds, which gives a change
  // of the CP's pitcher room to happen first.
  EXPECT_TRUE(state().timers.pause);
  EXPECT_FALSE(state().battingPanelVisible);
  EXPECT_EQ(state().playerCondition, "打  点：");
  EXPECT_EQ(state().cpPanel, "ジョージ");
  EXPECT_EQ(state().playerPanel, "キムタケ");  // the player's slot 4 leads off
  EXPECT_EQ(state().scoreboard[cell::playerRoleCaption], "５番");
  // Cell 4 is the top of the third, opened with 0 as half-inning 5 begins.
  EXPECT_EQ(state().scoreboard[4], "0");
  afterStamp(3000);
  machine->tickPause();
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_TRUE(state().saveItemEnabled);
  EXPECT_EQ(state().cpCondition, "元 気 ！");
  EXPECT_FALSE(machine->anyTimerRunning());
}

TEST_F(SideChange, ACpChangeUnderWayHoldsTheRestStepUntilTheRelieverIsIn) {
  // The CP's starter is spent (fatigue 60 from a normal pitcher) when his side takes the field.
  restoreFrom(kBottomLine,
              R"("4","0","2","0","0","4","2","ピッチャー","３番","まさお","ひろみち","２回の裏","5","60","0","0")",
              kEmptyBases);
  // With deferCp the change is asked for but not completed, so the ticks below run while it is
  // still pending.
  changer.deferCp = true;
  faces.batterFaces = sixOf("内野ゴロ");
  playBottomPitch();
  afterStamp(2000);
  machine->tickSideChange();
  EXPECT_EQ(changer.cpChanges, 1);
  EXPECT_TRUE(state().cpPitcherChangePending);
  EXPECT_EQ(session.formationMode, FormationMode::cpPitcherChange);
  // The panel would be due at three seconds. While the change is pending a tick must neither open
  // it nor ask for a second change, and the pause has to keep running, or nothing would open the
  // panel later.
  for (int second = 3; second <= 5; ++second) {
    afterStamp(1000 * second);
    machine->tickPause();
    EXPECT_FALSE(state().battingPanelVisible) << second;
  }
  EXPECT_EQ(changer.cpChanges, 1) << "no second change while one is under way";
  // Completing the change puts the reliever's name in the panel. The rest step then follows on the
  // next pause tick, however late that comes.
  changer.finishCpChange();
  EXPECT_EQ(state().cpPanel, "じろう");  // the first free CP slot, 10
  afterStamp(6000);
  machine->tickPause();
  EXPECT_TRUE(state().battingPanelVisible);
  EXPECT_EQ(state().cpCondition, "元 気 ！");
  EXPECT_EQ(session.cpPitcherChangeCount, 1);
  EXPECT_EQ(changer.cpChanges, 1);
  EXPECT_EQ(state().cpPortrait, 10);
}

TEST_F(SideChange, ACutOffBatterLeadsOffTheNextHalfWithAFreshCount) {
  // Top of the first, two out, a runner on first, two balls on the batter; he is caught stealing.
  restoreFrom(R"("0","","","","","","","","","0","","","","","","","","","","0")",
              R"("1","0","2","0","2","3","0","４番","ピッチャー","シンペイ","ジョージ","１回の表","0","0","0","0")",
              R"("1","0","0","","","ゆうき")");
  // The runner makes the third out, so the batter has not finished his turn and slot 3 must stay
  // up. His two balls must not stay with him: he comes back in half-inning 3 with an empty count.
  faces.batterFaces = sixOf("Ｂ 盗塁失敗");
  playTopPitch(BattingStrategy::steal);
  ASSERT_TRUE(state().timers.sideChange);
  EXPECT_EQ(state().playerBattingSlot, 3);
  playSideChange();
  // One ball in the bottom half leaves a count behind there too, so the check at the end also
  // shows that nothing carries over from the CP's batter.
  faces.batterFaces = sixOf("ボール");
  playBottomPitch();
  ASSERT_TRUE(state().fieldingPanelVisible);
  faces.batterFaces = sixOf("内野ゴロ");
  for (int out = 0; out < 3; ++out) playBottomPitch();
  playSideChange();
  EXPECT_EQ(state().halfInning, 3);
  EXPECT_EQ(state().playerPanel, "シンペイ");
  EXPECT_EQ(state().ballCount, 0);
  EXPECT_EQ(state().strikeCount, 0);
  EXPECT_EQ(state().outCount, 0);
}

// One end of the ninth. The situation and bottomPlayed must agree, 17 with false and 18 with true,
// since bottomPlayed picks which side's pitch is played. endBanner and headline are read only in
// rows where endsMatch is true.
struct NinthCase {
  const char* name;
  const char* lineScore;
  const char* situation;
  const char* face;
  bool bottomPlayed;  // the play happens in the bottom half
  bool endsMatch;
  const char* cpNinth;
  const char* endBanner;
  const char* headline;
};

class EndOfTheNinth : public MachineTest, public ::testing::WithParamInterface<NinthCase> {};

// The score after the play decides. At 3 to 4 after the top, the CP need not bat and its cell gets
// a cross; at 3 to 3 the bottom is played. There the third out ends the match, level or not, while
// a home run at 3 to 3 with none out makes it 3 to 4 and ends it at once.
TEST_P(EndOfTheNinth, EndsOrGoesOnByTheScore) {
  const NinthCase& c = GetParam();
  restoreFrom(c.lineScore, c.situation, kEmptyBases);
  faces.batterFaces = sixOf(c.face);
  if (c.bottomPlayed)
    playBottomPitch();
  else
    playTopPitch();
  EXPECT_EQ(state().scoreboard[cell::bottomNinth], c.cpNinth);
  // A match that goes on has just its side change to check; the steps after this block belong to
  // the game-over timer and would not apply.
  if (!c.endsMatch) {
    EXPECT_EQ(machine->phase(), MatchPhase::inPlay);
    EXPECT_TRUE(state().timers.sideChange);
    return;
  }
  EXPECT_EQ(machine->phase(), MatchPhase::gameOver);
  EXPECT_TRUE(state().timers.gameOver);
  EXPECT_FALSE(state().timers.pause);
  EXPECT_FALSE(state().timers.sideChange);
  EXPECT_FALSE(state().fieldingPanelVisible);
  EXPECT_FALSE(state().battingPanelVisible);
  EXPECT_FALSE(state().saveItemEnabled);
  // Once the match is over, play and save commands must both be refused, whatever panel was open
  // before.
  EXPECT_FALSE(machine->clickBattingStrategy(BattingStrategy::careful));
  EXPECT_FALSE(machine->clickSave());
  afterStamp(1000);
  machine->tickGameOver();
  EXPECT_FALSE(machine->endBannerVisible());
  afterStamp(2000);
  machine->tickGameOver();
  EXPECT_TRUE(machine->endBannerVisible());
  EXPECT_EQ(state().endBanner, c.endBanner);
  // The closing banner comes at two seconds and the hand-off at four. The tick in between must
  // change nothing, which guards against handing off a second too soon.
  afterStamp(3000);
  machine->tickGameOver();
  EXPECT_EQ(machine->phase(), MatchPhase::gameOver);
  afterStamp(4000);
  machine->tickGameOver();
  EXPECT_EQ(machine->phase(), MatchPhase::handedOff);
  EXPECT_EQ(machine->result().headline, c.headline);
  EXPECT_FALSE(machine->anyTimerRunning());
}

// Line scores: the player 3, the CP 4 after eight and a half; or level at 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, EndOfTheNinth,
    ::testing::Values(
        NinthCase{"top_cp_ahead_ends_with_a_cross",
                  R"("0","1","0","0","2","0","0","0","0","3","1","0","0","3","0","0","0","0","","4")",
                  R"("17","0","2","0","0","0","5","１番","ピッチャー","まさお","ジョージ","９回の表","5","6","0","0")",
                  "内野ゴロ", false, true, "×", "試 合 終 了", "ＣＰ’Ｓ ＴＥＡＭ勝利！"},
        NinthCase{"top_level_plays_the_bottom",
                  R"("0","1","0","0","2","0","0","0","0","3","0","0","0","3","0","0","0","0","","3")",
                  R"("17","0","2","0","0","0","5","１番","ピッチャー","まさお","ジョージ","９回の表","5","6","0","0")",
                  "内野ゴロ", false, false, "", "", ""},
        NinthCase{"bottom_third_out_level_is_a_draw",
                  R"("0","1","0","0","2","0","0","0","0","3","0","0","0","3","0","0","0","0","0","3")",
                  R"("18","0","2","0","0","0","5","ピッチャー","６番","まさお","ガリベン","９回の裏","5","6","0","0")",
                  "内野ゴロ", true, true, "0", "試 合 終 了", "引き分け"},
        NinthCase{"bottom_third_out_player_ahead_wins",
                  R"("0","1","0","0","2","0","0","0","1","4","0","0","0","3","0","0","0","0","0","3")",
                  R"("18","0","2","0","0","0","5","ピッチャー","６番","まさお","ガリベン","９回の裏","5","6","0","0")",
                  "内野ゴロ", true, true, "0", "試 合 終 了", "ＹＯＵＲ　ＴＥＡＭ勝利！"},
        NinthCase{"walk_off_ends_at_once",
                  R"("0","1","0","0","2","0","0","0","0","3","0","0","0","3","0","0","0","0","0","3")",
                  R"("18","0","0","0","0","0","5","ピッチャー","６番","まさお","ガリベン","９回の裏","5","6","0","0")",
                  "ホームラン", true, true, "1", "サ ヨ ナ ラ", "ＣＰ’Ｓ ＴＥＡＭ勝利！"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorimba
