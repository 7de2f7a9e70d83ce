// The CP's batting strategy for each pitch: first whether its runners steal, then how the
// batter plays.

#include "common/classes.h"
#include "play/rules.h"

namespace dorimba {
namespace {

// Steal below this 0..99 draw, by the deciding runner's speed.
int stealBound(std::string_view runner, int fast, int normal, int slow) {
  switch (runnerSpeedForStealDecision(runner)) {
    case RunnerSpeed::fast: return fast;
    case RunnerSpeed::normal: return normal;
    case RunnerSpeed::slow: return slow;
  }
  return slow;
}

}  // namespace

void cpsikou(PlayContext& p) {
  MatchState& s = p.state;
  bool steal = false;
  if (s.runnerOnThird == 1) {
    steal = p.random.draw(250) == 10;
  } else if (s.runnerOnSecond == 1) {
    steal = p.random.draw(100) < stealBound(s.runnerNames[1], 15, 8, 3);
  } else if (s.runnerOnFirst == 1) {
    steal = p.random.draw(100) < stealBound(s.runnerNames[0], 80, 20, 3);
  }
  if (steal)
    s.battingStrategy = BattingStrategy::steal;
  else
    cpsikouni(p);
}

void cpsikouni(PlayContext& p) {
  MatchState& s = p.state;
  const std::string& batter = s.cpPanel;
  if (batter == name::ta) {
    s.battingStrategy = BattingStrategy::aggressive;
    return;
  }
  // careful below a, aggressive from a to b - 1, bunt from b.
  int a = 10;
  int b = 95;
  if (batter == name::kimutake) {
    a = 30;
    b = 60;
  } else if (batter == name::daisuke || batter == name::kappe) {
    a = 10;
    b = 85;
  } else if (batter == name::hiromiti && anyRunner(s) && s.outCount != 2) {
    a = 5;
    b = 10;
  }
  const int t = p.random.draw(100);
  s.battingStrategy = t < a ? BattingStrategy::careful : t < b ? BattingStrategy::aggressive : BattingStrategy::bunt;
}

}  // namespace dorimba
