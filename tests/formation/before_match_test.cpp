// Before a match: the batting order with its totals, both starters, and the files of the OK.
#include <gtest/gtest.h>

#include "common/texts.h"
#include "tests/formation/formation_fixture.h"

namespace dorimba {
namespace {

using testing::FormationFixture;
using testing::quoted;

// The tests compare names by roster position rather than by text. In the league files the name at
// slot i starts as rn(i), so after a swap rn(4) in slot 0 means that the name from slot 4 moved
// there.
std::string rn(int rosterPosition) { return std::string(characterRoster[rosterPosition]); }

// Opens the formation before an official match. SetUp writes the league files first because
// opening reads them; a test that needs other contents, such as previous pitchers, overwrites that
// file between SetUp and openLeague.
class LeagueBeforeMatch : public FormationFixture {
 protected:
  void SetUp() override { writeLeagueFiles(); }
  Formation& openLeague() { return open(FormationMode::beforeMatch, GameMode::official); }
};

// A previous pitcher is shown but not yet barred: rn(1), rn(9) and rn(10) pitched last time, and
// still every name is enabled at load. The bar comes only with the first OK.
TEST_F(LeagueBeforeMatch, LoadShowsTheLineUpTotalsAndNothingDisabled) {
  UsedPitchersRecord previous;
  previous.player = {rn(1), "", "", ""};
  previous.cp = {rn(9), rn(10), "", ""};
  put(file::previousUsedPitchers, previous);
  openLeague();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(st().playerTeam, "ドリームズ");
  EXPECT_EQ(st().cpTeam, "ＣＰタイガース");
  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_EQ(st().names[slot], rn(slot));
    EXPECT_TRUE(st().nameEnabled[slot]);
    EXPECT_FALSE(st().pitcherMarks[slot]);
  }
  EXPECT_EQ(st().totals[3], (SlotTotals{"13", "23", "33", "43"}));
  // The eight cells of a side hold two groups of four: this match's pitchers in 0 to 3, still
  // blank before the OK, and the previous match's in 4 to 7.
  EXPECT_EQ(st().playerUsed, (std::array<std::string, 8>{"", "", "", "", rn(1), "", "", ""}));
  EXPECT_EQ(st().cpUsed, (std::array<std::string, 8>{"", "", "", "", rn(9), rn(10), "", ""}));
  EXPECT_EQ(st().prompt, (Prompt{std::string(text::formationPromptDesign), 12, false}));
  EXPECT_TRUE(st().okVisible && st().okEnabled);
  EXPECT_FALSE(st().changeOkVisible);
  EXPECT_TRUE(st().officialRecordsEnabled && st().recordsMenuEnabled && st().fileMenuEnabled);
}

// One click sequence and the state it must leave. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct SwapRow {
  const char* name;
  std::vector<int> clicks;
  std::array<int, 9> order;  // the roster position now in each slot
  // The slot of a pick still waiting for its partner, or nothing when the clicks paired off.
  std::optional<int> pendingPick;
};

class SwapSequences : public LeagueBeforeMatch, public ::testing::WithParamInterface<SwapRow> {};

// Each slot's four totals were loaded as 10+i, 20+i, 30+i, 40+i for the name at slot i: after
// any swaps they must still belong to that name.
TEST_P(SwapSequences, TotalsMoveWithTheirNames) {
  const SwapRow& row = GetParam();
  Formation& f = openLeague();
  for (int slot : row.clicks) f.clickName(slot);
  for (int slot = 0; slot < kSlotsPerSide; ++slot) {
    // The expected totals follow the name and not the slot: with order[0] = 4, slot 0 must show
    // 14, 24, 34 and 44.
    const int who = row.order[slot];
    EXPECT_EQ(st().names[slot], rn(who)) << "slot " << slot;
    EXPECT_EQ(st().totals[slot], (SlotTotals{std::to_string(10 + who), std::to_string(20 + who),
                                             std::to_string(30 + who), std::to_string(40 + who)}))
        << "slot " << slot;
  }
  // The CP half of the batting order stays as loaded, whatever was clicked.
  for (int slot = kSlotsPerSide; slot < kSlots; ++slot) EXPECT_EQ(st().names[slot], rn(slot));
  EXPECT_EQ(st().firstPickSlot, row.pendingPick);
  EXPECT_EQ(st().swapPickCount, row.pendingPick ? 1 : 0);
  EXPECT_EQ(st().formationStep, 0);
}

