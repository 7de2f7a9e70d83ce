#pragma once
// A window's timer: an interval and an enabled flag, as the layouts give them. Its ticks only
// call back into the window, which hands them to its rules; the rules decide what a tick does
// (from the clock's elapsed seconds or by counting ticks).

#include <QObject>
#include <QTimer>

#include <functional>

namespace dorimba::ui {

class Timer final : public QObject {
 public:
  Timer(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);

  // Enabling a stopped timer starts a fresh interval; enabling a running one changes nothing.
  void setEnabled(bool enabled);
  bool enabled() const { return timer_.isActive(); }
  // A new interval takes effect at once, counting from now when the timer runs.
  void setInterval(int intervalMs);
  int interval() const { return timer_.interval(); }

 private:
  QTimer timer_;
  std::function<void()> onTick_;
};

}  // namespace dorimba::ui
