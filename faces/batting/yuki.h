#pragma once
// The own tables under "積極的に" of ゆうき, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> yukiTables[] = {
  //                                       ホームラン    ３ベース      ２ベース      ヒット        空振り        ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::fastball), {{{ 0, 14, hr}, {15, 15, b3}, {16, 24, b2}, {25, 34, h1}, {35, 44, sw}, {45, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}}},
  // every other pitch kind: "カーブ", "シュート", "フォーク"
  {everyOther,                           {{{ 0,  2, hr}, { 3,  3, b3}, { 4,  5, b2}, { 6,  9, h1}, {10, 29, sw}, {30, 34, bl}, {35, 64, go}, {65, 89, ifl}, {90, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
