#pragma once
// A data folder as a league leaves it in mid-season, read back as bytes, and the rules that a
// player meets when the program starts again over such a folder: shared by the tests of killed
// writes and of bad files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/records.h"
#include "common/roster.h"
#include "common/season_figures.h"
#include "common/session.h"
#include "formation/formation.h"
#include "league/title.h"
#include "match/match_machine.h"
#include "tests/support/match_doubles.h"
#include "tests/support/play_doubles.h"

namespace dorimba::faults {

namespace fs = std::filesystem;

// File name -> bytes.
using Snapshot = std::map<std::string, std::string>;

template <class R>
std::string recordBytes(const R& record) {
  return encodeRecord(toFields(record)).value();
}

inline std::string roster(int i) { return std::string(characterRoster[i]); }

inline std::array<std::string, 4> used(std::string first, std::string second = {}) {
  return {std::move(first), std::move(second), "", ""};
}

// Every data file of the game, each valid and each different from what the multi-file actions
// write into it: a league after four matches (two wins, a loss, a draw) with a match saved in
// the bottom of the second, the CP's pitcher changed once, and a practice match's files.
inline Snapshot seasonInProgress() {
  Snapshot s;
  LineupRecord lineup{"ドリームズ", {}, "ＣＰ軍", {}};
  LineupRecord practice{"ＹＯＵＲ　ＴＥＡＭ", {}, "ＣＰ’Ｓ ＴＥＡＭ", {}};
  for (int i = 0; i < kSlotsPerSide; ++i) {
    lineup.player[i] = roster(i);
    lineup.cp[i] = roster(cpSlot(i));
    practice.player[i] = roster(cpSlot(i));
    practice.cp[i] = roster(i);
  }
  s[std::string(file::leagueState)] = recordBytes(LeagueStateRecord{2});
  s[std::string(file::lineup)] = recordBytes(lineup);
  s[std::string(file::practiceLineup)] = recordBytes(practice);
  s[std::string(file::pitchers)] = recordBytes(PitcherAssignmentRecord{10, 3});
  s[std::string(file::livePitchers)] = recordBytes(PitcherAssignmentRecord{11, 3});
  s[std::string(file::practicePitchers)] = recordBytes(PitcherAssignmentRecord{12, 1});
  s[std::string(file::usedPitchers)] = recordBytes(UsedPitchersRecord{used(roster(3)), used(roster(10))});
  s[std::string(file::liveUsedPitchers)] =
      recordBytes(UsedPitchersRecord{used(roster(3)), used(roster(10), roster(11))});
  s[std::string(file::previousUsedPitchers)] = recordBytes(UsedPitchersRecord{used(roster(5)), used(roster(13))});
  s[std::string(file::practiceUsedPitchers)] = recordBytes(UsedPitchersRecord{used(roster(10)), used(roster(3))});

  // Figures by slot; the player's own files hold the first nine, as the game keeps them.
  for (int f = 0; f < kFigures; ++f) {
    SeasonTotalsRecord season;
    PlayerTotalsRecord own;
    for (int slot = 0; slot < kSlots; ++slot) {
      const int value = f == 0 ? slot % 5 : f == 1 ? 10 + slot : f == 2 ? slot % 3 : slot / 2;
      season.slots[slot] = std::to_string(value);
      if (slot < kSlotsPerSide) own.slots[slot] = season.slots[slot];
    }
    s[std::string(figureFiles[f].season)] = recordBytes(season);
    s[std::string(figureFiles[f].player)] = recordBytes(own);
  }
  s[std::string(file::winLossDraw)] = recordBytes(WinLossDrawRecord{{"2", "1", "1"}});
  s[std::string(file::pastSeasons)] = recordBytes(initialPastSeasons());

  LineScoreRecord line;
  line.cells = {"1", "0", "", "", "", "", "", "", "", "1", "0", "", "", "", "", "", "", "", "", "0"};
  s[std::string(file::lineScore)] = recordBytes(line);
  SituationRecord situation;
  situation.fields = {"4",    "0",       "1",        "2",        "1",  "4", "2", "ピッチャー",
                      "３番", roster(3), roster(11), "２回の裏", "40", "6", "0", "1"};
  s[std::string(file::situation)] = recordBytes(situation);
  s[std::string(file::bases)] = recordBytes(BaseStateRecord{{"1", "0", "0", "", "", roster(9)}});
  return s;
}

inline bool isTemp(const fs::path& p) { return p.extension() == ".tmp"; }

// Plain writes: the fixture needs no temporary files and no flush to the disk.
inline void putAll(const fs::path& dir, const Snapshot& files) {
  for (const auto& [name, bytes] : files) {
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
}

// Every file of the folder but the temporary ones.
inline Snapshot snapshotOf(const fs::path& dir) {
  Snapshot s;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (isTemp(entry.path())) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    s[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return s;
}

inline std::vector<std::string> tempFilesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir))
    if (isTemp(entry.path())) out.push_back(entry.path().filename().string());
  return out;
}

