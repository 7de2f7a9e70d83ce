// The save of a match in progress and its restore, byte for byte against the files.

#include <gtest/gtest.h>

#include "common/texts.h"
#include "tests/match/machine_fixture.h"

namespace dorimba {
namespace {

using testing::cp932Line;
using testing::MachineTest;
using testing::sixOf;

// Eighteen cells, one for each batting slot of both sides, the player's nine first (slots 0 to 8)
// and the CP's after them (9 to 17). kZeros9 below is for the files that hold one side only.
constexpr std::string_view kZeros18 = R"("0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0")";
constexpr std::string_view kZeros9 = R"("0","0","0","0","0","0","0","0","0")";

// These cases click the save item and compare the files as raw bytes, so the quotes, the field
// order and the line end count as much as the values.
class Save : public MachineTest {
 protected:
  // The fourteen files in the order the save writes them.
  static constexpr std::array<std::string_view, 14> kFiles = {
      "anda.dzm",    "janda.dzm", "dasu.dzm",     "jdasu.dzm", "daten.dzm",    "jdaten.dzm", "honrui.dzm",
      "jhonrui.dzm", "ten.dzm",   "sonohoka.dzm", "rui.dzm",   "detakaku.dzm", "pitya.dzm",  "pyouin.dzm"};
};

TEST_F(Save, AtTheFirstRestPointWritesTheNewMatch) {
  openNewMatchAtFirstRest();
  ASSERT_TRUE(machine->clickSave());
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"セーブしました"});
  for (std::string_view f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"})
    EXPECT_EQ(dir.bytesOf(f), cp932Line(kZeros18)) << f;
  for (std::string_view f : {"janda.dzm", "jdasu.dzm", "jdaten.dzm", "jhonrui.dzm"})
    EXPECT_EQ(dir.bytesOf(f), cp932Line(kZeros9)) << f;
  // Twenty cells: nine top innings and their total, then nine bottom innings and theirs. Only the
  // half being played and the two totals hold "0"; an inning not yet begun is empty, not zero.
  EXPECT_EQ(dir.bytesOf("ten.dzm"), cp932Line(R"("0","","","","","","","","","0","","","","","","","","","","0")"));
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","ジョージ","１回の表","0","0","0","0")"));
  EXPECT_EQ(dir.bytesOf("rui.dzm"), cp932Line(R"("0","0","0","","","")"));
  EXPECT_EQ(dir.bytesOf("detakaku.dzm"), "2\r\n");
  // The CP's pitcher slot comes first, then the player's, and without quotes, unlike most of the
  // other files.
  EXPECT_EQ(dir.bytesOf("pitya.dzm"), "9,0\r\n");
  // Four places for the pitchers the player has used, then four for the CP's; a change fills the
  // next place of its side.
  EXPECT_EQ(dir.bytesOf("pyouin.dzm"), cp932Line(R"("まさお","","","","ジョージ","","","")"));
  // The save itself moves the league state on, and the title's continue choice depends on that to
  // open the match as a saved one.
  EXPECT_EQ(session.leagueState, LeagueState::savedMatch);
  EXPECT_TRUE(state().saveItemEnabled) << "the match goes on from the same rest point";
  EXPECT_TRUE(state().battingPanelVisible);

  // A second save with no pitch between writes the same files.
  std::vector<std::string> first;
  for (std::string_view f : kFiles) first.push_back(dir.bytesOf(f));
  ASSERT_TRUE(machine->clickSave());
  for (std::size_t i = 0; i < kFiles.size(); ++i) EXPECT_EQ(dir.bytesOf(kFiles[i]), first[i]) << kFiles[i];
}

