#pragma once
// Time for the timers. Rules never read the time of day: a step "at N s" compares whole
// seconds of a monotonic clock, so no timer stalls at midnight.

#include <cstdint>

namespace dorimba {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds of a monotonic clock.
  virtual std::int64_t nowMs() const = 0;
};

class SteadyClock final : public Clock {
 public:
  std::int64_t nowMs() const override;
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::int64_t startMs = 0) : now_(startMs) {}
  std::int64_t nowMs() const override { return now_; }
  void advance(std::int64_t ms) { now_ += ms; }
  void set(std::int64_t ms) { now_ = ms; }

 private:
  std::int64_t now_;
};

// Whole seconds elapsed from a stamp to now, each read to the whole second. A step at N s
// comes on the N-th 1-s tick, or on the (N - 1)-th when the stamp fell late in its second.
constexpr std::int64_t wholeSeconds(std::int64_t ms) { return ms >= 0 ? ms / 1000 : -((999 - ms) / 1000); }
constexpr int elapsedSeconds(std::int64_t stampMs, std::int64_t nowMs) {
  // Floor, not truncation, so a fake clock may start below zero.
  return static_cast<int>(wholeSeconds(nowMs) - wholeSeconds(stampMs));
}

}  // namespace dorimba
