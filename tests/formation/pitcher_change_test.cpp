// The two pitcher changes during a match: what they bar, what they write and what the match finds.
#include <gtest/gtest.h>

#include "common/texts.h"
#include "tests/formation/formation_fixture.h"

namespace dorimba {
namespace {

using testing::FormationFixture;
using testing::quoted;

// The records take std::string names, so the roster entry is copied into one. The tests also use a
// roster position as a slot number: the line-ups they work on stand in roster order, so slot 14
// shows rn(14).
std::string rn(int rosterPosition) { return std::string(characterRoster[rosterPosition]); }

// An official match in progress: the league's line-up, the live pitcher files, the save point
// (which no change may touch) and the previous match's pitchers.
class LeagueChange : public FormationFixture {
 protected:
  // The league files go in first, and the pitcher files are then given the values the tests count
  // on. Slot 0 pitches for the player and slot 12 for the CP. Slot 1 on the player's side and
  // slots 9 and 10 on the CP's pitched in the previous match.
  void SetUp() override {
    writeLeagueFiles();
    // The CP's slot comes first in this record and the player's second, so a player's pick of 5
    // later turns "12,0" into "12,5".
    put(file::livePitchers, PitcherAssignmentRecord{12, 0});
    // The save point differs from the live pair, so a change written to the wrong file would show
    // up in expectSavePointUntouched.
    put(file::pitchers, PitcherAssignmentRecord{9, 3});
    UsedPitchersRecord live;
    live.player = {rn(0), "", "", ""};
    live.cp = {rn(12), "", "", ""};
    put(file::liveUsedPitchers, live);
    put(file::usedPitchers, UsedPitchersRecord{});
    UsedPitchersRecord previous;
    previous.player = {rn(1), "", "", ""};
    previous.cp = {rn(9), rn(10), "", ""};
    put(file::previousUsedPitchers, previous);
    // Both fatigues start above zero and differ from each other, so a reset to 0, or a reset of
    // the wrong side, can be told from a value left alone.
    session.playerPitcherFatigue = 37;
    session.cpPitcherFatigue = 41;
    match.halfInning = 2;
    match.playerPanel = rn(0);
    match.playerPortrait = 0;
    match.playerCondition = std::string(text::conditionTiring);
  }
  // Replaces only the lists of used pitchers. A test that also needs another pitcher on the mound
  // has to put file::livePitchers to match, as the last name used is the one pitching now.
  void setLive(const std::array<std::string, 4>& player, const std::array<std::string, 4>& cp) {
    put(file::liveUsedPitchers, UsedPitchersRecord{player, cp});
  }
  // Compares with the literal contents SetUp wrote. A test that puts other values in these two
  // files cannot use this check.
  void expectSavePointUntouched() {
    EXPECT_EQ(fileText(file::pitchers), "9,3\r\n");
    EXPECT_EQ(fileText(file::usedPitchers), quoted({"", "", "", "", "", "", "", ""}));
  }
};

TEST_F(LeagueChange, PlayerChangeBarsThisAndThePreviousMatchsPitchersAndTheCpSide) {
  open(FormationMode::playerPitcherChange, GameMode::official);
  ASSERT_TRUE(loaded);
  for (int slot = 0; slot < kSlots; ++slot) {
    // Slots 9 to 17 fall outside this range too, because the CP's names cannot be chosen while the
    // player changes his pitcher.
    const bool enabled = slot >= 2 && slot <= 8;  // 0 pitches now, 1 pitched last match
    EXPECT_EQ(st().nameEnabled[slot], enabled) << "slot " << slot;
    EXPECT_EQ(st().pitcherMarks[slot], slot == 0) << "slot " << slot;
  }
  EXPECT_FALSE(st().cpTeamEnabled);
  EXPECT_TRUE(st().playerTeamEnabled);
  EXPECT_FALSE(st().okVisible);
  EXPECT_TRUE(st().changeOkVisible);
  EXPECT_TRUE(st().fileMenuEnabled && st().recordsMenuEnabled && st().officialRecordsEnabled);
  EXPECT_EQ(st().playerPitcherSlotText, "0");
  EXPECT_EQ(st().cpPitcherSlotText, "12");
  EXPECT_FALSE(st().reliefChosen);
  // Nothing was scripted, and the player's change is to make no draw of its own.
  EXPECT_TRUE(random.exhausted());
}

// Two picks are made before the OK. Fatigue and condition change at the click, but the files, the
// session slot and the match panel are checked only after the OK.
TEST_F(LeagueChange, PlayerPickFreshensAtOnceAndTheOkRecordsTheLastPick) {
  Formation& f = open(FormationMode::playerPitcherChange, GameMode::official);
  f.clickName(3);
  EXPECT_EQ(session.playerPitcherFatigue, 0);
  EXPECT_EQ(match.playerCondition, text::conditionFresh);
  session.playerPitcherFatigue = 0;
  f.clickName(5);
  EXPECT_EQ(st().playerPitcherSlotText, "5");
  for (int slot = 0; slot < kSlotsPerSide; ++slot) EXPECT_EQ(st().pitcherMarks[slot], slot == 5) << slot;
  EXPECT_TRUE(exists(file::livePitchers));
  EXPECT_EQ(fileText(file::livePitchers), "12,0\r\n");  // the pick writes nothing

  f.pressChangeOk();
  EXPECT_EQ(fileText(file::livePitchers), "12,5\r\n");
  // Slot 3, clicked first, leaves no trace: only the pick standing at the OK takes the next free
  // place after rn(0).
  EXPECT_EQ(fileText(file::liveUsedPitchers), quoted({rn(0), rn(5), "", "", rn(12), "", "", ""}));
  expectSavePointUntouched();
  EXPECT_EQ(session.playerPitcherSlot, 5);
  EXPECT_EQ(session.cpPitcherSlot, 12);
  EXPECT_EQ(match.playerPanel, rn(5));
  EXPECT_EQ(match.playerPortrait, 5);
  EXPECT_EQ(match.playerPitcherSlotText, "5");
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"close"}));
}

