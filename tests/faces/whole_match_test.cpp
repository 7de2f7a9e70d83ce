// Whole matches with the real tables behind both dice: every match ends with a consistent
// state, and every face list shown fits the pitch, the strategy and the bases it was drawn for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "faces/table_face_source.h"
#include "tests/support/match_driver.h"

namespace dorimba {
namespace {

const std::set<std::string> kPitches = {"直球",     "直球（速球）", "カーブ", "シュート",
                                        "フォーク", "けんせい球",   "ぼう球"};
// Holds both strike texts, since different tables may use either one, and "泣く", which the last
// branch of checkFaces then allows for one batter only.
const std::set<std::string> kBatting = {"ホームラン", "３ベース", "２ベース",   "ヒット",     "ストライク", "空振り",
                                        "ボール",     "内野ゴロ", "内野フライ", "外野フライ", "泣く"};
const std::set<std::string> kSteal = {"Ｓ 盗塁成功", "Ｓ 盗塁失敗", "Ｂ 盗塁成功", "Ｂ 盗塁失敗"};
const std::set<std::string> kBunt = {"バント成功", "バント失敗", "空振り失敗", "ファール", "内野フライ"};

// The pickoff faces that name base b (0..2).
bool namesBase(const std::string& face, int b) {
  // The digits are full-width, as in the faces; rfind with position 0 matches only at the start of
  // the text.
  static const char* const bases[] = {"１塁", "２塁", "３塁"};
  return face.rfind(bases[b], 0) == 0;
}

void checkFaces(const MatchState& s, const char* where) {
  // The hook is told where it was called from and checks at this one point only. The std::string
  // makes == compare the text, not two pointers.
  if (std::string(where) != "after the batter's faces") return;
  // In the top half the CP pitches and the player bats; in the bottom half the two lists swap
  // roles.
  const FaceList& pitches = isTopHalf(s) ? s.cpFaces : s.playerFaces;
  const FaceList& outcomes = isTopHalf(s) ? s.playerFaces : s.cpFaces;
  for (const std::string& pitch : pitches.faces) {
    const std::string p(pitch);
    EXPECT_TRUE(kPitches.count(p)) << p;
    if (p == "けんせい球") {
      EXPECT_EQ(s.fieldingStrategy, FieldingStrategy::watchRunners);
    }
    if (p == "フォーク") {
      EXPECT_EQ(pitcherName(s), "ガリベン");
    }
  }
  for (const std::string& outcome : outcomes.faces) {
    const std::string face(outcome);
    // Tested before the strategy, because a pickoff throw shows base faces even when a steal or
    // bunt was chosen.
    if (s.banner == "けんせい球") {
      bool occupied = false;
      // For "２塁セーフ" only b = 1 matches, so the runner flag of that base must be 1.
      for (int b = 0; b < 3; ++b) occupied |= namesBase(face, b) && runnerFlag(s, static_cast<Base>(b)) == 1;
      EXPECT_TRUE(occupied) << face << " names an empty base";
    } else if (s.battingStrategy == BattingStrategy::steal) {
      EXPECT_TRUE(kSteal.count(face)) << face;
    } else if (s.battingStrategy == BattingStrategy::bunt) {
      EXPECT_TRUE(kBunt.count(face)) << face;
      if (!anyRunner(s)) {
        EXPECT_TRUE(face == "バント成功" || face == "バント失敗") << face;
      }
    } else {
      EXPECT_TRUE(kBatting.count(face)) << face;
      if (face == "泣く") {
        EXPECT_EQ(batterName(s), "たーちゃん");
      }
    }
  }
  EXPECT_TRUE(outcomes.visible);
  EXPECT_EQ(s.gaugeLevel, kFaceLoopEnd);
}

TEST(WholeMatch, TablesPlayMatchesToTheirEnd) {
  TableFaceSource faces;
  int hits = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    testing::MatchDriver match(faces, seed);
    match.check = checkFaces;
    match.play();
    // A failed EXPECT in checkFaces does not stop play(), so failures are picked up here; the seed
    // is enough to replay the match, and later seeds are skipped.
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
    EXPECT_TRUE(match.state().timers.gameOver) << "seed " << seed;
    EXPECT_GE(match.state().halfInning, 17) << "seed " << seed;
    for (const std::string& h : match.state().hitsBySlot) hits += cellRuns(h);
  }
  // Summed over all the seeds, so a single match without hits is allowed.
  EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace dorimba
