// A monkey on every window: seeded random clicks, pointer moves, key presses and jumps of the
// fake clock (with the match's timer ticks), a fixed number of events per window. Whatever the
// monkey opens it follows: the successor window, a modal pitcher change or records view, a
// popup menu. After every event: no exception, at most one window of the road shown (modal
// windows apart), a window for the program unless it was ended, and on any match window the
// match's invariants. Offscreen; a failure names its window, seed and event index.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "common/clock.h"  // after the Qt headers
#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/records.h"
#include "common/session.h"
#include "common/ui/app.h"
#include "common/ui/timer.h"
#include "common/ui/windows.h"
#include "draft/ui/draft_window.h"
#include "faces/table_face_source.h"
#include "formation/ui/formation_window.h"
#include "league/ui/records_views.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"
#include "match/ui/formation_changes.h"
#include "match/ui/match_window.h"
#include "play/match_state.h"
#include "tests/support/match_folder.h"
#include "tests/support/match_player.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

constexpr int kEventsPerWindow = 1500;
constexpr int kMatchEvents = 6000;  // enough for innings of a match
constexpr std::int64_t kStartMs = 1'000'000;

int below(std::mt19937& r, int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); }

// Message boxes that never block: notices are counted, questions answered at random.
class CoinMessages final : public Messages {
 public:
  explicit CoinMessages(std::mt19937& coin) : coin_(coin) {}
  int notices = 0;
  std::string last;
  void notice(std::string_view text) override {
    ++notices;
    last = "notice " + std::string(text);
  }
  bool ask(std::string_view text, std::string_view) override {
    const bool yes = below(coin_, 2) == 0;
    last = "asked " + std::string(text) + (yes ? " yes" : " no");
    return yes;
  }

 private:
  std::mt19937& coin_;
};

// The program's road through its windows, as the program wires it, over a folder and doubles
// of the test's own; an end of the program is only counted.
class Road final : public TitleExits,
                   public DraftExits,
                   public FormationExits,
                   public ResultExits,
                   public FormationRecordsViews,
                   public MatchExits {
 public:
  Road(const DataFolder& folder, RandomSource& random, Clock& clock, Messages& messages)
      : folder_(folder), random_(random), clock_(clock), messages_(messages), matchViews(folder_, messages_),
        changes(session, folder_, random_, clock_, messages_, *this, this) {}

  Session session;
  int ends = 0;

  void openTitle() override { showThenUnload(new TitleWindow(folder_, session, messages_, *this), nullptr); }
  void openDraft() override { showThenUnload(new DraftWindow(session, folder_, random_, messages_, *this), nullptr); }
  void openFormation() override {
    openFormationBeforeMatch(session, folder_, random_, clock_, messages_, *this, this, nullptr);
  }
  void openMatch() override {
    auto* match = new MatchWindow(
        {session, folder_, random_, messages_, clock_, faces_, changes, &matchViews, *this, {}});
    if (!match->load()) {
      delete match;
      openTitle();
      return;
    }
    showThenUnload(match, nullptr);
  }
  void showPastSeasons() override { openPastSeasons(); }
  bool pastSeasonsAvailable() const override { return true; }
  void endProgram() override { ++ends; }
  void closeFormation() override {}
  void quit() override { ++ends; }
  void showResult(const ResultSheet& result) override {
    showThenUnload(new ResultWindow(result, folder_, session, messages_, *this), nullptr);
  }
  void openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) override {
    QtRecordsViews(folder_, messages_).showFormationFigures(playerTeamBox, cpTeamBox);
  }
  void openPastSeasons() override { QtRecordsViews(folder_, messages_).showPastSeasons(); }

  // A match as a fresh window loads it, without showing the window.
  MatchState loadedMatch() {
    MatchWindow match({session, folder_, random_, messages_, clock_, faces_, changes, &matchViews, *this, {}});
    if (!match.load()) throw std::runtime_error("the match files cannot be read");
    return match.machine().state();
  }
  FaceSource& faces() { return faces_; }

 private:
  const DataFolder& folder_;
  RandomSource& random_;
  Clock& clock_;
  Messages& messages_;
  TableFaceSource faces_;

 public:
  QtRecordsViews matchViews;
  FormationChanges changes;
};