TEST_F(LeagueChange, OkWithoutAPickKeepsThePitcherAndHisFatigue) {
  // A pick in an earlier opening must not count in this one.
  Formation& first = open(FormationMode::playerPitcherChange, GameMode::official);
  first.clickName(4);
  // Empties the recorded exits, so the single "close" expected at the end can only come from the
  // second opening.
  exits.calls.clear();
  // The pick above set the fatigue to 0. Putting 37 back lets the test see whether an OK without a
  // pick resets it.
  session.playerPitcherFatigue = 37;
  Formation& f = open(FormationMode::playerPitcherChange, GameMode::official);
  f.pressChangeOk();
  EXPECT_EQ(fileText(file::livePitchers), "12,0\r\n");
  EXPECT_EQ(fileText(file::liveUsedPitchers), quoted({rn(0), "", "", "", rn(12), "", "", ""}));
  EXPECT_EQ(session.playerPitcherFatigue, 37);
  EXPECT_EQ(match.playerPanel, rn(0));
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"close"}));
}

// Each side has four places: the starter and three relievers. With 0, 2 and 3 used, the pick of 6
// fills the fourth, and the next opening has no place left to give.
TEST_F(LeagueChange, TheThirdRelieverTakesTheLastPlaceAndThenPicksAreRefused) {
  setLive({rn(0), rn(2), rn(3), ""}, {rn(12), "", "", ""});
  put(file::livePitchers, PitcherAssignmentRecord{12, 3});
  Formation& f = open(FormationMode::playerPitcherChange, GameMode::official);
  f.clickName(6);
  f.pressChangeOk();
  EXPECT_EQ(fileText(file::liveUsedPitchers), quoted({rn(0), rn(2), rn(3), rn(6), rn(12), "", "", ""}));

  session.playerPitcherFatigue = 12;
  // This opening reads what the first OK wrote, which is why slot 6 is now the current pitcher and
  // all four places are taken.
  Formation& again = open(FormationMode::playerPitcherChange, GameMode::official);
  again.clickName(7);
  again.clickName(8);
  // One notice for each refused click. The refusal must come before the pick has any effect, so
  // fatigue stays at 12 and the mark stays on slot 6.
  EXPECT_EQ(messages.notices(), (std::vector<std::string>(2, std::string(text::noMorePitcherChanges))));
  EXPECT_EQ(session.playerPitcherFatigue, 12);
  EXPECT_FALSE(st().reliefChosen);
  EXPECT_EQ(st().playerPitcherSlotText, "6");
  for (int slot = 0; slot < kSlotsPerSide; ++slot) EXPECT_EQ(st().pitcherMarks[slot], slot == 6) << slot;
}

