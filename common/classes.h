#pragma once
// Character classes: fixed memberships keyed by name. Each class is written once, here,
// and every rule that keys on it asks these functions.

#include <string_view>

#include "common/roster.h"

namespace dorimba {

enum class RunnerSpeed { slow, normal, fast };

// Speed as the steal faces and the request multipliers of both batters' rolls see it.
RunnerSpeed runnerSpeed(std::string_view name);
// Speed as the CP's steal decision and the runner tooltip see it: カッペ counts fast.
RunnerSpeed runnerSpeedForStealDecision(std::string_view name);

// Matched on the exact name.
bool isPoorControlPitcher(std::string_view name);

// A pitcher's stamina: how many fatigue points he takes before he tires.
enum class StaminaClass { low, normal, high };
StaminaClass staminaClass(std::string_view name);

}  // namespace dorimba
