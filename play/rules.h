#pragma once
// The rule book of the pitch: the strategy clicks, the request gauge and both rolls, the CP's
// batting strategy, the at-bat resolution with its runner moves, the line score and the end of
// the match, and pitcher stamina. The procedures keep the game's own names; each works on the
// match through one PlayContext, which is what the match window's rules own.
//
// Draws are made in the game's own order, also where a later draw overwrites an earlier one.
//
// How the match window's steps drive them:
// - rest point: the window forwards the strategy clicks (clickBattingStrategy,
//   clickFieldingStrategy, clickPitcherChange); an accepted click starts the roll timer
//   (timers.roll, a batting click) or the gauge (timers.gauge, a fielding click).
// - while timers.gauge is on: gaugeStep on every tick of a fast timer; pressDie on a die button.
// - roll timer's fourth tick: top half, rollPhase 0: cpintiki, then battipe after the pitch is
//   in the banner; bottom half, rollPhase 0: intiki, then battipe; rollPhase 1: intiki (top)
//   or cpintiki (bottom), the face into the banner, dagekihantei. Then, unless
//   timers.gameOver, at three outs endsAtThirdOut before changing sides.
// - change of sides: halfInningRuns 0, then kaihantei; the rest steps and the change of sides
//   call resetFaces and tairyokuhantei; while state.cpPitcherChangePending the next rest step
//   waits for the formation side's applyCpPitcher.

#include <string_view>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "play/face_source.h"
#include "play/match_state.h"
#include "play/pitcher_change.h"

namespace dorimba {

struct PlayContext {
  MatchState& state;
  Session& session;
  RandomSource& random;
  Messages& messages;
  const Clock& clock;
  FaceSource& faces;
  PitcherChanger& pitcherChanger;
};

// ---- Strategy choice ----

// A batting button while the batting panel is shown. A refused click shows its notice and
// changes nothing; an accepted one disables the save item, sets the strategy and runs sakusen.
// Returns whether the click was accepted (false also when the panel is hidden).
bool clickBattingStrategy(PlayContext& p, BattingStrategy chosen);
// A fielding button while the fielding panel is shown; runs sakusenni when accepted.
bool clickFieldingStrategy(PlayContext& p, FieldingStrategy chosen);
// "投手交代": formationMode playerPitcherChange, then the formation window. The rest point and
// the save item stay as they are.
void clickPitcherChange(PlayContext& p);

// After a batting choice: the CP's fielding draw and its pitcher's faces (when the pitcher's
// roll comes next), the panel hidden, the roll timer on, "ピッチャー投げた".
void sakusen(PlayContext& p);
// After a fielding choice: the player's pitcher's faces, the panel hidden, the gauge on with
// its box and the request pad, then the CP's batting strategy.
void sakusenni(PlayContext& p);

// ---- Request gauge and the player's roll ----

// One pass of the gauge, for every tick of a fast timer while timers.gauge is on: lights bar
// gaugeLevel and moves on; lighting bar 9 darkens all ten and wraps the level to 0. Does
// nothing while the gauge is off.
void gaugeStep(MatchState& s);
// A press on die button face (0..5) while the request pad is shown: freezes the gauge, starts
// the roll timer, hides the pad, in a bottom half shows "ピッチャー投げた", records the face.
// Returns false (and changes nothing) when the pad is hidden.
bool pressDie(MatchState& s, int face);

// The player's roll: grants requestedFace by the gauge level at the press and the request
// multipliers, else a uniform face; sets dieFace and shows the rolled die.
void intiki(PlayContext& p);
// The CP's roll: uniform as pitcher; as batter a hidden level and, when granted, its best face.
void cpintiki(PlayContext& p);

// The rule a roll's request follows: a multiplier k (grant when a 0..99 draw is below
// (level + 1) * k), or the flat 5 % (grant when the draw is 4 or less).
struct RequestRule {
  bool flat = false;
  int multiplier = 0;
  bool operator==(const RequestRule&) const = default;
};
// For the batting side's batter (either side) by battingStrategy, the bases and the runners.
RequestRule batterRequestRule(const MatchState& s, std::string_view batter);
// For the player's pitcher by the bases.
RequestRule pitcherRequestRule(const MatchState& s, std::string_view pitcher);

// ---- Faces of the pitch ----

// Fills the fielding side's pitch faces.
void tousyutipe(PlayContext& p);
// After the pitcher's roll: charges the pitch's fatigue cost, then fills the batter's faces.
void battipe(PlayContext& p);
// All twelve faces back to the normal style and hidden (a six-face loop: the gauge level is
// left at 6).
void resetFaces(MatchState& s);

// ---- The CP's batting strategy ----

void cpsikou(PlayContext& p);
void cpsikouni(PlayContext& p);

// ---- At-bat resolution and runner moves ----

// Applies the face in the banner to the count, outs, bases, runs, figures, order and lamps; may
// end the match on a walk-off, and still completes its rule.
void dagekihantei(PlayContext& p);
void naku(PlayContext& p);
void karaburis(PlayContext& p);
void bantseikou(PlayContext& p);
void bants(PlayContext& p);
void hit(PlayContext& p);
void two(PlayContext& p);
void three(PlayContext& p);
void home(PlayContext& p);
void sseikou(PlayContext& p);
void ssipai(PlayContext& p);
// The lamps from the count (after every face, and wherever the count is shown afresh).
void refreshCountLamps(MatchState& s);

// ---- Scoreboard and the end of the match ----

// Writes halfInningRuns into the current half-inning's cell, turns the previous cell to the
// window-text colour, recomputes both totals; on a walk-off "サ ヨ ナ ラ" and syuuryou.
void kaihantei(PlayContext& p);
// The one way into the end of the match: stamps stepStartTime and turns the game-over timer on.
// A second call changes nothing.
void syuuryou(PlayContext& p);
// The board cell of a half-inning 1..18.
constexpr int inningCell(int halfInning) {
  return halfInning % 2 == 1 ? (halfInning + 1) / 2 + 1 : halfInning / 2 + 11;
}
// After the third out of a half-inning: true when the match ends there (the top of the ninth
// with the CP ahead gets "×" in black in the CP's ninth; the bottom of the ninth always ends).
// Calls syuuryou in both cases. The roll timer asks this before changing sides.
bool endsAtThirdOut(PlayContext& p);

// ---- Pitcher stamina ----

// Adds the cost of the pitch in the banner to the fielding side's pitcher.
void tairyokutuika(PlayContext& p);
// The fielding side's condition word; an exhausted CP pitcher with fewer than three changes is
// changed through the formation window, unless a change is pending already.
void tairyokuhantei(PlayContext& p);
int pitchCost(std::string_view pitch);
std::string_view conditionWord(std::string_view pitcher, int fatigue);

}  // namespace dorimba
