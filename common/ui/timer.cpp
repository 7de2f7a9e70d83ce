/*
 * Wraps a QTimer so that its ticks call a given function, and an empty function is ignored.
 */
#include "common/ui/timer.h"

namespace dorimba::ui {

Timer::Timer(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick)) {
  timer_.setInterval(intervalMs);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    if (onTick_) onTick_();
  });
}

void Timer::setEnabled(bool enabled) {
  // Calling start() on a running QTimer would restart its interval, so repeated enabling is
  // filtered out.
  if (!enabled) timer_.stop();
  else if (!timer_.isActive()) timer_.start();
}

void Timer::setInterval(int intervalMs) {
  timer_.setInterval(intervalMs);  // restarts a running timer
}

}  // namespace dorimba::ui
