// What sets each table apart, counted in draws out of 100: a second view of every table, read
// by pitch kind through the lookup, so a band moved into the wrong row or a pitch kind keyed to
// the wrong row shows even where no single draw was picked as an example.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "faces/batter_faces.h"
#include "faces/table_registry.h"

namespace dorimba {
namespace {

// Asks the table for each draw from 0 to 99 and counts the answers that match a listed face, so
// the result reads directly as a percentage. The faces passed must differ from one another, since
// a text listed twice would be counted twice. A face the table does not hold simply adds nothing.
int drawsOf(Table table, std::initializer_list<std::string_view> faces) {
  int count = 0;
  for (int d = 0; d < 100; ++d)
    for (std::string_view f : faces)
      if (faceOf(table, d) == f) ++count;
  return count;
}
// Adds up the four texts that count as a hit. A table without one of them, for example without
// triples, still gives a correct sum.
int hits(Table table) { return drawsOf(table, {"ホームラン", "３ベース", "２ベース", "ヒット"}); }

// The order is tied to HitsByKind::hits by index: entry k here is the pitch whose hit count stands
// in column k there. Reordering one without the other would compare the wrong pitch. The last
// entry serves as the sample for the column of other banner texts.
constexpr std::array<std::string_view, 6> kKinds = {"直球", "直球（速球）", "カーブ", "シュート", "フォーク", "ぼう球"};

// One set of tables with its expected hits for each pitch kind. The name is used both as the test
// name and as the printed form of the parameter.
struct HitsByKind {
  const char* name;
  tables::OwnTables tables;
  // 直球, 直球（速球）, カーブ, シュート, フォーク, and any other banner text
  std::array<int, 6> hits;
};
void PrintTo(const HitsByKind& row, std::ostream* os) { *os << row.name; }

// clang-format off
const HitsByKind kHits[] = {
  {"paturnone", tables::paturnoneTables, {25, 10, 25, 25, 10, 25}},
  {"mika",      tables::mikaTables,      {15,  5,  5,  5,  5,  5}},
  {"yamasita",  tables::yamasitaTables,  { 5,  5, 30, 30, 30, 30}},
  {"hiromiti",  tables::hiromitiTables,  {25, 15, 15, 15,  6, 15}},
  {"joji",      tables::jojiTables,      {25, 20, 20, 20, 10, 20}},
  {"yuki",      tables::yukiTables,      {35, 35, 10, 10, 10, 10}},
  {"masao",     tables::masaoTables,     {25, 25, 25, 25,  6,  6}},
  {"daisuke",   tables::daisukeTables,   {15, 40, 15, 15, 10, 15}},
  {"kape",      tables::kapeTables,      {33, 33, 25, 25, 20, 20}},
  {"takesi",    tables::takesiTables,    {33, 33, 25, 25, 10, 10}},
  {"ryou",      tables::ryouTables,      {40, 30, 40, 40, 10, 40}},
  {"hidepu",    tables::hidepuTables,    {40, 25, 40, 40, 10, 10}},
  {"sinpei",    tables::sinpeiTables,    {40, 40, 10, 10, 30, 30}},
  {"yuuko",     tables::yuukoTables,     {40, 25, 15, 15,  9, 15}},
  {"kimutake",  tables::kimutakeTables,  {40, 27, 35, 35, 15, 15}},
};
// clang-format on

class OwnTableHits : public ::testing::TestWithParam<HitsByKind> {};

// Each pitch kind goes through rowFor, so the key and the bands are checked together. For
// paturnone, k = 1 looks up "直球（速球）" and expects 10 hits; if that key were misspelt and the lookup
// landed in a row with 25 hits, the count would show it.
TEST_P(OwnTableHits, ByPitchKind) {
  const HitsByKind& row = GetParam();
  for (std::size_t k = 0; k < kKinds.size(); ++k)
    EXPECT_EQ(hits(rowFor(row.tables, kKinds[k]).value), row.hits[k]) << kKinds[k];
}

// The generator turns the name field into the test's suffix, so each name in kHits must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Summaries, OwnTableHits, ::testing::ValuesIn(kHits),
                         [](const auto& row) { return std::string(row.param.name); });

// The single facts the summaries single out.
struct Fact {
  // Becomes the test name, so it must be unique within kFacts and must not contain spaces or
  // Japanese text.
  const char* name;
  Table table;
  std::string_view face;
  // The exact number of draws out of 100 that show the face, not a lower bound.
  int draws;
};
void PrintTo(const Fact& row, std::ostream* os) { *os << row.name; }

// Picks the table for one pitch kind through the same lookup as OwnTableHits, which lets kFacts
// list own tables and stand-alone tables such as taStraight in one form.
Table own(tables::OwnTables t, std::string_view kind) { return rowFor(t, kind).value; }

// The hit sums in kHits cannot see a shift between two kinds of hit, nor between two kinds of out;
// these counts of a single face can. For yamasita on "シュート" the sum is 30, and the entry here
// fixes 3 of those as home runs. The kappe entries show which strike text a table uses: 5 draws of
// "ストライク" on the curve, 5 of "空振り" on the fork.
const Fact kFacts[] = {
    {"taSwingsAndMissesAt45Straights", tables::taStraight, "空振り", 45},
    {"taHitsOnly3", tables::taStraight, "ヒット", 3},
    {"mikaHardlyFliesOutOfTheInfieldOnStraights", own(tables::mikaTables, "直球"), "外野フライ", 3},
    {"mikaHardlyFliesOutOfTheInfieldOtherwise", own(tables::mikaTables, "カーブ"), "外野フライ", 1},
    {"yamasitaHomersOnBreakingBalls", own(tables::yamasitaTables, "シュート"), "ホームラン", 3},
    {"yamasitaDoublesOnBreakingBalls", own(tables::yamasitaTables, "フォーク"), "２ベース", 11},
    {"hiromitiDoublesOnStraights", own(tables::hiromitiTables, "直球"), "２ベース", 6},
    {"hiromitiStrikesAtTheFork", own(tables::hiromitiTables, "フォーク"), "ストライク", 36},
    {"jojiTriplesOnStraights", own(tables::jojiTables, "直球"), "３ベース", 4},
    {"jojiTriplesOnCurves", own(tables::jojiTables, "カーブ"), "３ベース", 4},
    {"jojiTriplesRarelyOnForks", own(tables::jojiTables, "フォーク"), "３ベース", 1},
    {"yukiHomersOnFastballs", own(tables::yukiTables, "直球（速球）"), "ホームラン", 15},
    {"yukiMissesBreakingBalls", own(tables::yukiTables, "カーブ"), "空振り", 20},
    {"masaoHomers", own(tables::masaoTables, "シュート"), "ホームラン", 13},
    {"masaoMisses", own(tables::masaoTables, "直球"), "空振り", 20},
    {"masaoMissesTheFork", own(tables::masaoTables, "フォーク"), "空振り", 60},
    {"daisukeHomersOnFastballs", own(tables::daisukeTables, "直球（速球）"), "ホームラン", 20},
    {"kappeHomersOnStraights", own(tables::kapeTables, "直球"), "ホームラン", 10},
    {"kappeStrikesReadStrikeOnCurves", own(tables::kapeTables, "カーブ"), "ストライク", 5},
    {"kappeStrikesReadMissOnForks", own(tables::kapeTables, "フォーク"), "空振り", 5},
    {"takesiStrikesReadStrikeOnStraights", own(tables::takesiTables, "直球"), "ストライク", 5},
    {"takesiMissesTheFork", own(tables::takesiTables, "フォーク"), "空振り", 35},
    {"ryouDoubles", own(tables::ryouTables, "カーブ"), "２ベース", 16},
    {"hidepuHomers", own(tables::hidepuTables, "直球"), "ホームラン", 10},
    {"hidepuStrikesAtTheFork", own(tables::hidepuTables, "フォーク"), "ストライク", 30},
    {"yuukoHomersOnStraights", own(tables::yuukoTables, "直球"), "ホームラン", 10},
    {"kimutakeTriplesOnFastballs", own(tables::kimutakeTables, "直球（速球）"), "３ベース", 4},
    {"kimutakeTakesBallsOnFastballs", own(tables::kimutakeTables, "直球（速球）"), "ボール", 10},
    {"kimutakeSinglesOnCurves", own(tables::kimutakeTables, "シュート"), "ヒット", 25},
    {"kimutakeStrikesAtTheFork", own(tables::kimutakeTables, "フォーク"), "ストライク", 35},
    {"kimutakeBallsAtTheFork", own(tables::kimutakeTables, "フォーク"), "ボール", 15},
    {"paturnoneGroundsOutOnFastballs", own(tables::paturnoneTables, "直球（速球）"), "内野ゴロ", 40},
    {"firstGeneralBalls", tables::firstGeneralNormal, "ボール", 10},
    {"firstGeneralBallsAgainstPoorControl", tables::firstGeneralNarrow, "ボール", 41},
    {"secondGeneralBalls", tables::secondGeneralNormal, "ボール", 8},
    {"secondGeneralBallsAgainstPoorControl", tables::secondGeneralNarrow, "ボール", 37},
    {"meatballHomersForTheStrong", tables::meatballStrong, "ホームラン", 25},
    {"poorBuntersSucceed", tables::buntPoor, "バント成功", 20},
    {"mediumBuntersSucceed", tables::buntMedium, "バント成功", 50},
    {"goodBuntersSucceed", tables::buntGoodPlayer, "バント成功", 70},
    {"cpGoodBuntersSucceed", tables::buntGoodCp, "バント成功", 70},
    {"twoOutGoodBuntersSucceed", tables::buntGoodTwoOuts, "バント成功", 50},
    {"taSeesFastballs", tables::againstTa, "直球（速球）", 15},
};

// A suite of its own because its parameter type differs from that of OwnTableHits; both can use
// the Summaries prefix, since the suite names keep them apart.
class Facts : public ::testing::TestWithParam<Fact> {};

// The inner braces build a list of one face, so drawsOf counts just that text.
TEST_P(Facts, CountTheirDraws) { EXPECT_EQ(drawsOf(GetParam().table, {GetParam().face}), GetParam().draws); }

// Each fact becomes a separate test, so a failure is reported under the statement it contradicts.
INSTANTIATE_TEST_SUITE_P(Summaries, Facts, ::testing::ValuesIn(kFacts),
                         [](const auto& row) { return std::string(row.param.name); });

// The narrow tables show far more balls, 41 against 10 in the first pair and 37 against 8 in the
// second. Equal hit sums mean that those extra balls replace draws that were not hits.
TEST(Summaries, GeneralTablesHitAlikeInBothWindows) {
  EXPECT_EQ(hits(tables::firstGeneralNormal), 15);
  EXPECT_EQ(hits(tables::firstGeneralNarrow), 15);
  EXPECT_EQ(hits(tables::secondGeneralNormal), 20);
  EXPECT_EQ(hits(tables::secondGeneralNarrow), 20);
}

// Whole tables are compared, not just counts. The pairs agree with kHits: sinpei has 10 hits on
// the curve like ryou on the fork, and 30 on the fork like ryou on the fastball.
TEST(Summaries, SinpeiHasRyousTablesUnderOtherPitchKinds) {
  const auto ryou = [](std::string_view k) { return rowFor(tables::ryouTables, k).value; };
  const auto sinpei = [](std::string_view k) { return rowFor(tables::sinpeiTables, k).value; };
  EXPECT_EQ(sinpei("直球"), ryou("直球"));
  EXPECT_EQ(sinpei("カーブ"), ryou("フォーク"));
  EXPECT_EQ(sinpei("フォーク"), ryou("直球（速球）"));
  const auto hidepu = [](std::string_view k) { return rowFor(tables::hidepuTables, k).value; };
  const auto yuuko = [](std::string_view k) { return rowFor(tables::yuukoTables, k).value; };
  // Only the two straight-ball rows are shared. On the curve the sets part ways, with 15 hits for
  // yuuko and 40 for hidepu.
  EXPECT_EQ(yuuko("直球"), hidepu("直球"));
  EXPECT_EQ(yuuko("直球（速球）"), hidepu("直球（速球）"));
}

// Success of the steal faces and out share of the pickoff faces, by the bases.
TEST(Summaries, StealSuccessShares) {
  using tables::StealDefence, tables::StealLane;
  // A success can come with a strike or with a ball, so both texts are summed. For a fast runner
  // to second against the ordinary defence, draws 10 to 49 and 50 to 89 succeed, which gives 80.
  const auto success = [](StealLane l, StealDefence d, RunnerSpeed s) {
    return drawsOf(tables::stealTable(l, d, s), {"Ｓ 盗塁成功", "Ｂ 盗塁成功"});
  };
  const auto ord = StealDefence::ordinary, watch = StealDefence::watchRunners;
  const auto slow = RunnerSpeed::slow, normal = RunnerSpeed::normal, fast = RunnerSpeed::fast;
  // Filled as slow, normal, fast for the ordinary defence, then the same three for watchRunners.
  // The expected arrays follow this order.
  const std::array<int, 6> toSecond = {
      success(StealLane::toSecond, ord, slow),     success(StealLane::toSecond, ord, normal),
      success(StealLane::toSecond, ord, fast),     success(StealLane::toSecond, watch, slow),
      success(StealLane::toSecond, watch, normal), success(StealLane::toSecond, watch, fast)};
  // The parentheses around the expected array are needed: the preprocessor does not treat braces
  // or angle brackets as grouping, so the bare commas would split it into extra macro arguments.
  EXPECT_EQ(toSecond, (std::array<int, 6>{10, 50, 80, 5, 30, 50}));
  const std::array<int, 6> toThird = {
      success(StealLane::toThird, ord, slow),     success(StealLane::toThird, ord, normal),
      success(StealLane::toThird, ord, fast),     success(StealLane::toThird, watch, slow),
      success(StealLane::toThird, watch, normal), success(StealLane::toThird, watch, fast)};
  // Watching the runners costs a slow runner nothing here, 5 in both cases, but takes a normal one
  // from 10 to 6 and a fast one from 30 to 20.
  EXPECT_EQ(toThird, (std::array<int, 6>{5, 10, 30, 5, 6, 20}));
  EXPECT_EQ(success(StealLane::home, watch, fast), 2);
  // Every steal table splits strike and ball at 50.
  forEachTable([](const TableName& name, Table t) {
    // Tables are picked by the text of their list name, so these two strings must match the
    // registry's names. The return leaves only the lambda, and the walk goes on to the next table.
    if (name.list != "stealRows" && name.list != "stealHome") return;
    EXPECT_EQ(drawsOf(t, {"Ｓ 盗塁成功", "Ｓ 盗塁失敗"}), 50) << name.row;
    // The full-width letter takes three bytes in UTF-8, so substr(0, 3) is exactly that one
    // character. Together with the count of 50 above, this places the strikes on draws 0 to 49 and
    // leaves none in the upper half.
    for (int d = 0; d < 50; ++d) EXPECT_EQ(faceOf(t, d).substr(0, 3), "Ｓ") << name.row;
  });
}

TEST(Summaries, PickoffOutShares) {
  using tables::PickoffClass;
  // Counts an out at whichever base the face names, so one helper serves states with one, two or
  // three runners.
  const auto outs = [](tables::BaseFlags b, PickoffClass c) {
    return drawsOf(tables::pickoffTable(b, c), {"１塁アウト", "２塁アウト", "３塁アウト"});
  };
  // All seven combinations with at least one base occupied. The index into this list is also the
  // index into the three result arrays, so the expected numbers must follow the same order.
  const tables::BaseFlags states[] = {{true, false, false}, {false, true, false}, {false, false, true},
                                      {true, false, true},  {true, true, false},  {false, true, true},
                                      {true, true, true}};
  std::array<int, 7> best{}, middle{}, worst{};
  for (int i = 0; i < 7; ++i) {
    best[i] = outs(states[i], PickoffClass::best);
    middle[i] = outs(states[i], PickoffClass::middle);
    worst[i] = outs(states[i], PickoffClass::worst);
  }
  // The second state, the only one with just its middle flag set, stands out with 10 where the
  // others have 35. The 35 of the first state means draws 0 to 34 are outs, the border that the
  // table face source test probes with 34 and 35.
  EXPECT_EQ(best, (std::array<int, 7>{35, 10, 35, 35, 35, 35, 35}));
  EXPECT_EQ(middle, (std::array<int, 7>{10, 5, 15, 15, 15, 15, 15}));
  EXPECT_EQ(worst, (std::array<int, 7>{3, 3, 5, 5, 5, 5, 5}));
}

}  // namespace
}  // namespace dorimba
