#pragma once
// The own tables under "積極的に" of ひろみち and ガリベン, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> hiromitiTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight), {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  7, b2}, { 8, 24, h1}, {25, 29, st}, {30, 34, bl}, {35, 59, go}, {60, 89, ifl}, {90, 99, ofl}}}},
  {keys(text::fork),     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  2, b2}, { 3,  5, h1}, { 6, 41, st}, {42, 46, bl}, {47, 76, go}, {77, 96, ifl}, {97, 99, ofl}}}},
  // every other pitch kind: "直球（速球）", "カーブ", "シュート"
  {everyOther,           {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  4, b2}, { 5, 14, h1}, {15, 34, st}, {35, 39, bl}, {40, 69, go}, {70, 89, ifl}, {90, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
