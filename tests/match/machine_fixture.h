#pragma once
// A match machine over a folder of its own, a FakeClock that starts on a whole second, hand-made
// faces and a pitcher changer that applies changes as the formation window does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/session.h"
#include "match/match_machine.h"
#include "tests/support/match_doubles.h"
#include "tests/support/match_folder.h"
#include "tests/support/play_doubles.h"

namespace dorimba::testing {

inline constexpr std::int64_t kStartMs = 1'000'000;  // on a whole second

// One record line as the game writes it, from UTF-8, in code page 932.
inline std::string cp932Line(std::string_view utf8Fields) { return *toCp932(std::string(utf8Fields) + "\r\n"); }

class MachineTest : public ::testing::Test {
 protected:
  MatchFolder dir;
  Session session;
  SystemRandom seeded{7};
  ScriptedRandom scripted;
  RandomSource* random = &seeded;
  ScriptedMessages messages;
  FakeClock clock{kStartMs};
  FakeFaceSource faces;
  ApplyingPitcherChanger changer;
  std::vector<ResultSheet> marked;  // sheets the leaders marking saw
  std::unique_ptr<MatchMachine> machine;

  MachineTest() {
    faces.pitcherFaces = sixOf("直球");
    faces.batterFaces = sixOf("ボール");
  }

  // Opens the machine over the folder as it stands, in the given mode and league state.
  bool openMachine(GameMode mode, LeagueState state = LeagueState::betweenMatches) {
    session.practiceMode = mode;
    session.leagueState = state;
    machine = std::make_unique<MatchMachine>(
        MatchCollaborators{session, dir.folder(), *random, messages, clock, faces, changer,
                           [this](ResultSheet& sheet) { marked.push_back(sheet); }});
    changer.reset();
    changer.machine = machine.get();
    changer.folder = &dir.folder();
    return machine->open();
  }

  // A new match (files of the mode written first), run to its first rest point.
  void openNewMatchAtFirstRest(GameMode mode = GameMode::official) {
    dir.writeNewMatchFiles(mode);
    ASSERT_TRUE(openMachine(mode));
    at(3000);
    machine->tickIntro();
    ASSERT_TRUE(state().battingPanelVisible);
  }

  // A saved match written by hand (UTF-8 record fields, without the line end), then restored.
  void restoreFrom(std::string_view lineScore, std::string_view situation, std::string_view bases) {
    dir.writeNewMatchFiles(GameMode::official);
    dir.put("ten.dzm", cp932Line(lineScore));
    dir.put("sonohoka.dzm", cp932Line(situation));
    dir.put("rui.dzm", cp932Line(bases));
    ASSERT_TRUE(openMachine(GameMode::official, LeagueState::savedMatch)) << messages.notices().back();
  }

  // The clock at kStartMs + ms.
  void at(std::int64_t ms) { clock.set(kStartMs + ms); }
  // The clock ms after the current step's stamp.
  void afterStamp(std::int64_t ms) { clock.set(state().stepStartTime + ms); }

  // The four ticks of a throw, 500 ms apart from now.
  void playThrow() {
    const std::int64_t start = clock.nowMs();
    for (int i = 1; i <= 4; ++i) {
      clock.set(start + 500 * i);
      machine->tickRoll();
    }
  }
  // The pause timer's ticks 1..3 after the stamp.
  void playPause() {
    for (int i = 1; i <= 3; ++i) {
      afterStamp(1000 * i);
      machine->tickPause();
    }
  }
  // From the batting rest: a careful swing at face 0, to the next rest point (or the change of
  // sides, or the end).
  void playTopPitch(BattingStrategy strategy = BattingStrategy::careful) {
    ASSERT_TRUE(machine->clickBattingStrategy(strategy));
    playThrow();
    playPause();
    ASSERT_TRUE(machine->pressDie(0));
    playThrow();
    if (state().timers.pause) playPause();
  }
  // From the fielding rest: an aggressive pitch, to the next rest point (or beyond).
  void playBottomPitch() {
    ASSERT_TRUE(machine->clickFieldingStrategy(FieldingStrategy::aggressive));
    ASSERT_TRUE(machine->pressDie(0));
    playThrow();
    playPause();
    playThrow();
    if (state().timers.pause) playPause();
  }
  // The change of sides, 2 s after "３アウト チェンジ！", and the pause into a top half.
  void playSideChange() {
    afterStamp(1000);
    machine->tickSideChange();
    afterStamp(2000);
    machine->tickSideChange();
    if (state().timers.pause) {
      afterStamp(3000);
      machine->tickPause();
    }
  }

  const MatchState& state() const { return machine->state(); }
};

}  // namespace dorimba::testing
