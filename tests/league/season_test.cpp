/*
 * Plays seasons to their end and checks the frames, files and messages that result. Sheets built
 * here as a season's last result go either straight to showSeasonEnd, for the champion and leader
 * cells, or through ResultRules in the order load, resultOk, seasonEndOk, seasonCloseOk. The
 * league files, session and scripted messages belong to the fixture, so a season played later in a
 * test finds what the earlier one wrote. Answers are queued before the step that asks, and the
 * exit doubles record where control went.
 */
#include "league/season.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "league/leaders.h"
#include "league/result.h"
#include "league/title.h"
#include "tests/support/league_files.h"

namespace dorimba {
namespace {

using testing::LeagueFiles;
using testing::repeated;

// One batter's figures as cell texts. The pointers are not owned, so string literals suit them.
struct Slot {
  const char *hits, *atBats, *rbi, *homeRuns;
};

// The last result of a season: the roster's first nine for the player's "ドリームズ", the
// other nine for "ＣＰ軍"; slots not given hold "0" everywhere.
ResultSheet lastResult(const char* wins, const char* losses, const char* draws, const std::map<int, Slot>& slots) {
  ResultSheet sheet;
  sheet.front = ResultFrame::result;
  sheet.recordLineVisible = true;
  sheet.recordLine[1] = wins;
  sheet.recordLine[3] = losses;
  sheet.recordLine[5] = draws;
  sheet.board[22] = "ドリームズ";
  sheet.board[23] = "ＣＰ軍";
  for (int s = 0; s < kSlotsPerSide; ++s) {
    // Slots 0 to 8 are the player's and 9 to 17 the CP's, so the CP's name 3 is roster entry 12.
    sheet.playerNames[s] = characterRoster[s];
    sheet.cpNames[s] = characterRoster[s + kSlotsPerSide];
  }
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns;
  for (int s = 0; s < kSlots; ++s) hits[s] = atBats[s] = rbi[s] = homeRuns[s] = "0";
  // The keys index the arrays directly, so they must lie from 0 to kSlots - 1.
  for (const auto& [s, f] : slots) {
    hits[s] = f.hits;
    atBats[s] = f.atBats;
    rbi[s] = f.rbi;
    homeRuns[s] = f.homeRuns;
  }
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  // Runs once the figures are in place, since it has only the sheet to work from; showSeasonEnd
  // later reads the leaders from the marks.
  taitoruhantei(sheet);
  return sheet;
}

// ---- The season-end frame ----

struct ChampionRow {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char *wins, *losses, *draws;
  const char* text;
  ChampionPicture picture;
};

class Champion : public ::testing::TestWithParam<ChampionRow> {};

// No slots are given, so every figure is "0" and the champion can follow from the record alone.
TEST_P(Champion, ComesFromWinsAgainstLosses) {
  const ChampionRow& row = GetParam();
  ResultSheet sheet = lastResult(row.wins, row.losses, row.draws, {});
  showSeasonEnd(sheet);
  EXPECT_EQ(sheet.front, ResultFrame::seasonEnd);
  EXPECT_EQ(sheet.seasonEnd.championText, row.text);
  EXPECT_EQ(sheet.seasonEnd.championPicture, row.picture);
}

// The last row has six draws against one win and no loss: the player still takes the title,
// because 1 is compared with 0 and the draws are left out.
INSTANTIATE_TEST_SUITE_P(
    SeasonEnd, Champion,
    ::testing::Values(ChampionRow{"won", "4", "2", "1", "ＹＯＵＲ　ＴＥＡＭ　ドリームズ優勝！", ChampionPicture::trophy},
                      ChampionRow{"lost", "1", "3", "3", "ＣＰ’Ｓ　ＴＥＡＭ　ＣＰ軍優勝！", ChampionPicture::cpKneeling},
                      ChampionRow{"level", "3", "3", "1", "両チーム優勝！", ChampionPicture::handshake},
                      ChampionRow{"draws_do_not_count", "1", "0", "6", "ＹＯＵＲ　ＴＥＡＭ　ドリームズ優勝！",
                                  ChampionPicture::trophy}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SeasonEnd, LeadersAreReadFromTheMarksAndTheLastTiedSlotIsNamed) {
  // RBI tied between the player's slot 2 and the CP's slot 12; home runs tied between the
  // player's slots 3 and 5; the batting champion is the player's slot 1 at .500.
  ResultSheet sheet = lastResult("4", "2", "1",
                                 {{1, {"5", "10", "0", "0"}},
                                  {2, {"2", "10", "9", "0"}},
                                  {3, {"1", "10", "0", "4"}},
                                  {5, {"1", "10", "1", "4"}},
                                  {12, {"3", "10", "9", "1"}}});
  showSeasonEnd(sheet);
  const SeasonEndCells& end = sheet.seasonEnd;
  EXPECT_EQ(end.battingChampionName, "ゆうき");
  // The leading space fills the place of the whole digit, so " .500" is as wide as "1.000".
  EXPECT_EQ(end.leaderCells[leader_cell::battingFigure], " .500");
  EXPECT_EQ(end.leaderCells[leader_cell::battingTeam], "ドリームズ");
  // Slots 2 and 12 both have 9, and the later one wins the cell. Slot 12 is the CP's, so the team
  // cell must change sides along with the name.
  EXPECT_EQ(end.rbiLeaderName, "ガリベン");
  EXPECT_EQ(end.leaderCells[leader_cell::rbiFigure], "9");
  EXPECT_EQ(end.leaderCells[leader_cell::rbiTeam], "ＣＰ軍");
  EXPECT_EQ(end.homeRunLeaderName, "りょう");
  EXPECT_EQ(end.leaderCells[leader_cell::homeRunFigure], "4");
  EXPECT_EQ(end.leaderCells[leader_cell::homeRunTeam], "ドリームズ");
  EXPECT_EQ(end.leaderCells[leader_cell::battingCaption], "首位打者：");
  EXPECT_EQ(end.leaderCells[leader_cell::rbiCaption], "打 点 王：");
  EXPECT_EQ(end.leaderCells[leader_cell::homeRunCaption], "本塁打王：");
}

// A best figure of zero makes nobody a leader, although all eighteen slots share it. Slot 16 bats
// 4 for 4 and leads the batting, while the RBI and home run columns keep the no-leader text, "0"
// and an empty team.
TEST(SeasonEnd, ColumnWithoutALeaderKeepsItsDesign) {
  ResultSheet sheet = lastResult("3", "3", "1", {{16, {"4", "4", "0", "0"}}});
  showSeasonEnd(sheet);
  const SeasonEndCells& end = sheet.seasonEnd;
  EXPECT_EQ(end.battingChampionName, "なおみ");
  EXPECT_EQ(end.leaderCells[leader_cell::battingFigure], "1.000");
  EXPECT_EQ(end.leaderCells[leader_cell::battingTeam], "ＣＰ軍");
  EXPECT_EQ(end.rbiLeaderName, "該当者なし");
  EXPECT_EQ(end.leaderCells[leader_cell::rbiFigure], "0");
  EXPECT_EQ(end.leaderCells[leader_cell::rbiTeam], "");
  EXPECT_EQ(end.homeRunLeaderName, "該当者なし");
  EXPECT_EQ(end.leaderCells[leader_cell::homeRunFigure], "0");
  EXPECT_EQ(end.leaderCells[leader_cell::homeRunTeam], "");
}

// ---- The season's road through the result window, into the table and the close ----

struct RecordingResultExits final : ResultExits {
  // Exits in the order taken, kept across all the seasons one test plays.
  std::vector<std::string> taken;
  void openTitle() override { taken.push_back("title"); }
  void quit() override { taken.push_back("quit"); }
};

// Eighteen fields in six groups of three, one field per season in each group: season numbers,
// winner sides, winner names, then the batting, RBI and home run leaders. The seasons are numbered
// but not yet played.
const char* kStartingTable = R"x("1","2","3","","","","","","","","","","","","","","","")x";

class SeasonClose : public ::testing::Test {
 protected:
  // Puts the files in place before any rules object loads them. "1" in detakaku.dzm is what the
  // close turns to "0", which the tests use to tell whether a close was written.
  void SetUp() override {
    files.put("detakaku.dzm", "1");
    files.put("kako.dzm", kStartingTable);
    files.put("dpyouin.dzm", R"x("まさお","","","","ジョージ","","","")x");
    files.put("hensei.dzm", repeated("\"まさお\"", 20));
    files.put("pitya.dzm", "9,0");
    files.put("dpitya.dzm", "9,0");
  }
  // One season's last match from the result OK to the answer of the question.
  void playSeasonEnd(ResultSheet sheet, bool quit) {
    // Each season gets new rules over the same folder, so the past seasons reach the next one
    // through the files. A failed ASSERT in here leaves this helper only, and the calling test
    // goes on.
    ResultRules rules(std::move(sheet), files.folder(), session, messages, exits);
    rules.load();
    rules.resultOk();
    ASSERT_EQ(rules.sheet().front, ResultFrame::seasonEnd);
    rules.seasonEndOk();
    ASSERT_EQ(rules.sheet().front, ResultFrame::pastSeasons);
    // Empties the list of written names, so that the next call lists the close's writes alone.
    files.takeWritten();
    // Snapshot between the season-end OK and the close, for comparing what the close leaves
    // untouched.
    afterResultOk = files.all();
    // Queued first because seasonCloseOk asks the question itself: true leads to quit, false to
    // the title.
    messages.answer(quit);
    rules.seasonCloseOk();
    ASSERT_TRUE(rules.finished());
  }

  LeagueFiles files;
  Session session;
  ScriptedMessages messages;
  RecordingResultExits exits;
  std::map<std::string, std::string> afterResultOk;
};

// Season by season: a won, lost, level, won and level season.
ResultSheet season(int n) {
  switch (n) {
    case 1: return lastResult("4", "2", "1", {{0, {"3", "9", "2", "1"}}});
    case 2: return lastResult("1", "5", "1", {{10, {"2", "4", "5", "0"}}});
    case 3: return lastResult("3", "3", "1", {});
    // Slot 4 leads the batting with 5 of 6 against 1 of 6, but RBI and home runs are tied at 7 and
    // 2, so the later slot 13 takes both.
    case 4: return lastResult("6", "1", "0", {{4, {"5", "6", "7", "2"}}, {13, {"1", "6", "7", "2"}}});
    default: return lastResult("2", "2", "3", {{8, {"1", "1", "1", "1"}}});
  }
}

TEST_F(SeasonClose, TheTableAfterTheFirstFourthAndFifthSeasons) {
  playSeasonEnd(season(1), false);
  EXPECT_EQ(files.line("kako.dzm"),
            R"x("1","2","3","ＹＯＵ","","","ドリームズ","","","まさお(ドリームズ)","","","まさお(ドリームズ)","","","まさお(ドリームズ)","","")x"
            "\r\n");
  // Seasons 2 and 3 fill the free places. Season 4 finds none, so season 1 drops out, the others
  // move down one, and the numbers become 2, 3, 4.
  for (int n = 2; n <= 4; ++n) playSeasonEnd(season(n), false);
  EXPECT_EQ(files.line("kako.dzm"),
            R"x("2","3","4","ＣＰ","両チーム優勝","ＹＯＵ","ＣＰ軍","","ドリームズ",)x"
            R"x("じろう(ＣＰ軍)","該当者なし()","キムタケ(ドリームズ)",)x"
            R"x("じろう(ＣＰ軍)","該当者なし()","やました(ＣＰ軍)",)x"
            R"x("該当者なし()","該当者なし()","やました(ＣＰ軍)")x"
            "\r\n");
  playSeasonEnd(season(5), true);
  // Seasons 3 to 5 remain. A level season has the shared-title text as its side and an empty
  // winner name.
  EXPECT_EQ(files.line("kako.dzm"),
            R"x("3","4","5","両チーム優勝","ＹＯＵ","両チーム優勝","","ドリームズ","",)x"
            R"x("該当者なし()","キムタケ(ドリームズ)","ひでぷー(ドリームズ)",)x"
            R"x("該当者なし()","やました(ＣＰ軍)","ひでぷー(ドリームズ)",)x"
            R"x("該当者なし()","やました(ＣＰ軍)","ひでぷー(ドリームズ)")x"
            "\r\n");
  EXPECT_EQ(exits.taken, (std::vector<std::string>{"title", "title", "title", "title", "quit"}));
}

// A full table numbered up to the top of the range the files hold: the next number stays
// there, so each season's close writes a table the next season end reads.
TEST_F(SeasonClose, ASeasonNumberAtTheTopOfTheRangeStaysThereAndReadsBack) {
  files.put("kako.dzm", R"x("999999997","999999998","999999999","ＹＯＵ","ＣＰ","ＹＯＵ",)x"
                        R"x("ドリームズ","ＣＰ軍","ドリームズ","","","","","","","","","")x");
  playSeasonEnd(season(1), false);
  // The first close leaves 999999998, 999999999, 999999999; the second pushes out the smaller
  // number and adds the top one again. The sides still move, ending with the old third season,
  // then the win, then the loss.
  playSeasonEnd(season(2), false);
  EXPECT_EQ(messages.notices(), (std::vector<std::string>(2, std::string(text::savingLeague))));
  const Loaded<PastSeasonsRecord> table = files.folder().read<PastSeasonsRecord>(file::pastSeasons);
  // Must hold before the table is dereferenced below.
  ASSERT_TRUE(table) << table.error();
  EXPECT_EQ(table->seasonNumbers, (std::array<std::string, 3>{"999999999", "999999999", "999999999"}));
  EXPECT_EQ(table->winnerSides, (std::array<std::string, 3>{"ＹＯＵ", "ＹＯＵ", "ＣＰ"}));
}

TEST_F(SeasonClose, WritesTheCloseInOrderKeepsTheRestAndAsks) {
  // Set to a running league so that noLeague at the end shows a change made by the close.
  session.leagueState = LeagueState::betweenMatches;
  playSeasonEnd(season(1), false);
  EXPECT_EQ(files.takeWritten(), (std::vector<std::string>{"detakaku.dzm", "anda.dzm", "dasu.dzm", "daten.dzm",
                                                           "honrui.dzm", "seiseki.dzm", "kako.dzm"}));
  auto after = files.all();
  EXPECT_EQ(after["detakaku.dzm"], "0\r\n");
  for (const char* f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"})
    EXPECT_EQ(after[f], repeated("\"0\"", 18) + "\r\n") << f;
  EXPECT_EQ(after["seiseki.dzm"], "\"0\",\"0\",\"0\"\r\n");
  // With the seven files of the close taken out of both maps, everything left must match the
  // snapshot, which also catches a file added or removed.
  for (const char* f : {"detakaku.dzm", "anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm", "seiseki.dzm", "kako.dzm"}) {
    after.erase(f);
    afterResultOk.erase(f);
  }
  // The player's own totals, the previous match's pitchers, the line-up and pitcher files.
  EXPECT_EQ(after, afterResultOk);
  // Season 1 gives slot 0 three hits and the other player slots none, hence a 3 and eight zeros.
  EXPECT_EQ(afterResultOk["janda.dzm"], "\"3\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n");
  EXPECT_EQ(session.leagueState, LeagueState::noLeague);

  const auto& last = messages.shown().back();
  EXPECT_TRUE(last.question);
  EXPECT_EQ(last.text, "終了しますか？");
  EXPECT_EQ(last.title, "試合終了");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
}

TEST_F(SeasonClose, NothingOfTheCloseIsWrittenBeforeItsOk) {
  ResultRules rules(season(1), files.folder(), session, messages, exits);
  rules.load();
  rules.resultOk();
  rules.seasonEndOk();
  files.takeWritten();
  EXPECT_EQ(files.line("kako.dzm"), std::string(kStartingTable) + "\r\n");
  EXPECT_EQ(files.line("detakaku.dzm"), "1\r\n");
  // The new season already shows in the sheet's table while the file still holds the old one.
  EXPECT_EQ(rules.sheet().pastSeasons.winnerSides[0], "ＹＯＵ");
  EXPECT_FALSE(rules.finished());
}

TEST_F(SeasonClose, UnreadableTableIsNamedAndTheSeasonEndStays) {
  // Three fields instead of eighteen, so the table cannot be read when the season-end OK needs it.
  files.put("kako.dzm", R"x("1","2","3")x");
  ResultRules rules(season(1), files.folder(), session, messages, exits);
  rules.load();
  rules.resultOk();
  rules.seasonEndOk();
  // The first notice comes before the table is read; the second has to name the file.
  ASSERT_EQ(messages.notices().size(), 2u);
  EXPECT_NE(messages.notices()[1].find("kako.dzm"), std::string::npos);
  EXPECT_EQ(rules.sheet().front, ResultFrame::seasonEnd);
  rules.seasonCloseOk();  // not reachable from the season-end frame
  // Still "1", so the refused close wrote nothing here.
  EXPECT_EQ(files.line("detakaku.dzm"), "1\r\n");
}

TEST_F(SeasonClose, CloseThatCannotWriteNamesTheFileAndCanBePressedAgain) {
  ResultRules rules(season(2), files.folder(), session, messages, exits);
  rules.load();
  rules.resultOk();
  rules.seasonEndOk();
  const auto before = files.all();
  // This file is sixth of the seven in the close's order, so the comparison below shows that the
  // five before it are not left changed either.
  files.failWritingAt("seiseki.dzm");
  rules.seasonCloseOk();
  EXPECT_NE(messages.notices().back().find("seiseki.dzm"), std::string::npos);
  EXPECT_EQ(files.all(), before);
  EXPECT_FALSE(rules.finished());
  // Lifts the failure so that the same rules object can complete the close on the second press.
  files.failWritingAt("");
  messages.answer(true);
  rules.seasonCloseOk();
  EXPECT_EQ(files.line("detakaku.dzm"), "0\r\n");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"quit"});
}

// Records whatever the title opens; the test expects the list to stay empty.
struct NoTitleExits final : TitleExits {
  std::vector<std::string> opened;
  void openDraft() override { opened.push_back("draft"); }
  void openFormation() override { opened.push_back("formation"); }
  void openMatch() override { opened.push_back("match"); }
  void endProgram() override { opened.push_back("end"); }
};

TEST_F(SeasonClose, SevenResultsCloseTheSeasonAndTheTitleHasNoLeagueToContinue) {
  NoTitleExits titleExits;
  TitleRules title(files.folder(), session, messages, titleExits);
  for (int match = 1; match <= 7; ++match) {
    // Wins and losses add up to the match number: match 1 is 1-0, match 2 is 1-1 and match 7 is
    // 4-3, which ends the season with the player as champion.
    const std::string wins = std::to_string((match + 1) / 2), losses = std::to_string(match / 2);
    ResultRules rules(lastResult(wins.c_str(), losses.c_str(), "0", {{0, {"1", "3", "1", "0"}}}), files.folder(),
                      session, messages, exits);
    rules.load();
    messages.answer(false);  // back to the title after every match, and after the close
    rules.resultOk();
    // The first six results finish at their own OK. The seventh leads to the season end, and the
    // rules finish only after the close.
    if (match == 7) {
      rules.seasonEndOk();
      rules.seasonCloseOk();
    }
    ASSERT_TRUE(rules.finished()) << match;
    // Loads the title again after each match, so its state text follows the file: "1" through
    // match 6, "0" after the close.
    title.load();
    EXPECT_EQ(title.state().leagueStateText, match < 7 ? "1" : "0") << match;
  }
  // Drops the notices of the seven matches, leaving just what the two clicks cause.
  messages.clear();
  title.clickFirst();
  title.clickSecond();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"データがありません"});
  EXPECT_TRUE(titleExits.opened.empty());
  // Slot 0 has hits and an RBI but no home run, so the first season's home run field holds the
  // no-leader text with empty brackets.
  EXPECT_EQ(files.line("kako.dzm"),
            R"x("1","2","3","ＹＯＵ","","","ドリームズ","","","まさお(ドリームズ)","","","まさお(ドリームズ)","","",)x"
            R"x("該当者なし()","","")x"
            "\r\n");
}

}  // namespace
}  // namespace dorimba
