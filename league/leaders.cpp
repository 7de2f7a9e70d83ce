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

// a.hits / a.atBats > b.hits / b.atBats, exactly: both divisors are positive. The factors stay
// below 10^15, so the products need more than 64 bits.
bool higherAverage(const Figures& a, const Figures& b) {
  return static_cast<__int128>(a.hits) * b.atBats > static_cast<__int128>(b.hits) * a.atBats;
}

}  // namespace

void taitoruhantei(ResultSheet& sheet) {
  // Each figure is read once. A cell keeps its mark when no slot is above it, that is when
  // the column's best is not above it, so each column is searched for its best once.
  std::array<Figures, kSlots> f;
  long long mostRbi = 0;
  long long mostHomeRuns = 0;
  int bestAverage = -1;  // among the slots with at-bats
  for (int i = 0; i < kSlots; ++i) {
    f[i] = {figureValue(sheet.rbi[i]), figureValue(sheet.homeRuns[i]), figureValue(sheet.hits[i]),
            figureValue(sheet.atBats[i])};
    if (f[i].rbi > mostRbi) mostRbi = f[i].rbi;
    if (f[i].homeRuns > mostHomeRuns) mostHomeRuns = f[i].homeRuns;
    if (f[i].atBats != 0 && (bestAverage < 0 || higherAverage(f[i], f[bestAverage]))) bestAverage = i;
  }
  for (int i = 0; i < kSlots; ++i) {
    const Figures& a = f[i];
    if (a.rbi == 0 || a.rbi < mostRbi) sheet.rbiYellow[i] = false;
    if (a.homeRuns == 0 || a.homeRuns < mostHomeRuns) sheet.homeRunYellow[i] = false;
    // A slot with at-bats means there is a best one.
    if (a.atBats == 0 || higherAverage(f[bestAverage], a)) sheet.averageYellow[i] = false;
  }
}

}  // namespace dorimba
