/*
 * Runs the formation window as plain state: load fills it from the data files, clicks and ticks
 * change it, and a commit writes the files and hands over through exits_. Before a match
 * formationStep goes from 0, swapping the batting order, through 1, choosing the starter, to 2,
 * where the final OK opens the match. During a match the same state serves one pitcher change,
 * ended by the player's OK or by the timer. Chosen pitchers are kept as slot texts, which
 * assignment turns back into numbers for every commit. A commit applies its pitcher to the session
 * only once the files hold it.
 */
#include "formation/formation.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "common/profiles.h"
#include "common/season_figures.h"
#include "common/texts.h"
#include "play/pitcher_change.h"

namespace dorimba {
namespace {

constexpr bool isPlayerSlot(int slot) { return slot >= 0 && slot < kSlotsPerSide; }
constexpr bool isCpSlot(int slot) { return slot >= kSlotsPerSide && slot < kSlots; }

// Slot texts are written only by this window ("0".."17"); anything else reads as -1.
int slotOf(const std::string& text) {
  // The length limit keeps the value at 99 or less: "17" gives 1 * 10 + 7 = 17, while "" and "-1"
  // both give -1. Whether the number is a real slot is not checked here, so "99" passes as 99.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Both ends of the range count. Empty cells are passed over, so an unused place never matches, not
// even an empty name.
bool inAnyCell(const std::string& name, const std::array<std::string, 8>& cells, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (!cells[i].empty() && cells[i] == name) return true;
  return false;
}

// The panel's portrait: the first seventeen names by exact text, any other caption the last
// portrait, so a name the roster does not know still shows a face.
int portraitForCaption(const std::string& caption) { return profileRowForCaption(caption); }

}  // namespace

// Place 3 is returned without a look at its content, so a caller that must not replace a name
// there has to check first, as relieverPick does.
int firstFreePlace(const std::array<std::string, 8>& used) {
  for (int i = 0; i < 3; ++i)
    if (used[i].empty()) return i;
  return 3;
}

Formation::Formation(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock,
                     Messages& messages, FormationExits& exits, MatchState* match)
    : session_(session),
      folder_(folder),
      random_(random),
      clock_(clock),
      messages_(messages),
      exits_(exits),
      match_(match) {}

void Formation::fail(const std::string& message) { messages_.notice(message); }

bool Formation::load() {
  // The two change modes dereference match_ without a further test, so they need a match from the
  // constructor.
  assert(match_ || session_.formationMode == FormationMode::beforeMatch);
  s_ = FormationState{};
  s_.mode = session_.formationMode;
  s_.practice = session_.practice();
  s_.prompt = {std::string(text::formationPromptDesign), 12, false};
  s_.playerTeam = std::string(text::practicePlayerTeam);
  s_.cpTeam = std::string(text::practiceCpTeam);
  s_.nameEnabled.fill(true);
  s_.looks.fill(kNormalLook);
  s_.swapPickCount = 0;
  s_.formationStep = 0;
  s_.reliefChosen = false;  // cleared at every load, so an OK without a pick records nobody

  // Both loaders report through the returned text: empty means success, anything else is the
  // notice to show. They may have filled part of s_ before failing, so the branches below shut off
  // what must not be used.
  const std::string error = s_.mode == FormationMode::beforeMatch ? loadBeforeMatch() : loadChange();
  if (s_.practice) s_.officialRecordsEnabled = false;
  if (error.empty()) return true;

  fail(error);
  if (s_.mode == FormationMode::beforeMatch) {
    // Nothing can be formed from a file that cannot be read: only "終了" is left.
    s_.nameEnabled.fill(false);
    s_.playerTeamEnabled = s_.cpTeamEnabled = false;
    s_.okEnabled = false;
  } else {
    // The match goes on with its pitcher; nothing was written.
    s_.cpChangeTimerOn = false;
    if (s_.mode == FormationMode::cpPitcherChange) match_->cpPitcherChangePending = false;
    s_.closed = true;
    exits_.closeFormation();
  }
  return false;
}

// Shuffles by swapping places, so p remains a permutation: a draw of 5 for place 0 puts 5 there
// and moves 0 to place 5. No roster row can therefore turn up twice or on both sides.
void Formation::practiceSplit() {
  std::array<int, kSlots> p{};
  std::iota(p.begin(), p.end(), 0);
  for (int i = 0; i < kSlots; ++i) {
    // The clamp keeps the index inside p whatever the source returns; with 18 slots, a draw of 18
    // would become 17.
    const int j = std::clamp(random_.splitDraw(), 0, kSlots - 1);
    std::swap(p[i], p[j]);
  }
  for (int i = 0; i < kSlots; ++i) {
    s_.splitCells[i] = std::string(characterRoster[p[i]]);
    s_.names[i] = s_.splitCells[i];
  }
}

std::string Formation::loadBeforeMatch() {
  if (s_.practice) {
    practiceSplit();
    return {};
  }
  const auto lineup = folder_.read<LineupRecord>(file::lineup);
  if (!lineup) return lineup.error();
  s_.playerTeam = lineup->playerTeam;
  s_.cpTeam = lineup->cpTeam;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    s_.names[i] = lineup->player[i];
    s_.names[cpSlot(i)] = lineup->cp[i];
  }
  // One index t picks both the figure file and the column of s_.totals, so the two enumerations
  // must agree in order and count.
  static_assert(kTotals == kFigures && int{hits} == int{hitsFigure} && int{homeRuns} == int{homeRunsFigure});
  for (int t = 0; t < kTotals; ++t) {
    const auto totals = folder_.read<PlayerTotalsRecord>(figureFiles[t].player);
    if (!totals) return totals.error();
    // Each file holds one figure for all slots, and the state holds all figures for one slot, so
    // the indices turn round: slot 3 of the hits file goes to totals[3][0]. finalPress turns them
    // back.
    for (int i = 0; i < kSlotsPerSide; ++i) s_.totals[i][t] = totals->slots[i];
  }
  const auto previous = folder_.read<UsedPitchersRecord>(file::previousUsedPitchers);
  if (!previous) return previous.error();
  for (int i = 0; i < 4; ++i) {
    s_.playerUsed[4 + i] = previous->player[i];
    s_.cpUsed[4 + i] = previous->cp[i];
  }
  return {};
}

std::string Formation::loadChange() {
  const bool practice = s_.practice;
  const std::string_view lineupFile = practice ? file::practiceLineup : file::lineup;
  const auto lineup = folder_.read<LineupRecord>(lineupFile);
  if (!lineup) return lineup.error();
  s_.playerTeam = lineup->playerTeam;
  s_.cpTeam = lineup->cpTeam;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    s_.names[i] = lineup->player[i];
    s_.names[cpSlot(i)] = lineup->cp[i];
  }

