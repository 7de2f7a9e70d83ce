/*
 * Closes a season from what the sheet already holds: the record line decides the winner, and the
 * yellow marks pick the leaders. showSeasonEnd must run before enterSeason, because enterSeason
 * takes the leaders' names and teams from the season-end cells that showSeasonEnd fills.
 * Scoreboard cells 22 and 23 supply the player's and the CP's team names to both. Neither touches
 * a file; enterSeason works on its own copy of the table and returns it.
 */
#include "league/season.h"

#include "common/texts.h"

namespace dorimba {
namespace {

std::string leaderEntry(const std::string& name, const std::string& team) {
  return name + std::string(text::leaderTeamOpen) + team + std::string(text::leaderTeamClose);
}

// Puts the entry into the first empty cell, or moves the column up and puts it last.
void enterColumn(std::array<std::string, 3>& column, const std::string& entry) {
  for (std::string& cell : column)
    if (cell.empty()) {
      cell = entry;
      return;
    }
  // Moves from the front, so each cell is read before it is overwritten: A, B, C with D entered
  // becomes B, C, D.
  column[0] = column[1];
  column[1] = column[2];
  column[2] = entry;
}

}  // namespace

bool seasonComplete(const ResultSheet& sheet) {
  const auto& line = sheet.recordLine;
  return figureValue(line[record_cell::wins]) + figureValue(line[record_cell::losses]) +
             figureValue(line[record_cell::draws]) >=
         kSeasonLength;
}

void showSeasonEnd(ResultSheet& sheet) {
  sheet.front = ResultFrame::seasonEnd;
  SeasonEndCells& end = sheet.seasonEnd;
  const long long wins = figureValue(sheet.recordLine[record_cell::wins]);
  const long long losses = figureValue(sheet.recordLine[record_cell::losses]);
  if (wins > losses) {
    end.championText = std::string(text::championPlayerPrefix) + sheet.board[22] + std::string(text::championSuffix);
    end.championPicture = ChampionPicture::trophy;
  } else if (losses > wins) {
    end.championText = std::string(text::championCpPrefix) + sheet.board[23] + std::string(text::championSuffix);
    end.championPicture = ChampionPicture::cpKneeling;
  } else {
    end.championText = std::string(text::bothChampions);
    end.championPicture = ChampionPicture::handshake;
  }

  // Each marked slot overwrites the one before, which is why the last tied slot is named: with
  // slots 2 and 11 marked, 11 stays. Slots from kSlotsPerSide up are the CP's, so their index into
  // cpNames starts again at 0.
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool player = slot < kSlotsPerSide;
    const std::string& name = player ? sheet.playerNames[slot] : sheet.cpNames[slot - kSlotsPerSide];
    const std::string& team = player ? sheet.board[22] : sheet.board[23];
    if (sheet.averageYellow[slot]) {
      end.leaderCells[leader_cell::battingFigure] = sheet.averages[slot];
      end.battingChampionName = name;
      end.leaderCells[leader_cell::battingTeam] = team;
    }
    if (sheet.rbiYellow[slot]) {
      end.leaderCells[leader_cell::rbiFigure] = sheet.rbi[slot];
      end.rbiLeaderName = name;
      end.leaderCells[leader_cell::rbiTeam] = team;
    }
    if (sheet.homeRunYellow[slot]) {
      end.leaderCells[leader_cell::homeRunFigure] = sheet.homeRuns[slot];
      end.homeRunLeaderName = name;
      end.leaderCells[leader_cell::homeRunTeam] = team;
    }
  }
}

PastSeasonsRecord enterSeason(PastSeasonsRecord table, const ResultSheet& sheet) {
  const long long wins = figureValue(sheet.recordLine[record_cell::wins]);
  const long long losses = figureValue(sheet.recordLine[record_cell::losses]);
  std::string side, team;
  if (losses < wins) {
    side = text::pastWinnerYou;
    team = sheet.board[22];
  } else if (losses > wins) {
    side = text::pastWinnerCp;
    team = sheet.board[23];
  } else {
    side = text::pastWinnerBoth;
  }

  // A row is free when its winner side is empty; the team cannot tell, since a season both sides
  // won can leave it empty too.
  int freeRow = -1;
  for (int row = 0; row < 3 && freeRow < 0; ++row)
    if (table.winnerSides[row].empty()) freeRow = row;
  if (freeRow >= 0) {
    // The row keeps the season number it already has; only a full table gets a new one.
    table.winnerSides[freeRow] = side;
    // Both teams winning leaves the team cell as it was; a free row's is empty.
    if (side != text::pastWinnerBoth) table.winnerTeams[freeRow] = team;
  } else {
    // A full table numbered 3, 4, 5 becomes 4, 5, 6, and the season in row 0 drops out.
    const long nextNumber = addToCount(static_cast<long>(figureValue(table.seasonNumbers[2])), 1);
    for (int row = 0; row < 2; ++row) {
      table.seasonNumbers[row] = table.seasonNumbers[row + 1];
      table.winnerSides[row] = table.winnerSides[row + 1];
      table.winnerTeams[row] = table.winnerTeams[row + 1];
    }
    table.seasonNumbers[2] = std::to_string(nextNumber);
    table.winnerSides[2] = side;
    // After a tie the team is still empty, and writing it here clears the name left over from the
    // row that moved up.
    table.winnerTeams[2] = team;
  }

  const SeasonEndCells& end = sheet.seasonEnd;
  // A column without a leader enters the no-leader text with an empty team, so the season still
  // takes up a cell there.
  enterColumn(table.battingChampions, leaderEntry(end.battingChampionName, end.leaderCells[leader_cell::battingTeam]));
  enterColumn(table.rbiLeaders, leaderEntry(end.rbiLeaderName, end.leaderCells[leader_cell::rbiTeam]));
  enterColumn(table.homeRunLeaders, leaderEntry(end.homeRunLeaderName, end.leaderCells[leader_cell::homeRunTeam]));
  return table;
}

}  // namespace dorimba
