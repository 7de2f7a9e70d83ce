/*
 * Builds a new FormationPitcherChanger for each pitcher change, bound to the given match state and
 * window, and drops it when the change call returns.
 */
#include "match/ui/formation_changes.h"

namespace dorimba::ui {

FormationPitcherChanger FormationChanges::changer(MatchState& match, QWidget* matchWindow) {
  return FormationPitcherChanger(session_, folder_, random_, clock_, messages_, match, exits_, matchWindow, views_);
}

void FormationChanges::openPlayerChange(MatchState& match, QWidget* matchWindow) {
  changer(match, matchWindow).changePlayerPitcher();
}

void FormationChanges::openCpChange(MatchState& match, QWidget* matchWindow) {
  changer(match, matchWindow).changeCpPitcher();
}

}  // namespace dorimba::ui