  const std::string_view pitchersFile = practice ? file::practicePitchers : file::livePitchers;
  const auto pitchers = folder_.read<PitcherAssignmentRecord>(pitchersFile);
  if (!pitchers) return pitchers.error();
  s_.cpPitcherSlotText = std::to_string(pitchers->cpSlot);
  s_.playerPitcherSlotText = std::to_string(pitchers->playerSlot);
  // Set as soon as the pitcher file is read, so the session agrees with it even if a later read
  // fails.
  session_.cpPitcherSlot = static_cast<int>(pitchers->cpSlot);
  session_.playerPitcherSlot = static_cast<int>(pitchers->playerSlot);

  const std::string_view usedFile = practice ? file::practiceUsedPitchers : file::liveUsedPitchers;
  const auto used = folder_.read<UsedPitchersRecord>(usedFile);
  if (!used) return used.error();
  for (int i = 0; i < 4; ++i) {
    s_.playerUsed[i] = used->player[i];
    s_.cpUsed[i] = used->cp[i];
  }
  if (!practice) {
    const auto previous = folder_.read<UsedPitchersRecord>(file::previousUsedPitchers);
    if (!previous) return previous.error();
    for (int i = 0; i < 4; ++i) {
      s_.playerUsed[4 + i] = previous->player[i];
      s_.cpUsed[4 + i] = previous->cp[i];
    }
  }

