#pragma once
// The match window: a thin view over the match machine. It lays the controls out at their
// fixed places, shows the machine's state after every command and tick, and forwards the
// strategy clicks, the die presses, the pointer moves and the ticks of its real timers. The
// rules of the match, its timers' steps included, all live in the machine.
//
// The program opens it after the formation window's final OK (a new match) or from the title's
// continue choice (a saved one):
//
//   auto* window = new MatchWindow({session, folder, random, messages, clock, faces,
//                                   changes, &views, exits, taitoruhantei});
//   if (window->load()) showThenUnload(window, opener); else delete window;  // back to the title
//
// It leaves through MatchExits: the result of a finished match (the window then unloads
// itself), or the end of the program.

#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "league/records_views.h"
#include "match/match_machine.h"

class QFrame;

namespace dorimba::ui {

class Timer;

// Where the match leads.
class MatchExits {
 public:
  virtual ~MatchExits() = default;
  // The hand-off: a fresh result window with this result, shown not modal. The match window
  // unloads itself right after.
  virtual void showResult(const ResultSheet& result) = 0;
  // " 終  了": the end of the program, at once, nothing saved.
  virtual void quit() = 0;
};

// How the match opens the formation window for a pitcher change: modally over the match
// window, returning once it has closed. The formation side writes the change into `match`
// (panel caption, portrait, slot text) and the session (slots, fatigue, change count), and for
// the CP clears match.cpPitcherChangePending. session.formationMode is already set.
class PitcherChangeOpener {
 public:
  virtual ~PitcherChangeOpener() = default;
  virtual void openPlayerChange(MatchState& match, QWidget* matchWindow) = 0;
  virtual void openCpChange(MatchState& match, QWidget* matchWindow) = 0;
};

struct MatchWindowCollaborators {
  Session& session;
  const DataFolder& folder;
  RandomSource& random;
  Messages& messages;
  const Clock& clock;
  FaceSource& faces;
  PitcherChangeOpener& pitcherChanges;
  RecordsViews* records;  // null: the records items show but do nothing
  MatchExits& exits;
  LeadersMarking markLeaders;  // may be empty
};

// A label that hands its pointer moves, clicks and presses to the window. Moves are not passed
// on to what lies below, so every control answers the pointer only through its own handler.
class HotLabel final : public QLabel {
 public:
  explicit HotLabel(QWidget* parent);
  std::function<void()> onMove;
  std::function<void()> onClick;  // press and release over the label, left button
  std::function<void()> onPress;  // any button down

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

class MatchWindow final : public QWidget {
 public:
  explicit MatchWindow(MatchWindowCollaborators c, QWidget* parent = nullptr);
  ~MatchWindow() override;

  // The start-up of the match (a new one, or the saved one in the league state savedMatch).
  // False when a file could not be read: its notice has been shown and the window is of no use.
  bool load();

  const MatchMachine& machine() const { return machine_; }

  // ---- The timers, for the tests (each call is one tick of that timer) ----
  void tickIntro();
  void tickRoll();
  void tickPause();
  void tickSideChange();
  void tickGameOver();
  void tickGauge();

  // The gauge lights one bar per tick of its fast timer.
  static constexpr int kGaugeStepMs = 20;

  // ---- Controls, for the tests ----
  enum class Control {
    menuStrip, fileHeader, recordsHeader, helpHeader, saveItem, endItem, officialRecordsItem,
    pastSeasonsItem, practiceRecordsItem, readMeItem, topRowName, bottomRowName, topTotal,
    bottomTotal, playerTeamName, cpTeamName, playerRoleCaption, cpRoleCaption, playerPanel,
    cpPanel, inningCaption, banner, rollBox, rolledDie, gaugeBox, battingPanel, fieldingPanel,
    requestPad, playBallBanner, endBanner, playerPortrait, cpPortrait, profileTip0, profileTip1,
    runnerTip,
  };
  QWidget* control(Control which) const;
  QLabel* boardCell(int k) const { return board_[k]; }  // 0..26 as the scoreboard counts them
  QLabel* runnerPicture(int base) const { return runners_[base]; }  // 0 first, 1 second, 2 third
  QLabel* lampLabel(int k) const { return lamps_[k]; }
  QLabel* gaugeBar(int k) const { return bars_[k]; }
  QLabel* face(bool player, int k) const { return (player ? playerFaces_ : cpFaces_)[k]; }
  QLabel* faceIcon(bool player, int k) const { return (player ? playerIcons_ : cpIcons_)[k]; }
  QLabel* figure(bool player, int k) const { return (player ? playerFigures_ : cpFigures_)[k]; }
  QLabel* figureCaption(bool player, int k) const {
    return (player ? playerFigureCaptions_ : cpFigureCaptions_)[k];
  }
  QLabel* conditionLabel(bool player) const { return player ? playerCondition_ : cpCondition_; }
  // Batting 0..3: 慎重に, 積極的に, バント, 盗 塁; fielding 0..3: 積極的に, 体力温存, 走者警戒, 投手交代.
  HotLabel* battingButton(int k) const { return battingButtons_[k]; }
  HotLabel* fieldingButton(int k) const { return fieldingButtons_[k]; }
  HotLabel* dieButton(int face) const { return dieButtons_[face]; }
  // Whether a strategy button shows its lit picture.
  bool isLit(const HotLabel* button) const;
  // The panels' caption labels (the panel frames draw no caption of their own).
  QLabel* panelCaption(bool player) const { return player ? playerPanelCaption_ : cpPanelCaption_; }
  QLabel* strategyCaption(bool batting) const { return batting ? battingCaption_ : fieldingCaption_; }
  // Whether each real timer runs as the machine's state says: intro, roll, pause, side change,
  // gauge, game over.
  std::array<bool, 6> realTimers() const;
  // Whether a menu label shows in the highlight colours.
  static bool isHighlighted(const QLabel* label);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Changer;
  void build();
  void buildMenu();
  void buildField();
  void buildPanels();
  void buildStrategyPanels();
  void after();    // after every forwarded event: sync the timers and show the state
  void refresh();  // the state onto the widgets
  void syncTimers();

