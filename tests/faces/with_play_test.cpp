// The tables against the rules of the pitch: every face a batter's table can show is one the
// at-bat resolution acts on, and every pitch a pitcher's table can throw has its stamina cost.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "common/texts.h"
#include "faces/table_registry.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

std::set<std::string> textsOf(TableUse use) {
  std::set<std::string> out;
  forEachTable([&](const TableName& name, Table table) {
    if (name.use != use) return;
    for (const Band& band : table) out.insert(std::string(band.face));
  });
  return out;
}

TEST(WithPlay, EveryBatterFaceChangesTheMatchExceptTheSafePickoffs) {
  std::set<std::string> faces = textsOf(TableUse::batter);
  faces.insert(std::string(text::cry));  // たーちゃん's, written by his procedure rather than a table
  EXPECT_EQ(faces.size(), 25u);
  const std::set<std::string> changeNothing = {"１塁セーフ", "２塁セーフ", "３塁セーフ"};
  for (const std::string& face : faces) {
    testing::PlayFixture f;
    f.setBases("111", {"まさお", "ゆうき", "だいすけ"});
    f.state.battingStrategy = BattingStrategy::careful;
    f.state.banner = face;
    const MatchState before = f.state;
    dagekihantei(f.context);
    if (changeNothing.count(face))
      EXPECT_EQ(f.state, before) << face << " is a safe pickoff and must change nothing";
    else
      EXPECT_NE(f.state, before) << face << " has no rule in the at-bat resolution";
  }
}

TEST(WithPlay, EveryPitchHasItsStaminaCost) {
  const std::map<std::string, int> cost = {{"直球", 1},     {"直球（速球）", 3}, {"カーブ", 2}, {"シュート", 2},
                                           {"フォーク", 4}, {"けんせい球", 2},   {"ぼう球", 1}};
  const std::set<std::string> pitches = textsOf(TableUse::pitcher);
  EXPECT_EQ(pitches.size(), cost.size());
  for (const std::string& pitch : pitches) {
    ASSERT_TRUE(cost.count(pitch)) << pitch << " is no pitch kind";
    EXPECT_EQ(pitchCost(pitch), cost.at(pitch)) << pitch;
  }
}

}  // namespace
}  // namespace dorimba