  const bool playerChange = s_.mode == FormationMode::playerPitcherChange;
  const Side changing = playerChange ? Side::player : Side::cp;
  // In practice there is no previous match and cells 4..7 stay empty, so only this match's names
  // are barred. Otherwise those who pitched in the previous match are barred as well.
  disableUsed(changing, 0, practice ? 3 : 7);
  // The slot as read (the read refuses one off its side), not parsed back from its text.
  const int current = static_cast<int>(playerChange ? pitchers->playerSlot : pitchers->cpSlot);
  s_.nameEnabled[current] = false;
  s_.pitcherMarks[current] = true;

  const int otherFirst = playerChange ? kSlotsPerSide : 0;
  // The side that is not changing loses all its names: slots 9..17 for the player's change, 0..8
  // for the CP's. Names left enabled still react to the pointer.
  for (int i = 0; i < kSlotsPerSide; ++i) s_.nameEnabled[otherFirst + i] = false;
  if (playerChange) {
    s_.cpTeamEnabled = false;
    s_.okVisible = false;
    s_.changeOkVisible = true;
    return {};
  }
  s_.playerTeamEnabled = false;
  s_.okVisible = false;
  s_.changeOkVisible = false;
  s_.recordsMenuEnabled = false;
  s_.fileMenuEnabled = false;
  // tick measures its wait from this stamp, so it is taken before cpsenpatu switches the timer on.
  s_.changeStampMs = clock_.nowMs();
  if (!cpsenpatu()) return std::string(text::noCpPitcherLeft);
  return {};
}

// Only ever takes names away, never gives them back, so calls for different cells add up. The bar
// is set on the slot and not on the name, so the order must be settled by then.
void Formation::disableUsed(Side side, int firstCell, int lastCell) {
  const int first = side == Side::player ? 0 : kSlotsPerSide;
  const auto& cells = side == Side::player ? s_.playerUsed : s_.cpUsed;
  for (int slot = first; slot < first + kSlotsPerSide; ++slot)
    if (inAnyCell(s_.names[slot], cells, firstCell, lastCell)) s_.nameEnabled[slot] = false;
}

bool Formation::anyCpPitcherLeft() const {
  for (int slot = kSlotsPerSide; slot < kSlots; ++slot)
    if (!inAnyCell(s_.names[slot], s_.cpUsed, 0, 7)) return true;
  return false;
}

bool Formation::cpsenpatu() {
  // Only broken files can bar all nine; the draw would never end then.
  if (!anyCpPitcherLeft()) return false;
  int slot = 0;
  do {
    // The offset moves the draw to the CP's side: 4 becomes slot 13. A name found in any of the
    // eight used cells is drawn again, and the check above makes sure that at least one name can
    // end the loop.
    slot = random_.draw(kSlotsPerSide) + kSlotsPerSide;
  } while (!isCpSlot(slot) || inAnyCell(s_.names[slot], s_.cpUsed, 0, 7));
  s_.cpPitcherDraw = slot;
  // Clears the CP's side only, so the mark of the outgoing pitcher goes while the player's mark
  // stays.
  for (int i = kSlotsPerSide; i < kSlots; ++i) s_.pitcherMarks[i] = false;
  s_.pitcherMarks[slot] = true;
  s_.cpPitcherSlotText = std::to_string(slot);
  if (s_.mode != FormationMode::cpPitcherChange) {
    s_.prompt.fontSize = 20;
    s_.prompt.text = std::string(text::matchStartsPrompt);
  } else {
    s_.cpChangeTimerOn = true;
  }
  return true;
}

void Formation::setPrompt(std::string_view text, int fontSize, bool centred) {
  s_.prompt = {std::string(text), fontSize, centred};
}

