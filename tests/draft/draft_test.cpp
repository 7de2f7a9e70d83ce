#include "draft/draft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/session.h"
#include "common/texts.h"
#include "tests/support/temp_dir.h"

namespace dorimba {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string_view>;

// A fresh, empty data folder per test.
class TempFolder {
 public:
  const fs::path& path() const { return dir_.path(); }

 private:
  testing_support::TempDir dir_;
};

// Binary mode keeps CR LF as two bytes on Windows. A file that cannot be opened gives an empty
// string, so a missing file appears as a failed comparison.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of hensei.dzm as the game stores them: twenty quoted texts, CR LF, code page 932.
std::string lineupBytes(std::string_view playerTeam, const Names& player, std::string_view cpTeam, const Names& cp) {
  // Builds the whole line in UTF-8 and converts it once, without going through the record writer,
  // so that a wrong field order or quoting in the writer is not repeated here.
  std::string utf8 = "\"" + std::string(playerTeam) + "\"";
  for (auto n : player) utf8 += ",\"" + std::string(n) + "\"";
  utf8 += ",\"" + std::string(cpTeam) + "\"";
  for (auto n : cp) utf8 += ",\"" + std::string(n) + "\"";
  utf8 += "\r\n";
  return toCp932(utf8).value();
}

// Records where the draft went; when the formation window opens, the line-up must be on disk.
class RecordingExits final : public DraftExits {
 public:
  explicit RecordingExits(const fs::path& folder) : folder_(folder) {}
  // The files are read inside the callback because their state at this moment is the point. Read
  // after the draft had returned, they would look the same even if they had been saved too late.
  void openFormation() override {
    ++formationOpened;
    lineupAtOpening = readBytes(folder_ / file::lineup);
    leagueStateAtOpening = readBytes(folder_ / file::leagueState);
  }
  void showPastSeasons() override { ++pastSeasonsShown; }
  bool pastSeasonsAvailable() const override { return pastSeasonsOn; }
  void endProgram() override { ++ended; }

  int formationOpened = 0;
  int pastSeasonsShown = 0;
  int ended = 0;
  bool pastSeasonsOn = true;
  std::string lineupAtOpening;
  std::string leagueStateAtOpening;

 private:
  fs::path folder_;
};

// Joins a draft to its session, folder, messages and exits. The random source comes from the
// caller, who must keep it alive as long as the run.
class DraftRun {
 public:
  explicit DraftRun(RandomSource& random, fs::path dir = {})
      : folder_(dir), exits_(dir), draft_(session_, folder_, random, messages_, exits_) {}

  Draft& draft() { return draft_; }
  Session& session() { return session_; }
  ScriptedMessages& messages() { return messages_; }
  RecordingExits& exits() { return exits_; }

  // The order of the names matters: the first one clicked gets rank 1. Nine different roster names
  // are needed before NEXT is shown.
  void nominate(const Names& names) {
    for (auto n : names) draft_.clickPortrait(rosterIndex(n));
  }
  // Needs the naming phase with the name box open. The first press accepts the name and draws the
  // CP's team name, the second one saves.
  void nameTeamAndSave(std::string_view teamName) {
    draft_.editTeamName(teamName);
    draft_.pressNameNext();
    draft_.pressNameNext();
  }

 private:
  Session session_;
  DataFolder folder_;
  ScriptedMessages messages_;
  RecordingExits exits_;
  // Declared last so that the objects handed to its constructor are built before it and destroyed
  // after it.
  Draft draft_;
};

// Places not yet filled come out as empty strings, so comparisons must list them too.
std::vector<std::string> namesOf(const ConfirmedList& list) { return {list.begin(), list.end()}; }
std::vector<std::string> strings(const Names& names) { return {names.begin(), names.end()}; }

// ---- Whole drafts ending in the stored line-up ----

class WholeDraft : public testing::Test {
 protected:
  // Checks the line-up and the league state on disk, and that both were there before the
  // formation window opened.
  void expectSaved(DraftRun& run, std::string_view team, const Names& player, std::string_view cpTeam,
                   const Names& cp) {
    // The same expected bytes are compared with the file now and with the copy taken when the
    // formation window opened, which proves both the content and the order. The league state on
    // disk, 1, goes with betweenMatches in the session.
    const std::string expected = lineupBytes(team, player, cpTeam, cp);
    EXPECT_EQ(readBytes(folder_.path() / file::lineup), expected);
    EXPECT_EQ(readBytes(folder_.path() / file::leagueState), "1\r\n");
    EXPECT_EQ(run.exits().formationOpened, 1);
    EXPECT_EQ(run.exits().lineupAtOpening, expected);
    EXPECT_EQ(run.exits().leagueStateAtOpening, "1\r\n");
    EXPECT_EQ(run.session().leagueState, LeagueState::betweenMatches);
    EXPECT_EQ(run.draft().phase(), DraftPhase::closed);
  }
  TempFolder folder_;
};

// Together with the CP's list 0 these picks cover all 18 characters once. No name is shared and
// none is left over, so such a draft needs no lottery and no assignment.
const Names kNoSharedPicks = {name::jirou, name::yamasita, name::mika,    name::naomi,   name::ta,
                              name::yuuki, name::masao,    name::joji,    name::hiromiti};
// The list the CP uses when the first draw, out of 6, gives 0.
const Names kCpList0 = {name::kappe,  name::ryou,    name::kimutake, name::hidepu, name::takesi,
                        name::sinpei, name::daisuke, name::yuuko,    name::gariben};

TEST_F(WholeDraft, NoSharedNameGoesStraightToNaming) {
  ScriptedRandom random{{6, 0}, {10, 3}};
  DraftRun run(random, folder_.path());
  Draft& d = run.draft();
  run.nominate(kNoSharedPicks);
  ASSERT_TRUE(d.nextShown());

  // The CP's list is drawn on this press, after the player's nine are fixed.
  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::uniqueShown);
  EXPECT_EQ(d.prompt(), text::draftPromptUnique);
  // Marked means settled at this step. With no shared name, all nine rows on both sides qualify at
  // once.
  for (int r = 0; r < 9; ++r) {
    EXPECT_TRUE(d.board().player[r].marked) << r;
    EXPECT_TRUE(d.board().cp[r].marked) << r;
  }

