// Every window and message box of the program closed from outside, as a window manager closes
// one: each close does what that window does for it (its own end of the program, a refusal, a
// box's OK or "いいえ") or ends the program, and the program never runs on without a window.
// Offscreen, over the whole program as it wires its windows, with a fake clock and a seeded die;
// the box a row closes is a real one, every other is answered from the row's script.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"  // must compile after the Qt headers
#include "common/clock.h"
#include "common/random.h"
#include "common/records.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/qt_messages.h"
#include "draft/ui/draft_window.h"
#include "formation/ui/formation_window.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"
#include "match/ui/match_window.h"
#include "tests/support/match_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/pointer.h"

using namespace dorimba;
using namespace dorimba::ui;
using dorimba::testing::clickCentre;
using dorimba::testing::hover;
using dorimba::testing_support::contentsOf;

namespace {

// A window manager's WM_DELETE_WINDOW reaches a window as a close of its QWindow. (A window
// under a modal one never gets it: Qt drops it first, so the rows close the window on top.)
void closeFromOutside(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
}

QString kindOf(QWidget* w) {
  if (dynamic_cast<TitleWindow*>(w)) return "title";
  if (dynamic_cast<DraftWindow*>(w)) return "draft";
  if (dynamic_cast<FormationWindow*>(w)) return "formation";
  if (dynamic_cast<MatchWindow*>(w)) return "match";
  if (auto* result = dynamic_cast<ResultWindow*>(w))
    return result->sheet().use == ResultUse::matchResult ? "result" : "view";
  if (dynamic_cast<QMessageBox*>(w)) return "box";
  return w->metaObject()->className();
}

// The kinds of the windows on the screen, in a fixed order.
QStringList shownKinds() {
  QStringList kinds;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) kinds << kindOf(w);
  kinds.sort();
  return kinds;
}

template <class W>
W* shown() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* typed = dynamic_cast<W*>(w); typed && w->isVisible()) return typed;
  return nullptr;
}

// The message boxes of a row: the one with `closeText` is shown as the program shows it and
// closed from outside; every other is answered from the script (a notice with its OK).
class Boxes final : public Messages {
 public:
  std::string closeText;
  std::deque<bool> answers;
  std::vector<std::string> shownTexts;

  void notice(std::string_view text) override {
    shownTexts.emplace_back(text);
    if (text == closeText) showAndClose(*QtMessages::makeNotice(text));
  }
  bool ask(std::string_view text, std::string_view title) override {
    shownTexts.emplace_back(text);
    if (text == closeText) return showAndClose(*QtMessages::makeQuestion(text, title)) == QMessageBox::Yes;
    if (answers.empty()) throw std::logic_error("unscripted question: " + std::string(text));
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }

 private:
  static int showAndClose(QMessageBox& box) {
    QTimer::singleShot(0, &box, [&box] { closeFromOutside(&box); });
    return box.exec();
  }
};

// What the program did about a close: its ends (with their status), the windows it shows
// afterwards, and whether anything in its folder changed.
struct Seen {
  std::vector<int> ends;
  QStringList windows;
  bool written = false;
};

}  // namespace

class GameClosesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::MatchFolder> dir_;
  SystemRandom random_{2026};
  FakeClock clock_{1'000'000};
  Boxes boxes_;
  std::unique_ptr<Game> game_;
  std::vector<int> ends_;
  std::map<std::string, std::string> before_;
  QTimer modalWatch_;
  std::function<void(QWidget*)> atModal_;

  TitleWindow* startProgram() {
    game_ = std::make_unique<Game>(DataFolder(dir_->path()), random_, clock_, boxes_);
    game_->onEnd = [this](int status) { ends_.push_back(status); };
    game_->start();
    return shown<TitleWindow>();
  }

  // The folder as it stands now is what the row's close is measured against.
  void mark() { before_ = contentsOf(dir_->path()); }
  Seen seen() const { return {ends_, shownKinds(), contentsOf(dir_->path()) != before_}; }
  Seen closeAndSee(QWidget* window) {
    mark();
    closeFromOutside(window);
    return seen();
  }
  // Does what shows the box with `text`, which is then closed from outside.
  Seen closeTheBoxAndSee(std::string_view text, const std::function<void()>& showIt) {
    boxes_.closeText = text;
    mark();
    showIt();
    return seen();
  }

  // `act` runs on the next modal window (not a box) once it shows, inside its modal loop.
  void atNextModal(std::function<void(QWidget*)> act) {
    atModal_ = std::move(act);
    modalWatch_.start();
  }
  void watchModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!atModal_ || !modal || !modal->isVisible() || dynamic_cast<QMessageBox*>(modal)) return;
    modalWatch_.stop();
    std::exchange(atModal_, {})(modal);
  }

  // An official league between matches, after `played` matches of its season.
  void layLeague(int played) {
    dir_->writeNewMatchFiles(GameMode::official);
    QCOMPARE(dir_->folder().write(file::previousUsedPitchers, emptyUsedPitchers()), std::string());
    QCOMPARE(dir_->folder().write(file::winLossDraw, WinLossDrawRecord{{std::to_string(played), "0", "0"}}),
             std::string());
  }
  // The league with a saved match: the CP's first at-bat, or the top of the ninth with two out
  // and the CP eight runs ahead, so that the match ends with the next out.
  void laySavedMatch(int played, bool cpBatsFirst, int cpFatigue = 0) {
    layLeague(played);
    const int half = cpBatsFirst ? 2 : 17;
    LineScoreRecord line;  // the player's nine innings and total, then the CP's
    for (int k = 0; k < 10; ++k) line.cells[k] = k == 0 || k == 9 || !cpBatsFirst ? "0" : "";
    for (int k = 10; k < 18; ++k) line.cells[k] = cpBatsFirst ? "" : "1";
    line.cells[19] = cpBatsFirst ? "0" : "8";
    const std::string player = std::string(characterRoster[0]), cp = std::string(characterRoster[9]);
    SituationRecord situation{{std::to_string(half), "0", cpBatsFirst ? "0" : "2", "0", "0", "0", "0",
                               std::string(cpBatsFirst ? text::pitcherRole : text::roleCaption(0)),
                               std::string(cpBatsFirst ? text::roleCaption(0) : text::pitcherRole), player, cp,
                               std::string(text::inningCaption(half)), "0", std::to_string(cpFatigue), "0", "0"}};
    const DataFolder& f = dir_->folder();
    QCOMPARE(f.write(file::lineScore, line), std::string());
    QCOMPARE(f.write(file::situation, situation), std::string());
    QCOMPARE(f.write(file::bases, BaseStateRecord{{"0", "0", "0", "", "", ""}}), std::string());
    QCOMPARE(f.write(file::leagueState, LeagueStateRecord{2}), std::string());
  }

  // The title's "公 式 戦", then "つ　づ　き".
  void continueLeague() {
    TitleWindow* title = shown<TitleWindow>();
    QVERIFY(title);
    clickCentre(title->firstChoice());
    clickCentre(title->secondChoice());
  }

  // Plays the shown match by clicks, its timers stepped on the fake clock, until `done` holds or
  // the match has handed over.
  void play(const std::function<bool(const MatchState&)>& done) {
    QPointer<MatchWindow> w = shown<MatchWindow>();
    QVERIFY(w);
    for (int step = 0; step < 100'000; ++step) {
      if (!w || w->machine().phase() == MatchPhase::handedOff) return;
      const MatchState& s = w->machine().state();
      if (done(s)) return;
      if (s.battingPanelVisible) {
        clickCentre(w->battingButton(0));
      } else if (s.fieldingPanelVisible) {
        clickCentre(w->fieldingButton(0));
      } else if (s.requestPadVisible && s.timers.gauge) {
        w->tickGauge();
        QTest::mousePress(w->dieButton(step % 6), Qt::LeftButton, {}, QPoint(4, 4));
      } else {
        clock_.advance(500);
        const MatchTimers t = s.timers;
        if (t.roll) w->tickRoll();
        if (w && t.intro) w->tickIntro();
        if (w && t.pause) w->tickPause();
        if (w && t.sideChange) w->tickSideChange();
        if (w && t.gameOver) w->tickGameOver();
      }
    }
    QFAIL("the match got stuck");
  }
  void playToRest() {
    play([](const MatchState& s) { return s.battingPanelVisible || s.fieldingPanelVisible; });
  }
  ResultWindow* playToResult() {
    play([](const MatchState&) { return false; });
    return shown<ResultWindow>();
  }

  // ---- The rows: each lays its folder, reaches its state and closes one window ----

  Seen title() { return closeAndSee(startProgram()); }
  Seen titleLeaguePair() {
    TitleWindow* title = startProgram();
    clickCentre(title->firstChoice());
    return closeAndSee(title);
  }
  Seen titleResetQuestion() {
    TitleWindow* title = startProgram();
    clickCentre(title->firstChoice());
    return closeTheBoxAndSee(text::askResetLeague, [&] { clickCentre(title->firstChoice()); });
  }
  Seen titleNoLeagueNotice() {
    startProgram();
    return closeTheBoxAndSee(text::noLeagueData, [&] { continueLeague(); });
  }
  Seen startNotice() {
    FolderLock otherGame;
    if (!otherGame.take(DataFolder(dir_->path())).empty()) return {};
    return closeTheBoxAndSee(text::folderInUse, [&] { startProgram(); });
  }
  Seen draft() {
    TitleWindow* title = startProgram();
    boxes_.answers = {true};
    clickCentre(title->firstChoice());
    clickCentre(title->firstChoice());
    DraftWindow* draft = shown<DraftWindow>();
    if (!draft) return {};
    clickCentre(draft->findChild<QLabel*>("portrait3"));
    return closeAndSee(draft);
  }
  Seen draftPastSeasons() {
    TitleWindow* title = startProgram();
    boxes_.answers = {true};
    clickCentre(title->firstChoice());
    clickCentre(title->firstChoice());
    DraftWindow* draft = shown<DraftWindow>();
    if (!draft) return {};
    Seen result;
    atNextModal([&](QWidget* view) { result = closeAndSee(view); });
    draft->findChild<QAction*>("kiroku")->trigger();
    return result;
  }
  Seen formationBeforeMatch() {
    clickCentre(startProgram()->secondChoice());  // "練習試合"
    FormationWindow* formation = shown<FormationWindow>();
    if (!formation) return {};
    clickCentre(formation->okButton());  // on to the starter's pick
    return closeAndSee(formation);
  }
  Seen formationPastSeasons() {
    layLeague(0);
    startProgram();
    continueLeague();
    FormationWindow* formation = shown<FormationWindow>();
    if (!formation) return {};
    Seen result;
    atNextModal([&](QWidget* view) { result = closeAndSee(view); });
    formation->pastSeasonsAction()->trigger();
    return result;
  }
  Seen formationWithoutItsFiles() {
    layLeague(0);
    dir_->remove(file::lineup);
    startProgram();
    continueLeague();
    FormationWindow* formation = shown<FormationWindow>();
    if (!formation || formation->okButton()->isEnabled()) return {};
    return closeAndSee(formation);
  }
  Seen matchAtRest() {
    laySavedMatch(0, true);
    startProgram();
    continueLeague();
    playToRest();
    return closeAndSee(shown<MatchWindow>());
  }
  Seen matchSavedNotice() {
    laySavedMatch(0, true);
    startProgram();
    continueLeague();
    // A restored match can be saved again from its next rest point on.
    play([](const MatchState& s) { return s.saveItemEnabled && (s.battingPanelVisible || s.fieldingPanelVisible); });
    MatchWindow* match = shown<MatchWindow>();
    return closeTheBoxAndSee(text::saved, [&] {
      hover(match->control(MatchWindow::Control::fileHeader));
      clickCentre(match->control(MatchWindow::Control::saveItem));
    });
  }
  Seen matchPastSeasons() {
    laySavedMatch(0, true);
    startProgram();
    continueLeague();
    playToRest();
    MatchWindow* match = shown<MatchWindow>();
    Seen result;
    atNextModal([&](QWidget* view) { result = closeAndSee(view); });
    hover(match->control(MatchWindow::Control::recordsHeader));
    clickCentre(match->control(MatchWindow::Control::pastSeasonsItem));
    return result;
  }
  Seen playersPitcherChange() {
    laySavedMatch(0, true);
    startProgram();
    continueLeague();
    playToRest();
    MatchWindow* match = shown<MatchWindow>();
    if (!match || !match->machine().state().fieldingPanelVisible) return {};
    Seen result;
    atNextModal([&](QWidget* change) {
      result = closeAndSee(change);
      clickCentre(static_cast<FormationWindow*>(change)->changeOkButton());
    });
    clickCentre(match->fieldingButton(3));
    return result;
  }
  // The stamina check of the restored match's start-up opens it, over the title.
  Seen cpsPitcherChange() {
    laySavedMatch(0, false, 30'000);
    startProgram();
    Seen result;
    atNextModal([&](QWidget* change) {
      result = closeAndSee(change);
      clock_.advance(2000);  // its own timer puts the reliever in
    });
    continueLeague();
    return result;
  }
  ResultWindow* officialResult(int played) {
    laySavedMatch(played, false);
    startProgram();
    continueLeague();
    return playToResult();
  }
  // The last match of a season at its result, its OKs pressed up to `frame` (the season end or
  // the past seasons); null when the road does not come to that frame.
  ResultWindow* lastResultAt(ResultFrame frame) {
    ResultWindow* result = officialResult(6);
    if (!result) return nullptr;
    clickCentre(result->resultOk());
    if (frame == ResultFrame::pastSeasons) clickCentre(result->seasonEndOk());
    const QGroupBox* shown = frame == ResultFrame::seasonEnd ? result->seasonEndFrame() : result->pastSeasonsFrame();
    return shown->isVisible() ? result : nullptr;
  }
  // A folder put where the file stands: nothing can read it or replace it, however often the
  // OK is pressed. The OK is then pressed once, and its notice must name the file.
  bool okFailsOn(std::string_view fileName, QPushButton* ok) {
    dir_->remove(fileName);
    std::filesystem::create_directory(dir_->path() / std::string(fileName));
    clickCentre(ok);
    return !boxes_.shownTexts.empty() && boxes_.shownTexts.back().find(fileName) != std::string::npos;
  }
  Seen resultAfterItsSaveFailed() {
    ResultWindow* result = officialResult(0);
    if (!result || !okFailsOn(file::winLossDraw, result->resultOk())) return {};
    return closeAndSee(result);
  }
  Seen seasonEndAfterItsReadFailed() {
    ResultWindow* result = lastResultAt(ResultFrame::seasonEnd);
    if (!result || !okFailsOn(file::pastSeasons, result->seasonEndOk())) return {};
    return closeAndSee(result);
  }
  Seen pastSeasonsAfterTheSeasonCloseFailed() {
    ResultWindow* result = lastResultAt(ResultFrame::pastSeasons);
    if (!result || !okFailsOn(file::winLossDraw, result->seasonCloseOk())) return {};
    return closeAndSee(result);
  }
  Seen resultBeforeItsOk() {
    ResultWindow* result = officialResult(0);
    if (!result) return {};
    return closeAndSee(result);
  }
  Seen resultSavingNotice() {
    ResultWindow* result = officialResult(0);
    if (!result) return {};
    boxes_.answers = {false};
    return closeTheBoxAndSee(text::savingLeague, [&] { clickCentre(result->resultOk()); });
  }
  Seen resultQuitQuestion() {
    ResultWindow* result = officialResult(0);
    if (!result) return {};
    return closeTheBoxAndSee(text::askQuit, [&] { clickCentre(result->resultOk()); });
  }
  Seen seasonEnd() {
    ResultWindow* result = lastResultAt(ResultFrame::seasonEnd);
    return result ? closeAndSee(result) : Seen{};
  }
  Seen pastSeasonsAtTheSeasonsEnd() {
    ResultWindow* result = lastResultAt(ResultFrame::pastSeasons);
    return result ? closeAndSee(result) : Seen{};
  }
  Seen seasonCloseQuestion() {
    ResultWindow* result = lastResultAt(ResultFrame::pastSeasons);
    if (!result) return {};
    return closeTheBoxAndSee(text::askQuit, [&] { clickCentre(result->seasonCloseOk()); });
  }

  struct Row {
    const char* name;
    Seen (GameClosesTest::*run)();
    Seen expected;
  };
  // What each close does: the program ends with status 0 (1 for a start that failed), or the
  // windows listed stay on the screen; `written` tells whether the folder changed after the close
  // (only a box's OK or "いいえ" that goes on with its road writes).
  static const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"the title", &GameClosesTest::title, {{0}, {}, false}},
        {"the title's league pair", &GameClosesTest::titleLeaguePair, {{0}, {}, false}},
        {"the title's reset question: いいえ", &GameClosesTest::titleResetQuestion, {{}, {"title"}, false}},
        {"the title's notice of no league: OK", &GameClosesTest::titleNoLeagueNotice, {{}, {"title"}, false}},
        {"the notice of a folder in use: OK", &GameClosesTest::startNotice, {{1}, {}, false}},
        {"the draft", &GameClosesTest::draft, {{0}, {}, false}},
        {"the draft's past seasons", &GameClosesTest::draftPastSeasons, {{}, {"draft"}, false}},
        {"the formation window before a match", &GameClosesTest::formationBeforeMatch, {{0}, {}, false}},
        {"the formation window's past seasons", &GameClosesTest::formationPastSeasons, {{}, {"formation"}, false}},
        {"the formation window without its files", &GameClosesTest::formationWithoutItsFiles, {{0}, {}, false}},
        {"the match at a rest point", &GameClosesTest::matchAtRest, {{0}, {}, false}},
        {"the match's saved notice: OK", &GameClosesTest::matchSavedNotice, {{}, {"match"}, true}},
        {"the match's past seasons", &GameClosesTest::matchPastSeasons, {{}, {"match"}, false}},
        {"the player's pitcher change", &GameClosesTest::playersPitcherChange, {{}, {"formation", "match"}, false}},
        {"the CP's pitcher change", &GameClosesTest::cpsPitcherChange, {{}, {"formation", "title"}, false}},
        {"the result before its OK", &GameClosesTest::resultBeforeItsOk, {{}, {"result"}, false}},
        {"the result's saving notice: OK", &GameClosesTest::resultSavingNotice, {{}, {"title"}, true}},
        {"the result's 終了しますか？: いいえ", &GameClosesTest::resultQuitQuestion, {{}, {"title"}, true}},
        {"the season's end", &GameClosesTest::seasonEnd, {{}, {"result"}, false}},
        {"the past seasons at the season's end", &GameClosesTest::pastSeasonsAtTheSeasonsEnd, {{}, {"result"}, false}},
        {"the season close's 終了しますか？: いいえ", &GameClosesTest::seasonCloseQuestion, {{}, {"title"}, true}},
        {"the result after its save failed", &GameClosesTest::resultAfterItsSaveFailed, {{0}, {}, false}},
        {"the season's end after its read failed", &GameClosesTest::seasonEndAfterItsReadFailed, {{0}, {}, false}},
        {"the past seasons after the season close failed", &GameClosesTest::pastSeasonsAfterTheSeasonCloseFailed,
         {{0}, {}, false}},
    };
    return table;
  }

 private slots:
  void initTestCase() {
    installFontSubstitutions();
    modalWatch_.setInterval(5);
    connect(&modalWatch_, &QTimer::timeout, this, &GameClosesTest::watchModal);
  }
  void init() {
    dir_ = std::make_unique<testing::MatchFolder>();
    boxes_ = Boxes{};
    ends_.clear();
    atModal_ = {};
  }
  void cleanup() {
    modalWatch_.stop();
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game_.reset();
    dir_.reset();
  }

  void aCloseFromOutsideEndsTheProgramOrDoesTheWindowsOwnAction_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows().size(); ++i) QTest::newRow(rows()[i].name) << int(i);
  }
  void aCloseFromOutsideEndsTheProgramOrDoesTheWindowsOwnAction() {
    QFETCH(int, row);
    const Row& r = rows()[row];
    const Seen got = (this->*r.run)();
    if (QTest::currentTestFailed()) return;
    QCOMPARE(got.ends, r.expected.ends);
    // An end of the program takes its windows with it; until then one is always on the screen.
    if (got.ends.empty()) {
      QVERIFY(!got.windows.isEmpty());
      QCOMPARE(got.windows, r.expected.windows);
    }
    QCOMPARE(got.written, r.expected.written);
    if (boxes_.closeText.empty()) return;
    QVERIFY2(std::count(boxes_.shownTexts.begin(), boxes_.shownTexts.end(), boxes_.closeText) == 1,
             "the row's box was not shown once");
  }
};

QTEST_MAIN(GameClosesTest)
#include "game_closes_test.moc"
