/*
 * Runs TitleRules against a folder of league files and checks four things after each step: the
 * files, the session, the messages shown and the exits taken. A test first loads the title with a
 * chosen league state, then clicks. From the opening pair the second choice is practice, and the
 * first only swaps in the league pair, where the same two clicks mean reset and continue. The
 * reset asks a question, so its answer is queued before the click that asks. Later checks on
 * written files rely on the write list having been emptied after the load.
 */
#include "league/title.h"

#include <gtest/gtest.h>

#include "tests/support/league_files.h"

namespace dorimba {
namespace {

using testing::LeagueFiles;
using testing::repeated;

// Keeps the exits as words in call order. Tests compare the whole vector, so a wrong exit, a
// second one or one too many all fail the same check.
struct RecordingTitleExits final : TitleExits {
  std::vector<std::string> opened;
  void openDraft() override { opened.push_back("draft"); }
  void openFormation() override { opened.push_back("formation"); }
  void openMatch() override { opened.push_back("match"); }
  void endProgram() override { opened.push_back("end"); }
};

// What an emptied file holds on disk, byte for byte: quoted fields and a CR LF at the end.
const std::string kZeros18 = repeated("\"0\"", 18) + "\r\n";
const std::string kZeros9 = repeated("\"0\"", 9) + "\r\n";
const std::string kEmpty8 = repeated("\"\"", 8) + "\r\n";

// A league in the middle of a season with a saved match on disk.
class Title : public ::testing::Test {
 protected:
  // Tallies, record and name lists all start out filled, with "3" in the batting files for
  // instance, so a reset that skipped a file would leave a value the checks can see.
  void SetUp() override {
    files.put("detakaku.dzm", "2");
    files.put("kako.dzm", R"x("1","2","3","ＹＯＵ","","","ドリームズ","","","まさお(ドリームズ)","","","ミカ(ＣＰ軍)","","","じろう(ＣＰ軍)","","")x");
    files.put("hensei.dzm", R"x("ドリームズ","まさお","ゆうき","だいすけ","シンペイ","キムタケ","りょう","カッペ","たけし","ひでぷー","ＣＰ軍","ジョージ","じろう","ひろみち","ガリベン","やました","ゆう子","ミカ","なおみ","たーちゃん")x");
    for (const char* f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"}) files.put(f, repeated("\"3\"", 18));
    for (const char* f : {"janda.dzm", "jdasu.dzm", "jdaten.dzm", "jhonrui.dzm"}) files.put(f, repeated("\"3\"", 9));
    files.put("seiseki.dzm", R"x("2","1","0")x");
    // Four files with the same content: the reset may empty only pyouin.dzm and ppyouin.dzm, and
    // the other two must come through unchanged.
    for (const char* f : {"pyouin.dzm", "dpyouin.dzm", "ppyouin.dzm", "rpyouin.dzm"})
      files.put(f, R"x("まさお","ゆうき","","","ジョージ","","","")x");
    for (const char* f : {"pitya.dzm", "dpitya.dzm", "rpitya.dzm"}) files.put(f, "9,0");
    files.put("ten.dzm", repeated("\"1\"", 20));
    files.put("sonohoka.dzm", repeated("\"1\"", 16));
    files.put("rui.dzm", R"x("0","0","0","","","")x");
    files.put("rhensei.dzm", R"x("ＹＯＵＲ　ＴＥＡＭ","まさお","ゆうき","だいすけ","シンペイ","キムタケ","りょう","カッペ","たけし","ひでぷー","ＣＰ’Ｓ ＴＥＡＭ","ジョージ","じろう","ひろみち","ガリベン","やました","ゆう子","ミカ","なおみ","たーちゃん")x");
  }
  // Replaces the league state before the load, because the title goes by what it read then. The
  // final takeWritten() throws away the list so far, so a later call reports only what the clicks
  // wrote.
  void loadWithState(std::string_view state) {
    files.put("detakaku.dzm", state);
    title.load();
    files.takeWritten();
  }

