#pragma once
// The draft of a new official league: the player's nine nominations, the CP's, the settlement
// by rank, the lottery of same-rank ties, the random assignment of the rest, both team names
// and the league's line-up file. Plain state and the steps that change it; the draft window
// shows the state and forwards its clicks.

#include <array>
#include <string>
#include <string_view>

#include "common/roster.h"

namespace dorimba {

class DataFolder;
class Messages;
class RandomSource;
struct Session;

// The CP's six preference lists, rank 1 first, chosen by a draw of 0..5.
extern const std::array<std::array<std::string_view, 9>, 6> cpNominationLists;

// One place of a nomination column. A hidden cell keeps its name and is still compared.
struct NominationCell {
  std::string name;
  bool shown = true;
  bool marked = false;  // shown in blue; confirmed at the next press of "ＮＥＸＴ"
};

// Nine places, filled from place 0 without gaps; an empty text is a free place.
using ConfirmedList = std::array<std::string, 9>;

// A lottery ticket: hidden, shown with "く  じ", or drawn.
enum class Ticket { hidden, undrawn, hit, miss };

// What the draft window's controls hold.
struct DraftBoard {
  std::array<std::string, 9> pickList;  // the player's nominations in the order clicked
  std::array<NominationCell, 9> player;  // the nomination columns, place r = rank r+1
  std::array<NominationCell, 9> cp;
  ConfirmedList playerConfirmed;
  ConfirmedList cpConfirmed;
  std::array<bool, kRosterSize> unconfirmedShown;  // the free characters, in roster order
  std::array<Ticket, 18> tickets;                   // tickets 2r and 2r+1 stand beside row r
  // 0 and 1 head the nomination columns, 3 (the player's) and 2 (the CP's) the confirmed lists.
  std::array<std::string, 4> teamHeaders;

  DraftBoard();
};

// The draw of 0..5 picks the CP's list, written rank by rank into the CP's column.
void simei(DraftBoard& board, RandomSource& random);
// Marks every nomination that the other column does not hold; unmarks every other cell.
void markUniqueNominations(DraftBoard& board);
// Appends every marked name to its side's confirmed list, the player's column first, each in
// order of rank. The press hides and unmarks afterwards.
void daburinasi(DraftBoard& board);
// For each name in both columns (hidden cells too), marks the better-ranked cell; a same-rank
// pair stays unmarked.
void markRankWinners(DraftBoard& board);
// Hides both cells of every row whose two names differ: only same-rank ties stay shown.
void isolateSameRankTies(DraftBoard& board);
// Shows the pair of tickets beside every shown row of the player's column.
void kuji(DraftBoard& board);
// The repeat-blanking passes (distances 1, 2, 4, 8): a place equal to the one d before it is
// emptied. On a gapless list of distinct names they change nothing; a run of one name after
// the filled places shrinks to its first place.
void blankRepeats(ConfirmedList& list);
// The passes on the player's list, then on the CP's.
void hantei(DraftBoard& board);
// Puts a name that the list does not hold yet into its first free place; a full list takes
// nothing. The passes that follow every append then leave the list as it is.
void appendConfirmed(ConfirmedList& list, std::string_view name);
// Hides in the table of free characters every name that stands in a confirmed list.
void mikakutei(DraftBoard& board);
// Shares every free character out, in roster order, by a draw of 0..1 each (1 the CP's side);
// a full side sends the name to the other. Assumes the free names fit the free places.
void nini(DraftBoard& board, RandomSource& random);
// The CP's team name for a draw of 0..9.
std::string_view drawCpTeamName(RandomSource& random);

// The longest team name the box takes, in characters (UTF-16 units, as the box counts them).
// The prompt asks for ten full-width ones; this bound only keeps the files small enough to be
// read back: a name stands twelve times in the past-seasons file (three winners, nine leader
// entries), and at two bytes a character that file stays under 3 KiB of its 64 KiB limit.
inline constexpr int kTeamNameMaxLength = 100;
// The first kTeamNameMaxLength characters of a typed text, as the box would keep them.
std::string boundedTeamName(std::string_view typed);

// A team name the line-up file holds back as typed: code page 932 holds it, and it has no
// double quote, no comma and no control character.
bool isAcceptableTeamName(std::string_view name);

// Where the draft leads: the formation window, the past-seasons view and the end of the program.
class DraftExits {
 public:
  virtual ~DraftExits() = default;
  // Opens the formation window before the league's first match; the draft window closes after.
  virtual void openFormation() = 0;
  // Opens the past-seasons view over the draft.
  virtual void showPastSeasons() = 0;
  // Whether the past-seasons view can be opened at all (its menu item is disabled otherwise).
  virtual bool pastSeasonsAvailable() const = 0;
  // Ends the program at once, writing nothing.
  virtual void endProgram() = 0;
};

enum class DraftPhase {
  nominating,    // draftStep 0
  uniqueShown,   // draftStep 1
  winnersShown,  // draftStep 2
  tiesShown,     // draftStep 3
  lottery,
  assignment,
  naming,
  saving,
  closed,  // the files are written and the formation window is open
};

// Which control holds the keyboard focus after a step.
enum class DraftFocus { none, nameBox, nameNext };

// The draft window's rules: one instance per opening of the window, so every draft starts
// from the window's design (nominating, nothing drawn).
class Draft {
 public:
  Draft(Session& session, const DataFolder& folder, RandomSource& random, Messages& messages,
        DraftExits& exits);