// The two ways out differ during a player's change: the close request records no exit, while quit
// records "end". Neither writes the pitcher file.
TEST_F(LeagueChange, TheTitleBarCloseIsIgnoredDuringAChangeButQuitEndsTheProgram) {
  Formation& f = open(FormationMode::playerPitcherChange, GameMode::official);
  f.closeRequested();
  EXPECT_TRUE(exits.calls.empty());
  f.quit();
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"end"}));
  EXPECT_EQ(fileText(file::livePitchers), "12,0\r\n");
}

TEST_F(LeagueChange, CpChangeDrawsAmongTheFreeNamesAndCommitsAfterTwoSeconds) {
  // Slot 13 pitches now and 11 pitched earlier. With 9 and 10 barred from the previous match, the
  // free CP slots are 12, 14, 15, 16 and 17.
  setLive({rn(0), "", "", ""}, {rn(11), rn(13), "", ""});
  put(file::livePitchers, PitcherAssignmentRecord{13, 0});
  session.cpPitcherChangeCount = 1;
  match.cpPitcherChangePending = true;
  // Each entry scripts one draw out of nine, and the CP slot is 9 plus the drawn number. The four
  // draws give 9, 13, 11 and 14: three are turned down and the fourth is taken.
  random.push(9, 0);  // pitched last match
  random.push(9, 4);  // pitches now
  random.push(9, 2);  // pitched earlier in this match
  random.push(9, 5);  // ゆう子
  Formation& f = open(FormationMode::cpPitcherChange, GameMode::official);
  ASSERT_TRUE(loaded);
  // All four scripted draws must be used up, which shows that each barred name led to another draw
  // and that the drawing stopped at the first free one.
  EXPECT_TRUE(random.exhausted()) << random.history();
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool enabled = slot == 12 || slot >= 14;  // the drawn name stays enabled
    EXPECT_EQ(st().nameEnabled[slot], enabled) << "slot " << slot;
    EXPECT_EQ(st().pitcherMarks[slot], slot == 14) << "slot " << slot;
  }
  EXPECT_FALSE(st().playerTeamEnabled);
  EXPECT_FALSE(st().okVisible || st().changeOkVisible);
  EXPECT_FALSE(st().fileMenuEnabled || st().recordsMenuEnabled);
  EXPECT_EQ(st().cpPitcherSlotText, "14");
  EXPECT_TRUE(st().cpChangeTimerOn);
  f.setPrompt(text::cpPitcherChangePrompt, 18, true);

  // Nothing can be clicked, and nothing happens before two whole seconds.
  f.clickName(3);
  f.quit();
  f.closeRequested();
  // Twenty ticks of 99 ms add up to 1,980 ms. The change must wait for elapsed time and not for a
  // number of ticks.
  for (int i = 0; i < 20; ++i) {
    clock.advance(99);
    f.tick();
  }
  EXPECT_EQ(session.cpPitcherChangeCount, 1);
  // The wait is counted from 5'000'000, the clock reading at the opening. One millisecond short of
  // two seconds still commits nothing, and exactly 2,000 commits.
  clock.set(5'000'000 + 1'999);
  f.tick();
  EXPECT_TRUE(exits.calls.empty());
  EXPECT_EQ(fileText(file::livePitchers), "13,0\r\n");
  clock.set(5'000'000 + 2'000);
  f.tick();

  EXPECT_EQ(session.cpPitcherChangeCount, 2);
  EXPECT_EQ(session.cpPitcherFatigue, 0);
  EXPECT_EQ(session.cpPitcherSlot, 14);
  EXPECT_EQ(session.playerPitcherSlot, 0);
  EXPECT_EQ(fileText(file::livePitchers), "14,0\r\n");
  EXPECT_EQ(fileText(file::liveUsedPitchers), quoted({rn(0), "", "", "", rn(11), rn(13), rn(14), ""}));
  expectSavePointUntouched();
  EXPECT_EQ(match.cpPanel, rn(14));
  EXPECT_EQ(match.cpPortrait, 14);
  EXPECT_EQ(match.cpCondition, text::conditionFresh);
  EXPECT_EQ(match.cpPitcherSlotText, "14");
  EXPECT_FALSE(match.cpPitcherChangePending);
  // Only the CP's fatigue goes to 0; the player's keeps the 37 from SetUp.
  EXPECT_EQ(session.playerPitcherFatigue, 37);
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"close"}));
  // A tick after the commit must not commit or close a second time.
  f.tick();
  EXPECT_EQ(exits.calls.size(), 1u);
}

