// The driver that plays the soak test's and the benchmark's matches must tick the machine's
// timers as real timers would. A match never runs two of them at once, so the whole matches
// leave the driver's schedule of several timers untried; these cases run the roll and the
// pause timers side by side.

#include <string>

#include "tests/match/machine_fixture.h"
#include "tests/support/timer_driver.h"

namespace dorimba::testing {
namespace {

class TimerDriverTest : public MachineTest {
 protected:
  // At the first rest point of a practice match, no timer on. The roll's frames are set never
  // to land and the pause is stamped far ahead, so each tick of either only leaves its trace:
  // the roll's moves dieFace on, the pause's reads the clock into clockTime.
  void SetUp() override {
    openNewMatchAtFirstRest(GameMode::practice);
    MatchState& s = machine->stateForPitcherChange();
    s.dieFace = -1'000'000;
    s.stepStartTime = clock.nowMs() + 1'000'000'000;
    start = clock.nowMs();
    driver = std::make_unique<TimerDriver>(*machine, clock);
    driver->afterTick = [this] {
      const int frame = state().dieFace;
      const bool rolled = frame != lastFrame;
      lastFrame = frame;
      const bool paused = state().clockTime == clock.nowMs();
      ticks += " +" + std::to_string(clock.nowMs() - start) + (rolled ? " roll" : "") + (paused ? " pause" : "");
    };
    driver->sync();
  }

  // Switches a timer as a command would, then the driver learns of it.
  void set(bool MatchTimers::*timer, bool on) {
    machine->stateForPitcherChange().timers.*timer = on;
    driver->sync();
  }
  // The next n ticks, each as "+ms" from the start and which timer ticked.
  std::string steps(int n) {
    ticks.clear();
    for (int i = 0; i < n; ++i) EXPECT_TRUE(driver->step());
    return ticks;
  }

  std::unique_ptr<TimerDriver> driver;
  std::int64_t start = 0;
  int lastFrame = -1'000'000;
  std::string ticks;
};

TEST_F(TimerDriverTest, TwoRunningTimersEachTickEveryIntervalFromWhenSwitchedOnTheFirstOfTheListOnATie) {
  EXPECT_FALSE(driver->step()) << "nothing runs at a rest point";
  set(&MatchTimers::roll, true);
  EXPECT_EQ(steps(1), " +500 roll");
  set(&MatchTimers::pause, true);
  EXPECT_EQ(steps(6), " +1000 roll +1500 roll +1500 pause +2000 roll +2500 roll +2500 pause");
}

TEST_F(TimerDriverTest, ATimerSwitchedOffAndOnAgainRestartsItsIntervalWhileTheOtherRunsOn) {
  set(&MatchTimers::roll, true);
  set(&MatchTimers::pause, true);
  EXPECT_EQ(steps(3), " +500 roll +1000 roll +1000 pause");
  set(&MatchTimers::roll, false);
  EXPECT_EQ(steps(1), " +2000 pause");
  set(&MatchTimers::roll, true);
  EXPECT_EQ(steps(4), " +2500 roll +3000 roll +3000 pause +3500 roll");
  // Off and on between two looks of the driver is no switch at all, as for a real timer.
  machine->stateForPitcherChange().timers.pause = false;
  set(&MatchTimers::pause, true);
  EXPECT_EQ(steps(2), " +4000 roll +4000 pause");
  set(&MatchTimers::roll, false);
  set(&MatchTimers::pause, false);
  EXPECT_EQ(driver->runUntilIdle(), 0);
}

}  // namespace
}  // namespace dorimba::testing
