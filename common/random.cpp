/*
 * Turns raw 64-bit engine output into the draws rules ask for, and replays scripted draws for
 * tests. The system source seeds its engine once, and each later draw advances that one state.
 * Scripted draws and split draws share one queue and one position, so their relative order is
 * checked too.
 */
#include "common/random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

namespace dorimba {
namespace {

// Advances the caller's x by a fixed step and returns a scrambled copy, so repeated calls on one
// variable give a sequence.
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t deviceSeed() {
  std::random_device device;
  // The cast comes before the shift because shifting a 32-bit value by 32 is undefined. One device
  // number fills the high half, the other the low half.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Xoshiro256::Xoshiro256(std::uint64_t seed) {
  for (std::uint64_t& word : s_) word = splitmix64(seed);
}

SystemRandom::SystemRandom() : engine_(deviceSeed()) {}
SystemRandom::SystemRandom(std::uint64_t seed) : engine_(seed) {}

// The top 53 bits of one output, scaled to [0, 1): every double on that grid equally likely,
// and never 1.0, at a fraction of generate_canonical's cost.
double SystemRandom::uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

int splitIndex(double uniform) {
  // The cap keeps the result at 17 or less: 1.0 gives 17.0, whose rest is 0, so nothing is added.
  const double scaled = std::min(uniform, 1.0) * 17.0;
  const double whole = std::floor(scaled);
  const double rest = scaled - whole;  // exact: scaled is far below 2^52
  int index = static_cast<int>(whole);
  // For 0.5, scaled is 8.5: the rest is exactly a half and 8 is even, so it stays 8.
  if (rest > 0.5 || (rest == 0.5 && index % 2 == 1)) ++index;
  return index;
}

int SystemRandom::splitDraw() { return splitIndex(uniform()); }

ScriptedRandom::ScriptedRandom(std::initializer_list<Draw> draws) : draws_(draws) {}

void ScriptedRandom::push(int n, int value) { draws_.push_back({n, value}); }
void ScriptedRandom::pushSplit(int value) { draws_.push_back({kSplit, value}); }

int ScriptedRandom::take(int n) {
  if (next_ >= draws_.size()) {
    throw ScriptError("scripted draw " + std::to_string(next_) + " of n=" + std::to_string(n) +
                      " asked, but the script is used up; " + history());
  }
  const Draw d = draws_[next_];
  if (d.n != n) {
    throw ScriptError("scripted draw " + std::to_string(next_) + " expected n=" + std::to_string(d.n) +
                      " but the rule drew n=" + std::to_string(n) + "; " + history());
  }
  // A value the real draw could never give would send a rule down a road no match can take.
  const int limit = n == kSplit ? 18 : n;
  if (d.value < 0 || d.value >= limit) {
    throw ScriptError("scripted draw " + std::to_string(next_) + " holds " + std::to_string(d.value) +
                      ", outside 0.." + std::to_string(limit - 1) + "; " + history());
  }
  // Moves on only after every check has passed, so a refused draw stays next and is missing from
  // history() and used().
  ++next_;
  return d.value;
}

int ScriptedRandom::draw(int n) { return take(n); }
int ScriptedRandom::splitDraw() { return take(kSplit); }

std::string ScriptedRandom::history() const {
  std::ostringstream out;
  out << "draws used:";
  for (std::size_t i = 0; i < next_ && i < draws_.size(); ++i) out << " {" << draws_[i].n << "," << draws_[i].value << "}";
  return out.str();
}

}  // namespace dorimba