TEST_F(LeagueChange, ALineupThatCouldBarAllNineIsRefusedBeforeAnyDraw) {
  // Eight used places bar at most eight of nine different names; a name twice could bar all
  // nine, and the draw would never end.
  setLive({rn(0), "", "", ""}, {rn(11), rn(12), rn(13), rn(14)});
  // The eight used places bar slots 9 to 16 and leave only 17 free. Giving slot 17 the name of
  // slot 9 then bars that one as well.
  UsedPitchersRecord previous;
  previous.cp = {rn(9), rn(10), rn(15), rn(16)};
  put(file::previousUsedPitchers, previous);
  LineupRecord lineup = *folder->read<LineupRecord>(file::lineup);
  lineup.cp[8] = rn(9);  // a name twice
  put(file::lineup, lineup);
  match.cpPitcherChangePending = true;
  open(FormationMode::cpPitcherChange, GameMode::official);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{fileMessage(file::lineup, text::fileBadValue)}));
  EXPECT_TRUE(random.exhausted());
  // The flag has to be cleared on a refusal too, or the match would go on waiting for a change
  // that never comes.
  EXPECT_FALSE(match.cpPitcherChangePending);
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"close"}));
  EXPECT_EQ(fileText(file::livePitchers), "12,0\r\n");
}

TEST_F(LeagueChange, ASlotOutsideItsSideIsRefusedAtLoad) {
  // The first number is the CP's slot, and 3 lies on the player's side; a CP slot runs from 9 to
  // 17.
  put(file::livePitchers, PitcherAssignmentRecord{3, 0});
  open(FormationMode::playerPitcherChange, GameMode::official);
  EXPECT_FALSE(loaded);
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find(file::livePitchers), std::string::npos);
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"close"}));
}

// A practice match: its own files, and no previous match to bar.
class PracticeChange : public FormationFixture {
 protected:
  // Writes no league files, so a practice change that read or created one would fail to load or
  // show up in filesInFolder.
  void SetUp() override {
    LineupRecord lineup;
    lineup.playerTeam = std::string(text::practicePlayerTeam);
    lineup.cpTeam = std::string(text::practiceCpTeam);
    for (int i = 0; i < kSlotsPerSide; ++i) {
      lineup.player[i] = rn(i);
      lineup.cp[i] = rn(cpSlot(i));
    }
    put(file::practiceLineup, lineup);
    put(file::practicePitchers, PitcherAssignmentRecord{11, 2});
  }
};

TEST_F(PracticeChange, CpThirdChangeTakesTheLastPlaceInThePracticeFiles) {
  put(file::practiceUsedPitchers, UsedPitchersRecord{{rn(2), "", "", ""}, {rn(9), rn(10), rn(11), ""}});
  session.cpPitcherChangeCount = 2;
  session.cpPitcherFatigue = 64;
  // The draws give slots 9 + 1 = 10, which is barred, and 9 + 8 = 17, which is free and goes into
  // the fourth and last CP place.
  random.push(9, 1);  // じろう pitched in this match
  random.push(9, 8);  // たーちゃん
  Formation& f = open(FormationMode::cpPitcherChange, GameMode::practice);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(st().officialRecordsEnabled);
  clock.advance(2'000);
  f.tick();
  EXPECT_EQ(session.cpPitcherChangeCount, 3);
  EXPECT_EQ(session.cpPitcherFatigue, 0);
  EXPECT_EQ(fileText(file::practicePitchers), "17,2\r\n");
  EXPECT_EQ(fileText(file::practiceUsedPitchers), quoted({rn(2), "", "", "", rn(9), rn(10), rn(11), rn(17)}));
  EXPECT_EQ(match.cpPanel, rn(17));
  EXPECT_EQ(match.cpPortrait, 17);
  // These three are the files SetUp and the test put there, so the change has added none.
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"rhensei.dzm", "rpitya.dzm", "rpyouin.dzm"}));
}

