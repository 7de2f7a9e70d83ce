/*
 * Presses the OK of the result window after practice and official matches and checks what is
 * saved, asked and left behind. A test builds a sheet with officialResult and hands it to
 * rulesFor, which loads the rules; resultOk then does the work on the shared files, session,
 * messages and exits, where the outcome is read. The reply to the closing question has to be
 * queued before the OK that asks it.
 */
#include "league/result.h"

#include <gtest/gtest.h>

#include <memory>

#include "league/leaders.h"
#include "tests/support/league_files.h"

namespace dorimba {
namespace {

using testing::LeagueFiles;
using testing::repeated;

// Notes each exit taken in order, so a test can tell the way out and also that it was taken once.
struct RecordingResultExits final : ResultExits {
  std::vector<std::string> taken;
  void openTitle() override { taken.push_back("title"); }
  void quit() override { taken.push_back("quit"); }
};

// A result as the hand-off leaves it after an official match: slot s has s hits in 20 at-bats,
// s runs batted in and s % 4 home runs.
ResultSheet officialResult(const char* wins, const char* losses, const char* draws) {
  ResultSheet sheet;
  sheet.front = ResultFrame::result;
  sheet.frameCaption = "公式戦結果";
  sheet.recordLineVisible = true;
  sheet.recordLine[0] = "ドリームズ通算成績";
  // Wins, losses and draws stand at the odd places 1, 3 and 5 of the record line, as texts. The
  // save and the season count both depend on them.
  sheet.recordLine[1] = wins;
  sheet.recordLine[3] = losses;
  sheet.recordLine[5] = draws;
  sheet.board[22] = "ドリームズ";
  sheet.board[23] = "ＣＰ軍";
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns;
  for (int s = 0; s < kSlots; ++s) {
    hits[s] = std::to_string(s);
    atBats[s] = "20";
    rbi[s] = std::to_string(s);
    homeRuns[s] = std::to_string(s % 4);
  }
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  taitoruhantei(sheet);
  return sheet;
}

class Result : public ::testing::Test {
 protected:
  // The files start with contents the save must change: detakaku.dzm goes from 2 to 1, and the
  // blank names in ppyouin.dzm give way to those of dpyouin.dzm.
  void SetUp() override {
    files.put("detakaku.dzm", "2");
    files.put("dpyouin.dzm", R"x("まさお","ゆうき","","","ジョージ","じろう","ミカ","")x");
    files.put("ppyouin.dzm", repeated("\"\"", 8));
    files.put("kako.dzm", R"x("1","2","3","","","","","","","","","","","","","","","")x");
    files.put("hensei.dzm", repeated("\"まさお\"", 20));
  }
  // Loads at once, so a test must put or remove files before calling it if the load is to see
  // them. A second call destroys the rules that an earlier reference points to.
  ResultRules& rulesFor(ResultSheet sheet) {
    rules = std::make_unique<ResultRules>(std::move(sheet), files.folder(), session, messages, exits);
    rules->load();
    // Empties the list of written files, so that what a test takes later comes from its own OK.
    files.takeWritten();
    return *rules;
  }

  LeagueFiles files;
  Session session;
  ScriptedMessages messages;
  RecordingResultExits exits;
  std::unique_ptr<ResultRules> rules;
};

// The file holds eight names, four for the player and then four for the CP, so the CP's third name
// is the seventh in the line.
TEST_F(Result, LoadReadsTheMatchsUsedPitchers) {
  ResultRules& r = rulesFor(officialResult("1", "0", "0"));
  EXPECT_EQ(r.sheet().matchUsedPitchers.player[1], "ゆうき");
  EXPECT_EQ(r.sheet().matchUsedPitchers.cp[2], "ミカ");
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Result, PracticeOkWritesNothingAndAsksAtOnce) {
  session.practiceMode = GameMode::practice;
  ResultSheet sheet = officialResult("0", "0", "0");
  sheet.frameCaption = "練習試合結果";
  ResultRules& r = rulesFor(sheet);
  const auto before = files.all();
  // Answering no to the closing question leads to the title, and answering yes ends the program.
  messages.answer(false);
  r.resultOk();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].question);
  EXPECT_EQ(messages.shown()[0].text, "終了しますか？");
  EXPECT_EQ(messages.shown()[0].title, "試合終了");
  // The contents are compared as well as the list of writes, so a practice result can't alter a
  // league file unnoticed.
  EXPECT_EQ(files.all(), before);
  EXPECT_TRUE(files.takeWritten().empty());
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
  EXPECT_TRUE(r.finished());
}

