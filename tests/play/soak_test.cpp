// Whole matches with random faces and random choices: the state stays consistent after every
// rule step and every match ends. The pitch cycle is stepped here by hand, in the order the
// match window's timers step it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/texts.h"
#include "play/rules.h"
#include "tests/support/play_doubles.h"

namespace dorimba {
namespace {

using testing::PlayFixture;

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

class Soak {
 public:
  explicit Soak(std::uint64_t seed) : random_(seed) {}

  // Plays one match; returns the number of pitches.
  int play() {
    int pitches = 0;
    while (!s_.timers.gameOver) {
      pitch();
      ++pitches;
      check("after the pitch");
      if (s_.timers.gameOver) break;
      if (s_.outCount == 3) {
        if (endsAtThirdOut(p_)) break;
        changeSides();
        check("after the change of sides");
      }
      restStep();
      check("at the rest point");
      if (pitches > 5000) {
        ADD_FAILURE() << "the match does not end";
        break;
      }
    }
    return pitches;
  }
  const MatchState& state() const { return s_; }

 private:
  void check(const char* where) {
    std::string why;
    ASSERT_TRUE(isConsistent(s_, &why)) << where << ": " << why;
    ASSERT_LE(session_.cpPitcherChangeCount, 3) << where;
  }
  void roll(bool player) {
    if (player) {
      s_.requestPadVisible = true;
      for (int i = random_.draw(25); i > 0; --i) gaugeStep(s_);
      pressDie(s_, random_.draw(6));
      intiki(p_);
    } else {
      cpintiki(p_);
    }
  }
  void pitch() {
    if (isTopHalf(s_)) {
      s_.battingPanelVisible = true;
      if (!clickBattingStrategy(p_, static_cast<BattingStrategy>(1 + random_.draw(4))))
        clickBattingStrategy(p_, BattingStrategy::aggressive);
      roll(false);
      s_.banner = s_.cpFaces.faces[s_.dieFace];
      s_.rollPhase = 1;
      battipe(p_);
      s_.timers.gauge = true;
      roll(true);
      s_.banner = s_.playerFaces.faces[s_.dieFace];
    } else {
      s_.fieldingPanelVisible = true;
      if (!clickFieldingStrategy(p_, static_cast<FieldingStrategy>(1 + random_.draw(3))))
        clickFieldingStrategy(p_, FieldingStrategy::aggressive);
      roll(true);
      s_.banner = s_.playerFaces.faces[s_.dieFace];
      s_.rollPhase = 1;
      battipe(p_);
      roll(false);
      s_.banner = s_.cpFaces.faces[s_.dieFace];
    }
    dagekihantei(p_);
    s_.rollPhase = 0;
  }
  void changeSides() {
    ++s_.halfInning;
    s_.outCount = 0;
    s_.halfInningRuns = 0;
    s_.strikeCount = 0;
    s_.ballCount = 0;
    for (int b = 0; b < 3; ++b) {
      runnerFlag(s_, static_cast<Base>(b)) = 0;
      s_.runnerNames[b].clear();
      s_.runnerPictures[b] = kEmptyBasePicture;
    }
    kaihantei(p_);
    refreshCountLamps(s_);
    s_.playerCondition = std::string(isTopHalf(s_) ? text::rbiCaption : text::conditionFresh);
    s_.cpCondition = std::string(isTopHalf(s_) ? text::conditionFresh : text::rbiCaption);
  }
  void restStep() {
    resetFaces(s_);
    if (isTopHalf(s_)) {
      s_.playerPanel = s_.playerLineup[s_.playerBattingSlot];
      s_.cpPanel = s_.cpLineup[session_.cpPitcherSlot - kSlotsPerSide];
    } else {
      s_.playerPanel = s_.playerLineup[session_.playerPitcherSlot];
      s_.cpPanel = s_.cpLineup[s_.cpBattingSlot];
    }
    s_.playerPortrait = rosterIndex(s_.playerPanel);
    s_.cpPortrait = rosterIndex(s_.cpPanel);
    tairyokuhantei(p_);
    if (s_.cpPitcherChangePending) {
      applyCpPitcher(s_, session_, kSlotsPerSide + (session_.cpPitcherSlot - kSlotsPerSide + 1) % kSlotsPerSide);
    }
  }

  MatchState s_ = testing::newMatch();
  Session session_;
  SystemRandom random_;
  ScriptedMessages messages_;
  FakeClock clock_;
  RandomFaces faces_;
  testing::RecordingPitcherChanger changer_;
  PlayContext p_{s_, session_, random_, messages_, clock_, faces_, changer_};
};

TEST(Soak, RandomMatchesStayConsistentAndEnd) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    Soak soak(seed);
    soak.play();
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
    const MatchState& s = soak.state();
    EXPECT_TRUE(s.timers.gameOver) << "seed " << seed;
    EXPECT_GE(s.halfInning, 17) << "seed " << seed;
  }
}

}  // namespace
}  // namespace dorimba
