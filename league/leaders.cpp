#include "league/leaders.h"

#include <array>

namespace dorimba {

namespace {

struct Figures {
  long long rbi = 0;
  long long homeRuns = 0;
  long long hits = 0;
  long long atBats = 0;
};

}  // namespace

void taitoruhantei(ResultSheet& sheet) {
  // Each figure is read once; every slot is compared with every other.
  std::array<Figures, kSlots> f;
  for (int i = 0; i < kSlots; ++i)
    f[i] = {figureValue(sheet.rbi[i]), figureValue(sheet.homeRuns[i]), figureValue(sheet.hits[i]),
            figureValue(sheet.atBats[i])};
  for (int i = 0; i < kSlots; ++i) {
    const Figures& a = f[i];
    if (a.rbi == 0) sheet.rbiYellow[i] = false;
    if (a.homeRuns == 0) sheet.homeRunYellow[i] = false;
    if (a.atBats == 0) sheet.averageYellow[i] = false;
    for (int j = 0; j < kSlots; ++j) {
      const Figures& b = f[j];
      if (b.rbi > a.rbi) sheet.rbiYellow[i] = false;
      if (b.homeRuns > a.homeRuns) sheet.homeRunYellow[i] = false;
      if (a.atBats == 0 || b.atBats == 0) continue;
      // b.hits / b.atBats > a.hits / a.atBats, exactly: both divisors are positive. The factors
      // stay below 10^15, so the products need more than 64 bits.
      const __int128 left = static_cast<__int128>(b.hits) * a.atBats;
      const __int128 right = static_cast<__int128>(a.hits) * b.atBats;
      if (left > right) sheet.averageYellow[i] = false;
    }
  }
}

}  // namespace dorimba
