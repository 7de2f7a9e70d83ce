/*
 * Holds the batting procedures that battingProcedureFor hands out by batter name. All but ta are
 * one-line bindings of a general table pair and a set of own tables to fillBatting, which does the
 * choosing. The strategy decides between the two sources; the pitch matters only for the own
 * tables, and the pitcher's control only for the general ones. ta goes its own way and looks at
 * nothing but the pitch.
 */
#include "faces/batting.h"

#include "common/classes.h"
#include "common/texts.h"
#include "faces/batting/daisuke.h"
#include "faces/batting/general.h"
#include "faces/batting/hidepu.h"
#include "faces/batting/hiromiti.h"
#include "faces/batting/joji.h"
#include "faces/batting/kape.h"
#include "faces/batting/kimutake.h"
#include "faces/batting/masao.h"
#include "faces/batting/mika.h"
#include "faces/batting/paturnone.h"
#include "faces/batting/ryou.h"
#include "faces/batting/sinpei.h"
#include "faces/batting/ta.h"
#include "faces/batting/takesi.h"
#include "faces/batting/yamasita.h"
#include "faces/batting/yuki.h"
#include "faces/batting/yuuko.h"
#include "faces/fill.h"

namespace dorimba {
namespace {

// Selects which pair of general tables a batter uses; it has no effect under the aggressive
// strategy. The second pair has the wider hit band, 3 to 19 against 3 to 14.
enum class General { first, second };

// Under "積極的に" the own table for the pitch in the banner; under any other strategy the
// general table, whose strike window narrows against a pitcher of poor control.
FaceFill fillBatting(General general, tables::OwnTables own, const FaceSituation& situation, RandomSource& random) {
  FaceFill fill;
  if (situation.battingStrategy == BattingStrategy::aggressive) {
    // The everyOther row catches pitches without a row of their own, a waste pitch included;
    // battipe then redraws those faces.
    drawSix(rowFor(own, situation.pitch).value, random, fill);
    return fill;
  }
  // Narrowing moves values from strike to ball and leaves the hits and outs alone. In the first
  // pair strikes shrink from 18-89 to 18-58, so balls grow from 10 values to 41.
  const bool narrow = isPoorControlPitcher(situation.pitcher);
  if (general == General::first)
    drawSix(narrow ? tables::firstGeneralNarrow : tables::firstGeneralNormal, random, fill);
  else
    drawSix(narrow ? tables::secondGeneralNarrow : tables::secondGeneralNormal, random, fill);
  return fill;
}

}  // namespace

// たーちゃん reads no strategy: he swings at "直球" and cries at anything else.
FaceFill ta(const FaceSituation& situation, RandomSource& random) {
  // Crying sets all six faces without using random. Against a waste pitch the tears do not last,
  // since strategyFaces redraws from the meatball tables.
  FaceFill fill;
  if (situation.pitch == text::straight)
    drawSix(tables::taStraight, random, fill);
  else
    fill.faces.fill(text::cry);
  return fill;
}

// clang-format off
FaceFill paturnone(const FaceSituation& s, RandomSource& r) { return fillBatting(General::first, tables::paturnoneTables, s, r); }
FaceFill mika(const FaceSituation& s, RandomSource& r) { return fillBatting(General::first, tables::mikaTables, s, r); }
FaceFill yamasita(const FaceSituation& s, RandomSource& r) { return fillBatting(General::first, tables::yamasitaTables, s, r); }
FaceFill hiromiti(const FaceSituation& s, RandomSource& r) { return fillBatting(General::first, tables::hiromitiTables, s, r); }
FaceFill joji(const FaceSituation& s, RandomSource& r) { return fillBatting(General::first, tables::jojiTables, s, r); }
// From here on the batters use the second general pair.
FaceFill yuki(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::yukiTables, s, r); }
// The own tables differ sharply by pitch: a fork gives this batter 60 swing-and-miss values, 6 to
// 65, where his other row has 20.
FaceFill masao(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::masaoTables, s, r); }
FaceFill daisuke(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::daisukeTables, s, r); }
FaceFill kape(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::kapeTables, s, r); }
FaceFill takesi(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::takesiTables, s, r); }
FaceFill ryou(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::ryouTables, s, r); }
FaceFill hidepu(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::hidepuTables, s, r); }
FaceFill sinpei(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::sinpeiTables, s, r); }
FaceFill yuuko(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::yuukoTables, s, r); }
// The same value can mean different faces by pitch: 45 is a ball in the straight row but a strike
// in the everyOther row.
FaceFill kimutake(const FaceSituation& s, RandomSource& r) { return fillBatting(General::second, tables::kimutakeTables, s, r); }
// clang-format on

}  // namespace dorimba
