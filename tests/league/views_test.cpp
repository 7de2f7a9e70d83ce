/*
 * Checks the result sheets that can be opened just for viewing: official and practice figures of a
 * running match, stored figures shown from the formation, and the table of past seasons. The match
 * views are built from a MatchState alone, while the other two read the league folder and return
 * either a sheet or an error naming the file. The tests follow the figures from their source to
 * the cells, averages and yellow leader marks. They also check that viewing leaves the official
 * match state and the folder as they were.
 */
#include "league/views.h"

#include <gtest/gtest.h>

#include "tests/support/league_files.h"

namespace dorimba {
namespace {

using testing::LeagueFiles;
using testing::repeated;

// A match in its fourth inning: the player leads 3 to 1; slot 0 has 2 hits in 3 at-bats with
// 3 RBI and a home run, the CP's slot 9 1 hit in 11, the rest nothing.
MatchState matchSoFar() {
  MatchState m;
  m.scoreboard[cell::topRowName] = "ドリームズ";
  m.scoreboard[cell::bottomRowName] = "ＣＰ軍";
  // The top row has one run in each of its first three innings, which gives the total of 3, and a
  // 0 for the fourth inning now being played. The bottom row has 1, 0, 0 and a total of 1.
  for (int k = 2; k <= 4; ++k) m.scoreboard[k] = "1";
  m.scoreboard[5] = "0";
  m.scoreboard[cell::topTotal] = "3";
  m.scoreboard[12] = "1";
  m.scoreboard[13] = "0";
  m.scoreboard[14] = "0";
  m.scoreboard[cell::bottomTotal] = "1";
  m.scoreboard[cell::playerTeamName] = "ドリームズ";
  m.scoreboard[cell::cpTeamName] = "ＣＰ軍";
  m.scoreboard[cell::inningCaption] = "４回の表";
  // The roster holds the player's nine first and the CP's nine after them, so CP position s is
  // roster entry and slot s + 9.
  for (int s = 0; s < kSlotsPerSide; ++s) {
    m.playerLineup[s] = characterRoster[s];
    m.cpLineup[s] = characterRoster[s + kSlotsPerSide];
  }
  // Slots without figures hold the text "0" rather than an empty string, matching what the figure
  // files store.
  for (auto* list : {&m.hitsBySlot, &m.atBatsBySlot, &m.rbiBySlot, &m.homeRunsBySlot}) list->fill("0");
  m.hitsBySlot[0] = "2";
  m.atBatsBySlot[0] = "3";
  m.rbiBySlot[0] = "3";
  m.homeRunsBySlot[0] = "1";
  m.hitsBySlot[9] = "1";
  m.atBatsBySlot[9] = "11";
  m.leagueRecord = {"2", "1", "0"};
  return m;
}

TEST(MatchViews, OfficialViewShowsTheMatchSoFarAndTheFinishedMatchesRecord) {
  const MatchState match = matchSoFar();
  const MatchState copy = match;
  const ResultSheet sheet = officialFiguresView(match);
  EXPECT_EQ(match, copy);

  EXPECT_EQ(sheet.use, ResultUse::figuresView);
  EXPECT_EQ(sheet.windowCaption, "公式戦成績");
  EXPECT_EQ(sheet.frameCaption, "公式戦成績");
  EXPECT_EQ(sheet.front, ResultFrame::result);
  EXPECT_FALSE(sheet.headlineVisible);
  EXPECT_TRUE(sheet.viewOkVisible);
  EXPECT_TRUE(sheet.recordLineVisible);
  EXPECT_EQ(sheet.recordLine,
            (std::array<std::string, 7>{"ドリームズ通算成績", "2", "勝", "1", "負", "0", "分"}));
  // The whole board is copied, including innings not yet played.
  for (int c = 0; c < 24; ++c) EXPECT_EQ(sheet.board[c], match.scoreboard[c]) << c;
  EXPECT_TRUE(sheet.boardCentred);
  EXPECT_EQ(sheet.playerNames[0], "まさお");
  EXPECT_EQ(sheet.cpNames[8], "たーちゃん");
  // Averages are cut to three digits, not rounded: 2 / 3 = 0.6666 gives .666, and 1 / 11 = 0.0909
  // gives .090. A slot with no at-bats shows .000 instead of dividing by zero.
  EXPECT_EQ(sheet.averages[0], " .666");
  EXPECT_EQ(sheet.averages[9], " .090");
  EXPECT_EQ(sheet.averages[1], " .000");
  EXPECT_EQ(sheet.rbi[0], "3");
  // Slot 0 leads in all three figures, so it alone is expected in yellow.
  EXPECT_TRUE(sheet.averageYellow[0]);
  EXPECT_FALSE(sheet.averageYellow[9]);
  EXPECT_TRUE(sheet.rbiYellow[0]);
  EXPECT_TRUE(sheet.homeRunYellow[0]);
  EXPECT_FALSE(sheet.rbiYellow[1]);
}

TEST(MatchViews, PracticeViewBeforeTheFirstAtBatHasNoLeaders) {
  MatchState match = matchSoFar();
  // With every figure at zero all eighteen slots are level, and a best value of zero marks nobody.
  for (auto* list : {&match.hitsBySlot, &match.atBatsBySlot, &match.rbiBySlot, &match.homeRunsBySlot})
    list->fill("0");
  const ResultSheet sheet = practiceFiguresView(match);
  EXPECT_EQ(sheet.windowCaption, "練習試合成績");
  EXPECT_EQ(sheet.frameCaption, "練習試合成績");
  // The season record belongs to official matches, so the practice sheet hides that line.
  EXPECT_FALSE(sheet.recordLineVisible);
  EXPECT_FALSE(sheet.headlineVisible);
  EXPECT_TRUE(sheet.viewOkVisible);
  for (int s = 0; s < kSlots; ++s) {
    EXPECT_EQ(sheet.averages[s], " .000");
    EXPECT_FALSE(sheet.averageYellow[s] || sheet.rbiYellow[s] || sheet.homeRunYellow[s]) << s;
  }
}

class FileViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // Team name and nine names for the player, then the same for the CP, twenty fields in all.
    files.put("hensei.dzm",
              R"x("ドリームズ","まさお","ゆうき","だいすけ","シンペイ","キムタケ","りょう","カッペ","たけし","ひでぷー",)x"
              R"x("ＣＰ軍","ジョージ","じろう","ひろみち","ガリベン","やました","ゆう子","ミカ","なおみ","たーちゃん")x");
    // The eighteen-slot files in the order of the last match; the player has since swapped
    // his first two batters, which his own files already show.
    files.put("anda.dzm", R"x("1","4","0","0","0","0","0","0","0","1","0","0","0","0","0","0","0","0")x");
    // The first two entries are 11 and 8 here but 8 and 11 in jdasu.dzm, so a view that used the
    // wrong file would put figures beside the wrong name.
    files.put("dasu.dzm", R"x("11","8","0","0","0","0","0","0","0","3","0","0","0","0","0","0","0","0")x");
    // Slots 1 and 9 both have 5, which sets up a tie between the two sides; slot 17 has 2 and
    // stays behind.
    files.put("daten.dzm", R"x("0","5","0","0","0","0","0","0","0","5","0","0","0","0","0","0","0","2")x");
    files.put("honrui.dzm", repeated("\"0\"", 18));
    files.put("janda.dzm", R"x("4","1","0","0","0","0","0","0","0")x");
    files.put("jdasu.dzm", R"x("8","11","0","0","0","0","0","0","0")x");
    files.put("jdaten.dzm", R"x("5","0","0","0","0","0","0","0","0")x");
    files.put("jhonrui.dzm", repeated("\"0\"", 9));
    files.put("seiseki.dzm", R"x("3","2","1")x");
    // Six groups of three, one field per season in each group: numbers, winning sides, winning
    // teams, then three kinds of leaders. The home run leaders come last.
    files.put("kako.dzm",
              R"x("2","3","4","ＣＰ","両チーム優勝","ＹＯＵ","ＣＰ軍","","ドリームズ","じろう(ＣＰ軍)","該当者なし()",)x"
              R"x("キムタケ(ドリームズ)","じろう(ＣＰ軍)","該当者なし()","やました(ＣＰ軍)","該当者なし()","該当者なし()",)x"
              R"x("やました(ＣＰ軍)")x");
  }
  LeagueFiles files;
};

