/*
 * Turns figure texts into numbers and fills a sheet's figure columns with their averages.
 */
#include "league/result_sheet.h"

#include "common/average.h"

namespace dorimba {

// Reading stops at the first character that is not a digit, so "12a" gives 12, while "-3" and an
// empty text give 0; no text makes it fail.
long long figureValue(std::string_view text) {
  long long value = 0;
  // Figures are small; stopping well before overflow keeps a damaged file harmless.
  for (std::size_t i = 0; i < text.size() && i < 15 && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

void setFigures(ResultSheet& sheet, const std::array<std::string, kSlots>& hits,
                const std::array<std::string, kSlots>& atBats, const std::array<std::string, kSlots>& rbi,
                const std::array<std::string, kSlots>& homeRuns) {
  sheet.hits = hits;
  sheet.atBats = atBats;
  sheet.rbi = rbi;
  sheet.homeRuns = homeRuns;
  for (int slot = 0; slot < kSlots; ++slot)
    sheet.averages[slot] = resultAverageText(static_cast<long>(figureValue(hits[slot])),
                                             static_cast<long>(figureValue(atBats[slot])));
}

}  // namespace dorimba
