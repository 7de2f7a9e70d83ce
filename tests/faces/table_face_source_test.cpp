// The table face source on a match: which side's faces a fill writes, where it reads the names
// and the condition, and what it leaves behind (shown faces, the last draw, the loop index).
#include "faces/table_face_source.h"

#include <gtest/gtest.h>

#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;
using testing::sixOf;

// gtest builds a new fixture for each test, so match state, queued draws and shown faces do not
// carry over from one test to the next.
class TableFaceSourceTest : public ::testing::Test {
 protected:
  // Queues the draws in the order the fill will take them, each for a range of 100. A fill takes
  // one per face, so six values map to faces[0] to faces[5]; checking exhausted() afterwards
  // proves that none was left over.
  void script(std::initializer_list<int> draws) {
    for (int d : draws) f.random.push(100, d);
  }
  PlayFixture f;
  TableFaceSource faces;
};

TEST_F(TableFaceSourceTest, TopHalfPitcherFacesAreTheCpsByTheCpsCondition) {
  f.setPitcher("りょう");
  f.state.cpCondition = "バテバテ";
  f.state.playerCondition = "元 気 ！";  // must not be read: the player bats
  f.state.fieldingStrategy = FieldingStrategy::aggressive;
  f.state.playerFaces.faces = sixOf("ボール");
  // The values sit on band edges: 59 is the last draw of "ぼう球" for this condition and 60 the first
  // of "直球（速球）". Had the player's condition been read instead, a different row would have
  // answered.
  script({0, 59, 60, 70, 80, 90});
  faces.fillPitcherFaces(f.state, f.random);
  EXPECT_EQ(f.state.cpFaces.faces[0], "ぼう球");
  EXPECT_EQ(f.state.cpFaces.faces[1], "ぼう球");
  EXPECT_EQ(f.state.cpFaces.faces[2], "直球（速球）");
  EXPECT_EQ(f.state.cpFaces.faces[5], "シュート");
  EXPECT_TRUE(f.state.cpFaces.visible);
  // The batting side was given its own faces beforehand, so an accidental write to it would be
  // noticed here.
  EXPECT_EQ(f.state.playerFaces.faces, sixOf("ボール"));
  EXPECT_FALSE(f.state.playerFaces.visible);
  // faceDraw keeps the last of the six draws, 90, and gaugeLevel is left at the loop's end value.
  EXPECT_EQ(f.state.faceDraw, 90);
  EXPECT_EQ(f.state.gaugeLevel, kFaceLoopEnd);
  EXPECT_TRUE(f.random.exhausted());
}

TEST_F(TableFaceSourceTest, BottomHalfPitcherFacesAreThePlayersByThePlayersCondition) {
  f.goToBottom();
  f.setPitcher("りょう");
  f.state.playerCondition = "ややバテ";
  f.state.cpCondition = "バテバテ";  // the CP bats: its label is not a condition here
  f.state.fieldingStrategy = FieldingStrategy::aggressive;
  // The border tells the two conditions apart. For "ややバテ" the "ぼう球" band ends at 34, so 35 is
  // already a fastball; under the CP's "バテバテ" it runs to 59, and faces[1] would come out as "ぼう球".
  script({34, 35, 59, 60, 70, 90});
  faces.fillPitcherFaces(f.state, f.random);
  EXPECT_EQ(f.state.playerFaces.faces[0], "ぼう球");
  EXPECT_EQ(f.state.playerFaces.faces[1], "直球（速球）");
  EXPECT_EQ(f.state.playerFaces.faces[3], "直球");
  EXPECT_TRUE(f.state.playerFaces.visible);
  EXPECT_FALSE(f.state.cpFaces.visible);
}

