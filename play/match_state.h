#pragma once
// The state of the match in progress, as plain data. One instance, owned by the match window's
// rules; every rule of play/ and faces/ works on it directly, the window only shows it.
//
// The captions, board cells, figures, runner names and the banner are texts because the save
// writes them, the result window copies them and the rules read the batter and the pitcher from
// the panel captions. What the window shows but the counters do not tell (the lamps between the
// third out and the change of sides, each board cell's colour, the figures as last written) is
// stored here too, never recomputed.
//
// The module-wide variables (game mode, league state, formation mode, both pitchers' slots and
// fatigue, the CP's change count) live in Session.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/roster.h"
#include "common/strategy.h"

namespace dorimba {

// One side's six faces for the current roll; index k is die face k + 1.
struct FaceList {
  std::array<std::string, 6> faces;
  bool visible = false;
  int highlighted = -1;  // the rolled face, drawn in the highlight style; -1 all normal
  bool operator==(const FaceList&) const = default;
};

enum class CellColour { windowText, red, black };

// Cells of the scoreboard.
namespace cell {
inline constexpr int topRowName = 0;
inline constexpr int bottomRowName = 1;
inline constexpr int topInning1 = 2;  // 2..10: the player's runs in innings 1..9
inline constexpr int topTotal = 11;
inline constexpr int bottomInning1 = 12;  // 12..20: the CP's runs in innings 1..9
inline constexpr int bottomNinth = 20;
inline constexpr int bottomTotal = 21;
inline constexpr int playerTeamName = 22;
inline constexpr int cpTeamName = 23;
inline constexpr int playerRoleCaption = 24;
inline constexpr int cpRoleCaption = 25;
inline constexpr int inningCaption = 26;
inline constexpr int count = 27;
}  // namespace cell

// Count lamps: 0, 1 strikes; 2, 3, 4 balls; 5, 6 outs.
inline constexpr int kCountLamps = 7;
inline constexpr int kGaugeBars = 10;
// Every six-face loop (the fills and the face resets) leaves the gauge level here.
inline constexpr int kFaceLoopEnd = 6;
// A base without a runner shows the empty-base picture; portraits are roster positions.
inline constexpr int kEmptyBasePicture = -1;

enum class Base { first = 0, second = 1, third = 2 };

// The batting figures a panel shows for its batter, as last written.
struct Figures {
  std::string average;
  std::string rbi;
  std::string homeRuns;
  bool operator==(const Figures&) const = default;
};

// The match window's timers as state: each flag is the timer's enabled flag, the roll timer
// counts its frames in dieFace.
struct MatchTimers {
  bool intro = false;
  bool roll = false;
  bool pause = false;
  bool sideChange = false;
  bool gauge = false;  // the gauge runs while this is on
  bool gameOver = false;
  bool operator==(const MatchTimers&) const = default;
};

struct MatchState {
  // ---- Where the match stands ----
  int halfInning = 0;  // 1..18: odd the top (the player bats), even the bottom
  int rollPhase = 0;   // 0 the pitcher's roll comes next, 1 the batter's
  int dieFace = 0;     // animation frame 0..4, then the rolled face 0..5
  int requestedFace = 0;
  int gaugeLevel = 0;    // 0..9, the bar the gauge lights next
  int cpGaugeLevel = 0;  // 0..9, the CP batter's hidden level
  int faceScanIndex = 0;
  int faceDraw = 0;  // the last draw of a six-face fill
  int outCount = 0;
  int strikeCount = 0;
  int ballCount = 0;
  int playerBattingSlot = 0;  // 0..8
  int cpBattingSlot = 0;      // 0..8; its figures are at cpBattingSlot + 9
  int halfInningRuns = 0;
  int runnerOnFirst = 0;
  int runnerOnSecond = 0;
  int runnerOnThird = 0;
  BattingStrategy battingStrategy = BattingStrategy::none;
  FieldingStrategy fieldingStrategy = FieldingStrategy::none;

  // ---- Texts that are also data ----
  std::array<std::string, cell::count> scoreboard;
  std::array<CellColour, cell::count> scoreboardColours{};
  std::array<std::string, kSlotsPerSide> playerLineup;
  std::array<std::string, kSlotsPerSide> cpLineup;
  // Decimal texts by 18-slot index: 0..8 the player's order, 9..17 the CP's.
  std::array<std::string, kSlots> hitsBySlot;
  std::array<std::string, kSlots> atBatsBySlot;
  std::array<std::string, kSlots> rbiBySlot;
  std::array<std::string, kSlots> homeRunsBySlot;
  std::array<std::string, 3> leagueRecord;  // wins, losses, draws (official league)
  std::string playerPanel;  // the player's batter (top halves) or pitcher (bottom halves)
  std::string cpPanel;      // the CP's pitcher (top halves) or batter (bottom halves)
  std::string playerCondition;  // the pitcher's condition word, or the RBI caption while batting
  std::string cpCondition;
  Figures playerFigures;
  Figures cpFigures;
  bool playerFiguresVisible = false;  // the figure captions and the figures
  bool cpFiguresVisible = false;
  FaceList playerFaces;
  FaceList cpFaces;
  std::string banner;
  bool bannerVisible = false;
  std::string endBanner;  // the game-over banner's caption
  std::array<std::string, 3> runnerNames;  // first, second, third; "" on an empty base
  std::array<int, 3> runnerPictures{kEmptyBasePicture, kEmptyBasePicture, kEmptyBasePicture};
  int playerPortrait = kEmptyBasePicture;  // the panels' portraits, roster positions
  int cpPortrait = kEmptyBasePicture;
  std::array<bool, kCountLamps> countLamps{};
  std::string playerPitcherSlotText;
  std::string cpPitcherSlotText;