  LeagueFiles files;
  Session session;
  ScriptedMessages messages;
  RecordingTitleExits exits;
  // Declared last because it is built from the members above it: members are constructed in
  // declaration order and destroyed in reverse, so the title never outlives what it works on.
  TitleRules title{files.folder(), session, messages, exits};
};

// Every session field starts at a value other than the one expected, except practiceMode, which
// the load must leave as it is. The file says "2", yet the session ends at noLeague: the state
// read stays in the title until a choice hands it on.
TEST_F(Title, LoadKeepsTheLeagueStateAndReadiesTheModuleVariables) {
  session.nominationCount = 5;
  session.formationMode = FormationMode::cpPitcherChange;
  session.leagueState = LeagueState::savedMatch;
  session.practiceMode = GameMode::practice;
  title.load();
  EXPECT_EQ(title.state().leagueStateText, "2");
  EXPECT_EQ(title.state().firstCaption, "公 式 戦");
  EXPECT_EQ(title.state().secondCaption, "練習試合");
  EXPECT_EQ(session.nominationCount, 0);
  EXPECT_EQ(session.formationMode, FormationMode::beforeMatch);
  EXPECT_EQ(session.leagueState, LeagueState::noLeague);
  EXPECT_EQ(session.practiceMode, GameMode::practice);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Title, UnreadableLeagueStateIsNamedAndCountsAsNoLeague) {
  files.remove("detakaku.dzm");
  title.load();
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("detakaku.dzm"), std::string::npos);
  // Drops the load's notice, so the next check sees only what the two clicks say. Together they
  // mean continue, which is refused just as it is for state "0".
  messages.clear();
  title.clickFirst();
  title.clickSecond();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"データがありません"});
  EXPECT_TRUE(exits.opened.empty());
}

TEST_F(Title, PointerColoursTheLastChoiceItWasOver) {
  title.load();
  EXPECT_EQ(title.state().lit, TitleChoice::none);
  title.pointerOver(TitleChoice::first);
  EXPECT_EQ(title.state().lit, TitleChoice::first);
  title.pointerOver(TitleChoice::second);
  title.pointerOver(TitleChoice::none);  // off both choices
  EXPECT_EQ(title.state().lit, TitleChoice::second);
}

// Swapping the captions must not touch the disk, ask anything or open a window, so the player can
// still back out without loss.
TEST_F(Title, OfficialTurnsTheChoicesIntoTheLeaguePairAndNothingElse) {
  loadWithState("1");
  const auto before = files.all();
  title.clickFirst();
  EXPECT_TRUE(title.state().leaguePair);
  EXPECT_EQ(title.state().firstCaption, "はじめから");
  EXPECT_EQ(title.state().secondCaption, "つ　づ　き");
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(exits.opened.empty());
  EXPECT_EQ(files.all(), before);
}

TEST_F(Title, ResetWritesItsTwelveFilesInOrderAndLeavesTheRestAlone) {
  loadWithState("2");
  // Both session values differ from what the reset must leave, so the last checks prove that it
  // sets them.
  session.practiceMode = GameMode::practice;  // a practice match earlier in this run
  session.nominationCount = 3;
  auto before = files.all();
  title.clickFirst();
  // The answer goes in between the clicks: the first click only shows the league pair, the second
  // one asks.
  messages.answer(true);
  title.clickFirst();

  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].question);
  EXPECT_EQ(messages.shown()[0].text, "現在行われている公式戦のデータがリセットされますがよろしいですか？");
  EXPECT_EQ(messages.shown()[0].title, "確認");

  // The sequence is part of the check: each season tally is followed by its "j" partner, then come
  // the league state, the record and the two lists.
  const std::vector<std::string> order{"anda.dzm",    "janda.dzm",    "dasu.dzm",    "jdasu.dzm",
                                       "daten.dzm",   "jdaten.dzm",   "honrui.dzm",  "jhonrui.dzm",
                                       "detakaku.dzm", "seiseki.dzm", "pyouin.dzm", "ppyouin.dzm"};
  EXPECT_EQ(files.takeWritten(), order);
  auto after = files.all();
  for (const char* f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"}) EXPECT_EQ(after[f], kZeros18) << f;
  for (const char* f : {"janda.dzm", "jdasu.dzm", "jdaten.dzm", "jhonrui.dzm"}) EXPECT_EQ(after[f], kZeros9) << f;
  EXPECT_EQ(after["detakaku.dzm"], "0\r\n");
  EXPECT_EQ(after["seiseki.dzm"], "\"0\",\"0\",\"0\"\r\n");
  EXPECT_EQ(after["pyouin.dzm"], kEmpty8);
  EXPECT_EQ(after["ppyouin.dzm"], kEmpty8);
  // Takes the twelve files out of both snapshots and compares what is left as a whole, so a
  // changed, added or deleted file outside the list fails the test.
  for (const auto& f : order) {
    before.erase(f);
    after.erase(f);
  }
  EXPECT_EQ(after, before);  // past seasons, line-ups, live pitchers, the saved match, practice files

  EXPECT_EQ(exits.opened, std::vector<std::string>{"draft"});
  EXPECT_EQ(session.practiceMode, GameMode::official);
  EXPECT_EQ(session.leagueState, LeagueState::noLeague);
  EXPECT_EQ(session.nominationCount, 0);
}

