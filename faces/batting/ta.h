#pragma once
// たーちゃん's one table, against "直球". Every other pitch makes him cry (faces/batting.cpp).

#include "faces/batting/cells.h"

namespace dorimba::tables {

using namespace cell;

// The hit band comes last here, unlike any other batting table.
// clang-format off
//                                  空振り        ボール        内野ゴロ      内野フライ     ヒット
inline constexpr Band taStraight[] = {{ 0, 44, sw}, {45, 64, bl}, {65, 89, go}, {90, 96, ifl}, {97, 99, h1}};
// clang-format on

}  // namespace dorimba::tables
