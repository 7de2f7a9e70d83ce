#pragma once
// The own tables under "積極的に" of やました, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> yamasitaTables[] = {
  //                                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::fastball), {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  2, b2}, { 3,  4, h1}, { 5, 14, st}, {15, 19, bl}, {20, 59, go}, {60, 89, ifl}, {90, 99, ofl}}}},
  // every other pitch kind: "カーブ", "シュート", "フォーク"
  {everyOther,                           {{{ 0,  2, hr}, { 3,  3, b3}, { 4, 14, b2}, {15, 29, h1}, {30, 34, st}, {35, 44, bl}, {45, 54, go}, {55, 69, ifl}, {70, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