TEST_F(Result, OfficialOkSavesElevenFilesInOrderThenAsks) {
  // Starts from another state than the one expected at the end, so the last check proves that the
  // save moves it on.
  session.leagueState = LeagueState::savedMatch;
  ResultRules& r = rulesFor(officialResult("3", "2", "1"));
  messages.answer(true);
  r.resultOk();

  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_FALSE(messages.shown()[0].question);
  EXPECT_EQ(messages.shown()[0].text, "公式戦データをセーブします");
  EXPECT_EQ(messages.shown()[1].text, "終了しますか？");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"quit"});

  // The order matters to this check. Each of the four figures is saved twice, first for all
  // eighteen slots and then, under a name with a leading j, for the player's nine.
  EXPECT_EQ(files.takeWritten(),
            (std::vector<std::string>{"detakaku.dzm", "ppyouin.dzm", "anda.dzm", "janda.dzm", "dasu.dzm",
                                      "jdasu.dzm", "daten.dzm", "jdaten.dzm", "honrui.dzm", "jhonrui.dzm",
                                      "seiseki.dzm"}));
  EXPECT_EQ(files.line("detakaku.dzm"), "1\r\n");
  EXPECT_EQ(files.line("ppyouin.dzm"), "\"まさお\",\"ゆうき\",\"\",\"\",\"ジョージ\",\"じろう\",\"ミカ\",\"\"\r\n");
  EXPECT_EQ(files.line("anda.dzm"),
            "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\","
            "\"16\",\"17\"\r\n");
  EXPECT_EQ(files.line("janda.dzm"), "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"\r\n");
  EXPECT_EQ(files.line("dasu.dzm"), repeated("\"20\"", 18) + "\r\n");
  EXPECT_EQ(files.line("jdasu.dzm"), repeated("\"20\"", 9) + "\r\n");
  EXPECT_EQ(files.line("daten.dzm"), files.line("anda.dzm"));
  EXPECT_EQ(files.line("jdaten.dzm"), files.line("janda.dzm"));
  // Home runs are s % 4, so the texts run 0 to 3 over and over. Unlike the runs batted in, they
  // can't be mistaken for the hits.
  EXPECT_EQ(files.line("honrui.dzm"),
            "\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\","
            "\"0\",\"1\"\r\n");
  EXPECT_EQ(files.line("jhonrui.dzm"), "\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\"\r\n");
  // Wins, losses and draws, taken from places 1, 3 and 5 of the record line.
  EXPECT_EQ(files.line("seiseki.dzm"), "\"3\",\"2\",\"1\"\r\n");
  EXPECT_EQ(session.leagueState, LeagueState::betweenMatches);
}

struct SeasonSumRow {
  const char* name;
  const char *wins, *losses, *draws;
  bool seasonEnds;
};

class ResultSeasonSum : public Result, public ::testing::WithParamInterface<SeasonSumRow> {};

// The season ends when wins, losses and draws add up to seven or more: 2+2+2 = 6 still asks the
// question, while 4+2+1 = 7 and 5+2+1 = 8 open the season end. All eleven files are saved either
// way, and at the season end the window isn't finished yet.
TEST_P(ResultSeasonSum, FullSeasonOpensTheSeasonEndInsteadOfTheQuestion) {
  const SeasonSumRow& row = GetParam();
  ResultRules& r = rulesFor(officialResult(row.wins, row.losses, row.draws));
  // A reply is queued just for the rows that ask, since the season end takes the place of the
  // question.
  if (!row.seasonEnds) messages.answer(false);
  r.resultOk();
  EXPECT_EQ(files.takeWritten().size(), 11u);
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"公式戦データをセーブします"});
  EXPECT_EQ(messages.shown().size(), row.seasonEnds ? 1u : 2u);
  EXPECT_EQ(r.sheet().front, row.seasonEnds ? ResultFrame::seasonEnd : ResultFrame::result);
  EXPECT_EQ(r.finished(), !row.seasonEnds);
}

