#pragma once
// Short names for the batting faces, so a batting table reads as one aligned row per pitch kind.

#include <array>

#include "common/texts.h"
#include "faces/band.h"

namespace dorimba::tables {

namespace cell {
inline constexpr std::string_view hr = text::homeRun;          // ホームラン
inline constexpr std::string_view b3 = text::threeBaseHit;     // ３ベース
inline constexpr std::string_view b2 = text::twoBaseHit;       // ２ベース
inline constexpr std::string_view h1 = text::hit;              // ヒット
inline constexpr std::string_view st = text::strike;           // ストライク
inline constexpr std::string_view sw = text::swingAndMiss;     // 空振り
inline constexpr std::string_view bl = text::ball;             // ボール
inline constexpr std::string_view go = text::infieldGrounder;  // 内野ゴロ
inline constexpr std::string_view ifl = text::infieldFly;      // 内野フライ
inline constexpr std::string_view ofl = text::outfieldFly;     // 外野フライ
}  // namespace cell

// Every batting table but たーちゃん's has nine bands: four hits, one strike ("ストライク" or
// "空振り"), "ボール" and three outs in play.
inline constexpr int kBattingBands = 9;
using BattingBands = std::array<Band, kBattingBands>;

// A character's own tables under "積極的に", one row per group of pitch kinds.
using OwnTables = std::span<const Row<BattingBands>>;

}  // namespace dorimba::tables
