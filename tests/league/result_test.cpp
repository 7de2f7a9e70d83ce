/*
 * Presses the OKs of the result window and checks which files are written, which messages appear
 * and which exit is taken. A test builds a filled sheet, and rulesFor loads the rules with it over
 * the fixture's files, session, messages and exits. Spoilt files must be in place before rulesFor
 * if the load is to meet them, and the answer to the quit question must be scripted before the OK
 * that asks it. Two parameterised suites cover the match count that ends a season and an OK that
 * fails in each frame and is then closed or tried again.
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

// Keeps the exits in the order they were taken, so a test can check both which one it was and that
// it was taken once only.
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
  // The three figures sit in cells 1, 3 and 5, and the save writes them to seiseki.dzm in that
  // order.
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
  // The figures must be in the sheet before taitoruhantei runs, since the sheet is all it is
  // given.
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  taitoruhantei(sheet);
  return sheet;
}

class Result : public ::testing::Test {
 protected:
  // The files stand as after a finished match that has not been saved: this match's pitchers are
  // in dpyouin.dzm, while ppyouin.dzm is still empty. A save that copies the one to the other is
  // therefore visible.
  void SetUp() override {
    files.put("detakaku.dzm", "2");
    files.put("dpyouin.dzm", R"x("まさお","ゆうき","","","ジョージ","じろう","ミカ","")x");
    files.put("ppyouin.dzm", repeated("\"\"", 8));
    files.put("kako.dzm", R"x("1","2","3","","","","","","","","","","","","","","","")x");
    files.put("hensei.dzm", repeated("\"まさお\"", 20));
  }
  // Loads the rules and then drops the list of files written so far, so a later takeWritten shows
  // only what the test's own OK wrote. The sheet is taken by value, and each test can change its
  // own copy first.
  ResultRules& rulesFor(ResultSheet sheet) {
    rules = std::make_unique<ResultRules>(std::move(sheet), files.folder(), session, messages, exits);
    rules->load();
    files.takeWritten();
    return *rules;
  }

  LeagueFiles files;
  Session session;
  ScriptedMessages messages;
  RecordingResultExits exits;
  // Declared last and so destroyed first, before the exits and messages the rules were given.
  std::unique_ptr<ResultRules> rules;
};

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
  // The answer "no" to the quit question leads to the title; "yes" would leave the program.
  messages.answer(false);
  r.resultOk();
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].question);
  EXPECT_EQ(messages.shown()[0].text, "終了しますか？");
  EXPECT_EQ(messages.shown()[0].title, "試合終了");
  EXPECT_EQ(files.all(), before);
  // Comparing contents would miss a file rewritten with the same text, so the list of writes is
  // checked as well.
  EXPECT_TRUE(files.takeWritten().empty());
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
  EXPECT_TRUE(r.finished());
}

TEST_F(Result, OfficialOkSavesElevenFilesInOrderThenAsks) {
  // Starts from another state, so that the return to betweenMatches after the save can be seen.
  session.leagueState = LeagueState::savedMatch;
  ResultRules& r = rulesFor(officialResult("3", "2", "1"));
  messages.answer(true);
  r.resultOk();

  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_FALSE(messages.shown()[0].question);
  EXPECT_EQ(messages.shown()[0].text, "公式戦データをセーブします");
  EXPECT_EQ(messages.shown()[1].text, "終了しますか？");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"quit"});

  // The order is part of the check: the league state comes first and the win, loss and draw record
  // last.
  EXPECT_EQ(files.takeWritten(),
            (std::vector<std::string>{"detakaku.dzm", "ppyouin.dzm", "anda.dzm", "janda.dzm", "dasu.dzm",
                                      "jdasu.dzm", "daten.dzm", "jdaten.dzm", "honrui.dzm", "jhonrui.dzm",
                                      "seiseki.dzm"}));
  EXPECT_EQ(files.line("detakaku.dzm"), "1\r\n");
  EXPECT_EQ(files.line("ppyouin.dzm"), "\"まさお\",\"ゆうき\",\"\",\"\",\"ジョージ\",\"じろう\",\"ミカ\",\"\"\r\n");
  EXPECT_EQ(files.line("anda.dzm"),
            "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\",\"13\",\"14\",\"15\","
            "\"16\",\"17\"\r\n");
  // The files whose names begin with j hold only the player's nine slots, 0 to 8; their partners
  // hold all eighteen.
  EXPECT_EQ(files.line("janda.dzm"), "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"\r\n");
  EXPECT_EQ(files.line("dasu.dzm"), repeated("\"20\"", 18) + "\r\n");
  EXPECT_EQ(files.line("jdasu.dzm"), repeated("\"20\"", 9) + "\r\n");
  // Hits and runs batted in are both s in slot s, so the two files must read the same.
  EXPECT_EQ(files.line("daten.dzm"), files.line("anda.dzm"));
  EXPECT_EQ(files.line("jdaten.dzm"), files.line("janda.dzm"));
  EXPECT_EQ(files.line("honrui.dzm"),
            "\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\","
            "\"0\",\"1\"\r\n");
  EXPECT_EQ(files.line("jhonrui.dzm"), "\"0\",\"1\",\"2\",\"3\",\"0\",\"1\",\"2\",\"3\",\"0\"\r\n");
  EXPECT_EQ(files.line("seiseki.dzm"), "\"3\",\"2\",\"1\"\r\n");
  EXPECT_EQ(session.leagueState, LeagueState::betweenMatches);
}

struct SeasonSumRow {
  const char* name;
  const char *wins, *losses, *draws;
  bool seasonEnds;
};

class ResultSeasonSum : public Result, public ::testing::WithParamInterface<SeasonSumRow> {};

TEST_P(ResultSeasonSum, FullSeasonOpensTheSeasonEndInsteadOfTheQuestion) {
  const SeasonSumRow& row = GetParam();
  ResultRules& r = rulesFor(officialResult(row.wins, row.losses, row.draws));
  // An answer is scripted only where the question is due. In a row that ends the season the OK
  // goes on to the next frame without asking.
  if (!row.seasonEnds) messages.answer(false);
  r.resultOk();
  EXPECT_EQ(files.takeWritten().size(), 11u);
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"公式戦データをセーブします"});
  // One message is the save notice alone; two are the notice and the quit question.
  EXPECT_EQ(messages.shown().size(), row.seasonEnds ? 1u : 2u);
  EXPECT_EQ(r.sheet().front, row.seasonEnds ? ResultFrame::seasonEnd : ResultFrame::result);
  EXPECT_EQ(r.finished(), !row.seasonEnds);
}

// Wins, losses and draws are added up: 2 + 2 + 2 = 6 goes on, 4 + 2 + 1 = 7 ends the season, and 5
// + 2 + 1 = 8 ends it too, so the test is for at least seven and not for exactly seven. The lambda
// turns each row's name into the test's name, which must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Result, ResultSeasonSum,
                         ::testing::Values(SeasonSumRow{"first_match", "1", "0", "0", false},
                                           SeasonSumRow{"sixth_match", "2", "2", "2", false},
                                           SeasonSumRow{"seventh_match", "4", "2", "1", true},
                                           SeasonSumRow{"left_unclosed_past_seven", "5", "2", "1", true}),
                         [](const auto& row) { return std::string(row.param.name); });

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

  // Other names than in SetUp show that the OK reads the file afresh and does not save something
  // left from the failed load.
  files.put("dpyouin.dzm", R"x("たけし","","","","なおみ","","","")x");
  messages.clear();
  messages.answer(false);
  r.resultOk();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"公式戦データをセーブします"});
  EXPECT_EQ(files.line("ppyouin.dzm"), "\"たけし\",\"\",\"\",\"\",\"なおみ\",\"\",\"\",\"\"\r\n");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
}

TEST_F(Result, ShortUsedPitchersFileIsNamed) {
  files.put("dpyouin.dzm", R"x("まさお","","","")x");
  rulesFor(officialResult("1", "0", "0"));
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("dpyouin.dzm"), std::string::npos);
}

TEST_F(Result, SaveThatCannotWriteNamesTheFileAndTheOkCanBePressedAgain) {
  ResultRules& r = rulesFor(officialResult("1", "1", "0"));
  const auto before = files.all();
  files.failWritingAt("daten.dzm");
  r.resultOk();
  // The first notice announces the save and the second names the file that failed.
  ASSERT_EQ(messages.notices().size(), 2u);
  EXPECT_NE(messages.notices()[1].find("daten.dzm"), std::string::npos);
  // daten.dzm is seventh in the save order, yet the six before it must also read as they did. A
  // save that fails halfway leaves no mixture of old and new files.
  EXPECT_EQ(files.all(), before);
  EXPECT_FALSE(r.finished());
  EXPECT_EQ(r.sheet().front, ResultFrame::result);
  // The session moves to the next state only after a save that went through; here it keeps the
  // value it started with.
  EXPECT_EQ(session.leagueState, LeagueState::noLeague);

  files.failWritingAt("");
  messages.clear();
  messages.answer(false);
  r.resultOk();
  EXPECT_EQ(files.line("seiseki.dzm"), "\"1\",\"1\",\"0\"\r\n");
  EXPECT_EQ(exits.taken, std::vector<std::string>{"title"});
}

TEST_F(Result, OkActsOnceOnly) {
  ResultRules& r = rulesFor(officialResult("1", "0", "0"));
  messages.answer(false);
  r.resultOk();
  files.takeWritten();
  // No second answer is scripted, because a finished result must neither ask nor write nor take an
  // exit again.
  r.resultOk();
  EXPECT_TRUE(files.takeWritten().empty());
  EXPECT_EQ(exits.taken.size(), 1u);
}

// An OK of the window that fails: the frame it stands in, the file that fails it (missing for
// a read, refused for a write), and where the same OK leads once the file is mended.
struct FailedOkRow {
  const char* name;
  ResultFrame frame;
  const char* file;
  bool missing;
  ResultFrame afterRetry;
  bool retryFinishes;
};

class ResultFailedOk : public Result, public ::testing::WithParamInterface<FailedOkRow> {
 protected:
  // The frame is passed by value and not read from the sheet, so exactly one OK is pressed even
  // though that OK may move the sheet to the next frame.
  static void pressOk(ResultRules& r, ResultFrame frame) {
    if (frame == ResultFrame::result) r.resultOk();
    if (frame == ResultFrame::seasonEnd) r.seasonEndOk();
    if (frame == ResultFrame::pastSeasons) r.seasonCloseOk();
  }
  // The last match of a season, its file spoilt from the start (the OKs before the row's frame
  // do not need it), brought to the row's frame and its OK pressed there. A close before that
  // failure, even after the load failed to read its file, is refused.
  ResultRules& failTheRowsOk() {
    const FailedOkRow& row = GetParam();
    // The contents must be kept before the file is removed, as mend puts them back.
    kept_ = files.line(row.file);
    if (row.missing) files.remove(row.file);
    else files.failWritingAt(row.file);
    // 4 + 2 + 1 makes seven matches, so the result OK leads to the season end and no quit question
    // comes up on the way to the row's frame.
    ResultRules& r = rulesFor(officialResult("4", "2", "1"));
    if (row.frame != ResultFrame::result) r.resultOk();
    if (row.frame == ResultFrame::pastSeasons) r.seasonEndOk();
    EXPECT_EQ(r.sheet().front, row.frame);
    EXPECT_FALSE(r.closeRequested());
    EXPECT_TRUE(exits.taken.empty());

    // Drops the notices of the load and of the earlier OKs, so the last notice checked below comes
    // from the failing OK.
    messages.clear();
    pressOk(r, row.frame);
    EXPECT_NE(messages.notices().back().find(row.file), std::string::npos);
    EXPECT_EQ(r.sheet().front, row.frame);
    EXPECT_FALSE(r.finished());
    // Earlier OKs on the way may have written files. Clearing the list here lets the tests see
    // only writes made after the failure.
    files.takeWritten();
    return r;
  }
  void mend() {
    const FailedOkRow& row = GetParam();
    // The kept line ends in a carriage return and a line feed, while put is given text without
    // them, so the last two characters are cut off.
    if (row.missing) files.put(row.file, kept_.substr(0, kept_.size() - 2));
    else files.failWritingAt("");
  }

 private:
  std::string kept_;
};

// A failed OK opens the way out: the close is now granted, takes the quit exit without a question
// and leaves the files as they are, so a player with a broken file is not stuck in the window.
TEST_P(ResultFailedOk, ACloseAfterTheFailedOkEndsTheGameAndWritesNothingMore) {
  ResultRules& r = failTheRowsOk();
  const auto after = files.all();
  messages.clear();
  EXPECT_TRUE(r.closeRequested());
  EXPECT_EQ(exits.taken, std::vector<std::string>{"quit"});
  EXPECT_TRUE(r.finished());
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(files.takeWritten().empty());
  EXPECT_EQ(files.all(), after);
  // The window's own unload closes it again: the program has been told once.
  EXPECT_TRUE(r.closeRequested());
  EXPECT_EQ(exits.taken.size(), 1u);
}

TEST_P(ResultFailedOk, AnOkThatThenSucceedsRefusesTheCloseAgain) {
  const FailedOkRow& row = GetParam();
  ResultRules& r = failTheRowsOk();
  mend();
  // Only the season close ends with the quit question; after the other rows the window stays open
  // in its next frame.
  if (row.retryFinishes) messages.answer(false);
  pressOk(r, row.frame);
  EXPECT_EQ(r.sheet().front, row.afterRetry);
  EXPECT_EQ(r.finished(), row.retryFinishes);
  // Whether the close is granted or refused, it must add no exit of its own: a finished window has
  // already taken the title.
  const auto exitsBefore = exits.taken;
  // Handed over to the title, the window just goes; otherwise it stays, in its next frame.
  EXPECT_EQ(r.closeRequested(), row.retryFinishes);
  EXPECT_EQ(exits.taken, exitsBefore);
}

// kako.dzm appears twice because two OKs depend on it: the season end reads it and the season
// close writes it. The close stays in the pastSeasons frame and is the only row whose retry
// finishes.
INSTANTIATE_TEST_SUITE_P(
    Result, ResultFailedOk,
    ::testing::Values(
        FailedOkRow{"result_reads_the_used_pitchers", ResultFrame::result, "dpyouin.dzm", true, ResultFrame::seasonEnd,
                    false},
        FailedOkRow{"result_save", ResultFrame::result, "daten.dzm", false, ResultFrame::seasonEnd, false},
        FailedOkRow{"season_end_reads_the_past_seasons", ResultFrame::seasonEnd, "kako.dzm", true,
                    ResultFrame::pastSeasons, false},
        FailedOkRow{"season_close", ResultFrame::pastSeasons, "kako.dzm", false, ResultFrame::pastSeasons, true}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorimba
