#pragma once
// The fielding side's six pitch faces before every pitch.

#include <string_view>

#include "common/random.h"
#include "faces/situation.h"

namespace dorimba {

enum class Condition { fresh, tiring, exhausted };

// "ややバテ" and "バテバテ" by equality; any other text (normally "元 気 ！") counts as fresh.
Condition conditionOf(std::string_view conditionWord);

// Fills the fielding side's faces from the pitcher's list for the fielding strategy and his
// condition. Aggressive and conserve pick their blocks; any other value watches the runners.
FaceFill tousyutipe(const FaceSituation& situation, RandomSource& random);

// Against たーちゃん at bat, draws all six faces again from straight balls only; changes nothing
// for any other batter.
void tataisaku(const FaceSituation& situation, RandomSource& random, FaceFill& fill);

}  // namespace dorimba
