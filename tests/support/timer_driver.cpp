#include "tests/support/timer_driver.h"

namespace dorimba::testing {

TimerDriver::TimerDriver(MatchMachine& machine, FakeClock& clock, int gaugeIntervalMs, int periodSlackMs)
    : machine_(machine), clock_(clock), gaugeIntervalMs_(gaugeIntervalMs), slackMs_(periodSlackMs) {
  const MatchTimers& timers = machine_.state().timers;
  flags_ = {&timers.intro, &timers.roll, &timers.pause, &timers.sideChange, &timers.gameOver};
  for (int i = 0; i < kTimers; ++i) intervals_[i] = interval(static_cast<Timer>(i));
}

bool TimerDriver::enabled(Timer t) const { return *flags_[t]; }

int TimerDriver::interval(Timer t) const {
  switch (t) {
    case intro:
      return kIntroIntervalMs + slackMs_;
    case roll:
      return kRollIntervalMs + slackMs_;
    case pause:
      return kPauseIntervalMs + slackMs_;
    case sideChange:
      return kSideChangeIntervalMs + slackMs_;
    case gameOver:
      return kGameOverIntervalMs + slackMs_;
    case kTimers:
      break;
  }
  return 1000;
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
    const bool on = *flags_[i];
    if (on && !scheduled_[i]) due_[i] = now + intervals_[i];
    scheduled_[i] = on;
  }
}

bool TimerDriver::step() {
  int next = -1;
  for (int i = 0; i < kTimers; ++i)
    if (scheduled_[i] && (next < 0 || due_[i] < due_[next])) next = i;
  if (next < 0) return false;
  const Timer t = static_cast<Timer>(next);
  clock_.set(due_[next]);
  // A timer that stops itself in its tick and is started again in the same tick restarts its
  // interval, as a real timer does.
  scheduled_[next] = false;
  tick(t);
  if (enabled(t)) {
    scheduled_[next] = true;
    due_[next] = clock_.nowMs() + intervals_[next];
  }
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
