/*
 * Gives steady-clock time in whole milliseconds, meaningful only as differences between readings.
 */
#include "common/clock.h"

#include <chrono>

namespace dorimba {

std::int64_t SteadyClock::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace dorimba
