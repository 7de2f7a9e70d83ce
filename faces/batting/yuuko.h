#pragma once
// The own tables under "積極的に" of ゆう子, one row per group of pitch kinds.

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
inline constexpr Row<BattingBands> yuukoTables[] = {
  //                       ホームラン    ３ベース      ２ベース      ヒット        ストライク    ボール        内野ゴロ      内野フライ     外野フライ
  {keys(text::straight), {{{ 0,  9, hr}, {10, 12, b3}, {13, 19, b2}, {20, 39, h1}, {40, 44, st}, {45, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}}},
  {keys(text::fastball), {{{ 0,  4, hr}, { 5,  6, b3}, { 7,  9, b2}, {10, 24, h1}, {25, 34, st}, {35, 39, bl}, {40, 69, go}, {70, 89, ifl}, {90, 99, ofl}}}},
  {keys(text::fork),     {{{ 0,  0, hr}, { 1,  1, b3}, { 2,  3, b2}, { 4,  8, h1}, { 9, 38, st}, {39, 43, bl}, {44, 73, go}, {74, 93, ifl}, {94, 99, ofl}}}},
  // every other pitch kind: "カーブ", "シュート"
  {everyOther,           {{{ 0,  1, hr}, { 2,  3, b3}, { 4,  9, b2}, {10, 14, h1}, {15, 34, st}, {35, 39, bl}, {40, 69, go}, {70, 89, ifl}, {90, 99, ofl}}}},
};
// clang-format on

}  // namespace dorimba::tables
