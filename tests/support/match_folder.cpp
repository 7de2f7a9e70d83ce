/*
 * A test's data folder is filled with the records a match starts from, and single files can be
 * replaced, removed or listed. writeNewMatchFiles() takes the starters' names from the current
 * lineup, so a changed line-up must be in place before the call. Errors from writing those records
 * become exceptions.
 */
#include "tests/support/match_folder.h"

#include <algorithm>
#include <stdexcept>

#include "common/record.h"
#include "common/records.h"
#include "common/roster.h"

namespace dorimba::testing {
namespace {

void check(const std::string& error) {
  if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace

// temp_ is declared before folder_, so the path exists when folder_ takes it.
MatchFolder::MatchFolder() : folder_(temp_.path()) {}

void MatchFolder::putText(std::string_view fileName, std::string_view utf8) const {
  const std::optional<std::string> bytes = toCp932(utf8);
  if (!bytes) throw std::runtime_error("not storable in code page 932");
  put(fileName, *bytes);
}

void MatchFolder::remove(std::string_view fileName) const {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove(path() / std::string(fileName), ignored);
}

std::vector<std::string> MatchFolder::fileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path()))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so sorting gives tests a list they can compare.
  std::sort(names.begin(), names.end());
  return names;
}

LineupRecord MatchFolder::defaultLineup() {
  LineupRecord lineup;
  lineup.playerTeam = "ＹＯＵＲ　ＴＥＡＭ";
  lineup.cpTeam = "ＣＰ’Ｓ ＴＥＡＭ";
  for (int i = 0; i < kSlotsPerSide; ++i) {
    lineup.player[i] = std::string(characterRoster[i]);
    lineup.cp[i] = std::string(characterRoster[i + kSlotsPerSide]);
  }
  return lineup;
}

void MatchFolder::writeNewMatchFiles(GameMode mode, int cpSlot, int playerSlot) {
  const PitcherAssignmentRecord pitchers{cpSlot, playerSlot};
  UsedPitchersRecord used;
  used.player[0] = lineup.player[playerSlot];
  // cpSlot runs from 9 to 17: slot 12 is lineup.cp[3]. Both starters count as used from the
  // beginning.
  used.cp[0] = lineup.cp[cpSlot - kSlotsPerSide];
  if (mode == GameMode::practice) {
    check(folder_.write(file::practiceLineup, lineup));
    check(folder_.write(file::practicePitchers, pitchers));
    check(folder_.write(file::practiceUsedPitchers, used));
    // Practice stops here, so the season files stay untouched.
    return;
  }
  check(folder_.write(file::lineup, lineup));
  for (std::string_view f : {file::hits, file::atBats, file::rbi, file::homeRuns})
    check(folder_.write(f, zeroSeasonTotals()));
  for (std::string_view f : {file::playerHits, file::playerAtBats, file::playerRbi, file::playerHomeRuns})
    check(folder_.write(f, zeroPlayerTotals()));
  check(folder_.write(file::winLossDraw, zeroWinLossDraw()));
  // The save-point and live pitcher files start out equal.
  check(folder_.write(file::pitchers, pitchers));
  check(folder_.write(file::livePitchers, pitchers));
  check(folder_.write(file::usedPitchers, used));
  check(folder_.write(file::liveUsedPitchers, used));
  check(folder_.write(file::leagueState, LeagueStateRecord{1}));
}

}  // namespace dorimba::testing
