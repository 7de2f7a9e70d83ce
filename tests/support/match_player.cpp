/*
 * Drives a match machine from opening to hand-off by alternating two phases: the timer driver runs
 * ticks until nothing is due, then one random command answers whichever panel is waiting. Both
 * phases end in the same watcher, which calls the test's hook and completes a delayed CP pitcher
 * change once the fake clock has moved far enough. A restore replaces the machine and its timer
 * driver but keeps the folder, the clock and the random source, so the loop carries on with the
 * reopened match.
 */
#include "tests/support/match_player.h"

namespace dorimba::testing {
namespace {

// 0..n-1: the top 32 bits scaled by n.
int below(Xoshiro256& r, int n) { return static_cast<int>((r() >> 32) * static_cast<std::uint64_t>(n) >> 32); }

constexpr int kMaxActions = 5000;  // far more than the commands of a nine-inning match
constexpr std::int64_t kCpChangeMs = 2000;

}  // namespace

MatchPlayer::MatchPlayer(FaceSource& faces, Options options) : faces_(faces), options_(options) {
  // Both sets are written once here and not again by play(), so a later match starts from whatever
  // the earlier ones left in the folder.
  dir_.writeNewMatchFiles(GameMode::official);
  dir_.writeNewMatchFiles(GameMode::practice);
}

void MatchPlayer::step() {
  ++ticks_;
  watch();
}

void MatchPlayer::watch() {
  if (onStep) onStep();
  if (!changer_.cpChangeWaiting()) {
    cpChangeSeen_.reset();
  } else if (!cpChangeSeen_) {
    // The two seconds count from the first watch that sees the change: seen at 1,000,000 ms, it
    // ends at the first watch at or after 1,002,000 ms.
    cpChangeSeen_ = clock_.nowMs();
  } else if (clock_.nowMs() - *cpChangeSeen_ >= kCpChangeMs) {
    changer_.finishCpChange();
    cpChangeSeen_.reset();
    // Finishing the change can alter the state after the first call, so the hook gets another
    // look.
    if (onStep) onStep();
  }
}

bool MatchPlayer::openMachine(GameMode mode, LeagueState state) {
  session_ = Session{};
  session_.practiceMode = mode;
  session_.leagueState = state;
  // The driver holds a reference to the machine, so it goes before the machine is replaced.
  driver_.reset();
  machine_ = std::make_unique<MatchMachine>(
      MatchCollaborators{session_, dir_.folder(), *random_, messages_, clock_, faces_, changer_, {}});
  changer_.reset();
  changer_.machine = machine_.get();
  changer_.deferCp = options_.cpChangeTakesTwoSeconds;
  changer_.folder = options_.pitcherFilesInFolder ? &dir_.folder() : nullptr;
  cpChangeSeen_.reset();
  if (!machine_->open()) return false;
  driver_ = std::make_unique<TimerDriver>(*machine_, clock_);
  // Ticks call watch(), not step(): play() adds them from runUntilIdle's count, and step() would
  // count them twice.
  driver_->afterTick = [this] { watch(); };
  driver_->sync();
  step();
  return true;
}

bool MatchPlayer::play(GameMode mode, unsigned seed, std::mt19937& choices) {
  // The machine is handed this object by reference, so it must exist before openMachine(); a
  // restore goes on drawing from the same stream.
  random_.emplace(seed);
  saves_ = restores_ = 0;
  ticks_ = 0;
  cpRequests_ = cpRequestsAtSave_ = changerBase_ = 0;
  if (!openMachine(mode, LeagueState::betweenMatches)) return false;
  Xoshiro256 chooser(choices());
  for (int action = 0; action < kMaxActions; ++action) {
    const int ticks = driver_->runUntilIdle(100'000);
    if (ticks < 0) return false;
    ticks_ += ticks;
    cpRequests_ = changerBase_ + changer_.cpChanges;
    if (machine_->phase() == MatchPhase::handedOff) return true;
    if (!act(chooser)) return false;  // the next runUntilIdle takes in the timers it switched
    cpRequests_ = changerBase_ + changer_.cpChanges;
    step();
  }
  return false;
}

// One command of whichever panel waits.
bool MatchPlayer::act(Xoshiro256& choices) {
  const MatchState& s = machine_->state();
  if (s.cpPitcherChangePending) {
    // The formation window is open over a rest point: nothing to click until it closes.
    if (!changer_.cpChangeWaiting()) return false;
    // The change was first seen by an earlier watch, so a full period added now makes the watch
    // inside step() finish it.
    clock_.advance(kCpChangeMs);
    step();
    return !s.cpPitcherChangePending;
  }
  const bool restPoint = s.battingPanelVisible || s.fieldingPanelVisible;
  // The draw comes last so that it is made only where a save is possible; moving it forward would
  // shift every later choice of a seed.
  if (restPoint && options_.savesAndRestores && s.saveItemEnabled && below(choices, options_.saveOneIn) == 0) {
    if (!machine_->clickSave()) return false;
    ++saves_;
    cpRequestsAtSave_ = changerBase_ + changer_.cpChanges;
    if (below(choices, 2) == 0) {
      // The program ends here; the title's continue choice opens the saved match again.
      ++restores_;
      changerBase_ = cpRequestsAtSave_;
      // Return straight after this: the machine that s was taken from has been replaced.
      if (!openMachine(GameMode::official, LeagueState::savedMatch)) return false;
    }
    return true;
  }
  if (s.battingPanelVisible) {
    const auto chosen = static_cast<BattingStrategy>(1 + below(choices, 4));
    // The drawn strategy, 1 to 4, may be refused, so careful is the fallback; a refusal of that
    // too ends the match as stuck.
    if (!machine_->clickBattingStrategy(chosen)) return machine_->clickBattingStrategy(BattingStrategy::careful);
    return true;
  }
  if (s.fieldingPanelVisible) {
    if (below(choices, options_.pitcherChangeOneIn) == 0) {
      changer_.nextPlayerSlot = below(choices, 9);
      return machine_->clickPitcherChange();
    }
    const auto chosen = static_cast<FieldingStrategy>(1 + below(choices, 3));
    if (!machine_->clickFieldingStrategy(chosen)) return machine_->clickFieldingStrategy(FieldingStrategy::aggressive);
    return true;
  }
  if (s.requestPadVisible) {
    // The + 1 makes the maximum itself possible: with 24, the gauge makes 0 to 24 passes before
    // the die, 0 to 5, is pressed.
    driver_->gaugePasses(below(choices, options_.maxGaugePasses + 1));
    return machine_->pressDie(below(choices, 6));
  }
  return false;  // nothing waits for the player: the match is stuck
}

}  // namespace dorimba::testing