  // The winner, tie, lottery and assignment phases are skipped since nothing is open: both lists
  // are full after the unique names.
  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::naming);
  EXPECT_EQ(d.prompt(), text::draftPromptTeamName);
  EXPECT_FALSE(d.nominationsShown());
  EXPECT_TRUE(d.confirmedShown());
  EXPECT_TRUE(d.nameBoxEnabled());
  EXPECT_EQ(d.focus(), DraftFocus::nameBox);
  EXPECT_FALSE(d.nextShown());
  EXPECT_EQ(d.draftStep(), 1);
  EXPECT_EQ(namesOf(d.board().playerConfirmed), strings(kNoSharedPicks));
  EXPECT_EQ(namesOf(d.board().cpConfirmed), strings(kCpList0));

  run.nameTeamAndSave("ドリンバーズ");
  expectSaved(run, "ドリンバーズ", kNoSharedPicks, "団子９兄弟", kCpList0);
  // The script reports a draw too many by throwing; this line catches a draw too few.
  EXPECT_TRUE(random.exhausted()) << random.history();
}

TEST_F(WholeDraft, SharedNamesAtDifferentRanksGoToTheBetterRank) {
  // CP list 1: だいすけ ゆうき まさお ひでぷー カッペ たけし ゆう子 シンペイ キムタケ.
  // まさお: player 1st, CP 3rd; だいすけ: player 2nd, CP 1st; ゆうき: player 9th, CP 2nd.
  const Names picks = {name::masao, name::daisuke, name::jirou, name::yamasita, name::mika,
                       name::naomi, name::ta,      name::joji,  name::yuuki};
  // Free afterwards: りょう (to the CP, which is then full), ひろみち (drawn for the CP, goes
  // to the player), ガリベン (the player).
  ScriptedRandom random{{6, 1}, {2, 1}, {2, 1}, {2, 0}, {10, 0}};
  DraftRun run(random, folder_.path());
  Draft& d = run.draft();
  run.nominate(picks);
  d.pressNext();
  // まさお is on both lists, so the first step, which settles only unshared names, must leave him
  // open.
  EXPECT_FALSE(d.board().player[0].marked);

  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::winnersShown);
  EXPECT_EQ(d.prompt(), text::draftPromptByRank);
  EXPECT_TRUE(d.board().player[0].marked);   // まさお for the player
  EXPECT_FALSE(d.board().player[1].marked);  // だいすけ
  EXPECT_TRUE(d.board().cp[0].marked);       // だいすけ for the CP
  EXPECT_TRUE(d.board().cp[1].marked);       // ゆうき for the CP
  EXPECT_FALSE(d.board().cp[2].marked);      // まさお

  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::assignment);
  EXPECT_EQ(d.prompt(), text::draftPromptAssign);
  EXPECT_TRUE(d.assignNextShown());
  EXPECT_FALSE(d.nextShown());
  // No name stands at the same rank on both sides, so no tie row exists and the draft goes to the
  // assignment without showing a ticket.
  EXPECT_TRUE(std::all_of(d.board().tickets.begin(), d.board().tickets.end(),
                          [](Ticket t) { return t == Ticket::hidden; }));
  // Collected in roster order, which is also the order in which the assignment draws for them. The
  // script above depends on it: 1 sends りょう to the CP, 1 would send ひろみち there but its list is
  // full, and 0 sends ガリベン to the player.
  std::vector<std::string> free;
  for (int i = 0; i < kRosterSize; ++i)
    if (d.board().unconfirmedShown[i]) free.emplace_back(characterRoster[i]);
  EXPECT_EQ(free, strings({name::ryou, name::hiromiti, name::gariben}));

  d.pressAssignNext();
  EXPECT_EQ(d.phase(), DraftPhase::naming);
  run.nameTeamAndSave("A");
  // A stored list keeps the order of settlement, not of nomination: unshared names by rank, then
  // names won by the better rank, then assigned ones. まさお, the player's first pick, therefore
  // comes seventh.
  expectSaved(run, "A",
              {name::jirou, name::yamasita, name::mika, name::naomi, name::ta, name::joji, name::masao,
               name::hiromiti, name::gariben},
              "パワードッカンズ",
              {name::hidepu, name::kappe, name::takesi, name::yuuko, name::sinpei, name::kimutake,
               name::daisuke, name::yuuki, name::ryou});
  EXPECT_TRUE(random.exhausted()) << random.history();
}

