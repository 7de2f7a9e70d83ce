// Whole matches from the start-up to the hand-off, both sides choosing at random, the timers
// run on a FakeClock so nothing waits. Prints matches per second and the time of a season of
// seven matches, beside the goal they guard: a slow-down a player could feel. The goal is
// printed, never enforced: the machine's speed drifts with its load.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "faces/table_face_source.h"
#include "tests/support/match_player.h"

namespace dorimba {
namespace {

constexpr int kMatchesPerSeason = 7;
// At least this many matches a second on one core: a season of seven in under 5 ms.
constexpr int kGoalMatchesPerSecond = 2000;

void wholeMatches(benchmark::State& state, GameMode mode) {
  // The start-up reads its files; keep them in memory-backed storage where there is one.
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) setenv("TMPDIR", "/dev/shm", 1);
  TableFaceSource faces;
  testing::MatchPlayer::Options options;
  options.savesAndRestores = false;
  options.maxGaugePasses = 9;
  options.cpChangeTakesTwoSeconds = false;
  testing::MatchPlayer player(faces, options);
  std::mt19937 choices(12345);
  unsigned seed = 0;
  long long pitchTicks = 0;
  for (auto _ : state) {
    if (!player.play(mode, seed++, choices)) {
      state.SkipWithError("a match got stuck");
      break;
    }
    pitchTicks += player.ticks();
  }
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Seconds per season: the rate of seasons, inverted.
  state.counters["season"] = benchmark::Counter(static_cast<double>(state.iterations()) / kMatchesPerSeason,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("goal: at least " + std::to_string(kGoalMatchesPerSecond) + " matches/s, a season under 5 ms");
  state.counters["steps/match"] = benchmark::Counter(static_cast<double>(pitchTicks) /
                                                     static_cast<double>(std::max<long long>(1, state.iterations())));
}

void WholePracticeMatches(benchmark::State& state) { wholeMatches(state, GameMode::practice); }
void WholeOfficialMatches(benchmark::State& state) { wholeMatches(state, GameMode::official); }

BENCHMARK(WholePracticeMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeOfficialMatches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorimba
