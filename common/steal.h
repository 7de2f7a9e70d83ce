#pragma once
// Who steals when the batting side steals: one rule for the steal faces, for both batters'
// steal requests and for the runner a successful steal moves.

namespace dorimba {

// The base (0 first, 1 second, 2 third) of the runner who steals, by the bases occupied: the
// runner on first with first alone or first and third (the runner on third holds); the runner
// on second with second alone or first and second (he leads the double steal); otherwise the
// runner on third, stealing home, whose speed plays no part. Empty bases never steal and read
// like the last case.
constexpr int stealingRunner(bool first, bool second, bool third) {
  if (first && !second) return 0;
  if (second && !third) return 1;
  return 2;
}

}  // namespace dorimba
