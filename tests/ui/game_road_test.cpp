// The program's road through its windows, by clicks, as the program wires them: the title's
// new league and its question, the draft, the formation window, the match, the result window
// and back to the title; and the practice road, which leaves the league's files alone.
// Offscreen, with a fake clock, a seeded die and scripted message boxes.

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/game.h"  // must compile after the Qt headers
#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/records.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "draft/ui/draft_window.h"
#include "formation/ui/formation_window.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"
#include "match/ui/match_window.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/screenshot.h"
#include "tests/ui/support/pointer.h"

using namespace dorimba;
using namespace dorimba::ui;
using dorimba::testing::clickCentre;
using dorimba::testing::hover;

namespace {

// The one shown window of the given kind, once the unloaded ones are gone.
template <class W>
W* shown() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  W* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* typed = dynamic_cast<W*>(w); typed && w->isVisible()) {
      if (found) qWarning("more than one window of a kind is shown");
      found = typed;
    }
  return found;
}

int shownWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++n;
  return n;
}

template <class W>
W* child(QWidget* window, const QString& name) {
  W* w = window->findChild<W*>(name);
  if (!w) qFatal("no control %s", qPrintable(name));
  return w;
}

// The player's text as an input method commits it: one change for the whole name.
void commitText(QLineEdit* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

std::string lineOf(const testing_support::TempDir& dir, std::string_view name) {
  const std::string bytes = dir.bytesOf(name);
  auto utf8 = fromCp932(bytes);
  return utf8 ? *utf8 : bytes;
}

void press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(4, 4)); }

// While a pitcher change's formation window is shown modally over the match: the player's
// picks the first free name and presses its OK; the CP's gets the two seconds of its timer on
// the fake clock (its real timer ticks once a second meanwhile).
class ModalChanges final : public QObject {
 public:
  explicit ModalChanges(FakeClock& clock) : clock_(clock) {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    timer_.start();
  }
  int player = 0;
  int cp = 0;

 private:
  void step() {
    auto* change = dynamic_cast<FormationWindow*>(QApplication::activeModalWidget());
    if (!change || !change->isVisible()) {
      seen_ = nullptr;
      return;
    }
    if (change->rules().state().mode == FormationMode::playerPitcherChange) {
      ++player;
      for (int s = 0; s < 9; ++s)
        if (change->nameLabel(s)->isEnabled()) {
          clickCentre(change->nameLabel(s));
          break;
        }
      clickCentre(change->changeOkButton());
      return;
    }
    if (seen_ != change) ++cp;
    seen_ = change;
    clock_.advance(1000);
  }
  FakeClock& clock_;
  QTimer timer_;
  QPointer<FormationWindow> seen_;
};