// A "no" leaves the league pair up, so the player can still choose to continue.
TEST_F(Title, ResetAnsweredNoWritesNothingAndKeepsTheLeaguePair) {
  loadWithState("1");
  const auto before = files.all();
  title.clickFirst();
  messages.answer(false);
  title.clickFirst();
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(files.all(), before);
  EXPECT_TRUE(exits.opened.empty());
  EXPECT_EQ(title.state().firstCaption, "はじめから");
}

TEST_F(Title, ResetThatCannotWriteNamesTheFileChangesNothingAndStays) {
  loadWithState("1");
  const auto before = files.all();
  // The sixth of the twelve files in the reset's order. Five come before it, and the snapshot
  // comparison below shows that none of them keeps a change: the reset is all or nothing up to
  // this kind of failure.
  files.failWritingAt("jdaten.dzm");
  title.clickFirst();
  messages.answer(true);
  title.clickFirst();
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("jdaten.dzm"), std::string::npos);
  EXPECT_EQ(files.all(), before);
  EXPECT_TRUE(exits.opened.empty());

  files.failWritingAt("");
  messages.answer(true);
  title.clickFirst();  // asked again, and now the reset goes through
  EXPECT_EQ(exits.opened, std::vector<std::string>{"draft"});
}

// The folder's flush after the reset's renames fails, and goes on failing: the files already
// hold the emptied league, the title cannot read its state again (its notice says so), and its
// choices go by that, not by the saved match it read at load.
TEST_F(Title, AResetThatFailedPastItsCommitPointLeavesTheChoicesToTheFilesAsTheyStand) {
  loadWithState("2");
  bool renamed = false;
  // The flag goes up at the rename of ppyouin.dzm, the last file in the reset's order. Flushes
  // before that succeed and each one after it fails, while the renames themselves are never
  // refused.
  files.setFaultHook([&](DataFolder::DiskStep step, const std::filesystem::path& path) {
    if (step == DataFolder::DiskStep::rename && path.filename() == "ppyouin.dzm") renamed = true;
    return step == DataFolder::DiskStep::flush && renamed ? DataFolder::DiskFault::failed : DataFolder::DiskFault::none;
  });
  title.clickFirst();
  messages.answer(true);
  title.clickFirst();

  // The same text is expected twice: once for the reset, once for the attempt to read the league
  // state again.
  const std::string failed = "データファイル「ppyouin.dzm」：ファイルに書き込めません";
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{failed, failed}));
  EXPECT_TRUE(exits.opened.empty());
  EXPECT_EQ(files.line("detakaku.dzm"), "0\r\n");
  EXPECT_FALSE(title.state().leagueStateRead);

  messages.clear();
  // The league pair is still up, so this click means continue. With the "2" from the load it would
  // have opened the match.
  title.clickSecond();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"データがありません"});
  EXPECT_TRUE(exits.opened.empty());
}

// One league state and what continue does with it. An empty opens or notice means that none is
// expected.
struct ContinueRow {
  const char* name;
  const char* state;
  const char* opens;  // "" for none
  const char* notice;
  bool emptiesSavePoint;
  LeagueState leagueStateAfter;
};

class Continue : public Title, public ::testing::WithParamInterface<ContinueRow> {};

