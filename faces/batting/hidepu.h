#pragma once
// The own tables under "積極的に" of ひでぷー, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> hidepuTables[] = {
  //                                                 ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight, text::curve, text::shoot), {{{ 0,  9, hr}, {10, 12, b3}, {13, 19, b2}, {20, 39, h1}, {40, 44, st}, {45, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::fastball),                           {{{ 0,  4, hr}, { 5,  6, b3}, { 7,  9, b2}, {10, 24, h1}, {25, 34, st}, {35, 39, bl}, {40, 69, go}, {70, 89, ifl}, {90, 99, ofl}}}},
  // every other pitch kind: "フォーク"
  {everyOther,                                     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  4, b2}, { 5,  9, h1}, {10, 39, st}, {40, 44, bl}, {45, 74, go}, {75, 94, ifl}, {95, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
