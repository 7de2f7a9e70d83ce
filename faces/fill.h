#pragma once
// The one way a table fills six faces, shared by every procedure of the outcome faces.

#include "common/random.h"
#include "faces/band.h"
#include "faces/situation.h"

namespace dorimba {

// Face k = 0..5 in turn takes the band of its own draw of 0..99, and the fill remembers the
// last draw. A table that can give one text only writes it six times and draws nothing.
inline void drawSix(Table table, RandomSource& random, FaceFill& fill) {
  if (const auto only = singleFace(table)) {
    fill.faces.fill(*only);
    return;
  }
  int d = 0;
  for (int k = 0; k < kFaces; ++k) {
    d = random.draw(kDrawRange);
    fill.faces[k] = faceOf(table, d);
  }
  fill.lastDraw = d;
}

}  // namespace dorimba
