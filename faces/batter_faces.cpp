/*
 * Turns one pitch situation into six faces by choosing a table and drawing from it. battipe takes
 * the steal, bunt or batting path by strategy, then lets later draws replace earlier ones. Nothing
 * is kept here between calls except the position of the caller's random source, so the order of
 * draws affects later results.
 */
#include "faces/batter_faces.h"

#include "common/classes.h"
#include "common/steal.h"
#include "common/texts.h"
#include "faces/batting.h"
#include "faces/batting/general.h"
#include "faces/fill.h"

namespace dorimba {

int safetyBuntChance(std::string_view batter) {
  const Table table = lookup(tables::safetyBunts, batter);
  // Band ends are inclusive, hence the + 1: a first band of 0..24 would give 25. Only the first
  // band counts, so its place in the table matters here.
  return table.front().last - table.front().first + 1;
}

tables::BuntClass buntClass(std::string_view batter) { return lookup(tables::buntClasses, batter); }

tables::PickoffClass pickoffClass(std::string_view pitcher) { return lookup(tables::pickoffClasses, pitcher); }

Stealer stealerFor(const std::array<bool, 3>& runnerOn) {
  static constexpr tables::StealLane lanes[] = {tables::StealLane::toSecond, tables::StealLane::toThird,
                                                tables::StealLane::home};
  // The result indexes lanes unchecked and later runnerNames, so it must stay within 0..2 and
  // lanes must keep base order.
  const int base = stealingRunner(runnerOn[0], runnerOn[1], runnerOn[2]);
  return {lanes[base], base};
}

FaceFill bant(const FaceSituation& situation, RandomSource& random) {
  FaceFill fill;
  if (situation.basesEmpty()) {
    drawSix(lookup(tables::safetyBunts, situation.batter), random, fill);
    return fill;
  }
  const tables::BuntClass c = buntClass(situation.batter);
  const tables::BuntByBattingSide table = tables::buntTable(c);
  // A good bunter with two outs has these faces replaced below, but any draws made here still
  // advance random.
  drawSix(situation.playerBats() ? table.player : table.cp, random, fill);
  // Only with runners on: with the bases empty the safety bunt serves any number of outs.
  if (c == tables::BuntClass::good && situation.outs == 2) drawSix(tables::buntGoodTwoOuts, random, fill);
  return fill;
}

FaceFill tourui(const FaceSituation& situation, RandomSource& random) {
  FaceFill fill;
  const bool watching = situation.fieldingStrategy == FieldingStrategy::watchRunners;
  // Leaves before any draw; battipe then calls kensei on the blank fill.
  if (watching && situation.pitch == text::pickoffThrow) return fill;
  const Stealer stealer = stealerFor(situation.runnerOn);
  const auto defence = watching ? tables::StealDefence::watchRunners : tables::StealDefence::ordinary;
  drawSix(tables::stealTable(stealer.lane, defence, runnerSpeed(situation.runnerNames[stealer.base])), random, fill);
  return fill;
}

void kensei(const FaceSituation& situation, RandomSource& random, FaceFill& fill) {
  const auto [first, second, third] = situation.runnerOn;
  const Table table = tables::pickoffTable({first, second, third}, pickoffClass(situation.pitcher));
  if (table.empty()) return;
  drawSix(table, random, fill);
}

FaceFill battipe(const FaceSituation& situation, RandomSource& random) {
  FaceFill fill;
  if (situation.battingStrategy == BattingStrategy::steal) {
    fill = tourui(situation, random);
  } else if (situation.battingStrategy == BattingStrategy::bunt) {
    fill = bant(situation, random);
  } else {
    fill = battingProcedureFor(situation.batter)(situation, random);
    // Sits inside this branch, so a waste pitch leaves steal and bunt faces alone.
    if (situation.pitch == text::wastePitch) drawSix(lookup(tables::meatballTables, situation.batter), random, fill);
  }
  // Must come last, because it overrides whichever branch ran.
  if (situation.pitch == text::pickoffThrow) kensei(situation, random, fill);
  return fill;
}

}  // namespace dorimba
