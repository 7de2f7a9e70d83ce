#pragma once
// The own tables under "積極的に" of ミカ and なおみ, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> mikaTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight), {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  3, b2}, { 4, 14, h1}, {15, 24, st}, {25, 29, bl}, {30, 66, go}, {67, 96, ifl}, {97, 99, ofl}}}},
  // every other pitch kind: "直球（速球）", "カーブ", "シュート", "フォーク"
  {everyOther,           {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  2, b2}, { 3,  4, h1}, { 5, 24, st}, {25, 29, bl}, {30, 68, go}, {69, 98, ifl}, {99, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
