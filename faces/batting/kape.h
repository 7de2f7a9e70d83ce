#pragma once
// The own tables under "積極的に" of カッペ, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> kapeTables[] = {
  //                                       ホームラン    ３ベース      ２ベース      ヒット        ストライク/空振り ボール    内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::fastball), {{{ 0,  9, hr}, {10, 12, b3}, {13, 22, b2}, {23, 32, h1}, {33, 37, sw}, {38, 42, bl}, {43, 52, go}, {53, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::curve, text::shoot),       {{{ 0,  7, hr}, { 8,  9, b3}, {10, 17, b2}, {18, 24, h1}, {25, 29, st}, {30, 34, bl}, {35, 49, go}, {50, 74, ifl}, {75, 99, ofl}}}},
  // every other pitch kind: "フォーク"
  {everyOther,                           {{{ 0,  2, hr}, { 3,  3, b3}, { 4, 11, b2}, {12, 19, h1}, {20, 24, sw}, {25, 29, bl}, {30, 59, go}, {60, 79, ifl}, {80, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
