#pragma once
// The own tables under "積極的に" of まさお, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> masaoTables[] = {
  //                                                                 ホームラン    ３ベース      ２ベース      ヒット        空振り        ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::fastball, text::curve, text::shoot), {{{ 0, 12, hr}, {13, 13, b3}, {14, 18, b2}, {19, 24, h1}, {25, 44, sw}, {45, 49, bl}, {50, 69, go}, {70, 74, ifl}, {75, 99, ofl}}}},
  // every other pitch kind: "フォーク"
  {everyOther,                                                     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  2, b2}, { 3,  5, h1}, { 6, 65, sw}, {66, 70, bl}, {71, 82, go}, {83, 94, ifl}, {95, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
