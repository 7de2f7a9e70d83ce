#include "common/average.h"

namespace dorimba {

std::string battingAverageText(long hits, long atBats) {
  if (atBats <= 0 || hits <= 0) return ".000";
  if (hits >= atBats) return "1.000";
  const long thousandths = hits * 1000 / atBats;
  std::string digits = std::to_string(thousandths);
  return "." + std::string(3 - digits.size(), '0') + digits;
}

std::string resultAverageText(long hits, long atBats) {
  std::string text = battingAverageText(hits, atBats);
  return text.front() == '.' ? " " + text : text;
}

}  // namespace dorimba
