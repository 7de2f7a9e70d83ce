/*
 * Checks the two batting-average texts against one table of hits and at-bats, where each row gives
 * both expected strings.
 */
#include "common/average.h"

#include <gtest/gtest.h>

namespace dorimba {
namespace {

struct AverageCase {
  const char* name;
  long hits, atBats;
  const char* text;
  // Thousandths are cut off, not rounded: 2 of 3 gives .666. This text puts a space before a value
  // below one, so " .333" is as wide as "1.000"; the other has no padding.
  const char* resultText;
};

class BattingAverage : public testing::TestWithParam<AverageCase> {};

TEST_P(BattingAverage, IsTruncatedThousandths) {
  const AverageCase& c = GetParam();
  EXPECT_EQ(battingAverageText(c.hits, c.atBats), c.text);
  EXPECT_EQ(resultAverageText(c.hits, c.atBats), c.resultText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattingAverage,
    testing::Values(AverageCase{"no_at_bats", 0, 0, ".000", " .000"},
                    AverageCase{"no_hits", 0, 5, ".000", " .000"},
                    AverageCase{"all_hits", 4, 4, "1.000", "1.000"},
                    AverageCase{"one_in_three", 1, 3, ".333", " .333"},
                    AverageCase{"one_in_thirty", 1, 30, ".033", " .033"},
                    AverageCase{"one_in_a_thousand_and_one", 1, 1001, ".000", " .000"},
                    AverageCase{"two_in_three_truncates", 2, 3, ".666", " .666"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dorimba
