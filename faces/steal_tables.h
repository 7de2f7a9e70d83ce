#pragma once
// The steal faces: a strike half 0..49 (failure, then success) and a ball half 50..99
// (success, then failure), split by the stealing runner's base, his speed and the defence.

#include "common/classes.h"
#include "common/texts.h"
#include "faces/band.h"

namespace dorimba::tables {

// Which runner's steal the faces decide.
enum class StealLane {
  toSecond,  // first only, or first and third: the runner on first
  toThird,   // second only, or first and second (a double steal): the runner on second
  home,      // third only, second and third, all three: the runner on third, whoever he is
};

// "積極的に" and "体力温存" read alike; "走者警戒" makes stealing harder.
enum class StealDefence { ordinary, watchRunners };

struct StealRow {
  StealLane lane;
  StealDefence defence;
  RunnerSpeed speed;
  std::array<Band, 4> bands;
};

using text::ballStealOut, text::ballStealSafe, text::strikeStealOut, text::strikeStealSafe;

// clang-format off
//  Columns: "Ｓ 盗塁失敗", "Ｓ 盗塁成功", "Ｂ 盗塁成功", "Ｂ 盗塁失敗"; the share of success in the comment.
inline constexpr StealRow stealRows[] = {
  {StealLane::toSecond, StealDefence::ordinary,     RunnerSpeed::slow,   {{{0, 44, strikeStealOut}, {45, 49, strikeStealSafe}, {50, 54, ballStealSafe}, {55, 99, ballStealOut}}}},  // 10 %
  {StealLane::toSecond, StealDefence::ordinary,     RunnerSpeed::normal, {{{0, 24, strikeStealOut}, {25, 49, strikeStealSafe}, {50, 74, ballStealSafe}, {75, 99, ballStealOut}}}},  // 50 %
  {StealLane::toSecond, StealDefence::ordinary,     RunnerSpeed::fast,   {{{0,  9, strikeStealOut}, {10, 49, strikeStealSafe}, {50, 89, ballStealSafe}, {90, 99, ballStealOut}}}},  // 80 %
  {StealLane::toSecond, StealDefence::watchRunners, RunnerSpeed::slow,   {{{0, 46, strikeStealOut}, {47, 49, strikeStealSafe}, {50, 51, ballStealSafe}, {52, 99, ballStealOut}}}},  //  5 %
  {StealLane::toSecond, StealDefence::watchRunners, RunnerSpeed::normal, {{{0, 34, strikeStealOut}, {35, 49, strikeStealSafe}, {50, 64, ballStealSafe}, {65, 99, ballStealOut}}}},  // 30 %
  {StealLane::toSecond, StealDefence::watchRunners, RunnerSpeed::fast,   {{{0, 24, strikeStealOut}, {25, 49, strikeStealSafe}, {50, 74, ballStealSafe}, {75, 99, ballStealOut}}}},  // 50 %
  {StealLane::toThird,  StealDefence::ordinary,     RunnerSpeed::slow,   {{{0, 47, strikeStealOut}, {48, 49, strikeStealSafe}, {50, 52, ballStealSafe}, {53, 99, ballStealOut}}}},  //  5 %
  {StealLane::toThird,  StealDefence::ordinary,     RunnerSpeed::normal, {{{0, 44, strikeStealOut}, {45, 49, strikeStealSafe}, {50, 54, ballStealSafe}, {55, 99, ballStealOut}}}},  // 10 %
  {StealLane::toThird,  StealDefence::ordinary,     RunnerSpeed::fast,   {{{0, 34, strikeStealOut}, {35, 49, strikeStealSafe}, {50, 64, ballStealSafe}, {65, 99, ballStealOut}}}},  // 30 %
  {StealLane::toThird,  StealDefence::watchRunners, RunnerSpeed::slow,   {{{0, 47, strikeStealOut}, {48, 49, strikeStealSafe}, {50, 52, ballStealSafe}, {53, 99, ballStealOut}}}},  //  5 %
  {StealLane::toThird,  StealDefence::watchRunners, RunnerSpeed::normal, {{{0, 46, strikeStealOut}, {47, 49, strikeStealSafe}, {50, 52, ballStealSafe}, {53, 99, ballStealOut}}}},  //  6 %
  {StealLane::toThird,  StealDefence::watchRunners, RunnerSpeed::fast,   {{{0, 39, strikeStealOut}, {40, 49, strikeStealSafe}, {50, 59, ballStealSafe}, {60, 99, ballStealOut}}}},  // 20 %
};
// Stealing home: any runner, any defence.
inline constexpr Band stealHome[] =                                         {{0, 48, strikeStealOut}, {49, 49, strikeStealSafe}, {50, 50, ballStealSafe}, {51, 99, ballStealOut}};    //  2 %
// clang-format on

constexpr Table stealTable(StealLane lane, StealDefence defence, RunnerSpeed speed) {
  for (const StealRow& row : stealRows)
    if (row.lane == lane && row.defence == defence && row.speed == speed) return row.bands;
  return stealHome;
}

}  // namespace dorimba::tables