// The windows a test leaves open go before its game and its folder do.
void closeAll() {
  // Deleting one window may delete others (a window it owns): hold them all by guards.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class GameRoadTest : public QObject {
  Q_OBJECT

  testing_support::TempDir* dir_ = nullptr;
  SystemRandom random_{2026};
  FakeClock clock_{1'000'000};
  ScriptedMessages messages_;
  ModalChanges modal_{clock_};
  std::unique_ptr<Game> game_;
  int ended_ = 0;
  int endStatus_ = -1;
  std::set<int> battingUsed_, fieldingUsed_;

  // The program starts (again) over the test's folder.
  TitleWindow* startProgram() {
    closeAll();
    game_ = std::make_unique<Game>(DataFolder(dir_->path()), random_, clock_, messages_);
    game_->onEnd = [this](int status) {
      ++ended_;
      endStatus_ = status;
    };
    game_->start();
    return shown<TitleWindow>();
  }

  // The draft by clicks: nine nominations, the settlement, any lottery, the assignment, the name.
  ConfirmedList draftByClicks(const QString& teamName) {
    DraftWindow* draft = shown<DraftWindow>();
    if (!draft) return {};
    for (int k : {4, 8, 2, 10, 3, 12, 16, 0, 6}) clickCentre(child<QLabel>(draft, QStringLiteral("portrait%1").arg(k)));
    auto* next = child<QPushButton>(draft, "command1");
    for (int guard = 0; next->isVisible() && guard < 8; ++guard) clickCentre(next);
    if (draft->draft().phase() == DraftPhase::lottery) {
      for (int t = 0; t < 18; t += 2) {
        auto* ticket = child<QLabel>(draft, QStringLiteral("ticket%1").arg(t));
        if (ticket->isVisible()) clickCentre(ticket);
      }
      clickCentre(child<QPushButton>(draft, "command4"));
    }
    if (draft->draft().phase() == DraftPhase::assignment) clickCentre(child<QPushButton>(draft, "command2"));
    if (draft->draft().phase() != DraftPhase::naming) return {};
    testing::saveScreenshot(draft, "road_draft");
    commitText(child<QLineEdit>(draft, "text1"), teamName);
    auto* nameNext = child<QPushButton>(draft, "command3");
    clickCentre(nameNext);
    const ConfirmedList drafted = draft->draft().board().playerConfirmed;
    clickCentre(nameNext);
    return drafted;
  }

  // The formation window before a match: swap slots a and b, then the first free starter from
  // slot `from` on, then the OK. Returns the starter's slot.
  int formationByClicks(int a, int b, int from) {
    FormationWindow* formation = shown<FormationWindow>();
    if (!formation) return -1;
    const QString first = formation->nameLabel(a)->text(), second = formation->nameLabel(b)->text();
    clickCentre(formation->nameLabel(a));
    clickCentre(formation->nameLabel(b));
    if (formation->nameLabel(a)->text() != second || formation->nameLabel(b)->text() != first) return -1;
    clickCentre(formation->okButton());
    int starter = -1;
    for (int n = 0; n < 9 && starter < 0; ++n)
      if (formation->nameLabel((from + n) % 9)->isEnabled()) starter = (from + n) % 9;
    clickCentre(formation->nameLabel(starter));
    testing::saveScreenshot(formation, "road_formation");
    clickCentre(formation->okButton());
    return starter;
  }

  // The shown match window by clicks to its hand-off, its timers stepped on the fake clock as
  // real ones would step them. saveAtRest: the rest point at which " セーブ" and " 終  了" are
  // clicked (the window is left there). Returns false when the match got stuck.
  bool playMatchByClicks(int match, int saveAtRest = -1) {
    QPointer<MatchWindow> window = shown<MatchWindow>();
    if (!window) return false;
    bool changedPitcher = false;
    int pitch = match, rest = 0;
    if (!window->machine().restored()) {
      auto* inning = static_cast<QLabel*>(window->control(MatchWindow::Control::inningCaption));
      if (inning->text() != qs(text::inningCaption(1))) return false;
    }
    bool bannerSeen = false;
    for (int step = 0; step < 100'000; ++step) {
      if (!window) return false;
      const MatchMachine& m = window->machine();
      const MatchState& s = m.state();
      if (m.phase() == MatchPhase::handedOff) return bannerSeen;
      if (auto* banner = static_cast<QLabel*>(window->control(MatchWindow::Control::endBanner)); banner->isVisible()) {
        // "試 合 終 了" or, on a walk-off, "サ ヨ ナ ラ".
        if (banner->text() != qs(text::gameOverBanner) && banner->text() != qs(text::walkOffBanner)) return false;
        bannerSeen = true;
      }
      if (s.battingPanelVisible || s.fieldingPanelVisible) {
        if (++rest == saveAtRest) {
          hover(window->control(MatchWindow::Control::fileHeader));
          clickCentre(window->control(MatchWindow::Control::saveItem));
          if (lineOf(file::leagueState) != "2\r\n") return false;  // the save did not run
          testing::saveScreenshot(window, "road_match");
          clickCentre(window->control(MatchWindow::Control::endItem));
          return true;
        }
      }
      if (s.battingPanelVisible) {
        const int k = pitch++ % 4;
        clickCentre(window->battingButton(k));
        if (window->machine().state().battingPanelVisible)
          clickCentre(window->battingButton(0));  // refused: a steal with nobody on base
        else
          battingUsed_.insert(k);
        continue;
      }
      if (s.fieldingPanelVisible) {
        if (!changedPitcher && s.halfInning >= 10) {
          changedPitcher = true;
          clickCentre(window->fieldingButton(3));  // returns once the change window has closed
          continue;
        }
        const int k = pitch++ % 3;
        clickCentre(window->fieldingButton(k));
        if (window->machine().state().fieldingPanelVisible)
          clickCentre(window->fieldingButton(0));  // refused: watching the runners on empty bases
        else
          fieldingUsed_.insert(k);
        continue;
      }
      if (s.requestPadVisible && s.timers.gauge) {
        for (int i = 0; i < 2 + pitch % 9; ++i) window->tickGauge();
        press(window->dieButton(pitch % 6));
        continue;
      }
      // Half a second of the timers.
      clock_.advance(500);
      if (s.timers.roll) window->tickRoll();
      if (step % 2 == 0) {
        if (!window) return false;
        const MatchTimers t = window->machine().state().timers;
        if (t.intro) window->tickIntro();
        if (t.pause) window->tickPause();
        if (t.sideChange) window->tickSideChange();
        if (t.gameOver) window->tickGameOver();
      }
    }
    return false;
  }

  // The result window's OK after an official match (the question answered "いいえ" unless the
  // season ends), checking the league's files it leaves.
  ResultWindow* resultByClicks(int match) {
    auto* result = shown<ResultWindow>();
    if (!result) return nullptr;
    if (match < 7) messages_.answer(false);
    messages_.clear();
    testing::saveScreenshot(result, "road_result");
    const QString headline = result->headline()->text();
    if (!headline.endsWith(qs(text::victory)) && headline != qs(text::draw)) return nullptr;
    clickCentre(result->resultOk());
    if (messages_.shown().empty() || messages_.shown()[0].text != text::savingLeague) return nullptr;
    return result;
  }

  std::string lineOf(std::string_view name) const { return ::lineOf(*dir_, name); }

 private slots:
  void initTestCase() { installFontSubstitutions(); }
  void cleanup() {
    closeAll();
    game_.reset();
  }

  // Title → "公 式 戦" → "はじめから" (はい) → the draft → seven matches, each from the title's
  // continue through the formation window, the match (all strategies over the season, a
  // pitcher change in every match, a save, " 終  了" and the continue into the saved match) and
  // the result's OK → the season end, the past seasons, the close → the next league's draft.
  void aSeasonThroughTheWindows() {
    testing_support::TempDir dir;
    dir_ = &dir;
    TitleWindow* title = startProgram();
    QVERIFY(title);
    QCOMPARE(shownWindows(), 1);
    testing::saveScreenshot(title, "road_title");
    clickCentre(title->firstChoice());
    QCOMPARE(title->firstChoice()->text(), qs(text::titleNewLeague));
    QCOMPARE(title->secondChoice()->text(), qs(text::titleContinue));
    messages_.answer(true);
    clickCentre(title->firstChoice());
    QCOMPARE(qs(messages_.shown().back().text), qs(text::askResetLeague));
    QCOMPARE(lineOf(file::leagueState), std::string("0\r\n"));
    const ConfirmedList drafted = draftByClicks(QStringLiteral("ドリンバーズ"));
    QVERIFY(!drafted[0].empty());
    QCOMPARE(lineOf(file::leagueState), std::string("1\r\n"));

    for (int match = 1; match <= 7; ++match) {
      const QByteArray where = "match " + QByteArray::number(match);
      if (match > 1) {
        title = shown<TitleWindow>();
        QVERIFY2(title, where);
        clickCentre(title->firstChoice());
        clickCentre(title->secondChoice());
      }
      FormationWindow* formation = shown<FormationWindow>();
      QVERIFY2(formation, where);
      if (match == 1)
        for (int s = 0; s < 9; ++s) QCOMPARE(formation->nameLabel(s)->text(), qs(drafted[s]));
      const QString a = formation->nameLabel(match % 9)->text();
      const int starter = formationByClicks(match % 9, (match + 3) % 9, 2 * match);
      QVERIFY2(starter >= 0, where);
      const auto lineup = DataFolder(dir.path()).read<LineupRecord>(file::lineup);
      QVERIFY(lineup.ok());
      QCOMPARE(qs(lineup->player[(match + 3) % 9]), a);
      const auto pitchers = DataFolder(dir.path()).read<PitcherAssignmentRecord>(file::pitchers);
      QVERIFY(pitchers.ok());
      QCOMPARE(pitchers->playerSlot, long(starter));
      QCOMPARE(lineOf(file::livePitchers), lineOf(file::pitchers));

      MatchWindow* matchWindow = shown<MatchWindow>();
      QVERIFY2(matchWindow, where);
      QCOMPARE(shownWindows(), 1);
      QCOMPARE(matchWindow->machine().state().playerPanel, lineup->player[0]);
      if (match == 3) {
        QVERIFY2(playMatchByClicks(match, 30), where);
        QCOMPARE(lineOf(file::leagueState), std::string("2\r\n"));
        QCOMPARE(lineOf(file::pitchers), lineOf(file::livePitchers));
        QCOMPARE(ended_, 1);
        QCOMPARE(endStatus_, 0);
        title = startProgram();
        QVERIFY(title);
        clickCentre(title->firstChoice());
        clickCentre(title->secondChoice());
        matchWindow = shown<MatchWindow>();
        QVERIFY2(matchWindow, where);
        QVERIFY(matchWindow->machine().restored());
        const SaveRecords now = matchWindow->machine().saveRecords();
        // The restored match stands where the save left it.
        QCOMPARE(now.situation, DataFolder(dir.path()).read<SituationRecord>(file::situation).value());
        QCOMPARE(now.lineScore, DataFolder(dir.path()).read<LineScoreRecord>(file::lineScore).value());
        QCOMPARE(now.bases, DataFolder(dir.path()).read<BaseStateRecord>(file::bases).value());
      }
      QVERIFY2(playMatchByClicks(match), where);
      ResultWindow* result = resultByClicks(match);
      QVERIFY2(result, where);
      QCOMPARE(lineOf(file::leagueState), std::string("1\r\n"));
      QCOMPARE(lineOf(file::previousUsedPitchers), lineOf(file::liveUsedPitchers));
      const auto record = DataFolder(dir.path()).read<WinLossDrawRecord>(file::winLossDraw);
      QVERIFY(record.ok());
      QCOMPARE(std::stoi(record->cells[0]) + std::stoi(record->cells[1]) + std::stoi(record->cells[2]), match);
      QCOMPARE(result->recordCell(1)->text(), qs(record->cells[0]));
      // The batting leaders are marked: only the best averages stay yellow.
      const auto& yellow = result->sheet().averageYellow;
      QVERIFY2(std::count(yellow.begin(), yellow.end(), true) < 18, where);
      if (match < 7) continue;

      // The season's end: the champion and leaders, the table, the close.
      QVERIFY(result->seasonEndFrame()->isVisible());
      const int wins = std::stoi(record->cells[0]), losses = std::stoi(record->cells[1]);
      QVERIFY(result->championText()->text().endsWith(wins == losses ? qs(text::bothChampions)
                                                                      : qs(text::championSuffix)));
      testing::saveScreenshot(result, "road_season_end");
      clickCentre(result->seasonEndOk());
      QVERIFY(result->pastSeasonsFrame()->isVisible());
      QCOMPARE(result->pastCell(0, 1)->text(), wins > losses   ? qs(text::pastWinnerYou)
                                               : wins < losses ? qs(text::pastWinnerCp)
                                                               : qs(text::pastWinnerBoth));
      testing::saveScreenshot(result, "road_past_seasons");
      messages_.answer(false);
      clickCentre(result->seasonCloseOk());
      QCOMPARE(lineOf(file::leagueState), std::string("0\r\n"));
      const auto past = DataFolder(dir.path()).read<PastSeasonsRecord>(file::pastSeasons);
      QVERIFY(past.ok());
      QCOMPARE(qs(past->winnerSides[0]), result->pastCell(0, 1)->text());
    }
    QCOMPARE(battingUsed_.size(), std::size_t(4));
    QCOMPARE(fieldingUsed_.size(), std::size_t(3));
    QVERIFY(modal_.player >= 7);  // one in every match, through the formation window
    QVERIFY(modal_.cp >= 1);
    qInfo("pitcher changes through the formation window: %d of the player's, %d of the CP's", modal_.player,
          modal_.cp);

    // No league to continue; "はじめから" leads to the next league's draft.
    title = shown<TitleWindow>();
    QVERIFY(title);
    clickCentre(title->firstChoice());
    clickCentre(title->secondChoice());
    QCOMPARE(qs(messages_.shown().back().text), qs(text::noLeagueData));
    messages_.answer(true);
    clickCentre(title->firstChoice());
    QVERIFY(shown<DraftWindow>());
    QCOMPARE(ended_, 1);
  }

  // Title → "練習試合" → the formation window with the split → the match → the result's OK →
  // the title; no league file is written, and the title's practice choice only empties the save
  // point's used pitchers.
  void practiceLeavesTheLeagueAlone() {
    testing_support::TempDir dir;
    dir_ = &dir;
    TitleWindow* title = startProgram();
    QVERIFY(title);
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      before[entry.path().filename().string()] = dir.bytesOf(entry.path().filename().string());

    clickCentre(title->secondChoice());
    QVERIFY(game_->session().practice());
    FormationWindow* formation = shown<FormationWindow>();
    QVERIFY(formation);
    std::set<QString> names;
    for (int s = 0; s < 18; ++s) names.insert(formation->nameLabel(s)->text());
    QCOMPARE(names.size(), std::size_t(18));  // all eighteen, split into two sides
    QVERIFY(formationByClicks(0, 1, 0) >= 0);
    QVERIFY(playMatchByClicks(1));
    auto* result = shown<ResultWindow>();
    QVERIFY(result);
    QCOMPARE(result->resultFrame()->title(), qs(text::resultFramePractice));
    messages_.answer(false);
    clickCentre(result->resultOk());
    QCOMPARE(qs(messages_.shown().back().text), qs(text::askQuit));
    QVERIFY(shown<TitleWindow>());

    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name[0] == 'r') continue;  // the practice match's own files
      if (name == file::usedPitchers) continue;
      QVERIFY2(before.count(name) && before[name] == dir.bytesOf(name), name.c_str());
    }
  }
};

QTEST_MAIN(GameRoadTest)
#include "game_road_test.moc"
