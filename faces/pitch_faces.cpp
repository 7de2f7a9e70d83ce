/*
 * Picks a table by fielding strategy, pitcher and condition, then lets drawSix fill six faces from
 * it. Some paths fill more than once: each later fill replaces all six texts, so the order of the
 * calls decides which table wins.
 */
#include "faces/pitch_faces.h"

#include "common/roster.h"
#include "common/texts.h"
#include "faces/fill.h"
#include "faces/pitch_tables.h"

namespace dorimba {

Condition conditionOf(std::string_view conditionWord) {
  if (conditionWord == text::conditionTiring) return Condition::tiring;
  if (conditionWord == text::conditionExhausted) return Condition::exhausted;
  return Condition::fresh;
}

void tataisaku(const FaceSituation& situation, RandomSource& random, FaceFill& fill) {
  if (situation.batter == name::ta) drawSix(tables::againstTa, random, fill);
}

namespace {

// Either kind of row: both hold a table for each condition.
template <class ByCondition>
Table byCondition(const ByCondition& row, Condition condition) {
  switch (condition) {
    case Condition::tiring:
      return row.tiring;
    case Condition::exhausted:
      return row.exhausted;
    case Condition::fresh:
      break;
  }
  return row.fresh;
}

Table watchTable(const tables::WatchByCondition& row, Condition condition, std::string_view batter) {
  // An empty freshAgainstTa means the row has no special table, so the ordinary fresh one applies;
  // a tired pitcher never uses it.
  if (condition == Condition::fresh && batter == name::ta && !row.freshAgainstTa.empty()) return row.freshAgainstTa;
  return byCondition(row, condition);
}

}  // namespace

FaceFill tousyutipe(const FaceSituation& situation, RandomSource& random) {
  FaceFill fill;
  const Condition condition = conditionOf(situation.pitcherCondition);
  switch (situation.fieldingStrategy) {
    case FieldingStrategy::aggressive: {
      drawSix(byCondition(lookup(tables::aggressivePitches, situation.pitcher), condition), random, fill);
      // This must follow the pitcher's own fill, or that fill would overwrite it.
      tataisaku(situation, random, fill);
      break;
    }
    case FieldingStrategy::conserve: {
      const auto& row = rowFor(tables::conservePitches, situation.pitcher);
      drawSix(row.value, random, fill);
      // The pitchers of the default row throw six straight balls, to たーちゃん too.
      if (!row.keys.everyOther) tataisaku(situation, random, fill);
      // Tiredness comes last and so overrides both fills above. Replaced fills still use up random
      // draws: three multi-text tables take 18 draws for six faces. A one-text table draws
      // nothing, leaving lastDraw from the fill before.
      if (condition == Condition::tiring) drawSix(tables::conserveTiring, random, fill);
      if (condition == Condition::exhausted) drawSix(tables::conserveExhausted, random, fill);
      break;
    }
    default:
      drawSix(watchTable(lookup(tables::watchPitches, situation.pitcher), condition, situation.batter), random, fill);
      break;
  }
  return fill;
}

}  // namespace dorimba