// Ties with CP list 0 at ranks 2 (りょう), 4 (ひでぷー) and 8 (ゆう子), drawn in any order and
// with either ticket of a row: りょう and ゆう子 are won, ひでぷー lost.
struct TieOrder {
  // Row r of the board has the tickets 2r and 2r + 1, so ticket 7 belongs to row 3, which is rank
  // 4. A draw of 0 gives the row to the player, 1 to the CP.
  const char* name;
  std::vector<int> tickets;  // clicked in this order
  std::vector<int> draws;    // the draw of 0..1 for each click
};

class SameRankTies : public WholeDraft, public testing::WithParamInterface<TieOrder> {};

TEST_P(SameRankTies, AreSettledByTicketsInOrderOfRank) {
  const Names picks = {name::masao, name::ryou, name::jirou, name::hidepu, name::mika,
                       name::naomi, name::ta,   name::yuuko, name::joji};
  // Draws are consumed strictly in sequence, so the script is filled in the order of play: list,
  // tickets, free characters, team name. Only the ticket part depends on the parameter.
  ScriptedRandom random{{6, 0}};
  for (int v : GetParam().draws) random.push(2, v);
  // Free: ゆうき (the player, then full), ひろみち (drawn for the player, goes to the CP), やました.
  for (int v : {0, 0, 1}) random.push(2, v);
  random.push(10, 9);
  DraftRun run(random, folder_.path());
  Draft& d = run.draft();
  run.nominate(picks);
  // Three presses pass the unique names and the winners by rank and stop at the ties. The middle
  // step is shown even though no name here is shared at different ranks.
  d.pressNext();
  d.pressNext();
  d.pressNext();
  ASSERT_EQ(d.phase(), DraftPhase::tiesShown);
  EXPECT_EQ(d.prompt(), text::draftPromptTies);
  // Only the rows still undecided stay on screen; rows 1, 3 and 7 are ranks 2, 4 and 8.
  for (int r = 0; r < 9; ++r) EXPECT_EQ(d.board().player[r].shown, r == 1 || r == 3 || r == 7) << r;

  d.pressNext();
  ASSERT_EQ(d.phase(), DraftPhase::lottery);
  EXPECT_EQ(d.prompt(), text::draftPromptLottery);
  EXPECT_FALSE(d.confirmedShown());
  EXPECT_EQ(d.lotteryRowCount(), 3);
  for (int t = 0; t < 18; ++t) {
    const bool tieRow = t / 2 == 1 || t / 2 == 3 || t / 2 == 7;
    EXPECT_EQ(d.board().tickets[t], tieRow ? Ticket::undrawn : Ticket::hidden) << t;
  }

  const auto& clicks = GetParam().tickets;
  // Each round clicks one ticket, clicks it again and then clicks its partner; flipping the lowest
  // bit turns 6 into 7 and 15 into 14. Only the first click may draw. The button to go on must
  // stay hidden until the last row has been drawn.
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    EXPECT_FALSE(d.lotteryNextShown());
    d.clickTicket(clicks[i]);
    d.clickTicket(clicks[i]);      // a drawn ticket: no draw, not counted
    d.clickTicket(clicks[i] ^ 1);  // its partner, hidden now
    EXPECT_EQ(d.lotteryDrawCount(), static_cast<int>(i) + 1);
  }
  EXPECT_TRUE(d.lotteryNextShown());

  d.pressLotteryNext();
  EXPECT_EQ(d.phase(), DraftPhase::assignment);
  d.pressAssignNext();
  run.nameTeamAndSave("くじ組");
  // りょう comes before ゆう子 in all three cases, also where ゆう子 was drawn first: lottery winners join
  // the lists by rank, not in the order of the clicks.
  expectSaved(run, "くじ組",
              {name::masao, name::jirou, name::mika, name::naomi, name::ta, name::joji, name::ryou,
               name::yuuko, name::yuuki},
              "レッドソックス",
              {name::kappe, name::kimutake, name::takesi, name::sinpei, name::daisuke, name::gariben,
               name::hidepu, name::hiromiti, name::yamasita});
  EXPECT_TRUE(random.exhausted()) << random.history();
}

