#include "match/match_files.h"

#include <charconv>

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

bool allCounts(const auto& texts) {
  for (const std::string& t : texts)
    if (!parseCount(t)) return false;
  return true;
}

// Each figure's 18-slot file and the player's own nine, in the order they are read and written.
struct FigureFiles {
  std::string_view season, player;
};
constexpr std::array<FigureFiles, kFigures> figureFiles = {{{file::hits, file::playerHits},
                                                            {file::atBats, file::playerAtBats},
                                                            {file::rbi, file::playerRbi},
                                                            {file::homeRuns, file::playerHomeRuns}}};

constexpr long kFatigueLimit = 32767;  // the game keeps fatigue in 16 bits
constexpr long kRunsLimit = 32767;

// Fills the figures in place: the start-up's files are large enough that moving them whole
// from call to call showed in a match's time. Empty text on success, else the message.
std::string readFigures(const DataFolder& folder, FigureTable& figures) {
  SeasonTotalsRecord season;
  PlayerTotalsRecord own;
  for (int f = 0; f < kFigures; ++f) {
    if (std::string e = folder.readInto(figureFiles[f].season, season); !e.empty()) return e;
    if (!allCounts(season.slots)) return fileMessage(figureFiles[f].season, text::fileBadValue);
    if (std::string e = folder.readInto(figureFiles[f].player, own); !e.empty()) return e;
    if (!allCounts(own.slots)) return fileMessage(figureFiles[f].player, text::fileBadValue);
    for (int s = 0; s < kSlots; ++s) figures[f][s] = std::move(season.slots[s]);
    // The player's own file is in the current batting order and takes precedence.
    for (int s = 0; s < kSlotsPerSide; ++s) figures[f][s] = std::move(own.slots[s]);
  }
  return {};
}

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

bool validPitchers(const PitcherAssignmentRecord& p) {
  return p.cpSlot >= kSlotsPerSide && p.cpSlot < kSlots && p.playerSlot >= 0 && p.playerSlot < kSlotsPerSide;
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
  if (std::string e = usedPitcherNamesError(*used, file::usedPitchers); !e.empty())
    return Loaded<SavedMatch>::failure(std::move(e));
  saved.savePointUsedPitchers = std::move(used.value());
  return saved;
}

}  // namespace

std::optional<long> detail::parseOtherCount(std::string_view t) {
  long n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || end != t.data() + t.size() || n < 0) return std::nullopt;
  return n;
}

namespace {

// Reads into files; empty text on success, else the message naming the file.
std::string readMatchStartInto(const DataFolder& folder, GameMode mode, LeagueState state, MatchStartFiles& files) {
  const bool practice = mode == GameMode::practice;
  // The official league's figures all come from the season files, below.
  if (practice)
    for (auto& list : files.figures) list.fill("0");

  const std::string_view lineupFile = practice ? file::practiceLineup : file::lineup;
  if (std::string e = folder.readInto(lineupFile, files.lineup); !e.empty()) return e;
  if (std::string e = lineupNamesError(files.lineup, lineupFile); !e.empty()) return e;

  if (!practice) {
    if (std::string e = readFigures(folder, files.figures); !e.empty()) return e;
    WinLossDrawRecord& record = files.record.emplace();
    if (std::string e = folder.readInto(file::winLossDraw, record); !e.empty()) return e;
    if (!allCounts(record.cells)) return fileMessage(file::winLossDraw, text::fileBadValue);
  }

  const std::string_view pitcherFile = practice ? file::practicePitchers : file::pitchers;
  if (std::string e = folder.readInto(pitcherFile, files.pitchers); !e.empty()) return e;
  if (!validPitchers(files.pitchers)) return fileMessage(pitcherFile, text::fileBadValue);

  if (!practice && state == LeagueState::savedMatch) {
    Loaded<SavedMatch> saved = readSavedMatch(folder);
    if (!saved) return saved.error();
    files.saved = std::move(saved.value());
  }
  return {};
}

}  // namespace

Loaded<MatchStartFiles> readMatchStart(const DataFolder& folder, GameMode mode, LeagueState state) {
  // Filled where it is returned from: the files are a hundred texts and more, and moving
  // them out once more showed in a match's time.
  Loaded<MatchStartFiles> files{std::in_place};
  if (std::string e = readMatchStartInto(folder, mode, state, files.value()); !e.empty())
    files = Loaded<MatchStartFiles>::failure(std::move(e));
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
  if (!validPitchers(*pitchers)) return badFile<PitcherAssignmentRecord>(file::livePitchers);
  Loaded<UsedPitchersRecord> used = folder.read<UsedPitchersRecord>(file::liveUsedPitchers);
  if (!used) return Loaded<PitcherAssignmentRecord>::failure(used.error());
  if (std::string e = usedPitcherNamesError(*used, file::liveUsedPitchers); !e.empty())
    return Loaded<PitcherAssignmentRecord>::failure(std::move(e));

  WriteBatch batch(folder);
  for (int f = 0; f < kFigures; ++f) {
    SeasonTotalsRecord season;
    PlayerTotalsRecord own;
    for (int s = 0; s < kSlots; ++s) season.slots[s] = r.figures[f][s];
    for (int s = 0; s < kSlotsPerSide; ++s) own.slots[s] = r.figures[f][s];
    batch.stage(figureFiles[f].season, season).stage(figureFiles[f].player, own);
  }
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