  // ---- What the window shows and hides ----
  bool battingPanelVisible = false;
  bool fieldingPanelVisible = false;
  bool rollBoxVisible = false;
  bool rolledDieVisible = false;
  bool gaugeBoxVisible = false;
  bool requestPadVisible = false;
  std::array<bool, kGaugeBars> gaugeBars{};  // bar 0 at the bottom; true when lit
  bool saveItemEnabled = false;
  // Which strategy buttons show their lit picture (the pointer rollovers set them): batting
  // 慎重に, 積極的に, バント, 盗 塁; fielding 積極的に, 体力温存, 走者警戒, 投手交代.
  std::array<bool, 4> battingButtonsLit{};
  std::array<bool, 4> fieldingButtonsLit{};

  // ---- Timers and their stamps (milliseconds of the game's Clock) ----
  MatchTimers timers;
  std::int64_t stepStartTime = 0;
  std::int64_t clockTime = 0;

  // A CP pitcher change that the stamina check has asked for and that is not applied yet.
  bool cpPitcherChangePending = false;

  bool operator==(const MatchState&) const = default;
};

// ---- Small readers every rule shares ----

constexpr bool isTopHalf(const MatchState& s) { return s.halfInning % 2 == 1; }
inline int& runnerFlag(MatchState& s, Base b) {
  return b == Base::first ? s.runnerOnFirst : b == Base::second ? s.runnerOnSecond : s.runnerOnThird;
}
inline int runnerFlag(const MatchState& s, Base b) {
  return b == Base::first ? s.runnerOnFirst : b == Base::second ? s.runnerOnSecond : s.runnerOnThird;
}
inline bool anyRunner(const MatchState& s) {
  return s.runnerOnFirst == 1 || s.runnerOnSecond == 1 || s.runnerOnThird == 1;
}
// Base b left empty: flag 0, no name, the empty-base picture, all three together.
inline void clearBase(MatchState& s, Base b) {
  runnerFlag(s, b) = 0;
  s.runnerNames[static_cast<int>(b)].clear();
  s.runnerPictures[static_cast<int>(b)] = kEmptyBasePicture;
}
// The lamps that show a count: strikes 1, 2; balls 1, 2, 3; outs 1, 2.
constexpr std::array<bool, kCountLamps> countLampsFor(const MatchState& s) {
  return {s.strikeCount >= 1, s.strikeCount >= 2, s.ballCount >= 1, s.ballCount >= 2,
          s.ballCount >= 3,   s.outCount >= 1,    s.outCount >= 2};
}
// The sum of a board row's nine inning cells (cell::topInning1 or cell::bottomInning1).
int boardRowTotal(const MatchState& s, int firstInningCell);
// "101" = runners on first and third.
std::string baseStateText(const MatchState& s);

// The batting side's six faces, panel caption and portrait; the fielding side's likewise.
inline FaceList& battingFaces(MatchState& s) { return isTopHalf(s) ? s.playerFaces : s.cpFaces; }
inline FaceList& fieldingFaces(MatchState& s) { return isTopHalf(s) ? s.cpFaces : s.playerFaces; }
inline const std::string& batterName(const MatchState& s) { return isTopHalf(s) ? s.playerPanel : s.cpPanel; }
inline const std::string& pitcherName(const MatchState& s) { return isTopHalf(s) ? s.cpPanel : s.playerPanel; }
// The 18-slot index of the batter at the plate (or, after the order advanced, the next one).
inline int batterFigureSlot(const MatchState& s) {
  return isTopHalf(s) ? s.playerBattingSlot : cpSlot(s.cpBattingSlot);
}

// The invariants that hold between any two steps of a rule: ranges of the counters, a free
// base without name or picture, an occupied one with a roster name and its portrait, totals
// equal to the sums of their rows, lamps showing the count, hits never above at-bats.
// Writes the first broken one into *why when given.
bool isConsistent(const MatchState& s, std::string* why = nullptr);

// The sum of a board row's inning cells: each cell's leading number, 0 for an empty text or "×".
int cellRuns(std::string_view cellText);

}  // namespace dorimba
