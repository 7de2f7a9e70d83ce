#pragma once
// The rules of the result window after a match: its load, the result OK with the league's
// save, the season end, the season close, the question that ends each road, and a close from
// outside.

#include "common/data_folder.h"
#include "common/messages.h"
#include "common/session.h"
#include "league/result_sheet.h"

namespace dorimba {

// Where the result window leads; the window closes itself after either.
class ResultExits {
 public:
  virtual ~ResultExits() = default;
  virtual void openTitle() = 0;  // a freshly loaded title window
  virtual void quit() = 0;       // the end of the program
};

class ResultRules {
 public:
  // The sheet as the game-over hand-off filled it.
  ResultRules(ResultSheet sheet, const DataFolder& folder, Session& session, Messages& messages, ResultExits& exits);

  // The window's load: reads the match's used pitchers from the live file. A file that cannot
  // be read gets a notice naming it; the result stays, and the OK tries the file again.
  void load();

  // The result OK. Practice: the question. Official: the notice, then the league's files in
  // one batch (league state first); after a full season the season-end frame, else the
  // question. A file that cannot be read or written gets a notice naming it and the window
  // stays as it was, so the OK can be pressed again.
  void resultOk();
  // The season-end OK: the table of past seasons from its file with this season entered.
  // Writes nothing.
  void seasonEndOk();
  // The past-seasons OK at the season's end: writes the close (league state, season totals,
  // record, the table) in one batch, then the question.
  void seasonCloseOk();

  // Closed from outside. Refused until the OK has run, so that an official result is never
  // lost by a stray click. But once the OK of the frame on show has failed (its save, or the
  // read it needs; not the load's read, which the OK tries again) the player could leave only
  // by killing the game, so the close ends the program and writes nothing more: what a failed
  // save committed is finished at the next start. An OK that succeeds takes this back, and the
  // frame it leads to refuses the close again until its own OK has failed: a close in the
  // season-end frame would skip the season close. True when the window may go; once handed
  // over, true and nothing more.
  bool closeRequested();

  const ResultSheet& sheet() const { return sheet_; }
  // True once the window has handed over to the title or ended the program.
  bool finished() const { return finished_; }

 private:
  bool readUsedPitchers();
  void okFailed(std::string_view error);
  void askQuit();

  ResultSheet sheet_;
  const DataFolder& folder_;
  Session& session_;
  Messages& messages_;
  ResultExits& exits_;
  bool usedPitchersRead_ = false;
  bool finished_ = false;
  bool okFailed_ = false;  // the last OK of the frame on show failed
};

}  // namespace dorimba
