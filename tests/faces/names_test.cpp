// Each of the eighteen names, and two that are no roster name, against every lookup keyed by
// name: a misspelt key would otherwise fall silently into a default row.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "common/classes.h"
#include "faces/batter_faces.h"
#include "faces/batting.h"
#include "faces/batting/general.h"
#include "faces/pitch_tables.h"

namespace dorimba {
namespace {

using tables::BuntClass;
using tables::PickoffClass;
// The row under test is named here, not pointed to: Meatball stands for meatballWeak or
// meatballStrong and WatchRow for watchMasaoFresh or watchOtherFresh, and the test body maps each
// value back to its table.
enum class Meatball { weak, strong };
enum class WatchRow { first, other };

// One roster name with the answer expected from each lookup. The fields are filled by position in
// kNames, so a field added or moved here means editing every row there.
struct NameRow {
  const char* id;  // test name
  std::string_view name;
  // The address of the row's first band. Names that share a row share this pointer, as masao and
  // yuuko do with aggressiveMasaoFresh, while a copy of the same bands stored elsewhere would not
  // match.
  const Band* aggressiveFresh;  // identifies the row of the "積極的に" list
  const Band* conserve;
  WatchRow watch;
  // Compared as an address, like the pitch rows. Several names can share one procedure: hiromiti
  // and gariben expect &hiromiti, mika and naomi expect &mika. &paturnone is expected for jirou
  // and for both texts that are no roster name.
  BattingProcedure procedure;
  Meatball meatball;
  int safetyBuntChance;
  BuntClass bunt;
  RunnerSpeed speed;
  // Kept apart from speed because the two can differ: kappe is normal in general but fast when a
  // steal is being decided. In the other rows both columns agree.
  RunnerSpeed speedForStealDecision;
  PickoffClass pickoff;
  bool poorControl;
};

using namespace tables;
// These short names let a row of kNames fit on one line, where the columns can be compared by eye.
// weak and first are also used in the test body to turn an enum value into a table.
constexpr auto slow = RunnerSpeed::slow, normal = RunnerSpeed::normal, fast = RunnerSpeed::fast;
constexpr auto good = BuntClass::good, medium = BuntClass::medium, poor = BuntClass::poor;
constexpr auto best = PickoffClass::best, middle = PickoffClass::middle, worst = PickoffClass::worst;
constexpr auto weak = Meatball::weak, strong = Meatball::strong;
constexpr auto first = WatchRow::first, other = WatchRow::other;

// clang-format off
const NameRow kNames[] = {
  {"masao",    "まさお",     aggressiveMasaoFresh,    conserveMasao,   first, &masao,     strong, 5,  poor,   slow,   slow,   best,   true},
  {"yuuki",    "ゆうき",     sixStraight,             sixStraight,     other, &yuki,      strong, 5,  medium, slow,   slow,   middle, true},
  {"daisuke",  "だいすけ",   sixStraight,             sixStraight,     other, &daisuke,   strong, 40, good,   fast,   fast,   worst,  true},
  {"sinpei",   "シンペイ",   aggressiveSinpeiFresh,   conserveSinpei,  other, &sinpei,    strong, 30, medium, fast,   fast,   best,   false},
  {"kimutake", "キムタケ",   sixStraight,             sixStraight,     other, &kimutake,  strong, 40, good,   fast,   fast,   worst,  false},
  {"ryou",     "りょう",     aggressiveRyouFresh,     conserveRyou,    first, &ryou,      strong, 15, medium, normal, normal, middle, false},
  {"kappe",    "カッペ",     aggressiveKappeFresh,    conserveKappe,   other, &kape,      strong, 40, good,   normal, fast,   middle, false},
  {"takesi",   "たけし",     aggressiveTakesiFresh,   conserveTakesi,  first, &takesi,    strong, 15, medium, normal, normal, middle, false},
  {"hidepu",   "ひでぷー",   aggressiveRyouFresh,     conserveRyou,    first, &hidepu,    strong, 30, medium, fast,   fast,   worst,  true},
  {"joji",     "ジョージ",   sixStraight,             sixStraight,     other, &joji,      weak,   30, medium, fast,   fast,   worst,  false},
  {"jirou",    "じろう",     sixStraight,             sixStraight,     other, &paturnone, weak,   15, medium, normal, normal, worst,  false},
  {"hiromiti", "ひろみち",   aggressiveHiromitiFresh, conserveKappe,   other, &hiromiti,  weak,   30, good,   normal, normal, worst,  false},
  {"gariben",  "ガリベン",   aggressiveGaribenFresh,  conserveGariben, other, &hiromiti,  weak,   5,  poor,   slow,   slow,   middle, false},
  {"yamasita", "やました",   sixStraight,             sixStraight,     other, &yamasita,  weak,   5,  poor,   slow,   slow,   worst,  true},
  {"yuuko",    "ゆう子",     aggressiveMasaoFresh,    conserveMasao,   first, &yuuko,     strong, 5,  poor,   fast,   fast,   middle, true},
  {"mika",     "ミカ",       sixStraight,             sixStraight,     other, &mika,      weak,   5,  poor,   slow,   slow,   worst,  true},
  {"naomi",    "なおみ",     sixStraight,             sixStraight,     other, &mika,      weak,   5,  poor,   slow,   slow,   worst,  false},
  {"ta",       "たーちゃん", sixStraight,             sixStraight,     other, &ta,        strong, 5,  poor,   slow,   slow,   worst,  false},
  // No roster name: an empty base's text, and a look-alike of a name.
  {"empty",    "",           sixStraight,             sixStraight,     other, &paturnone, strong, 5,  poor,   normal, normal, worst,  false},
  {"lookAlike","まさお ",    sixStraight,             sixStraight,     other, &paturnone, strong, 5,  poor,   normal, normal, worst,  false},
};
// clang-format on

void PrintTo(const NameRow& row, std::ostream* os) { *os << row.id; }

// Carries no state; it only ties the test body to its NameRow parameter. PrintTo has to stay in
// the same namespace as NameRow for gtest to find it and print the id instead of raw bytes.
class EveryName : public ::testing::TestWithParam<NameRow> {};

// The checks are EXPECTs, so one wrong key does not hide the others: a name misspelt in two lists
// is reported for both in a single run.
TEST_P(EveryName, FindsItsRowInEveryKeyedLookup) {
  const NameRow& r = GetParam();
  const auto& aggressive = lookup(aggressivePitches, r.name);
  // Comparing data() asks which row was found, not what it contains. Two rows with equal bands
  // would still be told apart, and this is what exposes a name that fell through to the default.
  EXPECT_EQ(aggressive.fresh.data(), r.aggressiveFresh) << "aggressive pitch row";
  EXPECT_EQ(lookup(conservePitches, r.name).data(), r.conserve) << "conserve pitch row";
  // Only the fresh table of the watch row is compared; it is enough to tell the two rows apart.
  EXPECT_EQ(lookup(watchPitches, r.name).fresh.data(), r.watch == first ? watchMasaoFresh : watchOtherFresh)
      << "watch pitch row";
  EXPECT_EQ(battingProcedureFor(r.name), r.procedure) << "batting procedure";
  // Compared with == inside EXPECT_TRUE, so a failure prints the message and not the contents of
  // the tables.
  EXPECT_TRUE(lookup(meatballTables, r.name) == (r.meatball == weak ? meatballWeak : meatballStrong)) << "meatball row";
  EXPECT_EQ(safetyBuntChance(r.name), r.safetyBuntChance);
  EXPECT_EQ(buntClass(r.name), r.bunt);
  EXPECT_EQ(runnerSpeed(r.name), r.speed);
  EXPECT_EQ(runnerSpeedForStealDecision(r.name), r.speedForStealDecision);
  EXPECT_EQ(pickoffClass(r.name), r.pickoff);
  EXPECT_EQ(isPoorControlPitcher(r.name), r.poorControl);
}

// The id becomes the end of the test name, which gtest restricts to ASCII letters, digits and
// underscores and requires to be unique. The Japanese name itself could not serve.
INSTANTIATE_TEST_SUITE_P(Names, EveryName, ::testing::ValuesIn(kNames),
                         [](const auto& row) { return std::string(row.param.id); });

// gtest registers the parameterized suite as Names/EveryName, so this plain test under EveryName
// is a separate suite and needs no parameter.
TEST(EveryName, TheRowsCoverTheWholeRoster) {
  std::set<std::string_view> named;
  for (const NameRow& r : kNames) named.insert(r.name);
  // The check runs one way: a roster name without a row in kNames fails, while rows beyond the
  // roster, such as the empty text and the look-alike, are allowed.
  for (std::string_view n : characterRoster) EXPECT_TRUE(named.count(n)) << n;
}

}  // namespace
}  // namespace dorimba