// Some rows worth tracing: clicking slot 3 twice clears the pick and moves nothing. In the chain,
// 0 and 8 swap first, then 8 and 1, so roster 0 goes to slot 8 and on to slot 1, while roster 1
// ends in slot 8. Clicks on CP slots 12 and 17 neither swap nor disturb the waiting pick of slot
// 0, so the click on 4 still completes it.
INSTANTIATE_TEST_SUITE_P(
    Formation, SwapSequences,
    ::testing::Values(SwapRow{"slots_0_and_4", {0, 4}, {4, 1, 2, 3, 0, 5, 6, 7, 8}, std::nullopt},
                      SwapRow{"same_name_twice", {3, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, std::nullopt},
                      SwapRow{"third_click_starts_a_new_pick", {0, 1, 2}, {1, 0, 2, 3, 4, 5, 6, 7, 8}, 2},
                      SwapRow{"chain_through_the_last_slot", {0, 8, 8, 1}, {8, 0, 2, 3, 4, 5, 6, 7, 1}, std::nullopt},
                      SwapRow{"swap_and_back", {2, 5, 5, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, std::nullopt},
                      SwapRow{"cp_names_take_no_click", {0, 12, 17, 4}, {4, 1, 2, 3, 0, 5, 6, 7, 8}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The bar follows the name, not the slot where it was loaded. rn(1) is swapped into slot 2 before
// the OK, so slot 2 is barred and slot 1, now holding rn(2), stays open.
TEST_F(LeagueBeforeMatch, FirstOkAsksForTheStarterAndBarsThePreviousMatchsPitchers) {
  UsedPitchersRecord previous;
  previous.player = {rn(1), rn(7), "", ""};
  previous.cp = {rn(9), rn(10), "", ""};
  put(file::previousUsedPitchers, previous);
  Formation& f = openLeague();
  f.clickName(1);  // a previous pitcher still moves in the batting order
  f.clickName(2);
  ASSERT_EQ(st().names[2], rn(1));
  f.clickName(5);  // a pending pick, dropped by the OK
  f.pressOk();
  EXPECT_EQ(st().formationStep, 1);
  EXPECT_EQ(st().prompt, (Prompt{std::string(text::chooseStarterPrompt), 12, false}));
  EXPECT_FALSE(st().okEnabled);
  EXPECT_EQ(st().firstPickSlot, std::nullopt);
  EXPECT_EQ(st().swapPickCount, 0);
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool barred = slot == 2 || slot == 7 || slot == 9 || slot == 10;
    EXPECT_EQ(st().nameEnabled[slot], !barred) << "slot " << slot;
    // Barring a name only disables it; its look stays the normal one.
    EXPECT_EQ(st().looks[slot], kNormalLook) << "slot " << slot;
  }
  EXPECT_EQ(st().names[5], rn(5));
  // A barred name takes no click, nor does the OK before the starter.
  f.clickName(2);
  f.pressOk();
  EXPECT_EQ(st().formationStep, 1);
  EXPECT_TRUE(random.exhausted());
}

// The CP starter is drawn from nine, and slot 9 plus the draw is its slot. A draw that hits a
// previous pitcher is thrown away and repeated: 0, 2 and 3 give the barred slots 9, 11 and 12,
// then 1 gives slot 10.
TEST_F(LeagueBeforeMatch, StarterPickDrawsTheCpStarterAvoidingItsPreviousPitchers) {
  UsedPitchersRecord previous;
  previous.cp = {rn(9), rn(11), rn(12), ""};
  put(file::previousUsedPitchers, previous);
  Formation& f = openLeague();
  f.pressOk();
  random.push(9, 0);  // barred
  random.push(9, 2);  // barred
  random.push(9, 3);  // barred
  random.push(9, 1);  // じろう
  f.clickName(6);
  EXPECT_TRUE(random.exhausted()) << random.history();
  EXPECT_EQ(st().formationStep, 2);
  EXPECT_EQ(st().playerPitcherSlotText, "6");
  EXPECT_EQ(st().cpPitcherSlotText, "10");
  EXPECT_EQ(st().cpPitcherDraw, 10);
  for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(st().pitcherMarks[slot], slot == 6 || slot == 10) << slot;
  EXPECT_EQ(st().prompt, (Prompt{std::string(text::matchStartsPrompt), 20, false}));
  EXPECT_TRUE(st().okEnabled);
  f.clickName(3);  // the starter stands
  EXPECT_EQ(st().playerPitcherSlotText, "6");
  EXPECT_TRUE(random.exhausted());
}

// Goes through both OKs: the first closes the batting order, the click on slot 0 picks the
// starter, and the second OK writes the files. Each totals file must be in the same new order as
// the line-up, or totals and names would no longer match when read back.
TEST_F(LeagueBeforeMatch, FinalOkWritesTheLeagueFilesInTheNewOrder) {
  Formation& f = openLeague();
  f.clickName(0);
  f.clickName(4);
  f.pressOk();
  random.push(9, 3);
  f.clickName(0);
  f.pressOk();

  const std::vector<std::string> lineup = {"ドリームズ", rn(4), rn(1), rn(2), rn(3), rn(0), rn(5), rn(6), rn(7), rn(8),
                                           "ＣＰタイガース", rn(9), rn(10), rn(11), rn(12), rn(13), rn(14), rn(15),
                                           rn(16), rn(17)};
  EXPECT_EQ(fileText(file::lineup), quoted(lineup));
  EXPECT_EQ(fileText(file::playerHits), quoted({"14", "11", "12", "13", "10", "15", "16", "17", "18"}));
  EXPECT_EQ(fileText(file::playerAtBats), quoted({"24", "21", "22", "23", "20", "25", "26", "27", "28"}));
  EXPECT_EQ(fileText(file::playerRbi), quoted({"34", "31", "32", "33", "30", "35", "36", "37", "38"}));
  EXPECT_EQ(fileText(file::playerHomeRuns), quoted({"44", "41", "42", "43", "40", "45", "46", "47", "48"}));
  // The CP slot comes first, then the player's: draw 3 is slot 12, and the starter was picked in
  // slot 0.
  EXPECT_EQ(fileText(file::pitchers), "12,0\r\n");
  EXPECT_EQ(fileText(file::livePitchers), "12,0\r\n");
  // Four fields for the player's pitchers, then four for the CP's, each starting with the starter.
  // Slot 0 holds rn(4) after the swap.
  const std::string used = quoted({rn(4), "", "", "", rn(12), "", "", ""});
  EXPECT_EQ(fileText(file::usedPitchers), used);
  EXPECT_EQ(fileText(file::liveUsedPitchers), used);
  EXPECT_EQ(fileText(file::previousUsedPitchers), quoted({"", "", "", "", "", "", "", ""}));
  EXPECT_FALSE(exists(file::practiceLineup) || exists(file::practicePitchers) || exists(file::practiceUsedPitchers));

  EXPECT_EQ(session.cpPitcherSlot, 12);
  EXPECT_EQ(session.playerPitcherSlot, 0);
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"openMatch", "close"}));
  EXPECT_TRUE(st().closed);
  // Once closed, the formation ignores a further OK, so the match is not opened twice.
  f.pressOk();
  EXPECT_EQ(exits.calls.size(), 2u);
}

// The files of the OK stand or fall together: when a write fails, the old line-up remains, no
// pitcher file appears and the match does not open.
TEST_F(LeagueBeforeMatch, AFailedWriteChangesNoFileAndLetsTheOkBePressedAgain) {
  Formation& f = openLeague();
  f.pressOk();
  random.push(9, 0);
  f.clickName(2);
  const std::string lineupBefore = fileText(file::lineup);
  // A text returned from the hook makes the write fail with that text, which is then shown as the
  // notice.
  folder->setTempWrittenHook([](const std::filesystem::path&) { return std::string("ディスクがいっぱいです"); });
  f.pressOk();
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{"ディスクがいっぱいです"}));
  EXPECT_EQ(fileText(file::lineup), lineupBefore);
  EXPECT_FALSE(exists(file::pitchers) || exists(file::livePitchers));
  EXPECT_TRUE(exits.calls.empty());
  EXPECT_EQ(st().playerUsed[0], "");

  // The retry keeps the starters already chosen: no new draw is queued, and the file gets CP slot
  // 9, from draw 0, and player slot 2.
  folder->setTempWrittenHook(nullptr);
  f.pressOk();
  EXPECT_EQ(fileText(file::livePitchers), "9,2\r\n");
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"openMatch", "close"}));
}

