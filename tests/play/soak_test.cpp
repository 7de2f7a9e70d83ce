// Whole matches with random faces and random choices: the state stays consistent after every
// rule step and every match ends. The shared match driver steps the pitch cycle by hand, in the
// order the match window's timers step it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/match_driver.h"

namespace dorimba {
namespace {

constexpr std::array<std::string_view, 7> kPitches = {text::straight, text::fastball, text::curve, text::shoot,
                                                       text::fork, text::pickoffThrow, text::wastePitch};
constexpr std::array<std::string_view, 25> kOutcomes = {
    text::infieldFly, text::outfieldFly, text::infieldGrounder, text::swingAndMiss, text::strike,
    text::ball, text::hit, text::twoBaseHit, text::threeBaseHit, text::homeRun, text::cry,
    text::strikeStealSafe, text::strikeStealOut, text::ballStealSafe, text::ballStealOut,
    text::buntSuccess, text::foul, text::buntFailure, text::buntMissed, text::firstBaseOut,
    text::secondBaseOut, text::thirdBaseOut, text::firstBaseSafe, text::secondBaseSafe, text::thirdBaseSafe};

class RandomFaces final : public FaceSource {
 public:
  void fillPitcherFaces(MatchState& s, RandomSource& random) override {
    for (auto& face : fieldingFaces(s).faces) face = std::string(kPitches[random.draw(kPitches.size())]);
    fieldingFaces(s).visible = true;
    s.gaugeLevel = kFaceLoopEnd;
  }
  void fillBatterFaces(MatchState& s, RandomSource& random) override {
    for (auto& face : battingFaces(s).faces) face = std::string(kOutcomes[random.draw(kOutcomes.size())]);
    battingFaces(s).visible = true;
    s.gaugeLevel = kFaceLoopEnd;
  }
};

TEST(Soak, RandomMatchesStayConsistentAndEnd) {
  RandomFaces faces;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    testing::MatchDriver match(faces, seed);
    match.play();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
    const MatchState& s = match.state();
    EXPECT_TRUE(s.timers.gameOver) << "seed " << seed;
    EXPECT_GE(s.halfInning, 17) << "seed " << seed;
  }
}

}  // namespace
}  // namespace dorimba
