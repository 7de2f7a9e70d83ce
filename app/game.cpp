#include "app/game.h"

#include <QCoreApplication>
#include <QTimer>

#include "common/ui/windows.h"
#include "draft/ui/draft_window.h"
#include "league/leaders.h"
#include "league/ui/records_views.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"

namespace dorimba::ui {
namespace {

// exit(), not quit(): quit() first asks every window to close, and a window whose close box
// itself ends the program (the match's) would ask again for ever. Posted, so that a start that
// fails before the application runs still ends it with its status.
void exitApplication(int status) {
  QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
}

}  // namespace

Game::Game(DataFolder folder)
    : folder_(std::move(folder)),
      ownRandom_(std::make_unique<SystemRandom>()),
      ownClock_(std::make_unique<SteadyClock>()),
      ownMessages_(std::make_unique<QtMessages>()),
      random_(*ownRandom_),
      clock_(*ownClock_),
      messages_(*ownMessages_),
      matchViews_(folder_, messages_),
      pitcherChanges_(session_, folder_, random_, clock_, messages_, *this, this) {
  onEnd = exitApplication;
}

Game::Game(DataFolder folder, RandomSource& random, Clock& clock, Messages& messages)
    : folder_(std::move(folder)),
      random_(random),
      clock_(clock),
      messages_(messages),
      matchViews_(folder_, messages_),
      pitcherChanges_(session_, folder_, random_, clock_, messages_, *this, this) {
  onEnd = exitApplication;
}

// The folder is the game's alone before anything in it is touched, an action a crash cut
// short is finished before anything is read, and the files the title reads first are there;
// any of these failing ends the program with its notice, and with a status that tells a
// script it did not run.
void Game::start() {
  std::string error = lock_.take(folder_);
  if (error.empty()) error = folder_.recover(lock_.hold());
  if (error.empty()) error = folder_.ensureStartingFiles();
  if (!error.empty()) {
    messages_.notice(error);
    if (onEnd) onEnd(1);
    return;
  }
  openTitle();
}

void Game::openTitle() {
  auto* title = new TitleWindow(folder_, session_, messages_, *this);
  showThenUnload(title, nullptr);
  centreOnScreen(title);
}

void Game::openDraft() {
  auto* draft = new DraftWindow(session_, folder_, random_, messages_, *this);
  showThenUnload(draft, nullptr);
  centreOnScreen(draft);
}

void Game::openFormation() {
  FormationWindow* formation =
      openFormationBeforeMatch(session_, folder_, random_, clock_, messages_, *this, this, nullptr);
  centreOnScreen(formation);
}

// A new match after the formation window's OK, or the saved one from the title's continue
// choice. When its files cannot be read (the notice names the file) the road goes back to the
// title, so the program always has a window.
void Game::openMatch() {
  auto* match = new MatchWindow(
      {session_, folder_, random_, messages_, clock_, faces_, pitcherChanges_, &matchViews_, *this, taitoruhantei});
  if (!match->load()) {
    delete match;
    openTitle();
    return;
  }
  showThenUnload(match, nullptr);
  centreOnScreen(match);
}

// The match's hand-off: the result window, shown not modal.
void Game::showResult(const ResultSheet& result) {
  auto* window = new ResultWindow(result, folder_, session_, messages_, *this);
  showThenUnload(window, nullptr);
  centreOnScreen(window);
}

void Game::showPastSeasons() { openPastSeasons(); }

void Game::openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) {
  QtRecordsViews(folder_, messages_, nullptr).showFormationFigures(playerTeamBox, cpTeamBox);
}

void Game::openPastSeasons() { QtRecordsViews(folder_, messages_, nullptr).showPastSeasons(); }

// Ends the program at once; a window that asks for it goes with the application.
void Game::endProgram() {
  if (onEnd) onEnd(0);
}
void Game::quit() { endProgram(); }

}  // namespace dorimba::ui
