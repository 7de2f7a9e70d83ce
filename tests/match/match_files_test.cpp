/*
 * Checks how a match's starting data is read from the folder, how the save point's pitcher files
 * are copied over the live ones, and how a save is refused when a file it needs is missing.
 * readMatchStart() chooses its files by game mode first and by league state second, and returns
 * either complete data or an error with the file's name. The table tests write a full valid set
 * and then spoil one file, so each failure has a single cause. The last tests pin down
 * parseCount(), the parser for stored whole numbers.
 */
#include "match/match_files.h"

#include <gtest/gtest.h>

#include "common/roster.h"
#include "tests/support/match_folder.h"

namespace dorimba {
namespace {

using testing::MatchFolder;

// Adds the line end that a stored record carries; the callers supply the quotes and commas.
std::string rec(std::string_view fields) { return std::string(fields) + "\r\n"; }

class MatchFiles : public ::testing::Test {
 protected:
  MatchFolder dir;
  const DataFolder& folder() { return dir.folder(); }
};

TEST_F(MatchFiles, PracticeReadsTheRFilesAndStartsEveryFigureAtZero) {
  // The last two arguments are the pitchers' slots, 13 for the CP and 4 for the player.
  dir.writeNewMatchFiles(GameMode::practice, 13, 4);
  // Season files that a practice match must not read.
  dir.putText("anda.dzm", rec(R"("9","9","9","9","9","9","9","9","9","9","9","9","9","9","9","9","9","9")"));
  // A saved match is passed on purpose: practice mode has to win over the league state.
  Loaded<MatchStartFiles> f = readMatchStart(folder(), GameMode::practice, LeagueState::savedMatch);
  ASSERT_TRUE(f) << f.error();
  // CP slots start at 9, so slot 13 is entry 13 - 9 = 4 of the CP's line-up.
  EXPECT_EQ(f->lineup.cp[4], "やました");  // slot 13
  EXPECT_EQ(f->pitchers.cpSlot, 13);
  EXPECT_EQ(f->pitchers.playerSlot, 4);
  // The nines written above would show up here if the season file had been read.
  for (const auto& list : f->figures)
    for (const std::string& t : list) EXPECT_EQ(t, "0");
  EXPECT_FALSE(f->record);
  EXPECT_FALSE(f->saved);  // a practice match is never restored
}

TEST_F(MatchFiles, OfficialTakesThePlayersNineFromHisOwnFilesInBattingOrder) {
  dir.writeNewMatchFiles(GameMode::official);
  // The first nine fields are all 1 and must be ignored in favour of janda.dzm. The last nine
  // differ from one another, so a shifted CP slot would be noticed.
  dir.putText("anda.dzm", rec(R"("1","1","1","1","1","1","1","1","1","5","6","7","8","9","10","11","12","13")"));
  dir.putText("janda.dzm", rec(R"("3","0","2","0","0","0","0","0","4")"));
  dir.putText("jhonrui.dzm", rec(R"("0","0","0","0","0","0","0","0","2")"));
  dir.putText("seiseki.dzm", rec(R"("2","1","0")"));
  Loaded<MatchStartFiles> f = readMatchStart(folder(), GameMode::official, LeagueState::betweenMatches);
  ASSERT_TRUE(f) << f.error();
  EXPECT_EQ(f->figures[hitsFigure][0], "3");
  EXPECT_EQ(f->figures[hitsFigure][8], "4");
  EXPECT_EQ(f->figures[hitsFigure][9], "5");
  EXPECT_EQ(f->figures[hitsFigure][17], "13");
  EXPECT_EQ(f->figures[homeRunsFigure][8], "2");
  // An official match carries the league record, while saved data is present only when the state
  // says that a match was saved.
  ASSERT_TRUE(f->record);
  EXPECT_EQ(f->record->cells[0], "2");
  EXPECT_FALSE(f->saved);
}

struct MissingCase {
  const char* name;
  GameMode mode;
  LeagueState state;
  const char* file;
};
class MissingFile : public MatchFiles, public ::testing::WithParamInterface<MissingCase> {};

// Reads the start with one needed file missing. The saved-match files are written for every row,
// so in the rows that need them nothing but the named file is absent.
TEST_P(MissingFile, IsNamedInTheMessageAndNothingIsWritten) {
  const MissingCase& c = GetParam();
  dir.writeNewMatchFiles(c.mode);
  dir.putText("ten.dzm", rec(R"("0","","","","","","","","","0","","","","","","","","","","0")"));
  dir.putText("sonohoka.dzm",
              rec(R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"));
  dir.putText("rui.dzm", rec(R"("0","0","0","","","")"));
  dir.remove(c.file);
  // Listed after the removal, so the missing file does not itself count as a change.
  const std::vector<std::string> before = dir.fileNames();
  // A list of names would not reveal an overwritten file, so the live pitcher file is also
  // compared by content.
  const std::string live = dir.bytesOf("dpitya.dzm");
  Loaded<MatchStartFiles> f = readMatchStart(folder(), c.mode, c.state);
  ASSERT_FALSE(f);
  EXPECT_NE(f.error().find(c.file), std::string::npos) << f.error();
  EXPECT_EQ(dir.fileNames(), before);
  EXPECT_EQ(dir.bytesOf("dpitya.dzm"), live);
}

// Practice rows remove files only that mode uses. The saved-match rows cover the three match
// records and the used-pitcher list, since a restore cannot do without any of them.
INSTANTIATE_TEST_SUITE_P(
    Files, MissingFile,
    ::testing::Values(MissingCase{"practice_lineup", GameMode::practice, LeagueState::noLeague, "rhensei.dzm"},
                      MissingCase{"practice_pitchers", GameMode::practice, LeagueState::noLeague, "rpitya.dzm"},
                      MissingCase{"lineup", GameMode::official, LeagueState::betweenMatches, "hensei.dzm"},
                      MissingCase{"hits", GameMode::official, LeagueState::betweenMatches, "anda.dzm"},
                      MissingCase{"own_at_bats", GameMode::official, LeagueState::betweenMatches, "jdasu.dzm"},
                      MissingCase{"own_home_runs", GameMode::official, LeagueState::betweenMatches, "jhonrui.dzm"},
                      MissingCase{"record", GameMode::official, LeagueState::betweenMatches, "seiseki.dzm"},
                      MissingCase{"pitchers", GameMode::official, LeagueState::betweenMatches, "pitya.dzm"},
                      MissingCase{"line_score", GameMode::official, LeagueState::savedMatch, "ten.dzm"},
                      MissingCase{"situation", GameMode::official, LeagueState::savedMatch, "sonohoka.dzm"},
                      MissingCase{"bases", GameMode::official, LeagueState::savedMatch, "rui.dzm"},
                      MissingCase{"save_point_used", GameMode::official, LeagueState::savedMatch, "pyouin.dzm"}),
    [](const auto& row) { return std::string(row.param.name); });

// One record that can be read as text but holds a value the match must not start from.
struct BadValueCase {
  const char* name;
  const char* file;
  const char* bytes;
};
class BadValue : public MatchFiles, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValue, IsRefusedWithTheFilesName) {
  const BadValueCase& c = GetParam();
  dir.writeNewMatchFiles(GameMode::official);
  dir.putText("ten.dzm", rec(R"("0","","","","","","","","","0","","","","","","","","","","0")"));
  dir.putText("sonohoka.dzm",
              rec(R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"));
  dir.putText("rui.dzm", rec(R"("0","0","0","","","")"));
  // Written last so that it replaces the valid version of the same file, leaving the others good.
  dir.putText(c.file, rec(c.bytes));
  Loaded<MatchStartFiles> f = readMatchStart(folder(), GameMode::official, LeagueState::savedMatch);
  ASSERT_FALSE(f);
  EXPECT_NE(f.error().find(c.file), std::string::npos) << f.error();
}

// Each row goes just past a limit or breaks a format. Half innings end at 18, two for each of nine
// innings; outs end at 2, because a third ends the half; batting slots are 0 to 8. In the pitcher
// file the CP's slot comes first and must be 9 or more, and the player's must be below 9. A runner
// has to be a known character.
INSTANTIATE_TEST_SUITE_P(
    Values, BadValue,
    ::testing::Values(
        BadValueCase{"short_situation", "sonohoka.dzm", R"("1","0","0")"},
        BadValueCase{
            "half_inning_19", "sonohoka.dzm",
            R"("19","0","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"},
        BadValueCase{"batters_roll_next", "sonohoka.dzm",
                     R"("1","1","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"},
        BadValueCase{"three_outs", "sonohoka.dzm",
                     R"("1","0","3","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"},
        BadValueCase{"slot_nine", "sonohoka.dzm",
                     R"("1","0","0","0","0","9","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","0")"},
        BadValueCase{"fourth_cp_change", "sonohoka.dzm",
                     R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","0","0","0","4")"},
        BadValueCase{"fatigue_not_a_number", "sonohoka.dzm",
                     R"("1","0","0","0","0","0","0","１番","ピッチャー","まさお","じろう","１回の表","x","0","0","0")"},
        BadValueCase{"flag_two", "rui.dzm", R"("2","0","0","","","")"},
        BadValueCase{"runner_who_is_nobody", "rui.dzm", R"("1","0","0","","","プレイヤー")"},
        BadValueCase{"cp_pitcher_in_players_slots", "pitya.dzm", "3,0"},
        BadValueCase{"player_pitcher_slot_nine", "pitya.dzm", "9,9"},
        BadValueCase{"figure_not_a_number", "dasu.dzm",
                     R"("0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","0","-1")"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MatchFiles, RestoreReadsTheSavedMatchAndKeepsNoNameOnAnEmptyBase) {
  dir.writeNewMatchFiles(GameMode::official);
  // Each side has nine innings and then a total, so index 9 is the player's total and index 19 the
  // CP's: 1 + 0 + 2 = 3 and 0 + 4 = 4.
  dir.putText("ten.dzm", rec(R"("1","0","2","","","","","","","3","0","4","","","","","","","","4")"));
  // Numbers next to each other differ, so reading one field too far would fail a check. Half
  // inning 4 is the bottom of the second, in line with the caption.
  dir.putText(
      "sonohoka.dzm",
      rec(R"("4","0","2","1","3","5","7","ピッチャー","８番","ゆうき","ガリベン","２回の裏","12","30","4","2")"));
  // Flags run from first base to third but names from third to first. The middle flag is 0
  // although a name is stored for it, and that leftover name must be dropped.
  dir.putText("rui.dzm", rec(R"("1","0","1","ガリベン","ミカ","なおみ")"));
  Loaded<MatchStartFiles> f = readMatchStart(folder(), GameMode::official, LeagueState::savedMatch);
  ASSERT_TRUE(f) << f.error();
  ASSERT_TRUE(f->saved);
  const SavedMatch& s = *f->saved;
  EXPECT_EQ(s.lineScore[2], "2");
  EXPECT_EQ(s.lineScore[19], "4");
  EXPECT_EQ(s.halfInning, 4);
  EXPECT_EQ(s.outCount, 2);
  EXPECT_EQ(s.strikeCount, 1);
  EXPECT_EQ(s.ballCount, 3);
  EXPECT_EQ(s.playerBattingSlot, 5);
  EXPECT_EQ(s.cpBattingSlot, 7);
  EXPECT_EQ(s.cpRoleCaption, "８番");
  EXPECT_EQ(s.cpPanelCaption, "ガリベン");
  EXPECT_EQ(s.inningCaption, "２回の裏");
  EXPECT_EQ(s.playerPitcherFatigue, 12);
  EXPECT_EQ(s.cpPitcherFatigue, 30);
  EXPECT_EQ(s.halfInningRuns, 4);
  EXPECT_EQ(s.cpPitcherChangeCount, 2);
  EXPECT_EQ(s.baseFlags, (std::array<int, 3>{1, 0, 1}));
  // Names run third to first; second base is empty and keeps no name.
  EXPECT_EQ(s.runnerNames, (std::array<std::string, 3>{"なおみ", "", "ガリベン"}));
  // The used pitchers come from the save point's list, so a restore does not depend on changes
  // made after the save.
  EXPECT_EQ(s.savePointUsedPitchers.player[0], "まさお");
}

TEST_F(MatchFiles, CopyOfTheSavePointPitcherFilesOverwritesTheLiveOnes) {
  dir.writeNewMatchFiles(GameMode::official);
  dir.put("dpitya.dzm", "12,3\r\n");  // a change made after the save, to be forgotten
  UsedPitchersRecord used;
  used.player[0] = "まさお";
  used.cp[0] = "ジョージ";
  // An empty string means success; otherwise the result would hold the message.
  ASSERT_EQ(copySavePointPitchers(folder(), PitcherAssignmentRecord{9, 0}, used), "");
  EXPECT_EQ(dir.bytesOf("dpitya.dzm"), "9,0\r\n");
  // The live list must match the save point's byte for byte, so the record passed in has to hold
  // the same names as the stored list.
  EXPECT_EQ(dir.bytesOf("dpyouin.dzm"), dir.bytesOf("pyouin.dzm"));
}

TEST_F(MatchFiles, SaveWithoutTheLiveUsedPitchersWritesNothing) {
  dir.writeNewMatchFiles(GameMode::official);
  // The save takes the live used pitchers from this file, so it has to be read before anything is
  // written.
  dir.remove("dpyouin.dzm");
  const std::vector<std::string> before = dir.fileNames();
  const std::string hits = dir.bytesOf("anda.dzm");
  SaveRecords r;
  for (auto& list : r.figures) list.fill("1");
  Loaded<PitcherAssignmentRecord> saved = writeSave(folder(), r);
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find("dpyouin.dzm"), std::string::npos);
  EXPECT_EQ(dir.fileNames(), before);
  // The figures' content is compared as well, because overwriting an existing file would leave the
  // list of names unchanged.
  EXPECT_EQ(dir.bytesOf("anda.dzm"), hits);
}

// A failed parse gives an empty result, which differs from a valid 0, so callers have to test for
// presence and not for the value. Ten nines are refused because they exceed what a 32-bit int can
// hold.
TEST(ParseCount, TakesOnlyPlainDecimalWholeNumbers) {
  EXPECT_EQ(parseCount("0"), 0);
  EXPECT_EQ(parseCount("12"), 12);
  EXPECT_FALSE(parseCount(""));
  EXPECT_FALSE(parseCount("-1"));
  EXPECT_FALSE(parseCount("1a"));
  EXPECT_FALSE(parseCount(" 1"));
  EXPECT_FALSE(parseCount("9999999999"));
}

TEST(ParseCount, ReadsPlainDigitsAsTheGeneralParseDoes) {
  // Leading zeros are accepted and do not change the value or its base: 007 is 7.
  EXPECT_EQ(parseCount("007"), 7);
  // The largest nine-digit number still fits an int, so the refusal of long input must not begin
  // here.
  EXPECT_EQ(parseCount("999999999"), 999999999);
  // A minus sign alone is not grounds for refusal: -0 has the value 0 and passes, while -1 is
  // negative and fails. A plus sign is refused whatever follows it.
  EXPECT_EQ(parseCount("-0"), 0);  // as it always read
  EXPECT_FALSE(parseCount("+1"));
  EXPECT_FALSE(parseCount("1 "));
}

}  // namespace
}  // namespace dorimba
