#pragma once
// The own tables under "積極的に" of キムタケ, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> kimutakeTables[] = {
  //                                 ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight),           {{{ 0,  4, hr}, { 5,  7, b3}, { 8, 19, b2}, {20, 39, h1}, {40, 44, st}, {45, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::fastball),           {{{ 0,  0, hr}, { 1,  4, b3}, { 5,  9, b2}, {10, 26, h1}, {27, 29, st}, {30, 39, bl}, {40, 49, go}, {50, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::curve, text::shoot), {{{ 0,  2, hr}, { 3,  5, b3}, { 6,  9, b2}, {10, 34, h1}, {35, 44, st}, {45, 49, bl}, {50, 59, go}, {60, 79, ifl}, {80, 99, ofl}}}},
  // every other pitch kind: "フォーク"
  {everyOther,                     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  4, b2}, { 5, 14, h1}, {15, 49, st}, {50, 64, bl}, {65, 79, go}, {80, 94, ifl}, {95, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
