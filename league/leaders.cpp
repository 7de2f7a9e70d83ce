#include "league/leaders.h"

namespace dorimba {

void taitoruhantei(ResultSheet& sheet) {
  for (int i = 0; i < kSlots; ++i) {
    const long long rbiI = figureValue(sheet.rbi[i]);
    const long long homeRunsI = figureValue(sheet.homeRuns[i]);
    const long long hitsI = figureValue(sheet.hits[i]);
    const long long atBatsI = figureValue(sheet.atBats[i]);
    if (rbiI == 0) sheet.rbiYellow[i] = false;
    if (homeRunsI == 0) sheet.homeRunYellow[i] = false;
    if (atBatsI == 0) sheet.averageYellow[i] = false;
    for (int j = 0; j < kSlots; ++j) {
      if (figureValue(sheet.rbi[j]) > rbiI) sheet.rbiYellow[i] = false;
      if (figureValue(sheet.homeRuns[j]) > homeRunsI) sheet.homeRunYellow[i] = false;
      const long long atBatsJ = figureValue(sheet.atBats[j]);
      if (atBatsI == 0 || atBatsJ == 0) continue;
      // hitsJ / atBatsJ > hitsI / atBatsI, exactly: both divisors are positive. The factors
      // stay below 10^15, so the products need more than 64 bits.
      const __int128 left = static_cast<__int128>(figureValue(sheet.hits[j])) * atBatsI;
      const __int128 right = static_cast<__int128>(hitsI) * atBatsJ;
      if (left > right) sheet.averageYellow[i] = false;
    }
  }
}

}  // namespace dorimba
