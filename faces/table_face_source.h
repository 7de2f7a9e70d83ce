#pragma once
// The outcome tables behind the pitch: the FaceSource that a real match hands to its rules.
//
//   TableFaceSource faces;
//   PlayContext context{state, session, random, messages, clock, faces, changer};
//
// It keeps no state of its own; one instance serves a whole match, or any number of them.

#include "common/random.h"
#include "faces/situation.h"
#include "play/face_source.h"
#include "play/match_state.h"

namespace dorimba {

// What the tables read of the match: the names from the panel captions, the condition from the
// fielding side's condition label, the pitch from the banner.
FaceSituation situationOf(const MatchState& s);

class TableFaceSource final : public FaceSource {
 public:
  // tousyutipe into the fielding side's faces.
  void fillPitcherFaces(MatchState& s, RandomSource& random) override;
  // battipe into the batting side's faces (the pitch's cost is already charged by play).
  void fillBatterFaces(MatchState& s, RandomSource& random) override;
};

}  // namespace dorimba
