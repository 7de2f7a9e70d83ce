#pragma once
// The rules of the title window: the league state read at load, the mode choice, the reset
// for a new league, the continue by league state, and the practice match.

#include <string>

#include "common/data_folder.h"
#include "common/messages.h"
#include "common/session.h"
#include "common/texts.h"

namespace dorimba {

// Where the title leads; the title window closes itself after each.
class TitleExits {
 public:
  virtual ~TitleExits() = default;
  virtual void openDraft() = 0;      // a new official league
  virtual void openFormation() = 0;  // before a match
  virtual void openMatch() = 0;      // resumes the saved match
  virtual void endProgram() = 0;     // the end of the program, writing nothing
};

enum class TitleChoice { none, first, second };

struct TitleState {
  bool leaguePair = false;  // after a click on "公 式 戦"
  std::string firstCaption{text::titleOfficial};
  std::string secondCaption{text::titlePractice};
  // The choice the pointer was last over: it shows light yellow, the other white. Leaving
  // both keeps the last colouring.
  TitleChoice lit = TitleChoice::none;
  std::string leagueStateText;  // as read at load; "0" when it could not be read
  // False when the league state could not be read: then a saved match may still wait on disk.
  bool leagueStateRead = false;
  bool closed = false;  // handed over to another window, or the program ended
};

class TitleRules {
 public:
  TitleRules(const DataFolder& folder, Session& session, Messages& messages, TitleExits& exits);

  // The window's load: reads the league state and readies the module variables for the next
  // window.
  void load();
  void pointerOver(TitleChoice choice);
  void clickFirst();   // "公 式 戦" / "はじめから"
  void clickSecond();  // "練習試合" / "つ　づ　き"

  // Closed from outside: the window has no close box, but a window manager can close it
  // anyway. Ends the program as "終了しますか？" answered Yes does; once handed over, nothing.
  void closeRequested();

  const TitleState& state() const { return state_; }

 private:
  // Reads the league state for the continue choice. An unreadable file gets a notice naming it
  // and counts as no league.
  void readLeagueState();
  void resetForNewLeague();
  // Empties the save point's used-pitcher file; false (after a notice) when it cannot be written.
  bool emptySavePointPitchers();

  const DataFolder& folder_;
  Session& session_;
  Messages& messages_;
  TitleExits& exits_;
  TitleState state_;
};

}  // namespace dorimba
