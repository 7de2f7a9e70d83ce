#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/clock.h"
#include "common/random.h"

namespace dorimba {
namespace {

TEST(SystemRandom, DrawsStayInRangeAndReachEveryValue) {
  SystemRandom random(12345);
  std::array<int, 6> seen{};
  std::array<int, 18> split{};
  for (int i = 0; i < 6000; ++i) {
    const int v = random.draw(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++seen[v];
    const int s = random.splitDraw();
    ASSERT_GE(s, 0);
    ASSERT_LE(s, 17);
    ++split[s];
  }
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  // Rounding a number times 17 gives the two ends half the weight of the others.
  EXPECT_LT(split[0], split[8]);
  EXPECT_LT(split[17], split[8]);
  EXPECT_GT(split[0], 0);
  EXPECT_GT(split[17], 0);
}

TEST(SystemRandom, ConsecutiveDrawsDiffer) {
  // Six faces filled one after another must not come out all the same.
  SystemRandom random;
  int distinct = 0;
  int previous = -1;
  for (int i = 0; i < 6; ++i) {
    const int v = random.draw(100);
    distinct += v != previous;
    previous = v;
  }
  EXPECT_GT(distinct, 1);
}

TEST(SystemRandom, OneSeedGivesOneStreamAndNeighbouringSeedsDiffer) {
  // The soak test and the benchmark replay matches by seed; neighbouring seeds must not give
  // the same or a shifted stream.
  SystemRandom a(41), b(41), c(42);
  std::array<int, 64> first{}, again{}, other{};
  for (std::size_t i = 0; i < first.size(); ++i) {
    first[i] = a.draw(100);
    again[i] = b.draw(100);
    other[i] = c.draw(100);
  }
  EXPECT_EQ(first, again);
  int same = 0;
  for (std::size_t i = 0; i < first.size(); ++i) same += first[i] == other[i];
  EXPECT_LT(same, 8);  // about 1 in 100 by chance
}

struct SplitRow {
  const char* name;
  double uniform;
  int index;
};
void PrintTo(const SplitRow& row, std::ostream* os) { *os << row.name; }

class SplitIndex : public testing::TestWithParam<SplitRow> {};

TEST_P(SplitIndex, RoundsTheUniformTimesSeventeenHalvesToEven) {
  EXPECT_EQ(splitIndex(GetParam().uniform), GetParam().index);
}

// Every k + 0.5 below is exactly u * 17 for u = (k + 0.5) / 17.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitIndex,
    testing::Values(SplitRow{"zero", 0.0, 0}, SplitRow{"half_of_the_first_step_goes_down_to_0", 0.5 / 17, 0},
                    SplitRow{"one_and_a_half_goes_up_to_2", 1.5 / 17, 2},
                    SplitRow{"a_uniform_of_one_half_gives_8", 0.5, 8},
                    SplitRow{"just_over_one_half_gives_9", std::nextafter(0.5, 1.0), 9},
                    SplitRow{"just_under_one_half_gives_8", std::nextafter(0.5, 0.0), 8},
                    SplitRow{"nine_and_a_half_goes_up_to_10", 9.5 / 17, 10},
                    SplitRow{"sixteen_and_a_half_goes_down_to_16", 16.5 / 17, 16},
                    SplitRow{"just_under_one_gives_17", std::nextafter(1.0, 0.0), 17}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ScriptedRandom, HandsOutTheScriptInOrder) {
  ScriptedRandom random{{6, 5}, {100, 42}, {ScriptedRandom::kSplit, 17}};
  EXPECT_EQ(random.draw(6), 5);
  EXPECT_EQ(random.draw(100), 42);
  EXPECT_EQ(random.splitDraw(), 17);
  EXPECT_TRUE(random.exhausted());
}

struct ScriptFaultRow {
  const char* name;
  std::vector<ScriptedRandom::Draw> script;
  int asked;  // n of the draw the rule makes; ScriptedRandom::kSplit for the split draw
};
void PrintTo(const ScriptFaultRow& row, std::ostream* os) { *os << row.name; }

class ScriptedRandomFault : public testing::TestWithParam<ScriptFaultRow> {};

TEST_P(ScriptedRandomFault, Throws) {
  ScriptedRandom random;
  for (const auto& d : GetParam().script) random.push(d.n, d.value);
  const int n = GetParam().asked;
  EXPECT_THROW(n == ScriptedRandom::kSplit ? random.splitDraw() : random.draw(n), ScriptError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedRandomFault,
    testing::Values(ScriptFaultRow{"n_mismatch", {{6, 1}}, 100}, ScriptFaultRow{"used_up", {}, 6},
                    ScriptFaultRow{"split_asked_for_a_draw", {{ScriptedRandom::kSplit, 3}}, 18},
                    ScriptFaultRow{"draw_asked_for_a_split", {{18, 3}}, ScriptedRandom::kSplit},
                    ScriptFaultRow{"value_out_of_range", {{6, 6}}, 6},
                    ScriptFaultRow{"negative_value", {{6, -1}}, 6},
                    ScriptFaultRow{"split_value_out_of_range", {{ScriptedRandom::kSplit, 18}}, ScriptedRandom::kSplit}),
    [](const auto& row) { return std::string(row.param.name); });

struct ElapsedRow {
  const char* name;
  std::int64_t stampMs;
  std::int64_t nowMs;
  int seconds;
};
void PrintTo(const ElapsedRow& row, std::ostream* os) { *os << row.name; }

class ElapsedSeconds : public testing::TestWithParam<ElapsedRow> {};

TEST_P(ElapsedSeconds, CountsWholeSecondsOfBothReadings) {
  EXPECT_EQ(elapsedSeconds(GetParam().stampMs, GetParam().nowMs), GetParam().seconds);
}

// A 1-s timer stamped at s ticks a little after s + 1000, s + 2000, ...: with a stamp early in
// its second the step "at 2 s" comes on the second tick, with a late stamp already on the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElapsedSeconds,
    testing::Values(ElapsedRow{"early_stamp_first_tick", 5010, 6030, 1},
                    ElapsedRow{"early_stamp_second_tick", 5010, 7030, 2},
                    ElapsedRow{"late_stamp_first_tick", 5990, 7010, 2},
                    ElapsedRow{"late_stamp_tick_before_the_second_turns", 5990, 6995, 1},
                    ElapsedRow{"same_second", 5100, 5900, 0},
                    ElapsedRow{"negative_stamp_early", -1990, 10, 2},
                    ElapsedRow{"negative_stamp_late", -10, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// Ticks that each come 20 ms late, as a real timer's do.
int ticksUntil(int seconds, std::int64_t stampMs) {
  FakeClock clock(stampMs);
  int ticks = 0;
  while (elapsedSeconds(stampMs, clock.nowMs()) < seconds) {
    clock.advance(1020);
    ++ticks;
  }
  return ticks;
}

TEST(FakeClock, DrivesAStepOnTheNthTickOrTheOneBeforeForALateStamp) {
  EXPECT_EQ(ticksUntil(2, 5010), 2);
  EXPECT_EQ(ticksUntil(2, 5990), 1);
  EXPECT_EQ(ticksUntil(3, 86'399'990), 2);  // across what would be midnight on a wall clock
}

}  // namespace
}  // namespace dorimba
