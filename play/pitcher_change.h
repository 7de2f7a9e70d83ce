#pragma once
// How the match opens the formation window for a pitcher change, and what a change does to the
// match. The formation window implements PitcherChanger; a test passes a double.

#include "common/session.h"
#include "play/match_state.h"

namespace dorimba {

class PitcherChanger {
 public:
  virtual ~PitcherChanger() = default;

  // The player's "投手交代" button. The match has set formationMode to playerPitcherChange;
  // the formation window opens with the prompt "投手交代" (20 pt, centred) and its OK first in
  // the tab order. When the player picks a reliever the formation side calls
  // choosePlayerReliever, and its OK calls applyPlayerPitcher; it may return before it closes.
  // The match stays at the same rest point meanwhile.
  virtual void changePlayerPitcher() = 0;

  // The stamina check found the CP's pitcher exhausted. The match has set formationMode to
  // cpPitcherChange and marked the change pending; the formation window opens with the prompt
  // "ＣＰの投手交代です" (18 pt, centred), draws the reliever and, about 2 s later, calls
  // applyCpPitcher and closes. It may return before the change is applied: the match waits on
  // cpPitcherChangePending.
  virtual void changeCpPitcher() = 0;
};

// The player clicked a free name as his reliever: fatigue 0 and a fresh condition at once.
void choosePlayerReliever(MatchState& s, Session& session);
// The player's change OK: the pitcher slot (0..8), its text, the panel caption (his pitcher is
// shown there only while he fields, which is when the button can be pressed) and portrait.
void applyPlayerPitcher(MatchState& s, Session& session, int playerSlot);

// The CP's reliever at CP slot 9..17 takes over: one change more (never above 3), fatigue 0,
// slot and its text, panel caption, "元 気 ！", portrait; the pending change is over.
void applyCpPitcher(MatchState& s, Session& session, int cpSlot);

}  // namespace dorimba
