// The strategy buttons, the start of each pitch, and the face fills the pitch asks for.

#include <string>

#include "common/texts.h"
#include "play/rules.h"

namespace dorimba {

bool clickBattingStrategy(PlayContext& p, BattingStrategy chosen) {
  MatchState& s = p.state;
  if (!s.battingPanelVisible) return false;
  if (chosen == BattingStrategy::bunt && s.playerPanel == name::ta) {
    p.messages.notice(text::taCannotBunt);
    return false;
  }
  if (chosen == BattingStrategy::steal && !anyRunner(s)) {
    p.messages.notice(text::noRunners);
    return false;
  }
  s.saveItemEnabled = false;
  s.battingStrategy = chosen;
  sakusen(p);
  return true;
}

bool clickFieldingStrategy(PlayContext& p, FieldingStrategy chosen) {
  MatchState& s = p.state;
  if (!s.fieldingPanelVisible) return false;
  if (chosen == FieldingStrategy::watchRunners && !anyRunner(s)) {
    p.messages.notice(text::noRunners);
    return false;
  }
  s.saveItemEnabled = false;
  s.fieldingStrategy = chosen;
  sakusenni(p);
  return true;
}

void clickPitcherChange(PlayContext& p) {
  if (!p.state.fieldingPanelVisible) return;
  p.session.formationMode = FormationMode::playerPitcherChange;
  p.pitcherChanger.changePlayerPitcher();
}

void sakusen(PlayContext& p) {
  MatchState& s = p.state;
  // In phase 1 the pitcher has already rolled, so the CP's fielding strategy and the pitcher's
  // faces stay as they were for that roll.
  if (s.rollPhase == 0) {
    // The CP never watches the runners on empty bases.
    const int choices = anyRunner(s) ? 3 : 2;
    // The strategies drawn here count from 1, hence the shift: empty bases leave 1 and 2, a runner
    // adds 3.
    s.fieldingStrategy = static_cast<FieldingStrategy>(1 + p.random.draw(choices));
    tousyutipe(p);
  }
  s.battingPanelVisible = false;
  s.timers.roll = true;
  s.banner = text::pitcherThrew;
  s.bannerVisible = true;
  s.battingButtonsLit.fill(false);
}

void sakusenni(PlayContext& p) {
  MatchState& s = p.state;
  tousyutipe(p);
  s.fieldingPanelVisible = false;
  s.timers.gauge = true;
  s.gaugeBoxVisible = true;
  s.requestPadVisible = true;
  // Runs after tousyutipe, which fills its faces from the same random source; swapping the two
  // could change the draws both get.
  cpsikou(p);
}

void tousyutipe(PlayContext& p) { p.faces.fillPitcherFaces(p.state, p.random); }

void battipe(PlayContext& p) {
  // The cost is read from the banner, so the pitch must be there already. With the text sakusen
  // puts up still showing, pitchCost would fall through to 1.
  tairyokutuika(p);
  p.faces.fillBatterFaces(p.state, p.random);
}

void resetFaces(MatchState& s) {
  for (FaceList* list : {&s.playerFaces, &s.cpFaces}) {
    list->visible = false;
    list->highlighted = -1;
  }
  // sakusenni sets no level when it turns the gauge on, so unless something else resets it, the
  // gauge starts at this bar and not at 0.
  s.gaugeLevel = kFaceLoopEnd;
}

}  // namespace dorimba
