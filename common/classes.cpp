/*
 * Answers which speed, control and stamina class a character name belongs to. The name lists are
 * turned into flag arrays at compile time; at run time a query looks up the name's roster index
 * once and tests it against the arrays, falling back to the normal class or false when no flag is
 * set.
 */
#include "common/classes.h"

#include <array>

namespace dorimba {
namespace {

constexpr std::array slowRunners = {name::masao, name::yuuki, name::gariben, name::yamasita,
                                    name::mika,  name::naomi, name::ta};
constexpr std::array fastRunners = {name::daisuke, name::sinpei, name::kimutake,
                                    name::hidepu,  name::joji,   name::yuuko};
constexpr std::array poorControl = {name::masao,    name::yuuki, name::daisuke, name::hidepu,
                                    name::yamasita, name::yuuko, name::mika};

constexpr std::array highStamina = {name::sinpei, name::ryou, name::kappe, name::gariben};
constexpr std::array lowStamina = {name::masao, name::kimutake, name::takesi};

// A class as one flag per roster position, so asking for a name costs one roster search
// however long the list. Built at compile time: a listed name that is no roster name fails to
// compile.
using Membership = std::array<bool, kRosterSize>;

template <std::size_t N>
constexpr Membership membership(const std::array<std::string_view, N>& list) {
  Membership in{};
  // A negative index becomes a huge one in the cast, at() throws, and a throw cannot be part of a
  // constant expression, so the build stops. A name listed twice just sets its flag again.
  for (std::string_view n : list) in.at(static_cast<std::size_t>(rosterIndex(n))) = true;
  return in;
}

constexpr Membership slowRunner = membership(slowRunners);
constexpr Membership fastRunner = membership(fastRunners);
constexpr Membership poorControlPitcher = membership(poorControl);
constexpr Membership highStaminaPitcher = membership(highStamina);
constexpr Membership lowStaminaPitcher = membership(lowStamina);

// A negative position belongs to no class. There is no upper check, so callers must pass a
// position below kRosterSize.
bool contains(const Membership& members, int rosterPosition) {
  return rosterPosition >= 0 && members[static_cast<std::size_t>(rosterPosition)];
}

}  // namespace

RunnerSpeed runnerSpeed(std::string_view n) {
  const int i = rosterIndex(n);
  if (contains(slowRunner, i)) return RunnerSpeed::slow;
  if (contains(fastRunner, i)) return RunnerSpeed::fast;
  return RunnerSpeed::normal;
}

RunnerSpeed runnerSpeedForStealDecision(std::string_view n) {
  // カッペ is in neither speed list, so runnerSpeed gives normal for him. Adding him to fastRunners
  // instead would also change the callers of runnerSpeed.
  if (n == name::kappe) return RunnerSpeed::fast;
  return runnerSpeed(n);
}

bool isPoorControlPitcher(std::string_view n) { return contains(poorControlPitcher, rosterIndex(n)); }

StaminaClass staminaClass(std::string_view n) {
  const int i = rosterIndex(n);
  if (contains(highStaminaPitcher, i)) return StaminaClass::high;
  if (contains(lowStaminaPitcher, i)) return StaminaClass::low;
  return StaminaClass::normal;
}

}  // namespace dorimba
