/*
 * Writes a pitcher change into the match state and the session together, so that both name the
 * same pitcher. The player's change takes two calls, since applyPlayerPitcher leaves fatigue and
 * condition alone; the CP's does it all in one.
 */
#include "play/pitcher_change.h"

#include <algorithm>
#include <string>

#include "common/texts.h"

namespace dorimba {

void choosePlayerReliever(MatchState& s, Session& session) {
  session.playerPitcherFatigue = 0;
  s.playerCondition = text::conditionFresh;
}

void applyPlayerPitcher(MatchState& s, Session& session, int playerSlot) {
  session.playerPitcherSlot = playerSlot;
  s.playerPitcherSlotText = std::to_string(playerSlot);
  s.playerPanel = s.playerLineup[playerSlot];
  s.playerPortrait = rosterIndex(s.playerPanel);
}

void applyCpPitcher(MatchState& s, Session& session, int cpSlotIndex) {
  session.cpPitcherChangeCount = std::min(session.cpPitcherChangeCount + 1, 3);
  session.cpPitcherFatigue = 0;
  session.cpPitcherSlot = cpSlotIndex;
  s.cpPitcherSlotText = std::to_string(cpSlotIndex);
  // The CP's lineup is indexed from 0, so slot 12 reads entry 3. The portrait below is looked up
  // from this caption.
  s.cpPanel = s.cpLineup[cpSlotIndex - kSlotsPerSide];
  s.cpCondition = text::conditionFresh;
  s.cpPortrait = rosterIndex(s.cpPanel);
  s.cpPitcherChangePending = false;
}

}  // namespace dorimba
