#pragma once
// The own tables under "積極的に" of だいすけ, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> daisukeTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        空振り        ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::fastball), {{{ 0, 19, hr}, {20, 23, b3}, {24, 31, b2}, {32, 39, h1}, {40, 44, sw}, {45, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::fork),     {{{ 0,  2, hr}, { 3,  3, b3}, { 4,  5, b2}, { 6,  9, h1}, {10, 29, sw}, {30, 34, bl}, {35, 64, go}, {65, 89, ifl}, {90, 99, ofl}}}},
  // every other pitch kind: "直球", "カーブ", "シュート"
  {everyOther,           {{{ 0,  2, hr}, { 3,  4, b3}, { 5,  9, b2}, {10, 14, h1}, {15, 24, sw}, {25, 29, bl}, {30, 49, go}, {50, 69, ifl}, {70, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
