#pragma once
// The bunt faces: a safety bunt's chance with the bases empty, the bunt class with runners on.

#include "common/roster.h"
#include "common/texts.h"
#include "faces/band.h"

namespace dorimba::tables {

enum class BuntClass { good, medium, poor };

// With runners on, the player's and the CP's good bunters read differently from 85 to 91.
struct BuntByBattingSide {
  Table player;
  Table cp;
};

using text::buntFailure, text::buntMissed, text::buntSuccess, text::foul, text::infieldFly;

// clang-format off

// ---- Bases empty: the safety bunt. The chance is the width of the "バント成功" band. ----
inline constexpr Band safetyBunt40[] = {{0, 39, buntSuccess}, {40, 99, buntFailure}};
inline constexpr Band safetyBunt30[] = {{0, 29, buntSuccess}, {30, 99, buntFailure}};
inline constexpr Band safetyBunt15[] = {{0, 14, buntSuccess}, {15, 99, buntFailure}};
inline constexpr Band safetyBunt5[]  = {{0,  4, buntSuccess}, { 5, 99, buntFailure}};

inline constexpr Row<Table> safetyBunts[] = {
  {keys(name::daisuke, name::kimutake, name::kappe),                 safetyBunt40},
  {keys(name::sinpei, name::hidepu, name::joji, name::hiromiti),     safetyBunt30},
  {keys(name::ryou, name::takesi, name::jirou),                      safetyBunt15},
  // まさお, ゆうき, ガリベン, やました, ゆう子, ミカ, なおみ, たーちゃん
  {everyOther,                                                       safetyBunt5},
};

// ---- Runners on base: the bunt class. ----
inline constexpr Row<BuntClass> buntClasses[] = {
  {keys(name::daisuke, name::kimutake, name::kappe, name::hiromiti),                                  BuntClass::good},
  {keys(name::yuuki, name::sinpei, name::ryou, name::takesi, name::hidepu, name::joji, name::jirou), BuntClass::medium},
  // まさお, ガリベン, やました, ゆう子, ミカ, なおみ, たーちゃん
  {everyOther,                                                                                        BuntClass::poor},
};

inline constexpr Band buntGoodPlayer[] = {{0, 69, buntSuccess}, {70, 84, buntFailure}, {85, 91, buntMissed}, {92, 97, foul},       {98, 99, infieldFly}};
inline constexpr Band buntGoodCp[]     = {{0, 69, buntSuccess}, {70, 84, buntFailure}, {85, 89, infieldFly}, {90, 91, buntMissed}, {92, 97, foul},  {98, 99, infieldFly}};
inline constexpr Band buntMedium[]     = {{0, 49, buntSuccess}, {50, 69, buntFailure}, {70, 79, buntMissed}, {80, 89, foul},       {90, 99, infieldFly}};
inline constexpr Band buntPoor[]       = {{0, 19, buntSuccess}, {20, 59, buntFailure}, {60, 74, buntMissed}, {75, 87, foul},       {88, 99, infieldFly}};

constexpr BuntByBattingSide buntTable(BuntClass c) {
  switch (c) {
    case BuntClass::good:   return {buntGoodPlayer, buntGoodCp};
    case BuntClass::medium: return {buntMedium, buntMedium};
    case BuntClass::poor:   break;
  }
  return {buntPoor, buntPoor};
}

// A good bunter with two outs and runners on gets an even split instead.
inline constexpr Band buntGoodTwoOuts[] = {{0, 49, buntSuccess}, {50, 99, buntFailure}};

// clang-format on

}  // namespace dorimba::tables
