#pragma once
// The records views as the other windows open them from their menus. Each call shows its view
// modally and returns once the view is closed; none changes the match, a file or the league.

#include <string_view>

#include "play/match_state.h"

namespace dorimba {

class RecordsViews {
 public:
  virtual ~RecordsViews() = default;
  // The match window's " 公式戦成績" and " 練習試合成績": the match so far.
  virtual void showOfficialFigures(const MatchState& match) = 0;
  virtual void showPracticeFigures(const MatchState& match) = 0;
  // The formation window's "公式戦成績": the stored figures, headed by the two team-name boxes.
  virtual void showFormationFigures(std::string_view playerTeamBox, std::string_view cpTeamBox) = 0;
  // "過去の記録" of the draft, formation and match windows.
  virtual void showPastSeasons() = 0;
};

}  // namespace dorimba