TEST_F(TableFaceSourceTest, TaAtBatIsReadFromTheBattingPanel) {
  f.goToBottom();
  f.setBatter("たーちゃん");
  f.setPitcher("ゆうき");  // fresh, aggressive: six straight balls without a draw
  f.state.fieldingStrategy = FieldingStrategy::aggressive;
  // The table against this batter gives fastballs 15 draws, so 84 and 85 lie on either side of its
  // border. The pitcher's own row would use no draws at all, so an exhausted queue shows that the
  // batter's table was used.
  script({84, 85, 84, 85, 84, 85});
  faces.fillPitcherFaces(f.state, f.random);
  EXPECT_EQ(f.state.playerFaces.faces[1], "直球（速球）");
  EXPECT_TRUE(f.random.exhausted());
}

TEST_F(TableFaceSourceTest, TopHalfBatterFacesAreThePlayersForThePitchInTheBanner) {
  f.setBatter("たーちゃん");
  f.state.battingStrategy = BattingStrategy::careful;
  f.state.banner = "カーブ";
  // Seeded with a value no fill has produced, so that the check below can tell a kept draw from
  // one that was overwritten. No draws are scripted, because this batter's careful faces are
  // fixed.
  f.state.faceDraw = 42;
  f.state.cpFaces.faces = sixOf("カーブ");
  faces.fillBatterFaces(f.state, f.random);
  EXPECT_EQ(f.state.playerFaces.faces, sixOf("泣く"));
  EXPECT_TRUE(f.state.playerFaces.visible);
  EXPECT_EQ(f.state.cpFaces.faces, sixOf("カーブ"));
  EXPECT_EQ(f.state.faceDraw, 42) << "a fill without draws keeps the last draw";
  EXPECT_EQ(f.state.gaugeLevel, kFaceLoopEnd);
}

TEST_F(TableFaceSourceTest, BottomHalfBatterFacesAreTheCpsAndThePickoffClassIsThePlayersPitcher) {
  f.goToBottom();
  f.setBatter("じろう");
  f.setPitcher("まさお");  // best class: 0..34 out with a lone runner on first
  f.setBases("100", {"ゆうき", "", ""});
  f.state.battingStrategy = BattingStrategy::steal;
  f.state.fieldingStrategy = FieldingStrategy::watchRunners;
  f.state.banner = "けんせい球";
  // Draws 34 and 20 are outs only for the best class. The batter, of the worst class, would give 3
  // outs in 100 and the runner, of the middle class, 10, so reading either of them instead of the
  // pitcher would turn these faces into safe calls.
  script({34, 35, 0, 99, 20, 40});
  faces.fillBatterFaces(f.state, f.random);
  EXPECT_EQ(f.state.cpFaces.faces[0], "１塁アウト");
  EXPECT_EQ(f.state.cpFaces.faces[1], "１塁セーフ");
  EXPECT_EQ(f.state.cpFaces.faces[4], "１塁アウト");
  EXPECT_TRUE(f.state.cpFaces.visible);
  EXPECT_FALSE(f.state.playerFaces.visible);
  EXPECT_TRUE(f.random.exhausted());
}

// The runner's name decides the speed, and だいすけ is fast. A slow runner succeeds on only 10 draws
// in 100 and a normal one on 50, so success on all of 10, 49, 50 and 89 points to the fast table.
TEST_F(TableFaceSourceTest, StealFacesReadTheRunnerOnBase) {
  f.setBases("100", {"だいすけ", "", ""});
  f.state.battingStrategy = BattingStrategy::steal;
  f.state.fieldingStrategy = FieldingStrategy::conserve;
  f.state.banner = "直球";
  script({9, 10, 49, 50, 89, 90});  // the fast table: 0-9, 10-49, 50-89, 90-99
  faces.fillBatterFaces(f.state, f.random);
  EXPECT_EQ(f.state.playerFaces.faces[0], "Ｓ 盗塁失敗");
  EXPECT_EQ(f.state.playerFaces.faces[1], "Ｓ 盗塁成功");
  EXPECT_EQ(f.state.playerFaces.faces[4], "Ｂ 盗塁成功");
  EXPECT_EQ(f.state.playerFaces.faces[5], "Ｂ 盗塁失敗");
}

}  // namespace
}  // namespace dorimba
