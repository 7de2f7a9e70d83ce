// Pitcher fatigue by the pitch thrown, the condition word, and the CP's change of a tired
// pitcher.

#include <string>

#include "common/classes.h"
#include "common/texts.h"
#include "play/rules.h"

namespace dorimba {

int pitchCost(std::string_view pitch) {
  if (pitch == text::fastball) return 3;
  if (pitch == text::fork) return 4;
  if (pitch == text::curve || pitch == text::shoot || pitch == text::pickoffThrow) return 2;
  return 1;
}

std::string_view conditionWord(std::string_view pitcher, int fatigue) {
  int tiring = 36;
  int exhausted = 51;
  switch (staminaClass(pitcher)) {
    case StaminaClass::high:
      tiring = 61;
      exhausted = 81;
      break;
    case StaminaClass::low:
      tiring = 21;
      exhausted = 31;
      break;
    case StaminaClass::normal:
      break;
  }
  if (fatigue >= exhausted) return text::conditionExhausted;
  if (fatigue >= tiring) return text::conditionTiring;
  return text::conditionFresh;
}

void tairyokutuika(PlayContext& p) {
  const int cost = pitchCost(p.state.banner);
  if (isTopHalf(p.state))
    p.session.cpPitcherFatigue += cost;
  else
    p.session.playerPitcherFatigue += cost;
}

void tairyokuhantei(PlayContext& p) {
  MatchState& s = p.state;
  if (isTopHalf(s))
    s.cpCondition = conditionWord(s.cpPanel, p.session.cpPitcherFatigue);
  else
    s.playerCondition = conditionWord(s.playerPanel, p.session.playerPitcherFatigue);
  // While the CP bats its label shows the RBI caption, so this only fires while it fields.
  // One change at a time: a check that runs while the formation window is still open for the
  // last one asks for nothing.
  if (s.cpCondition == text::conditionExhausted && p.session.cpPitcherChangeCount < 3 && !s.cpPitcherChangePending) {
    p.session.formationMode = FormationMode::cpPitcherChange;
    s.cpPitcherChangePending = true;
    p.pitcherChanger.changeCpPitcher();
  }
}

}  // namespace dorimba
