#pragma once
// The program's windows and how one leads to the next. Each window gets the shared
// collaborators in its constructor and leaves through one of these exits; every window
// unloads itself, so an exit only loads and shows the next one.

#include <functional>
#include <memory>

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/random.h"
#include "common/session.h"
#include "common/ui/qt_messages.h"
#include "draft/draft.h"
#include "faces/table_face_source.h"
#include "formation/formation.h"
#include "formation/ui/formation_window.h"
#include "league/result.h"
#include "league/title.h"
#include "league/ui/records_views.h"
#include "match/ui/formation_changes.h"
#include "match/ui/match_window.h"

class QWidget;

namespace dorimba::ui {

class Game final : public TitleExits,
                   public DraftExits,
                   public FormationExits,
                   public ResultExits,
                   public FormationRecordsViews,
                   public MatchExits {
 public:
  // The program's own collaborators: the system's random source seeded once, the steady clock
  // and Qt's message boxes.
  explicit Game(DataFolder folder);
  // Collaborators handed in (tests: a seeded or scripted die, a fake clock, scripted messages).
  Game(DataFolder folder, RandomSource& random, Clock& clock, Messages& messages);

  // What ending the program does, with the program's exit status: 0 for a normal end, 1 for a
  // start that failed. By default the application exits with it.
  std::function<void(int status)> onEnd;
  const Session& session() const { return session_; }

  // Takes the folder and opens the first window of the program; when another game holds the
  // folder, an interrupted save cannot be finished or a first start cannot write its starting
  // files, shows why and ends the program instead, with status 1.
  void start();

  // TitleExits
  void openDraft() override;
  void openFormation() override;
  void openMatch() override;
  // DraftExits
  void showPastSeasons() override;
  bool pastSeasonsAvailable() const override { return true; }
  void endProgram() override;  // also the title's close and the formation window's "終了"
  // FormationExits (the formation window before a match)
  void closeFormation() override {}
  // ResultExits
  void openTitle() override;
  void quit() override;  // also the match's " 終  了"
  // MatchExits
  void showResult(const ResultSheet& result) override;
  // FormationRecordsViews
  void openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) override;
  void openPastSeasons() override;

 private:
  DataFolder folder_;
  FolderLock lock_;  // held from start() until the game goes
  Session session_;
  std::unique_ptr<SystemRandom> ownRandom_;
  std::unique_ptr<SteadyClock> ownClock_;
  std::unique_ptr<QtMessages> ownMessages_;
  RandomSource& random_;
  Clock& clock_;
  Messages& messages_;
  TableFaceSource faces_;
  QtRecordsViews matchViews_;  // the match window's records menu
  FormationChanges pitcherChanges_;
};

}  // namespace dorimba::ui
