// The profile card on hover and the yellow highlight of the names.
#include <gtest/gtest.h>

#include "common/profiles.h"
#include "common/texts.h"
#include "tests/formation/formation_fixture.h"

namespace dorimba {
namespace {

using testing::FormationFixture;

// SetUp opens the window on plain league files. A test that needs other files must put them and
// open it again, because the line-up and the barred pitchers are taken in at load.
class ProfileCard : public FormationFixture {
 protected:
  void SetUp() override {
    writeLeagueFiles();
    open(FormationMode::beforeMatch, GameMode::official);
  }
  // Collects the highlighted slots in rising order, so one comparison shows both that the expected
  // name is yellow and that no other is.
  std::vector<int> highlighted() const {
    std::vector<int> out;
    for (int slot = 0; slot < kSlots; ++slot)
      if (isHighlighted(st().looks[slot])) out.push_back(slot);
    return out;
  }
};

TEST(NameLook, HighlightedMeansBothTheSizeAndTheColour) {
  EXPECT_TRUE(isHighlighted({12, formation_colour::nameHighlight}));
  EXPECT_FALSE(isHighlighted({12, formation_colour::nameNormal}));
  EXPECT_FALSE(isHighlighted({10, formation_colour::nameHighlight}));
  EXPECT_FALSE(isHighlighted({14, formation_colour::nameHighlight}));
}

TEST_F(ProfileCard, HoverShowsTheRowAndMovesTheHighlight) {
  EXPECT_EQ(st().cardRow, -1);
  formation->hoverName(3);
  EXPECT_EQ(st().cardRow, 3);
  EXPECT_EQ(highlighted(), (std::vector<int>{3}));
  formation->hoverName(15);  // a CP name too
  EXPECT_EQ(st().cardRow, 15);
  EXPECT_EQ(highlighted(), (std::vector<int>{15}));
  EXPECT_EQ(st().looks[3], kNormalLook);
  formation->hoverOk();
  EXPECT_TRUE(highlighted().empty());
  EXPECT_EQ(st().cardRow, 15);  // the OK leaves the card
}

// While a first name waits for its partner, hovering must not move the highlight. The second click
// completes the swap, and from then on the highlight follows the mouse again.
TEST_F(ProfileCard, APendingPickStaysHighlightedUntilTheSwapEnds) {
  formation->clickName(2);
  formation->hoverName(5);
  formation->hoverName(6);
  formation->hoverOk();
  EXPECT_EQ(highlighted(), (std::vector<int>{2}));
  formation->clickName(6);  // the swap: slot 2 now shows the other name, still yellow
  EXPECT_EQ(highlighted(), (std::vector<int>{2}));
  formation->hoverName(7);
  EXPECT_EQ(highlighted(), (std::vector<int>{7}));
}

TEST_F(ProfileCard, TheFirstOkDropsThePickAndItsHighlight) {
  formation->clickName(1);
  formation->hoverName(12);
  formation->pressOk();
  EXPECT_TRUE(highlighted().empty());
}

TEST_F(ProfileCard, ADisabledNameShowsNoCardAndKeepsItsLook) {
  UsedPitchersRecord previous;
  previous.cp = {std::string(characterRoster[10]), "", "", ""};
  put(file::previousUsedPitchers, previous);
  open(FormationMode::beforeMatch, GameMode::official);
  // Slot 10 can still be hovered here. The OK then disables it as a pitcher of the previous match,
  // and hovering slot 4 moves the card on, so a card row of 10 afterwards would mean the disabled
  // name had reacted.
  formation->hoverName(10);
  formation->pressOk();
  ASSERT_FALSE(st().nameEnabled[10]);
  formation->hoverName(4);
  formation->hoverName(10);
  EXPECT_EQ(st().cardRow, 4);
  EXPECT_EQ(highlighted(), (std::vector<int>{4}));
}

TEST_F(ProfileCard, ANameOutsideTheRosterIsRefusedAndShowsNoCard) {
  LineupRecord lineup = *folder->read<LineupRecord>(file::lineup);
  lineup.cp[0] = "ポチ";
  put(file::lineup, lineup);
  open(FormationMode::beforeMatch, GameMode::official);
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{fileMessage(file::lineup, text::fileBadValue)}));
  // Slot 9 is the CP's first name, the very one that was refused.
  formation->hoverName(9);
  EXPECT_EQ(st().cardRow, -1);
}

}  // namespace
}  // namespace dorimba
