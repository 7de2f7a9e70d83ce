/*
 * Pins the character profile table to the roster and to exact texts, so that a changed string or a
 * changed row order fails here. Rows are addressed by bare index, which works because the first
 * test ties row k to roster position k. Comparisons are on UTF-8 bytes, where a trailing blank or
 * a different full stop counts as a difference. The last test goes the other way and looks rows up
 * by name.
 */
#include "common/profiles.h"

#include <gtest/gtest.h>

#include <string>

namespace dorimba {
namespace {

TEST(CharacterProfiles, RowsFollowTheRosterOrder) {
  for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(characterProfiles[k].name, characterRoster[k]) << "row " << k;
}

// Written as bytes so that an editor that "tidies" a blank or the half-width full stop shows up.
TEST(CharacterProfiles, TrickyCellsAreKeptByteForByte) {
  // キムタケ's batter text: a half-width full stop in the middle, an ASCII blank at the end.
  EXPECT_EQ(characterProfiles[4].batter,
            "\xe9\x80\x9f\xe3\x81\x84\xe7\x90\x83\xe3\x81\xaf\xe8\x8b\xa6\xe6\x89\x8b\xe3\x81\xa0\xe3\x81\x8c"
            "\xe3\x80\x81\xe5\xa4\x89\xe5\x8c\x96\xe7\x90\x83\xe3\x81\xaa\xe3\x81\xa9\xe3\x81\xae\xe7\xb7\xa9"
            "\xe3\x81\x84\xe7\x90\x83\xe3\x81\xaf\xe3\x82\xb3\xe3\x83\x84\xe3\x82\xb3\xe3\x83\x84\xe3\x81\xa8"
            "\xe5\xbd\x93\xe3\x81\xa6\xe3\x81\xa6\xe3\x81\x84\xe3\x81\x8f\xef\xbd\xa1\xe8\xb6\xb3\xe3\x81\x8c"
            "\xe9\x80\x9f\xe3\x81\x84\xe3\x80\x82\x20");
  // ゆうき's comment, written with 自身.
  EXPECT_EQ(characterProfiles[1].comment,
            "\xe3\x82\xb3\xe3\x83\xa1\xe3\x83\xb3\xe3\x83\x88\xef\xbc\x9a\xe9\x81\xa0\xe3\x81\x8f\xe3\x81\xab"
            "\xe3\x81\xa8\xe3\x81\xb0\xe3\x81\x99\xe8\x87\xaa\xe8\xba\xab\xe3\x81\xaf\xe3\x81\x82\xe3\x82\x8b"
            "\xe3\x82\x88\xe3\x80\x82");
  EXPECT_EQ(characterProfiles[17].pitcher, "\xe3\x81\xbe\xe3\x81\xa0\xe5\xb9\xbc\xe7\xa8\x9a\xe5\x9c\x92\xe7\x94\x9f\xe3\x80\x82");
  EXPECT_EQ(characterProfiles[0].comment, "コメント：結構小心者です。");
  EXPECT_EQ(characterProfiles[2].comment, "コメント：待ちきれな～い。");
  EXPECT_EQ(characterProfiles[7].batter, "ミートが上手で長打力もある。 ");
}

TEST(CharacterProfiles, OnlyTheFourBatterTextsEndInABlankAndTwoUseTheHalfWidthStop) {
  // Searched for as a whole byte sequence, so an ordinary 。 in the same text does not count as a
  // match.
  const std::string_view halfWidthStop = "\xef\xbd\xa1";
  for (int k = 0; k < kRosterSize; ++k) {
    const CharacterProfile& p = characterProfiles[k];
    const bool blankEnd = k >= 4 && k <= 7;
    // Compared in both directions: rows 4 to 7 must keep their blank, and the other rows must not
    // gain one.
    EXPECT_EQ(p.batter.ends_with(' '), blankEnd) << "row " << k;
    EXPECT_EQ(p.batter.find(halfWidthStop) != std::string_view::npos, k == 4 || k == 5) << "row " << k;
    EXPECT_FALSE(p.comment.ends_with(' ') || p.pitcher.ends_with(' ')) << "row " << k;
    EXPECT_TRUE(p.comment.starts_with("コメント：")) << "row " << k;
    EXPECT_EQ(p.sex, k >= 14 && k <= 16 ? "女" : "男") << "row " << k;
  }
}

TEST(CharacterProfiles, SharedDescriptionsAreTheSameText) {
  EXPECT_EQ(characterProfiles[1].pitcher, characterProfiles[2].pitcher);
  EXPECT_EQ(characterProfiles[10].batter, characterProfiles[11].batter);
  EXPECT_EQ(characterProfiles[15].batter, characterProfiles[16].batter);
  EXPECT_EQ(characterProfiles[15].pitcher, characterProfiles[16].pitcher);
  EXPECT_NE(characterProfiles[15].comment, characterProfiles[16].comment);
}

TEST(CharacterProfiles, CardRowIsFoundByExactNameAndAnythingElseShowsTheLast) {
  for (int k = 0; k < kRosterSize; ++k) EXPECT_EQ(profileRowForCaption(characterRoster[k]), k);
  // 17 is both the last character's own row and the answer for an unknown caption, so the result
  // alone cannot tell the two apart. The blank after まさお is enough to miss row 0.
  EXPECT_EQ(profileRowForCaption(""), 17);
  EXPECT_EQ(profileRowForCaption("まさお "), 17);
  EXPECT_EQ(profileRowForCaption("ＣＰ"), 17);
}

}  // namespace
}  // namespace dorimba
