/*
 * Writes a batting average as text, settling both extremes first so that the digit arithmetic only
 * sees a fraction below one.
 */
#include "common/average.h"

#include "common/texts.h"

namespace dorimba {

std::string battingAverageText(long hits, long atBats) {
  if (atBats <= 0 || hits <= 0) return std::string(text::averageNone);
  if (hits >= atBats) return std::string(text::averagePerfect);
  // Fewer hits than at-bats: 0 to 999 thousandths, written as three digits after the point.
  const long thousandths = hits * 1000 / atBats;
  // For 2 hits in 7, 2000 / 7 is 285, which gives '2', '8' and '5'.
  const char digits[] = {'.', static_cast<char>('0' + thousandths / 100), static_cast<char>('0' + thousandths / 10 % 10),
                         static_cast<char>('0' + thousandths % 10)};
  // The array has no terminating zero, so its length is passed.
  return std::string(digits, sizeof digits);
}

std::string resultAverageText(long hits, long atBats) {
  std::string average = battingAverageText(hits, atBats);
  if (average.front() == '.') average.insert(average.begin(), ' ');
  return average;
}

}  // namespace dorimba
