/*
 * Turns a name into hover-tip text: the name picks a row in fixed tables, and that row's lines are
 * strung together with carriage returns. A portrait tip first chooses between the batting and the
 * pitching table. Nothing is kept between calls.
 */
#include "match/profiles.h"

#include "common/classes.h"
#include "common/roster.h"
#include "common/texts.h"

namespace dorimba {
namespace {

constexpr char kLineBreak = '\r';
constexpr int kFallbackRow = kRosterSize - 1;  // たーちゃん

// rosterIndex gives a negative number for a text it does not find; replacing it here keeps the
// table lookups in range.
int profileRow(std::string_view n) {
  const int i = rosterIndex(n);
  return i < 0 ? kFallbackRow : i;
}

void appendLine(std::string& out, std::string_view line) {
  if (!out.empty()) out += kLineBreak;
  out += line;
}

}  // namespace

std::string battingProfile(std::string_view n) {
  std::string out;
  for (std::string_view line : text::battingProfileLines[profileRow(n)]) appendLine(out, line);
  return out;
}

std::string pitchingProfile(std::string_view n) {
  const text::PitchingProfileLines& p = text::pitchingProfileLines[profileRow(n)];
  std::string out;
  appendLine(out, p.repertoire);
  if (!p.repertoireMore.empty()) appendLine(out, p.repertoireMore);
  appendLine(out, text::pitchingProfileControlHead);
  appendLine(out, p.control);
  appendLine(out, p.stamina);
  appendLine(out, p.pinch);
  appendLine(out, p.pickoff);
  return out;
}

// The tooltip's groups are those of the CP's steal decision (カッペ fast).
std::string_view runnerSpeedTip(std::string_view runnerName) {
  // Tested before the speed lookup, so a text that names no runner never falls through to the
  // normal speed.
  if (!isRosterName(runnerName)) return text::runnerTipNone;
  switch (runnerSpeedForStealDecision(runnerName)) {
    case RunnerSpeed::slow:
      return text::runnerTipSlow;
    case RunnerSpeed::fast:
      return text::runnerTipFast;
    case RunnerSpeed::normal:
      break;
  }
  return text::runnerTipNormal;
}

std::string portraitTip(bool sideBats, std::string_view panelCaption) {
  return sideBats ? battingProfile(panelCaption) : pitchingProfile(panelCaption);
}

}  // namespace dorimba
