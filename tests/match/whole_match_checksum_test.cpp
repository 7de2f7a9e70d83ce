// Whole seeded matches folded into one checksum, to show that a change to how the rules are
// written leaves the game as it was: the same draws in the same order, the same texts and the
// same file bytes. Practice and official matches alternate, with saves, restores and pitcher
// changes of both sides, line-ups drawn from the whole roster and starters in every slot.
// After every tick and every command the checksum takes in the whole match state (line score,
// totals, captions, faces, runners, lamps, timers), the machine's own flags, the session and
// the tips; after every save and at every hand-off, the result sheet and the bytes of every
// file in the folder.
//
// The pinned values change only on purpose: when a rule, a text or a file's layout is meant to
// change, work the new values out on the changed code and say why in the commit.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "common/roster.h"
#include "faces/table_face_source.h"
#include "tests/support/match_player.h"

namespace dorimba {
namespace {

using testing::MatchPlayer;

// FNV-1a over everything folded in; each text with its length, so no two texts run together.
class Checksum {
 public:
  void number(long long n) {
    for (int i = 0; i < 8; ++i) byte(static_cast<unsigned char>(static_cast<unsigned long long>(n) >> (8 * i)));
  }
  void text(std::string_view t) {
    number(static_cast<long long>(t.size()));
    for (char c : t) byte(static_cast<unsigned char>(c));
  }
  template <class T, std::size_t N>
  void texts(const std::array<T, N>& list) {
    for (const T& t : list) text(t);
  }
  template <std::size_t N>
  void flags(const std::array<bool, N>& list) {
    for (bool f : list) number(f);
  }
  std::uint64_t value() const { return h_; }

