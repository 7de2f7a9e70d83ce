#include "common/average.h"

#include "common/texts.h"

namespace dorimba {

std::string battingAverageText(long hits, long atBats) {
  if (atBats <= 0 || hits <= 0) return std::string(text::averageNone);
  if (hits >= atBats) return std::string(text::averagePerfect);
  const long thousandths = hits * 1000 / atBats;
  std::string digits = std::to_string(thousandths);
  return "." + std::string(3 - digits.size(), '0') + digits;
}

std::string resultAverageText(long hits, long atBats) {
  std::string average = battingAverageText(hits, atBats);
  return average.front() == '.' ? " " + average : average;
}

}  // namespace dorimba
