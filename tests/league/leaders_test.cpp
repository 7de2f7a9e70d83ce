/*
 * Checks which cells stay yellow when the leaders in average, runs batted in and home runs are
 * marked. Each table row is turned into a full sheet by sheetOf, taitoruhantei changes the marks
 * in place, and yellow collects those left for comparison. The marking runs twice on each sheet,
 * since a repeat must change nothing, and a last test shows that it takes marks away but never
 * gives them.
 */
#include "league/leaders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace dorimba {
namespace {

struct Figures {
  const char* hits;
  const char* atBats;
  const char* rbi;
  const char* homeRuns;
};

// An empty leader set means that no cell of that column may stay yellow, as when all its figures
// are zero.
struct LeadersRow {
  const char* name;
  std::map<int, Figures> slots;  // the rest hold "0" everywhere
  std::set<int> averageLeaders, rbiLeaders, homeRunLeaders;
};

ResultSheet sheetOf(const std::map<int, Figures>& slots) {
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns;
  // Unlisted slots have no at-bats either, so they can't tie for the average even where the best
  // one is zero.
  for (int s = 0; s < kSlots; ++s) hits[s] = atBats[s] = rbi[s] = homeRuns[s] = "0";
  for (const auto& [s, f] : slots) {
    hits[s] = f.hits;
    atBats[s] = f.atBats;
    rbi[s] = f.rbi;
    homeRuns[s] = f.homeRuns;
  }
  ResultSheet sheet;
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  return sheet;
}

std::set<int> yellow(const std::array<bool, kSlots>& marks) {
  std::set<int> out;
  for (int s = 0; s < kSlots; ++s)
    if (marks[s]) out.insert(s);
  return out;
}

class Leaders : public ::testing::TestWithParam<LeadersRow> {};

TEST_P(Leaders, KeepOnlyTheTopOfEachColumnYellow) {
  const LeadersRow& row = GetParam();
  ResultSheet sheet = sheetOf(row.slots);
  taitoruhantei(sheet);
  EXPECT_EQ(yellow(sheet.averageYellow), row.averageLeaders);
  EXPECT_EQ(yellow(sheet.rbiYellow), row.rbiLeaders);
  EXPECT_EQ(yellow(sheet.homeRunYellow), row.homeRunLeaders);

  const ResultSheet once = sheet;
  taitoruhantei(sheet);
  EXPECT_EQ(sheet, once) << "a second marking changed the marks";
}

// Averages compare as exact fractions, not as the three digits shown: 7/31 is 0.2258 and beats
// 9/40, 0.2250, though both read 225. The large row holds two exact thirds, whose cross products
// of about 3.3 × 10^17 need more than 32 bits. An average of zero can lead if there are at-bats,
// but zero runs batted in or home runs can't.
INSTANTIATE_TEST_SUITE_P(
    Table, Leaders,
    ::testing::Values(
        LeadersRow{"one_leader_each", {{0, {"3", "10", "2", "1"}}, {4, {"5", "10", "6", "0"}}, {11, {"2", "10", "1", "3"}}},
                   {4}, {4}, {11}},
        LeadersRow{"numbers_not_texts_ten_beats_nine", {{1, {"1", "4", "9", "9"}}, {2, {"1", "4", "10", "10"}}},
                   {1, 2}, {2}, {2}},
        LeadersRow{"ties_across_the_sides_keep_both", {{2, {"2", "8", "7", "4"}}, {12, {"1", "4", "7", "4"}}},
                   {2, 12}, {2, 12}, {2, 12}},
        LeadersRow{"every_figure_zero", {}, {}, {}, {}},
        LeadersRow{"no_hits_but_at_bats_keeps_every_batter",
                   {{0, {"0", "3", "0", "0"}}, {9, {"0", "1", "0", "0"}}, {17, {"0", "4", "0", "0"}}},
                   {0, 9, 17}, {}, {}},
        LeadersRow{"same_text_225_higher_quotient_leads", {{3, {"7", "31", "0", "0"}}, {5, {"9", "40", "0", "0"}}},
                   {3}, {}, {}},
        LeadersRow{"one_in_three_ties_two_in_six", {{6, {"1", "3", "0", "0"}}, {15, {"2", "6", "0", "0"}}},
                   {6, 15}, {}, {}},
        LeadersRow{"one_for_one_beats_nine_in_ten", {{7, {"9", "10", "0", "0"}}, {8, {"1", "1", "0", "0"}}},
                   {8}, {}, {}},
        LeadersRow{"no_at_bats_never_leads_even_beside_zero_hits",
                   {{0, {"0", "0", "5", "0"}}, {1, {"0", "2", "0", "0"}}},
                   {1}, {0}, {}},
        LeadersRow{"large_season_figures_compare_exactly",
                   {{0, {"333333333", "999999999", "0", "0"}}, {1, {"333333334", "1000000002", "0", "0"}}},
                   {0, 1}, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Slot 0 would lead all three columns, yet with its marks already off it must stay unmarked.
TEST(Leaders, NeverTurnACellYellowAgain) {
  ResultSheet sheet = sheetOf({{0, {"5", "10", "5", "5"}}});
  sheet.averageYellow.fill(false);
  sheet.rbiYellow.fill(false);
  sheet.homeRunYellow.fill(false);
  taitoruhantei(sheet);
  EXPECT_TRUE(yellow(sheet.averageYellow).empty());
  EXPECT_TRUE(yellow(sheet.rbiYellow).empty());
  EXPECT_TRUE(yellow(sheet.homeRunYellow).empty());
}

}  // namespace
}  // namespace dorimba
