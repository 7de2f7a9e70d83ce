#pragma once
// The one way runners move: a row of a table by base state. Shared by the at-bat resolution
// and the runner procedures; not for use outside play/.

#include <span>
#include <string_view>

#include "play/match_state.h"

namespace dorimba::detail {

// before, after: base states such as "101". from: one character per base, first, second,
// third: '1', '2', '3' the runner who stood on that base before, 'B' the batter (the batting
// panel's caption), '.' nobody. runs: the runners who score. banner: the play's message, empty
// to keep the banner.
struct RunnerMove {
  std::string_view before;
  std::string_view after;
  std::string_view from;
  int runs;
  std::string_view banner;
};

// Moves flag, name and portrait of all three bases together by the row for the present bases;
// returns it, or nullptr (bases unchanged) when the table has none.
const RunnerMove* applyMove(MatchState& s, std::span<const RunnerMove> table);
// Adds runs batted in to the batter's cell.
void addRbi(MatchState& s, int runs);

}  // namespace dorimba::detail
