/*
 * Fills ResultSheets for the read-only views, from a running match or from the data files. The
 * match views share figuresView, and the official one adds the season's record. The file views
 * return a failure at the first file that cannot be read, so a half-filled sheet never reaches the
 * caller.
 */
#include "league/views.h"

#include "common/season_figures.h"
#include "common/texts.h"
#include "league/leaders.h"

namespace dorimba {
namespace {

// Copies the 24 board cells and both line-ups, and hands the per-slot hits, at-bats, RBI and home
// runs to setFigures.
void copyFromMatch(ResultSheet& sheet, const MatchState& match) {
  sheet.front = ResultFrame::result;
  for (int c = 0; c < 24; ++c) sheet.board[c] = match.scoreboard[c];
  sheet.boardCentred = true;
  sheet.playerNames = match.playerLineup;
  sheet.cpNames = match.cpLineup;
  setFigures(sheet, match.hitsBySlot, match.atBatsBySlot, match.rbiBySlot, match.homeRunsBySlot);
}

// Also switches the record line on; a view that skips this call, such as the practice one, leaves
// its visibility at the sheet's default. `record` is ordered wins, losses, draws.
void setRecord(ResultSheet& sheet, const std::string& team, const std::array<std::string, 3>& record) {
  sheet.recordLineVisible = true;
  sheet.recordLine[record_cell::team] = team + std::string(text::recordLineSuffix);
  sheet.recordLine[record_cell::wins] = record[0];
  sheet.recordLine[record_cell::losses] = record[1];
  sheet.recordLine[record_cell::draws] = record[2];
}

ResultSheet figuresView(const MatchState& match, std::string_view caption) {
  ResultSheet sheet;
  sheet.use = ResultUse::figuresView;
  sheet.windowCaption = caption;
  sheet.frameCaption = caption;
  copyFromMatch(sheet, match);
  sheet.headlineVisible = false;
  sheet.viewOkVisible = true;
  // Works on the sheet alone, so the figures must be in it before this call.
  taitoruhantei(sheet);
  return sheet;
}

}  // namespace

ResultSheet officialFiguresView(const MatchState& match) {
  ResultSheet sheet = figuresView(match, text::officialFiguresCaption);
  setRecord(sheet, match.scoreboard[cell::playerTeamName], match.leagueRecord);
  return sheet;
}

ResultSheet practiceFiguresView(const MatchState& match) { return figuresView(match, text::practiceFiguresCaption); }

Loaded<ResultSheet> formationFiguresView(const DataFolder& folder, std::string_view playerTeamBox,
                                         std::string_view cpTeamBox) {
  ResultSheet sheet;
  sheet.use = ResultUse::figuresView;
  sheet.windowCaption = text::officialFiguresCaption;
  sheet.frameCaption = text::officialFiguresCaption;
  sheet.front = ResultFrame::result;
  sheet.headlineVisible = false;
  sheet.viewOkVisible = true;
  // Just the two names are set from the boxes; the line score between them keeps what a new sheet
  // holds.
  sheet.board[0] = playerTeamBox;
  sheet.board[1] = cpTeamBox;

  Loaded<LineupRecord> lineup = folder.read<LineupRecord>(file::lineup);
  if (!lineup) return Loaded<ResultSheet>::failure(lineup.error());
  // The headings above the line-ups come from the file, unlike cells 0 and 1, so the two pairs can
  // differ when the boxes do.
  sheet.board[22] = lineup->playerTeam;
  sheet.playerNames = lineup->player;
  sheet.board[23] = lineup->cpTeam;
  sheet.cpNames = lineup->cp;

  // As the match's start-up reads them, so every name stands beside his own figures after an
  // order swap.
  Loaded<FigureTable> figures = readSeasonFigures(folder);
  if (!figures) return Loaded<ResultSheet>::failure(figures.error());
  setFigures(sheet, (*figures)[hitsFigure], (*figures)[atBatsFigure], (*figures)[rbiFigure],
             (*figures)[homeRunsFigure]);
  taitoruhantei(sheet);

  Loaded<WinLossDrawRecord> record = folder.read<WinLossDrawRecord>(file::winLossDraw);
  if (!record) return Loaded<ResultSheet>::failure(record.error());
  // The record line is named after the player's box, not after the team in the line-up file.
  setRecord(sheet, std::string(playerTeamBox), record->cells);
  return sheet;
}

Loaded<ResultSheet> pastSeasonsView(const DataFolder& folder) {
  Loaded<PastSeasonsRecord> table = folder.read<PastSeasonsRecord>(file::pastSeasons);
  if (!table) return Loaded<ResultSheet>::failure(table.error());
  ResultSheet sheet;
  sheet.use = ResultUse::pastSeasonsView;
  sheet.front = ResultFrame::pastSeasons;
  // Makes the result window show command4_, which just unloads, in place of the button that closes
  // the season.
  sheet.seasonCloseOkVisible = false;
  sheet.pastSeasons = *table;
  return sheet;
}

}  // namespace dorimba