// Aborts the run when the event loop stops coming back (a blocking box, an endless loop).
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : thread_([this, limit] {
    std::unique_lock lock(mutex_);
    if (!done_.wait_for(lock, limit, [this] { return stop_; })) {
      std::fprintf(stderr, "monkey hung: %s\n", where.load()->c_str());
      std::fflush(stderr);
      std::_Exit(3);
    }
  }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    done_.notify_all();
    thread_.join();
  }
  std::atomic<const std::string*> where{nullptr};

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool stop_ = false;
  std::thread thread_;
};

struct Scenario {
  const char* name;
  unsigned seed;
  bool mayVanish;  // a modal use that ends by closing: reopened fresh when nothing is shown
  int events = kEventsPerWindow;
};

bool isRoadWindow(QWidget* w) {
  return dynamic_cast<TitleWindow*>(w) || dynamic_cast<DraftWindow*>(w) || dynamic_cast<FormationWindow*>(w) ||
         dynamic_cast<MatchWindow*>(w) || dynamic_cast<ResultWindow*>(w);
}

std::vector<QWidget*> shownWindows() {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && isRoadWindow(w)) shown.push_back(w);
  return shown;
}

std::string kindOf(QWidget* w) {
  if (dynamic_cast<TitleWindow*>(w)) return "title";
  if (dynamic_cast<DraftWindow*>(w)) return "draft";
  if (dynamic_cast<FormationWindow*>(w)) return "formation";
  if (dynamic_cast<MatchWindow*>(w)) return "match";
  if (dynamic_cast<ResultWindow*>(w)) return "result";
  return w->metaObject()->className();
}

long figure(const std::string& text) { return text.empty() ? 0 : std::stol(text); }

// One monkey run over one window and whatever it leads to.
class Monkey {
 public:
  Monkey(const Scenario& s, std::function<void(Monkey&)> open)
      : scenario(s), rng(s.seed), messages(rng), random(s.seed), open_(std::move(open)) {
    folder.ensureStartingFiles();
  }

  const Scenario& scenario;
  std::mt19937 rng;
  CoinMessages messages;
  SystemRandom random;
  FakeClock clock{kStartMs};
  testing::MatchFolder dir;
  const DataFolder& folder = dir.folder();
  Road road{folder, random, clock, messages};
  std::optional<std::string> failure;
  std::set<std::string> seen;  // what the monkey got to, for the log
  int furthestHalfInning = 0;
  int event = 0;
  int opens = 0;
  std::string where;

  // Runs the events; returns once every window the monkey opened is gone.
  void run() {
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(0, [this] { step(); });
    loop.exec();
    loop_ = nullptr;
    closeAll();
  }

  void fail(const std::string& why) {
    if (failure) return;
    failure = std::string(scenario.name) + ", seed " + std::to_string(scenario.seed) + ", event " +
              std::to_string(event) + ": " + why + "\n  last message box: " + messages.last + "\n  last events:";
    for (const std::string& t : trail_) failure->append("\n    " + t);
    failure->append("\n  windows:");
    for (QWidget* w : QApplication::topLevelWidgets())
      failure->append(std::string(" ") + w->metaObject()->className() + (w->isVisible() ? "(shown)" : ""));
  }

 private:
  void step() {
    where = std::string(scenario.name) + " seed " + std::to_string(scenario.seed) + " event " + std::to_string(event);
    if (event >= scenario.events || failure || road.ends > endsSeen_) {
      windDown();
      return;
    }
    QTimer::singleShot(0, [this] { step(); });  // before acting: a modal window runs it in its own loop
    try {
      if (shownWindows().empty() && !QApplication::activeModalWidget()) {
        if (opens > 0 && !scenario.mayVanish && !restarting_) fail("no window is left");
        restarting_ = false;
        if (opens > event + 20) fail("the window does not open");
        ++opens;
        note(std::to_string(event) + " open " + std::to_string(opens));
        open_(*this);
        return;
      }
      ++event;
      act();
      if (event <= scenario.events && !failure) check();
    } catch (const std::exception& e) {
      fail(std::string("exception: ") + e.what());
    }
  }

