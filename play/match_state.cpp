/*
 * Turns the match state into the base key, run counts and row totals that rules work with, and
 * checks the state against its invariants. The check reads it through the same helpers, so a board
 * cell or figure counts there exactly as it does in play. Nothing here changes the match state.
 */
#include "play/match_state.h"

#include <cctype>
#include <utility>

namespace dorimba {

// The digits run first, second, third, the same order as the keys of the runner move tables, so
// runners on first and second give "110".
std::string baseStateText(const MatchState& s) {
  std::string out;
  out += s.runnerOnFirst == 1 ? '1' : '0';
  out += s.runnerOnSecond == 1 ? '1' : '0';
  out += s.runnerOnThird == 1 ? '1' : '0';
  return out;
}

int cellRuns(std::string_view cellText) {
  int value = 0;
  for (char c : cellText) {
    // The cast matters because isdigit is undefined for negative char values, which the bytes of
    // "×" can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Starting at cell 2 it reads 2..10 and stops short of the total in cell 11.
int boardRowTotal(const MatchState& s, int firstInningCell) {
  int total = 0;
  for (int i = 0; i < 9; ++i) total += cellRuns(s.scoreboard[firstInningCell + i]);
  return total;
}

namespace {

bool fail(std::string* why, std::string message) {
  if (why) *why = std::move(message);
  return false;
}

}  // namespace

bool isConsistent(const MatchState& s, std::string* why) {
  if (s.halfInning < 1 || s.halfInning > 18) return fail(why, "halfInning out of 1..18");
  if (s.rollPhase != 0 && s.rollPhase != 1) return fail(why, "rollPhase not 0 or 1");
  // Three outs may stand until the sides change, while a third strike or fourth ball resets the
  // count within the same play.
  if (s.outCount < 0 || s.outCount > 3) return fail(why, "outCount out of 0..3");
  if (s.strikeCount < 0 || s.strikeCount > 2) return fail(why, "strikeCount out of 0..2");
  if (s.ballCount < 0 || s.ballCount > 3) return fail(why, "ballCount out of 0..3");
  if (s.playerBattingSlot < 0 || s.playerBattingSlot > 8) return fail(why, "playerBattingSlot out of 0..8");
  if (s.cpBattingSlot < 0 || s.cpBattingSlot > 8) return fail(why, "cpBattingSlot out of 0..8");
  if (s.halfInningRuns < 0) return fail(why, "halfInningRuns negative");
  if (s.gaugeLevel < 0 || s.gaugeLevel > 9) return fail(why, "gaugeLevel out of 0..9");
  static constexpr const char* baseNames[] = {"first", "second", "third"};
  for (int b = 0; b < 3; ++b) {
    const int flag = runnerFlag(s, static_cast<Base>(b));
    const std::string& n = s.runnerNames[b];
    if (flag == 1) {
      if (!isRosterName(n)) return fail(why, std::string("runner on ") + baseNames[b] + " without a roster name");
      if (s.runnerPictures[b] != rosterIndex(n))
        return fail(why, std::string("runner on ") + baseNames[b] + " without his portrait");
    } else if (flag == 0) {
      if (!n.empty()) return fail(why, std::string("empty ") + baseNames[b] + " base with a name");
      if (s.runnerPictures[b] != kEmptyBasePicture)
        return fail(why, std::string("empty ") + baseNames[b] + " base with a portrait");
    } else {
      // A flag of 2, say, would read as an empty base in anyRunner and baseStateText.
      return fail(why, std::string("flag of ") + baseNames[b] + " not 0 or 1");
    }
  }
  const int top = boardRowTotal(s, cell::topInning1);
  const int bottom = boardRowTotal(s, cell::bottomInning1);
  // Compared as text, so a scoreless row needs "0"; an empty total fails.
  if (s.scoreboard[cell::topTotal] != std::to_string(top)) return fail(why, "the player's total is not the sum of his row");
  if (s.scoreboard[cell::bottomTotal] != std::to_string(bottom)) return fail(why, "the CP's total is not the sum of its row");
  // Between the third out and the change of sides the lamps still show the out that ended it.
  if (!s.timers.sideChange && s.countLamps != countLampsFor(s)) return fail(why, "count lamps do not show the count");
  // Covers both batting orders; an empty figure counts as 0.
  for (int slot = 0; slot < kSlots; ++slot)
    if (cellRuns(s.hitsBySlot[slot]) > cellRuns(s.atBatsBySlot[slot]))
      return fail(why, "more hits than at-bats at slot " + std::to_string(slot));
  return true;
}

}  // namespace dorimba
