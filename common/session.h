#pragma once
// The state that lives across windows for the whole run of the program (the game mode, the
// league state, and what the match shares with the formation window during a pitcher change).
// One instance, owned by the program and handed to every window's rules.

#include "common/records.h"

namespace dorimba {

enum class GameMode { official = 0, practice = 1 };
enum class FormationMode { beforeMatch = 0, playerPitcherChange = 1, cpPitcherChange = 2 };

struct Session {
  GameMode practiceMode = GameMode::official;  // official when the program starts
  LeagueState leagueState = LeagueState::noLeague;
  FormationMode formationMode = FormationMode::beforeMatch;
  int playerPitcherFatigue = 0;
  int cpPitcherFatigue = 0;
  int cpPitcherChangeCount = 0;  // 0..3
  int playerPitcherSlot = 0;     // 0..8
  int cpPitcherSlot = 9;         // 9..17
  int nominationCount = 0;       // the draft's; the title sets it to 0 before opening the draft

  bool practice() const { return practiceMode == GameMode::practice; }
};

}  // namespace dorimba
