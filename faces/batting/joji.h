#pragma once
// The own tables under "積極的に" of ジョージ, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> jojiTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight), {{{ 0,  0, hr}, { 1,  4, b3}, { 5,  9, b2}, {10, 24, h1}, {25, 29, st}, {30, 34, bl}, {35, 59, go}, {60, 79, ifl}, {80, 99, ofl}}}},
  {keys(text::fork),     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  4, b2}, { 5,  9, h1}, {10, 19, st}, {20, 24, bl}, {25, 64, go}, {65, 89, ifl}, {90, 99, ofl}}}},
  // every other pitch kind: "直球（速球）", "カーブ", "シュート"
  {everyOther,           {{{ 0,  0, hr}, { 1,  4, b3}, { 5,  9, b2}, {10, 19, h1}, {20, 24, st}, {25, 29, bl}, {30, 64, go}, {65, 84, ifl}, {85, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
