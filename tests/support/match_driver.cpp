/*
 * A match is played by calling the rule functions directly, with the player's choices drawn from a
 * seeded generator. play() loops over pitch(), a change of sides after the third out, and
 * restStep(), until the game-over timer is on or the third out ends the match. The steps share s_
 * and session_, which p_ hands to the rules, and checkNow() looks at them in between.
 */
#include "tests/support/match_driver.h"

#include <gtest/gtest.h>

#include "common/texts.h"
#include "play/pitcher_change.h"

namespace dorimba::testing {

MatchDriver::MatchDriver(FaceSource& faces, std::uint64_t seed)
    : random_(seed), p_{s_, session_, random_, messages_, clock_, faces, changer_} {}

// ADD_FAILURE only records the failure, so the match plays on and later steps are checked too.
void MatchDriver::checkNow(const char* where) {
  std::string why;
  if (!isConsistent(s_, &why)) ADD_FAILURE() << where << ": " << why;
  if (session_.cpPitcherChangeCount > 3) ADD_FAILURE() << where << ": the CP changed pitchers more than three times";
  if (check) check(s_, where);
}

int MatchDriver::play() {
  int pitches = 0;
  while (!s_.timers.gameOver) {
    pitch();
    ++pitches;
    checkNow("after the pitch");
    if (s_.timers.gameOver) break;
    if (s_.outCount == 3) {
      if (endsAtThirdOut(p_)) break;
      changeSides();
      checkNow("after the change of sides");
    }
    restStep();
    checkNow("at the rest point");
    if (pitches > 5000) {
      ADD_FAILURE() << "the match does not end";
      break;
    }
  }
  return pitches;
}

void MatchDriver::roll(bool player) {
  if (player) {
    s_.requestPadVisible = true;
    // The count is drawn once, 0 to 24 gauge steps, before a button from 0 to 5.
    for (int i = random_.draw(25); i > 0; --i) gaugeStep(s_);
    pressDie(s_, random_.draw(6));
    intiki(p_);
  } else {
    cpintiki(p_);
  }
}

void MatchDriver::pitch() {
  if (isTopHalf(s_)) {
    s_.battingPanelVisible = true;
    if (!clickBattingStrategy(p_, static_cast<BattingStrategy>(1 + random_.draw(4))))
      clickBattingStrategy(p_, BattingStrategy::aggressive);
    roll(false);
    // The pitcher's face is read before the batter's roll changes dieFace.
    s_.banner = s_.cpFaces.faces[s_.dieFace];
    s_.rollPhase = 1;
    battipe(p_);
    checkNow("after the batter's faces");
    s_.timers.gauge = true;
    roll(true);
    s_.banner = s_.playerFaces.faces[s_.dieFace];
  } else {
    s_.fieldingPanelVisible = true;
    if (!clickFieldingStrategy(p_, static_cast<FieldingStrategy>(1 + random_.draw(3))))
      clickFieldingStrategy(p_, FieldingStrategy::aggressive);
    roll(true);
    s_.banner = s_.playerFaces.faces[s_.dieFace];
    s_.rollPhase = 1;
    battipe(p_);
    checkNow("after the batter's faces");
    roll(false);
    s_.banner = s_.cpFaces.faces[s_.dieFace];
  }
  dagekihantei(p_);
  s_.rollPhase = 0;
}

void MatchDriver::changeSides() {
  // Counted first, since the captions below depend on the new half: going from 1 to 2, the player
  // gets the fresh condition and the CP the RBI caption.
  ++s_.halfInning;
  s_.outCount = 0;
  s_.halfInningRuns = 0;
  s_.strikeCount = 0;
  s_.ballCount = 0;
  for (Base b : {Base::first, Base::second, Base::third}) clearBase(s_, b);
  kaihantei(p_);
  refreshCountLamps(s_);
  s_.playerCondition = std::string(isTopHalf(s_) ? text::rbiCaption : text::conditionFresh);
  s_.cpCondition = std::string(isTopHalf(s_) ? text::conditionFresh : text::rbiCaption);
}

void MatchDriver::restStep() {
  resetFaces(s_);
  if (isTopHalf(s_)) {
    s_.playerPanel = s_.playerLineup[s_.playerBattingSlot];
    s_.cpPanel = s_.cpLineup[session_.cpPitcherSlot - kSlotsPerSide];
  } else {
    s_.playerPanel = s_.playerLineup[session_.playerPitcherSlot];
    s_.cpPanel = s_.cpLineup[s_.cpBattingSlot];
  }
  s_.playerPortrait = rosterIndex(s_.playerPanel);
  s_.cpPortrait = rosterIndex(s_.cpPanel);
  tairyokuhantei(p_);
  // changer_ only records requests, so the next slot is applied here. It wraps within the CP's
  // nine: 9 gives 10, and 17 gives 9 + 9 % 9 = 9.
  if (s_.cpPitcherChangePending)
    applyCpPitcher(s_, session_, kSlotsPerSide + (session_.cpPitcherSlot - kSlotsPerSide + 1) % kSlotsPerSide);
}

}  // namespace dorimba::testing
