/*
 * Walks the pitch, batting, bunt, steal and pick-off tables with one constexpr visitor and builds
 * its checks on that walk. forEachTable hands each table to the caller with a TableName giving its
 * list, row and column; firstTableWithGapOrOverlap and tableCount are both callers of it.
 * everyKeyedListEndsWithDefaultRow works apart from the walk and names the keyed lists itself, so
 * a new keyed list of tables has to be entered in both places.
 */
#pragma once
// Every outcome table of the game in one walk, so a check can hold each against the 0..99
// draw: at compile time (faces/table_registry.cpp) and in the tests, which name a failure.

#include <optional>
#include <string_view>

#include "faces/band.h"
#include "faces/batting.h"
#include "faces/batting/daisuke.h"
#include "faces/batting/general.h"
#include "faces/batting/hidepu.h"
#include "faces/batting/hiromiti.h"
#include "faces/batting/joji.h"
#include "faces/batting/kape.h"
#include "faces/batting/kimutake.h"
#include "faces/batting/masao.h"
#include "faces/batting/mika.h"
#include "faces/batting/paturnone.h"
#include "faces/batting/ryou.h"
#include "faces/batting/sinpei.h"
#include "faces/batting/ta.h"
#include "faces/batting/takesi.h"
#include "faces/batting/yamasita.h"
#include "faces/batting/yuki.h"
#include "faces/batting/yuuko.h"
#include "faces/bunt_tables.h"
#include "faces/pickoff_tables.h"
#include "faces/pitch_tables.h"
#include "faces/steal_tables.h"

