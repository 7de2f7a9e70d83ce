/*
 * Copies the match state into a FaceSituation, has tousyutipe or battipe compute a fill from it,
 * then writes the result into that side's face list and the match.
 */
#include "faces/table_face_source.h"

#include "faces/batter_faces.h"
#include "faces/pitch_faces.h"

namespace dorimba {

FaceSituation situationOf(const MatchState& s) {
  FaceSituation out;
  out.halfInning = s.halfInning;
  out.battingStrategy = s.battingStrategy;
  out.fieldingStrategy = s.fieldingStrategy;
  // The situation holds string views, so it must not outlive the texts they point to.
  out.pitch = s.banner;
  out.batter = batterName(s);
  out.pitcher = pitcherName(s);
  out.pitcherCondition = isTopHalf(s) ? s.cpCondition : s.playerCondition;
  // Only the value 1 counts as an occupied base.
  out.runnerOn = {s.runnerOnFirst == 1, s.runnerOnSecond == 1, s.runnerOnThird == 1};
  out.runnerNames = {s.runnerNames[0], s.runnerNames[1], s.runnerNames[2]};
  out.outs = s.outCount;
  return out;
}

namespace {

// A face the fill left unwritten keeps its old text, as the label would.
void show(const FaceFill& fill, FaceList& list, MatchState& s) {
  for (int k = 0; k < kFaces; ++k)
    if (!fill.faces[k].empty()) list.faces[k] = fill.faces[k];
  list.visible = true;
  if (fill.lastDraw) s.faceDraw = *fill.lastDraw;
  // Set on every fill, even one that drew nothing and so left faceDraw alone.
  s.gaugeLevel = kFaceLoopEnd;
}

}  // namespace

void TableFaceSource::fillPitcherFaces(MatchState& s, RandomSource& random) {
  const FaceFill fill = tousyutipe(situationOf(s), random);
  show(fill, fieldingFaces(s), s);
}

void TableFaceSource::fillBatterFaces(MatchState& s, RandomSource& random) {
  const FaceFill fill = battipe(situationOf(s), random);
  show(fill, battingFaces(s), s);
}

}  // namespace dorimba
