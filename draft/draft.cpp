/*
 * Runs the draft as a state machine over one DraftBoard: free functions each perform one
 * settlement step, and Draft calls them in order as the buttons are pressed. A nomination goes
 * from the pick list into a column cell, is marked, and at the next press is copied to a confirmed
 * list and hidden. draftStep_ selects the settlement step, while phase_ decides which events count
 * and what is visible. Lottery and random assignment fill the places that the nominations leave
 * open. The league state in the session changes only after the files are written.
 */
#include "draft/draft.h"

#include <algorithm>
#include <cassert>

#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/records.h"
#include "common/session.h"
#include "common/texts.h"

namespace dorimba {

// clang-format off
const std::array<std::array<std::string_view, 9>, 6> cpNominationLists = {{
    {name::kappe,    name::ryou,     name::kimutake, name::hidepu,  name::takesi, name::sinpei,  name::daisuke, name::yuuko,  name::gariben},
    {name::daisuke,  name::yuuki,    name::masao,    name::hidepu,  name::kappe,  name::takesi,  name::yuuko,   name::sinpei, name::kimutake},
    {name::ryou,     name::takesi,   name::gariben,  name::yuuko,   name::sinpei, name::kappe,   name::hidepu,  name::joji,   name::masao},
    {name::kimutake, name::hiromiti, name::gariben,  name::ryou,    name::sinpei, name::kappe,   name::hidepu,  name::yuuko,  name::takesi},
    {name::gariben,  name::ryou,     name::masao,    name::sinpei,  name::kappe,  name::takesi,  name::hidepu,  name::yuuko,  name::hiromiti},
    {name::ryou,     name::kappe,    name::takesi,   name::daisuke, name::sinpei, name::gariben, name::hidepu,  name::masao,  name::kimutake},
}};
// clang-format on

namespace {

bool holds(const std::array<NominationCell, 9>& column, const std::string& name) {
  return std::any_of(column.begin(), column.end(), [&](const NominationCell& c) { return c.name == name; });
}

// The empty text is a legal argument: it finds a free place, which is how hasFreePlace works.
bool holds(const ConfirmedList& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool hasFreePlace(const ConfirmedList& list) { return holds(list, ""); }

void putIntoFirstFreePlace(ConfirmedList& list, std::string_view name) {
  auto place = std::find(list.begin(), list.end(), "");
  if (place != list.end()) *place = std::string(name);
}

// Filled places form a prefix, names are distinct, and no name stands in both lists.
[[maybe_unused]] bool listsAreConsistent(const DraftBoard& board) {
  for (const ConfirmedList* list : {&board.playerConfirmed, &board.cpConfirmed}) {
    bool gap = false;
    for (int i = 0; i < 9; ++i) {
      const std::string& n = (*list)[i];
      if (n.empty()) {
        gap = true;
        continue;
      }
      if (gap || rosterIndex(n) < 0) return false;
      for (int j = 0; j < i; ++j)
        if ((*list)[j] == n) return false;
    }
  }
  for (const std::string& n : board.playerConfirmed)
    if (!n.empty() && holds(board.cpConfirmed, n)) return false;
  return true;
}

}  // namespace

DraftBoard::DraftBoard() {
  // Every character starts as free, because mikakutei and nini only switch these flags off.
  unconfirmedShown.fill(true);
  tickets.fill(Ticket::hidden);
  // The order is player, CP, CP, player. pressNameNext later overwrites 2 and 3 only, so the
  // nomination columns keep these general captions.
  teamHeaders = {std::string(text::draftYourTeam), std::string(text::draftCpTeam),
                 std::string(text::draftCpTeam), std::string(text::draftYourTeam)};
}

void simei(DraftBoard& board, RandomSource& random) {
  const auto& list = cpNominationLists[random.draw(6)];
  for (int r = 0; r < 9; ++r) board.cp[r].name = std::string(list[r]);
}

void markUniqueNominations(DraftBoard& board) {
  for (auto& cell : board.player) cell.marked = !holds(board.cp, cell.name);
  for (auto& cell : board.cp) cell.marked = !holds(board.player, cell.name);
}

void daburinasi(DraftBoard& board) {
  for (const auto& cell : board.player) {
    if (cell.marked) appendConfirmed(board.playerConfirmed, cell.name);
    blankRepeats(board.playerConfirmed);
  }
  for (const auto& cell : board.cp) {
    if (cell.marked) appendConfirmed(board.cpConfirmed, cell.name);
    blankRepeats(board.cpConfirmed);
  }
  assert(listsAreConsistent(board));
}

void markRankWinners(DraftBoard& board) {
  // The marks are cleared first because the loops below only set them.
  for (auto& cell : board.player) cell.marked = false;
  for (auto& cell : board.cp) cell.marked = false;
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      if (board.player[i].name != board.cp[j].name) continue;
      // A smaller index is a better rank: a name in the player's row 2 and the CP's row 5 gives i
      // = 2, j = 5, and the player's cell is marked. With i == j neither test holds.
      if (i < j) board.player[i].marked = true;
      if (j < i) board.cp[j].marked = true;
    }
  }
}

