/*
 * Pitcher changes are carried out on the machine, and each side's used pitchers are recorded so
 * that a used one is not brought in again. Both changes take the same path: load the record, find
 * a free place, apply the slot to the machine, then store the record with the new name. The record
 * lives in the data folder when one is set and otherwise in memory_. The CP's change can be split
 * into a request and a later finishCpChange().
 */
#include "tests/support/match_doubles.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/roster.h"

namespace dorimba::testing {
namespace {

void check(const std::string& error) {
  if (!error.empty()) throw std::runtime_error(error);
}

// The first free place of a side's list, or -1 when all four are taken.
int freePlace(const std::array<std::string, 4>& list) {
  for (int i = 0; i < 4; ++i)
    if (list[i].empty()) return i;
  return -1;
}

bool contains(const std::array<std::string, 4>& list, const std::string& n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

// The machine, the folder, deferCp and nextPlayerSlot stay as the test set them.
void ApplyingPitcherChanger::reset() {
  memory_.reset();
  cpWaiting_ = false;
  playerChanges = cpChanges = 0;
}

bool ApplyingPitcherChanger::practice() const { return machine && machine->session().practice(); }

UsedPitchersRecord ApplyingPitcherChanger::usedPitchers() {
  if (folder) {
    Loaded<UsedPitchersRecord> used =
        folder->read<UsedPitchersRecord>(practice() ? file::practiceUsedPitchers : file::liveUsedPitchers);
    check(used ? std::string() : used.error());
    return *used;
  }
  // The pitchers already on the mound count as used. CP slots start at 9, so slot 9 is
  // cpLineup[0].
  if (!memory_) {
    const MatchState& s = machine->state();
    const Session& session = machine->session();
    memory_ = UsedPitchersRecord{};
    memory_->player[0] = s.playerLineup[session.playerPitcherSlot];
    memory_->cp[0] = s.cpLineup[session.cpPitcherSlot - kSlotsPerSide];
  }
  return *memory_;
}

void ApplyingPitcherChanger::store(const UsedPitchersRecord& used) {
  if (!folder) {
    memory_ = used;
    return;
  }
  // The slots are read back from the session, so a change must reach the machine before it is
  // stored.
  const Session& s = machine->session();
  const PitcherAssignmentRecord pitchers{s.cpPitcherSlot, s.playerPitcherSlot};
  check(folder->write(practice() ? file::practicePitchers : file::livePitchers, pitchers));
  check(folder->write(practice() ? file::practiceUsedPitchers : file::liveUsedPitchers, used));
}

void ApplyingPitcherChanger::changePlayerPitcher() {
  ++playerChanges;
  if (!machine) return;
  UsedPitchersRecord used = usedPitchers();
  const int place = freePlace(used.player);
  if (!nextPlayerSlot || place < 0) {
    // The OK without a choice (or with no place left) keeps the pitcher and his fatigue.
    machine->applyPlayerPitcher(machine->session().playerPitcherSlot);
    return;
  }
  const std::string& reliever = machine->state().playerLineup[*nextPlayerSlot];
  if (contains(used.player, reliever)) return;
  machine->choosePlayerReliever();
  machine->applyPlayerPitcher(*nextPlayerSlot);
  used.player[place] = reliever;
  store(used);
}

void ApplyingPitcherChanger::changeCpPitcher() {
  ++cpChanges;
  cpWaiting_ = true;
  if (!deferCp) finishCpChange();
}

void ApplyingPitcherChanger::finishCpChange() {
  if (!cpWaiting_ || !machine) return;
  // Cleared before the work, so a second call changes nothing.
  cpWaiting_ = false;
  UsedPitchersRecord used = usedPitchers();
  const int place = freePlace(used.cp);
  // With only the starter in slot 9 used, slot 10 is taken and its name goes to place 1; with four
  // names recorded the loop never runs.
  for (int slot = kSlotsPerSide; slot < kSlots && place >= 0; ++slot) {
    const std::string& n = machine->state().cpLineup[slot - kSlotsPerSide];
    if (contains(used.cp, n)) continue;
    machine->applyCpPitcher(slot);
    used.cp[place] = n;
    store(used);
    return;
  }
}

}  // namespace dorimba::testing