  // Closes what is open, modal windows first (each in its own turn of the loop), then starts the
  // window afresh after an end of the program, or stops.
  void windDown() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* formation = dynamic_cast<FormationWindow*>(modal); formation && closingTries_ < 40) {
        // A change under way ignores the close: its timer commits it once two seconds are gone.
        ++closingTries_;
        clock.advance(2000);
        modal->close();
        QTimer::singleShot(60, [this] { step(); });
        return;
      }
      closingTries_ = 0;
      modal->close();
      if (modal->isVisible()) modal->hide();
      QTimer::singleShot(0, [this] { step(); });
      return;
    }
    closingTries_ = 0;
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      QTimer::singleShot(0, [this] { step(); });
      return;
    }
    if (!failure && event < scenario.events && road.ends > endsSeen_) {
      // The program would have ended here: start the window again on what the files hold now.
      endsSeen_ = road.ends;
      restarting_ = true;
      closeAll();
      QTimer::singleShot(0, [this] { step(); });
      return;
    }
    if (loop_) loop_->quit();
  }

  static void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (isRoadWindow(w)) w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QWidget* target() {
    if (QWidget* popup = QApplication::activePopupWidget(); popup && below(rng, 10) < 8) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const auto shown = shownWindows();
    return shown.empty() ? nullptr : shown[below(rng, static_cast<int>(shown.size()))];
  }

  void act() {
    QPointer<QWidget> window = target();
    if (!window) return;
    const int kind = below(rng, 100);
    holdTimers(window);
    QPoint at(below(rng, std::max(1, window->width())), below(rng, std::max(1, window->height())));
    if (kind < 65 && below(rng, 2) == 0) {
      // Half the clicks and moves go to a control that is shown, as a player's mostly do.
      std::vector<QWidget*> controls;
      for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && c->width() > 0 && c->height() > 0) controls.push_back(c);
      // On the match most of them to what moves it on: the strategy and die buttons.
      if (auto* match = dynamic_cast<MatchWindow*>(window.data()); match && below(rng, 3) != 0) {
        std::vector<QWidget*> buttons;
        for (int k = 0; k < 4; ++k) buttons.insert(buttons.end(), {match->battingButton(k), match->fieldingButton(k)});
        for (int k = 0; k < 6; ++k) buttons.push_back(match->dieButton(k));
        std::erase_if(buttons, [](QWidget* b) { return !b->isVisible(); });
        if (!buttons.empty()) controls = buttons;
      }
      if (!controls.empty()) {
        QWidget* c = controls[below(rng, static_cast<int>(controls.size()))];
        at = c->mapTo(window, QPoint(below(rng, c->width()), below(rng, c->height())));
      }
    }
    QWidget* under = window->childAt(at);
    QPointer<QWidget> w = under ? under : window.data();
    const QPoint local = w->mapFrom(window, at);
    note(std::to_string(event) + " " + kindOf(window) + " " +
         (kind < 40 ? "click" : kind < 65 ? "move" : kind < 85 ? "key" : "time") + " at " + std::to_string(at.x()) +
         "," + std::to_string(at.y()) + " on " + w->metaObject()->className() + " " +
         w->objectName().toStdString());
    if (kind < 40) {
      const Qt::MouseButton button = below(rng, 8) == 0 ? Qt::RightButton : Qt::LeftButton;
      QTest::mousePress(w, button, Qt::NoModifier, local);
      if (w) QTest::mouseRelease(w, button, Qt::NoModifier, local);
    } else if (kind < 65) {
      QMouseEvent move(QEvent::MouseMove, QPointF(local), w->mapToGlobal(QPointF(local)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    } else if (kind < 85) {
      static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Backtab,
                                     Qt::Key_Space,  Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                     Qt::Key_A,      Qt::Key_F,     Qt::Key_Q,      Qt::Key_X,     Qt::Key_1};
      const Qt::Key key = keys[below(rng, std::size(keys))];
      const Qt::KeyboardModifiers mods = below(rng, 10) == 0 ? Qt::AltModifier : Qt::NoModifier;
      QWidget* focus = QApplication::focusWidget();
      QWidget* receiver = focus && focus->window() == window.data() ? focus : window.data();
      trail_.back() += " key " + QKeySequence(key | mods).toString().toStdString();
      QTest::keyClick(receiver, key, mods);
    } else {
      clock.advance(below(rng, 2500));
      tickMatch(window);
    }
  }

  // So that a seed repeats, no timer ticks on the wall clock's time. The match's timers tick only
  // from the monkey (below). The CP change's timer acts on the clock's seconds, not on its ticks,
  // so it ticks on every turn of the event loop, and the monkey's clock jumps decide when the
  // change is done.
  static void holdTimers(QWidget* window) {
    const bool match = dynamic_cast<MatchWindow*>(window) != nullptr;
    if (!match && !dynamic_cast<FormationWindow*>(window)) return;
    const int interval = match ? 24 * 3600 * 1000 : 0;
    for (QObject* o : window->children())
      if (auto* timer = dynamic_cast<Timer*>(o); timer && timer->interval() != interval) timer->setInterval(interval);
  }

  // The match's running timers, each one tick, as the real ones would fire on the clock's time.
  static void tickMatch(QWidget* window) {
    QPointer<MatchWindow> match = dynamic_cast<MatchWindow*>(window);
    if (!match) return;
    const std::array<void (MatchWindow::*)(), 6> ticks = {&MatchWindow::tickIntro,      &MatchWindow::tickRoll,
                                                          &MatchWindow::tickPause,      &MatchWindow::tickSideChange,
                                                          &MatchWindow::tickGauge,      &MatchWindow::tickGameOver};
    for (int t = 0; t < 6; ++t)
      if (match && match->realTimers()[t]) (match.data()->*ticks[t])();
  }

  void check() {
    const auto shown = shownWindows();
    int modeless = 0;
    for (QWidget* w : shown)
      if (!w->isModal()) ++modeless;
    if (modeless > 1) fail(std::to_string(modeless) + " windows of the road are shown at once");
    for (QWidget* w : shown) {
      seen.insert(kindOf(w));
      if (auto* result = dynamic_cast<ResultWindow*>(w))
        seen.insert("result frame " + std::to_string(static_cast<int>(result->sheet().front)));
      if (auto* match = dynamic_cast<MatchWindow*>(w)) {
        checkMatch(match->machine().state());
        furthestHalfInning = std::max(furthestHalfInning, match->machine().state().halfInning);
      }
    }
    if (QWidget* modal = QApplication::activeModalWidget())
      seen.insert(kindOf(modal) + " (modal)");
    if (road.session.cpPitcherChangeCount > 3)
      fail("the CP changed its pitcher " + std::to_string(road.session.cpPitcherChangeCount) + " times");
  }

 public:
  void checkMatch(const MatchState& s) {
    std::string why;
    if (!isConsistent(s, &why)) fail("inconsistent match: " + why);
    if (s.outCount > 3) fail("outs above three");
    for (int slot = 0; slot < kSlots; ++slot)
      if (figure(s.hitsBySlot[slot]) > figure(s.atBatsBySlot[slot]))
        fail("more hits than at-bats at slot " + std::to_string(slot));
  }

 private:
  void note(std::string what) {
    trail_.push_back(std::move(what));
    if (trail_.size() > 8) trail_.erase(trail_.begin());
  }
  std::vector<std::string> trail_;
  std::function<void(Monkey&)> open_;
  QEventLoop* loop_ = nullptr;
  int endsSeen_ = 0;
  bool restarting_ = false;
  int closingTries_ = 0;
};

