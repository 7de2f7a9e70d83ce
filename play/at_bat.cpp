// The at-bat resolution: the rolled face, already in the banner, applied to the count, outs,
// bases, runs, the batter's figures, the batting order and the lamps.

#include <array>
#include <string>

#include "common/records.h"
#include "common/texts.h"
#include "play/rules.h"
#include "play/runner_moves.h"

namespace dorimba {
namespace {

using detail::RunnerMove;

// clang-format off

// The infield grounder with none or one out. The batter is out in every row; other base
// states have no row: one out, nobody moves.
constexpr std::array<RunnerMove, 4> grounderMoves = {{
    {"111", "011", ".12", 0, text::homeDoublePlay},  // the runner on third is out, no run
    {"101", "001", "..3", 0, text::doublePlay},
    {"110", "001", "..2", 0, text::doublePlay},
    {"100", "000", "...", 0, text::doublePlay},
}};

// The bunt popped up: after the batter's out one runner is out as well.
constexpr std::array<RunnerMove, 7> buntPopUpMoves = {{
    {"111", "011", ".12", 0, text::buntPopUpDoublePlay},
    {"101", "001", "..3", 0, text::buntPopUpDoublePlay},
    {"110", "001", "..2", 0, text::buntPopUpDoublePlay},
    {"100", "000", "...", 0, text::buntPopUpDoublePlay},
    {"010", "000", "...", 0, text::buntPopUpDoublePlay},
    {"001", "000", "...", 0, text::buntPopUpDoublePlay},
    {"011", "001", "..2", 0, text::buntPopUpDoublePlay},  // the runner on third is out
}};

// clang-format on

// One at-bat's bookkeeping, keyed to the batter of the play (taken before the order advances).
class AtBat {
 public:
  explicit AtBat(PlayContext& p) : p_(p), s_(p.state), slot_(batterFigureSlot(p.state)) {}

  void countAtBat() { add(s_.atBatsBySlot); }
  void countHit() { add(s_.hitsBySlot); }
  void countHomeRun() { add(s_.homeRunsBySlot); }
  void countRbi() { add(s_.rbiBySlot); }
  void advanceOrder() {
    int& slot = isTopHalf(s_) ? s_.playerBattingSlot : s_.cpBattingSlot;
    slot = (slot + 1) % kSlotsPerSide;
  }
  void resetCount() {
    s_.ballCount = 0;
    s_.strikeCount = 0;
  }
  void say(std::string_view message) { s_.banner = message; }
  // The at-bat ends in an out or a hit: counted, the next batter named.
  void endWithAtBat() {
    countAtBat();
    advanceOrder();
  }
  // Ball four: the batter walks, no at-bat.
  void walk() {
    resetCount();
    naku(p_);
    advanceOrder();
    say(text::walk);
  }

  void apply(const std::string& face);

 private:
  void add(std::array<std::string, kSlots>& figures) {
    figures[slot_] = std::to_string(addToCount(cellRuns(figures[slot_]), 1));
  }
  void strikeOut(std::string_view message) {
    endWithAtBat();
    resetCount();
    ++s_.outCount;
    say(message);
  }
  // Any of the four hits: the runners move by its table, then the at-bat and the hit count.
  void safeHit(void (*runnersMove)(PlayContext&)) {
    runnersMove(p_);
    resetCount();
    countAtBat();
    countHit();
    advanceOrder();
  }
  void grounder();
  void infieldFly();
  void outfieldFly();
  void stealFace(bool strike, bool safe);
  void buntSafe();
  void pickoffOut(Base base);