// In step 2 a click does nothing, so a chosen starter stands. During the CP's change clicks are
// ignored too.
void Formation::clickName(int slot) {
  if (s_.closed || !isPlayerSlot(slot) || !s_.nameEnabled[slot]) return;
  if (s_.mode != FormationMode::beforeMatch) {
    if (s_.mode == FormationMode::playerPitcherChange) relieverPick(slot);
    return;
  }
  if (s_.formationStep == 0) {
    swapStep(slot);
  } else if (s_.formationStep == 1) {
    starterPick(slot);
  }
}

void Formation::swapStep(int slot) {
  // The first click only stashes; the second does the swap. With A in slot 2 and B in slot 5,
  // clicking 2 then 5 gives B in 2 and A in 5. Clicking slot 2 twice puts A back where it was and
  // ends the pick.
  if (s_.swapPickCount == 0) {
    s_.swapPickCount = 1;
    s_.looks[slot] = kHighlightLook;
    s_.firstPickSlot = slot;
    s_.swapNameStash = s_.names[slot];
    s_.swapTotalsStash = s_.totals[slot];  // anda, first half
    return;
  }
  s_.swapPickCount = 2;
  s_.secondPickSlot = slot;
  const int first = *s_.firstPickSlot;
  // dajun: the first pick's slot takes the second's name and totals.
  s_.names[first] = s_.names[slot];
  // Totals are kept by slot, so they have to move with the name or they would count for another
  // player.
  s_.totals[first] = s_.totals[slot];
  s_.names[slot] = s_.swapNameStash;
  s_.totals[slot] = s_.swapTotalsStash;  // anda, second half
  s_.swapPickCount = 0;
  s_.firstPickSlot.reset();
}

void Formation::starterPick(int slot) {
  // Tested before anything changes, so a refusal leaves step 1 as it was. It also means the
  // cpsenpatu call below cannot fail, and its result needs no check.
  if (!anyCpPitcherLeft()) {
    fail(std::string(text::noCpPitcherLeft));
    return;
  }
  s_.formationStep = 2;
  s_.pitcherMarks[slot] = true;
  s_.playerPitcherSlotText = std::to_string(slot);
  s_.okEnabled = true;
  cpsenpatu();
}

void Formation::relieverPick(int slot) {
  // A filled fourth place means that this match has no room left to record another pitcher.
  if (!s_.playerUsed[3].empty()) {
    messages_.notice(text::noMorePitcherChanges);
    return;
  }
  // Sets every player slot, so a later pick moves the mark. Until the OK is pressed the reliever
  // can be changed, and the last pick counts.
  for (int i = 0; i < kSlotsPerSide; ++i) s_.pitcherMarks[i] = i == slot;
  s_.playerPitcherSlotText = std::to_string(slot);
  choosePlayerReliever(*match_, session_);
  s_.reliefChosen = true;
}

void Formation::resetHighlights(std::optional<int> except, std::optional<int> spared) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (except && slot == *except) continue;
    if (spared && slot == *spared) continue;
    if (isHighlighted(s_.looks[slot])) s_.looks[slot] = kNormalLook;
  }
}

void Formation::hoverName(int slot) {
  if (s_.closed || slot < 0 || slot >= kSlots || !s_.nameEnabled[slot]) return;
  s_.cardRow = profileRowForCaption(s_.names[slot]);
  s_.looks[slot] = kHighlightLook;
  // Runs after the new highlight is set, leaving at most two: the name under the pointer and a
  // pending first pick.
  resetHighlights(slot, s_.firstPickSlot);
}

void Formation::hoverOk() {
  if (s_.closed || !s_.okVisible || !s_.okEnabled) return;
  resetHighlights(std::nullopt, s_.firstPickSlot);
}

void Formation::pressOk() {
  if (s_.closed || s_.mode != FormationMode::beforeMatch || !s_.okVisible || !s_.okEnabled) return;
  if (s_.formationStep == 2) {
    finalPress();
  } else {
    // Reached in step 0 only: firstPress disables the OK, and starterPick enables it again
    // together with step 2.
    firstPress();
  }
}