void prepare(Monkey& m, GameMode mode, LeagueState league, FormationMode formation = FormationMode::beforeMatch) {
  m.dir.writeNewMatchFiles(mode);
  if (m.dir.bytesOf(file::previousUsedPitchers) == "<missing>")
    m.folder.write(file::previousUsedPitchers, UsedPitchersRecord{});  // no official match before
  m.road.session = Session{};
  m.road.session.practiceMode = mode;
  m.road.session.leagueState = league;
  m.road.session.formationMode = formation;
}

// A pitcher change over a match as it stands after its load; the match's state after the change
// is checked as the match window would go on with it.
void openChange(Monkey& m, FormationMode mode) {
  prepare(m, GameMode::official, LeagueState::betweenMatches);
  auto match = std::make_shared<MatchState>(m.road.loadedMatch());
  m.road.session.formationMode = mode;
  FormationPitcherChanger changer(m.road.session, m.folder, m.random, m.clock, m.messages, *match, m.road, nullptr,
                                  &m.road);
  if (mode == FormationMode::cpPitcherChange) {
    match->cpPitcherChangePending = true;
    changer.changeCpPitcher();
  } else {
    changer.changePlayerPitcher();
  }
  m.checkMatch(*match);
}

ResultSheet playedResult(Monkey& m, GameMode mode) {
  testing::MatchPlayer player(m.road.faces());
  std::mt19937 choices(m.scenario.seed);
  if (!player.play(mode, m.scenario.seed, choices)) throw std::runtime_error("the match did not end");
  return player.machine().result();
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

  // DORIMBA_MONKEY_SEED=n shifts every seed by n, to send the monkey down other roads by hand.
  void monkey(Scenario scenario, std::function<void(Monkey&)> open) {
    if (const char* shift = std::getenv("DORIMBA_MONKEY_SEED")) scenario.seed += static_cast<unsigned>(std::atoi(shift));
    Monkey m(scenario, std::move(open));
    Watchdog watchdog(std::chrono::seconds(50));
    watchdog.where = &m.where;
    m.run();
    std::string reached;
    for (const std::string& kind : m.seen) reached += " " + kind;
    qInfo("%s: %d opens, %d ends, half-inning %d, windows:%s", scenario.name, m.opens, m.road.ends,
          m.furthestHalfInning, reached.c_str());
    if (m.failure) qWarning("%s", m.failure->c_str());
    QVERIFY2(!m.failure, m.failure ? m.failure->c_str() : "");
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }

  void title() {
    monkey({"title", 101, false}, [](Monkey& m) { m.road.openTitle(); });
  }
  void draft() {
    monkey({"draft", 202, false}, [](Monkey& m) {
      m.road.session = Session{};
      m.road.openDraft();
    });
  }
  void formationBeforeAnOfficialMatch() {
    monkey({"formation official", 303, false}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::betweenMatches);
      m.road.openFormation();
    });
  }
  void formationBeforeAPracticeMatch() {
    monkey({"formation practice", 404, false}, [](Monkey& m) {
      prepare(m, GameMode::practice, LeagueState::noLeague);
      m.road.openFormation();
    });
  }
  void formationPlayerPitcherChange() {
    monkey({"player pitcher change", 505, true},
           [](Monkey& m) { openChange(m, FormationMode::playerPitcherChange); });
  }
  void formationCpPitcherChange() {
    monkey({"CP pitcher change", 606, true}, [](Monkey& m) { openChange(m, FormationMode::cpPitcherChange); });
  }
  void practiceMatch() {
    monkey({"practice match", 707, false, kMatchEvents}, [](Monkey& m) {
      prepare(m, GameMode::practice, LeagueState::noLeague);
      m.road.openMatch();
    });
  }
  void officialMatch() {
    monkey({"official match", 808, false, kMatchEvents}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::betweenMatches);
      m.road.openMatch();
    });
  }
  // The title's continue of a saved match: two outs to go in the top of the first, a runner on first.
  void savedMatchResumed() {
    monkey({"saved match", 1313, false, kMatchEvents}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::savedMatch);
      m.dir.putText("ten.dzm", "\"0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\","
                               "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
      m.dir.putText("sonohoka.dzm", "\"1\",\"0\",\"1\",\"0\",\"0\",\"1\",\"0\",\"２番\",\"ピッチャー\",\"ゆうき\","
                                    "\"ジョージ\",\"１回の表\",\"0\",\"0\",\"0\",\"0\"\r\n");
      m.dir.putText("rui.dzm", "\"1\",\"0\",\"0\",\"\",\"\",\"カッペ\"\r\n");
      m.folder.write(file::leagueState, LeagueStateRecord{static_cast<long>(LeagueState::savedMatch)});
      m.road.openMatch();
    });
  }
  void resultAfterAnOfficialMatch() {
    monkey({"official result", 909, false}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::betweenMatches);
      m.road.showResult(playedResult(m, GameMode::official));
    });
  }
  // The seventh match of a season: the OK goes on to the champion, the past seasons and the close.
  void resultAtTheEndOfASeason() {
    monkey({"season-end result", 1212, false}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::betweenMatches);
      ResultSheet sheet = playedResult(m, GameMode::official);
      sheet.recordLine[record_cell::wins] = "4";
      sheet.recordLine[record_cell::losses] = "2";
      sheet.recordLine[record_cell::draws] = "1";
      m.road.showResult(sheet);
    });
  }
  void resultAfterAPracticeMatch() {
    monkey({"practice result", 1010, false}, [](Monkey& m) {
      prepare(m, GameMode::practice, LeagueState::noLeague);
      m.road.showResult(playedResult(m, GameMode::practice));
    });
  }
  void recordsViews() {
    monkey({"records views", 1111, true}, [](Monkey& m) {
      prepare(m, GameMode::official, LeagueState::betweenMatches);
      QtRecordsViews views(m.folder, m.messages);
      switch (m.opens % 4) {
        case 0: views.showOfficialFigures(m.road.loadedMatch()); break;
        case 1: views.showPracticeFigures(m.road.loadedMatch()); break;
        case 2: views.showFormationFigures("ドリームズ", "ＣＰタイガース"); break;
        default: views.showPastSeasons(); break;
      }
    });
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
