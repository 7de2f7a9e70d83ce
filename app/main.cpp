// The program: sets up the application, makes sure the files a first start reads are there,
// and opens the title window. The game keeps its files in the working directory.
//
// GameRoad is the one place that knows every window: each window leads on through the small
// exits interface of its own rules, and GameRoad opens the next window for it.

#include <QApplication>

#include "common/clock.h"
#include "common/data_folder.h"
#include "common/random.h"
#include "common/session.h"
#include "common/ui/app.h"
#include "common/ui/qt_messages.h"
#include "common/ui/windows.h"
#include "draft/ui/draft_window.h"
#include "faces/table_face_source.h"
#include "formation/ui/formation_window.h"
#include "league/leaders.h"
#include "league/ui/records_views.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"
#include "match/ui/formation_changes.h"
#include "match/ui/match_window.h"

namespace {

using namespace dorimba;

class GameRoad final : public TitleExits,
                       public ResultExits,
                       public DraftExits,
                       public FormationExits,
                       public ui::FormationRecordsViews,
                       public ui::MatchExits {
 public:
  GameRoad()
      : folder_("."),
        views_(folder_, messages_),
        changes_(session_, folder_, random_, clock_, messages_, *this, this) {}

  void openTitle() override {
    ui::showThenUnload(new ui::TitleWindow(folder_, session_, messages_, *this), nullptr);
  }

  // ---- The title's choices ----
  void openDraft() override {
    ui::showThenUnload(new ui::DraftWindow(session_, folder_, random_, messages_, *this), nullptr);
  }
  void openFormation() override {
    ui::openFormationBeforeMatch(session_, folder_, random_, clock_, messages_, *this, this, nullptr);
  }
  // A new match after the formation window's OK, or the saved one from the title. When its files
  // cannot be read (the notice names the file) the program goes back to the title.
  void openMatch() override {
    auto* match = new ui::MatchWindow(
        {session_, folder_, random_, messages_, clock_, faces_, changes_, &views_, *this, taitoruhantei});
    if (match->load()) {
      ui::showThenUnload(match, nullptr);
    } else {
      delete match;
      openTitle();
    }
  }
  // The match's hand-off.
  void showResult(const ResultSheet& result) override {
    ui::showThenUnload(new ui::ResultWindow(result, folder_, session_, messages_, *this), nullptr);
  }

  // ---- The draft's and the formation's menus ----
  void showPastSeasons() override { views_.showPastSeasons(); }
  bool pastSeasonsAvailable() const override { return true; }
  void openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) override {
    views_.showFormationFigures(playerTeamBox, cpTeamBox);
  }
  void openPastSeasons() override { views_.showPastSeasons(); }
  void closeFormation() override {}

  void quit() override { QCoreApplication::quit(); }
  void endProgram() override { quit(); }

  Messages& messages() { return messages_; }
  const DataFolder& folder() const { return folder_; }

 private:
  Session session_;
  DataFolder folder_;
  ui::QtMessages messages_;
  SystemRandom random_;
  SteadyClock clock_;
  TableFaceSource faces_;
  ui::QtRecordsViews views_;
  ui::FormationChanges changes_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorimba::ui::setUpApplication(app);

  GameRoad road;
  if (const std::string error = road.folder().ensureStartingFiles(); !error.empty()) road.messages().notice(error);
  road.openTitle();
  return app.exec();
}