// Totals at the top of the range the files hold: a home run adds to all four of the batter's,
// which stay there, so the save writes what the next start reads.
TEST_F(Save, TotalsAtTheTopOfTheRangeStayThereAndReadBack) {
  const std::string top = std::to_string(kMaxCount);
  std::string all18, all9;
  // The first cell gets only its opening quote and later ones a comma before it, so the text has
  // no comma at either end, as the file needs.
  for (int i = 0; i < kSlots; ++i) all18 += (i ? ",\"" : "\"") + top + "\"";
  for (int i = 0; i < kSlotsPerSide; ++i) all9 += (i ? ",\"" : "\"") + top + "\"";
  dir.writeNewMatchFiles(GameMode::official);
  // The full totals go in after the new-match files and before the machine opens; in another order
  // they would be overwritten or not be read.
  for (std::string_view f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"}) dir.put(f, cp932Line(all18));
  for (std::string_view f : {"janda.dzm", "jdasu.dzm", "jdaten.dzm", "jhonrui.dzm"}) dir.put(f, cp932Line(all9));
  ASSERT_TRUE(openMachine(GameMode::official));
  at(3000);
  machine->tickIntro();
  // With all six faces alike the pitch ends the same way whichever face the roll stops on, so the
  // case needs no seed.
  faces.batterFaces = sixOf(text::homeRun);
  playTopPitch();
  ASSERT_TRUE(machine->clickSave()) << messages.notices().back();
  for (std::string_view f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"})
    EXPECT_EQ(dir.bytesOf(f), cp932Line(all18)) << f;
  // Reads the folder the way a continued match does, so a total that had passed kMaxCount by one
  // would show here as well as in the bytes.
  const Loaded<MatchStartFiles> back = readMatchStart(dir.folder(), GameMode::official, LeagueState::savedMatch);
  ASSERT_TRUE(back) << back.error();
  // Index 0 is the slot of the leadoff batter, the one whose home run tried to push the totals
  // further.
  for (const auto& figure : back->figures) EXPECT_EQ(figure[0], top);
}

TEST_F(Save, AfterAHitHoldsTheRunnerTheFiguresAndTheNextBatter) {
  openNewMatchAtFirstRest();
  faces.batterFaces = sixOf("ヒット");
  playTopPitch();
  ASSERT_TRUE(machine->clickSave());
  // The hit is counted in the batter's own slot: まさお bats first, so cell 0 turns to 1 and the
  // other seventeen stay.
  EXPECT_EQ(dir.bytesOf("anda.dzm"),
            cp932Line(R"("1","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0")"));
  EXPECT_EQ(dir.bytesOf("janda.dzm"), cp932Line(R"("1","0","0","0","0","0","0","0","0")"));
  EXPECT_EQ(dir.bytesOf("jdasu.dzm"), cp932Line(R"("1","0","0","0","0","0","0","0","0")"));
  // A single with nobody on base brings no run in, so the runs batted in must stay at zero while
  // hits and at-bats move.
  EXPECT_EQ(dir.bytesOf("daten.dzm"), cp932Line(kZeros18));
  // The record already points at the next batter: slot 1, captioned ２番, because slots count from 0
  // and captions from 1. The 1 after the first 0 behind the inning caption is the CP pitcher's
  // fatigue after one pitch.
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(R"("1","0","0","0","0","1","0","２番","ピッチャー","ゆうき","ジョージ","１回の表","0","1","0","0")"));
  // The flags run from first base to third but the names from third to first, so a runner on first
  // has the first flag and the last name.
  EXPECT_EQ(dir.bytesOf("rui.dzm"), cp932Line(R"("1","0","0","","","まさお")"));
}

TEST_F(Save, AtTheFirstRestPointOfABottomHalfHoldsItsZeroCell) {
  // Two out with シンペイ, slot 3, at bat and ゆうき on second: one more out ends the half, which is the
  // quickest way to a side change.
  restoreFrom(R"("2","","","","","","","","","2","","","","","","","","","","0")",
              R"("1","0","2","0","0","3","0","４番","ピッチャー","シンペイ","ジョージ","１回の表","0","9","2","0")",
              R"("0","1","0","","ゆうき","")");
  faces.batterFaces = sixOf("内野フライ");
  playTopPitch();
  // The third out alone does not reach a rest point; the side change has to run before the save
  // item can act.
  playSideChange();
  ASSERT_TRUE(state().fieldingPanelVisible);
  ASSERT_TRUE(machine->clickSave());
  // The first bottom cell goes from empty to "0" as its half begins, while the top row keeps its 2
  // runs.
  EXPECT_EQ(dir.bytesOf("ten.dzm"), cp932Line(R"("2","","","","","","","","","2","0","","","","","","","","","0")"));
  // Outs are back at 0 and the role captions have changed sides. The player's batting slot has
  // moved from 3 to 4 and is kept through the bottom half, so the next top half starts with the
  // fifth batter.
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(R"("2","0","0","0","0","4","0","ピッチャー","１番","まさお","ジョージ","１回の裏","0","10","0","0")"));
  // ゆうき was left on second when the half ended, so both the flag and the name must be cleared.
  EXPECT_EQ(dir.bytesOf("rui.dzm"), cp932Line(R"("0","0","0","","","")"));
}