void Formation::firstPress() {
  s_.okEnabled = false;
  s_.formationStep = 1;
  s_.prompt.text = std::string(text::chooseStarterPrompt);
  s_.swapPickCount = 0;
  s_.firstPickSlot.reset();
  s_.secondPickSlot.reset();
  // Barred only now, because during the swaps every name had to stay movable. In practice cells
  // 4..7 are empty, so nobody is barred.
  disableUsed(Side::player, 4, 7);
  disableUsed(Side::cp, 4, 7);
  resetHighlights(std::nullopt, std::nullopt);
}

// The CP's slot comes first: texts "13" and "4" give {13, 4}. A text that was never set gives -1,
// which callers would use as an index, so both pitchers must stand before a commit.
PitcherAssignmentRecord Formation::assignment() const {
  return {slotOf(s_.cpPitcherSlotText), slotOf(s_.playerPitcherSlotText)};
}

std::array<std::string, 4> Formation::thisMatch(const std::array<std::string, 8>& used) const {
  return {used[0], used[1], used[2], used[3]};
}

UsedPitchersRecord Formation::usedRecord(const std::array<std::string, 4>& player,
                                         const std::array<std::string, 4>& cp) const {
  return {player, cp};
}

void Formation::finalPress() {
  LineupRecord lineup;
  lineup.playerTeam = s_.playerTeam;
  lineup.cpTeam = s_.cpTeam;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    lineup.player[i] = s_.names[i];
    lineup.cp[i] = s_.names[cpSlot(i)];
  }
  const PitcherAssignmentRecord pitchers = assignment();
  // Works on copies; s_ takes them over after the commit, so a failed write can be repeated from
  // unchanged state.
  auto playerUsed = thisMatch(s_.playerUsed);
  auto cpUsed = thisMatch(s_.cpUsed);
  playerUsed[0] = s_.names[pitchers.playerSlot];
  cpUsed[0] = s_.names[pitchers.cpSlot];
  const UsedPitchersRecord used = usedRecord(playerUsed, cpUsed);

  WriteBatch batch(folder_);
  if (s_.practice) {
    batch.stage(file::practiceLineup, lineup)
        .stage(file::practicePitchers, pitchers)
        .stage(file::practiceUsedPitchers, used);
  } else {
    std::array<PlayerTotalsRecord, kTotals> totals;
    for (int t = 0; t < kTotals; ++t)
      for (int i = 0; i < kSlotsPerSide; ++i) totals[t].slots[i] = s_.totals[i][t];
    // The line-up and the four figure files share the same slot order and go into one batch, since
    // a new order with old figures would give players each other's totals.
    batch.stage(file::lineup, lineup)
        .stage(file::playerHits, totals[hits])
        .stage(file::playerAtBats, totals[atBats])
        .stage(file::playerRbi, totals[rbi])
        .stage(file::playerHomeRuns, totals[homeRuns])
        .stage(file::pitchers, pitchers)
        .stage(file::livePitchers, pitchers)
        .stage(file::usedPitchers, used)
        .stage(file::liveUsedPitchers, used);
  }
  if (const std::string error = batch.commit(); !error.empty()) {
    fail(error);  // nothing written; the OK can be pressed again
    return;
  }
  session_.cpPitcherSlot = static_cast<int>(pitchers.cpSlot);
  session_.playerPitcherSlot = static_cast<int>(pitchers.playerSlot);
  s_.playerUsed[0] = playerUsed[0];
  s_.cpUsed[0] = cpUsed[0];
  // Set before the exits are called, so input arriving during the hand-over is already refused.
  s_.closed = true;
  exits_.openMatch();
  exits_.closeFormation();
}

