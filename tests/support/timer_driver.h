#pragma once
// Plays the match machine's timers on a FakeClock the way real timers would, without waiting:
// each running timer ticks every interval from the moment it was switched on, and the clock
// jumps straight to the next tick that is due. Used by the soak test and the benchmark.

#include <array>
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
  // The timers driven here, in the order of the window's list; the gauge is gaugePasses'.
  enum Timer { intro, roll, pause, sideChange, gameOver, kTimers };
  bool enabled(Timer t) const;
  void tick(Timer t);

  MatchMachine& machine_;
  FakeClock& clock_;
  int gaugeIntervalMs_;
  std::array<int, kTimers> intervals_{};  // the slack included
  // Whether each timer ran as of the last sync, and when its next tick is due.
  std::array<bool, kTimers> scheduled_{};
  std::array<std::int64_t, kTimers> due_{};
};

}  // namespace dorimba::testing
