#pragma once
// The own tables under "積極的に" of りょう, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> ryouTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::fastball), {{{ 0,  2, hr}, { 3,  4, b3}, { 5, 14, b2}, {15, 29, h1}, {30, 34, st}, {35, 39, bl}, {40, 64, go}, {65, 89, ifl}, {90, 99, ofl}}}},
  {keys(text::fork),     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  4, b2}, { 5,  9, h1}, {10, 19, st}, {20, 24, bl}, {25, 54, go}, {55, 79, ifl}, {80, 99, ofl}}}},
  // every other pitch kind: "直球", "カーブ", "シュート"
  {everyOther,           {{{ 0,  4, hr}, { 5,  7, b3}, { 8, 23, b2}, {24, 39, h1}, {40, 44, st}, {45, 49, bl}, {50, 59, go}, {60, 79, ifl}, {80, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