void Formation::pressChangeOk() {
  if (s_.closed || s_.mode != FormationMode::playerPitcherChange || !s_.changeOkVisible) return;
  const PitcherAssignmentRecord pitchers = assignment();
  auto playerUsed = thisMatch(s_.playerUsed);
  const auto cpUsed = thisMatch(s_.cpUsed);
  // Without a pick the used names are written back unchanged. With two names recorded, a reliever
  // goes to place 2, and a retry after a failed write finds the same place.
  if (s_.reliefChosen) playerUsed[firstFreePlace(s_.playerUsed)] = s_.names[pitchers.playerSlot];

  WriteBatch batch(folder_);
  batch.stage(s_.practice ? file::practicePitchers : file::livePitchers, pitchers)
      .stage(s_.practice ? file::practiceUsedPitchers : file::liveUsedPitchers, usedRecord(playerUsed, cpUsed));
  if (const std::string error = batch.commit(); !error.empty()) {
    fail(error);  // nothing written; the OK can be pressed again
    return;
  }
  session_.cpPitcherSlot = static_cast<int>(pitchers.cpSlot);
  applyPlayerPitcher(*match_, session_, static_cast<int>(pitchers.playerSlot));
  match_->playerPortrait = portraitForCaption(match_->playerPanel);
  for (int i = 0; i < 4; ++i) s_.playerUsed[i] = playerUsed[i];
  s_.closed = true;
  exits_.closeFormation();
}

void Formation::tick() {
  if (s_.closed || !s_.cpChangeTimerOn) return;
  s_.changeTickMs = clock_.nowMs();
  if (elapsedSeconds(s_.changeStampMs, s_.changeTickMs) < 2) return;
  // Switched off before the commit, so further ticks cannot record the change a second time.
  s_.cpChangeTimerOn = false;
  commitCpChange();
}

void Formation::commitCpChange() {
  const PitcherAssignmentRecord pitchers = assignment();
  const auto playerUsed = thisMatch(s_.playerUsed);
  auto cpUsed = thisMatch(s_.cpUsed);
  cpUsed[firstFreePlace(s_.cpUsed)] = s_.names[pitchers.cpSlot];

  const std::string_view pitchersFile = s_.practice ? file::practicePitchers : file::livePitchers;
  WriteBatch batch(folder_);
  batch.stage(pitchersFile, pitchers)
      .stage(s_.practice ? file::practiceUsedPitchers : file::liveUsedPitchers, usedRecord(playerUsed, cpUsed));
  const std::string error = batch.commit();
  if (!error.empty()) fail(error);
  // A change that failed past its commit point is recorded all the same once the folder is read
  // again: the match goes by the pitcher the files name, so that a later change or save agrees
  // with it. Unrecorded, or when that cannot be told, the match goes on with its pitcher.
  if (error.empty() || changeRecorded(pitchersFile, pitchers)) {
    session_.playerPitcherSlot = static_cast<int>(pitchers.playerSlot);
    applyCpPitcher(*match_, session_, static_cast<int>(pitchers.cpSlot));
    match_->cpPortrait = portraitForCaption(match_->cpPanel);
    for (int i = 0; i < 4; ++i) s_.cpUsed[i] = cpUsed[i];
  } else {
    match_->cpPitcherChangePending = false;
  }
  // Closes whether or not the change was recorded, unlike the player's change, which stays open
  // for another press of the OK.
  s_.closed = true;
  exits_.closeFormation();
}

bool Formation::changeRecorded(std::string_view pitchersFile, const PitcherAssignmentRecord& pitchers) const {
  // Its notice has been given: a file still unreadable now says nothing new to the player.
  const Loaded<PitcherAssignmentRecord> recorded = folder_.read<PitcherAssignmentRecord>(pitchersFile);
  // A failed read counts as not recorded. Both slots must match, so a file that still names the
  // former CP pitcher does not pass.
  return recorded && recorded->cpSlot == pitchers.cpSlot && recorded->playerSlot == pitchers.playerSlot;
}

void Formation::quit() {
  // The file menu is off during the CP's change, so the program cannot be ended from here while
  // the timer runs.
  if (s_.closed || !s_.fileMenuEnabled) return;
  s_.closed = true;
  exits_.endProgram();
}

void Formation::closeRequested() {
  if (s_.mode == FormationMode::beforeMatch) {
    if (s_.closed) return;
    s_.closed = true;
    exits_.endProgram();
  }
}

}  // namespace dorimba
