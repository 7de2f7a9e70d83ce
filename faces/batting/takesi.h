#pragma once
// The own tables under "積極的に" of たけし, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> takesiTables[] = {
  //                                       ホームラン    ３ベース      ２ベース      ヒット        ストライク/空振り ボール    内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::fastball), {{{ 0,  9, hr}, {10, 11, b3}, {12, 19, b2}, {20, 32, h1}, {33, 37, st}, {38, 42, bl}, {43, 52, go}, {53, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::curve, text::shoot),       {{{ 0,  7, hr}, { 8,  9, b3}, {10, 14, b2}, {15, 24, h1}, {25, 29, st}, {30, 34, bl}, {35, 49, go}, {50, 74, ifl}, {75, 99, ofl}}}},
  // every other pitch kind: "フォーク"
  {everyOther,                           {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  3, b2}, { 4,  9, h1}, {10, 44, sw}, {45, 49, bl}, {50, 74, go}, {75, 89, ifl}, {90, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