void isolateSameRankTies(DraftBoard& board) {
  for (int r = 0; r < 9; ++r) {
    // This also removes the losing cell of a name settled by rank. That cell was never marked, so
    // hiding the marked ones has left it on show.
    if (board.player[r].name != board.cp[r].name) {
      board.player[r].shown = false;
      board.cp[r].shown = false;
    }
  }
}

void kuji(DraftBoard& board) {
  for (int r = 0; r < 9; ++r) {
    // Relies on isolateSameRankTies having run: a player's cell still shown then has the same name
    // beside it in the CP's column. Row 4, for example, gets tickets 8 and 9.
    if (!board.player[r].shown) continue;
    board.tickets[2 * r] = Ticket::undrawn;
    board.tickets[2 * r + 1] = Ticket::undrawn;
  }
}

void blankRepeats(ConfirmedList& list) {
  // One distance is not enough, because a place emptied during a pass no longer equals the next
  // one. With the same name in all nine places, d = 1 empties 1, 3, 5 and 7, d = 2 empties 2 and
  // 6, d = 4 empties 4 and d = 8 empties 8, which leaves place 0.
  for (int d : {1, 2, 4, 8})
    for (int i = d; i < 9; ++i)
      if (list[i - d] == list[i]) list[i].clear();
}

void hantei(DraftBoard& board) {
  blankRepeats(board.playerConfirmed);
  blankRepeats(board.cpConfirmed);
}

void appendConfirmed(ConfirmedList& list, std::string_view name) {
  if (holds(list, name)) return;
  putIntoFirstFreePlace(list, name);
}

void mikakutei(DraftBoard& board) {
  for (int i = 0; i < kRosterSize; ++i)
    if (holds(board.playerConfirmed, characterRoster[i]) || holds(board.cpConfirmed, characterRoster[i]))
      board.unconfirmedShown[i] = false;
}

void nini(DraftBoard& board, RandomSource& random) {
  for (int i = 0; i < kRosterSize; ++i) {
    if (!board.unconfirmedShown[i]) continue;
    // The draw is made even when one side is already full, so there is one draw for each free
    // character.
    const bool toCp = random.draw(2) == 1;
    ConfirmedList& first = toCp ? board.cpConfirmed : board.playerConfirmed;
    ConfirmedList& other = toCp ? board.playerConfirmed : board.cpConfirmed;
    // putIntoFirstFreePlace drops a name silently when the list is full, so the chosen side is
    // tested first. With the CP's list full, a draw of 1 still sends the name to the player.
    putIntoFirstFreePlace(hasFreePlace(first) ? first : other, characterRoster[i]);
    board.unconfirmedShown[i] = false;
  }
  assert(listsAreConsistent(board));
}

std::string_view drawCpTeamName(RandomSource& random) { return text::cpTeamNamePool[random.draw(10)]; }

std::string boundedTeamName(std::string_view typed) {
  int units = 0;
  std::size_t end = 0;
  while (end < typed.size()) {
    const auto lead = static_cast<unsigned char>(typed[end]);
    // A character of four UTF-8 bytes lies outside the 16-bit plane and takes two units.
    const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    const int width = bytes == 4 ? 2 : 1;
    // A character is taken whole or not at all: with 99 units used, one of width 2 would reach
    // 101, so the loop ends at 99.
    if (units + width > kTeamNameMaxLength) break;
    units += width;
    // The lead byte may announce more bytes than the text still has, so the end is held at its
    // size.
    end = std::min(end + bytes, typed.size());
  }
  return std::string(typed.substr(0, end));
}

bool isAcceptableTeamName(std::string_view name) {
  // As unsigned char, the bytes of a multi-byte UTF-8 character are 0x80 or more and pass. As
  // negative signed values they would fail the first test.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == ',') return false;
  return isStorableText(name);
}

// Keeps references to all five arguments, so they must outlive the draft.
Draft::Draft(Session& session, const DataFolder& folder, RandomSource& random, Messages& messages,
             DraftExits& exits)
    : session_(session),
      folder_(folder),
      random_(random),
      messages_(messages),
      exits_(exits),
      prompt_(text::draftPromptNominate) {
  // The array has no initialiser in the class, so its values are undefined until this fill.
  portraitShown_.fill(true);
  // Every portrait is free at load, so no nomination can be counted yet, whatever the opener left.
  session_.nominationCount = 0;
}