  PlayContext& p_;
  MatchState& s_;
  const int slot_;
};

void AtBat::grounder() {
  if (s_.outCount == 2) {
    ++s_.outCount;
    return;
  }
  const RunnerMove* row = detail::applyMove(s_, grounderMoves);
  s_.outCount += row ? 2 : 1;
  if (row) say(row->banner);
}

void AtBat::infieldFly() {
  ++s_.outCount;
  endWithAtBat();
  resetCount();
  if (s_.battingStrategy != BattingStrategy::bunt || s_.outCount == 3) return;
  if (const RunnerMove* row = detail::applyMove(s_, buntPopUpMoves)) {
    ++s_.outCount;
    say(row->banner);
  }
}

void AtBat::outfieldFly() {
  ++s_.outCount;
  countAtBat();
  resetCount();
  if ((s_.outCount == 1 || s_.outCount == 2) && s_.runnerOnThird == 1) {
    clearBase(s_, Base::third);
    ++s_.halfInningRuns;
    countRbi();
    kaihantei(p_);
    say(text::tagUp);
  }
  advanceOrder();
}

void AtBat::stealFace(bool strike, bool safe) {
  if (strike) {
    ++s_.strikeCount;
    say(safe ? text::bannerStrikeStealSafe : text::bannerStrikeStealOut);
    if (s_.strikeCount == 3) {
      resetCount();
      ++s_.outCount;
      say(safe ? (s_.outCount == 3 ? text::strikeout : text::strikeoutStealSafe) : text::strikeoutStealOut);
      endWithAtBat();
    }
    if (safe) {
      sseikou(p_);
    } else {
      if (s_.outCount != 3) ++s_.outCount;
      ssipai(p_);
    }
    return;
  }
  ++s_.ballCount;
  if (s_.ballCount == 4) {
    walk();  // the steal is not carried out
    return;
  }
  if (safe) {
    say(text::bannerBallStealSafe);
    sseikou(p_);
  } else {
    say(text::bannerBallStealOut);
    ++s_.outCount;
    ssipai(p_);
  }
}

void AtBat::buntSafe() {
  const bool runners = anyRunner(s_);
  const bool twoOuts = s_.outCount == 2;
  if (!runners) {
    hit(p_);
    say(text::safetyBuntNoRunners);
    countHit();
  } else if (s_.runnerOnThird == 1 && !twoOuts) {
    bantseikou(p_);
    ++s_.outCount;
    say(text::squeeze);
    countRbi();
  } else if (s_.runnerOnThird == 1) {
    hit(p_);
    say(text::safetySqueeze);
    countHit();
  } else if (!twoOuts) {
    bantseikou(p_);
    ++s_.outCount;
    say(text::sacrificeBunt);
  } else {
    hit(p_);
    say(text::safetyBunt);
    countHit();
  }
  countAtBat();
  resetCount();
  advanceOrder();
}

void AtBat::pickoffOut(Base base) {
  ++s_.outCount;
  clearBase(s_, base);
}

void AtBat::apply(const std::string& face) {
  if (face == text::infieldFly) {
    infieldFly();
  } else if (face == text::outfieldFly) {
    outfieldFly();
  } else if (face == text::infieldGrounder) {
    grounder();
    endWithAtBat();
    resetCount();
  } else if (face == text::swingAndMiss || face == text::strike) {
    if (++s_.strikeCount == 3) strikeOut(text::strikeout);
  } else if (face == text::ball) {
    if (++s_.ballCount == 4) walk();
  } else if (face == text::hit) {
    safeHit(hit);
  } else if (face == text::twoBaseHit) {
    safeHit(two);
  } else if (face == text::threeBaseHit) {
    safeHit(three);
  } else if (face == text::homeRun) {
    safeHit(home);
    countHomeRun();
  } else if (face == text::cry) {
    naku(p_);
    resetCount();
    advanceOrder();
    say(text::dontMakeHimCry);
  } else if (face == text::strikeStealSafe) {
    stealFace(true, true);
  } else if (face == text::strikeStealOut) {
    stealFace(true, false);
  } else if (face == text::ballStealSafe) {
    stealFace(false, true);
  } else if (face == text::ballStealOut) {
    stealFace(false, false);
  } else if (face == text::buntSuccess) {
    buntSafe();
  } else if (face == text::foul) {
    if (++s_.strikeCount == 3) strikeOut(text::threeBuntStrikeout);
  } else if (face == text::buntFailure) {
    ++s_.outCount;
    if (s_.outCount != 3) bants(p_);
    endWithAtBat();
    resetCount();
  } else if (face == text::buntMissed) {
    ++s_.strikeCount;
    say(text::missedBunt);
    if (s_.strikeCount == 3) {
      resetCount();
      ++s_.outCount;
      say(s_.outCount == 3 ? text::strikeout : text::strikeoutDoublePlay);
      endWithAtBat();
    }
    karaburis(p_);
  } else if (face == text::firstBaseOut) {
    pickoffOut(Base::first);
  } else if (face == text::secondBaseOut) {
    pickoffOut(Base::second);
  } else if (face == text::thirdBaseOut) {
    pickoffOut(Base::third);
  }
  // Every other text, the pickoff safes among them, changes nothing.
}

}  // namespace

void refreshCountLamps(MatchState& s) { s.countLamps = countLampsFor(s); }

void dagekihantei(PlayContext& p) {
  // A copy, as the play rewrites the banner.
  const std::string face = p.state.banner;
  AtBat(p).apply(face);
  refreshCountLamps(p.state);
}

}  // namespace dorimba
