#pragma once

#include <string>

namespace dorimba {

// "1.000" when hits equal at-bats (at-bats not 0), ".000" with no hits or no at-bats, else a
// point and the truncated thousandths (1 in 3 is ".333", 1 in 30 is ".033"). Integer arithmetic.
std::string battingAverageText(long hits, long atBats);

// The result window's form: one blank in front of a text that begins with the point.
std::string resultAverageText(long hits, long atBats);

}  // namespace dorimba
