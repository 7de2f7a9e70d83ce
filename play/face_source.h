#pragma once
// How the pitch asks for faces. The outcome-face tables implement this; the rule tests give
// hand-made face lists through a fake.
//
// Both fills take the side from halfInning (odd: the CP pitches and the player bats; even: the
// player pitches and the CP bats), read the names from the panel captions, draw one 0..99 per
// face where their tables say (each fill's draws in face order 0..5), write the six texts, make
// them visible, and leave gaugeLevel at kFaceLoopEnd as every six-face loop does.

#include "common/random.h"
#include "play/match_state.h"

namespace dorimba {

class FaceSource {
 public:
  virtual ~FaceSource() = default;

  // The pitcher's six pitch kinds (the fill of the strategy choice) for the fielding side, by
  // fieldingStrategy, the fielding panel's caption, its condition word and the batter.
  // Called by the strategy choice: for the CP right after its fielding draw, for the player
  // right after his fielding click.
  virtual void fillPitcherFaces(MatchState& s, RandomSource& random) = 0;

  // The batter's six faces for the pitch in the banner (steal, bunt or batting table, the
  // waste-pitch redraw, the pickoff faces), by battingStrategy and the batting panel's
  // caption. The fatigue cost of the pitch is charged by play before this is called.
  virtual void fillBatterFaces(MatchState& s, RandomSource& random) = 0;
};

}  // namespace dorimba
