#pragma once
// A formation window's rules over a fresh data folder, with scripted draws, messages and clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_folder.h"
#include "common/roster.h"
#include "formation/formation.h"
#include "tests/support/match_folder.h"
#include "tests/support/play_doubles.h"
#include "tests/support/temp_dir.h"

namespace dorimba::testing {

class RecordingExits final : public FormationExits {
 public:
  std::vector<std::string> calls;
  void openMatch() override { calls.push_back("openMatch"); }
  void closeFormation() override { calls.push_back("close"); }
  void endProgram() override { calls.push_back("end"); }
};

inline std::string quoted(const std::vector<std::string>& texts) {
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) line += (i ? ",\"" : "\"") + texts[i] + "\"";
  return line + "\r\n";
}

class FormationFixture : public ::testing::Test {
 protected:
  FormationFixture() : dir_(temp_.path()), folder(std::make_unique<DataFolder>(dir_)) {}

  // The league as the draft leaves it: the roster's first nine for the player, the last nine
  // for the CP; the player's totals 10+i hits, 20+i at-bats, 30+i RBI, 40+i home runs by slot.
  void writeLeagueFiles() {
    LineupRecord lineup = MatchFolder::defaultLineup();
    lineup.playerTeam = "ドリームズ";
    lineup.cpTeam = "ＣＰタイガース";
    put(file::lineup, lineup);
    const std::array<std::string_view, 4> totalsFiles = {file::playerHits, file::playerAtBats, file::playerRbi,
                                                         file::playerHomeRuns};
    for (int t = 0; t < 4; ++t) {
      PlayerTotalsRecord totals;
      for (int i = 0; i < kSlotsPerSide; ++i) totals.slots[i] = std::to_string((t + 1) * 10 + i);
      put(totalsFiles[t], totals);
    }
    put(file::previousUsedPitchers, UsedPitchersRecord{});
  }

  template <class R>
  void put(std::string_view name, const R& record) {
    ASSERT_EQ(folder->write(name, record), "");
  }

  // The file's bytes read back as UTF-8 (the code page's conversion is one to one for the
  // game's texts), so that a mismatch prints readably; CR LF included.
  std::string fileText(std::string_view name) const {
    const std::string bytes = temp_.bytesOf(name);
    if (bytes == "<missing>") return bytes;
    const auto text = fromCp932(bytes);
    return text ? *text : "<not cp932>";
  }
  bool exists(std::string_view name) const { return std::filesystem::exists(dir_ / std::string(name)); }
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  Formation& open(FormationMode mode, GameMode gameMode) {
    session.formationMode = mode;
    session.practiceMode = gameMode;
    formation = std::make_unique<Formation>(session, *folder, random, clock, messages, exits, &match);
    loaded = formation->load();
    return *formation;
  }
  const FormationState& st() const { return formation->state(); }

  testing_support::TempDir temp_;
  std::filesystem::path dir_;
  std::unique_ptr<DataFolder> folder;
  Session session;
  ScriptedRandom random;
  ScriptedMessages messages;
  FakeClock clock{5'000'000};
  RecordingExits exits;
  MatchState match = newMatch();
  std::unique_ptr<Formation> formation;
  bool loaded = false;
};

}  // namespace dorimba::testing
