#include "faces/table_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dorimba {
namespace {

// The same walk the library asserts at compile time; repeated here so a test names the table.
static_assert(!firstTableWithGapOrOverlap().has_value());

// Builds the text that names a table in a failure message, in the form "stealRows row 2", with the
// column added only when the table has one.
std::string describe(const TableName& name) {
  std::string out(name.list);
  out += " row " + std::to_string(name.row);
  if (!name.column.empty()) out += " " + std::string(name.column);
  return out;
}

TEST(OutcomeTables, EveryTableCoversEachDrawOnce) {
  int tables = 0;
  forEachTable([&](const TableName& name, Table table) {
    ++tables;
    EXPECT_TRUE(coversEveryDrawOnce(table)) << describe(name) << " leaves a gap or an overlap in 0..99";
    for (const Band& band : table) EXPECT_FALSE(band.face.empty()) << describe(name) << " has a band without text";
  });
  // The number of visits must match the registry's own count. The lower bound that follows rules
  // out an empty walk, in which both numbers would be zero and no table would have been checked.
  EXPECT_EQ(tables, tableCount());
  EXPECT_GT(tables, 100);
}

// Each broken list differs from whole in one place: gap misses 49, overlap holds 50 twice, beyond
// reaches 100, and reversed has its second band's ends swapped.
TEST(OutcomeTables, CoverageCheckCatchesAGapAnOverlapAndAStrayBand) {
  constexpr Band whole[] = {{0, 49, "a"}, {50, 99, "b"}};
  constexpr Band gap[] = {{0, 48, "a"}, {50, 99, "b"}};
  constexpr Band overlap[] = {{0, 50, "a"}, {50, 99, "b"}};
  constexpr Band beyond[] = {{0, 49, "a"}, {50, 100, "b"}};
  constexpr Band reversed[] = {{0, 49, "a"}, {99, 50, "b"}};
  static_assert(coversEveryDrawOnce(whole));
  static_assert(!coversEveryDrawOnce(gap));
  static_assert(!coversEveryDrawOnce(overlap));
  static_assert(!coversEveryDrawOnce(beyond));
  static_assert(!coversEveryDrawOnce(reversed));
  // A band list in the game's own order need not ascend: the check does not depend on it.
  constexpr Band unordered[] = {{50, 99, "b"}, {0, 49, "a"}};
  static_assert(coversEveryDrawOnce(unordered));
  // Both ends of a band are inclusive, so 49 still belongs to the first band and 50 opens the
  // second.
  EXPECT_EQ(faceOf(whole, 49), "a");
  EXPECT_EQ(faceOf(whole, 50), "b");
}

TEST(OutcomeTables, KeyedListsEndInTheirDefaultRowOnly) {
  static_assert(everyKeyedListEndsWithDefaultRow());
  // early does end in a default row but has another at the front, so the check must look at every
  // row and not just the last. none has no default row at all.
  constexpr Row<int> early[] = {{everyOther, 1}, {keys("まさお"), 2}, {everyOther, 3}};
  constexpr Row<int> none[] = {{keys("まさお"), 2}};
  static_assert(!endsWithDefaultRow(early));
  static_assert(!endsWithDefaultRow(none));
}

// What whole families of tables hold between them, which no single table can show: the pitch
// lists together name every pitch kind and nothing else, and no batting table mixes the two
// strike texts.
TEST(OutcomeTables, FaceSetsOfTheFamilies) {
  std::set<std::string> pitches;
  const auto collect = [&](Table table) {
    for (const Band& b : table) pitches.insert(std::string(b.face));
  };
  for (const auto& row : tables::aggressivePitches) {
    // The aggressive tables of all three conditions are gathered into the set that is compared
    // further down. The conserve tables are only checked band by band and do not add to it.
    collect(row.value.fresh), collect(row.value.tiring), collect(row.value.exhausted);
    // "フォーク" belongs to ガリベン alone; no "けんせい球" before "走者警戒".
    const bool gariben = row.keys.matches("ガリベン");
    for (Table t : {row.value.fresh, row.value.tiring, row.value.exhausted})
      for (const Band& b : t) {
        EXPECT_TRUE(gariben || b.face != "フォーク");
        EXPECT_NE(b.face, "けんせい球");
      }
  }
  for (const auto& row : tables::conservePitches)
    for (const Band& b : row.value) {
      EXPECT_TRUE(row.keys.matches("ガリベン") || b.face != "フォーク");
      EXPECT_NE(b.face, "けんせい球");
    }
  // The loop above bans "けんせい球" from the aggressive rows, so its place in the expected set can be
  // filled only from here.
  for (const auto& row : tables::watchPitches) collect(row.value.fresh);
  // Equality works in both directions: a new or misspelt pitch text fails, and so does a text that
  // no collected table shows any longer.
  EXPECT_EQ(pitches,
            (std::set<std::string>{"直球", "直球（速球）", "カーブ", "シュート", "フォーク", "ぼう球", "けんせい球"}));

  // No batting table holds both strike texts.
  forEachTable([&](const TableName& name, Table table) {
    // Both flags start afresh for each table, so different tables may use different strike texts;
    // only a mixture within one table fails.
    bool strike = false, swing = false;
    for (const Band& b : table) strike |= b.face == "ストライク", swing |= b.face == "空振り";
    EXPECT_FALSE(strike && swing) << describe(name);
  });
}

}  // namespace
}  // namespace dorimba
