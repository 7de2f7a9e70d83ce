/*
 * Holds the chances of each pitch kind as bands over a draw of 0..99, both ends included, so a
 * band's width is its chance in percent. A keyed list leads from the pitcher's name to his tables,
 * and tousyutipe then chooses among them by condition. Aggressive and watch rows carry one table
 * per condition, while conserve rows carry a single table that two shared ones replace once the
 * pitcher tires. The bands of a table must cover every draw once and stand in ascending order, or
 * the static checks in faces/table_registry.cpp stop the build.
 */
#pragma once
// The pitcher's six faces: pitch lists by fielding strategy, pitcher and condition.

#include "common/roster.h"
#include "common/texts.h"
#include "faces/band.h"

namespace dorimba::tables {

// A pitcher's tables for his three conditions.
struct PitchByCondition {
  // Also serves any condition text that conditionOf does not recognise.
  Table fresh;
  Table tiring;
  Table exhausted;
};

// Under "走者警戒" one row has a fresh table of its own against たーちゃん.
struct WatchByCondition {
  // Used against every batter when freshAgainstTa is empty, and otherwise against everyone but ta.
  Table fresh;
  Table freshAgainstTa;  // empty: the row has no such variant
  Table tiring;
  Table exhausted;
};

using text::curve, text::fastball, text::fork, text::pickoffThrow, text::shoot, text::straight, text::wastePitch;

// clang-format off

inline constexpr Band sixStraight[] = {{0, 99, straight}};

// ---- "積極的に" ----
inline constexpr Band aggressiveRyouFresh[]         = {                     {0, 59, fastball},  {60, 69, straight}, {70, 89, curve},    {90, 99, shoot}};
// The waste pitch takes 35 draws from the leading fastball alone, which shrinks from 60 to 25; the
// other three bands keep their places. A draw of 20 is a fastball when fresh and a waste pitch
// here.
inline constexpr Band aggressiveRyouTiring[]        = {{0, 34, wastePitch}, {35, 59, fastball}, {60, 69, straight}, {70, 89, curve},    {90, 99, shoot}};
// Here the waste pitch takes 60 draws and the four real pitches share the rest at 10 each, so the
// curve loses ground too.
inline constexpr Band aggressiveRyouExhausted[]     = {{0, 59, wastePitch}, {60, 69, fastball}, {70, 79, straight}, {80, 89, curve},    {90, 99, shoot}};
inline constexpr Band aggressiveMasaoFresh[]        = {                     {0, 79, fastball},  {80, 99, straight}};
inline constexpr Band aggressiveMasaoTiring[]       = {{0, 34, wastePitch}, {35, 79, fastball}, {80, 99, straight}};
// Only the fastball pays for fatigue, going from 80 to 45 to 20 draws, while the straight ball
// stays at 80..99 in all three conditions.
inline constexpr Band aggressiveMasaoExhausted[]    = {{0, 59, wastePitch}, {60, 79, fastball}, {80, 99, straight}};
inline constexpr Band aggressiveTakesiFresh[]       = {                     {0, 69, fastball},  {70, 79, straight}, {80, 99, curve}};
inline constexpr Band aggressiveTakesiTiring[]      = {{0, 34, wastePitch}, {35, 69, fastball}, {70, 79, straight}, {80, 99, curve}};
inline constexpr Band aggressiveTakesiExhausted[]   = {{0, 59, wastePitch}, {60, 69, fastball}, {70, 79, straight}, {80, 99, curve}};
inline constexpr Band aggressiveSinpeiFresh[]       = {                     {0, 9, straight},   {10, 69, curve},    {70, 99, shoot}};
// Shoot stands before curve here, unlike in the fresh table, so a draw of 60 changes from curve to
// shoot. The order of kinds leaves the chances alone but decides what a given draw means. Widths
// are 35, 15, 20 and 30.
inline constexpr Band aggressiveSinpeiTiring[]      = {{0, 34, wastePitch}, {35, 49, straight}, {50, 69, shoot},    {70, 99, curve}};
inline constexpr Band aggressiveSinpeiExhausted[]   = {{0, 59, wastePitch}, {60, 79, straight}, {80, 84, shoot},    {85, 99, curve}};
inline constexpr Band aggressiveKappeFresh[]        = {                     {0, 79, curve},     {80, 99, straight}};
// The straight ball grows from 20 to 30 draws as the curve drops from 80 to 35, so fatigue changes
// the mix and does not merely add waste pitches.
inline constexpr Band aggressiveKappeTiring[]       = {{0, 34, wastePitch}, {35, 64, straight}, {65, 99, curve}};
inline constexpr Band aggressiveKappeExhausted[]    = {{0, 59, wastePitch}, {60, 79, straight}, {80, 99, curve}};
inline constexpr Band aggressiveHiromitiFresh[]     = {                     {0, 59, curve},     {60, 99, straight}};
// The straight ball keeps its 40 draws and the curve gives up all 35 that the waste pitch takes,
// falling from 60 to 25.
inline constexpr Band aggressiveHiromitiTiring[]    = {{0, 34, wastePitch}, {35, 74, straight}, {75, 99, curve}};
inline constexpr Band aggressiveHiromitiExhausted[] = {{0, 59, wastePitch}, {60, 89, straight}, {90, 99, curve}};
inline constexpr Band aggressiveGaribenFresh[]      = {                     {0, 49, fork},      {50, 59, straight}, {60, 79, curve},    {80, 99, shoot}};
inline constexpr Band aggressiveGaribenTiring[]     = {{0, 34, wastePitch}, {35, 59, fork},     {60, 69, straight}, {70, 89, curve},    {90, 99, shoot}};
inline constexpr Band aggressiveGaribenExhausted[]  = {{0, 59, wastePitch}, {60, 69, fork},     {70, 79, straight}, {80, 89, curve},    {90, 99, shoot}};
// No fresh counterpart is needed, since the default row uses sixStraight. That table can give one
// text only, so drawSix writes it without drawing, whereas this one costs six draws.
inline constexpr Band aggressiveOtherTiring[]       = {{0, 34, wastePitch}, {35, 99, straight}};
inline constexpr Band aggressiveOtherExhausted[]    = {{0, 59, wastePitch}, {60, 99, straight}};

// Pitchers named in one row share all three tables. The default row must stay last and be the only
// one of its kind, which everyKeyedListEndsWithDefaultRow checks.
inline constexpr Row<PitchByCondition> aggressivePitches[] = {
  {keys(name::ryou, name::hidepu), {aggressiveRyouFresh,     aggressiveRyouTiring,     aggressiveRyouExhausted}},
  {keys(name::masao, name::yuuko), {aggressiveMasaoFresh,    aggressiveMasaoTiring,    aggressiveMasaoExhausted}},
  {keys(name::takesi),             {aggressiveTakesiFresh,   aggressiveTakesiTiring,   aggressiveTakesiExhausted}},
  {keys(name::sinpei),             {aggressiveSinpeiFresh,   aggressiveSinpeiTiring,   aggressiveSinpeiExhausted}},
  {keys(name::kappe),              {aggressiveKappeFresh,    aggressiveKappeTiring,    aggressiveKappeExhausted}},
  {keys(name::hiromiti),           {aggressiveHiromitiFresh, aggressiveHiromitiTiring, aggressiveHiromitiExhausted}},
  {keys(name::gariben),            {aggressiveGaribenFresh,  aggressiveGaribenTiring,  aggressiveGaribenExhausted}},
  // ゆうき, だいすけ, キムタケ, ジョージ, じろう, やました, ミカ, なおみ, たーちゃん
  {everyOther,                     {sixStraight,             aggressiveOtherTiring,    aggressiveOtherExhausted}},
};

// ---- "体力温存" ----
inline constexpr Band conserveRyou[]    = {{0, 9, fastball}, {10, 74, straight}, {75, 94, curve}, {95, 99, shoot}};
inline constexpr Band conserveMasao[]   = {{0, 19, fastball}, {20, 99, straight}};
inline constexpr Band conserveTakesi[]  = {{0, 9, fastball}, {10, 69, straight}, {70, 99, curve}};
inline constexpr Band conserveSinpei[]  = {{0, 69, straight}, {70, 89, curve}, {90, 99, shoot}};
// Shared by kappe and hiromiti, who have separate rows in the aggressive list. The curve drops to
// 20 draws, against 80 and 60 in their fresh aggressive tables.
inline constexpr Band conserveKappe[]   = {{0, 19, curve}, {20, 99, straight}};
inline constexpr Band conserveGariben[] = {{0, 9, fork}, {10, 79, straight}, {80, 89, curve}, {90, 99, shoot}};

// A row needs no tables by condition because tousyutipe replaces its result with conserveTiring or
// conserveExhausted. Whether a row is the default one matters beyond the lookup: that row alone
// skips the redraw against ta, so moving a pitcher into or out of it changes how he throws to that
// batter.
inline constexpr Row<Table> conservePitches[] = {
  {keys(name::ryou, name::hidepu),    conserveRyou},
  {keys(name::masao, name::yuuko),    conserveMasao},
  {keys(name::takesi),                conserveTakesi},
  {keys(name::sinpei),                conserveSinpei},
  {keys(name::kappe, name::hiromiti), conserveKappe},
  {keys(name::gariben),               conserveGariben},
  // ゆうき, だいすけ, キムタケ, ジョージ, じろう, やました, ミカ, なおみ, たーちゃん
  {everyOther,                        sixStraight},
};

// A tiring or exhausted pitcher saving his stamina throws these in place of his own list.
inline constexpr Band conserveTiring[]    = {{0, 19, wastePitch}, {20, 99, straight}};
// Waste pitches double from 20 to 40 draws, still fewer than the 60 of an exhausted pitcher under
// the aggressive strategy.
inline constexpr Band conserveExhausted[] = {{0, 39, wastePitch}, {40, 99, straight}};

// ---- "走者警戒" ----
inline constexpr Band watchMasaoFresh[]     = {                     {0, 59, fastball},  {60, 69, straight}, {70, 99, pickoffThrow}};
// Only the border between fastball and straight ball moves, from 59 to 14: the fastball falls from
// 60 draws to 15, and the pickoff throw keeps its 30.
inline constexpr Band watchMasaoFreshTa[]   = {                     {0, 14, fastball},  {15, 69, straight}, {70, 99, pickoffThrow}};
inline constexpr Band watchMasaoTiring[]    = {{0, 34, wastePitch}, {35, 44, fastball}, {45, 69, straight}, {70, 99, pickoffThrow}};
// The pickoff throw shrinks to 10 draws only at this stage; fresh and tiring pitchers both keep
// 70..99 for it.
inline constexpr Band watchMasaoExhausted[] = {{0, 59, wastePitch}, {60, 69, fastball}, {70, 89, straight}, {90, 99, pickoffThrow}};
inline constexpr Band watchOtherFresh[]     = {                                         {0, 69, straight},  {70, 99, pickoffThrow}};
inline constexpr Band watchOtherTiring[]    = {{0, 34, wastePitch},                     {35, 69, straight}, {70, 99, pickoffThrow}};
inline constexpr Band watchOtherExhausted[] = {{0, 59, wastePitch},                     {60, 89, straight}, {90, 99, pickoffThrow}};

// This list alone carries its answer to ta inside the row, because tousyutipe does not call
// tataisaku under this strategy. Adding a variant to the default row would take effect through
// watchTable with no other change.
inline constexpr Row<WatchByCondition> watchPitches[] = {
  {keys(name::masao, name::ryou, name::takesi, name::hidepu, name::yuuko),
                {watchMasaoFresh, watchMasaoFreshTa, watchMasaoTiring, watchMasaoExhausted}},
  // ゆうき, だいすけ, シンペイ, キムタケ, カッペ, ジョージ, じろう, ひろみち, ガリベン, やました, ミカ, なおみ, たーちゃん
  {everyOther,  {watchOtherFresh, {},                watchOtherTiring, watchOtherExhausted}},
};

// ---- たーちゃん at bat ----
// Whatever the pitcher, たーちゃん sees straight balls only.
inline constexpr Band againstTa[] = {{0, 84, straight}, {85, 99, fastball}};

// clang-format on

}  // namespace dorimba::tables
