/*
 * Carries a finished match's result through its frames, each left by its own OK, until askQuit
 * hands over to the title or ends the program. Every OK first checks finished_ and sheet_.front,
 * so a click meant for another frame does nothing. Saves are staged in one WriteBatch, and the
 * session follows only after commit returns an empty error, which lets a failed OK be repeated.
 * okFailed_ carries the outcome of the last OK to closeRequested.
 */
#include "league/result.h"

#include "common/season_figures.h"
#include "common/texts.h"
#include "league/season.h"

namespace dorimba {
ResultRules::ResultRules(ResultSheet sheet, const DataFolder& folder, Session& session, Messages& messages,
                         ResultExits& exits)
    : sheet_(std::move(sheet)), folder_(folder), session_(session), messages_(messages), exits_(exits) {
  // A match's result always comes up in the result frame with every board cell centred.
  sheet_.use = ResultUse::matchResult;
  if (sheet_.front == ResultFrame::none) sheet_.front = ResultFrame::result;
  sheet_.boardCentred = true;
}

bool ResultRules::readUsedPitchers() {
  Loaded<UsedPitchersRecord> used = folder_.read<UsedPitchersRecord>(file::liveUsedPitchers);
  if (!used) {
    messages_.notice(used.error());
    return false;
  }
  sheet_.matchUsedPitchers = *used;
  usedPitchersRead_ = true;
  return true;
}

void ResultRules::load() { readUsedPitchers(); }

void ResultRules::okFailed(std::string_view error) {
  messages_.notice(error);
  okFailed_ = true;
}

bool ResultRules::closeRequested() {
  if (finished_) return true;
  if (!okFailed_) return false;
  // Set before the exit runs, so a close request that arrives during it gets true and does not
  // quit twice.
  finished_ = true;
  exits_.quit();
  return true;
}

void ResultRules::askQuit() {
  finished_ = true;
  if (messages_.ask(text::askQuit, text::titleMatchOver))
    exits_.quit();
  else
    exits_.openTitle();
}

void ResultRules::resultOk() {
  if (finished_ || sheet_.front != ResultFrame::result) return;
  if (session_.practice()) {
    askQuit();
    return;
  }
  // The previous match's pitchers come from the live file; without them the save would
  // store a wrong list, so it waits until the file can be read.
  if (!usedPitchersRead_ && !readUsedPitchers()) {
    // readUsedPitchers has already shown its notice, so the flag is set directly; okFailed would
    // show a second one.
    okFailed_ = true;
    return;
  }
  messages_.notice(text::savingLeague);

  WinLossDrawRecord record{{sheet_.recordLine[record_cell::wins], sheet_.recordLine[record_cell::losses],
                            sheet_.recordLine[record_cell::draws]}};
  WriteBatch batch(folder_);
  // The league state goes first, so the continue no longer offers a saved match once the
  // finished one is stored.
  batch.stage(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::betweenMatches)})
      .stage(file::previousUsedPitchers, sheet_.matchUsedPitchers);
  stageSeasonFigures(batch, {sheet_.hits, sheet_.atBats, sheet_.rbi, sheet_.homeRuns});
  batch.stage(file::winLossDraw, record);
  if (std::string error = batch.commit(); !error.empty()) {
    okFailed(error);
    return;
  }
  okFailed_ = false;
  session_.leagueState = LeagueState::betweenMatches;

  // The test reads the record line after the save: 4 wins, 2 losses and 1 draw make 7 and open the
  // season end, while a total of 6 goes straight to the question.
  if (seasonComplete(sheet_)) {
    showSeasonEnd(sheet_);
    return;
  }
  askQuit();
}

void ResultRules::seasonEndOk() {
  if (finished_ || sheet_.front != ResultFrame::seasonEnd) return;
  Loaded<PastSeasonsRecord> table = folder_.read<PastSeasonsRecord>(file::pastSeasons);
  if (!table) {
    okFailed(table.error());
    return;
  }
  okFailed_ = false;
  // The table is read afresh from the file and the entered copy stays in the sheet, so a failed
  // close can be repeated without entering the season twice.
  sheet_.pastSeasons = enterSeason(*table, sheet_);
  sheet_.front = ResultFrame::pastSeasons;
}

void ResultRules::seasonCloseOk() {
  if (finished_ || sheet_.front != ResultFrame::pastSeasons) return;
  WriteBatch batch(folder_);
  batch.stage(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::noLeague)})
      .stage(file::hits, zeroSeasonTotals())
      .stage(file::atBats, zeroSeasonTotals())
      .stage(file::rbi, zeroSeasonTotals())
      .stage(file::homeRuns, zeroSeasonTotals())
      .stage(file::winLossDraw, zeroWinLossDraw())
      .stage(file::pastSeasons, sheet_.pastSeasons);
  if (std::string error = batch.commit(); !error.empty()) {
    okFailed(error);
    return;
  }
  okFailed_ = false;
  session_.leagueState = LeagueState::noLeague;
  // Cleared only after the commit, so a failed close keeps the figures in the sheet; the averages
  // and leader marks are left alone.
  for (auto* column : {&sheet_.hits, &sheet_.atBats, &sheet_.rbi, &sheet_.homeRuns}) column->fill("0");
  for (int c : {record_cell::wins, record_cell::losses, record_cell::draws}) sheet_.recordLine[c] = "0";
  askQuit();
}

}  // namespace dorimba
