// The line score and the end of the match.

#include <string>

#include "common/texts.h"
#include "play/rules.h"

namespace dorimba {
// Stores the half-inning's running total and sums both rows again, so a repeated call replaces the
// cell instead of adding to it. endsAtThirdOut compares the totals stored here, so runs must be
// posted before it is asked.
void kaihantei(PlayContext& p) {
  MatchState& s = p.state;
  const int c = inningCell(s.halfInning);
  s.scoreboard[c] = std::to_string(s.halfInningRuns);
  s.scoreboardColours[c] = CellColour::red;
  // Half-inning 2 writes cell 12 and resets cell 2; without the guard, half-inning 1 would
  // recolour cell 11.
  if (s.halfInning >= 2) s.scoreboardColours[inningCell(s.halfInning - 1)] = CellColour::windowText;
  // Always recomputed from the cells, so a total can never drift from its row.
  const int top = boardRowTotal(s, cell::topInning1);
  const int bottom = boardRowTotal(s, cell::bottomInning1);
  s.scoreboard[cell::topTotal] = std::to_string(top);
  s.scoreboard[cell::bottomTotal] = std::to_string(bottom);
  if (s.halfInning == 18 && bottom > top) {
    s.endBanner = text::walkOffBanner;
    syuuryou(p);
  }
}

void syuuryou(PlayContext& p) {
  MatchState& s = p.state;
  // Keeps the first stamp when runs are posted again after a walk-off.
  if (s.timers.gameOver) return;
  s.stepStartTime = p.clock.nowMs();
  s.timers.gameOver = true;
}

bool endsAtThirdOut(PlayContext& p) {
  MatchState& s = p.state;
  if (s.timers.gameOver) return true;
  if (s.halfInning == 17 && cellRuns(s.scoreboard[cell::bottomTotal]) > cellRuns(s.scoreboard[cell::topTotal])) {
    s.scoreboard[cell::bottomNinth] = text::notPlayedCell;
    s.scoreboardColours[cell::bottomNinth] = CellColour::black;
    syuuryou(p);
    return true;
  }
  // No score comparison here, so a tie also ends the match.
  if (s.halfInning == 18) {
    syuuryou(p);
    return true;
  }
  return false;
}

}  // namespace dorimba
