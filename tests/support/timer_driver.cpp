#include "tests/support/timer_driver.h"

namespace dorimba::testing {

TimerDriver::TimerDriver(MatchMachine& machine, FakeClock& clock, int gaugeIntervalMs, int periodSlackMs)
    : machine_(machine), clock_(clock), gaugeIntervalMs_(gaugeIntervalMs) {
  intervals_ = {kIntroIntervalMs + periodSlackMs, kRollIntervalMs + periodSlackMs, kPauseIntervalMs + periodSlackMs,
                kSideChangeIntervalMs + periodSlackMs, kGameOverIntervalMs + periodSlackMs};
}

bool TimerDriver::enabled(Timer t) const {
  const MatchTimers& flags = machine_.state().timers;
  switch (t) {
    case intro:
      return flags.intro;
    case roll:
      return flags.roll;
    case pause:
      return flags.pause;
    case sideChange:
      return flags.sideChange;
    case gameOver:
      return flags.gameOver;
    case kTimers:
      break;
  }
  return false;
}

void TimerDriver::tick(Timer t) {
  switch (t) {
    case intro:
      machine_.tickIntro();
      break;
    case roll:
      machine_.tickRoll();
      break;
    case pause:
      machine_.tickPause();
      break;
    case sideChange:
      machine_.tickSideChange();
      break;
    case gameOver:
      machine_.tickGameOver();
      break;
    case kTimers:
      break;
  }
}

void TimerDriver::sync() {
  const std::int64_t now = clock_.nowMs();
  for (int i = 0; i < kTimers; ++i) {
    const bool on = enabled(static_cast<Timer>(i));
    if (on && !scheduled_[i]) due_[i] = now + intervals_[i];
    scheduled_[i] = on;
  }
}

bool TimerDriver::step() {
  // The running timer due first; on equal due times the first of the list.
  int next = -1;
  for (int i = 0; i < kTimers; ++i)
    if (scheduled_[i] && (next < 0 || due_[i] < due_[next])) next = i;
  if (next < 0) return false;
  const std::int64_t now = due_[next];
  clock_.set(now);
  tick(static_cast<Timer>(next));
  // Next due one interval from now, whatever the tick did: a frame of the roll or a second of a
  // wait runs on, and a timer that stopped and started itself again restarts its interval, as
  // a real timer does. One that stopped leaves the schedule in the sync.
  due_[next] = now + intervals_[next];
  sync();
  if (afterTick) afterTick();
  return true;
}

int TimerDriver::runUntilIdle(int maxTicks) {
  sync();
  int ticks = 0;
  while (step()) {
    if (++ticks > maxTicks) return -1;
  }
  return ticks;
}

void TimerDriver::gaugePasses(int n) {
  for (int i = 0; i < n; ++i) {
    clock_.advance(gaugeIntervalMs_);
    machine_.tickGauge();
  }
  sync();
}

}  // namespace dorimba::testing