TEST_F(Save, APlayerPitcherChangeReachesTheSavePointFiles) {
  restoreFrom(R"("1","0","","","","","","","","1","0","","","","","","","","","0")",
              R"("4","0","0","0","0","4","2","ピッチャー","３番","まさお","ひろみち","２回の裏","40","6","0","0")",
              R"("0","0","0","","","")");
  // A restore leaves the save item off until the next rest point, so a pitch is played before
  // anything is saved.
  playBottomPitch();
  changer.nextPlayerSlot = 5;
  ASSERT_TRUE(machine->clickPitcherChange());
  ASSERT_TRUE(machine->clickSave());
  EXPECT_EQ(dir.bytesOf("pitya.dzm"), "9,5\r\n");
  EXPECT_EQ(dir.bytesOf("pyouin.dzm"), cp932Line(R"("まさお","りょう","","","ジョージ","","","")"));
  // The change takes the player's fatigue from 40 to 0 and puts the new name in the panel. The
  // last field stays 0 because it counts the CP's changes only.
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(R"("4","0","0","0","1","4","2","ピッチャー","３番","りょう","ひろみち","２回の裏","0","6","0","0")"));
}

TEST_F(Save, ItemIsOffInAPracticeMatchAndBetweenRestPoints) {
  openNewMatchAtFirstRest(GameMode::practice);
  EXPECT_FALSE(state().saveItemEnabled);
  EXPECT_FALSE(machine->clickSave());
  EXPECT_TRUE(messages.notices().empty()) << "a greyed item does not act";
  // bytesOf gives this text for a file that is not there, which keeps a file never written apart
  // from an empty one.
  EXPECT_EQ(dir.bytesOf("sonohoka.dzm"), "<missing>");
}

TEST_F(Save, ARefusedClickLeavesTheItemOnAndTheRestPointUnchanged) {
  // The line-up is altered before restoreFrom, so that slot 8 in the files agrees with the name
  // stored in the record.
  dir.lineup.player[8] = "たーちゃん";
  dir.lineup.cp[8] = "ひでぷー";
  restoreFrom(R"("0","","","","","","","","","0","","","","","","","","","","0")",
              R"("1","0","0","0","0","8","0","９番","ピッチャー","たーちゃん","ジョージ","１回の表","0","0","0","0")",
              R"("0","0","0","","","")");
  faces.batterFaces = sixOf("ボール");
  playTopPitch();  // a ball to reach a rest point that enables the item
  ASSERT_TRUE(state().saveItemEnabled);
  // Nobody is on base here, and both choices are turned down; a refusal must not cost the player
  // the chance to save.
  EXPECT_FALSE(machine->clickBattingStrategy(BattingStrategy::bunt));
  EXPECT_FALSE(machine->clickBattingStrategy(BattingStrategy::steal));
  EXPECT_TRUE(state().saveItemEnabled);
  ASSERT_TRUE(machine->clickSave());
  // Only the ball count and the CP pitcher's fatigue differ from the restored record, each 1
  // higher after the one ball.
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(
          R"("1","0","0","0","1","8","0","９番","ピッチャー","たーちゃん","ジョージ","１回の表","0","1","0","0")"));
}

TEST_F(Save, AFileThatCannotBeReadLeavesEverySavedFileAsItWas) {
  openNewMatchAtFirstRest();
  // The save takes the current pitcher slots from this file. It has to find out that the read
  // fails before it writes its first file, or the folder would hold a mix of two saves.
  dir.remove("dpitya.dzm");
  const std::string before = dir.bytesOf("anda.dzm");
  EXPECT_FALSE(machine->clickSave());
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("dpitya.dzm"), std::string::npos);
  EXPECT_EQ(dir.bytesOf("anda.dzm"), before);
  EXPECT_EQ(dir.bytesOf("sonohoka.dzm"), "<missing>");
  // A failed save must not mark the match as saved, or the continue choice would look for a record
  // that does not exist.
  EXPECT_EQ(session.leagueState, LeagueState::betweenMatches);
}

class Restore : public MachineTest {};

