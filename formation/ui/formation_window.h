#pragma once
// The formation window ("チーム編成"): a thin view over the formation rules. It lays out the
// controls, shows the rules' state after every event and forwards clicks, pointer moves and the
// CP change's timer ticks.
//
// Before a match the opener (the title or the draft) constructs it with session.formationMode
// at beforeMatch, calls load() and shows it; its final OK calls exits.openMatch() and unloads it.
// For a pitcher change the match uses FormationPitcherChanger (below), which opens it modally.

#include <QLabel>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "common/roster.h"
#include "formation/formation.h"
#include "play/pitcher_change.h"

class QAction;
class QPushButton;
class QFrame;
class QMenu;

namespace dorimba::ui {

class Timer;

// A name label: a click and the pointer's moves go to the rules; a disabled one gets neither.
class NameLabel final : public QLabel {
 public:
  NameLabel(int slot, QWidget* parent);
  std::function<void(int)> onClick;
  std::function<void(int)> onHover;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int slot_;
  bool pressed_ = false;
};

// The records views that the menu "成績" opens (modally, over this window). Until the program
// hands them in, both items stay disabled.
class FormationRecordsViews {
 public:
  virtual ~FormationRecordsViews() = default;
  // "公式戦成績": the season's figures, headed by the two team name boxes as shown.
  virtual void openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) = 0;
  // "過去の記録": the table of past seasons.
  virtual void openPastSeasons() = 0;
};

class FormationWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // match is the match in progress (pitcher changes only). The window calls exits.openMatch()
  // after the final OK and exits.endProgram() for "終了"; exits.closeFormation() when its use is
  // over, just before it unloads itself.
  FormationWindow(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock,
                  Messages& messages, FormationExits& exits, MatchState* match = nullptr,
                  QWidget* parent = nullptr);
  ~FormationWindow() override;

  // The load in the mode of session.formationMode; false when a file could not be read (its
  // notice has been shown; a pitcher change has then already closed).
  bool load();
  // The views behind the menu "成績"; null leaves both items disabled.
  void setRecordsViews(FormationRecordsViews* views);
  // The opener's prompt for a pitcher change.
  void setPrompt(std::string_view text, int points, bool centred);

  const Formation& rules() const { return rules_; }

  // The controls, for tests.
  NameLabel* nameLabel(int slot) const { return names_[slot]; }
  QLabel* orderCaption(int slot) const { return captions_[slot]; }
  QLabel* pitcherMark(int slot) const { return marks_[slot]; }
  QLabel* promptLabel() const { return prompt_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* changeOkButton() const { return changeOk_; }
  QLabel* cardName() const { return cardName_; }
  QLabel* cardPortrait() const { return cardPortrait_; }
  QAction* quitAction() const { return quit_; }
  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* recordsMenu() const { return recordsMenu_; }
  QAction* officialRecordsAction() const { return officialRecords_; }
  QAction* pastSeasonsAction() const { return pastSeasons_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Exits;
  void build();
  void refresh();
  void after();  // runs after every forwarded event: shows the state, unloads when closed

  std::unique_ptr<Exits> exits_;
  Formation rules_;
  bool unloading_ = false;

  QLabel* prompt_ = nullptr;
  QLabel* playerTeam_ = nullptr;
  QLabel* cpTeam_ = nullptr;
  std::array<NameLabel*, kSlots> names_{};
  std::array<QLabel*, kSlots> captions_{};
  std::array<QLabel*, kSlots> marks_{};
  QPushButton* ok_ = nullptr;
  QPushButton* changeOk_ = nullptr;
  QFrame* card_ = nullptr;
  QLabel* cardPortrait_ = nullptr;
  QLabel* cardName_ = nullptr;
  QLabel* cardSex_ = nullptr;
  QLabel* cardComment_ = nullptr;
  QLabel* cardBatter_ = nullptr;
  QLabel* cardPitcher_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* recordsMenu_ = nullptr;
  QAction* quit_ = nullptr;
  QAction* officialRecords_ = nullptr;
  QAction* pastSeasons_ = nullptr;
  Timer* cpChangeTimer_ = nullptr;
  FormationRecordsViews* views_ = nullptr;
};

// The title's and the draft's way in before a match: a fresh formation window in beforeMatch,
// loaded and shown (not modal), then `current` (the opener, may be null) unloaded. Returns the
// window, which deletes itself when its use is over.
FormationWindow* openFormationBeforeMatch(Session& session, const DataFolder& folder, RandomSource& random,
                                          Clock& clock, Messages& messages, FormationExits& exits,
                                          FormationRecordsViews* views, QWidget* current);

// How the match opens the formation window for a pitcher change: modally, with the change's
// prompt; each call returns once the window has unloaded, with every effect of the change on
// the match and the session complete. The match sets session.formationMode first.
class FormationPitcherChanger final : public PitcherChanger {
 public:
  FormationPitcherChanger(Session& session, const DataFolder& folder, RandomSource& random, Clock& clock,
                          Messages& messages, MatchState& match, FormationExits& exits, QWidget* matchWindow,
                          FormationRecordsViews* views = nullptr);
  void changePlayerPitcher() override;
  void changeCpPitcher() override;

 private:
  void open(std::string_view prompt, int points);
  Session& session_;
  const DataFolder& folder_;
  RandomSource& random_;
  Clock& clock_;
  Messages& messages_;
  MatchState& match_;
  FormationExits& exits_;
  QWidget* matchWindow_;
  FormationRecordsViews* views_;
};

}  // namespace dorimba::ui
