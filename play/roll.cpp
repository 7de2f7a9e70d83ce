// The request gauge, the die buttons and both sides' rolls.

#include <array>
#include <string_view>

#include "common/classes.h"
#include "common/steal.h"
#include "common/texts.h"
#include "play/rules.h"

namespace dorimba {
namespace {

// The request multipliers by character; 0 stands for the flat 5 %.
struct Multipliers {
  std::string_view name;
  int battingScoring;  // a runner on second or third
  int battingOther;
  int pitchingScoring;
  int pitchingOther;
};

constexpr int kFlat = 0;

// clang-format off
constexpr std::array<Multipliers, kRosterSize> multiplierTable = {{
    {name::masao,    kFlat, 2, kFlat, 2},
    {name::yuuki,    2,     2, 7,     2},
    {name::daisuke,  4,     2, 7,     2},
    {name::sinpei,   4,     4, 7,     7},
    {name::kimutake, 4,     4, 7,     7},
    {name::ryou,     4,     4, 7,     7},
    {name::kappe,    4,     3, 9,     7},
    {name::takesi,   4,     3, 7,     7},
    {name::hidepu,   1,     3, 9,     2},
    {name::joji,     2,     2, 7,     7},
    {name::jirou,    2,     2, 7,     7},
    {name::hiromiti, 2,     2, 7,     7},
    {name::gariben,  kFlat, 1, 9,     7},
    {name::yamasita, kFlat, 1, 7,     2},
    {name::yuuko,    4,     3, 9,     2},
    {name::mika,     1,     1, kFlat, 2},
    {name::naomi,    1,     1, kFlat, 7},
    {name::ta,       1,     1, 7,     7},
}};
// clang-format on

// A name that is no roster name plays like the last row.
const Multipliers& multipliersOf(std::string_view n) {
  for (const Multipliers& row : multiplierTable)
    if (row.name == n) return row;
  return multiplierTable.back();
}

RequestRule ruleOf(int k) { return k == kFlat ? RequestRule{true, 0} : RequestRule{false, k}; }

bool scoringPosition(const MatchState& s) { return s.runnerOnSecond == 1 || s.runnerOnThird == 1; }

int stealMultiplier(std::string_view runner) {
  switch (runnerSpeed(runner)) {
    case RunnerSpeed::slow: return 2;
    case RunnerSpeed::normal: return 4;
    case RunnerSpeed::fast: return 7;
  }
  return 4;
}

// The draw that grants a request, made by every rule; a multiplier rule then grants below
// (level + 1) * k.
bool grantedAt(RequestRule rule, int draw, int level) {
  return rule.flat ? draw <= 4 : draw < (level + 1) * rule.multiplier;
}

void showRolledDie(MatchState& s, int face) {
  s.dieFace = face;
  s.rolledDieVisible = true;
}

// The CP batter's best face: the preference order runs from the last list entry to the first,
// and among equal texts the highest position wins.
int bestFace(MatchState& s, const FaceList& faces, std::initializer_list<std::string_view> scanOrder, int face) {
  for (std::string_view wanted : scanOrder) {
    for (s.faceScanIndex = 0; s.faceScanIndex < 6; ++s.faceScanIndex)
      if (faces.faces[s.faceScanIndex] == wanted) face = s.faceScanIndex;
  }
  s.faceScanIndex = 5;
  return face;
}

}  // namespace

void gaugeStep(MatchState& s) {
  if (!s.timers.gauge) return;
  const int lit = s.gaugeLevel;
  s.gaugeBars[lit] = true;
  s.gaugeLevel = lit + 1;
  if (lit == kGaugeBars - 1) {
    // Ten lit bars are never shown: the tenth darkens them all.
    s.gaugeLevel = 0;
    s.gaugeBars.fill(false);
  }
}

bool pressDie(MatchState& s, int face) {
  if (!s.requestPadVisible || face < 0 || face > 5) return false;
  s.timers.gauge = false;
  s.timers.roll = true;
  s.requestPadVisible = false;
  if (!isTopHalf(s)) {
    s.banner = text::pitcherThrew;
    s.bannerVisible = true;
  }
  s.requestedFace = face;
  return true;
}

RequestRule batterRequestRule(const MatchState& s, std::string_view batter) {
  if (s.battingStrategy == BattingStrategy::steal) {
    // The runner who steals sets the odds; a steal of home is as hard for everyone.
    const int base = stealingRunner(s.runnerOnFirst == 1, s.runnerOnSecond == 1, s.runnerOnThird == 1);
    return {false, base == 2 ? 1 : stealMultiplier(s.runnerNames[base])};
  }
  const Multipliers& row = multipliersOf(batter);
  return ruleOf(scoringPosition(s) ? row.battingScoring : row.battingOther);
}

RequestRule pitcherRequestRule(const MatchState& s, std::string_view pitcher) {
  const Multipliers& row = multipliersOf(pitcher);
  return ruleOf(scoringPosition(s) ? row.pitchingScoring : row.pitchingOther);
}

void intiki(PlayContext& p) {
  MatchState& s = p.state;
  const RequestRule rule =
      isTopHalf(s) ? batterRequestRule(s, s.playerPanel) : pitcherRequestRule(s, s.playerPanel);
  s.dieFace = p.random.draw(100);
  const int face = grantedAt(rule, s.dieFace, s.gaugeLevel) ? s.requestedFace : p.random.draw(6);
  showRolledDie(s, face);
}

void cpintiki(PlayContext& p) {
  MatchState& s = p.state;
  if (isTopHalf(s)) {
    showRolledDie(s, p.random.draw(6));
    return;
  }
  const RequestRule rule = batterRequestRule(s, s.cpPanel);
  s.dieFace = p.random.draw(100);
  if (!rule.flat) s.cpGaugeLevel = p.random.draw(10);
  const bool granted = grantedAt(rule, s.dieFace, s.cpGaugeLevel);
  int face = p.random.draw(6);
  if (granted) {
    if (s.battingStrategy == BattingStrategy::steal)
      face = bestFace(s, s.cpFaces, {text::strikeStealSafe, text::ballStealSafe}, face);
    else
      face = bestFace(s, s.cpFaces, {text::hit, text::twoBaseHit, text::threeBaseHit, text::homeRun}, face);
  }
  showRolledDie(s, face);
}

}  // namespace dorimba