int Draft::nominationCount() const { return session_.nominationCount; }

bool Draft::nominationsShown() const {
  return phase_ == DraftPhase::uniqueShown || phase_ == DraftPhase::winnersShown ||
         phase_ == DraftPhase::tiesShown || phase_ == DraftPhase::lottery;
}

bool Draft::confirmedShown() const {
  // The lottery is absent because the window places the tickets where the confirmed lists stand.
  switch (phase_) {
    case DraftPhase::uniqueShown:
    case DraftPhase::winnersShown:
    case DraftPhase::tiesShown:
    case DraftPhase::assignment:
    case DraftPhase::naming:
    case DraftPhase::saving:
      return true;
    default:
      return false;
  }
}

// Serves as the button's visibility and as the guard of pressNext, so the two cannot disagree.
bool Draft::nextShown() const {
  switch (phase_) {
    case DraftPhase::nominating:
      return session_.nominationCount == 9;
    case DraftPhase::uniqueShown:
    case DraftPhase::winnersShown:
    case DraftPhase::tiesShown:
      return true;
    default:
      return false;
  }
}

bool Draft::lotteryNextShown() const {
  // Each tied row yields exactly one draw, since clickTicket hides the other ticket of the pair.
  // Three tied rows need a count of 3.
  return phase_ == DraftPhase::lottery && lotteryDrawCount_ == lotteryRowCount_;
}

bool Draft::nameNextShown() const {
  return (phase_ == DraftPhase::naming && nameButtonsShown_) || phase_ == DraftPhase::saving;
}

void Draft::clickPortrait(int k) {
  if (phase_ != DraftPhase::nominating || k < 0 || k >= kRosterSize) return;
  if (!portraitShown_[k] || session_.nominationCount >= 9) return;
  // Hiding the portrait bars a second click on it. This keeps the nine picks distinct, which the
  // settlement steps depend on.
  portraitShown_[k] = false;
  board_.pickList[session_.nominationCount] = std::string(characterRoster[k]);
  ++session_.nominationCount;
}

void Draft::hoverPortrait(int k) {
  if (phase_ != DraftPhase::nominating || k < 0 || k >= kRosterSize || !portraitShown_[k]) return;
  shownCharacter_ = k;
}

void Draft::hideMarkedAndUnmark() {
  for (auto* column : {&board_.player, &board_.cp}) {
    for (auto& cell : *column) {
      if (cell.marked) cell.shown = false;
      cell.marked = false;
    }
  }
}

void Draft::pressNext() {
  if (!nextShown()) return;
  switch (draftStep_) {
    case 0:
      prompt_ = text::draftPromptUnique;
      for (int r = 0; r < 9; ++r) board_.player[r].name = board_.pickList[r];
      simei(board_, random_);
      markUniqueNominations(board_);
      draftStep_ = 1;
      phase_ = DraftPhase::uniqueShown;
      break;
    case 1: {
      // Confirming comes before hiding, because hideMarkedAndUnmark wipes the marks that
      // daburinasi reads.
      daburinasi(board_);
      hideMarkedAndUnmark();
      const bool anyShared = std::any_of(board_.player.begin(), board_.player.end(),
                                         [](const NominationCell& c) { return c.shown; });
      // No shared name means that the nominations are eighteen different characters. Both lists
      // are then full, and rank, lottery and assignment have nothing to settle.
      if (!anyShared) {
        openNaming();
        break;
      }
      prompt_ = text::draftPromptByRank;
      markRankWinners(board_);
      draftStep_ = 2;
      phase_ = DraftPhase::winnersShown;
      break;
    }
    case 2: {
      daburinasi(board_);
      for (auto* column : {&board_.player, &board_.cp})
        for (auto& cell : *column)
          if (cell.marked) cell.shown = false;
      isolateSameRankTies(board_);
      for (auto* column : {&board_.player, &board_.cp})
        for (auto& cell : *column) cell.marked = false;
      const bool anyTie = std::any_of(board_.player.begin(), board_.player.end(),
                                      [](const NominationCell& c) { return c.shown; });
      if (anyTie) {
        prompt_ = text::draftPromptTies;
        draftStep_ = 3;
        phase_ = DraftPhase::tiesShown;
      } else {
        // Every shared name leaves a character free. With 4 shared names the 18 nominations cover
        // 14 characters, so 4 remain for the assignment.
        openAssignment();
      }
      break;
    }
    case 3:
      prompt_ = text::draftPromptLottery;
      kuji(board_);
      lotteryRowCount_ = static_cast<int>(std::count_if(
          board_.player.begin(), board_.player.end(), [](const NominationCell& c) { return c.shown; }));
      phase_ = DraftPhase::lottery;
      break;
  }
}