TEST_F(Restore, ABottomHalfShowsTheStoredCaptionsAndDerivesTheRest) {
  // Runners on first and third, two out, one strike and three balls, the CP's pitcher tired.
  dir.writeNewMatchFiles(GameMode::official, 12, 2);
  // Top innings 2, 0, 1, 0 add up to 3 and bottom innings 1, 0, 2, 0 to 3, so the stored totals
  // agree with their rows.
  dir.put("ten.dzm", cp932Line(R"("2","0","1","0","","","","","","3","1","0","2","0","","","","","","3")"));
  // After the half-inning come, from the third field on, outs 2, strikes 1, balls 3 and the
  // batting slots 6 and 3. Behind the captions stand the pitchers' fatigue, the player's 40 and
  // the CP's 44, and the last field is the CP's change count.
  dir.put(
      "sonohoka.dzm",
      cp932Line(
          R"("8","0","2","1","3","6","3","ピッチャー","４番","だいすけ","プレイヤー","４回の裏","40","44","2","1")"));
  dir.put("rui.dzm", cp932Line(R"("1","0","1","なおみ","","ミカ")"));
  dir.put("dpitya.dzm", "15,4\r\n");  // a change after the save, forgotten by the restore
  ASSERT_TRUE(openMachine(GameMode::official, LeagueState::savedMatch));
  const MatchState& s = state();
  EXPECT_TRUE(machine->restored());
  EXPECT_EQ(s.halfInning, 8);
  EXPECT_EQ(s.scoreboard[cell::inningCaption], "４回の裏");
  EXPECT_EQ(s.scoreboard[cell::playerRoleCaption], "ピッチャー");
  EXPECT_EQ(s.scoreboard[cell::cpRoleCaption], "４番");
  EXPECT_EQ(s.playerPanel, "だいすけ");
  EXPECT_EQ(s.cpPanel, "プレイヤー") << "stored as stored";
  EXPECT_EQ(s.cpPortrait, 17) << "a caption that is nobody gets the last portrait";
  EXPECT_EQ(s.playerPortrait, 2);
  // Cell 13 is the bottom of the fourth: the bottom row starts at cell 10, and half-inning 8 is
  // its fourth inning.
  EXPECT_EQ(s.scoreboard[13], "0");
  EXPECT_EQ(s.scoreboard[cell::bottomTotal], "3");
  EXPECT_EQ(s.scoreboard[cell::topRowName], "ＹＯＵＲ　ＴＥＡＭ");
  EXPECT_EQ(s.countLamps, (std::array<bool, kCountLamps>{true, false, true, true, true, true, true}));
  EXPECT_EQ(s.runnerPictures, (std::array<int, 3>{15, kEmptyBasePicture, 16}));
  // The file lists なおみ first because it begins at third base; the state begins at first, so the
  // order is turned round.
  EXPECT_EQ(s.runnerNames, (std::array<std::string, 3>{"ミカ", "", "なおみ"}));
  // Finished half-innings 1..7 in the window-text colour, the current one red.
  for (int h = 1; h <= 7; ++h) EXPECT_EQ(s.scoreboardColours[inningCell(h)], CellColour::windowText) << h;
  EXPECT_EQ(s.scoreboardColours[inningCell(8)], CellColour::red);
  EXPECT_TRUE(s.fieldingPanelVisible);
  EXPECT_FALSE(s.battingPanelVisible);
  EXPECT_FALSE(s.playerFiguresVisible);
  EXPECT_TRUE(s.cpFiguresVisible);
  // The CP's batter has no at-bats in the new-match files, and the average then reads .000 with no
  // division by zero.
  EXPECT_EQ(s.cpFigures.average, ".000");
  EXPECT_EQ(s.playerCondition, "ややバテ") << "だいすけ at 40 points";
  // In the bottom half the CP is batting, so this text is the label for runs batted in and not a
  // pitcher's condition.
  EXPECT_EQ(s.cpCondition, "打　点：");
  EXPECT_FALSE(s.saveItemEnabled);
  EXPECT_FALSE(machine->playBallBannerVisible());
  EXPECT_EQ(session.playerPitcherFatigue, 40);
  EXPECT_EQ(session.cpPitcherFatigue, 44);
  EXPECT_EQ(session.cpPitcherChangeCount, 1);
  EXPECT_EQ(session.cpPitcherSlot, 12);
  EXPECT_EQ(session.playerPitcherSlot, 2);
  // The restore copies the saved slots over the live file, so 15,4 gives way to the 12,2 that was
  // stored with the match.
  EXPECT_EQ(dir.bytesOf("dpitya.dzm"), "12,2\r\n");
  EXPECT_EQ(dir.bytesOf("dpyouin.dzm"), dir.bytesOf("pyouin.dzm"));
  // At 44 points the CP's pitcher stays in; the next case stores 70 and gets a change.
  EXPECT_EQ(changer.cpChanges, 0);

  // The item comes on at the next rest point.
  faces.batterFaces = sixOf("ファール");
  playBottomPitch();
  EXPECT_TRUE(state().fieldingPanelVisible);
  EXPECT_TRUE(state().saveItemEnabled);
}