// In the reversed case ticket 15 wins row 7, ticket 7 loses row 3 and ticket 3 wins row 1. The
// three cases reach the same result by different clicks, so one expected line-up fits all.
INSTANTIATE_TEST_SUITE_P(
    Orders, SameRankTies,
    testing::Values(TieOrder{"by_rank_left_tickets", {2, 6, 14}, {0, 1, 0}},
                    TieOrder{"reverse_right_tickets", {15, 7, 3}, {0, 1, 0}},
                    TieOrder{"middle_first_mixed", {7, 14, 2}, {1, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// The extreme case: every nominated name is a tie, so both lists are empty when the lottery
// starts, and the nine characters nobody named are all free afterwards. The script needs 1 + 9 + 9
// + 1 = 20 draws.
TEST_F(WholeDraft, SameNineInTheSameOrderAsACpListIsANineRowLottery) {
  const Names list2 = {name::ryou,   name::takesi, name::gariben, name::yuuko, name::sinpei,
                       name::kappe,  name::hidepu, name::joji,    name::masao};
  // The pushes follow the clicks below, from row 8 down to row 0. The condition counts rows from
  // 0, so 0, 2, 3, 6 and 8 are the player's ranks 1, 3, 4, 7 and 9.
  ScriptedRandom random{{6, 2}};
  // The player wins ranks 1, 3, 4, 7 and 9; the rows are drawn from the ninth up.
  for (int r = 8; r >= 0; --r) random.push(2, (r == 0 || r == 2 || r == 3 || r == 6 || r == 8) ? 0 : 1);
  // Every free character drawn for the CP: five fill it, the last four go to the player.
  for (int i = 0; i < 9; ++i) random.push(2, 1);
  random.push(10, 5);
  DraftRun run(random, folder_.path());
  Draft& d = run.draft();
  run.nominate(list2);
  d.pressNext();
  // Neither the unique step nor the step by rank can settle a name here, and both phases are still
  // passed through.
  EXPECT_TRUE(std::none_of(d.board().player.begin(), d.board().player.end(),
                           [](const NominationCell& c) { return c.marked; }));
  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::winnersShown);
  EXPECT_TRUE(std::none_of(d.board().cp.begin(), d.board().cp.end(),
                           [](const NominationCell& c) { return c.marked; }));
  d.pressNext();
  EXPECT_EQ(d.phase(), DraftPhase::tiesShown);
  d.pressNext();
  ASSERT_EQ(d.lotteryRowCount(), 9);
  for (int r = 8; r >= 0; --r) {
    EXPECT_FALSE(d.lotteryNextShown());
    // Even rows use the left ticket and odd rows the right one: row 8 clicks ticket 16, row 7
    // clicks ticket 15. Either ticket must work the same.
    d.clickTicket(2 * r + r % 2);
  }
  EXPECT_TRUE(d.lotteryNextShown());
  d.pressLotteryNext();
  // Five names for the player and four for the CP, in rank order although the rows were drawn from
  // the bottom up. The empty places are then filled by the assignment, five for the CP and four
  // for the player.
  EXPECT_EQ(namesOf(d.board().playerConfirmed),
            strings({name::ryou, name::gariben, name::yuuko, name::hidepu, name::masao, "", "", "", ""}));
  EXPECT_EQ(namesOf(d.board().cpConfirmed),
            strings({name::takesi, name::sinpei, name::kappe, name::joji, "", "", "", "", ""}));
  d.pressAssignNext();
  run.nameTeamAndSave("同じ九人");
  expectSaved(run, "同じ九人",
              {name::ryou, name::gariben, name::yuuko, name::hidepu, name::masao, name::yamasita, name::mika,
               name::naomi, name::ta},
              "ミラクルズ",
              {name::takesi, name::sinpei, name::kappe, name::joji, name::yuuki, name::daisuke, name::kimutake,
               name::jirou, name::hiromiti});
  EXPECT_TRUE(random.exhausted()) << random.history();
}

// ---- Team names ----

struct TeamNameDraw {
  const char* name;
  int draw;
  std::string_view cpTeam;
};

class CpTeamName : public WholeDraft, public testing::WithParamInterface<TeamNameDraw> {};

// The CP's team name appears on the first press of the name button, together with the player's,
// and the file is written on the second. The draw must therefore come between accepting the name
// and saving.
TEST_P(CpTeamName, IsDrawnFromThePoolAndStored) {
  ScriptedRandom random{{6, 0}, {10, GetParam().draw}};
  DraftRun run(random, folder_.path());
  run.nominate(kNoSharedPicks);
  run.draft().pressNext();
  run.draft().pressNext();
  run.draft().editTeamName("ドリンバーズ");
  run.draft().pressNameNext();
  EXPECT_EQ(run.draft().board().teamHeaders[2], GetParam().cpTeam);
  EXPECT_EQ(run.draft().board().teamHeaders[3], "ドリンバーズ");
  EXPECT_EQ(run.draft().prompt(), text::draftPromptSave);
  run.draft().pressNameNext();
  expectSaved(run, "ドリンバーズ", kNoSharedPicks, GetParam().cpTeam, kCpList0);
}

INSTANTIATE_TEST_SUITE_P(
    Pool, CpTeamName,
    testing::Values(TeamNameDraw{"draw0", 0, "パワードッカンズ"}, TeamNameDraw{"draw1", 1, "ジャイアンツ"},
                    TeamNameDraw{"draw2", 2, "ブルースターズ"}, TeamNameDraw{"draw3", 3, "団子９兄弟"},
                    TeamNameDraw{"draw4", 4, "シティーボーイズ"}, TeamNameDraw{"draw5", 5, "ミラクルズ"},
                    TeamNameDraw{"draw6", 6, "さすらい９人衆"}, TeamNameDraw{"draw7", 7, "サブマリンズ"},
                    TeamNameDraw{"draw8", 8, "多摩シティーズ"}, TeamNameDraw{"draw9", 9, "レッドソックス"}),
    [](const auto& row) { return std::string(row.param.name); });

// Brings a draft without shared names to the naming phase before each test. One draw is left in
// the script, for the CP's team name, and its value 1 gives ジャイアンツ.
class TeamNameEntry : public WholeDraft {
 protected:
  TeamNameEntry() : run_(random_, folder_.path()) {
    run_.nominate(kNoSharedPicks);
    run_.draft().pressNext();
    run_.draft().pressNext();
  }
  // Must stand before the run, which takes a reference to it in its constructor. The folder
  // belongs to the base class and so already exists by then.
  ScriptedRandom random_{{6, 0}, {10, 1}};
  DraftRun run_;
};

// One change counts as the complete entry: the box closes and the focus moves to the button.
// Correcting empties and reopens the box but leaves the button on screen, which is why an empty
// name can be accepted as well.
TEST_F(TeamNameEntry, FirstChangeClosesTheBoxAndCorrectionReopensIt) {
  Draft& d = run_.draft();
  EXPECT_FALSE(d.nameNextShown());
  EXPECT_FALSE(d.correctShown());
  d.editTeamName("あ");
  EXPECT_FALSE(d.nameBoxEnabled());
  EXPECT_TRUE(d.nameNextShown());
  EXPECT_TRUE(d.correctShown());
  EXPECT_EQ(d.focus(), DraftFocus::nameNext);
  d.editTeamName("あい");  // the box is closed: no change
  EXPECT_EQ(d.nameBox(), "あ");

  d.pressCorrect();
  EXPECT_EQ(d.nameBox(), "");
  EXPECT_TRUE(d.nameBoxEnabled());
  EXPECT_TRUE(d.nameNextShown());
  EXPECT_EQ(d.focus(), DraftFocus::nameBox);
  d.editTeamName("ちびっこ団");
  // Accepting the name ends the chance to correct it. The box stays visible but closed, and the
  // button moves for the saving step.
  d.pressNameNext();
  EXPECT_FALSE(d.correctShown());
  EXPECT_TRUE(d.nameNextMoved());
  EXPECT_TRUE(d.nameBoxShown());
  EXPECT_FALSE(d.nameBoxEnabled());
  d.pressNameNext();
  expectSaved(run_, "ちびっこ団", kNoSharedPicks, "ジャイアンツ", kCpList0);
}

// Pressing the button right after a correction accepts the empty box. The line-up then holds an
// empty quoted text as team name, which keeps the field count at twenty.
TEST_F(TeamNameEntry, CorrectionThenNextStoresAnEmptyName) {
  run_.draft().editTeamName("x");
  run_.draft().pressCorrect();
  run_.draft().pressNameNext();
  run_.draft().pressNameNext();
  expectSaved(run_, "", kNoSharedPicks, "ジャイアンツ", kCpList0);
}

std::string times(std::string_view piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The draft cuts the text itself and does not rely on the name box to limit it. The character used
// takes three bytes in UTF-8 but one UTF-16 unit, so a limit counted in bytes would keep too few.
TEST_F(TeamNameEntry, APastedTextKeepsItsFirstCharactersUpToTheBound) {
  Draft& d = run_.draft();
  d.editTeamName(times("ド", kTeamNameMaxLength + 50));
  const std::string kept = times("ド", kTeamNameMaxLength);
  EXPECT_EQ(d.nameBox(), kept);
  d.pressNameNext();
  d.pressNameNext();
  expectSaved(run_, kept, kNoSharedPicks, "ジャイアンツ", kCpList0);
}

// The longest name stands in every team cell of the past-seasons file, the file that repeats
// it most, and still comes back as written.
TEST(TeamNameBound, TheLongestNameInEveryTeamCellOfThePastSeasonsReadsBack) {
  // The name occurs 12 times in the record: three winner teams and three entries in each of the
  // three leader lists. A longer bound makes the file grow twelvefold, which the size check below
  // watches.
  const std::string team = times("ド", kTeamNameMaxLength);
  const std::string entry = std::string(name::ta) + "(" + team + ")";
  PastSeasonsRecord table;
  table.seasonNumbers = {"999999997", "999999998", "999999999"};
  table.winnerSides.fill(std::string(text::pastWinnerBoth));
  table.winnerTeams.fill(team);
  table.battingChampions.fill(entry);
  table.rbiLeaders.fill(entry);
  table.homeRunLeaders.fill(entry);
  testing_support::TempDir dir;
  DataFolder folder(dir.path());
  ASSERT_EQ(folder.write(file::pastSeasons, table), "");
  EXPECT_LT(fs::file_size(dir.path() / file::pastSeasons), 4u * 1024) << "far inside the read limit";
  const Loaded<PastSeasonsRecord> back = folder.read<PastSeasonsRecord>(file::pastSeasons);
  // Stops here on an error, since the record may be compared only if it was loaded.
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, table);
}

struct BoundCase {
  const char* name;
  std::string typed;
  std::string kept;
};

class TeamNameBoundEdge : public testing::TestWithParam<BoundCase> {};

// Counted as the name box counts, in UTF-16 units.
TEST_P(TeamNameBoundEdge, KeepsWhatTheBoxWouldKeep) { EXPECT_EQ(boundedTeamName(GetParam().typed), GetParam().kept); }

// In the last case the text has one unit less than the bound and then a character of two units,
// one too many. It is dropped whole; cutting it in half would leave a lone surrogate, which is no
// valid text.
INSTANTIATE_TEST_SUITE_P(
    Texts, TeamNameBoundEdge,
    testing::Values(BoundCase{"ascii_at_the_bound", times("a", kTeamNameMaxLength), times("a", kTeamNameMaxLength)},
                    BoundCase{"one_past_the_bound", times("あ", kTeamNameMaxLength + 1),
                              times("あ", kTeamNameMaxLength)},
                    // A character outside the 16-bit plane takes two units: it does not fit in the last one.
                    BoundCase{"two_unit_character_at_the_edge", times("a", kTeamNameMaxLength - 1) + "\U00020BB7",
                              times("a", kTeamNameMaxLength - 1)}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedName {
  const char* name;
  std::string_view text;
};

class RefusedTeamName : public TeamNameEntry, public testing::WithParamInterface<RefusedName> {};

// A refusal puts the entry back to its first step with an empty, open box. The CP's name must not
// be drawn yet: the retry needs the one draw left in the script, and its result shows in the saved
// line-up.
TEST_P(RefusedTeamName, GetsANoticeAndTheEntryReopens) {
  Draft& d = run_.draft();
  d.editTeamName(GetParam().text);
  d.pressNameNext();
  EXPECT_EQ(run_.messages().notices(), std::vector<std::string>{std::string(text::draftTeamNameRefused)});
  EXPECT_EQ(d.phase(), DraftPhase::naming);
  EXPECT_EQ(d.teamNameStep(), 0);
  EXPECT_EQ(d.nameBox(), "");
  EXPECT_TRUE(d.nameBoxEnabled());
  EXPECT_EQ(d.focus(), DraftFocus::nameBox);
  EXPECT_EQ(random_.remaining(), 1u) << "no CP name may be drawn for a refused name";
  EXPECT_FALSE(fs::exists(folder_.path() / file::lineup));

  d.editTeamName("ＯＫ組");
  d.pressNameNext();
  d.pressNameNext();
  expectSaved(run_, "ＯＫ組", kNoSharedPicks, "ジャイアンツ", kCpList0);
}

// The record reader takes a comma inside quotes as part of the text, yet a team name with one is
// refused, so this rule is stricter than the file format. The other three could not be stored at
// all.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedTeamName,
                         testing::Values(RefusedName{"double_quote", "ab\"c"}, RefusedName{"comma", "a,b"},
                                         RefusedName{"outside_cp932", "野球⚾"},
                                         RefusedName{"line_break", "a\r\nb"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WholeDraft, AFailedWriteIsReportedAndTheSaveCanBeTriedAgain) {
  ScriptedRandom random{{6, 0}, {10, 3}};
  // The directory does not exist, so the write fails without any need to change permissions.
  const fs::path missing = folder_.path() / "gone";
  DraftRun run(random, missing);
  run.nominate(kNoSharedPicks);
  run.draft().pressNext();
  run.draft().pressNext();
  run.nameTeamAndSave("ドリンバーズ");
  ASSERT_EQ(run.messages().notices().size(), 1u);
  EXPECT_NE(run.messages().notices()[0].find("hensei.dzm"), std::string::npos) << run.messages().notices()[0];
  // The draft waits at the saving step with its lists and names kept. Neither the session nor the
  // window may move on, or the game would continue without a stored line-up.
  EXPECT_EQ(run.draft().phase(), DraftPhase::saving);
  EXPECT_EQ(run.exits().formationOpened, 0);
  EXPECT_EQ(run.session().leagueState, LeagueState::noLeague);

  fs::create_directories(missing);
  // One press is enough for the second try. It must not draw the CP's name again: the script is
  // used up, and a further draw would throw.
  run.draft().pressNameNext();
  EXPECT_EQ(run.exits().formationOpened, 1);
  EXPECT_EQ(readBytes(missing / file::lineup), lineupBytes("ドリンバーズ", kNoSharedPicks, "団子９兄弟", kCpList0));
  EXPECT_EQ(readBytes(missing / file::leagueState), "1\r\n");
}

// ---- Nominations and the character frame ----

TEST(DraftNominations, NinePicksShowNextAndATenthChangesNothing) {
  // The script is empty, so any draw during the nominations would throw.
  ScriptedRandom random;
  DraftRun run(random, fs::temp_directory_path());
  Draft& d = run.draft();
  EXPECT_EQ(d.prompt(), text::draftPromptNominate);
  EXPECT_TRUE(d.rosterFramesShown());
  d.clickPortrait(rosterIndex(name::masao));
  d.clickPortrait(rosterIndex(name::masao));  // hidden already
  EXPECT_EQ(d.nominationCount(), 1);
  d.pressNext();  // not shown yet
  EXPECT_EQ(d.phase(), DraftPhase::nominating);
  // まさお is roster position 0, so positions 1 to 8 bring the count to nine. The check at the top of
  // the loop shows that NEXT stays hidden up to the eighth pick.
  for (int k = 1; k < 9; ++k) {
    EXPECT_FALSE(d.nextShown());
    d.clickPortrait(k);
  }
  EXPECT_TRUE(d.nextShown());
  EXPECT_EQ(d.board().pickList[0], name::masao);
  EXPECT_EQ(d.board().pickList[8], characterRoster[8]);
  // The tenth click must leave the portrait on screen; hiding it would take a character away
  // without nominating it.
  d.clickPortrait(17);
  EXPECT_TRUE(d.portraitShown(17));
  EXPECT_EQ(d.nominationCount(), 9);
  EXPECT_EQ(random.used(), 0u) << "the CP draws only at the first NEXT";
}

TEST(DraftNominations, AStaleCountFromTheOpenerDoesNotBlockTheDraft) {
  ScriptedRandom random;
  // Built by hand and not through DraftRun, because the old count has to be in the session before
  // the draft is constructed. If the 9 were kept, the list would count as full and the click would
  // be ignored.
  Session session;
  session.nominationCount = 9;
  DataFolder folder(fs::temp_directory_path());
  ScriptedMessages messages;
  RecordingExits exits(fs::temp_directory_path());
  Draft d(session, folder, random, messages, exits);
  d.clickPortrait(0);
  EXPECT_EQ(d.nominationCount(), 1);
}

// Before the first hover no character is shown, which the index -1 stands for. Leaving a portrait
// has no call of its own, and hovering over a taken one changes nothing, so the last one shown
// stays.
TEST(DraftNominations, HoverShowsTheCharacterUntilAnotherIsHovered) {
  ScriptedRandom random;
  DraftRun run(random, fs::temp_directory_path());
  Draft& d = run.draft();
  EXPECT_EQ(d.shownCharacter(), -1);
  d.hoverPortrait(5);
  EXPECT_EQ(d.shownCharacter(), 5);
  d.clickPortrait(5);
  d.hoverPortrait(6);
  EXPECT_EQ(d.shownCharacter(), 6);
  d.hoverPortrait(5);  // taken, so not on screen
  EXPECT_EQ(d.shownCharacter(), 6);
}

TEST(DraftMenu, QuitAndPastSeasonsGoThroughTheExits) {
  ScriptedRandom random;
  DraftRun run(random, fs::temp_directory_path());
  run.exits().pastSeasonsOn = false;
  // The draft asks the exits whether the past seasons are available at each call, so switching the
  // answer takes effect at once.
  run.draft().openPastSeasons();
  EXPECT_EQ(run.exits().pastSeasonsShown, 0);
  run.exits().pastSeasonsOn = true;
  run.draft().openPastSeasons();
  EXPECT_EQ(run.exits().pastSeasonsShown, 1);
  run.draft().quit();
  EXPECT_EQ(run.exits().ended, 1);
}

// ---- The list operations ----

ConfirmedList listOf(std::initializer_list<std::string_view> names) {
  // Fills from the front and leaves the remaining places empty. The index is not checked, so at
  // most nine names may be passed.
  ConfirmedList list;
  int i = 0;
  for (auto n : names) list[i++] = std::string(n);
  return list;
}

struct BlankCase {
  const char* name;
  ConfirmedList before;
  ConfirmedList after;
};

class BlankRepeats : public testing::TestWithParam<BlankCase> {};

// A run of the same name shrinks to its first entry and the other places become empty; the names
// before it do not move. A single name at the very end, as in the case of eight then one, is no
// run and must stay.
TEST_P(BlankRepeats, LeavesOneOfARunAndNothingElse) {
  ConfirmedList list = GetParam().before;
  blankRepeats(list);
  EXPECT_EQ(list, GetParam().after);
}

const auto N = name::ta;
INSTANTIATE_TEST_SUITE_P(
    Lists, BlankRepeats,
    testing::Values(
        BlankCase{"three_then_a_run_of_six", listOf({"A", "B", "C", N, N, N, N, N, N}), listOf({"A", "B", "C", N})},
        BlankCase{"a_run_of_nine", listOf({N, N, N, N, N, N, N, N, N}), listOf({N})},
        BlankCase{"eight_then_one", listOf({"A", "B", "C", "D", "E", "F", "G", "H", N}),
                  listOf({"A", "B", "C", "D", "E", "F", "G", "H", N})},
        BlankCase{"distinct_then_empty", listOf({"A", "B", "C"}), listOf({"A", "B", "C"})},
        BlankCase{"empty", listOf({}), listOf({})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DraftLists, AppendTakesTheFirstFreePlaceAndAFullListTakesNothing) {
  ConfirmedList list = listOf({"A", "B"});
  appendConfirmed(list, "C");
  EXPECT_EQ(list, listOf({"A", "B", "C"}));
  // A name already in the list is not added a second time, although places are free. A tenth name
  // for a full list is dropped without an error.
  appendConfirmed(list, "B");
  EXPECT_EQ(list, listOf({"A", "B", "C"}));
  ConfirmedList full = listOf({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
  appendConfirmed(full, "J");
  EXPECT_EQ(full, listOf({"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
}

TEST(DraftLists, NiniFillsTheOtherSideWhenOneIsFull) {
  DraftBoard board;
  board.playerConfirmed = listOf({name::masao, name::yuuki, name::daisuke, name::sinpei, name::kimutake,
                                  name::ryou, name::kappe, name::takesi, name::hidepu});
  board.cpConfirmed = listOf({name::joji, name::jirou, name::hiromiti, name::gariben, name::yamasita, name::yuuko});
  // Marks the characters found in neither list as free. Nine and six are placed, so three of the
  // 18 remain.
  mikakutei(board);
  EXPECT_EQ(std::count(board.unconfirmedShown.begin(), board.unconfirmedShown.end(), true), 3);
  // The player is full, so both zeros are overruled and all three characters go to the CP. A draw
  // is still taken for each of them, which the script must allow for.
  ScriptedRandom random{{2, 0}, {2, 1}, {2, 0}};
  nini(board, random);
  EXPECT_EQ(board.cpConfirmed, listOf({name::joji, name::jirou, name::hiromiti, name::gariben, name::yamasita,
                                       name::yuuko, name::mika, name::naomi, name::ta}));
  EXPECT_TRUE(std::none_of(board.unconfirmedShown.begin(), board.unconfirmedShown.end(), [](bool b) { return b; }));
}

TEST(DraftLists, NiniPutsEachDrawIntoItsSidesFirstFreePlace) {
  DraftBoard board;
  // Leaves only roster positions 0 and 1 free, with both lists empty. The draw 1 then puts まさお
  // first for the CP and the draw 0 puts ゆうき first for the player.
  for (int i = 2; i < kRosterSize; ++i) board.unconfirmedShown[i] = false;
  ScriptedRandom random{{2, 1}, {2, 0}};
  nini(board, random);
  EXPECT_EQ(board.cpConfirmed, listOf({name::masao}));
  EXPECT_EQ(board.playerConfirmed, listOf({name::yuuki}));
}

TEST(DraftLists, CpListsHoldNineRosterNamesEach) {
  for (const auto& list : cpNominationLists) {
    // A set drops repeats, so a size of nine proves that the list names nobody twice.
    std::set<std::string_view> names(list.begin(), list.end());
    EXPECT_EQ(names.size(), 9u);
    for (auto n : list) EXPECT_TRUE(isRosterName(n)) << n;
  }
}

// ---- Invariants over many random drafts ----

// Counts the lottery's draws while passing every draw on.
class CountingRandom final : public RandomSource {
 public:
  // Keeps a reference, so the wrapped source must live longer than the counter.
  explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
  int draw(int n) override {
    ++draws;
    return inner_.draw(n);
  }
  // Passed on without being counted.
  int splitDraw() override { return inner_.splitDraw(); }
  int draws = 0;

 private:
  RandomSource& inner_;
};

// The draft draws through the counter while the test takes its own numbers straight from the
// generator beneath it. Both use up one stream, so a seed repeats the whole run, clicks included,
// and the counter still shows only what the draft asked for.
TEST(RandomDrafts, KeepTheirInvariants) {
  TempFolder folder;
  int lotteries = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SystemRandom system(seed);
    CountingRandom random(system);
    DraftRun run(random, folder.path());
    Draft& d = run.draft();

    std::vector<int> order(kRosterSize);
    for (int i = 0; i < kRosterSize; ++i) order[i] = i;
    // A Fisher-Yates shuffle from the back: position i is swapped with one of 0 to i, hence the
    // draw out of i + 1.
    for (int i = kRosterSize - 1; i > 0; --i) std::swap(order[i], order[system.draw(i + 1)]);
    for (int i = 0; i < kRosterSize; ++i) d.clickPortrait(order[i]);  // the last nine are ignored
    ASSERT_EQ(d.nominationCount(), 9);

    while (d.nextShown()) d.pressNext();
    // Copies, not references: the check by rank further down needs the nominations as they stood
    // before the lottery and the assignment.
    const auto player = d.board().player;
    const auto cp = d.board().cp;
    if (d.phase() == DraftPhase::lottery) {
      ++lotteries;
      const int rows = d.lotteryRowCount();
      const int before = random.draws;
      // The clicks are chosen by the generator itself, not through the counter.
      for (int i = 0; i < 60; ++i) d.clickTicket(system.draw(18));
      for (int t = 0; t < 18; ++t) d.clickTicket(t);
      EXPECT_EQ(random.draws - before, rows) << "one draw per tie row, however often tickets are clicked";
      EXPECT_EQ(d.lotteryDrawCount(), rows);
      ASSERT_TRUE(d.lotteryNextShown());
      d.pressLotteryNext();
    }
    // Skipped when the two sides nominated no name in common, as all 18 characters are then placed
    // already.
    if (d.phase() == DraftPhase::assignment) d.pressAssignNext();
    ASSERT_EQ(d.phase(), DraftPhase::naming);

    const auto& mine = d.board().playerConfirmed;
    const auto& theirs = d.board().cpConfirmed;
    std::set<std::string> all(mine.begin(), mine.end());
    all.insert(theirs.begin(), theirs.end());
    // The two lists have 18 places together and must contain all 18 names, so no character can be
    // missing or stand on both sides.
    EXPECT_EQ(all, std::set<std::string>(characterRoster.begin(), characterRoster.end()));

    // Gives the row from 0, or -1 for a character that side did not nominate.
    auto rankIn = [](const std::array<NominationCell, 9>& column, const std::string& n) {
      for (int r = 0; r < 9; ++r)
        if (column[r].name == n) return r;
      return -1;
    };
    for (int i = 0; i < kRosterSize; ++i) {
      const std::string n(characterRoster[i]);
      const int p = rankIn(player, n), c = rankIn(cp, n);
      const bool toPlayer = std::find(mine.begin(), mine.end(), n) != mine.end();
      // The player gets a character nominated by him alone or at a better rank: row 0 against row
      // 2 goes to him. Equal rows, and characters nobody named, are decided by draws and so are
      // not checked here.
      if (p >= 0 && (c < 0 || p < c)) {
        EXPECT_TRUE(toPlayer) << n;
      }
      if (c >= 0 && (p < 0 || c < p)) {
        EXPECT_FALSE(toPlayer) << n;
      }
    }
  }
  // Guards the test itself: with these bounds the 400 seeds must include plenty of drafts with a
  // lottery and plenty without, so both paths are really covered.
  EXPECT_GT(lotteries, 50);
  EXPECT_LT(lotteries, 350);
}

}  // namespace
}  // namespace dorimba
