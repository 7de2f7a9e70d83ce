/*
 * Sorts characters into classes by looking the name up in fixed lists; a name on no list is
 * normal, or false for poor control. The lists are separate, so one name can be on several:
 * name::masao is slow, has poor control and has low stamina.
 */
#include "common/classes.h"

#include <algorithm>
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

// A template because lists of different lengths are different array types.
template <class List>
bool contains(const List& list, std::string_view n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

RunnerSpeed runnerSpeed(std::string_view n) {
  if (contains(slowRunners, n)) return RunnerSpeed::slow;
  if (contains(fastRunners, n)) return RunnerSpeed::fast;
  return RunnerSpeed::normal;
}

RunnerSpeed runnerSpeedForStealDecision(std::string_view n) {
  // Must come before the shared lookup, where this name is on neither speed list and would be
  // normal.
  if (n == name::kappe) return RunnerSpeed::fast;
  return runnerSpeed(n);
}

bool isPoorControlPitcher(std::string_view n) { return contains(poorControl, n); }

StaminaClass staminaClass(std::string_view n) {
  if (contains(highStamina, n)) return StaminaClass::high;
  if (contains(lowStamina, n)) return StaminaClass::low;
  return StaminaClass::normal;
}

}  // namespace dorimba
