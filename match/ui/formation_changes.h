#pragma once
// The match's pitcher changes through the formation window: a fresh formation window in the
// change mode, shown modally over the match window with the change's prompt.

#include "formation/ui/formation_window.h"
#include "match/ui/match_window.h"

namespace dorimba::ui {

class FormationChanges final : public PitcherChangeOpener {
 public:
  // `views` backs the formation window's records menu (may be null: the items stay disabled).
  FormationChanges(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock,
                   Messages& messages, FormationExits& exits, FormationRecordsViews* views = nullptr)
      : session_(session), folder_(folder), random_(random), clock_(clock), messages_(messages), exits_(exits),
        views_(views) {}

  void openPlayerChange(MatchState& match, QWidget* matchWindow) override;
  void openCpChange(MatchState& match, QWidget* matchWindow) override;

 private:
  FormationPitcherChanger changer(MatchState& match, QWidget* matchWindow);
  Session& session_;
  const DataFolder& folder_;
  RandomSource& random_;
  Clock& clock_;
  Messages& messages_;
  FormationExits& exits_;
  FormationRecordsViews* views_;
};

}  // namespace dorimba::ui
