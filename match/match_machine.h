#pragma once
// The match from the moment its window opens to the hand-off of the result: the start-up of a
// new match or the restore of a saved one, the timers that carry every pitch from one rest point
// to the next, the save, and the game-over hand-off. No window in here: the match window forwards
// clicks, the die press and the ticks of its real timers, and shows the state through the const
// getters. A whole match runs in a test with a FakeClock and a scripted die.
//
// Timers are state: each has its enabled flag in MatchState::timers; the 1-s timers act by the
// whole seconds elapsed since MatchState::stepStartTime, the roll timer counts its ticks in
// dieFace. A tick of a timer that is off does nothing, so the window may tick them freely.
//
// How a window drives it: construct it with its collaborators and call open() (false: show
// the title again). Keep one real timer per flag of state().timers (intro, pause, side change
// and game over at 1000 ms, roll at 500 ms, the gauge at a fast interval of the window's
// choosing) and, after every command and every tick, start a timer whose flag went on and stop
// one whose flag went off; forward each real tick to its tick...() method. Then repaint from
// the const getters. When phase() is handedOff, show the result window with result() and close.
// While a records view is open from the menu, bracket it with recordsViewOpened/Closed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/session.h"
#include "league/result_sheet.h"
#include "match/match_files.h"
#include "play/face_source.h"
#include "play/match_state.h"
#include "play/pitcher_change.h"
#include "play/rules.h"

namespace dorimba {

// Intervals of the match window's timers.
inline constexpr int kIntroIntervalMs = 1000;
inline constexpr int kRollIntervalMs = 500;
inline constexpr int kPauseIntervalMs = 1000;
inline constexpr int kSideChangeIntervalMs = 1000;
inline constexpr int kGameOverIntervalMs = 1000;

// Marks the batting leaders on a filled result (the result window's rules provide it).
using LeadersMarking = std::function<void(ResultSheet&)>;

// Where the match stands, for the window and the tests.
enum class MatchPhase {
  notOpened,  // open() not called yet, or it failed (the window goes back to the title)
  inPlay,     // the pitch cycle runs
  gameOver,   // the game-over timer runs (or waits for a records view to close)
  handedOff,  // the result is filled; the window shows the result window and closes
};

struct MatchCollaborators {
  Session& session;
  const DataFolder& folder;
  RandomSource& random;
  Messages& messages;
  const Clock& clock;
  FaceSource& faces;
  PitcherChanger& pitcherChanger;
  LeadersMarking markLeaders;  // empty: the result window's own marking, taitoruhantei
};

class MatchMachine {
 public:
  explicit MatchMachine(MatchCollaborators c);
  MatchMachine(const MatchMachine&) = delete;
  MatchMachine& operator=(const MatchMachine&) = delete;

  // ---- Start-up ----

  // The window's load: reads the files of the game mode and starts a new match at "１回の表",
  // or, in the official league with a saved match, restores it. A missing or malformed file
  // shows the notice that names it and returns false: the window goes back to the title, and
  // nothing has been written.
  bool open();

  // ---- Commands of the window ----

  // The strategy buttons; false when refused or when no panel waits for them.
  bool clickBattingStrategy(BattingStrategy chosen);
  bool clickFieldingStrategy(FieldingStrategy chosen);
  // "投手交代" (fielding panel shown).
  bool clickPitcherChange();
  // A die button, face 0..5, while the request pad is shown.
  bool pressDie(int face);
  // The File menu's " セーブ" (does nothing while the item is disabled). True when saved.
  bool clickSave();

  // Timer ticks. Each does nothing while its timer is off.
  void tickIntro();
  void tickRoll();
  void tickPause();
  void tickSideChange();
  void tickGameOver();
  void tickGauge();  // one pass of the gauge, for a fast timer of the window's choosing

  // A records view of the menu bar opened or closed. While one is open the hand-off waits;
  // closing it performs a hand-off that fell due meanwhile.
  void recordsViewOpened();
  void recordsViewClosed();

  // The formation window's side of a pitcher change (through the PitcherChanger it implements).
  void choosePlayerReliever();
  void applyPlayerPitcher(int playerSlot);  // 0..8
  void applyCpPitcher(int cpSlot);          // 9..17

  // ---- What the window shows ----

  const MatchState& state() const { return state_; }
  // The state as a pitcher change on the formation window writes into it (the panel, portrait
  // and condition of the changing side), while the machine waits for the change to return.
  MatchState& stateForPitcherChange() { return state_; }
  const Session& session() const { return c_.session; }
  MatchPhase phase() const { return phase_; }
  bool restored() const { return restored_; }
  bool playBallBannerVisible() const { return playBallBannerVisible_; }
  bool endBannerVisible() const { return endBannerVisible_; }
  // The roll box's frame 0..3 while the throw plays (rollBoxVisible), else -1.
  int rollFrame() const { return rollFrame_; }
  // Records items of the menu bar: the official view only in the league, the practice view only
  // in a practice match.
  bool officialRecordsItemEnabled() const { return !c_.session.practice(); }
  bool practiceRecordsItemEnabled() const { return c_.session.practice(); }
  bool recordsViewOpen() const { return recordsViewOpen_; }
  // Filled by the hand-off (phase handedOff).
  const ResultSheet& result() const { return result_; }
  // 0 win, 1 loss, 2 draw once handed off.
  int outcome() const { return outcome_; }
  // Whether any timer of the match has work to do (false at a rest point and after the hand-off).
  bool anyTimerRunning() const;

  // The tips of the portraits and the runner faces (their texts; showing them is the window's).
  std::string playerPortraitTip() const;
  std::string cpPortraitTip() const;
  std::string_view runnerTip(int base) const;  // 0 first, 1 second, 2 third

  // The records the save would write now (also what a test compares).
  SaveRecords saveRecords() const;

  // ---- Rules over the state, also used by the start-up and the timers ----

  // The batting side's figures for its batter.
  static void daritu(MatchState& s);
  // Both portraits from the panel captions; a caption that is no roster name gets portrait 17.
  static void tousyusyasin(MatchState& s);
  // After a restore: runner portraits from the runner names, finished inning cells coloured.
  static void ruikao(MatchState& s);

 private:
  PlayContext& play() { return play_; }
  bool accepting() const;  // commands are taken only in play with no CP change pending
  void startNewMatch(const MatchStartFiles& files);
  bool restoreMatch(const MatchStartFiles& files);
  void roll();  // the roll timer's fourth tick
  void endOfPlay();
  void topRestStep();
  void bottomRestStep();
  void handOff();
  int elapsed();

  MatchCollaborators c_;
  MatchState state_;
  // Built once: the rules take it on every tick and command.
  PlayContext play_;
  MatchPhase phase_ = MatchPhase::notOpened;
  bool restored_ = false;
  bool playBallBannerVisible_ = false;
  bool endBannerVisible_ = false;
  int rollFrame_ = -1;
  bool recordsViewOpen_ = false;
  bool handOffDue_ = false;
  ResultSheet result_;
  int outcome_ = -1;
};

}  // namespace dorimba
