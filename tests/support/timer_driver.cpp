#include "tests/support/timer_driver.h"

#include <bit>

namespace dorimba::testing {

TimerDriver::TimerDriver(MatchMachine& machine, FakeClock& clock, int gaugeIntervalMs, int periodSlackMs)
    : machine_(machine),
      clock_(clock),
      flags_(machine.state().timers),
      gaugeIntervalMs_(gaugeIntervalMs),
      slackMs_(periodSlackMs) {
  for (int i = 0; i < kTimers; ++i) intervals_[i] = interval(static_cast<Timer>(i));
}

unsigned TimerDriver::enabledTimers() const {
  return (flags_.intro ? bit(intro) : 0) | (flags_.roll ? bit(roll) : 0) | (flags_.pause ? bit(pause) : 0) |
         (flags_.sideChange ? bit(sideChange) : 0) | (flags_.gameOver ? bit(gameOver) : 0);
}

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
  const unsigned on = enabledTimers();
  if (on != scheduled_) reschedule(on);
}

void TimerDriver::reschedule(unsigned on) {
  const std::int64_t now = clock_.nowMs();
  for (unsigned started = on & ~scheduled_; started != 0; started &= started - 1) {
    const int t = std::countr_zero(started);
    due_[t] = now + intervals_[t];
  }
  scheduled_ = on;
  findNext();
}

void TimerDriver::findNext() {
  // On equal due times the first timer of the list ticks first.
  next_ = -1;
  for (unsigned left = scheduled_; left != 0; left &= left - 1) {
    const int t = std::countr_zero(left);
    if (next_ < 0 || due_[t] < due_[next_]) next_ = t;
  }
}

bool TimerDriver::step() {
  if (next_ < 0) return false;
  const Timer t = static_cast<Timer>(next_);
  clock_.set(due_[t]);
  tick(t);
  const unsigned on = enabledTimers();
  if (on == scheduled_) {
    // The usual tick: no flag changed (a frame of the roll, a second of a wait), so the timer
    // runs on, next due one interval from now. So is one that stopped and started itself
    // again in its tick, as a real timer restarts its interval.
    due_[t] = clock_.nowMs() + intervals_[t];
    if (on != bit(t)) findNext();
  } else {
    // Out of the schedule for a moment, the timer counts as switched on again when its flag
    // is on after its tick, and so runs its interval from now as well.
    scheduled_ &= ~bit(t);
    reschedule(on);
  }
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
