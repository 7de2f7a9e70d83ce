#pragma once
// The formation window's rules: the batting order and its season totals, both starters, the
// hand-off to the match, and the two pitcher changes during a match. Plain state; the window
// only shows it and forwards clicks, pointer moves and timer ticks.
//
// Slots: 0..8 the player's batting order, 9..17 the CP's (its order position + 9). Every
// per-slot array below is indexed so; a name label's order caption follows its enabled state.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/roster.h"
#include "common/session.h"
#include "play/match_state.h"

namespace dorimba {

// Where the formation window hands over. The window (or a test double) implements it.
class FormationExits {
 public:
  virtual ~FormationExits() = default;
  // The final OK has written the files: load and show the match window, not modal.
  virtual void openMatch() = 0;
  // The window's use is over (after openMatch, or after a pitcher change is recorded).
  virtual void closeFormation() = 0;
  // "終了": end the program at once, writing nothing.
  virtual void endProgram() = 0;
};

// Exits given as three calls, for openers that need no class of their own.
class FormationCallbacks final : public FormationExits {
 public:
  std::function<void()> onOpenMatch;
  std::function<void()> onClose;
  std::function<void()> onEnd;
  void openMatch() override {
    if (onOpenMatch) onOpenMatch();
  }
  void closeFormation() override {
    if (onClose) onClose();
  }
  void endProgram() override {
    if (onEnd) onEnd();
  }
};

// Colours as the layouts write them, &H00BBGGRR&.
namespace formation_colour {
inline constexpr std::uint32_t background = 0x008000;  // dark green
inline constexpr std::uint32_t teamBox = 0xFFFF80;     // light cyan
inline constexpr std::uint32_t prompt = 0x80FFFF;      // light yellow
inline constexpr std::uint32_t card = 0x80FFFF;
inline constexpr std::uint32_t nameNormal = 0xFFFFFF;     // white
inline constexpr std::uint32_t nameHighlight = 0x00FFFF;  // yellow
}  // namespace formation_colour

// A name label's look. Highlighted means exactly size 12 in yellow, nothing else.
struct NameLook {
  int fontSize = 10;
  std::uint32_t colour = formation_colour::nameNormal;
  bool operator==(const NameLook&) const = default;
};
inline constexpr NameLook kNormalLook{10, formation_colour::nameNormal};
inline constexpr NameLook kHighlightLook{12, formation_colour::nameHighlight};
constexpr bool isHighlighted(const NameLook& look) { return look == kHighlightLook; }

struct Prompt {
  std::string text;
  int fontSize = 12;
  bool centred = false;
  bool operator==(const Prompt&) const = default;
};

// The four season totals the player's names carry: hits, at-bats, runs batted in, home runs.
enum Total { hits = 0, atBats = 1, rbi = 2, homeRuns = 3 };
inline constexpr int kTotals = 4;
using SlotTotals = std::array<std::string, kTotals>;

struct FormationState {
  FormationMode mode = FormationMode::beforeMatch;
  bool practice = false;

  // ---- What the window shows ----
  Prompt prompt;
  std::string playerTeam;
  std::string cpTeam;
  bool playerTeamEnabled = true;
  bool cpTeamEnabled = true;
  std::array<std::string, kSlots> names;
  std::array<bool, kSlots> nameEnabled{};  // the order caption beside it follows
  std::array<NameLook, kSlots> looks{};
  std::array<bool, kSlots> pitcherMarks{};
  int cardRow = -1;  // the profile card's row of characterProfiles; -1 blank
  bool okVisible = true;  // "ＯＫ" of the batting order and the starter
  bool okEnabled = true;
  bool changeOkVisible = false;  // "ＯＫ" of the player's pitcher change, in the first one's place
  bool fileMenuEnabled = true;     // "ファイル"
  bool recordsMenuEnabled = true;  // "成績"
  bool officialRecordsEnabled = true;  // "公式戦成績"

