#pragma once
// Doubles for the rule tests of the pitch: hand-made faces, a recorded pitcher change, and a
// match fixture with everything a PlayContext needs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "play/face_source.h"
#include "play/match_state.h"
#include "play/pitcher_change.h"
#include "play/rules.h"

namespace dorimba::testing {

using Faces = decltype(FaceList::faces);
// Six faces of one text.
Faces sixOf(std::string_view face);

// Writes the next hand-made faces into the side the fill is for, as the real fills do (shown,
// loop index left at 6). Draws nothing unless told to draw per face.
class FakeFaceSource final : public FaceSource {
 public:
  Faces pitcherFaces = sixOf("直球");
  Faces batterFaces = sixOf("ボール");
  bool drawPerFace = false;  // one 0..99 draw per face, as the tables do
  int pitcherFills = 0;
  int batterFills = 0;
  void fillPitcherFaces(MatchState& s, RandomSource& random) override;
  void fillBatterFaces(MatchState& s, RandomSource& random) override;
};

class RecordingPitcherChanger final : public PitcherChanger {
 public:
  int playerChanges = 0;
  int cpChanges = 0;
  std::vector<FormationMode> modesSeen;
  Session* session = nullptr;  // when set, the mode is recorded at each call
  void changePlayerPitcher() override;
  void changeCpPitcher() override;
};

// A new match between the roster's first nine (the player) and last nine (the CP), as the
// start-up leaves it: the top of the first, the player's first batter and the CP's starter
// in the panels, the board with cell 2, both totals "0" and the captions, "0" figures.
MatchState newMatch();

// Everything a rule needs, owned in one place.
struct PlayFixture {
  MatchState state = newMatch();
  Session session;
  ScriptedRandom random;
  ScriptedMessages messages;
  FakeClock clock{1'000'000};
  FakeFaceSource faces;
  RecordingPitcherChanger changer;
  PlayContext context{state, session, random, messages, clock, faces, changer};

  // Puts runners on by a base state such as "101", with roster names in that order.
  void setBases(std::string_view bases, std::array<std::string_view, 3> names = {"まさお", "ゆうき", "だいすけ"});
  // A bottom half: the CP bats with its slot's batter in the panel, the player's pitcher fields.
  void goToBottom(int halfInning = 2);
  // The batter in the batting side's panel.
  void setBatter(std::string_view name);
  void setPitcher(std::string_view name);
};

}  // namespace dorimba::testing