// The stamina check runs as part of the restore, so the CP may have a new pitcher before any pitch
// is thrown: the stored count of 0 becomes 1 and the panel shows じろう instead of the stored ジョージ.
TEST_F(Restore, AStaminaCheckAtTheRestoreReadsTheLiveFilesTheSaveLeft) {
  restoreFrom(R"("0","","","","","","","","","0","","","","","","","","","","0")",
              R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","ジョージ","１回の表","0","70","0","0")",
              R"("0","0","0","","","")");
  EXPECT_EQ(changer.cpChanges, 1);
  EXPECT_EQ(session.cpPitcherChangeCount, 1);
  EXPECT_EQ(state().cpPanel, "じろう");
  EXPECT_EQ(state().cpCondition, "元 気 ！");
  EXPECT_TRUE(state().battingPanelVisible);
}

TEST_F(Restore, AMissingSavedRecordGivesItsNoticeAndWritesNothing) {
  dir.writeNewMatchFiles(GameMode::official);
  dir.put("ten.dzm", cp932Line(R"("0","","","","","","","","","0","","","","","","","","","","0")"));
  // Three fields where the record has sixteen: the file exists but cannot be used, and the notice
  // must name it.
  dir.put("sonohoka.dzm", cp932Line(R"("1","0","0")"));
  dir.put("rui.dzm", cp932Line(R"("0","0","0","","","")"));
  dir.put("dpitya.dzm", "15,4\r\n");
  EXPECT_FALSE(openMachine(GameMode::official, LeagueState::savedMatch));
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("sonohoka.dzm"), std::string::npos);
  EXPECT_EQ(machine->phase(), MatchPhase::notOpened);
  EXPECT_FALSE(machine->anyTimerRunning());
  // The saved slots must not be copied over the live file until every saved record has been read,
  // so a refused restore leaves 15,4 in place.
  EXPECT_EQ(dir.bytesOf("dpitya.dzm"), "15,4\r\n");
}

TEST_F(Restore, SaveRestoreOnePitchAndSaveAgainKeepTheFormat) {
  openNewMatchAtFirstRest();
  faces.batterFaces = sixOf("ヒット");
  playTopPitch();
  ASSERT_TRUE(machine->clickSave());
  // A copy, not a reference: opening the machine again replaces the state this is compared with.
  const MatchState atSave = state();

  // The title's continue choice opens a new window over the saved files.
  Session fresh;
  // A blank session takes away the fatigue, slots and counts left from play, so whatever matches
  // afterwards must have come from the files.
  session = fresh;
  ASSERT_TRUE(openMachine(GameMode::official, LeagueState::savedMatch));
  EXPECT_EQ(state().playerPanel, atSave.playerPanel);
  EXPECT_EQ(state().runnerNames, atSave.runnerNames);
  EXPECT_EQ(state().runnerPictures, atSave.runnerPictures);
  EXPECT_EQ(state().scoreboard, atSave.scoreboard);
  EXPECT_EQ(state().hitsBySlot, atSave.hitsBySlot);
  EXPECT_EQ(state().countLamps, atSave.countLamps);
  EXPECT_EQ(state().playerFigures, atSave.playerFigures);

  faces.batterFaces = sixOf("ストライク");
  playTopPitch();
  ASSERT_TRUE(machine->clickSave());
  EXPECT_EQ(
      dir.bytesOf("sonohoka.dzm"),
      cp932Line(R"("1","0","0","1","0","1","0","２番","ピッチャー","ゆうき","ジョージ","１回の表","0","2","0","0")"));
  EXPECT_EQ(dir.bytesOf("rui.dzm"), cp932Line(R"("1","0","0","","","まさお")"));
  const MatchState atSecondSave = state();
  session = fresh;
  ASSERT_TRUE(openMachine(GameMode::official, LeagueState::savedMatch));
  EXPECT_EQ(state().strikeCount, atSecondSave.strikeCount);
  EXPECT_EQ(state().scoreboard, atSecondSave.scoreboard);
  // One point for the hit and one for the strike: the count goes on across the first restore
  // instead of starting again.
  EXPECT_EQ(session.cpPitcherFatigue, 2);
}

}  // namespace
}  // namespace dorimba