namespace dorimba {

// Whose die a table fills.
enum class TableUse { pitcher, batter };

// A table's place: the list it belongs to, its row there and, where a row holds several, which.
struct TableName {
  // The views refer to string literals written in forEachTable, so a TableName can be copied out
  // of the walk and kept, as firstTableWithGapOrOverlap does.
  std::string_view list;
  int row = 0;
  std::string_view column;
  TableUse use = TableUse::batter;
};

// Calls visit(TableName, Table) once for every table.
template <class Visit>
constexpr void forEachTable(Visit&& visit) {
  using namespace tables;
  // Serves lists whose rows hold a single table in value: the column stays empty and the row index
  // counts from 0 for each list. The use falls back to batter, so a pitcher's list has to say so.
  const auto rows = [&](std::string_view list, const auto& keyedRows, TableUse use = TableUse::batter) {
    int i = 0;
    for (const auto& row : keyedRows) visit(TableName{list, i++, {}, use}, Table(row.value));
  };

  // Shared by the loops written out below. It steps up in the last visit of a row, so the three
  // columns of row 0 all carry index 0; a column added after that visit would be named with the
  // next row's index.
  int i = 0;
  for (const auto& row : aggressivePitches) {
    visit(TableName{"aggressivePitches", i, "fresh", TableUse::pitcher}, row.value.fresh);
    visit(TableName{"aggressivePitches", i, "tiring", TableUse::pitcher}, row.value.tiring);
    visit(TableName{"aggressivePitches", i++, "exhausted", TableUse::pitcher}, row.value.exhausted);
  }
  rows("conservePitches", conservePitches, TableUse::pitcher);
  visit(TableName{"conserveTiring", 0, {}, TableUse::pitcher}, conserveTiring);
  visit(TableName{"conserveExhausted", 0, {}, TableUse::pitcher}, conserveExhausted);
  i = 0;
  for (const auto& row : watchPitches) {
    visit(TableName{"watchPitches", i, "fresh", TableUse::pitcher}, row.value.fresh);
    // A row may leave this column empty. An empty one is skipped, since it has no bands to cover
    // the draws, and so it is not counted by tableCount either.
    if (!row.value.freshAgainstTa.empty())
      visit(TableName{"watchPitches", i, "freshAgainstTa", TableUse::pitcher}, row.value.freshAgainstTa);
    visit(TableName{"watchPitches", i, "tiring", TableUse::pitcher}, row.value.tiring);
    visit(TableName{"watchPitches", i++, "exhausted", TableUse::pitcher}, row.value.exhausted);
  }
  visit(TableName{"againstTa", 0, {}, TableUse::pitcher}, againstTa);

  rows("meatballTables", meatballTables);
  visit(TableName{"firstGeneralNormal", 0, {}}, firstGeneralNormal);
  visit(TableName{"firstGeneralNarrow", 0, {}}, firstGeneralNarrow);
  visit(TableName{"secondGeneralNormal", 0, {}}, secondGeneralNormal);
  visit(TableName{"secondGeneralNarrow", 0, {}}, secondGeneralNarrow);
  visit(TableName{"taStraight", 0, {}}, taStraight);
  rows("paturnoneTables", paturnoneTables);
  rows("mikaTables", mikaTables);
  rows("yamasitaTables", yamasitaTables);
  rows("hiromitiTables", hiromitiTables);
  rows("jojiTables", jojiTables);
  rows("yukiTables", yukiTables);
  rows("masaoTables", masaoTables);
  rows("daisukeTables", daisukeTables);
  rows("kapeTables", kapeTables);
  rows("takesiTables", takesiTables);
  rows("ryouTables", ryouTables);
  rows("hidepuTables", hidepuTables);
  rows("sinpeiTables", sinpeiTables);
  rows("yuukoTables", yuukoTables);
  rows("kimutakeTables", kimutakeTables);

  rows("safetyBunts", safetyBunts);
  visit(TableName{"buntGoodPlayer", 0, {}}, buntGoodPlayer);
  visit(TableName{"buntGoodCp", 0, {}}, buntGoodCp);
  visit(TableName{"buntMedium", 0, {}}, buntMedium);
  visit(TableName{"buntPoor", 0, {}}, buntPoor);
  visit(TableName{"buntGoodTwoOuts", 0, {}}, buntGoodTwoOuts);

  i = 0;
  // These rows keep their table in bands and not in value, so the rows helper cannot take them.
  for (const auto& row : stealRows) visit(TableName{"stealRows", i++, {}}, Table(row.bands));
  visit(TableName{"stealHome", 0, {}}, stealHome);

  i = 0;
  for (const auto& row : pickoffRows) {
    visit(TableName{"pickoffRows", i, "best"}, row.best);
    visit(TableName{"pickoffRows", i, "middle"}, row.middle);
    visit(TableName{"pickoffRows", i++, "worst"}, row.worst);
  }
}

// The first table that leaves a draw of 0..99 without a band or gives it two, if any.
constexpr std::optional<TableName> firstTableWithGapOrOverlap() {
  std::optional<TableName> broken;
  forEachTable([&](const TableName& name, Table table) {
    // Testing broken first keeps the earliest failure in walk order; the walk itself runs on to
    // its end. A gap in the tiring column of the second watch row comes out as list watchPitches,
    // row 1, column tiring.
    if (!broken && !coversEveryDrawOnce(table)) broken = name;
  });
  return broken;
}

// Counts visits, not lists: a row of aggressivePitches adds three, and a row of watchPitches adds
// three or four, depending on whether freshAgainstTa is filled.
constexpr int tableCount() {
  int count = 0;
  forEachTable([&](const TableName&, Table) { ++count; });
  return count;
}

// Every keyed list ends in its default row and has no other.
constexpr bool everyKeyedListEndsWithDefaultRow() {
  using namespace tables;
  // Also covers battingProcedures, buntClasses and pickoffClasses, which the walk does not visit.
  // The answer is a single yes or no, so a failure here does not tell which list caused it.
  return endsWithDefaultRow(aggressivePitches) && endsWithDefaultRow(conservePitches) &&
         endsWithDefaultRow(watchPitches) && endsWithDefaultRow(meatballTables) &&
         endsWithDefaultRow(battingProcedures) && endsWithDefaultRow(paturnoneTables) &&
         endsWithDefaultRow(mikaTables) && endsWithDefaultRow(yamasitaTables) && endsWithDefaultRow(hiromitiTables) &&
         endsWithDefaultRow(jojiTables) && endsWithDefaultRow(yukiTables) && endsWithDefaultRow(masaoTables) &&
         endsWithDefaultRow(daisukeTables) && endsWithDefaultRow(kapeTables) && endsWithDefaultRow(takesiTables) &&
         endsWithDefaultRow(ryouTables) && endsWithDefaultRow(hidepuTables) && endsWithDefaultRow(sinpeiTables) &&
         endsWithDefaultRow(yuukoTables) && endsWithDefaultRow(kimutakeTables) && endsWithDefaultRow(safetyBunts) &&
         endsWithDefaultRow(buntClasses) && endsWithDefaultRow(pickoffClasses);
}

}  // namespace dorimba
