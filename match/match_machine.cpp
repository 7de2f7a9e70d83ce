/*
 * Runs the match as a set of timer flags in state_, each tick reading the whole seconds since
 * stepStartTime or, for the roll, a tick count in dieFace. open() loads or restores the state and
 * starts the intro; from there a pitch goes from a rest step to the pitcher's roll, the pause, the
 * batter's roll and endOfPlay(), which leads to the pause, a change of sides or the end. rollPhase
 * says whose throw is next, 0 for the pitcher and 1 for the batter, and the half says which side
 * that is. Whoever starts a timed step must stamp stepStartTime first, unless the old stamp is
 * meant to count on. The game-over timer ends in handOff(), which fills the result once and
 * switches every timer off.
 */
#include "match/match_machine.h"

#include <utility>

#include "common/average.h"
#include "common/roster.h"
#include "common/texts.h"
#include "league/leaders.h"
#include "match/profiles.h"

namespace dorimba {
namespace {

// The last roster index, so a caption that is not found still gives a usable picture number.
constexpr int kFallbackPortrait = kRosterSize - 1;

int portraitOf(std::string_view caption) {
  const int i = rosterIndex(caption);
  return i < 0 ? kFallbackPortrait : i;
}

// Text that does not parse as a count is taken as 0, so a bad cell never stops the figures or the
// league record.
long numberOf(const std::string& t) { return parseCount(t).value_or(0); }

std::string textOf(long n) { return std::to_string(n); }

// The two 1-s steps of the pause timer.
constexpr int kPauseFirstStep = 2;
// These steps are whole seconds since stepStartTime and are compared with >=, so a tick that comes
// late still does the work of the steps it missed.
constexpr int kPauseSecondStep = 3;
constexpr int kSideChangeStep = 2;
constexpr int kIntroBannerGone = 2;
constexpr int kIntroFirstRest = 3;
constexpr int kEndBannerShown = 2;
constexpr int kHandOffStep = 4;
// The roll timer's fourth tick makes the roll; ticks 1..3 only show frames 0..2.
constexpr int kLastFrameBeforeRoll = 2;

}  // namespace

// play_ is built from c_ and state_, so both must stay declared before it in the class. It reads
// c_ and not the parameter c, which has been moved from by then.
MatchMachine::MatchMachine(MatchCollaborators c)
    : c_(std::move(c)),
      play_{state_, c_.session, c_.random, c_.messages, c_.clock, c_.faces, c_.pitcherChanger} {}

// Not const, because it also stores the time read in clockTime; the result is whole seconds, so
// 1999 ms still counts as 1.
int MatchMachine::elapsed() {
  state_.clockTime = c_.clock.nowMs();
  return elapsedSeconds(state_.stepStartTime, state_.clockTime);
}

bool MatchMachine::accepting() const { return phase_ == MatchPhase::inPlay && !state_.cpPitcherChangePending; }

bool MatchMachine::anyTimerRunning() const {
  const MatchTimers& t = state_.timers;
  return t.intro || t.roll || t.pause || t.sideChange || t.gauge || t.gameOver;
}

// ---- Rules of the panels ----

void MatchMachine::daritu(MatchState& s) {
  // The half picks the side and its batting slot picks the row, so halfInning and the batting
  // slots must be up to date before this is called. The average is worked out from hits and
  // at-bats each time and is not stored in the tables.
  const int slot = batterFigureSlot(s);
  Figures& f = isTopHalf(s) ? s.playerFigures : s.cpFigures;
  f.average = battingAverageText(numberOf(s.hitsBySlot[slot]), numberOf(s.atBatsBySlot[slot]));
  f.rbi = s.rbiBySlot[slot];
  f.homeRuns = s.homeRunsBySlot[slot];
}

// Reads the panel captions, so call it after a panel has changed, or the portrait stays that of
// the previous man.
void MatchMachine::tousyusyasin(MatchState& s) {
  s.cpPortrait = portraitOf(s.cpPanel);
  s.playerPortrait = portraitOf(s.playerPanel);
}

void MatchMachine::ruikao(MatchState& s) {
  // A name that is not in the roster leaves the picture of that base as it was.
  for (int base = 0; base < 3; ++base) {
    const int i = rosterIndex(s.runnerNames[base]);
    if (i >= 0) s.runnerPictures[base] = i;
  }
  // Only halves before the current one are recoloured: with halfInning 3, the cells of halves 1
  // and 2 change and the cell in play keeps the red set by open().
  for (int k = 1; k < s.halfInning; ++k) s.scoreboardColours[inningCell(k)] = CellColour::windowText;
}

// ---- Start-up ----

bool MatchMachine::open() {
  // phase_ leaves notOpened only at the end of a successful open, so a failed open may be tried
  // again, while a second call after success changes nothing.
  if (phase_ != MatchPhase::notOpened) return false;
  // Clears whatever an earlier failed attempt left behind, since a restore can fail after it has
  // filled much of the state.
  state_ = MatchState{};
  state_.scoreboard[cell::cpRoleCaption] = text::pitcherRole;
  state_.scoreboard[cell::playerRoleCaption] = text::roleCaption(0);

  const bool official = !c_.session.practice();
  Loaded<MatchStartFiles> files = readMatchStart(c_.folder, c_.session.practiceMode, c_.session.leagueState);
  if (!files) {
    c_.messages.notice(files.error());
    return false;
  }
  // The pitchers and the saved match are not moved from, because restoreMatch() still needs them.
  MatchStartFiles& f = files.value();  // its line-up and figures are moved into the state

  // The window's design: inning cells red, totals in the window-text colour, the batting
  // side's RBI caption in its initial form, the other side's figures blank.
  for (int i = 0; i < 9; ++i) {
    state_.scoreboardColours[cell::topInning1 + i] = CellColour::red;
    state_.scoreboardColours[cell::bottomInning1 + i] = CellColour::red;
  }
  state_.playerCondition = text::rbiCaptionInitial;
  state_.cpCondition = text::rbiCaptionInitial;
  state_.playerFigures = state_.cpFigures = Figures{std::string(text::averageNone), "0", "0"};
  state_.playerFiguresVisible = true;
  state_.cpFiguresVisible = false;
  state_.endBanner = text::gameOverBanner;

  state_.scoreboard[cell::playerTeamName] = std::move(f.lineup.playerTeam);
  state_.scoreboard[cell::cpTeamName] = std::move(f.lineup.cpTeam);
  state_.playerLineup = std::move(f.lineup.player);
  state_.cpLineup = std::move(f.lineup.cp);
  state_.hitsBySlot = std::move(f.figures[hitsFigure]);
  state_.atBatsBySlot = std::move(f.figures[atBatsFigure]);
  state_.rbiBySlot = std::move(f.figures[rbiFigure]);
  state_.homeRunsBySlot = std::move(f.figures[homeRunsFigure]);
  // Practice has no record, so there the cells keep their initial contents and handOff() does not
  // touch them.
  if (f.record) state_.leagueRecord = std::move(f.record->cells);
  c_.session.cpPitcherSlot = static_cast<int>(f.pitchers.cpSlot);
  c_.session.playerPitcherSlot = static_cast<int>(f.pitchers.playerSlot);
  state_.cpPitcherSlotText = textOf(f.pitchers.cpSlot);
  state_.playerPitcherSlotText = textOf(f.pitchers.playerSlot);

  restored_ = official && f.saved.has_value();
  state_.timers.intro = true;
  if (restored_) {
    if (!restoreMatch(f)) {
      // A restore that failed must not leave the intro flag on, or the window would start a timer
      // for a match that never opened.
      state_.timers = MatchTimers{};
      return false;
    }
  } else {
    startNewMatch(f);
  }

  // The roll timer counts its frames from 0 in dieFace. daritu() has to wait until here, as both
  // paths above set the half and the batting slots it reads.
  state_.dieFace = 0;
  daritu(state_);
  // The intro counts its seconds from this stamp, taken after the files are read so that slow
  // loading does not shorten the banner.
  state_.stepStartTime = c_.clock.nowMs();
  state_.clockTime = state_.stepStartTime;

  // These values belong to a new match only; a restore has already taken its CP panel, runners,
  // fatigue and change count from the save, and setting them here would wipe them.
  if (!restored_) {
    playBallBannerVisible_ = true;
    // CP slots are numbered after the player's nine, 9..17, while cpLineup starts at 0: slot 12 is
    // cpLineup[3].
    state_.cpPanel = state_.cpLineup[c_.session.cpPitcherSlot - kSlotsPerSide];
    state_.runnerPictures.fill(kEmptyBasePicture);
    c_.session.playerPitcherFatigue = 0;
    c_.session.cpPitcherFatigue = 0;
    c_.session.cpPitcherChangeCount = 0;
    state_.cpCondition = text::conditionFresh;
  }

  state_.scoreboard[cell::topRowName] = state_.scoreboard[cell::playerTeamName];
  state_.scoreboard[cell::bottomRowName] = state_.scoreboard[cell::cpTeamName];
  // Both paths have set the two panels by now, so the portraits can follow them.
  tousyusyasin(state_);
  phase_ = MatchPhase::inPlay;
  return true;
}

void MatchMachine::startNewMatch(const MatchStartFiles&) {
  MatchState& s = state_;
  s.halfInning = 1;
  s.rollPhase = 0;
  s.outCount = s.strikeCount = s.ballCount = 0;
  s.playerBattingSlot = s.cpBattingSlot = 0;
  s.halfInningRuns = 0;
  s.runnerOnFirst = s.runnerOnSecond = s.runnerOnThird = 0;
  // The player's side bats in the top half, so its panel opens on the first batter. The CP panel
  // is set to the pitcher by open() afterwards.
  s.playerPanel = s.playerLineup[0];
  s.scoreboard[cell::topInning1] = "0";
  s.scoreboard[cell::topTotal] = "0";
  s.scoreboard[cell::bottomTotal] = "0";
  s.scoreboard[cell::inningCaption] = text::inningCaption(1);
}

bool MatchMachine::restoreMatch(const MatchStartFiles& f) {
  MatchState& s = state_;
  Session& session = c_.session;
  const SavedMatch& saved = *f.saved;
  // The same twenty cells, in the same order, that saveRecords() writes; the two loops must change
  // together.
  for (int i = 0; i < 20; ++i) s.scoreboard[cell::topInning1 + i] = saved.lineScore[i];
  s.halfInning = saved.halfInning;
  s.rollPhase = saved.rollPhase;
  s.outCount = saved.outCount;
  s.strikeCount = saved.strikeCount;
  s.ballCount = saved.ballCount;
  s.playerBattingSlot = saved.playerBattingSlot;
  s.cpBattingSlot = saved.cpBattingSlot;
  s.scoreboard[cell::playerRoleCaption] = saved.playerRoleCaption;
  s.scoreboard[cell::cpRoleCaption] = saved.cpRoleCaption;
  s.playerPanel = saved.playerPanelCaption;
  s.cpPanel = saved.cpPanelCaption;
  s.scoreboard[cell::inningCaption] = saved.inningCaption;
  session.playerPitcherFatigue = saved.playerPitcherFatigue;
  session.cpPitcherFatigue = saved.cpPitcherFatigue;
  s.halfInningRuns = saved.halfInningRuns;
  session.cpPitcherChangeCount = saved.cpPitcherChangeCount;
  s.runnerOnFirst = saved.baseFlags[0];
  s.runnerOnSecond = saved.baseFlags[1];
  s.runnerOnThird = saved.baseFlags[2];
  s.runnerNames = saved.runnerNames;

  // ruikao() needs the restored half and runner names, and the lamps need the restored counts, so
  // both come after the copying.
  ruikao(s);
  refreshCountLamps(s);
  // A restore skips the opening, so the panel of the side to act is shown at once: batting in a
  // top half, fielding in a bottom half such as half 2.
  if (isTopHalf(s)) {
    s.playerFiguresVisible = true;
    s.cpFiguresVisible = false;
    s.battingPanelVisible = true;
    s.fieldingPanelVisible = false;
  } else {
    s.playerFiguresVisible = false;
    s.cpFiguresVisible = true;
    s.battingPanelVisible = false;
    s.fieldingPanelVisible = true;
  }

  // The live pitcher files become the save point's before the stamina check, so a CP change
  // that the check opens reads what the save left.
  const std::string error = copySavePointPitchers(c_.folder, f.pitchers, saved.savePointUsedPitchers);
  if (!error.empty()) {
    c_.messages.notice(error);
    return false;
  }
  PlayContext p = play();
  tairyokuhantei(p);
  return true;
}

// ---- Commands ----

bool MatchMachine::clickBattingStrategy(BattingStrategy chosen) {
  if (!accepting()) return false;
  PlayContext& p = play();
  // The dorimba:: prefix is needed here and in the wrappers below: the member of the same name
  // hides the free function that holds the rule.
  return dorimba::clickBattingStrategy(p, chosen);
}

bool MatchMachine::clickFieldingStrategy(FieldingStrategy chosen) {
  if (!accepting()) return false;
  PlayContext& p = play();
  return dorimba::clickFieldingStrategy(p, chosen);
}

bool MatchMachine::clickPitcherChange() {
  // The button belongs to the fielding panel, so a change is refused while the player bats or a
  // throw is under way with the panel hidden.
  if (!accepting() || !state_.fieldingPanelVisible) return false;
  PlayContext& p = play();
  dorimba::clickPitcherChange(p);
  return true;
}

bool MatchMachine::pressDie(int face) {
  // Faces are counted from 0, so a die showing six is face 5; anything outside 0..5 is refused
  // before the rule sees it.
  if (!accepting() || face < 0 || face > 5) return false;
  return dorimba::pressDie(state_, face);
}

void MatchMachine::tickGauge() {
  // Keeps the gauge still before the match opens and once it is over, whatever the window goes on
  // ticking.
  if (phase_ != MatchPhase::inPlay) return;
  gaugeStep(state_);
}

// The three pitcher methods do not ask accepting(): it refuses while a CP change is pending, which
// is just when a CP reliever has to be put in. The stamina check of a restore also runs before
// phase_ is inPlay.
void MatchMachine::choosePlayerReliever() { dorimba::choosePlayerReliever(state_, c_.session); }

void MatchMachine::applyPlayerPitcher(int playerSlot) {
  if (playerSlot < 0 || playerSlot >= kSlotsPerSide) return;
  dorimba::applyPlayerPitcher(state_, c_.session, playerSlot);
}

void MatchMachine::applyCpPitcher(int cpSlotIndex) {
  // Takes the slot in the numbering of both sides, 9..17; a player slot passed by mistake is
  // ignored.
  if (cpSlotIndex < kSlotsPerSide || cpSlotIndex >= kSlots) return;
  dorimba::applyCpPitcher(state_, c_.session, cpSlotIndex);
}

// ---- Intro ----

void MatchMachine::tickIntro() {
  if (!state_.timers.intro) return;
  const int e = elapsed();
  if (restored_) {
    // The restored panel is already open; the opening has nothing to play.
    state_.timers.intro = false;
    return;
  }
  // Two steps on one stamp: the banner goes at 2 s and the panel opens at 3 s, where the timer
  // stops and the match waits for a click.
  if (e >= kIntroBannerGone) playBallBannerVisible_ = false;
  if (e >= kIntroFirstRest) {
    state_.battingPanelVisible = true;
    state_.timers.intro = false;
    if (!c_.session.practice()) state_.saveItemEnabled = true;
  }
}

// ---- Roll timer ----

void MatchMachine::tickRoll() {
  MatchState& s = state_;
  if (!s.timers.roll) return;
  // dieFace is the frame counter here and must be 0 when the timer starts. Ticks 1 to 4 show
  // frames 0, 1, 2 and 3; on the fourth, frame is 3, which passes the check below and rolls.
  rollFrame_ = s.dieFace;
  s.rollBoxVisible = true;
  const int frame = s.dieFace;
  s.dieFace += 1;
  if (frame <= kLastFrameBeforeRoll) return;
  roll();
}

// The roll timer's fourth tick: the die is rolled, by the CP or by the player's request, and
// either the batter's faces follow or the play is resolved.
void MatchMachine::roll() {
  MatchState& s = state_;
  s.timers.roll = false;
  PlayContext& p = play();
  const bool top = isTopHalf(s);
  // Phase 0 is the pitcher's throw: the CP pitches in a top half and the player in a bottom half.
  // After intiki() or cpintiki(), dieFace is an index into that side's faces and no longer a tick
  // count.
  if (s.rollPhase == 0) {
    if (top) {
      cpintiki(p);
      s.cpFaces.highlighted = s.dieFace;
      s.banner = s.cpFaces.faces[s.dieFace];
      s.rollPhase = 1;
      battipe(p);
      s.stepStartTime = c_.clock.nowMs();
      s.timers.pause = true;
    } else {
      intiki(p);
      s.playerFaces.highlighted = s.dieFace;
      s.banner = s.playerFaces.faces[s.dieFace];
      s.rollPhase = 1;
      s.stepStartTime = c_.clock.nowMs();
      s.timers.pause = true;
      battipe(p);
    }
    return;
  }
  // Phase 1 is the batter's throw, so the sides are the other way round from the block above.
  if (top) {
    intiki(p);
    s.playerFaces.highlighted = s.dieFace;
    s.banner = s.playerFaces.faces[s.dieFace];
  } else {
    cpintiki(p);
    s.cpFaces.highlighted = s.dieFace;
    s.banner = s.cpFaces.faces[s.dieFace];
  }
  dagekihantei(p);
  // The next throw is a pitcher's again. The stamp below comes before endOfPlay(), so the pause or
  // the game-over timer counts from the result of this play.
  s.rollPhase = 0;
  s.stepStartTime = c_.clock.nowMs();
  endOfPlay();
}

// After a batter's roll: the game may have ended on the play, the third out ends the half (or
// the match), otherwise the pause leads to the next pitch.
void MatchMachine::endOfPlay() {
  MatchState& s = state_;
  // Tested before the outs, so a match that ended on the play cannot go on into a change of sides.
  if (s.timers.gameOver) {
    phase_ = MatchPhase::gameOver;
    return;
  }
  if (s.outCount == 3) {
    PlayContext& p = play();
    if (endsAtThirdOut(p)) {
      phase_ = MatchPhase::gameOver;
      return;
    }
    s.banner = text::threeOutsChange;
    s.stepStartTime = c_.clock.nowMs();
    // The half moves on here, two seconds before the sides change on screen, so tickSideChange()
    // already sees the new half: after half 1 it runs with 2 and takes the bottom branch.
    s.halfInning += 1;
    s.outCount = 0;
    s.timers.sideChange = true;
    return;
  }
  s.timers.pause = true;
}

// ---- Pause timer ----

void MatchMachine::tickPause() {
  MatchState& s = state_;
  if (!s.timers.pause) return;
  const int e = elapsed();
  if (e < kPauseFirstStep) return;
  const bool top = isTopHalf(s);
  // Readies the frame counter for the next roll. Ticks between the two steps repeat this block,
  // which only sets the same values again.
  s.dieFace = 0;
  s.rollBoxVisible = false;
  rollFrame_ = -1;
  if (top && s.rollPhase == 1) {
    s.timers.gauge = true;  // the gauge runs unseen for a second
  } else if (top) {
    s.gaugeBoxVisible = false;
  } else if (s.rollPhase == 1) {
    s.rolledDieVisible = false;
    s.gaugeBoxVisible = false;
  } else {
    s.rolledDieVisible = false;
  }
  if (e < kPauseSecondStep) return;
  // A CP change under way holds the next step until the reliever is in.
  if (s.cpPitcherChangePending) return;

  s.timers.pause = false;
  // After a CP pitch the player has to ask for the die, so the pad opens and no roll starts by
  // itself. With rollPhase 0 the play is over and the side's rest step follows.
  if (top && s.rollPhase == 1) {
    s.rolledDieVisible = false;
    s.gaugeBoxVisible = true;
    s.requestPadVisible = true;
  } else if (top) {
    topRestStep();
  } else if (s.rollPhase == 1) {
    s.timers.roll = true;  // the CP batter's throw
  } else {
    bottomRestStep();
  }
}

void MatchMachine::topRestStep() {
  MatchState& s = state_;
  s.battingPanelVisible = true;
  s.rolledDieVisible = false;
  // The play may have moved the batting slot on, so the panel is set first; the portraits are
  // drawn from it, and the figures and role caption from the same slot.
  s.playerPanel = s.playerLineup[s.playerBattingSlot];
  daritu(s);
  s.scoreboard[cell::playerRoleCaption] = text::roleCaption(s.playerBattingSlot);
  tousyusyasin(s);
  resetFaces(s);
  PlayContext& p = play();
  tairyokuhantei(p);
  if (!c_.session.practice()) s.saveItemEnabled = true;
}

void MatchMachine::bottomRestStep() {
  MatchState& s = state_;
  s.fieldingPanelVisible = true;
  resetFaces(s);
  PlayContext& p = play();
  tairyokuhantei(p);
  // The panel must show the next CP batter before tousyusyasin() below reads it.
  s.cpPanel = s.cpLineup[s.cpBattingSlot];
  daritu(s);
  s.scoreboard[cell::cpRoleCaption] = text::roleCaption(s.cpBattingSlot);
  tousyusyasin(s);
  if (!c_.session.practice()) s.saveItemEnabled = true;
}

// ---- Change of sides ----

void MatchMachine::tickSideChange() {
  MatchState& s = state_;
  if (!s.timers.sideChange) return;
  if (elapsed() < kSideChangeStep) return;
  Session& session = c_.session;
  PlayContext& p = play();

  // endOfPlay() has already advanced the half and cleared the outs; what is left of the old half,
  // its count, runs, runners and faces, is cleared here so that none of it carries over to the
  // other side.
  s.timers.sideChange = false;
  s.countLamps.fill(false);
  s.bannerVisible = false;
  s.dieFace = 0;
  s.halfInningRuns = 0;
  s.runnerOnFirst = s.runnerOnSecond = s.runnerOnThird = 0;
  s.strikeCount = 0;
  s.ballCount = 0;
  kaihantei(p);
  s.rollBoxVisible = false;
  rollFrame_ = -1;
  s.gaugeBoxVisible = false;
  s.rolledDieVisible = false;
  resetFaces(s);
  s.runnerPictures.fill(kEmptyBasePicture);
  s.runnerNames.fill(std::string());
  s.scoreboard[cell::inningCaption] = text::inningCaption(s.halfInning);

  // The two halves reach their rest point differently. A top half goes through the pause, where
  // topRestStep() opens the batting panel and enables the save; a bottom half is ready at once, so
  // it does both here with the fielding panel.
  if (isTopHalf(s)) {
    s.cpPanel = s.cpLineup[session.cpPitcherSlot - kSlotsPerSide];
    s.scoreboard[cell::cpRoleCaption] = text::pitcherRole;
    s.scoreboard[cell::playerRoleCaption] = text::roleCaption(s.playerBattingSlot);
    s.playerPanel = s.playerLineup[s.playerBattingSlot];
    // The pause keeps the stamp of "３アウト チェンジ！", so its first tick is the rest step.
    s.timers.pause = true;
    s.playerFiguresVisible = true;
    s.playerCondition = text::rbiCaption;
    s.cpFiguresVisible = false;
    tairyokuhantei(p);
    daritu(s);
  } else {
    s.fieldingPanelVisible = true;
    // The player now fields, so the panel shows the pitcher; player slots start at 0 and need no
    // offset, unlike the CP's.
    s.playerPanel = s.playerLineup[session.playerPitcherSlot];
    s.scoreboard[cell::playerRoleCaption] = text::pitcherRole;
    s.scoreboard[cell::cpRoleCaption] = text::roleCaption(s.cpBattingSlot);
    s.cpPanel = s.cpLineup[s.cpBattingSlot];
    s.playerFiguresVisible = false;
    tairyokuhantei(p);
    s.cpFiguresVisible = true;
    s.cpCondition = text::rbiCaption;
    daritu(s);
    if (!session.practice()) s.saveItemEnabled = true;
  }
  tousyusyasin(s);
}

// ---- Game over and hand-off ----

void MatchMachine::tickGameOver() {
  MatchState& s = state_;
  if (!s.timers.gameOver) return;
  // Set here as well as in endOfPlay(), so the phase is right whichever rule switched the timer
  // on.
  phase_ = MatchPhase::gameOver;
  const int e = elapsed();
  if (e >= kEndBannerShown) {
    s.rollBoxVisible = false;
    rollFrame_ = -1;
    endBannerVisible_ = true;
  }
  if (e < kHandOffStep) return;
  // The timer stops even if a records view holds the hand-off back; from then on only
  // recordsViewClosed() can finish the match.
  s.timers.gameOver = false;
  if (recordsViewOpen_) {
    handOffDue_ = true;  // the view closes first; the hand-off follows at once
    return;
  }
  handOff();
}

void MatchMachine::recordsViewOpened() { recordsViewOpen_ = true; }

void MatchMachine::recordsViewClosed() {
  recordsViewOpen_ = false;
  if (handOffDue_) handOff();
}

void MatchMachine::handOff() {
  // A second run would count the same match twice in the league record.
  if (phase_ == MatchPhase::handedOff) return;
  handOffDue_ = false;
  const MatchState& s = state_;
  const bool official = !c_.session.practice();
  ResultSheet r;  // the result window as freshly loaded
  r.use = ResultUse::matchResult;
  r.front = ResultFrame::result;
  if (official) {
    r.recordLine[0] = s.scoreboard[cell::playerTeamName] + std::string(text::recordLineSuffix);
    r.recordLineVisible = true;
    r.frameCaption = text::resultFrameOfficial;
  }
  for (int i = 0; i < 24; ++i) r.board[i] = s.scoreboard[i];
  r.boardCentred = true;
  r.playerNames = s.playerLineup;
  r.cpNames = s.cpLineup;

  // The player's side is the top row and the CP's the bottom row. Totals of 5 and 3 give cp <
  // player, a win and outcome 0; 3 and 5 give outcome 1, and equal totals a draw, 2.
  const int player = cellRuns(s.scoreboard[cell::topTotal]);
  const int cp = cellRuns(s.scoreboard[cell::bottomTotal]);
  if (cp < player) {
    r.headline = s.scoreboard[cell::playerTeamName] + std::string(text::victory);
    outcome_ = 0;
  } else if (cp != player) {
    r.headline = s.scoreboard[cell::cpTeamName] + std::string(text::victory);
    outcome_ = 1;
  } else {
    r.headline = text::draw;
    outcome_ = 2;
  }
  if (official) {
    // outcome_ is also the index into the record, kept as wins, losses, draws: with "12", "7", "1"
    // a loss turns cell 1 into "8". The sheet takes its numbers after the increase, so this match
    // is included.
    std::string& cellText = state_.leagueRecord[outcome_];
    cellText = textOf(addToCount(numberOf(cellText), 1));
    r.recordLine[1] = state_.leagueRecord[0];
    r.recordLine[3] = state_.leagueRecord[1];
    r.recordLine[5] = state_.leagueRecord[2];
  }
  // The figures go in before the leaders are marked, because the marking works on the filled
  // sheet.
  setFigures(r, s.hitsBySlot, s.atBatsBySlot, s.rbiBySlot, s.homeRunsBySlot);
  if (c_.markLeaders)
    c_.markLeaders(r);
  else
    taitoruhantei(r);
  result_ = std::move(r);
  // Drops any flag still on, so the window has no timer left to run once it sees handedOff.
  state_.timers = MatchTimers{};
  phase_ = MatchPhase::handedOff;
}

// ---- Save ----

SaveRecords MatchMachine::saveRecords() const {
  const MatchState& s = state_;
  const Session& session = c_.session;
  SaveRecords r;
  // Works on copies and changes nothing, so it may be called at any moment, not just for a save.
  r.figures = {s.hitsBySlot, s.atBatsBySlot, s.rbiBySlot, s.homeRunsBySlot};
  for (int i = 0; i < 20; ++i) r.lineScore.cells[i] = s.scoreboard[cell::topInning1 + i];
  r.situation.fields = {textOf(s.halfInning),
                        textOf(s.rollPhase),
                        textOf(s.outCount),
                        textOf(s.strikeCount),
                        textOf(s.ballCount),
                        textOf(s.playerBattingSlot),
                        textOf(s.cpBattingSlot),
                        s.scoreboard[cell::playerRoleCaption],
                        s.scoreboard[cell::cpRoleCaption],
                        s.playerPanel,
                        s.cpPanel,
                        s.scoreboard[cell::inningCaption],
                        textOf(session.playerPitcherFatigue),
                        textOf(session.cpPitcherFatigue),
                        textOf(s.halfInningRuns),
                        textOf(session.cpPitcherChangeCount)};
  // The flags run from first to third base but the names from third to first. Whoever reads this
  // record must turn the names round, as SavedMatch keeps both from first to third.
  r.bases.fields = {textOf(s.runnerOnFirst), textOf(s.runnerOnSecond), textOf(s.runnerOnThird),
                    s.runnerNames[2],        s.runnerNames[1],         s.runnerNames[0]};
  return r;
}

bool MatchMachine::clickSave() {
  // Refused without a notice while the menu item is off, during a throw's phase changes outside
  // play, or while a CP change is pending.
  if (!state_.saveItemEnabled || !accepting()) return false;
  if (c_.session.practice()) {
    c_.messages.notice(text::officialOnly);
    return false;
  }
  Loaded<PitcherAssignmentRecord> copied = writeSave(c_.folder, saveRecords());
  if (!copied) {
    c_.messages.notice(copied.error());
    return false;
  }
  // The session changes only after the write succeeded; a failed save leaves the league state and
  // slots as they were.
  c_.session.leagueState = LeagueState::savedMatch;
  // Takes the slots from the record that was copied, so the session agrees with the save point on
  // who is pitching.
  c_.session.cpPitcherSlot = static_cast<int>(copied->cpSlot);
  c_.session.playerPitcherSlot = static_cast<int>(copied->playerSlot);
  c_.messages.notice(text::saved);
  return true;
}

// ---- Tips ----

std::string MatchMachine::playerPortraitTip() const { return portraitTip(isTopHalf(state_), state_.playerPanel); }
// The half is negated because the CP bats in the bottom half, the player in the top.
std::string MatchMachine::cpPortraitTip() const { return portraitTip(!isTopHalf(state_), state_.cpPanel); }
std::string_view MatchMachine::runnerTip(int base) const {
  // A base outside 0..2 gets the tip for an empty name and never indexes past the three runners.
  if (base < 0 || base > 2) return runnerSpeedTip("");
  return runnerSpeedTip(state_.runnerNames[base]);
}

}  // namespace dorimba