  // ---- Events ----
  // Nominates the character at roster index k (0..17); ignored once nine are made or when the
  // portrait is already taken.
  void clickPortrait(int k);
  // Shows the profile of the character at roster index k in the character frame.
  void hoverPortrait(int k);
  // "ＮＥＸＴ" of the settlement (Command1): one step per press.
  void pressNext();
  // A ticket (0..17); a drawn or hidden ticket is ignored.
  void clickTicket(int t);
  // "ＮＥＸＴ" after the lottery (Command4).
  void pressLotteryNext();
  // "ＮＥＸＴ" of the random assignment (Command2).
  void pressAssignNext();
  // The player changed the text of the name box; the first change closes the entry.
  void editTeamName(std::string_view text);
  // "訂  正": empties the name box and opens it again.
  void pressCorrect();
  // "ＮＥＸＴ" of naming and saving (Command3): the first press takes the names, the second
  // writes the line-up and the league state and opens the formation window.
  void pressNameNext();
  // The menu items "過去の記録" and "終了".
  void openPastSeasons();
  void quit();

  // ---- State ----
  DraftPhase phase() const { return phase_; }
  const DraftBoard& board() const { return board_; }
  const std::string& prompt() const { return prompt_; }
  int draftStep() const { return draftStep_; }
  int nominationCount() const;
  int lotteryRowCount() const { return lotteryRowCount_; }
  int lotteryDrawCount() const { return lotteryDrawCount_; }
  int teamNameStep() const { return teamNameStep_; }
  bool portraitShown(int k) const { return portraitShown_[k]; }
  // Roster index of the character in the character frame, -1 before the first hover.
  int shownCharacter() const { return shownCharacter_; }
  const std::string& nameBox() const { return nameBox_; }

  // Visibility of the window's parts, as each phase has them.
  bool rosterFramesShown() const { return phase_ == DraftPhase::nominating; }
  bool nominationsShown() const;
  bool confirmedShown() const;
  bool unconfirmedShown() const { return phase_ == DraftPhase::assignment; }
  bool nextShown() const;  // Command1
  bool lotteryNextShown() const;
  bool assignNextShown() const { return phase_ == DraftPhase::assignment; }
  bool nameBoxShown() const { return phase_ == DraftPhase::naming || phase_ == DraftPhase::saving; }
  bool nameBoxEnabled() const { return phase_ == DraftPhase::naming && nameBoxOpen_; }
  bool nameNextShown() const;  // Command3
  bool correctShown() const { return phase_ == DraftPhase::naming && nameButtonsShown_; }
  bool nameNextMoved() const { return phase_ == DraftPhase::saving; }  // at left 108
  DraftFocus focus() const { return focus_; }

 private:
  void openNaming();
  void openAssignment();
  void hideMarkedAndUnmark();
  void saveAndLeave();

  Session& session_;
  const DataFolder& folder_;
  RandomSource& random_;
  Messages& messages_;
  DraftExits& exits_;

  DraftPhase phase_ = DraftPhase::nominating;
  DraftBoard board_;
  std::string prompt_;
  int draftStep_ = 0;
  int lotteryRowCount_ = 0;
  int lotteryDrawCount_ = 0;
  int teamNameStep_ = 0;
  std::array<bool, kRosterSize> portraitShown_;
  int shownCharacter_ = -1;
  std::string nameBox_;
  bool nameBoxOpen_ = false;
  bool nameButtonsShown_ = false;
  DraftFocus focus_ = DraftFocus::none;
};

}  // namespace dorimba
