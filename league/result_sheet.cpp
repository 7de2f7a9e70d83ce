/*
 * Fills the sheet's figure columns and derives the average texts from the same input, so they
 * agree.
 */
#include "league/result_sheet.h"

#include "common/average.h"

namespace dorimba {

void setFigures(ResultSheet& sheet, const std::array<std::string, kSlots>& hits,
                const std::array<std::string, kSlots>& atBats, const std::array<std::string, kSlots>& rbi,
                const std::array<std::string, kSlots>& homeRuns) {
  sheet.hits = hits;
  sheet.atBats = atBats;
  sheet.rbi = rbi;
  sheet.homeRuns = homeRuns;
  // An empty or non-numeric text counts as 0; "3" and "10" reach resultAverageText as 3 and 10.
  for (int slot = 0; slot < kSlots; ++slot)
    sheet.averages[slot] = resultAverageText(static_cast<long>(figureValue(hits[slot])),
                                             static_cast<long>(figureValue(atBats[slot])));
}

}  // namespace dorimba