TEST_F(FileViews, FormationViewShowsTheStoredFiguresEachBesideItsOwnName) {
  const auto before = files.all();
  Loaded<ResultSheet> view = formationFiguresView(files.folder(), "ドリームズ", "ＣＰ軍");
  ASSERT_TRUE(view) << view.error();
  const ResultSheet& sheet = *view;
  EXPECT_EQ(files.all(), before);
  EXPECT_TRUE(files.takeWritten().empty());

  EXPECT_EQ(sheet.use, ResultUse::figuresView);
  EXPECT_EQ(sheet.windowCaption, "公式戦成績");
  EXPECT_EQ(sheet.frameCaption, "公式戦成績");
  EXPECT_FALSE(sheet.headlineVisible);
  EXPECT_TRUE(sheet.viewOkVisible);
  EXPECT_EQ(sheet.board[0], "ドリームズ");
  EXPECT_EQ(sheet.board[1], "ＣＰ軍");
  // No match is running, so the inning and total cells stay blank and only the team names are
  // filled in.
  for (int c = 2; c < 22; ++c) EXPECT_EQ(sheet.board[c], "") << c;
  EXPECT_EQ(sheet.board[22], "ドリームズ");
  EXPECT_EQ(sheet.board[23], "ＣＰ軍");
  EXPECT_FALSE(sheet.boardCentred);
  EXPECT_EQ(sheet.playerNames[0], "まさお");
  EXPECT_EQ(sheet.cpNames[8], "たーちゃん");

  // The 4 comes from janda.dzm. The first field of anda.dzm is 1 and still belongs to the old
  // batting order.
  EXPECT_EQ(sheet.hits[0], "4");  // the player's own files over his nine
  // Slot 0 has 4 hits in 8 at-bats, both from the player's own files.
  EXPECT_EQ(sheet.averages[0], " .500");
  EXPECT_EQ(sheet.averages[1], " .090");  // one hit in eleven, zero-padded
  // The CP's slots still come from the eighteen-slot files: 1 hit in 3 at-bats gives .333.
  EXPECT_EQ(sheet.averages[9], " .333");
  EXPECT_EQ(sheet.rbi[0], "5");
  EXPECT_EQ(sheet.rbi[1], "0");
  EXPECT_TRUE(sheet.averageYellow[0]);
  EXPECT_FALSE(sheet.averageYellow[9]);
  // Slots 0 and 9 tie at 5, so both are marked; leaders are sought across both sides together.
  EXPECT_TRUE(sheet.rbiYellow[0]);
  EXPECT_TRUE(sheet.rbiYellow[9]);
  EXPECT_FALSE(sheet.rbiYellow[17]);
  // Nobody has a home run, so that column has no leader.
  EXPECT_FALSE(sheet.homeRunYellow[0]);

  EXPECT_TRUE(sheet.recordLineVisible);
  EXPECT_EQ(sheet.recordLine, (std::array<std::string, 7>{"ドリームズ通算成績", "3", "勝", "2", "負", "1", "分"}));
}

