#include "tests/support/timer_driver.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace dorimba::testing {
namespace {

// Each timer's tick and interval, by its place in MatchTimers. Plain functions rather than
// member pointers: a call through a member pointer first asks whether it is virtual.
struct TimerTick {
  void (*tick)(MatchMachine&);
  int intervalMs;
};
constexpr std::array<TimerTick, 6> kTicks{{
    {[](MatchMachine& m) { m.tickIntro(); }, kIntroIntervalMs},
    {[](MatchMachine& m) { m.tickRoll(); }, kRollIntervalMs},
    {[](MatchMachine& m) { m.tickPause(); }, kPauseIntervalMs},
    {[](MatchMachine& m) { m.tickSideChange(); }, kSideChangeIntervalMs},
    {nullptr, 0},  // the gauge, run by gaugePasses
    {[](MatchMachine& m) { m.tickGameOver(); }, kGameOverIntervalMs},
}};

// A set of timers is MatchTimers' bytes, each flag 0 or 1, the first of the list the lowest.
static_assert(std::endian::native == std::endian::little);
static_assert(std::has_unique_object_representations_v<MatchTimers> && sizeof(MatchTimers) == 6);
static_assert(offsetof(MatchTimers, intro) == 0 && offsetof(MatchTimers, roll) == 1 &&
              offsetof(MatchTimers, pause) == 2 && offsetof(MatchTimers, sideChange) == 3 &&
              offsetof(MatchTimers, gauge) == 4 && offsetof(MatchTimers, gameOver) == 5);

}  // namespace

TimerDriver::TimerDriver(MatchMachine& machine, FakeClock& clock, int gaugeIntervalMs, int periodSlackMs)
    : machine_(machine), clock_(clock), flags_(machine.state().timers), gaugeIntervalMs_(gaugeIntervalMs) {
  for (int t = 0; t < kTimers; ++t) intervals_[t] = kTicks[t].intervalMs + periodSlackMs;
}

TimerDriver::Timers TimerDriver::enabledTimers() const {
  // The first four in one load, then the game over's past the gauge's byte, which stays clear.
  std::uint32_t firstFour;
  std::memcpy(&firstFour, &flags_, sizeof firstFour);
  return Timers{firstFour} | (flags_.gameOver ? bit(gameOver) : 0);
}

void TimerDriver::sync() {
  const Timers on = enabledTimers();
  if (on != scheduled_) reschedule(on);
}

void TimerDriver::reschedule(Timers on) {
  const std::int64_t now = clock_.nowMs();
  for (Timers started = on & ~scheduled_; started != 0; started &= started - 1) {
    const int t = firstOf(started);
    due_[t] = now + intervals_[t];
  }
  scheduled_ = on;
  findNext();
}

void TimerDriver::findNext() {
  // On equal due times the first timer of the list ticks first.
  next_ = -1;
  for (Timers left = scheduled_; left != 0; left &= left - 1) {
    const int t = firstOf(left);
    if (next_ < 0 || due_[t] < due_[next_]) next_ = t;
  }
}

bool TimerDriver::step() {
  if (next_ < 0) return false;
  const int t = next_;
  const std::int64_t now = due_[t];
  clock_.set(now);
  kTicks[t].tick(machine_);
  // Next due one interval from now, whatever the tick did: a frame of the roll or a second of a
  // wait runs on, and a timer that stopped and started itself again restarts its interval, as
  // a real timer does. One that stopped is out of the schedule below, its due time unread.
  due_[t] = now + intervals_[t];
  const Timers on = enabledTimers();
  if (on != scheduled_) {
    reschedule(on);
  } else if (several(on)) {
    findNext();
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
