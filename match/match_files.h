#pragma once
// The data files of a match: what the window reads when it opens (a new match in either mode,
// or the restore of a saved official match) and what the save writes. Every file is read
// before anything is written, so a missing or malformed file leaves the folder untouched.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/records.h"
#include "common/season_figures.h"
#include "common/session.h"

namespace dorimba {

// The saved match as the restore takes it: numbers converted, captions and cells as stored.
struct SavedMatch {
  std::array<std::string, 20> lineScore;  // board cells 2..21
  int halfInning = 1;
  int rollPhase = 0;
  int outCount = 0;
  int strikeCount = 0;
  int ballCount = 0;
  int playerBattingSlot = 0;
  int cpBattingSlot = 0;
  std::string playerRoleCaption, cpRoleCaption;
  std::string playerPanelCaption, cpPanelCaption;
  std::string inningCaption;
  int playerPitcherFatigue = 0;
  int cpPitcherFatigue = 0;
  int halfInningRuns = 0;
  int cpPitcherChangeCount = 0;
  std::array<int, 3> baseFlags{};            // first, second, third
  std::array<std::string, 3> runnerNames;    // first, second, third
  UsedPitchersRecord savePointUsedPitchers;  // pyouin.dzm, copied to the live file
};

// Everything the match window's load reads.
struct MatchStartFiles {
  LineupRecord lineup;
  PitcherAssignmentRecord pitchers;
  FigureTable figures;                      // official: the season files; practice: all "0"
  std::optional<WinLossDrawRecord> record;  // official league only
  std::optional<SavedMatch> saved;          // official league in savedMatch only
};

// Reads the files of the mode in the order the load reads them; a failure names the file.
Loaded<MatchStartFiles> readMatchStart(const DataFolder& folder, GameMode mode, LeagueState state);

// The restore's copy of the save-point pitcher files over the live ones (dpitya, then dpyouin).
// Empty text on success, else the message naming the file.
std::string copySavePointPitchers(const DataFolder& folder, const PitcherAssignmentRecord& pitchers,
                                  const UsedPitchersRecord& used);

// The records a save writes from the match, built by the match machine.
struct SaveRecords {
  FigureTable figures;
  LineScoreRecord lineScore;
  SituationRecord situation;
  BaseStateRecord bases;
};

// The save's fourteen files, staged and renamed into place in this order: the four totals
// with their player files, the line score, situation and bases, the league state, then the
// live pitcher files copied to the save point. Reads dpitya.dzm and dpyouin.dzm first; on any
// failure nothing is written. Returns the pitcher assignment it copied, or the message.
Loaded<PitcherAssignmentRecord> writeSave(const DataFolder& folder, const SaveRecords& records);

}  // namespace dorimba