  // Menu bar.
  void openMenu(int menu);  // 0 File, 1 Records, 2 Help
  void closeMenus();
  void headerClicked(int menu);
  void itemHovered(QLabel* item);
  void openRecordsView(int which);  // 0 official, 1 past seasons, 2 practice

  // Rollovers.
  void lightButton(std::array<HotLabel*, 4>& panel, int k);
  void restoreButtons(std::array<HotLabel*, 4>& panel, int except = -1);

  // Tips.
  void showPortraitTip(bool player);
  void showRunnerTip(int base);

  std::unique_ptr<Changer> changer_;
  MatchWindowCollaborators c_;
  MatchMachine machine_;
  bool unloading_ = false;
  bool closing_ = false;  // the close box has asked for the end

  // Menu bar.
  HotLabel* strip_ = nullptr;
  std::array<HotLabel*, 3> headers_{};
  std::array<std::vector<HotLabel*>, 3> items_;  // by menu, top to bottom
  HotLabel* saveItem_ = nullptr;
  HotLabel* endItem_ = nullptr;
  HotLabel* officialItem_ = nullptr;
  HotLabel* pastItem_ = nullptr;
  HotLabel* practiceItem_ = nullptr;
  HotLabel* readMeItem_ = nullptr;

  // Field.
  std::array<HotLabel*, cell::count> board_{};
  std::array<QLabel*, 3> runners_{};
  std::array<QLabel*, 3> countLetters_{};
  std::array<QLabel*, kCountLamps> lamps_{};
  QLabel* banner_ = nullptr;
  QLabel* rollBox_ = nullptr;
  QLabel* rolledDie_ = nullptr;
  QFrame* gaugeBox_ = nullptr;
  std::array<QLabel*, kGaugeBars> bars_{};
  QLabel* playBall_ = nullptr;
  QLabel* endBanner_ = nullptr;

  // Panels.
  HotLabel* playerPanel_ = nullptr;
  HotLabel* cpPanel_ = nullptr;
  QLabel* playerPanelCaption_ = nullptr;
  QLabel* cpPanelCaption_ = nullptr;
  HotLabel* playerPortrait_ = nullptr;
  HotLabel* cpPortrait_ = nullptr;
  std::array<QLabel*, 3> playerFigureCaptions_{}, cpFigureCaptions_{};  // average, rbi, home runs
  std::array<QLabel*, 3> playerFigures_{}, cpFigures_{};
  QLabel* playerCondition_ = nullptr;  // the middle caption: the RBI caption or the condition word
  QLabel* cpCondition_ = nullptr;
  std::array<QLabel*, 6> playerIcons_{}, cpIcons_{};
  std::array<QLabel*, 6> playerFaces_{}, cpFaces_{};
  std::array<QLabel*, 3> tips_{};

  // Strategy panels and the request pad.
  HotLabel* battingPanel_ = nullptr;
  HotLabel* fieldingPanel_ = nullptr;
  HotLabel* battingCaption_ = nullptr;
  HotLabel* fieldingCaption_ = nullptr;
  std::array<HotLabel*, 4> battingButtons_{};
  std::array<HotLabel*, 4> fieldingButtons_{};
  QFrame* requestPad_ = nullptr;
  std::array<HotLabel*, 6> dieButtons_{};

  // Timers: intro, roll, pause, side change, gauge, game over.
  std::array<Timer*, 6> timers_{};
};

}  // namespace dorimba::ui