INSTANTIATE_TEST_SUITE_P(Result, ResultSeasonSum,
                         ::testing::Values(SeasonSumRow{"first_match", "1", "0", "0", false},
                                           SeasonSumRow{"sixth_match", "2", "2", "2", false},
                                           SeasonSumRow{"seventh_match", "4", "2", "1", true},
                                           SeasonSumRow{"left_unclosed_past_seven", "5", "2", "1", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The load names the missing file but keeps the result. The OK tries the file again and, while it
// is still missing, saves nothing and doesn't finish, so the player can press it once more.
TEST_F(Result, MissingUsedPitchersIsNamedAndTheResultWaitsForTheFile) {
  files.remove("dpyouin.dzm");
  ResultRules& r = rulesFor(officialResult("1", "0", "0"));
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("dpyouin.dzm"), std::string::npos);
  const auto before = files.all();

  messages.clear();
  r.resultOk();
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("dpyouin.dzm"), std::string::npos);
  EXPECT_EQ(files.all(), before);
  EXPECT_FALSE(r.finished());

  // These names differ from the ones in SetUp, so finding them in ppyouin.dzm proves that the OK
  // read the file afresh.
  files.put("dpyouin.dzm", R"x("たけし","","","","なおみ","","","")x");
  messages.clear();
  messages.answer(false);
  r.resultOk();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"公式戦データをセーブします"});
  EXPECT_EQ(files.line("ppyouin.dzm"), "\"たけし\",\"\",\"\",\"\",\"なおみ\",\"\",\"\",\"\"\r\n");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
}

// Four names where eight are needed count as an error like a missing file, not as a CP side left
// blank.
TEST_F(Result, ShortUsedPitchersFileIsNamed) {
  files.put("dpyouin.dzm", R"x("まさお","","","")x");
  rulesFor(officialResult("1", "0", "0"));
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("dpyouin.dzm"), std::string::npos);
}

// The save is all or nothing. daten.dzm is the seventh of the eleven files, and when it fails the
// six before it must hold their old contents too.
TEST_F(Result, SaveThatCannotWriteNamesTheFileAndTheOkCanBePressedAgain) {
  ResultRules& r = rulesFor(officialResult("1", "1", "0"));
  const auto before = files.all();
  files.failWritingAt("daten.dzm");
  r.resultOk();
  // The first notice announces the save and the second names the file that failed.
  ASSERT_EQ(messages.notices().size(), 2u);
  EXPECT_NE(messages.notices()[1].find("daten.dzm"), std::string::npos);
  EXPECT_EQ(files.all(), before);
  EXPECT_FALSE(r.finished());
  EXPECT_EQ(r.sheet().front, ResultFrame::result);
  // The session moves on only after a complete save, so here it keeps the state it had before the
  // OK.
  EXPECT_EQ(session.leagueState, LeagueState::noLeague);

  files.failWritingAt("");
  messages.clear();
  messages.answer(false);
  r.resultOk();
  EXPECT_EQ(files.line("seiseki.dzm"), "\"1\",\"1\",\"0\"\r\n");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
}

// After the first OK has finished the result, another press must not save the match again or take
// a second exit.
TEST_F(Result, OkActsOnceOnly) {
  ResultRules& r = rulesFor(officialResult("1", "0", "0"));
  messages.answer(false);
  r.resultOk();
  files.takeWritten();
  r.resultOk();
  EXPECT_TRUE(files.takeWritten().empty());
  EXPECT_EQ(exits.taken.size(), 1u);
}

}  // namespace
}  // namespace dorimba
