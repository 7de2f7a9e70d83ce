#pragma once
// Plays the match machine's timers on a FakeClock the way real timers would, without waiting:
// each running timer ticks every interval from the moment it was switched on, and the clock
// jumps straight to the next tick that is due. Used by the soak test and the benchmark.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "common/clock.h"
#include "match/match_machine.h"

namespace dorimba::testing {

class TimerDriver {
 public:
  // periodSlackMs: how much later than its interval each real tick comes (timers run late).
  TimerDriver(MatchMachine& machine, FakeClock& clock, int gaugeIntervalMs = 20, int periodSlackMs = 0);

  // Schedules the timers that a command or an open() switched on. Call after every command.
  void sync();
  // Performs the next due tick of the timers other than the gauge; false when none runs.
  // Commands since the last tick must have been followed by sync().
  bool step();
  // Syncs, then steps until only the gauge (or nothing) runs: a rest point, a request pad
  // waiting for the die, or the end of the match. Returns the number of ticks, or -1 past
  // maxTicks.
  int runUntilIdle(int maxTicks = 1000);
  // n passes of the gauge, each one gauge interval later.
  void gaugePasses(int n);

  // Called after every tick that step() performs.
  std::function<void()> afterTick;

 private:
  // The timers in the order of MatchTimers, which is the window's list. The gauge keeps its
  // place but is never scheduled here (it is gaugePasses').
  enum Timer { intro, roll, pause, sideChange, gauge, gameOver, kTimers };
  // A set of timers is a word with a byte for each, laid out as MatchTimers lays out its flags,
  // so the flags are read as a set in two loads instead of a look at each: the driver reads
  // them after every tick, and flag by flag that cost about as much as the roll frame it drives.
  using Timers = std::uint64_t;
  static constexpr Timers bit(int t) { return Timers{1} << (8 * t); }
  static int firstOf(Timers set) { return std::countr_zero(set) / 8; }
  // More than one timer: some are left when the first is cleared.
  static bool several(Timers set) { return (set & (set - 1)) != 0; }
  // The timers switched on, the gauge left out.
  Timers enabledTimers() const;
  // Starts the interval of each timer in `on` that was not scheduled, then finds the next due.
  void reschedule(Timers on);
  void findNext();

  MatchMachine& machine_;
  FakeClock& clock_;
  const MatchTimers& flags_;  // the timers' enabled flags in the machine's state
  int gaugeIntervalMs_;
  std::array<int, kTimers> intervals_{};  // the slack included
  // The timers as of the last sync and the one of them due first (-1: none); sync works them
  // out again only when a flag changed, which most commands leave alone.
  Timers scheduled_ = 0;
  int next_ = -1;
  std::array<std::int64_t, kTimers> due_{};
};

}  // namespace dorimba::testing
