#pragma once
// The batting side's six faces once the pitch is rolled: batting tables, bunts, steals and
// pickoffs, with the "ぼう球" and "けんせい球" overrides.

#include <string_view>

#include "common/random.h"
#include "faces/bunt_tables.h"
#include "faces/pickoff_tables.h"
#include "faces/situation.h"
#include "faces/steal_tables.h"

namespace dorimba {

// The faces for the pitch in situation.pitch: steal faces for strategy 4, bunt faces for 3,
// else the batter's own procedure, drawn again from the meatball tables against "ぼう球";
// then pickoff faces in place of all of them after "けんせい球". The pitch's stamina cost is
// the match's to charge, before this call.
FaceFill battipe(const FaceSituation& situation, RandomSource& random);

// Bunt faces: the safety bunt with the bases empty, else the bunt class of the batter, with a
// good bunter's even split at two outs.
FaceFill bant(const FaceSituation& situation, RandomSource& random);

// Steal faces for the runner whom the bases send; none under "走者警戒" against "けんせい球",
// whose pickoff faces follow.
FaceFill tourui(const FaceSituation& situation, RandomSource& random);

// Pickoff faces in place of fill's, by the bases and the pitcher's pickoff class. With the
// bases empty no pickoff is thrown and fill stays as it is.
void kensei(const FaceSituation& situation, RandomSource& random, FaceFill& fill);

// The keyed lookups, by exact name.
int safetyBuntChance(std::string_view batter);
tables::BuntClass buntClass(std::string_view batter);
tables::PickoffClass pickoffClass(std::string_view pitcher);
// Who steals with these bases occupied, and on which lane.
struct Stealer {
  tables::StealLane lane;
  int base;  // 0 first, 1 second, 2 third: whose name the speed class is read from
};
Stealer stealerFor(const std::array<bool, 3>& runnerOn);

}  // namespace dorimba
