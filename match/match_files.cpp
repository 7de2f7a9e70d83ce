#include "match/match_files.h"

#include "common/roster.h"
#include "common/texts.h"
#include "play/rules.h"

namespace dorimba {
namespace {

template <class T>
Loaded<T> badFile(std::string_view fileName) {
  return Loaded<T>::failure(fileMessage(fileName, text::fileBadValue));
}

// A count read back from a saved-match file, with the range the match can hold.
bool readCount(std::string_view text, long low, long high, int& out) {
  const std::optional<long> n = parseCount(text);
  if (!n || *n < low || *n > high) return false;
  out = static_cast<int>(*n);
  return true;
}

constexpr long kFatigueLimit = 32767;  // the game keeps fatigue in 16 bits
constexpr long kRunsLimit = 32767;

// The line score as a save leaves it: a finished half-inning holds its runs, the one in play
// and those not yet begun their runs or an empty text, the CP's ninth also "×" while it is not
// begun, and each total is the sum of its row. Every cell stays within what a half-inning
// counts, so no sum of the board can overflow.
bool validLineScore(const std::array<std::string, 20>& cells, int halfInning) {
  std::array<long, 2> rowSums{};  // the player's, the CP's
  for (int k = 1; k <= 18; ++k) {
    const std::string& c = cells[inningCell(k) - cell::topInning1];
    if ((k >= halfInning && c.empty()) || (k > halfInning && k == 18 && c == text::notPlayedCell)) continue;
    int runs = 0;
    if (!readCount(c, 0, kRunsLimit, runs)) return false;
    rowSums[k % 2 == 0 ? 1 : 0] += runs;
  }
  constexpr std::array<int, 2> totalAt = {cell::topTotal - cell::topInning1, cell::bottomTotal - cell::topInning1};
  for (int row = 0; row < 2; ++row) {
    int total = 0;
    if (!readCount(cells[totalAt[row]], 0, 9 * kRunsLimit, total) || total != rowSums[row]) return false;
  }
  return true;
}

Loaded<SavedMatch> readSavedMatch(const DataFolder& folder) {
  SavedMatch saved;
  Loaded<LineScoreRecord> line = folder.read<LineScoreRecord>(file::lineScore);
  if (!line) return Loaded<SavedMatch>::failure(line.error());
  saved.lineScore = std::move(line.value().cells);

  Loaded<SituationRecord> situation = folder.read<SituationRecord>(file::situation);
  if (!situation) return Loaded<SavedMatch>::failure(situation.error());
  auto& f = situation.value().fields;
  // A save is only ever made at a rest point, so the pitcher's roll always comes next.
  const bool ok =
      readCount(f[0], 1, 18, saved.halfInning) && readCount(f[1], 0, 0, saved.rollPhase) &&
      readCount(f[2], 0, 2, saved.outCount) && readCount(f[3], 0, 2, saved.strikeCount) &&
      readCount(f[4], 0, 3, saved.ballCount) && readCount(f[5], 0, 8, saved.playerBattingSlot) &&
      readCount(f[6], 0, 8, saved.cpBattingSlot) && readCount(f[12], 0, kFatigueLimit, saved.playerPitcherFatigue) &&
      readCount(f[13], 0, kFatigueLimit, saved.cpPitcherFatigue) &&
      readCount(f[14], 0, kRunsLimit, saved.halfInningRuns) && readCount(f[15], 0, 3, saved.cpPitcherChangeCount);
  if (!ok) return badFile<SavedMatch>(file::situation);
  if (!validLineScore(saved.lineScore, saved.halfInning)) return badFile<SavedMatch>(file::lineScore);
  saved.playerRoleCaption = std::move(f[7]);
  saved.cpRoleCaption = std::move(f[8]);
  saved.playerPanelCaption = std::move(f[9]);
  saved.cpPanelCaption = std::move(f[10]);
  saved.inningCaption = std::move(f[11]);

  Loaded<BaseStateRecord> bases = folder.read<BaseStateRecord>(file::bases);
  if (!bases) return Loaded<SavedMatch>::failure(bases.error());
  const auto& b = bases->fields;
  for (int base = 0; base < 3; ++base) {
    if (!readCount(b[base], 0, 1, saved.baseFlags[base])) return badFile<SavedMatch>(file::bases);
    const std::string& runner = b[5 - base];  // names run third to first
    if (saved.baseFlags[base] == 1) {
      // An occupied base needs a runner the game knows.
      if (!isRosterName(runner)) return badFile<SavedMatch>(file::bases);
      saved.runnerNames[base] = runner;
    }
    // An empty base keeps no name, whatever text the file holds for it.
  }

  Loaded<UsedPitchersRecord> used = folder.read<UsedPitchersRecord>(file::usedPitchers);
  if (!used) return Loaded<SavedMatch>::failure(used.error());
  saved.savePointUsedPitchers = std::move(used.value());
  return saved;
}

}  // namespace

Loaded<MatchStartFiles> readMatchStart(const DataFolder& folder, GameMode mode, LeagueState state) {
  const bool practice = mode == GameMode::practice;
  MatchStartFiles files;
  for (auto& list : files.figures) list.fill("0");

  const std::string_view lineupFile = practice ? file::practiceLineup : file::lineup;
  Loaded<LineupRecord> lineup = folder.read<LineupRecord>(lineupFile);
  if (!lineup) return Loaded<MatchStartFiles>::failure(lineup.error());
  files.lineup = *lineup;

  if (!practice) {
    Loaded<FigureTable> figures = readSeasonFigures(folder);
    if (!figures) return Loaded<MatchStartFiles>::failure(figures.error());
    files.figures = *figures;
    Loaded<WinLossDrawRecord> record = folder.read<WinLossDrawRecord>(file::winLossDraw);
    if (!record) return Loaded<MatchStartFiles>::failure(record.error());
    files.record = *record;
  }

  const std::string_view pitcherFile = practice ? file::practicePitchers : file::pitchers;
  Loaded<PitcherAssignmentRecord> pitchers = folder.read<PitcherAssignmentRecord>(pitcherFile);
  if (!pitchers) return Loaded<MatchStartFiles>::failure(pitchers.error());
  files.pitchers = *pitchers;

  if (!practice && state == LeagueState::savedMatch) {
    Loaded<SavedMatch> saved = readSavedMatch(folder);
    if (!saved) return Loaded<MatchStartFiles>::failure(saved.error());
    files.saved = *saved;
  }
  return files;
}

std::string copySavePointPitchers(const DataFolder& folder, const PitcherAssignmentRecord& pitchers,
                                  const UsedPitchersRecord& used) {
  WriteBatch batch(folder);
  batch.stage(file::livePitchers, pitchers).stage(file::liveUsedPitchers, used);
  return batch.commit();
}

Loaded<PitcherAssignmentRecord> writeSave(const DataFolder& folder, const SaveRecords& r) {
  Loaded<PitcherAssignmentRecord> pitchers = folder.read<PitcherAssignmentRecord>(file::livePitchers);
  if (!pitchers) return pitchers;
  Loaded<UsedPitchersRecord> used = folder.read<UsedPitchersRecord>(file::liveUsedPitchers);
  if (!used) return Loaded<PitcherAssignmentRecord>::failure(used.error());

  WriteBatch batch(folder);
  stageSeasonFigures(batch, r.figures);
  batch.stage(file::lineScore, r.lineScore)
      .stage(file::situation, r.situation)
      .stage(file::bases, r.bases)
      .stage(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::savedMatch)})
      .stage(file::pitchers, *pitchers)
      .stage(file::usedPitchers, *used);
  const std::string error = batch.commit();
  if (!error.empty()) return Loaded<PitcherAssignmentRecord>::failure(error);
  return pitchers;
}

}  // namespace dorimba