TEST_P(Continue, GoesByTheLeagueStateReadAtLoad) {
  const ContinueRow& row = GetParam();
  loadWithState(row.state);
  // Starts from practice so that the outcome shows: a continue that opens something must switch to
  // official, a refused one must leave the mode alone.
  session.practiceMode = GameMode::practice;
  const auto before = files.all();
  title.clickFirst();
  title.clickSecond();

  EXPECT_EQ(exits.opened, std::string(row.opens).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{row.opens});
  EXPECT_EQ(messages.notices(), std::string(row.notice).empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{row.notice});
  auto after = files.all();
  // Only pyouin.dzm may be written, so it is checked by itself and then removed from both
  // snapshots before the rest is compared.
  if (row.emptiesSavePoint) {
    EXPECT_EQ(files.takeWritten(), std::vector<std::string>{"pyouin.dzm"});
    EXPECT_EQ(after["pyouin.dzm"], kEmpty8);
    after.erase("pyouin.dzm");
    auto rest = before;
    rest.erase("pyouin.dzm");
    EXPECT_EQ(after, rest);
  } else {
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(session.leagueState, row.leagueStateAfter);
  if (!std::string(row.opens).empty()) {
    EXPECT_EQ(session.practiceMode, GameMode::official);
  } else {
    EXPECT_EQ(session.practiceMode, GameMode::practice);  // untouched
    EXPECT_EQ(title.state().secondCaption, "つ　づ　き");
  }
}

// State "1" opens the formation, empties the save point and leaves the session at noLeague. State
// "2" opens the match, writes nothing and is the one row that sets savedMatch. A readable but
// unknown "7" is refused like "0".
INSTANTIATE_TEST_SUITE_P(
    Title, Continue,
    ::testing::Values(
        ContinueRow{"no_league", "0", "", "データがありません", false, LeagueState::noLeague},
        ContinueRow{"between_matches", "1", "formation", "", true, LeagueState::noLeague},
        ContinueRow{"saved_match", "2", "match", "", false, LeagueState::savedMatch},
        ContinueRow{"unknown_state", "7", "", "データがありません", false, LeagueState::noLeague}),
    [](const auto& row) { return std::string(row.param.name); });

struct PracticeRow {
  const char* name;
  const char* state;  // null: no league state file
  bool emptiesSavePoint;
};

class Practice : public Title, public ::testing::WithParamInterface<PracticeRow> {};

// The second choice is clicked straight after the load, without going through the league pair, so
// it means practice.
TEST_P(Practice, OpensTheFormationAndEmptiesTheSavePointUnlessAMatchIsSaved) {
  const PracticeRow& row = GetParam();
  if (row.state) {
    loadWithState(row.state);
  } else {
    files.remove("detakaku.dzm");
    title.load();
  }
  messages.clear();  // the load's notice on a state it cannot read
  const std::string savePoint = files.line("pyouin.dzm");
  title.clickSecond();
  EXPECT_EQ(exits.opened, std::vector<std::string>{"formation"});
  EXPECT_EQ(session.practiceMode, GameMode::practice);
  EXPECT_EQ(session.formationMode, FormationMode::beforeMatch);
  EXPECT_EQ(files.line("pyouin.dzm"), row.emptiesSavePoint ? kEmpty8 : savePoint);
  EXPECT_TRUE(messages.shown().empty());
}

// Any state that was read and is not "2" empties the list, even the unknown "7". A state that
// could not be read, "x" or no file at all, keeps it, as a saved match does.
INSTANTIATE_TEST_SUITE_P(Title, Practice,
                         ::testing::Values(PracticeRow{"no_league", "0", true},
                                           PracticeRow{"between_matches", "1", true},
                                           PracticeRow{"other_state", "7", true},
                                           PracticeRow{"saved_match_keeps_its_lists", "2", false},
                                           PracticeRow{"unreadable_state_keeps_them", "x", false},
                                           PracticeRow{"missing_state_keeps_them", nullptr, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Title, PracticeThatCannotEmptyTheSavePointNamesItAndStays) {
  loadWithState("1");
  files.failWritingAt("pyouin.dzm");
  title.clickSecond();
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find("pyouin.dzm"), std::string::npos);
  EXPECT_TRUE(exits.opened.empty());
  // The mode is still official, so a practice choice that fails at its write must not have
  // switched the session first.
  EXPECT_EQ(session.practiceMode, GameMode::official);
}

// Opening a window closes the title for good until the next load. The close request after it must
// not add "end" to the exits.
TEST_F(Title, ClosedTitleIgnoresFurtherClicksAndCloses) {
  loadWithState("1");
  title.clickSecond();
  title.clickSecond();
  title.clickFirst();
  title.closeRequested();  // the window it opened has the player now
  EXPECT_EQ(exits.opened, std::vector<std::string>{"formation"});
}

// The window has no close box, but a window manager can close it: in either pair the program
// ends, once, with nothing written, and the title takes no click after it.
TEST_F(Title, ACloseFromOutsideEndsTheProgramWritingNothing) {
  // The same title serves both passes, so the second one also relies on load() making a closed
  // title take input again. The exits are cleared because the recorder outlives a pass.
  for (bool leaguePair : {false, true}) {
    SCOPED_TRACE(leaguePair ? "league pair" : "mode pair");
    exits.opened.clear();
    loadWithState("2");
    if (leaguePair) title.clickFirst();
    const auto before = files.all();
    title.closeRequested();
    title.closeRequested();
    title.clickSecond();
    title.clickFirst();
    EXPECT_EQ(exits.opened, std::vector<std::string>{"end"});
    EXPECT_TRUE(files.takeWritten().empty());
    EXPECT_EQ(files.all(), before);
    EXPECT_TRUE(messages.shown().empty());
  }
}

}  // namespace
}  // namespace dorimba
