#include "league/title.h"

#include "common/texts.h"

namespace dorimba {

TitleRules::TitleRules(const DataFolder& folder, Session& session, Messages& messages, TitleExits& exits)
    : folder_(folder), session_(session), messages_(messages), exits_(exits) {}

void TitleRules::load() {
  state_ = TitleState{};
  readLeagueState();
  session_.nominationCount = 0;
  session_.formationMode = FormationMode::beforeMatch;
  // Only the continue of a saved match sets it again, so every other road starts a new match.
  session_.leagueState = LeagueState::noLeague;
}

void TitleRules::readLeagueState() {
  Loaded<LeagueStateRecord> league = folder_.read<LeagueStateRecord>(file::leagueState);
  state_.leagueStateRead = league.ok();
  state_.leagueStateText = league ? std::to_string(league->state) : "0";
  if (!league) messages_.notice(league.error());
}

void TitleRules::pointerOver(TitleChoice choice) {
  if (choice != TitleChoice::none) state_.lit = choice;
}

void TitleRules::closeRequested() {
  if (state_.closed) return;
  state_.closed = true;
  exits_.endProgram();
}

void TitleRules::clickFirst() {
  if (state_.closed) return;
  // The first click only swaps the captions to the league pair; a second click on the same label
  // then asks about the reset.
  if (state_.firstCaption != text::titleNewLeague) {
    state_.leaguePair = true;
    state_.firstCaption = text::titleNewLeague;
    state_.secondCaption = text::titleContinue;
    return;
  }
  if (messages_.ask(text::askResetLeague, text::titleConfirm)) resetForNewLeague();
}

void TitleRules::resetForNewLeague() {
  WriteBatch batch(folder_);
  batch.stage(file::hits, zeroSeasonTotals())
      .stage(file::playerHits, zeroPlayerTotals())
      .stage(file::atBats, zeroSeasonTotals())
      .stage(file::playerAtBats, zeroPlayerTotals())
      .stage(file::rbi, zeroSeasonTotals())
      .stage(file::playerRbi, zeroPlayerTotals())
      .stage(file::homeRuns, zeroSeasonTotals())
      .stage(file::playerHomeRuns, zeroPlayerTotals())
      .stage(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::noLeague)})
      .stage(file::winLossDraw, zeroWinLossDraw())
      .stage(file::usedPitchers, emptyUsedPitchers())
      .stage(file::previousUsedPitchers, emptyUsedPitchers());
  if (std::string error = batch.commit(); !error.empty()) {
    messages_.notice(error);
    // A reset that failed past its commit point has emptied the league all the same, or will
    // have once the folder is read again, so the choices go by the state as the files now hold it.
    readLeagueState();
    return;
  }
  session_.leagueState = LeagueState::noLeague;
  state_.leagueStateText = "0";
  session_.practiceMode = GameMode::official;
  session_.nominationCount = 0;
  state_.closed = true;
  exits_.openDraft();
}

bool TitleRules::emptySavePointPitchers() {
  if (std::string error = folder_.write(file::usedPitchers, emptyUsedPitchers()); !error.empty()) {
    messages_.notice(error);
    return false;
  }
  return true;
}

void TitleRules::clickSecond() {
  if (state_.closed) return;
  if (state_.secondCaption != text::titleContinue) {
    // A saved official match keeps its used-pitcher lists at the save point: its resume
    // copies them back into the live file. When the league state could not be read, one may
    // be waiting for the player to mend the file, so the lists stay then too.
    const bool mayHoldASavedMatch = !state_.leagueStateRead || state_.leagueStateText == "2";
    if (!mayHoldASavedMatch && !emptySavePointPitchers()) return;
    session_.practiceMode = GameMode::practice;
    state_.closed = true;
    exits_.openFormation();
    return;
  }
  if (state_.leagueStateText == "1") {
    if (!emptySavePointPitchers()) return;
    session_.practiceMode = GameMode::official;
    state_.closed = true;
    exits_.openFormation();
  } else if (state_.leagueStateText == "2") {
    session_.leagueState = LeagueState::savedMatch;
    session_.practiceMode = GameMode::official;
    state_.closed = true;
    exits_.openMatch();
  } else {
    messages_.notice(text::noLeagueData);
  }
}

}  // namespace dorimba
