#pragma once
// Doubles for the match machine's tests (and the match window's): a pitcher changer that
// applies changes the way the formation window does.

#include <optional>
#include <vector>

#include "common/data_folder.h"
#include "common/records.h"
#include "match/match_machine.h"
#include "play/pitcher_change.h"

namespace dorimba::testing {

// Applies pitcher changes as the formation window would. With a folder, this match's used
// pitchers come from the live used-pitcher file (dpyouin.dzm, or rpyouin.dzm in practice) and
// every change rewrites the live pitcher files; without one they are kept here, starting from
// the pitchers on the mound at the first change. The player's reliever is nextPlayerSlot
// (nullopt: the OK without a choice); the CP's is the first of its nine not used yet. With
// deferCp the CP change stays under way until finishCpChange(), as while the formation window
// shows its prompt for two seconds.
class ApplyingPitcherChanger final : public PitcherChanger {
 public:
  MatchMachine* machine = nullptr;
  const DataFolder* folder = nullptr;
  bool deferCp = false;
  std::optional<int> nextPlayerSlot;
  int playerChanges = 0;
  int cpChanges = 0;

  // Forgets the in-memory lists for a new match.
  void reset();
  void changePlayerPitcher() override;
  void changeCpPitcher() override;
  bool cpChangeWaiting() const { return cpWaiting_; }
  void finishCpChange();

 private:
  UsedPitchersRecord usedPitchers();
  void store(const UsedPitchersRecord& used);
  bool practice() const;
  std::optional<UsedPitchersRecord> memory_;
  bool cpWaiting_ = false;
};

}  // namespace dorimba::testing
