#pragma once
// What the outcome tables read of the match before a fill, and what a fill hands back.
// The match builds a FaceSituation from its state (faces/match_faces.h does that), so the
// tables themselves never touch the match.

#include <array>
#include <optional>
#include <string_view>

#include "common/strategy.h"
#include "faces/band.h"

namespace dorimba {

struct FaceSituation {
  int halfInning = 1;                 // odd: the player bats and the CP fields
  BattingStrategy battingStrategy = BattingStrategy::careful;
  FieldingStrategy fieldingStrategy = FieldingStrategy::aggressive;
  std::string_view pitch;             // the pitch just rolled (the banner), for the batter's faces
  std::string_view batter;            // caption of the batting side's panel
  std::string_view pitcher;           // caption of the fielding side's panel
  std::string_view pitcherCondition;  // the fielding side's condition label
  std::array<bool, 3> runnerOn{};     // first, second, third
  std::array<std::string_view, 3> runnerNames{};
  int outs = 0;

  constexpr bool playerBats() const { return halfInning % 2 == 1; }
  constexpr bool basesEmpty() const { return !runnerOn[0] && !runnerOn[1] && !runnerOn[2]; }
};

using FaceTexts = std::array<std::string_view, kFaces>;

// Six faces (index k = die face k + 1) and the draw of the face filled last, which the match
// keeps as its last face draw; no value when the fill drew nothing, so the old one stays.
struct FaceFill {
  FaceTexts faces{};
  std::optional<int> lastDraw;
};

}  // namespace dorimba
