#pragma once
// The game's random draws. Rules take a RandomSource& so a test can script every draw.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorimba {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number 0..n-1: the integer part of a uniform number in [0, 1) times n.
  virtual int draw(int n) = 0;
  // The practice split's draw: a uniform number in [0, 1) times 17, to the nearest whole (0..17).
  virtual int splitDraw() = 0;
};

// The practice split's rounding of a uniform number u in [0, 1): u times 17 to the nearest whole
// number, a half going to the even neighbour (8.5 gives 8, 1.5 gives 2). The ends 0 and 17 come
// up half as often as the values between them.
int splitIndex(double uniform);

// xoshiro256** (Blackman and Vigna): 256 bits of state, a period of 2^256 - 1 and output that
// passes the usual statistical batteries, at a few instructions a number. A match makes well
// over a thousand draws, so the engine's cost shows in every pitch.
class Xoshiro256 {
 public:
  // The state is spread from the seed by splitmix64, so nearby seeds give unrelated streams
  // and the all-zero state (the one the engine cannot leave) never occurs.
  explicit Xoshiro256(std::uint64_t seed);
  std::uint64_t operator()() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

 private:
  static constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

// One generator for the program, seeded once. Seeding before every draw from a clock would
// hand out the same value within one clock reading, so six faces of a fill would all agree.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom();
  explicit SystemRandom(std::uint64_t seed);
  // The integer part of u * n for u = x / 2^64, worked out exactly in integers with one multiply:
  // every face of every fill waits for a draw. Defined here, with the engine's step, so a rule
  // that holds a RandomSource& gets the draw inlined behind a check of the type instead of a
  // call: a match makes some 1,700 draws.
  int draw(int n) override {
    if (n <= 0) return 0;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(engine_()) * static_cast<unsigned>(n);
    return static_cast<int>(scaled >> 64);
  }
  int splitDraw() override;

 private:
  double uniform();
  Xoshiro256 engine_;
};

// Hands out given values in order. Each value is paired with the n it expects, so a rule that
// draws in a different order or with a different range fails loudly instead of drifting.
// A draw of n is written {n, value}; the split draw is written {kSplit, value}.
class ScriptedRandom final : public RandomSource {
 public:
  static constexpr int kSplit = -17;
  struct Draw {
    int n;
    int value;
  };
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<Draw> draws);
  void push(int n, int value);
  void pushSplit(int value);
  int draw(int n) override;
  int splitDraw() override;
  bool exhausted() const { return next_ == draws_.size(); }
  std::size_t used() const { return next_; }
  std::size_t remaining() const { return draws_.size() - next_; }
  // The draws so far, for failure messages.
  std::string history() const;

 private:
  int take(int n);
  std::vector<Draw> draws_;
  std::size_t next_ = 0;
};

// Thrown by ScriptedRandom when the script does not match the draws a rule makes.
class ScriptError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace dorimba
