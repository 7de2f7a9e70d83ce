#include "faces/table_face_source.h"

#include "faces/batter_faces.h"
#include "faces/pitch_faces.h"

namespace dorimba {

FaceSituation situationOf(const MatchState& s) {
  // Every member named, so the situation is built in place without being cleared first.
  return {
      .halfInning = s.halfInning,
      .battingStrategy = s.battingStrategy,
      .fieldingStrategy = s.fieldingStrategy,
      .pitch = s.banner,
      .batter = batterName(s),
      .pitcher = pitcherName(s),
      .pitcherCondition = isTopHalf(s) ? s.cpCondition : s.playerCondition,
      .runnerOn = {s.runnerOnFirst == 1, s.runnerOnSecond == 1, s.runnerOnThird == 1},
      .runnerNames = {s.runnerNames[0], s.runnerNames[1], s.runnerNames[2]},
      .outs = s.outCount,
  };
}

namespace {

// A face the fill left unwritten keeps its old text, as the label would.
void show(const FaceFill& fill, FaceList& list, MatchState& s) {
  for (int k = 0; k < kFaces; ++k)
    if (!fill.faces[k].empty()) list.faces[k] = fill.faces[k];
  list.visible = true;
  if (fill.lastDraw) s.faceDraw = *fill.lastDraw;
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