// The notice's opening words for a file.
inline std::string namesFile(std::string_view fileName) { return fileMessage(fileName, ""); }

// A match machine over a folder with a fake clock, a seeded die and hand-made faces.
struct MatchRun {
  static constexpr std::int64_t kStartMs = 1'000'000;

  MatchRun(Session& s, const DataFolder& f) : session(s), folder(f) {}

  bool open(GameMode mode, LeagueState state) {
    session.practiceMode = mode;
    session.leagueState = state;
    machine = std::make_unique<MatchMachine>(
        MatchCollaborators{session, folder, random, messages, clock, faces, changer, {}});
    changer.reset();
    changer.machine = machine.get();
    changer.folder = &folder;
    return machine->open();
  }
  // A new match's introduction, then one pitch of the top half (a ball), to the next rest
  // point, where the save is open.
  bool toRestAfterOnePitch() {
    clock.set(kStartMs + 3000);
    machine->tickIntro();
    if (!machine->state().battingPanelVisible) return false;
    if (!machine->clickBattingStrategy(BattingStrategy::careful)) return false;
    playThrow();
    playPause();
    if (!machine->pressDie(0)) return false;
    playThrow();
    if (machine->state().timers.pause) playPause();
    return machine->state().saveItemEnabled;
  }
  void playThrow() {
    const std::int64_t start = clock.nowMs();
    for (int i = 1; i <= 4; ++i) {
      clock.set(start + 500 * i);
      machine->tickRoll();
    }
  }
  void playPause() {
    for (int i = 1; i <= 3; ++i) {
      clock.set(machine->state().stepStartTime + 1000 * i);
      machine->tickPause();
    }
  }

  Session& session;
  const DataFolder& folder;
  FakeClock clock{kStartMs};
  SystemRandom random{7};
  ScriptedMessages messages;
  testing::FakeFaceSource faces;
  testing::ApplyingPitcherChanger changer;
  std::unique_ptr<MatchMachine> machine;
};

struct TitleTaken final : TitleExits {
  std::string taken;
  void openDraft() override { taken = "draft"; }
  void openFormation() override { taken = "formation"; }
  void openMatch() override { taken = "match"; }
  void endProgram() override { taken = "end"; }
};

struct FormationTaken final : FormationExits {
  std::string taken;
  void openMatch() override { taken = "match"; }
  void closeFormation() override {}
  void endProgram() override { taken = "end"; }
};

// The program started again over the folder: the title's load and its continue, then the
// window the continue leads to (the formation window and its OK, then the match; or the
// saved match restored). Empty text when the road runs through, else where it stopped.
inline std::string startFromDisk(const fs::path& dir) {
  DataFolder folder(dir);
  Session session;
  ScriptedMessages messages;
  TitleTaken titleExits;
  TitleRules title(folder, session, messages, titleExits);
  title.load();
  if (!messages.notices().empty()) return "title: " + messages.notices().front();
  title.clickFirst();
  title.clickSecond();
  if (titleExits.taken.empty()) {
    const auto notices = messages.notices();
    if (notices.size() == 1 && notices[0] == text::noLeagueData) return {};
    return "title's continue: " + (notices.empty() ? std::string("nothing happened") : notices.back());
  }
  if (titleExits.taken == "formation") {
    SystemRandom random(11);
    FakeClock clock;
    FormationTaken formationExits;
    Formation formation(session, folder, random, clock, messages, formationExits);
    if (!formation.load()) return "formation: " + messages.notices().back();
    formation.pressOk();
    for (int slot = 0; slot < kSlotsPerSide && formation.state().formationStep == 1; ++slot) formation.clickName(slot);
    formation.pressOk();
    if (formationExits.taken != "match")
      return "formation's OK: " + (messages.notices().empty() ? std::string("no match") : messages.notices().back());
  }
  MatchRun match(session, folder);
  if (!match.open(GameMode::official, session.leagueState))
    return "match: " + (match.messages.notices().empty() ? std::string("not opened") : match.messages.notices().back());
  return {};
}

}  // namespace dorimba::faults
