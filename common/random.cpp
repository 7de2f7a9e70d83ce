#include "common/random.h"

#include <cmath>
#include <sstream>

namespace dorimba {

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}
SystemRandom::SystemRandom(std::uint64_t seed) : engine_(seed) {}

double SystemRandom::uniform() { return std::generate_canonical<double, 53>(engine_); }

int SystemRandom::draw(int n) {
  const int value = static_cast<int>(uniform() * n);
  return value < n ? value : n - 1;  // generate_canonical may round up to 1.0
}

int SystemRandom::splitDraw() { return static_cast<int>(std::lround(std::min(uniform(), 1.0) * 17.0)); }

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
