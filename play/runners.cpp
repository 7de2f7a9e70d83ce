// Runner moves by base state. Each table row says, for one base state before the play, the
// state after, where each base's runner comes from, the runs that score and the banner, so a
// row can be read against the rule it stands for. One helper moves flag, name and portrait of
// all three bases together.

#include <array>
#include <string>
#include <string_view>

#include "common/records.h"
#include "common/texts.h"
#include "play/rules.h"
#include "play/runner_moves.h"

namespace dorimba {

namespace detail {

const RunnerMove* applyMove(MatchState& s, std::span<const RunnerMove> table) {
  const std::string before = baseStateText(s);
  for (const RunnerMove& row : table) {
    if (row.before != before) continue;
    // Every base is set from a copy of the old ones, so no runner is overwritten before he
    // has moved.
    const std::array<std::string, 3> names = s.runnerNames;
    const std::string& batter = batterName(s);
    for (int b = 0; b < 3; ++b) {
      const bool on = row.after[b] == '1';
      std::string n;
      if (on && row.from[b] == 'B') n = batter;
      else if (on && row.from[b] >= '1' && row.from[b] <= '3') n = names[row.from[b] - '1'];
      runnerFlag(s, static_cast<Base>(b)) = on ? 1 : 0;
      s.runnerNames[b] = n;
      s.runnerPictures[b] = on ? rosterIndex(n) : kEmptyBasePicture;
    }
    return &row;
  }
  return nullptr;
}

void addRbi(MatchState& s, int runs) {
  std::string& c = s.rbiBySlot[batterFigureSlot(s)];
  c = std::to_string(addToCount(cellRuns(c), runs));
}

}  // namespace detail

namespace {

using detail::RunnerMove;
using detail::applyMove;
using detail::addRbi;

// clang-format off

// Ball four and "泣く": the batter to first, the runners only where forced.
constexpr std::array<RunnerMove, 8> walkMoves = {{
    {"000", "100", "B..", 0, {}},
    {"100", "110", "B1.", 0, {}},
    {"010", "110", "B2.", 0, {}},
    {"001", "101", "B.3", 0, {}},
    {"110", "111", "B12", 0, {}},
    {"101", "111", "B13", 0, {}},
    {"011", "111", "B23", 0, {}},
    {"111", "111", "B12", 1, {}},
}};

// The missed bunt: the lead runner is out, the others move up.
constexpr std::array<RunnerMove, 7> missedBuntMoves = {{
    {"100", "000", "...", 0, {}},
    {"010", "000", "...", 0, {}},
    {"001", "000", "...", 0, {}},
    {"110", "010", ".1.", 0, {}},
    {"101", "010", ".1.", 0, {}},
    {"011", "001", "..2", 0, {}},
    {"111", "011", ".12", 0, {}},
}};

// The sacrifice and the squeeze: every runner up one, the batter out.
constexpr std::array<RunnerMove, 7> sacrificeMoves = {{
    {"100", "010", ".1.", 0, {}},
    {"010", "001", "..2", 0, {}},
    {"001", "000", "...", 1, {}},
    {"110", "011", ".12", 0, {}},
    {"101", "010", ".1.", 1, {}},
    {"011", "001", "..2", 1, {}},
    {"111", "011", ".12", 1, {}},
}};

// The failed bunt with runners on: the lead runner out, the batter on first.
constexpr std::array<RunnerMove, 7> failedBuntMoves = {{
    {"100", "100", "B..", 0, {}},
    {"010", "100", "B..", 0, {}},
    {"001", "100", "B..", 0, text::squeezeFailed},
    {"110", "110", "B1.", 0, {}},
    {"101", "110", "B1.", 0, text::squeezeFailed},
    {"011", "101", "B.2", 0, text::squeezeFailed},
    {"111", "111", "B12", 0, text::squeezeFailed},
}};

// Hits: runs are credited to the batter as runs batted in.
constexpr std::array<RunnerMove, 8> singleMoves = {{
    {"000", "100", "B12", 0, {}},
    {"100", "110", "B12", 0, {}},
    {"010", "101", "B12", 0, {}},
    {"001", "100", "B12", 1, {}},
    {"110", "111", "B12", 0, {}},
    {"101", "110", "B12", 1, {}},
    {"011", "101", "B12", 1, {}},
    {"111", "111", "B12", 1, {}},
}};
constexpr std::array<RunnerMove, 8> doubleMoves = {{
    {"000", "010", ".B1", 0, {}},
    {"100", "011", ".B1", 0, {}},
    {"010", "010", ".B1", 1, {}},
    {"001", "010", ".B1", 1, {}},
    {"110", "011", ".B1", 1, {}},
    {"101", "011", ".B1", 1, {}},
    {"011", "010", ".B1", 2, {}},
    {"111", "011", ".B1", 2, {}},
}};
constexpr std::array<RunnerMove, 8> tripleMoves = {{
    {"000", "001", "..B", 0, {}},
    {"100", "001", "..B", 1, {}},
    {"010", "001", "..B", 1, {}},
    {"001", "001", "..B", 1, {}},
    {"110", "001", "..B", 2, {}},
    {"101", "001", "..B", 2, {}},
    {"011", "001", "..B", 2, {}},
    {"111", "001", "..B", 3, {}},
}};
constexpr std::array<RunnerMove, 8> homeRunMoves = {{
    {"000", "000", "...", 1, {}},
    {"100", "000", "...", 2, {}},
    {"010", "000", "...", 2, {}},
    {"001", "000", "...", 2, {}},
    {"110", "000", "...", 3, {}},
    {"101", "000", "...", 3, {}},
    {"011", "000", "...", 3, {}},
    {"111", "000", "...", 4, {}},
}};

// Steals: the runner the steal faces took the odds from moves; with three outs standing the
// runners still move but no run counts and the banner stays.
constexpr std::array<RunnerMove, 7> stealSafeMoves = {{
    {"100", "010", ".1.", 0, {}},
    {"010", "001", "..2", 0, {}},
    {"001", "000", "...", 1, text::homeSteal},
    {"110", "011", ".12", 0, text::doubleSteal},
    {"101", "011", ".13", 0, {}},
    {"011", "010", ".2.", 1, text::homeSteal},
    {"111", "110", "12.", 1, text::homeSteal},
}};
constexpr std::array<RunnerMove, 7> stealOutMoves = {{
    {"100", "000", "...", 0, {}},
    {"010", "000", "...", 0, {}},
    {"001", "000", "...", 0, {}},
    {"110", "010", ".1.", 0, {}},
    {"101", "001", "..3", 0, {}},
    {"011", "001", "..2", 0, {}},
    {"111", "011", ".12", 0, {}},
}};

// clang-format on

void hitMove(PlayContext& p, std::span<const RunnerMove> table) {
  MatchState& s = p.state;
  const RunnerMove* row = applyMove(s, table);
  if (row && row->runs > 0) {
    s.halfInningRuns += row->runs;
    addRbi(s, row->runs);
  }
  kaihantei(p);
}

}  // namespace

void naku(PlayContext& p) {
  const RunnerMove* row = applyMove(p.state, walkMoves);
  if (row) p.state.halfInningRuns += row->runs;
  kaihantei(p);
}

void karaburis(PlayContext& p) {
  MatchState& s = p.state;
  if (applyMove(s, missedBuntMoves) && s.outCount != 3) ++s.outCount;
  kaihantei(p);
}

void bantseikou(PlayContext& p) {
  const RunnerMove* row = applyMove(p.state, sacrificeMoves);
  if (row) p.state.halfInningRuns += row->runs;
  kaihantei(p);
}

void bants(PlayContext& p) {
  MatchState& s = p.state;
  if (!anyRunner(s)) {
    s.banner = text::safetyBuntFailed;
    return;
  }
  const RunnerMove* row = applyMove(s, failedBuntMoves);
  if (row && !row->banner.empty()) s.banner = row->banner;
}

void hit(PlayContext& p) { hitMove(p, singleMoves); }
void two(PlayContext& p) { hitMove(p, doubleMoves); }
void three(PlayContext& p) { hitMove(p, tripleMoves); }
void home(PlayContext& p) { hitMove(p, homeRunMoves); }

void sseikou(PlayContext& p) {
  MatchState& s = p.state;
  const bool counts = s.outCount != 3;
  const RunnerMove* row = applyMove(s, stealSafeMoves);
  if (row && counts) {
    s.halfInningRuns += row->runs;
    if (!row->banner.empty()) s.banner = row->banner;
  }
  kaihantei(p);
}

void ssipai(PlayContext& p) {
  applyMove(p.state, stealOutMoves);
  kaihantei(p);
}

}  // namespace dorimba
