#pragma once
// The strategies of a pitch, numbered as the game numbers its buttons.

namespace dorimba {

enum class BattingStrategy { none = 0, careful = 1, aggressive = 2, bunt = 3, steal = 4 };
// Any value other than aggressive and conserve plays as watchRunners in the pitch tables.
enum class FieldingStrategy { none = 0, aggressive = 1, conserve = 2, watchRunners = 3 };

}  // namespace dorimba