void Draft::clickTicket(int t) {
  if (phase_ != DraftPhase::lottery || t < 0 || t >= 18) return;
  if (board_.tickets[t] != Ticket::undrawn) return;
  board_.tickets[t] = random_.draw(2) == 0 ? Ticket::hit : Ticket::miss;
  // The pair shares a row: for t = 5 the partner is 4, for t = 4 it is 5, both in row 2.
  board_.tickets[t % 2 == 0 ? t + 1 : t - 1] = Ticket::hidden;
  ++lotteryDrawCount_;
}

void Draft::pressLotteryNext() {
  if (!lotteryNextShown()) return;
  // Either ticket of a pair may have been drawn, so both are tested; a row without a tie has two
  // hidden tickets and adds nothing. Reading the results row by row confirms the names in order of
  // rank, whatever the order of the clicks.
  for (int r = 0; r < 9; ++r) {
    const Ticket left = board_.tickets[2 * r];
    const Ticket right = board_.tickets[2 * r + 1];
    if (left == Ticket::hit || right == Ticket::hit) appendConfirmed(board_.playerConfirmed, board_.player[r].name);
    if (left == Ticket::miss || right == Ticket::miss) appendConfirmed(board_.cpConfirmed, board_.player[r].name);
    hantei(board_);
  }
  assert(listsAreConsistent(board_));
  openAssignment();
}

void Draft::openAssignment() {
  prompt_ = text::draftPromptAssign;
  // Must come before nini, which hands out every character whose flag is still on.
  mikakutei(board_);
  phase_ = DraftPhase::assignment;
}

void Draft::pressAssignNext() {
  if (phase_ != DraftPhase::assignment) return;
  nini(board_, random_);
  openNaming();
}

void Draft::openNaming() {
  prompt_ = text::draftPromptTeamName;
  phase_ = DraftPhase::naming;
  nameBoxOpen_ = true;
  // nameButtonsShown_ is still false here, so the buttons appear only with the first edit.
  teamNameStep_ = 0;
  focus_ = DraftFocus::nameBox;
}

void Draft::editTeamName(std::string_view text) {
  if (!nameBoxEnabled()) return;
  nameBox_ = boundedTeamName(text);
  nameButtonsShown_ = true;
  // Later edits are ignored until pressCorrect or a refused name opens the box again.
  nameBoxOpen_ = false;
  focus_ = DraftFocus::nameNext;
}

void Draft::pressCorrect() {
  if (!correctShown()) return;
  nameBox_.clear();
  nameBoxOpen_ = true;
  focus_ = DraftFocus::nameBox;
}

void Draft::pressNameNext() {
  if (!nameNextShown()) return;
  if (teamNameStep_ == 0) {
    if (!isAcceptableTeamName(nameBox_)) {
      messages_.notice(text::draftTeamNameRefused);
      nameBox_.clear();
      nameBoxOpen_ = true;
      focus_ = DraftFocus::nameBox;
      return;
    }
    board_.teamHeaders[3] = nameBox_;
    // Drawn only after the player's name is accepted, so a refusal uses no draw. A repeated save
    // keeps the name drawn here.
    board_.teamHeaders[2] = std::string(drawCpTeamName(random_));
    prompt_ = text::draftPromptSave;
    teamNameStep_ = 1;
    phase_ = DraftPhase::saving;
    focus_ = DraftFocus::nameNext;
    return;
  }
  saveAndLeave();
}

void Draft::saveAndLeave() {
  LineupRecord lineup;
  lineup.playerTeam = board_.teamHeaders[3];
  lineup.player = board_.playerConfirmed;
  lineup.cpTeam = board_.teamHeaders[2];
  lineup.cp = board_.cpConfirmed;
  WriteBatch batch(folder_);
  batch.stage(file::lineup, lineup);
  batch.stage(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::betweenMatches)});
  const std::string error = batch.commit();
  if (!error.empty()) {
    // Nothing is lost: the draft stays on its last step and the press can be tried again.
    messages_.notice(error);
    return;
  }
  // Set only after a commit without error, so a failed write leaves the session's league state as
  // it was.
  session_.leagueState = LeagueState::betweenMatches;
  teamNameStep_ = 2;
  // Closed before the exit is called, so a further press, quit or openPastSeasons is already
  // ignored should that call lead back here.
  phase_ = DraftPhase::closed;
  focus_ = DraftFocus::none;
  exits_.openFormation();
}

void Draft::openPastSeasons() {
  if (phase_ == DraftPhase::closed || !exits_.pastSeasonsAvailable()) return;
  exits_.showPastSeasons();
}

void Draft::quit() {
  if (phase_ == DraftPhase::closed) return;
  // The phase stays as it is, so the draft can go on if this call returns.
  exits_.endProgram();
}

}  // namespace dorimba
