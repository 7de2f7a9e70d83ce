#pragma once
// A whole match stepped by hand in the order the match window's timers step it, with random
// choices for both sides and the faces from any FaceSource, so a test can play many matches
// with no window and check the state after every rule step.

#include <cstdint>
#include <functional>
#include <string>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "play/face_source.h"
#include "play/match_state.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba::testing {

class MatchDriver {
 public:
  MatchDriver(FaceSource& faces, std::uint64_t seed);

  // The driver itself checks isConsistent and the CP's three pitcher changes after every rule
  // step; this is called there too, with where it happened. A failed check should ADD_FAILURE.
  std::function<void(const MatchState&, const char* where)> check;

  // Plays one match to its end (or 5000 pitches); returns the number of pitches.
  int play();
  const MatchState& state() const { return s_; }
  const Session& session() const { return session_; }

 private:
  void roll(bool player);
  void pitch();
  void changeSides();
  void restStep();
  void checkNow(const char* where);

  MatchState s_ = newMatch();
  Session session_;
  SystemRandom random_;
  ScriptedMessages messages_;
  FakeClock clock_;
  RecordingPitcherChanger changer_;
  PlayContext p_;
};

}  // namespace dorimba::testing
