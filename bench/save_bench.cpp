// The save of an official match at a rest point: its fourteen files staged and flushed to disk,
// the journal put in place, the files renamed, the folder flushed and the journal removed, in a
// folder on the same disk as the game's own data (not in memory).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "faces/table_face_source.h"
#include "match/match_machine.h"
#include "tests/support/match_doubles.h"
#include "tests/support/match_folder.h"
#include "tests/support/timer_driver.h"

namespace dorimba {
namespace {

// The folder goes in /var/tmp, which is kept on disk as the game's working directory is (the
// whole-match benchmark may have pointed TMPDIR at memory).
struct FolderOnDisk {
  FolderOnDisk() : previous(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
    setenv("TMPDIR", "/var/tmp", 1);
  }
  ~FolderOnDisk() {
    if (previous.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", previous.c_str(), 1);
  }
  std::string previous;
};

void SaveAtARestPoint(benchmark::State& state) {
  std::unique_ptr<testing::MatchFolder> folder;
  {
    FolderOnDisk onDisk;
    folder = std::make_unique<testing::MatchFolder>();
  }
  testing::MatchFolder& dir = *folder;
  dir.writeNewMatchFiles(GameMode::official);
  Session session;
  session.leagueState = LeagueState::betweenMatches;
  SystemRandom random(1);
  ScriptedMessages messages;
  FakeClock clock(1'000'000);
  TableFaceSource faces;
  testing::ApplyingPitcherChanger changer;
  MatchMachine machine(MatchCollaborators{session, dir.folder(), random, messages, clock, faces, changer, {}});
  changer.machine = &machine;
  if (!machine.open()) {
    state.SkipWithError("the match did not open");
    return;
  }
  testing::TimerDriver driver(machine, clock);
  driver.sync();
  driver.runUntilIdle();
  if (!machine.state().saveItemEnabled) {
    state.SkipWithError("no rest point");
    return;
  }
  for (auto _ : state) {
    if (!machine.clickSave()) {
      state.SkipWithError("the save failed");
      break;
    }
  }
}

BENCHMARK(SaveAtARestPoint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorimba
