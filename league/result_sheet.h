#pragma once
// What the result window shows: its three frames' cells as texts, the leader marks of the
// figure columns, and which frame and buttons are up. The game-over hand-off and the records
// views fill it; the result window shows it, and its rules (league/result.h) act on it.
// A default-built sheet is the window as freshly loaded: every use starts from one.

#include <array>
#include <string>
#include <string_view>

#include "common/records.h"
#include "common/roster.h"
#include "common/texts.h"

namespace dorimba {

// The frame in front; the frames are of one size and each covers the ones beneath it whole.
enum class ResultFrame { none, result, seasonEnd, pastSeasons };

// What the window is loaded for: the result of a match (its OK saves and goes on), or one of
// the read-only views, which close with their own OK.
enum class ResultUse { matchResult, figuresView, pastSeasonsView };

enum class ChampionPicture { trophy, cpKneeling, handshake };

// Cells of the record line.
namespace record_cell {
inline constexpr int team = 0;
inline constexpr int wins = 1;
inline constexpr int losses = 3;
inline constexpr int draws = 5;
}  // namespace record_cell

// Cells of the season-end frame's leader rows (one array in the window).
namespace leader_cell {
inline constexpr int battingCaption = 0;
inline constexpr int rbiCaption = 1;
inline constexpr int homeRunCaption = 2;
inline constexpr int battingTeam = 3;
inline constexpr int battingFigure = 4;
inline constexpr int rbiFigure = 5;
inline constexpr int homeRunFigure = 6;
inline constexpr int rbiTeam = 7;
inline constexpr int homeRunTeam = 8;
}  // namespace leader_cell

struct SeasonEndCells {
  std::string championText{text::championDesign};
  ChampionPicture championPicture = ChampionPicture::trophy;
  std::string battingChampionName{text::noLeader};
  std::string rbiLeaderName{text::noLeader};
  std::string homeRunLeaderName{text::noLeader};
  std::array<std::string, 9> leaderCells{
      std::string(text::battingChampionCaption), std::string(text::rbiLeaderCaption),
      std::string(text::homeRunLeaderCaption),   std::string(),
      std::string(text::leaderAverageDesign),    std::string(text::leaderCountDesign),
      std::string(text::leaderCountDesign),      std::string(),
      std::string()};
  bool operator==(const SeasonEndCells&) const = default;
};

struct ResultSheet {
  ResultUse use = ResultUse::matchResult;
  std::string windowCaption{text::resultWindowCaption};
  ResultFrame front = ResultFrame::none;

  // ---- The result frame ----
  std::string frameCaption{text::resultFramePractice};  // "公式戦結果" in the official league
  std::string headline;
  bool headlineVisible = true;  // the views hide it
  bool recordLineVisible = false;
  // team + "通算成績", wins, "勝", losses, "負", draws, "分"
  std::array<std::string, 7> recordLine{"", "", std::string(text::recordWins), "",
                                        std::string(text::recordLosses), "", std::string(text::recordDraws)};
  std::array<std::string, 24> board;  // scoreboard cells 0..23
  bool boardCentred = false;          // the hand-off and the match's views centre every cell
  std::array<std::string, kSlotsPerSide> playerNames;
  std::array<std::string, kSlotsPerSide> cpNames;
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns, averages;
  // Leader marks: true while the cell keeps its yellow design colour; the leaders marking only
  // ever turns cells white (false).
  std::array<bool, kSlots> averageYellow{}, rbiYellow{}, homeRunYellow{};
  // The views' OK, which stands over the result OK while a figures view is shown.
  bool viewOkVisible = false;

  // ---- The season-end frame ----
  SeasonEndCells seasonEnd;

  // ---- The past-seasons frame ----
  PastSeasonsRecord pastSeasons{{"1", "2", "3"}, {}, {}, {}, {}, {}};
  bool seasonCloseOkVisible = true;  // the view hides it and shows its own OK in its place

  // Read from the live used-pitcher file when the window is loaded for a match's result.
  UsedPitchersRecord matchUsedPitchers;

  ResultSheet() {
    averageYellow.fill(true);
    rbiYellow.fill(true);
    homeRunYellow.fill(true);
  }
  bool operator==(const ResultSheet&) const = default;
};

// The whole number a figure text spells (leading decimal digits; 0 for none), as the game
// compares figures by number and never by text.
long long figureValue(std::string_view text);

// Copies the four figure texts of every slot and writes each slot's average text from them.
void setFigures(ResultSheet& sheet, const std::array<std::string, kSlots>& hits,
                const std::array<std::string, kSlots>& atBats, const std::array<std::string, kSlots>& rbi,
                const std::array<std::string, kSlots>& homeRuns);

}  // namespace dorimba
