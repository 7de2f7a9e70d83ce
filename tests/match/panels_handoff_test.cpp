// The panels' rules over the state (figures, portraits, runner faces after a restore), the
// start-up's new match, the game-over hand-off and the records view that holds it.

#include <gtest/gtest.h>

#include "common/texts.h"
#include "league/result.h"
#include "tests/match/machine_fixture.h"

namespace dorimba {
namespace {

using testing::MachineTest;
using testing::newMatch;
using testing::sixOf;

// Hits and at-bats as the state's text fields hold them, with the average the panel must show for
// them.
struct FiguresCase {
  const char* name;
  const char* hits;
  const char* atBats;
  const char* average;
};
class Daritu : public ::testing::TestWithParam<FiguresCase> {};

// Runs batted in and home runs are passed through as they are; only the average is worked out. It
// has three decimals and no leading zero below one: 1 of 3 gives ".333", 1 of 200 gives ".005". No
// at-bats gives ".000", so the division must not be reached with a zero divisor.
TEST_P(Daritu, ShowsTheBattersAverageWithoutALeadingBlank) {
  MatchState s = newMatch();
  s.playerBattingSlot = 4;
  s.hitsBySlot[4] = GetParam().hits;
  s.atBatsBySlot[4] = GetParam().atBats;
  s.rbiBySlot[4] = "7";
  s.homeRunsBySlot[4] = "2";
  MatchMachine::daritu(s);
  EXPECT_EQ(s.playerFigures, (Figures{GetParam().average, "7", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Averages, Daritu,
                         ::testing::Values(FiguresCase{"none", "0", "0", ".000"}, FiguresCase{"all", "2", "2", "1.000"},
                                           FiguresCase{"no_hits", "0", "5", ".000"},
                                           FiguresCase{"third", "1", "3", ".333"},
                                           FiguresCase{"thirtieth", "1", "30", ".033"},
                                           FiguresCase{"two_hundredth", "1", "200", ".005"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Half-inning 6 is even, so the CP bats. Its nine slots follow the player's nine in the shared
// arrays, which puts its slot 3 at index 9 + 3 = 12, and 3 hits in 9 give ".333".
TEST(Panels, InABottomHalfTheCpsBatterFiguresComeFromItsOwnSlot) {
  MatchState s = newMatch();
  s.halfInning = 6;
  s.cpBattingSlot = 3;
  s.hitsBySlot[12] = "3";
  s.atBatsBySlot[12] = "9";
  s.rbiBySlot[12] = "4";
  const Figures before = s.playerFigures;
  MatchMachine::daritu(s);
  EXPECT_EQ(s.cpFigures, (Figures{".333", "4", "0"}));
  EXPECT_EQ(s.playerFigures, before) << "only the batting side's panel changes";
}

// Portraits are found by the name in the panel. The caption "プレイヤー" belongs to nobody in the
// line-ups and gets 17, the same picture as "たーちゃん", so 17 alone does not tell which of the two is
// shown.
TEST(Panels, PortraitsFollowTheCaptionsAndNobodyGetsTheLastOne) {
  MatchState s = newMatch();
  s.playerPanel = "ガリベン";
  s.cpPanel = "プレイヤー";
  MatchMachine::tousyusyasin(s);
  EXPECT_EQ(s.playerPortrait, 12);
  EXPECT_EQ(s.cpPortrait, 17);
  s.cpPanel = "たーちゃん";
  MatchMachine::tousyusyasin(s);
  EXPECT_EQ(s.cpPortrait, 17);
}

// Runner pictures go by name, with a picture of its own for an empty base. At half-inning 18 the
// 17 halves already played turn to the window text colour and the one in play stays red.
TEST(Panels, RuikaoPutsTheRunnersOnAndColoursTheFinishedHalves) {
  MatchState s = newMatch();
  s.runnerNames = {"ミカ", "", "じろう"};
  s.halfInning = 18;
  MatchMachine::ruikao(s);
  EXPECT_EQ(s.runnerPictures, (std::array<int, 3>{15, kEmptyBasePicture, 10}));
  for (int h = 1; h <= 17; ++h) EXPECT_EQ(s.scoreboardColours[inningCell(h)], CellColour::windowText) << h;
  EXPECT_EQ(s.scoreboardColours[cell::bottomNinth], CellColour::red);

  MatchState first = newMatch();
  MatchMachine::ruikao(first);
  EXPECT_EQ(first.scoreboardColours, newMatch().scoreboardColours) << "half-inning 1 colours nothing";
}

class StartUp : public MachineTest {};

TEST_F(StartUp, ANewOfficialMatchOpensAtTheTopOfTheFirst) {
  // The standard files are written first and then three of them replaced; in the other order the
  // standard ones would overwrite the test's own. The slots 13 and 2 come back below as the
  // starting pitchers.
  dir.writeNewMatchFiles(GameMode::official, 13, 2);
  dir.put("janda.dzm", testing::cp932Line(R"("5","0","0","0","0","0","0","0","0")"));
  dir.put("jdasu.dzm", testing::cp932Line(R"("12","0","0","0","0","0","0","0","0")"));
  dir.put("seiseki.dzm", testing::cp932Line(R"("3","2","1")"));
  ASSERT_TRUE(openMachine(GameMode::official));
  const MatchState& s = state();
  EXPECT_EQ(s.halfInning, 1);
  EXPECT_EQ(s.scoreboard[cell::topRowName], "ＹＯＵＲ　ＴＥＡＭ");
  EXPECT_EQ(s.scoreboard[cell::bottomRowName], "ＣＰ’Ｓ ＴＥＡＭ");
  EXPECT_EQ(s.scoreboard[cell::topInning1], "0");
  // The half about to start shows "0" at once, while an inning not yet reached stays blank. The
  // totals show "0" from the start.
  EXPECT_EQ(s.scoreboard[3], "");
  EXPECT_EQ(s.scoreboard[cell::bottomInning1], "");
  EXPECT_EQ(s.scoreboard[cell::topTotal], "0");
  EXPECT_EQ(s.scoreboard[cell::bottomTotal], "0");
  EXPECT_EQ(s.scoreboard[cell::playerRoleCaption], "１番");
  EXPECT_EQ(s.scoreboard[cell::cpRoleCaption], "ピッチャー");
  EXPECT_EQ(s.scoreboard[cell::inningCaption], "１回の表");
  EXPECT_EQ(s.playerPanel, "まさお");
  EXPECT_EQ(s.cpPanel, "やました") << "the CP's starter at slot 13 is its fifth";
  EXPECT_EQ(s.playerPortrait, 0);
  EXPECT_EQ(s.cpPortrait, 13);
  // 5 hits in 12 at-bats are 0.41666…, and the panel shows ".416": the digits past the third are
  // cut off, not rounded, which would give ".417".
  EXPECT_EQ(s.playerFigures, (Figures{".416", "0", "0"}));
  EXPECT_EQ(s.playerCondition, "打　点：");
  EXPECT_EQ(s.cpCondition, "元 気 ！");
  EXPECT_TRUE(s.playerFiguresVisible);
  EXPECT_FALSE(s.cpFiguresVisible);
  EXPECT_EQ(s.leagueRecord, (std::array<std::string, 3>{"3", "2", "1"}));
  EXPECT_EQ(s.cpPitcherSlotText, "13");
  EXPECT_EQ(s.playerPitcherSlotText, "2");
  EXPECT_EQ(session.cpPitcherSlot, 13);
  EXPECT_EQ(s.runnerPictures, (std::array<int, 3>{kEmptyBasePicture, kEmptyBasePicture, kEmptyBasePicture}));
  EXPECT_EQ(s.countLamps, (std::array<bool, kCountLamps>{}));
  // The clock has not moved since the fixture was built, so the first step is stamped with its
  // start time.
  EXPECT_EQ(s.stepStartTime, testing::kStartMs);
  EXPECT_FALSE(s.battingPanelVisible);
  EXPECT_FALSE(s.saveItemEnabled);
  EXPECT_TRUE(machine->officialRecordsItemEnabled());
  EXPECT_FALSE(machine->practiceRecordsItemEnabled());
  std::string why;
  EXPECT_TRUE(isConsistent(s, &why)) << why;
}

// The machine object exists even when open() fails, so it can still be clicked and ticked. Neither
// may have an effect: the click is refused and the tick starts no timer.
TEST_F(StartUp, AMissingLineupGivesItsNoticeAndOpensNothing) {
  dir.writeNewMatchFiles(GameMode::practice);
  dir.remove("rhensei.dzm");
  EXPECT_FALSE(openMachine(GameMode::practice));
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("rhensei.dzm"), std::string::npos);
  EXPECT_EQ(machine->phase(), MatchPhase::notOpened);
  EXPECT_FALSE(machine->clickBattingStrategy(BattingStrategy::careful));
  machine->tickIntro();
  EXPECT_FALSE(machine->anyTimerRunning());
}

class HandOff : public MachineTest {
 protected:
  // The bottom of the ninth, two out, the player ahead 5 to 3 with a slot of one hit in three.
  void toLastOut(GameMode mode, std::string_view record = R"("2","1","0")") {
    if (mode == GameMode::practice) {
      openNewMatchAtFirstRest(GameMode::practice);
      return;
    }
    dir.writeNewMatchFiles(GameMode::official);
    dir.put("anda.dzm",
            testing::cp932Line(R"("1","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","3")"));
    dir.put("dasu.dzm",
            testing::cp932Line(R"("3","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","3")"));
    dir.put("janda.dzm", testing::cp932Line(R"("1","0","0","0","0","0","0","0","0")"));
    dir.put("jdasu.dzm", testing::cp932Line(R"("3","0","0","0","0","0","0","0","0")"));
    dir.put("seiseki.dzm", testing::cp932Line(record));
    dir.put("ten.dzm",
            testing::cp932Line(R"("0","1","0","0","2","0","0","0","2","5","0","0","0","3","0","0","0","0","0","3")"));
    dir.put("sonohoka.dzm",
            testing::cp932Line(
                R"("18","0","2","0","0","0","5","ピッチャー","６番","まさお","ガリベン","９回の裏","5","6","0","0")"));
    dir.put("rui.dzm", testing::cp932Line(R"("0","0","0","","","")"));
    ASSERT_TRUE(openMachine(GameMode::official, LeagueState::savedMatch));
  }
  // One grounder is the third out, so a single pitch ends the match. Needs the machine at the
  // fielding rest with two out and the player ahead. A failed ASSERT returns from this helper
  // only, not from the test that called it.
  void endTheMatch() {
    faces.batterFaces = sixOf("内野ゴロ");
    playBottomPitch();
    ASSERT_EQ(machine->phase(), MatchPhase::gameOver);
  }
};

TEST_F(HandOff, FillsTheResultWithTheRecordOfTheLeague) {
  toLastOut(GameMode::official);
  endTheMatch();
  // The fourth second after the game-over stamp is when the hand-off falls due.
  afterStamp(4000);
  machine->tickGameOver();
  ASSERT_EQ(machine->phase(), MatchPhase::handedOff);
  const ResultSheet& r = machine->result();
  EXPECT_EQ(r.front, ResultFrame::result);
  EXPECT_EQ(r.use, ResultUse::matchResult);
  EXPECT_EQ(r.frameCaption, "公式戦結果");
  EXPECT_TRUE(r.recordLineVisible);
  // The record file said 2 wins, 1 loss, 0 draws; this win makes it 3, 1, 0. The state's own copy
  // of the record moves with it, as checked further down.
  EXPECT_EQ(r.recordLine, (std::array<std::string, 7>{"ＹＯＵＲ　ＴＥＡＭ通算成績", "3", "勝", "1", "負", "0", "分"}));
  EXPECT_EQ(r.headline, "ＹＯＵＲ　ＴＥＡＭ勝利！");
  EXPECT_EQ(machine->outcome(), 0);
  // The last inning and the total of each row: 2 and 5 for the player, 0 and 3 for the CP.
  EXPECT_EQ(r.board[10], "2");
  EXPECT_EQ(r.board[11], "5");
  EXPECT_EQ(r.board[20], "0");
  EXPECT_EQ(r.board[21], "3");
  EXPECT_EQ(r.board[22], "ＹＯＵＲ　ＴＥＡＭ");
  EXPECT_EQ(r.board[23], "ＣＰ’Ｓ ＴＥＡＭ");
  EXPECT_TRUE(r.boardCentred);
  EXPECT_EQ(r.playerNames[0], "まさお");
  EXPECT_EQ(r.cpNames[8], "たーちゃん");
  // On the result sheet an average is five characters wide, so one below 1 has a leading blank,
  // unlike in the match panels. Index 17 is the CP's ninth slot, with 3 hits in 3.
  EXPECT_EQ(r.averages[0], " .333");
  EXPECT_EQ(r.averages[1], " .000");
  EXPECT_EQ(r.averages[17], "1.000");
  EXPECT_EQ(r.hits[17], "3");
  EXPECT_EQ(state().leagueRecord[0], "3");
  ASSERT_EQ(marked.size(), 1u) << "the leaders are marked once, on the filled sheet";
  EXPECT_EQ(marked[0].averages, r.averages);
  EXPECT_FALSE(machine->anyTimerRunning());
}

// The result rules need exits to call; this test looks only at the files, so both do nothing.
struct TakenExits final : ResultExits {
  void openTitle() override {}
  void quit() override {}
};

// The win of a record at the top of the range leaves it there, so the result's save writes
// what the next match start reads.
TEST_F(HandOff, ARecordAtTheTopOfTheRangeStaysThereAndReadsBack) {
  const std::string top = std::to_string(kMaxCount);
  toLastOut(GameMode::official, "\"" + top + "\",\"0\",\"0\"");
  endTheMatch();
  afterStamp(4000);
  machine->tickGameOver();
  ASSERT_EQ(machine->phase(), MatchPhase::handedOff);
  EXPECT_EQ(machine->result().recordLine[record_cell::wins], top);

  TakenExits exits;
  ResultRules rules(machine->result(), dir.folder(), session, messages, exits);
  rules.load();
  // Clears whatever came before, so that the save's own notice is the only one left to compare.
  messages.clear();
  rules.resultOk();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{std::string(text::savingLeague)});
  // Reads the files the way the next official match does, so the test covers the saved text as
  // well as the value on the sheet.
  const Loaded<MatchStartFiles> back = readMatchStart(dir.folder(), GameMode::official, LeagueState::betweenMatches);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->record->cells, (std::array<std::string, 3>{top, "0", "0"}));
}

TEST_F(HandOff, APracticeMatchKeepsTheRecordLineHidden) {
  toLastOut(GameMode::practice);
  // Nine innings of grounders, three up and three down.
  faces.batterFaces = sixOf("内野ゴロ");
  // Odd halves are the player's at bat, even ones the CP's. The match ends within half 18, so the
  // loop leaves before asking for a change of sides that would not come. 27 outs over nine slots
  // give each batter 3 at-bats.
  for (int half = 1; half <= 18; ++half) {
    for (int out = 0; out < 3 && machine->phase() == MatchPhase::inPlay; ++out) {
      if (half % 2 == 1)
        playTopPitch();
      else
        playBottomPitch();
    }
    if (machine->phase() != MatchPhase::inPlay) break;
    playSideChange();
  }
  ASSERT_EQ(machine->phase(), MatchPhase::gameOver);
  afterStamp(4000);
  machine->tickGameOver();
  const ResultSheet& r = machine->result();
  EXPECT_EQ(r.frameCaption, "練習試合結果");
  EXPECT_FALSE(r.recordLineVisible);
  EXPECT_EQ(r.recordLine[0], "");
  EXPECT_EQ(r.headline, "引き分け");
  // With no runs on either side the outcome is 2, the draw; the win in the official test gives 0.
  EXPECT_EQ(machine->outcome(), 2);
  EXPECT_EQ(r.board[20], "0");
  EXPECT_EQ(r.atBats[0], "3") << "the first batter came up in the first, fourth and seventh";
}

// The records view is opened before the hand-off falls due. The ticks at 4 and 5 seconds are held
// back, and closing the view then runs the hand-off at once, with no further tick.
TEST_F(HandOff, WaitsForAnOpenRecordsViewAndRunsWhenItCloses) {
  toLastOut(GameMode::official);
  endTheMatch();
  afterStamp(3000);
  machine->tickGameOver();
  machine->recordsViewOpened();
  afterStamp(4000);
  machine->tickGameOver();
  afterStamp(5000);
  machine->tickGameOver();
  EXPECT_EQ(machine->phase(), MatchPhase::gameOver);
  EXPECT_TRUE(marked.empty());
  machine->recordsViewClosed();
  EXPECT_EQ(machine->phase(), MatchPhase::handedOff);
  EXPECT_EQ(marked.size(), 1u);
  // Once handed off, another open and close must do nothing, or the leaders would be marked a
  // second time.
  machine->recordsViewOpened();
  machine->recordsViewClosed();
  EXPECT_EQ(marked.size(), 1u) << "handed off once";
}

// Closing the view runs only a hand-off that is already due. Here none is, so the match waits for
// its tick at 4 seconds as usual.
TEST_F(HandOff, ARecordsViewClosedBeforeTheFourthSecondChangesNothing) {
  toLastOut(GameMode::official);
  endTheMatch();
  machine->recordsViewOpened();
  machine->recordsViewClosed();
  EXPECT_EQ(machine->phase(), MatchPhase::gameOver);
  afterStamp(4000);
  machine->tickGameOver();
  EXPECT_EQ(machine->phase(), MatchPhase::handedOff);
}

class PendingCpChange : public MachineTest {};

TEST_F(PendingCpChange, NoCommandIsTakenWhileTheFormationWindowWorks) {
  // Set before the restore, because the CP's pitcher change is asked for while the match opens.
  // Deferred, it stays pending until finishCpChange().
  changer.deferCp = true;
  restoreFrom(R"("0","","","","","","","","","0","","","","","","","","","","0")",
              R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","ジョージ","１回の表","0","70","0","0")",
              R"("0","0","0","","","")");
  ASSERT_TRUE(state().cpPitcherChangePending);
  EXPECT_TRUE(state().battingPanelVisible);
  // The panel is visible, yet the click is refused and starts no roll; visibility alone does not
  // mean a command is taken.
  EXPECT_FALSE(machine->clickBattingStrategy(BattingStrategy::careful));
  EXPECT_FALSE(state().timers.roll);
  changer.finishCpChange();
  EXPECT_FALSE(state().cpPitcherChangePending);
  EXPECT_TRUE(machine->clickBattingStrategy(BattingStrategy::careful));
  // The change is counted once, although it was asked for during the restore and finished later.
  EXPECT_EQ(session.cpPitcherChangeCount, 1);
}

}  // namespace
}  // namespace dorimba
