#pragma once
// The batting procedures: one per character or pair of characters, each filling the batting
// side's six faces under "慎重に" (a general table) or "積極的に" (his own table for the pitch).
// Bunt and steal never come here.

#include <string_view>

#include "common/random.h"
#include "common/roster.h"
#include "faces/band.h"
#include "faces/situation.h"

namespace dorimba {

using BattingProcedure = FaceFill (*)(const FaceSituation&, RandomSource&);

FaceFill paturnone(const FaceSituation& situation, RandomSource& random);  // じろう and any other name
FaceFill ta(const FaceSituation& situation, RandomSource& random);
FaceFill mika(const FaceSituation& situation, RandomSource& random);  // ミカ, なおみ
FaceFill yamasita(const FaceSituation& situation, RandomSource& random);
FaceFill hiromiti(const FaceSituation& situation, RandomSource& random);  // ひろみち, ガリベン
FaceFill joji(const FaceSituation& situation, RandomSource& random);
FaceFill yuki(const FaceSituation& situation, RandomSource& random);
FaceFill masao(const FaceSituation& situation, RandomSource& random);
FaceFill daisuke(const FaceSituation& situation, RandomSource& random);
FaceFill kape(const FaceSituation& situation, RandomSource& random);
FaceFill takesi(const FaceSituation& situation, RandomSource& random);
FaceFill ryou(const FaceSituation& situation, RandomSource& random);
FaceFill hidepu(const FaceSituation& situation, RandomSource& random);
FaceFill sinpei(const FaceSituation& situation, RandomSource& random);
FaceFill yuuko(const FaceSituation& situation, RandomSource& random);
FaceFill kimutake(const FaceSituation& situation, RandomSource& random);

namespace tables {

// clang-format off
inline constexpr Row<BattingProcedure> battingProcedures[] = {
  {keys(name::yuuko),                 &yuuko},
  {keys(name::hidepu),                &hidepu},
  {keys(name::hiromiti, name::gariben), &hiromiti},
  {keys(name::kimutake),              &kimutake},
  {keys(name::ta),                    &ta},
  {keys(name::masao),                 &masao},
  {keys(name::mika, name::naomi),     &mika},
  {keys(name::yamasita),              &yamasita},
  {keys(name::yuuki),                 &yuki},
  {keys(name::daisuke),               &daisuke},
  {keys(name::ryou),                  &ryou},
  {keys(name::kappe),                 &kape},
  {keys(name::takesi),                &takesi},
  {keys(name::sinpei),                &sinpei},
  {keys(name::joji),                  &joji},
  // じろう and every name that is not listed above
  {everyOther,                        &paturnone},
};
// clang-format on

}  // namespace tables

constexpr BattingProcedure battingProcedureFor(std::string_view batter) {
  return lookup(tables::battingProcedures, batter);
}

}  // namespace dorimba