  // ---- Data the window keeps in hidden cells ----
  std::array<SlotTotals, kSlotsPerSide> totals;  // the player's, by batting slot
  std::array<std::string, 8> playerUsed;  // 0..3 this match in order of use, 4..7 the previous match
  std::array<std::string, 8> cpUsed;
  std::string playerPitcherSlotText;  // "0".."8"
  std::string cpPitcherSlotText;      // "9".."17"
  std::array<std::string, kSlots> splitCells;  // the practice split

  // ---- Steps ----
  int formationStep = 0;  // before a match: 0 batting order, 1 choose the starter, 2 ready
  int swapPickCount = 0;
  std::optional<int> firstPickSlot;
  std::optional<int> secondPickSlot;
  std::string swapNameStash;
  SlotTotals swapTotalsStash;
  bool reliefChosen = false;
  int cpPitcherDraw = 0;
  bool cpChangeTimerOn = false;
  std::int64_t changeStampMs = 0;  // when the CP's change opened
  std::int64_t changeTickMs = 0;   // its latest tick
  bool closed = false;  // the window has handed over; it takes no more input
};

class Formation {
 public:
  // match is the match in progress, which the two pitcher-change modes work on; before a
  // match there is none.
  Formation(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock, Messages& messages,
            FormationExits& exits, MatchState* match = nullptr);

  // The window's load in the mode of session.formationMode: reads the files of the mode, fills
  // the names (or the practice split), disables what may not be picked and, for the CP's change,
  // draws the reliever and starts the wait. A file that cannot be read (or no CP pitcher left)
  // gets its notice and writes nothing: before a match only "終了" is left then, and a change
  // closes at once, leaving the match with its pitcher. Returns whether the load succeeded.
  bool load();

  // The opener's prompt for a pitcher change ("投手交代" 20 pt or "ＣＰの投手交代です" 18 pt).
  void setPrompt(std::string_view text, int fontSize, bool centred);

  // A click on a name label (slot 0..17). CP names and disabled names take no click.
  void clickName(int slot);
  // The pointer over a name label: its card and its highlight. Disabled names take no pointer.
  void hoverName(int slot);
  // The pointer over the first OK: the highlights return to normal (a pending pick is spared).
  void hoverOk();
  // The first OK: ends the batting order, then (once both starters stand) writes the files and
  // hands over to the match.
  void pressOk();
  // The OK of the player's pitcher change: records the pick (or the same pitcher again).
  void pressChangeOk();
  // A 1-s tick of the CP change's timer: records the drawn reliever 2 s after the load.
  void tick();
  // "終了".
  void quit();
  // The title bar's close: "終了" before a match; ignored during a change, which always ends
  // by its OK or its timer.
  void closeRequested();

  const FormationState& state() const { return s_; }

 private:
  std::string loadBeforeMatch();
  std::string loadChange();
  void practiceSplit();
  void disableUsed(Side side, int firstCell, int lastCell);
  // The CP's draw among its names in no used cell; false (and nothing changed) if none is left.
  bool cpsenpatu();
  bool anyCpPitcherLeft() const;
  void swapStep(int slot);
  void starterPick(int slot);
  void relieverPick(int slot);
  void firstPress();
  void finalPress();
  void resetHighlights(std::optional<int> except, std::optional<int> spared);
  void commitCpChange();
  // Whether the pitcher file, read again, holds the change of a batch that reported a failure.
  bool changeRecorded(std::string_view pitchersFile, const PitcherAssignmentRecord& pitchers) const;
  PitcherAssignmentRecord assignment() const;
  UsedPitchersRecord usedRecord(const std::array<std::string, 4>& player, const std::array<std::string, 4>& cp) const;
  std::array<std::string, 4> thisMatch(const std::array<std::string, 8>& used) const;
  void fail(const std::string& message);

  Session& session_;
  const DataFolder& folder_;
  RandomSource& random_;
  Clock& clock_;
  Messages& messages_;
  FormationExits& exits_;
  MatchState* match_;
  FormationState s_;
};

// The first free place of a side's four this match: the first empty of places 0..2, else 3.
int firstFreePlace(const std::array<std::string, 8>& used);

}  // namespace dorimba