TEST_F(PracticeChange, ANameOutsideTheRosterIsRefusedAndTheMatchKeepsItsPitcher) {
  LineupRecord lineup = *folder->read<LineupRecord>(file::practiceLineup);
  lineup.cp[5] = "ポチ";
  put(file::practiceLineup, lineup);
  put(file::practiceUsedPitchers, UsedPitchersRecord{{rn(2), "", "", ""}, {rn(11), "", "", ""}});
  const std::string pitcher = match.cpPanel;
  match.cpPitcherChangePending = true;
  Formation& f = open(FormationMode::cpPitcherChange, GameMode::practice);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{fileMessage(file::practiceLineup, text::fileBadValue)}));
  clock.advance(2'000);
  // Two seconds have passed, but a tick after a refused load must not put a pitcher into the
  // match.
  f.tick();
  EXPECT_EQ(match.cpPanel, pitcher);
  EXPECT_FALSE(match.cpPitcherChangePending);
  EXPECT_TRUE(random.exhausted());
}

TEST_F(PracticeChange, PlayerChangeBarsOnlyThisMatchsPitchers) {
  put(file::practiceUsedPitchers, UsedPitchersRecord{{rn(1), rn(2), "", ""}, {rn(11), "", "", ""}});
  Formation& f = open(FormationMode::playerPitcherChange, GameMode::practice);
  ASSERT_TRUE(loaded);  // reads no previous match's file
  // Slot 2 is barred as the current pitcher and slot 1 as an earlier one. With no previous match
  // to look at, the other seven stay free.
  for (int slot = 0; slot < kSlotsPerSide; ++slot) EXPECT_EQ(st().nameEnabled[slot], slot != 1 && slot != 2) << slot;
  f.clickName(8);
  f.pressChangeOk();
  EXPECT_EQ(fileText(file::practicePitchers), "11,8\r\n");
  EXPECT_EQ(fileText(file::practiceUsedPitchers), quoted({rn(1), rn(2), rn(8), "", rn(11), "", "", ""}));
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"rhensei.dzm", "rpitya.dzm", "rpyouin.dzm"}));
}

// Whatever the draws, the CP never takes a name of this match or of the previous one.
TEST_F(LeagueChange, TheCpDrawNeverPicksAUsedOrBarredName) {
  setLive({rn(0), "", "", ""}, {rn(12), rn(16), "", ""});
  put(file::livePitchers, PitcherAssignmentRecord{16, 0});
  // The fixed seed makes the 400 rounds the same on each run.
  SystemRandom system(7);
  std::array<int, kSlots> drawn{};
  for (int round = 0; round < 400; ++round) {
    // Four of the nine names are barred here, so a round could need several draws; 64 leaves ample
    // room. Draws may be left over, so this test does not ask for an exhausted script.
    for (int i = 0; i < 64; ++i) random.push(9, system.draw(9));
    // No tick follows, so no change is committed and each round starts from the same used names.
    open(FormationMode::cpPitcherChange, GameMode::official);
    ASSERT_TRUE(loaded) << random.history();
    ++drawn[st().cpPitcherDraw];
  }
  for (int slot = kSlotsPerSide; slot < kSlots; ++slot) {
    const bool barred = slot == 9 || slot == 10 || slot == 12 || slot == 16;
    if (barred) {
      EXPECT_EQ(drawn[slot], 0) << "slot " << slot;
    } else {
      // 400 rounds over five free names give about 80 each, so a bound of 40 leaves wide room for
      // chance and still catches a name that is rarely drawn.
      EXPECT_GT(drawn[slot], 40) << "slot " << slot;  // each of the five free ones comes up
    }
  }
}

}  // namespace
}  // namespace dorimba