TEST_F(LeagueBeforeMatch, QuitAndTheTitleBarCloseEndTheProgramWritingNothing) {
  Formation& f = openLeague();
  f.clickName(0);
  f.clickName(1);
  const auto before = filesInFolder();
  f.quit();
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"end"}));
  EXPECT_EQ(filesInFolder(), before);

  // Opened afresh, because the first formation has already ended the program; the recorded calls
  // are cleared so that only the title bar's close is seen.
  openLeague();
  exits.calls.clear();
  formation->closeRequested();
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"end"}));
}

// One missing file is enough to fail the whole load. Clicks and the OK then do nothing, so a
// half-read season cannot be played or written back.
TEST_F(LeagueBeforeMatch, AnUnreadableFileIsNamedAndLeavesOnlyTheQuit) {
  std::filesystem::remove(dir_ / std::string(file::playerRbi));
  Formation& f = openLeague();
  EXPECT_FALSE(loaded);
  ASSERT_EQ(messages.notices().size(), 1u);
  EXPECT_NE(messages.notices()[0].find(file::playerRbi), std::string::npos);
  EXPECT_FALSE(st().okEnabled);
  f.clickName(0);
  f.pressOk();
  EXPECT_EQ(st().formationStep, 0);
  EXPECT_EQ(st().swapPickCount, 0);
  f.quit();
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"end"}));
}

