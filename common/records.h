#pragma once
// The typed records of the data files and the files that hold them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/record.h"

namespace dorimba {

namespace file {
inline constexpr std::string_view leagueState = "detakaku.dzm";
inline constexpr std::string_view lineup = "hensei.dzm";
inline constexpr std::string_view practiceLineup = "rhensei.dzm";
inline constexpr std::string_view pitchers = "pitya.dzm";          // save point
inline constexpr std::string_view livePitchers = "dpitya.dzm";     // during an official match
inline constexpr std::string_view practicePitchers = "rpitya.dzm";
inline constexpr std::string_view usedPitchers = "pyouin.dzm";     // save point
inline constexpr std::string_view liveUsedPitchers = "dpyouin.dzm";
inline constexpr std::string_view previousUsedPitchers = "ppyouin.dzm";
inline constexpr std::string_view practiceUsedPitchers = "rpyouin.dzm";
inline constexpr std::string_view hits = "anda.dzm";
inline constexpr std::string_view atBats = "dasu.dzm";
inline constexpr std::string_view rbi = "daten.dzm";
inline constexpr std::string_view homeRuns = "honrui.dzm";
inline constexpr std::string_view playerHits = "janda.dzm";
inline constexpr std::string_view playerAtBats = "jdasu.dzm";
inline constexpr std::string_view playerRbi = "jdaten.dzm";
inline constexpr std::string_view playerHomeRuns = "jhonrui.dzm";
inline constexpr std::string_view winLossDraw = "seiseki.dzm";
inline constexpr std::string_view pastSeasons = "kako.dzm";
inline constexpr std::string_view lineScore = "ten.dzm";
inline constexpr std::string_view situation = "sonohoka.dzm";
inline constexpr std::string_view bases = "rui.dzm";
}  // namespace file

// Every data file of the game: the only files its commits ever replace.
inline constexpr std::array dataFiles = {
    file::leagueState, file::lineup, file::practiceLineup, file::pitchers, file::livePitchers,
    file::practicePitchers, file::usedPitchers, file::liveUsedPitchers, file::previousUsedPitchers,
    file::practiceUsedPitchers, file::hits, file::atBats, file::rbi, file::homeRuns, file::playerHits,
    file::playerAtBats, file::playerRbi, file::playerHomeRuns, file::winLossDraw, file::pastSeasons,
    file::lineScore, file::situation, file::bases};

enum class LeagueState { noLeague = 0, betweenMatches = 1, savedMatch = 2 };

// Each record type knows its field count and how it maps to fields. Reading a record checks
// the count and the kind of every field, then what the rules take from it (roster names,
// pitcher slots, counts), so every window that reads a file refuses the same files with the
// same notice; the error names the file.
struct LeagueStateRecord {
  long state = 0;  // kept as read: the title acts on 1 and 2 and treats anything else as no league
  bool operator==(const LeagueStateRecord&) const = default;
};

// Nine different roster names on each side; the team names are free texts.
struct LineupRecord {
  std::string playerTeam;
  std::array<std::string, 9> player;
  std::string cpTeam;
  std::array<std::string, 9> cp;
  bool operator==(const LineupRecord&) const = default;
};

// Each side's pitcher a slot of its side, else text::pitcherSlotOutOfRange.
struct PitcherAssignmentRecord {
  long cpSlot = 9;      // 9..17
  long playerSlot = 0;  // 0..8
  bool operator==(const PitcherAssignmentRecord&) const = default;
};

// Each place a roster name or free. Neither side nor repeats are checked: the list may hold
// the previous match's pitchers, some of whom changed sides at a draft since.
struct UsedPitchersRecord {
  std::array<std::string, 4> player;  // starter, then relievers; empty = free
  std::array<std::string, 4> cp;
  bool operator==(const UsedPitchersRecord&) const = default;
};

// Qt defines `slots` as a macro; keep it out of the member names below so this header also
// compiles in window code. Window code reaches the member through bySlot().
#pragma push_macro("slots")
#undef slots

// One of the four season totals (hits, at-bats, runs batted in, home runs) for slots 0..17.
// Every cell of the totals and of the win-loss-draw record is a count (parseCount).
struct SeasonTotalsRecord {
  std::array<std::string, 18> slots;
  std::array<std::string, 18>& bySlot() { return slots; }
  const std::array<std::string, 18>& bySlot() const { return slots; }
  bool operator==(const SeasonTotalsRecord&) const = default;
};

// The player's nine of one season total, in the current batting order.
struct PlayerTotalsRecord {
  std::array<std::string, 9> slots;
  std::array<std::string, 9>& bySlot() { return slots; }
  const std::array<std::string, 9>& bySlot() const { return slots; }
  bool operator==(const PlayerTotalsRecord&) const = default;
};

#pragma pop_macro("slots")

struct WinLossDrawRecord {
  std::array<std::string, 3> cells;  // wins, losses, draws
  bool operator==(const WinLossDrawRecord&) const = default;
};

// Three rows, oldest first, stored column by column. The season numbers are counts, as the
// next season's number follows the last; the other cells are free texts.
struct PastSeasonsRecord {
  std::array<std::string, 3> seasonNumbers;
  std::array<std::string, 3> winnerSides;  // "ＹＯＵ", "ＣＰ", "両チーム優勝", empty for a free row
  std::array<std::string, 3> winnerTeams;
  std::array<std::string, 3> battingChampions;
  std::array<std::string, 3> rbiLeaders;
  std::array<std::string, 3> homeRunLeaders;
  bool operator==(const PastSeasonsRecord&) const = default;
};

struct LineScoreRecord {
  std::array<std::string, 20> cells;  // player's innings 1..9 and total, then the CP's
  bool operator==(const LineScoreRecord&) const = default;
};

struct SituationRecord {
  std::array<std::string, 16> fields;  // in the order of the saved situation
  bool operator==(const SituationRecord&) const = default;
};

struct BaseStateRecord {
  std::array<std::string, 6> fields;  // first, second, third occupied ("0"/"1"), then names on third, second, first
  bool operator==(const BaseStateRecord&) const = default;
};

// Field conversion for each record type (declared for every type above).
template <class R> Fields toFields(const R& record);
template <class R> Loaded<R> fromFields(const Fields& fields, std::string_view fileName);

#define DORIMBA_RECORD_FIELDS(R)                 \
  template <> Fields toFields<R>(const R& record); \
  template <> Loaded<R> fromFields<R>(const Fields& fields, std::string_view fileName);
DORIMBA_RECORD_FIELDS(LeagueStateRecord)
DORIMBA_RECORD_FIELDS(LineupRecord)
DORIMBA_RECORD_FIELDS(PitcherAssignmentRecord)
DORIMBA_RECORD_FIELDS(UsedPitchersRecord)
DORIMBA_RECORD_FIELDS(SeasonTotalsRecord)
DORIMBA_RECORD_FIELDS(PlayerTotalsRecord)
DORIMBA_RECORD_FIELDS(WinLossDrawRecord)
DORIMBA_RECORD_FIELDS(PastSeasonsRecord)
DORIMBA_RECORD_FIELDS(LineScoreRecord)
DORIMBA_RECORD_FIELDS(SituationRecord)
DORIMBA_RECORD_FIELDS(BaseStateRecord)
#undef DORIMBA_RECORD_FIELDS

// The largest count the files hold: nine digits, the most the readers take. A total that
// would pass it stays there instead, so every total the game writes it reads back. No player
// comes near it: the totals start again each season, and a season number grows by one.
inline constexpr long kMaxCount = 999'999'999;
// count + more for a count of 0..kMaxCount, stopping at kMaxCount.
constexpr long addToCount(long count, long more) { return more >= kMaxCount - count ? kMaxCount : count + more; }
// A count's text as the files hold it: a whole number of 0..kMaxCount in no more characters
// than kMaxCount has digits ("0", "12", "007", and "-0" as 0); nullopt for anything else.
std::optional<long> parseCount(std::string_view text);

// Starting contents of the files a first start reads before anything writes them.
LeagueStateRecord initialLeagueState();
PastSeasonsRecord initialPastSeasons();
UsedPitchersRecord emptyUsedPitchers();
SeasonTotalsRecord zeroSeasonTotals();
PlayerTotalsRecord zeroPlayerTotals();
WinLossDrawRecord zeroWinLossDraw();

}  // namespace dorimba