 private:
  void byte(unsigned char b) {
    h_ ^= b;
    h_ *= 0x100000001b3ULL;
  }
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

void fold(Checksum& c, const FaceList& f) {
  c.texts(f.faces);
  c.number(f.visible);
  c.number(f.highlighted);
}

void fold(Checksum& c, const Figures& f) {
  c.text(f.average);
  c.text(f.rbi);
  c.text(f.homeRuns);
}

void fold(Checksum& c, const MatchState& s) {
  for (int n : {s.halfInning, s.rollPhase, s.dieFace, s.requestedFace, s.gaugeLevel, s.cpGaugeLevel, s.faceScanIndex,
                s.faceDraw, s.outCount, s.strikeCount, s.ballCount, s.playerBattingSlot, s.cpBattingSlot,
                s.halfInningRuns, s.runnerOnFirst, s.runnerOnSecond, s.runnerOnThird})
    c.number(n);
  c.number(static_cast<int>(s.battingStrategy));
  c.number(static_cast<int>(s.fieldingStrategy));
  c.texts(s.scoreboard);
  for (CellColour colour : s.scoreboardColours) c.number(static_cast<int>(colour));
  c.texts(s.playerLineup);
  c.texts(s.cpLineup);
  c.texts(s.hitsBySlot);
  c.texts(s.atBatsBySlot);
  c.texts(s.rbiBySlot);
  c.texts(s.homeRunsBySlot);
  c.texts(s.leagueRecord);
  c.text(s.playerPanel);
  c.text(s.cpPanel);
  c.text(s.playerCondition);
  c.text(s.cpCondition);
  fold(c, s.playerFigures);
  fold(c, s.cpFigures);
  c.number(s.playerFiguresVisible);
  c.number(s.cpFiguresVisible);
  fold(c, s.playerFaces);
  fold(c, s.cpFaces);
  c.text(s.banner);
  c.number(s.bannerVisible);
  c.text(s.endBanner);
  c.texts(s.runnerNames);
  for (int picture : s.runnerPictures) c.number(picture);
  c.number(s.playerPortrait);
  c.number(s.cpPortrait);
  c.flags(s.countLamps);
  c.text(s.playerPitcherSlotText);
  c.text(s.cpPitcherSlotText);
  for (bool f : {s.battingPanelVisible, s.fieldingPanelVisible, s.rollBoxVisible, s.rolledDieVisible, s.gaugeBoxVisible,
                 s.requestPadVisible, s.saveItemEnabled, s.cpPitcherChangePending})
    c.number(f);
  c.flags(s.gaugeBars);
  c.flags(s.battingButtonsLit);
  c.flags(s.fieldingButtonsLit);
  const MatchTimers& t = s.timers;
  for (bool f : {t.intro, t.roll, t.pause, t.sideChange, t.gauge, t.gameOver}) c.number(f);
  c.number(s.stepStartTime);
  c.number(s.clockTime);
}

void fold(Checksum& c, const Session& s) {
  for (int n : {static_cast<int>(s.practiceMode), static_cast<int>(s.leagueState), static_cast<int>(s.formationMode),
                s.playerPitcherFatigue, s.cpPitcherFatigue, s.cpPitcherChangeCount, s.playerPitcherSlot,
                s.cpPitcherSlot, s.nominationCount})
    c.number(n);
}

void foldStep(Checksum& c, const MatchMachine& m) {
  fold(c, m.state());
  fold(c, m.session());
  c.number(static_cast<int>(m.phase()));
  for (bool f : {m.restored(), m.playBallBannerVisible(), m.endBannerVisible(), m.anyTimerRunning()}) c.number(f);
  c.number(m.rollFrame());
  c.text(m.playerPortraitTip());
  c.text(m.cpPortraitTip());
  for (int base = 0; base < 3; ++base) c.text(m.runnerTip(base));
}

void fold(Checksum& c, const ResultSheet& r) {
  c.number(static_cast<int>(r.use));
  c.text(r.windowCaption);
  c.number(static_cast<int>(r.front));
  c.text(r.frameCaption);
  c.text(r.headline);
  c.number(r.headlineVisible);
  c.number(r.recordLineVisible);
  c.texts(r.recordLine);
  c.texts(r.board);
  c.number(r.boardCentred);
  c.texts(r.playerNames);
  c.texts(r.cpNames);
  for (const auto* column : {&r.hits, &r.atBats, &r.rbi, &r.homeRuns, &r.averages}) c.texts(*column);
  c.flags(r.averageYellow);
  c.flags(r.rbiYellow);
  c.flags(r.homeRunYellow);
  c.texts(r.matchUsedPitchers.player);
  c.texts(r.matchUsedPitchers.cp);
}

// The game's data files only: whatever else the folder holds for its own bookkeeping is no
// part of what the game stores.
void foldFiles(Checksum& c, MatchPlayer& player) {
  for (const std::string& name : player.folder().fileNames()) {
    if (!name.ends_with(".dzm")) continue;
    c.text(name);
    c.text(player.folder().bytesOf(name));
  }
}

// Match i: a line-up of nine roster names from position i on for the player, the other nine
// for the CP, and starters in slot i % 9 on both sides.
void writeStartFiles(MatchPlayer& player, int i, GameMode mode) {
  testing::MatchFolder& folder = player.folder();
  for (int k = 0; k < kSlots; ++k) {
    const std::string name(characterRoster[(i + k) % kRosterSize]);
    (k < kSlotsPerSide ? folder.lineup.player[k] : folder.lineup.cp[k - kSlotsPerSide]) = name;
  }
  folder.writeNewMatchFiles(mode, cpSlot(i % kSlotsPerSide), i % kSlotsPerSide);
}

// A player whose folder is in memory-backed storage where there is one: every save and pitcher
// change flushes its files, and on a disk those flushes take far longer than the matches.
std::unique_ptr<MatchPlayer> playerInMemory(FaceSource& faces, MatchPlayer::Options options) {
  std::error_code ec;
  if (!std::filesystem::is_directory("/dev/shm", ec)) return std::make_unique<MatchPlayer>(faces, options);
  const char* old = std::getenv("TMPDIR");
  const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("TMPDIR", "/dev/shm", 1);
  auto player = std::make_unique<MatchPlayer>(faces, options);
  if (kept) {
    setenv("TMPDIR", kept->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  return player;
}

struct Pin {
  int matches;
  std::uint64_t checksum;
};

// The sanitizer build plays only the first pin's matches: it is many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPinsChecked = 1;
#else
constexpr int kPinsChecked = 2;
#endif
constexpr Pin kPins[] = {
    {100, 0x262b5630b1bd113cULL},
    {300, 0x2089aacd3193b6a9ULL},
};

TEST(WholeMatchChecksum, SeededMatchesWithSavesRestoresAndPitcherChangesFoldToThePinnedValues) {
  TableFaceSource faces;
  MatchPlayer::Options options;
  options.saveOneIn = 60;  // a few saves in every official match, half of them restored
  options.pitcherFilesInFolder = true;
  const std::unique_ptr<MatchPlayer> owned = playerInMemory(faces, options);
  MatchPlayer& player = *owned;
  std::mt19937 choices(20261229);
  Checksum c;
  int saves = 0, restores = 0, cpChanges = 0;
  int savesFolded = 0;
  player.onStep = [&] {
    foldStep(c, player.machine());
    if (player.saves() != savesFolded) {
      savesFolded = player.saves();
      foldFiles(c, player);
    }
  };
  int played = 0;
  for (int pin = 0; pin < kPinsChecked; ++pin) {
    for (; played < kPins[pin].matches; ++played) {
      const GameMode mode = played % 2 == 0 ? GameMode::official : GameMode::practice;
      writeStartFiles(player, played, mode);
      savesFolded = 0;
      ASSERT_TRUE(player.play(mode, static_cast<unsigned>(played), choices)) << "match " << played;
      const MatchMachine& m = player.machine();
      ASSERT_EQ(m.phase(), MatchPhase::handedOff) << "match " << played;
      fold(c, m.result());
      c.number(m.outcome());
      c.number(player.ticks());
      c.number(player.notices());
      foldFiles(c, player);
      saves += player.saves();
      restores += player.restores();
      cpChanges += m.session().cpPitcherChangeCount;
    }
    EXPECT_EQ(c.value(), kPins[pin].checksum) << std::hex << std::showbase << "after " << played << " matches";
  }
  // The matches reach the roads the checksum is meant to cover.
  EXPECT_GT(saves, 0);
  EXPECT_GT(restores, 0);
  EXPECT_GT(cpChanges, 0);
}

}  // namespace
}  // namespace dorimba