class PracticeBeforeMatch : public FormationFixture {
 protected:
  // The draws must be queued before opening, because the split is made while loading and takes one
  // draw for each slot.
  Formation& openPractice(const std::array<int, kSlots>& splitDraws) {
    for (int j : splitDraws) random.pushSplit(j);
    return open(FormationMode::beforeMatch, GameMode::practice);
  }
};

// For each position in turn, a swap with the drawn one: drawing 0 every time walks the first
// name to the end and leaves たーちゃん in front.
TEST_F(PracticeBeforeMatch, TheSplitSwapsEachPositionInTurn) {
  // Traced: position 0 swaps with itself, position 1 puts roster 1 in front and roster 0 in slot
  // 1, position 2 puts roster 2 in front and roster 1 in slot 2, and so on until roster 17 is in
  // front.
  openPractice({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(st().splitCells[0], rn(17));
  for (int i = 1; i < kSlots; ++i) EXPECT_EQ(st().splitCells[i], rn(i - 1)) << i;
  EXPECT_EQ(st().names, st().splitCells);

  // Only the first draw moves anything: 0 and 17 change places, then each later position swaps
  // with itself.
  openPractice({17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  EXPECT_EQ(st().names[0], rn(17));
  EXPECT_EQ(st().names[17], rn(0));
  for (int i = 1; i < 17; ++i) EXPECT_EQ(st().names[i], rn(i));
}

// Swapping can neither lose nor double a name, so whatever the draws, each roster position must be
// counted exactly once over the eighteen slots.
TEST_F(PracticeBeforeMatch, EverySplitHoldsEachCharacterOnce) {
  SystemRandom system(20261221);
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < kSlots; ++i) random.pushSplit(system.splitDraw());
    open(FormationMode::beforeMatch, GameMode::practice);
    std::array<int, kSlots> seen{};
    for (const auto& n : st().names) ++seen[rosterIndex(n)];
    for (int k = 0; k < kSlots; ++k) ASSERT_EQ(seen[k], 1) << "round " << round << " roster " << k;
  }
}

TEST_F(PracticeBeforeMatch, OkWritesOnlyThePracticeFiles) {
  // Each position draws itself, so the split leaves the roster in order and the later slots can be
  // read off directly.
  Formation& f = openPractice({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  EXPECT_EQ(st().playerTeam, text::practicePlayerTeam);
  EXPECT_EQ(st().cpTeam, text::practiceCpTeam);
  EXPECT_FALSE(st().officialRecordsEnabled);
  EXPECT_TRUE(st().recordsMenuEnabled);
  f.clickName(8);
  f.clickName(0);
  f.pressOk();
  for (bool enabled : st().nameEnabled) EXPECT_TRUE(enabled);  // nobody is barred in practice
  // Draw 8 is the last CP slot, 9 + 8 = 17, the upper end of the range.
  random.push(9, 8);
  f.clickName(8);  // まさお, now in slot 8
  f.pressOk();
  EXPECT_EQ(fileText(file::practiceLineup),
            quoted({"ＹＯＵＲ　ＴＥＡＭ", rn(8), rn(1), rn(2), rn(3), rn(4), rn(5), rn(6), rn(7), rn(0),
                    "ＣＰ’Ｓ ＴＥＡＭ", rn(9), rn(10), rn(11), rn(12), rn(13), rn(14), rn(15), rn(16), rn(17)}));
  EXPECT_EQ(fileText(file::practicePitchers), "17,8\r\n");
  EXPECT_EQ(fileText(file::practiceUsedPitchers), quoted({rn(0), "", "", "", rn(17), "", "", ""}));
  // The folder starts without league files here, so this full list shows that a practice match
  // adds none.
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"rhensei.dzm", "rpitya.dzm", "rpyouin.dzm"}));
  EXPECT_EQ(exits.calls, (std::vector<std::string>{"openMatch", "close"}));
}

}  // namespace
}  // namespace dorimba