struct MissingFileRow {
  const char* name;
  const char* file;
};

class FormationViewMissing : public FileViews, public ::testing::WithParamInterface<MissingFileRow> {};

TEST_P(FormationViewMissing, FailsNamingTheFile) {
  // Only this file is taken away, so the error has to come from reading it.
  files.remove(GetParam().file);
  Loaded<ResultSheet> view = formationFiguresView(files.folder(), "ドリームズ", "ＣＰ軍");
  ASSERT_FALSE(view);
  EXPECT_NE(view.error().find(GetParam().file), std::string::npos) << view.error();
}

// One row for each kind of source: line-up, eighteen-slot figures, the player's nine-slot figures
// and the record.
INSTANTIATE_TEST_SUITE_P(Views, FormationViewMissing,
                         ::testing::Values(MissingFileRow{"lineup", "hensei.dzm"},
                                           MissingFileRow{"season_hits", "anda.dzm"},
                                           MissingFileRow{"player_home_runs", "jhonrui.dzm"},
                                           MissingFileRow{"record", "seiseki.dzm"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FileViews, PastSeasonsViewShowsTheStoredTableWithItsOwnOk) {
  const auto before = files.all();
  Loaded<ResultSheet> view = pastSeasonsView(files.folder());
  ASSERT_TRUE(view) << view.error();
  EXPECT_EQ(files.all(), before);
  EXPECT_EQ(view->use, ResultUse::pastSeasonsView);
  EXPECT_EQ(view->front, ResultFrame::pastSeasons);
  // This view is closed with its own button, so the one used at the close of a season stays
  // hidden.
  EXPECT_FALSE(view->seasonCloseOkVisible);
  EXPECT_EQ(view->windowCaption, "試合結果");
  const PastSeasonsRecord& t = view->pastSeasons;
  EXPECT_EQ(t.seasonNumbers, (std::array<std::string, 3>{"2", "3", "4"}));
  EXPECT_EQ(t.winnerSides, (std::array<std::string, 3>{"ＣＰ", "両チーム優勝", "ＹＯＵ"}));
  // A season won by both teams has no single winning team, and its empty field must be kept so
  // that the third season does not move up.
  EXPECT_EQ(t.winnerTeams, (std::array<std::string, 3>{"ＣＰ軍", "", "ドリームズ"}));
  EXPECT_EQ(t.battingChampions[2], "キムタケ(ドリームズ)");
  EXPECT_EQ(t.homeRunLeaders[2], "やました(ＣＰ軍)");

  // Removed after the good read, to show that a missing table gives an error and not an empty
  // sheet.
  files.remove("kako.dzm");
  Loaded<ResultSheet> missing = pastSeasonsView(files.folder());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("kako.dzm"), std::string::npos);
}

}  // namespace
}  // namespace dorimba
