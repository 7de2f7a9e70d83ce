#pragma once
// The two general tables that every batter but たーちゃん uses under "慎重に", each with its
// normal strike window and the narrow one against a pitcher of poor control, and the tables
// that replace the batter's faces against "ぼう球".

#include "common/roster.h"
#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// clang-format off
//                                                      ホームラン  ３ベース    ２ベース    ヒット       内野ゴロ      内野フライ    外野フライ    ストライク    ボール
inline constexpr BattingBands firstGeneralNormal  = {{{0, 0, hr}, {1, 1, b3}, {2, 2, b2}, {3, 14, h1}, {15, 15, go}, {16, 16, ifl}, {17, 17, ofl}, {18, 89, st}, {90, 99, bl}}};
inline constexpr BattingBands firstGeneralNarrow  = {{{0, 0, hr}, {1, 1, b3}, {2, 2, b2}, {3, 14, h1}, {15, 15, go}, {16, 16, ifl}, {17, 17, ofl}, {18, 58, st}, {59, 99, bl}}};
inline constexpr BattingBands secondGeneralNormal = {{{0, 0, hr}, {1, 1, b3}, {2, 2, b2}, {3, 19, h1}, {20, 21, go}, {22, 23, ifl}, {24, 25, ofl}, {26, 91, st}, {92, 99, bl}}};
inline constexpr BattingBands secondGeneralNarrow = {{{0, 0, hr}, {1, 1, b3}, {2, 2, b2}, {3, 19, h1}, {20, 21, go}, {22, 23, ifl}, {24, 25, ofl}, {26, 62, st}, {63, 99, bl}}};

//                                                   ホームラン   ３ベース     ２ベース     ヒット       ストライク   ボール       内野ゴロ     内野フライ   外野フライ
inline constexpr BattingBands meatballWeak   = {{{0, 2, hr},  {3, 5, b3},   {6, 14, b2},  {15, 34, h1}, {35, 39, st}, {40, 49, bl}, {50, 59, go}, {60, 69, ifl}, {70, 99, ofl}}};
inline constexpr BattingBands meatballStrong = {{{0, 24, hr}, {25, 34, b3}, {35, 49, b2}, {50, 59, h1}, {60, 61, st}, {62, 64, bl}, {65, 74, go}, {75, 84, ifl}, {85, 99, ofl}}};

inline constexpr Row<BattingBands> meatballTables[] = {
  {keys(name::joji, name::jirou, name::hiromiti, name::gariben, name::yamasita, name::mika, name::naomi), meatballWeak},
  // まさお, ゆうき, だいすけ, シンペイ, キムタケ, りょう, カッペ, たけし, ひでぷー, ゆう子, たーちゃん
  {everyOther,                                                                                            meatballStrong},
};
// clang-format on

}  // namespace dorimba::tables
