/*
 * Checks the tooltip texts built from a character's name: the batting and pitching profiles, the
 * portrait tip that picks between them, and the leg-speed tip for a runner. Texts are compared
 * down to the blank, since the layout differs from one character to another. A helper cuts a text
 * at its carriage returns so that single lines and line counts can be checked. Names outside the
 * roster get the last row's profile, while the runner tip answers ランナーなし for them.
 */
#include "match/profiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/roster.h"

namespace dorimba {
namespace {

// Starts with one line in hand, so n carriage returns give n + 1 lines: an empty text gives one
// empty line, and a closing '\r' would add another.
std::vector<std::string> lines(const std::string& joined) {
  std::vector<std::string> out(1);
  for (char c : joined) {
    if (c == '\r')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

TEST(Profiles, PitchingLinesOfMasaoReadAsTheTooltipShowsThem) {
  EXPECT_EQ(pitchingProfile("まさお"),
            "球　種：速球・直球\rコントロール：\r　　　　　悪い\r体　力：ない\rピンチ：弱い\rけん制：得意");
}

TEST(Profiles, TwoLineRepertoiresGiveSevenPitchingLines) {
  const auto ryou = lines(pitchingProfile("りょう"));
  ASSERT_EQ(ryou.size(), 7u);
  EXPECT_EQ(ryou[0], "球　種：速球・直球・");
  EXPECT_EQ(ryou[1], "　　　　　　  変化球");  // six full-width blanks, two ASCII
  // The same second line with full-width blanks alone; evening out the two spellings would fail
  // here.
  EXPECT_EQ(lines(pitchingProfile("たけし"))[1], "　　　　　　　変化球");
  EXPECT_EQ(lines(pitchingProfile("ひでぷー")).size(), 7u);
  for (std::string_view n : characterRoster) {
    if (n != "りょう" && n != "たけし" && n != "ひでぷー") {
      EXPECT_EQ(lines(pitchingProfile(n)).size(), 6u) << n;
    }
  }
}

TEST(Profiles, BattingProfileHasSevenLinesWithThePerCharacterLegBlanks) {
  EXPECT_EQ(battingProfile("まさお"),
            "タ イ プ：パワー\r速　  球：得意\r直　  球：得意\r変 化 球：得意\r足　　　：遅い\r"
            "バ ン ト：苦手\rチャンス：弱い");
  EXPECT_EQ(lines(battingProfile("シンペイ"))[4], "足  　　：速い");
  EXPECT_EQ(lines(battingProfile("カッペ"))[4], "足　  　：速い");
  EXPECT_EQ(lines(battingProfile("ジョージ"))[4], "足　　  ：速い");
  for (std::string_view n : characterRoster) EXPECT_EQ(lines(battingProfile(n)).size(), 7u) << n;
}

TEST(Profiles, AnyCaptionThatIsNoEarlierRosterNameTakesTheLastRow) {
  const std::string ta = battingProfile("たーちゃん");
  EXPECT_EQ(lines(ta)[5], "バ ン ト：できない");
  EXPECT_EQ(lines(ta)[6], "チャンス：普通");
  EXPECT_EQ(battingProfile("プレイヤー"), ta);
  EXPECT_EQ(battingProfile(""), ta);
  EXPECT_EQ(pitchingProfile("プレイヤー"), pitchingProfile("たーちゃん"));
  // Shows that a roster name does get a row of its own, which the equalities above would not.
  EXPECT_NE(pitchingProfile("なおみ"), pitchingProfile("たーちゃん"));
}

TEST(Profiles, PortraitTipFollowsWhetherThePanelsSideBats) {
  EXPECT_EQ(portraitTip(true, "ミカ"), battingProfile("ミカ"));
  EXPECT_EQ(portraitTip(false, "ミカ"), pitchingProfile("ミカ"));
}

struct RunnerTipCase {
  const char* name;
  const char* runner;
  const char* tip;
};
class RunnerTip : public testing::TestWithParam<RunnerTipCase> {};

TEST_P(RunnerTip, NamesTheLegSpeedOfTheRunner) { EXPECT_EQ(runnerSpeedTip(GetParam().runner), GetParam().tip); }

// Case names come from the ASCII name field, as GoogleTest accepts only letters, digits and
// underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Groups, RunnerTip,
    testing::Values(RunnerTipCase{"masao", "まさお", "足：遅い"}, RunnerTipCase{"ta", "たーちゃん", "足：遅い"},
                    RunnerTipCase{"kappe_counts_fast", "カッペ", "足：速い"},
                    RunnerTipCase{"yuuko", "ゆう子", "足：速い"}, RunnerTipCase{"ryou", "りょう", "足：普通"},
                    RunnerTipCase{"hiromiti", "ひろみち", "足：普通"}, RunnerTipCase{"empty_base", "", "ランナーなし"},
                    RunnerTipCase{"no_roster_name", "プレイヤー", "ランナーなし"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorimba
