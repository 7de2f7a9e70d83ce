#pragma once
// Plays whole matches on the match machine with both sides choosing at random: strategies, the
// die buttons after a random run of the gauge, now and then a pitcher change, and in the
// official league now and then a save followed by a restore in a fresh window. The timers run
// on a FakeClock through TimerDriver, so a match takes no time on the wall clock.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "match/match_machine.h"
#include "play/face_source.h"
#include "tests/support/match_doubles.h"
#include "tests/support/match_folder.h"
#include "tests/support/timer_driver.h"

namespace dorimba::testing {

// Takes every notice and answers nothing.
class SilentMessages final : public Messages {
 public:
  int notices = 0;
  void notice(std::string_view) override { ++notices; }
  bool ask(std::string_view, std::string_view) override { return false; }
};

class MatchPlayer {
 public:
  struct Options {
    bool savesAndRestores = true;  // official matches only
    int saveOneIn = 1500;          // chance of a save at an official rest point
    int pitcherChangeOneIn = 20;   // chance of the player's pitcher change at a fielding rest
    int maxGaugePasses = 24;
    // The CP's change stays under way for two seconds, as the formation window shows it.
    bool cpChangeTakesTwoSeconds = true;
    // The pitcher changes rewrite the live pitcher files, as the formation window does, instead
    // of keeping this match's used pitchers in memory.
    bool pitcherFilesInFolder = false;
  };
  MatchPlayer(FaceSource& faces, Options options);
  explicit MatchPlayer(FaceSource& faces) : MatchPlayer(faces, Options{}) {}

  // One whole match to the hand-off; false when it got stuck or failed to open. The match makes
  // its choices with an engine of its own seeded by one draw of `choices`, so a run of matches
  // still follows the one seeded stream.
  bool play(GameMode mode, unsigned seed, std::mt19937& choices);

  const MatchMachine& machine() const { return *machine_; }
  // The folder the matches read and write; a test may write other files for the next match.
  MatchFolder& folder() { return dir_; }
  int notices() const { return messages_.notices; }
  // Called after every tick and every command; set it before play().
  std::function<void()> onStep;
  int saves() const { return saves_; }
  int restores() const { return restores_; }
  // The CP changes asked for that the match still counts (a restore goes back to the save's).
  int cpChangesRequested() const { return cpRequests_; }
  long long ticks() const { return ticks_; }

 private:
  bool openMachine(GameMode mode, LeagueState state);
  bool act(Xoshiro256& choices);
  // After a command (or the open): counts it as a step and watches.
  void step();
  // After every step: onStep, and the end of the CP change's two seconds.
  void watch();

  FaceSource& faces_;
  Options options_;
  MatchFolder dir_;
  Session session_;
  std::optional<SystemRandom> random_;
  SilentMessages messages_;
  FakeClock clock_{1'000'000};
  ApplyingPitcherChanger changer_;
  std::unique_ptr<MatchMachine> machine_;
  std::unique_ptr<TimerDriver> driver_;
  int saves_ = 0;
  int restores_ = 0;
  int cpRequests_ = 0;
  int cpRequestsAtSave_ = 0;
  int changerBase_ = 0;
  long long ticks_ = 0;
  std::optional<std::int64_t> cpChangeSeen_;
};

}  // namespace dorimba::testing
