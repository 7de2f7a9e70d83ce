// The whole program under random input: clicks, pointer moves and key presses on whatever its
// windows show, and the fake clock jumping with every timer ticked, for a fixed number of
// events from a few seeds. Questions are answered at random; ending the program starts it
// again. Nothing may crash, a match in play keeps its invariants after every event, and every
// data file stays a whole record.

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"  // must compile after the Qt headers
#include "common/clock.h"
#include "common/data_folder.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/ui/app.h"
#include "match/ui/match_window.h"
#include "play/match_state.h"
#include "tests/support/temp_dir.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// Notices are taken; questions get a random answer.
class RandomMessages final : public Messages {
 public:
  explicit RandomMessages(std::mt19937& gen) : gen_(gen) {}
  void notice(std::string_view) override { ++notices; }
  bool ask(std::string_view, std::string_view) override { return std::uniform_int_distribution<int>(0, 1)(gen_) == 1; }
  int notices = 0;

 private:
  std::mt19937& gen_;
};

// Popup menus are top-level widgets owned by a window: deleting the window deletes them too.
void closeAll() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.push_back(w);
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> shownWindows() {
  QList<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) out.push_back(w);
  return out;
}

// The window that takes input now: an open popup menu, else the modal window, else any shown one.
QWidget* inputWindow(std::mt19937& gen) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  const QList<QWidget*> windows = shownWindows();
  if (windows.isEmpty()) return nullptr;
  return windows[std::uniform_int_distribution<int>(0, static_cast<int>(windows.size()) - 1)(gen)];
}

QWidget* anyControl(QWidget* window, std::mt19937& gen) {
  QList<QWidget*> controls;
  controls.push_back(window);
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled()) controls.push_back(w);
  return controls[std::uniform_int_distribution<int>(0, static_cast<int>(controls.size()) - 1)(gen)];
}

QPoint anyPoint(QWidget* w, std::mt19937& gen) {
  return {std::uniform_int_distribution<int>(0, std::max(0, w->width() - 1))(gen),
          std::uniform_int_distribution<int>(0, std::max(0, w->height() - 1))(gen)};
}

// Every running timer of the shown windows ticks once, as if its interval had passed.
void tickTimers() {
  for (QWidget* w : shownWindows())
    for (QTimer* t : w->findChildren<QTimer*>())
      if (t->isActive()) QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

std::string brokenDataFile(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".dzm") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!decodeRecord(bytes, entry.path().filename().string())) return entry.path().filename().string();
  }
  return {};
}

}  // namespace

// The events are stepped from a zero-interval timer, so that they keep coming while a window
// runs a modal loop of its own (a records view, a pitcher change), as a player's input would.
class Monkey {
 public:
  Monkey(Game& game, FakeClock& clock, std::mt19937& gen, int& ended)
      : game_(game), clock_(clock), gen_(gen), ended_(ended) {}

  // Runs the events; empty text, or the first broken invariant.
  std::string run(int events) {
    total_ = events;
    next();
    QEventLoop loop;
    quit_ = [&loop] { loop.quit(); };
    loop.exec();
    return failure_;
  }
  int matchEvents = 0;

 private:
  // Each step is a timer of its own: a timer whose handler still runs (under a modal loop
  // opened by its event) would not fire again.
  void next() {
    QTimer::singleShot(0, [this] { step(); });
  }

  void step() {
    // Input functions let pending events run: a step that comes inside another one acts only
    // when that one opened a modal loop, else it waits for the outer one to end.
    if (depth_ > 0 && QApplication::activeModalWidget() == modalAtStep_.back()) {
      QTimer::singleShot(1, [this] { step(); });
      return;
    }
    if (done()) {
      // A modal loop still open ends with its window, then the outer loop ends.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      if (depth_ == 0) {
        quit_();
        return;
      }
      next();
      return;
    }
    next();
    ++depth_;
    modalAtStep_.push_back(QApplication::activeModalWidget());
    if (depth_ == 1 && (shownWindows().isEmpty() || ended_ > 0)) {
      closeAll();
      ended_ = 0;
      game_.start();
    }
    event();
    // Objects left for deletion go only at the outermost level, as the event loop does it.
    if (depth_ == 1) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    check();
    ++done_;
    modalAtStep_.pop_back();
    --depth_;
  }

  bool done() const { return done_ >= total_ || !failure_.empty(); }

  void event() {
    QWidget* window = inputWindow(gen_);
    if (!window) return;
    const int what = std::uniform_int_distribution<int>(0, 99)(gen_);
    if (what < 45) {
      QWidget* control = anyControl(window, gen_);
      QTest::mouseClick(control, Qt::LeftButton, {}, anyPoint(control, gen_));
    } else if (what < 60) {
      QWidget* control = anyControl(window, gen_);
      QTest::mouseMove(control, anyPoint(control, gen_));
    } else if (what < 68) {
      static const std::array<Qt::Key, 8> keys = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,    Qt::Key_Tab,
                                                  Qt::Key_A,      Qt::Key_1,     Qt::Key_Backspace, Qt::Key_Left};
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
      QTest::keyClick(target, keys[std::uniform_int_distribution<int>(0, 7)(gen_)]);
    } else {
      clock_.advance(std::uniform_int_distribution<int>(0, 1200)(gen_));
      tickTimers();
    }
  }

  void check() {
    for (QWidget* w : shownWindows()) {
      auto* match = dynamic_cast<MatchWindow*>(w);
      if (!match) continue;
      ++matchEvents;
      std::string why;
      if (!isConsistent(match->machine().state(), &why)) failure_ = "event " + std::to_string(done_) + ": " + why;
    }
  }

  Game& game_;
  FakeClock& clock_;
  std::mt19937& gen_;
  int& ended_;
  std::function<void()> quit_;
  int total_ = 0;
  int done_ = 0;
  int depth_ = 0;
  std::vector<QWidget*> modalAtStep_;  // the modal window when each running step began
  std::string failure_;
};

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }
  void cleanup() { closeAll(); }

  void randomInputKeepsTheGameWhole_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2") << 2u;
    QTest::newRow("seed 3") << 3u;
  }

  void randomInputKeepsTheGameWhole() {
    QFETCH(unsigned, seed);
    testing_support::TempDir dir;
    DataFolder folder(dir.path());
    QCOMPARE(QString::fromStdString(folder.ensureStartingFiles()), QString());
    std::mt19937 gen(seed);
    SystemRandom random(seed);
    FakeClock clock(1'000'000);
    RandomMessages messages(gen);
    Game game(folder, random, clock, messages);
    int ended = 0;
    game.onEnd = [&] { ++ended; };
    game.start();

    Monkey monkey(game, clock, gen, ended);
    QCOMPARE(QString::fromStdString(monkey.run(4000)), QString());
    QCOMPARE(QString::fromStdString(brokenDataFile(dir.path())), QString());
    // The road gets as far as the match now and then.
    QVERIFY2(monkey.matchEvents > 0, "no event reached a match");
    closeAll();
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
