// The match window over the match machine: its controls where the layout puts them, a top and
// a bottom half played by clicks and presses under a fake clock and a scripted die, the hover
// menu bar, the tooltips, the rollovers, a pitcher change and the hand-off.

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "common/data_folder.h"  // after the Qt headers
#include "common/roster.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "match/profiles.h"
#include "match/ui/match_window.h"
#include "play/pitcher_change.h"
#include "tests/support/match_folder.h"
#include "tests/support/play_doubles.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/screenshot.h"

using namespace dorimba;
using namespace dorimba::ui;
using Control = MatchWindow::Control;
using dorimba::testing::hover;

namespace {

// Each test's fake clock starts here, and the opening is timed from it: at kStartMs + 2000 the
// play-ball banner goes, at kStartMs + 3000 the batting panel comes up.
constexpr std::int64_t kStartMs = 1'000'000;  // on a whole second

// Stands in for the rest of the program at the end of a match. It keeps copies of the result
// sheets, so a test can still read them after the window has closed and deleted itself.
class Exits final : public MatchExits {
 public:
  std::vector<ResultSheet> results;
  int quits = 0;
  void showResult(const ResultSheet& result) override { results.push_back(result); }
  void quit() override { ++quits; }
};

// Notes which figures were asked for, in order, and opens nothing. Comparing the complete list
// therefore also proves that a click on a greyed item asked for nothing.
class Views final : public RecordsViews {
 public:
  QStringList calls;
  void showOfficialFigures(const MatchState&) override { calls << "official"; }
  void showPracticeFigures(const MatchState&) override { calls << "practice"; }
  void showFormationFigures(std::string_view, std::string_view) override { calls << "formation"; }
  void showPastSeasons() override { calls << "past"; }
};

// Does what the formation window does to the match: the player's reliever at `playerSlot`, the
// CP's first reliever after its starter.
class Changes final : public PitcherChangeOpener {
 public:
  // Not owned. openWindow() points it at the fixture's session before the window is built; both
  // methods below dereference it, and the CP's change can already come while the window loads.
  Session* session = nullptr;
  // The slot handed to applyPlayerPitcher(). For the player's side slot and roster number agree in
  // these tests: slot 3 puts characterRoster[3] on the panel.
  int playerSlot = 3;
  QStringList calls;
  // The window argument is noted as 1 or 0, so the entry "player 1" says both that the change was
  // opened once and that a parent window came with it.
  void openPlayerChange(MatchState& match, QWidget* window) override {
    calls << QString("player %1").arg(window != nullptr);
    choosePlayerReliever(match, *session);
    applyPlayerPitcher(match, *session, playerSlot);
  }
  // Takes the slot after the current one. The CP's people start at roster number 9, so a change
  // away from the starter shows number 10.
  void openCpChange(MatchState& match, QWidget*) override {
    calls << "cp";
    applyCpPitcher(match, *session, session->cpPitcherSlot + 1);
  }
};

// Roster numbers in this test run from 0 for the player's side and from 9 for the CP's, so rn(0)
// is the player's first name and rn(9) the CP's.
QString rn(int k) { return qs(characterRoster[k]); }
QString tq(std::string_view t) { return qs(t); }

// The place of a control in the window's client area.
QRect placeIn(const QWidget* window, const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The profile texts part their lines with carriage returns while the tip labels show line feeds,
// so the expected text is converted before the two are compared.
QString lines(std::string tip) {
  QString t = qs(tip);
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

}  // namespace

// Drives a real window by hand: a test moves the fake clock, calls a tick method, then looks at
// the widgets. Random draws are queued before the action that uses them, in the order they will be
// taken, and cleanup() fails a test that leaves one over.
class MatchWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::MatchFolder> dir;
  // One session is shared by the window, the pitcher changes and the checks, which is how a test
  // sees the formation mode that a click has set.
  Session session;
  ScriptedRandom random;
  ScriptedMessages messages;
  FakeClock clock{kStartMs};
  testing::FakeFaceSource faces;
  Changes changes;
  Views views;
  Exits exits;
  // A guarded pointer, because the window deletes itself once the result has been handed over. It
  // then turns null, which the last test waits for and which makes the delete in cleanup()
  // harmless.
  QPointer<MatchWindow> window;

  // A reference into the window's own machine: it needs a live window, and its values change with
  // the next tick. Copy out a time that must outlast a tick, as playPause() does.
  const MatchState& state() const { return window->machine().state(); }

  // The match files must already be in the folder, since load() reads them. With the default
  // league state a new match opens with its banner; with savedMatch the window opens straight at
  // the saved rest point, with no intro to tick through.
  void openWindow(GameMode mode, LeagueState league = LeagueState::betweenMatches) {
    session.practiceMode = mode;
    session.leagueState = league;
    changes.session = &session;
    // Made without a parent and deleted in cleanup(), unless it has deleted itself by then.
    window = new MatchWindow({session, dir->folder(), random, messages, clock, faces, changes, &views, exits, {}});
    QVERIFY(window->load());
    window->show();
    // Clicks, visibility checks and screenshots need a window that is really on the screen, so
    // wait for that before the test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }

  // A new match opened and run to its first rest point.
  void openAtFirstRest(GameMode mode) {
    // The files come first because openWindow() loads them. A single tick at 3 s is enough to
    // reach the panel; the banner's own step at 2 s need not be ticked separately.
    dir->writeNewMatchFiles(mode);
    openWindow(mode);
    clock.set(kStartMs + 3000);
    window->tickIntro();
    QVERIFY(state().battingPanelVisible);
  }

  // The point is in the control's own coordinates, near its top left corner, so it also falls
  // inside labels just 17 pixels high.
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
  // A press with no release. The die buttons answer to the press itself, which is what stops the
  // gauge.
  void press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }

  // The four ticks of a throw from now, 500 ms apart.
  void playThrow() {
    // The clock moves before each tick, so for a throw begun at t the ticks read t + 500, t +
    // 1000, t + 1500 and t + 2000.
    for (int i = 0; i < 4; ++i) {
      clock.advance(500);
      window->tickRoll();
    }
  }
  // The pause's ticks up to its 3-s step.
  void playPause() {
    // Copied before the loop, because a tick may begin a new step with a new start time. The times
    // are set from this stamp, not added to the current time: a step begun at 1,005,000 is ticked
    // at 1,006,000, 1,007,000 and 1,008,000, and the loop ends early once the pause timer is off.
    const std::int64_t stamp = state().stepStartTime;
    for (int i = 1; i <= 3 && state().timers.pause; ++i) {
      clock.set(stamp + 1000 * i);
      window->tickPause();
    }
  }
  // Compares the window's running timers with the flags in the match state. The order of the six
  // matters beyond this method: other checks read realTimers()[0] as the intro and [4] as the
  // gauge.
  void checkTimersFollowTheState() {
    const MatchTimers& t = state().timers;
    const std::array<bool, 6> wanted = {t.intro, t.roll, t.pause, t.sideChange, t.gauge, t.gameOver};
    QCOMPARE(window->realTimers(), wanted);
  }

  // One pitch of a top half by clicks: 積極的に, the CP's pitch, the gauge, die face 1, the swing.
  void topPitch(const QString& shotPrefix = {}) {
    // The three draws are taken at different moments: the first by the click on the strategy, the
    // second before the request pad opens, the third at the press on the die. A test that stops
    // after the click must queue just the first one.
    random.push(2, 0);  // the CP fields aggressively
    random.push(6, 0);  // the CP's pitch
    random.push(100, 0);  // the request is granted
    click(window->battingButton(1));
    QVERIFY(!window->control(Control::battingPanel)->isVisible());
    QCOMPARE(static_cast<QLabel*>(window->control(Control::banner))->text(), tq(text::pitcherThrew));
    checkTimersFollowTheState();
    playThrow();
    // Only the first pitch of a half is given a prefix, so the repeats leave no pictures.
    if (!shotPrefix.isEmpty()) testing::saveScreenshot(window, shotPrefix + "-cp-pitch");
    QVERIFY(window->face(false, 0)->isVisible());
    QCOMPARE(window->face(false, 0)->font().bold(), true);  // the rolled pitch stands out
    playPause();
    QVERIFY(window->control(Control::requestPad)->isVisible());
    QVERIFY(window->control(Control::gaugeBox)->isVisible());
    checkTimersFollowTheState();
    QVERIFY(window->realTimers()[4]);  // the gauge runs
    // The gauge starts at bar 6, so three ticks light bars 6, 7 and 8 and the press finds the
    // level at 9.
    for (int i = 0; i < 3; ++i) window->tickGauge();
    if (!shotPrefix.isEmpty()) testing::saveScreenshot(window, shotPrefix + "-request");
    press(window->dieButton(0));
    // The press does two things at once: it takes the pad away and stops the gauge timer. What
    // follows is the second throw of the pitch, the swing, with a pause of its own.
    QVERIFY(!window->control(Control::requestPad)->isVisible());
    QVERIFY(!window->realTimers()[4]);
    playThrow();
    playPause();
  }

  // One pitch of a bottom half: 積極的に, die face 1, the player's pitch, the CP's swing.
  void bottomPitch(const QString& shotPrefix = {}) {
    // Five draws for one pitch, queued in the order they are used. For the two wishes a low number
    // grants and a high one refuses: 0 lets the player's request through, 99 turns the CP batter's
    // down.
    random.push(100, 50);  // the CP batter swings aggressively
    random.push(100, 0);   // the player's request is granted
    random.push(100, 99);  // the CP batter's wish is not
    random.push(10, 0);
    random.push(6, 0);
    click(window->fieldingButton(0));
    QVERIFY(!window->control(Control::fieldingPanel)->isVisible());
    // Unlike in the top half, the pad opens directly on the strategy click, because here the
    // player throws first. No throw and pause come before the gauge.
    QVERIFY(window->control(Control::requestPad)->isVisible());
    QVERIFY(window->face(true, 0)->isVisible());
    checkTimersFollowTheState();
    window->tickGauge();
    if (!shotPrefix.isEmpty()) testing::saveScreenshot(window, shotPrefix + "-pitching-request");
    press(window->dieButton(0));
    // The banner tells of the pitch only after the press on the die; in the top half it already
    // does so after the click on the strategy.
    QCOMPARE(static_cast<QLabel*>(window->control(Control::banner))->text(), tq(text::pitcherThrew));
    // Two rounds of throw and pause: the player's pitch, then the CP's swing. After the second the
    // match is at the next rest point, at a change of sides or at its end.
    playThrow();
    playPause();
    playThrow();
    playPause();
  }

  // Must be called right after the third out, while the side-change timer runs. One tick 2 s after
  // the step began turns the sides over.
  void sideChange() {
    QVERIFY(state().timers.sideChange);
    checkTimersFollowTheState();
    clock.set(state().stepStartTime + 2000);
    window->tickSideChange();
  }

 private slots:
  // Runs once, before the first window is built, because the tests measure font sizes and the
  // drawn extent of words.
  void initTestCase() { installFontSubstitutions(); }

  // Runs before each test and each data row, so every row of a table gets a new folder and a new
  // window. The session and the random script are reset by assignment and keep their addresses, so
  // pointers to them stay good.
  void init() {
    dir = std::make_unique<testing::MatchFolder>();
    session = Session{};
    random = ScriptedRandom{};
    messages.clear();
    clock.set(kStartMs);
    // All six faces on a side are alike, so the result of a pitch does not hang on the face
    // rolled. With these faces each pitch is an out: three calls of topPitch() end a half.
    faces.pitcherFaces = testing::sixOf(text::straight);
    faces.batterFaces = testing::sixOf(text::infieldFly);
    changes.calls.clear();
    views.calls.clear();
    exits = Exits{};
  }

  void cleanup() {
    // Deleted before the check, since a failing QVERIFY2 returns at once and would leave the
    // window behind for the next test. It also has to go before init() replaces the folder it was
    // opened on.
    delete window;
    // A draw that was queued but not taken means the match took another path than the test
    // describes. It fails the test even when all its other checks passed, and the history is
    // printed with the failure.
    QVERIFY2(random.exhausted(), random.history().c_str());
  }

  // ---- The layout ----

  void places_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("place");  // an empty size: only the top left is fixed
    QTest::addColumn<QColor>("background");
    // A default QColor is invalid, and places() skips the background check for such a row.
    const QColor none;
    auto row = [](const char* name, Control c, QRect r, QColor bg) {
      QTest::newRow(name) << static_cast<int>(c) << r << bg;
    };
    // The strip is 577 wide in a window of 572, so its right end lies outside the client area. The
    // sizes here are the widgets' own, not what can be seen of them.
    row("menu strip", Control::menuStrip, {0, 0, 577, 17}, QColor(192, 192, 192));
    row("file header", Control::fileHeader, {0, 0, 57, 17}, none);
    row("records header", Control::recordsHeader, {72, 0, 33, 17}, none);
    row("help header", Control::helpHeader, {112, 0, 41, 17}, none);
    // Items are 17 high but stand 16 apart, so neighbours share one pixel line: this one covers
    // rows 16 to 32 and the next begins at 32.
    row("save item", Control::saveItem, {0, 16, 49, 17}, none);
    row("end item", Control::endItem, {0, 32, 49, 17}, none);
    row("official records item", Control::officialRecordsItem, {72, 16, 97, 17}, none);
    row("past seasons item", Control::pastSeasonsItem, {72, 32, 97, 17}, none);
    row("practice records item", Control::practiceRecordsItem, {72, 48, 97, 17}, none);
    row("read me item", Control::readMeItem, {112, 16, 153, 17}, none);
    row("top row name", Control::topRowName, {136, 24, 137, 17}, none);
    row("bottom row name", Control::bottomRowName, {136, 40, 137, 17}, none);
    row("top total", Control::topTotal, {424, 24, 25, 17}, none);
    row("bottom total", Control::bottomTotal, {424, 40, 25, 17}, none);
    row("player team name", Control::playerTeamName, {8, 72, 145, 17}, QColor(128, 255, 255));
    row("cp team name", Control::cpTeamName, {416, 72, 145, 17}, QColor(128, 255, 255));
    row("player role caption", Control::playerRoleCaption, {8, 104, 0, 0}, QColor(0, 0, 255));
    row("cp role caption", Control::cpRoleCaption, {416, 104, 0, 0}, QColor(0, 0, 255));
    row("player panel", Control::playerPanel, {8, 128, 153, 217}, QColor(255, 255, 128));
    row("cp panel", Control::cpPanel, {416, 128, 153, 217}, QColor(255, 255, 128));
    row("player portrait", Control::playerPortrait, {16, 144, 45, 45}, none);
    row("cp portrait", Control::cpPortrait, {424, 144, 45, 45}, none);
    row("inning caption", Control::inningCaption, {256, 168, 57, 17}, QColor(255, 255, 0));
    row("banner", Control::banner, {168, 72, 0, 0}, QColor(0, 0, 0));
    row("roll box", Control::rollBox, {168, 104, 241, 137}, QColor(255, 255, 255));
    row("rolled die", Control::rolledDie, {367, 200, 32, 32}, none);
    row("gauge box", Control::gaugeBox, {240, 240, 95, 113}, QColor(0, 0, 0));
    // The batting and the fielding panel have the same place, and the request pad lies within it.
    // Which one can be seen depends on the half and on the step of the pitch.
    row("batting panel", Control::battingPanel, {96, 352, 385, 65}, QColor(0, 0, 0));
    row("fielding panel", Control::fieldingPanel, {96, 352, 385, 65}, QColor(0, 0, 0));
    row("request pad", Control::requestPad, {160, 352, 249, 65}, QColor(0, 0, 0));
    row("play ball banner", Control::playBallBanner, {80, 72, 433, 57}, none);
  }

  void places() {
    QFETCH(int, which);
    QFETCH(QRect, place);
    QFETCH(QColor, background);
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    QCOMPARE(window->size(), QSize(572, 425));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, so the fixed
    // places below hold for as long as it is open.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->windowTitle(), QString("Dorimba"));
    QWidget* w = window->control(static_cast<Control>(which));
    QVERIFY(w);
    // This works for hidden controls too, such as the menu items: the mapping follows the chain of
    // parents and does not ask whether anything is shown.
    const QRect at = placeIn(window, w);
    QCOMPARE(at.topLeft(), place.topLeft());
    if (!place.size().isEmpty()) QCOMPARE(at.size(), place.size());
    if (background.isValid()) QCOMPARE(w->palette().color(QPalette::Window), background);
  }

  void placesOfTheArrays() {
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    for (int i = 0; i < 9; ++i) {
      // The inning cells also overlap by one pixel: the first covers columns 272 to 288 and the
      // second starts at 288. The ninth starts at 272 + 16 × 8 = 400 and ends before the total at
      // 424.
      QCOMPARE(placeIn(window, window->boardCell(cell::topInning1 + i)), QRect(272 + 16 * i, 24, 17, 17));
      QCOMPARE(placeIn(window, window->boardCell(cell::bottomInning1 + i)), QRect(272 + 16 * i, 40, 17, 17));
      QCOMPARE(window->boardCell(cell::topInning1 + i)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    // Base 0 is on the right, base 1 at the top and base 2 on the left, the way a runner goes
    // round.
    const std::array<QPoint, 3> bases = {QPoint(344, 168), QPoint(264, 112), QPoint(184, 168)};
    for (int b = 0; b < 3; ++b) QCOMPARE(placeIn(window, window->runnerPicture(b)), QRect(bases[b], QSize(45, 45)));
    // Three rows of two, three and two lamps. The last row, lamps 5 and 6, counts the outs.
    const std::array<QPoint, 7> lamps = {QPoint(272, 192), QPoint(288, 192), QPoint(272, 208), QPoint(288, 208),
                                         QPoint(304, 208), QPoint(272, 224), QPoint(288, 224)};
    for (int k = 0; k < 7; ++k) QCOMPARE(placeIn(window, window->lampLabel(k)), QRect(lamps[k], QSize(13, 12)));
    // Bar 0 is the lowest. It starts at 240 + 32 + 72 = 344 and ends level with the bottom of the
    // gauge box, at 353; bar 9 starts at 272. A rising level therefore climbs up the window.
    for (int k = 0; k < 10; ++k)
      QCOMPARE(placeIn(window, window->gaugeBar(k)), QRect(240 + 32, 240 + 32 + 8 * (9 - k), 33, 9));
    for (int k = 0; k < 6; ++k) {
      // For the panel parts the first argument picks the side: true is the player's panel on the
      // left, false the CP's on the right.
      QCOMPARE(placeIn(window, window->faceIcon(true, k)), QRect(16, 200 + 24 * k, 17, 17));
      QCOMPARE(placeIn(window, window->face(false, k)), QRect(448, 200 + 24 * k, 113, 17));
      QCOMPARE(placeIn(window, window->dieButton(k)), QRect(168 + 40 * k, 360, 32, 32));
    }
    for (int r = 0; r < 3; ++r) {
      QCOMPARE(placeIn(window, window->figureCaption(true, r)), QRect(64, 144 + 16 * r, 57, 17));
      QCOMPARE(placeIn(window, window->figure(false, r)), QRect(528, 144 + 16 * r, 33, 17));
    }
    // The batting buttons are not numbered from left to right: number 1, the aggressive one,
    // stands leftmost at 120 and number 0 next to it at 208. The fielding buttons below do run
    // from left to right, and there the aggressive one is number 0.
    const std::array<QRect, 4> batting = {QRect(208, 360, 73, 27), QRect(120, 360, 73, 27), QRect(296, 360, 73, 27),
                                          QRect(384, 360, 73, 27)};
    const std::array<QRect, 4> fielding = {QRect(112, 360, 73, 27), QRect(200, 360, 79, 27), QRect(296, 360, 78, 27),
                                           QRect(392, 360, 73, 27)};
    for (int k = 0; k < 4; ++k) {
      QCOMPARE(placeIn(window, window->battingButton(k)), batting[k]);
      QCOMPARE(placeIn(window, window->fieldingButton(k)), fielding[k]);
    }
    QCOMPARE(placeIn(window, window->strategyCaption(true)).topLeft(), QPoint(216, 392));
    QCOMPARE(window->strategyCaption(true)->text(), tq(text::strategyPanelCaption));
    // Fonts in pixels at 96 dots per inch.
    QCOMPARE(window->font().pixelSize(), pointsToPixels(9.75));
    // A point is 1/72 inch, so at 96 dots 20.25 points make 27 pixels. In the same way 9.75 make
    // 13, 12 make 16 and 48 make 64, all whole numbers.
    QCOMPARE(window->control(Control::banner)->font().pixelSize(), pointsToPixels(20.25));
    QVERIFY(window->control(Control::banner)->font().italic());
    QCOMPARE(window->panelCaption(true)->font().pixelSize(), pointsToPixels(12));
    QVERIFY(window->panelCaption(true)->font().bold());
    QCOMPARE(window->panelCaption(true)->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    QCOMPARE(window->control(Control::playBallBanner)->font().pixelSize(), pointsToPixels(48));
  }

  void theBoardCellsStandOnTheWindowColourWithTheirBorder() {
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    QList<int> cells = {cell::topRowName, cell::bottomRowName, cell::topTotal, cell::bottomTotal};
    for (int i = 0; i < 9; ++i) cells << cell::topInning1 + i << cell::bottomInning1 + i;
    // The whole window is grabbed, not the single label, so that the picture includes whatever
    // lies behind or over a cell.
    const QImage shot = window->grab().toImage();
    for (int k : cells) {
      QLabel* l = window->boardCell(k);
      const QRect at = placeIn(window, l);
      const QString where = QString("cell %1").arg(k);
      QVERIFY2(l->autoFillBackground(), qPrintable(where));
      QCOMPARE(l->palette().color(QPalette::Window), systemWindowBackground());
      QCOMPARE(l->frameShape(), QFrame::Panel);
      QVERIFY(l->lineWidth() >= 1);
      // Only the inning cells are red, and only at the start of a match; names and totals use the
      // system's text colour.
      const bool inning = k != cell::topRowName && k != cell::bottomRowName && k != cell::topTotal &&
                          k != cell::bottomTotal;
      QCOMPARE(l->palette().color(QPalette::WindowText), inning ? QColor(255, 0, 0) : systemWindowText());
      // As drawn: the cell's inside in the window colour, its left edge a border line.
      QMap<QRgb, int> inside;
      // QRect's bottom and right are the last pixels inside, so with these limits the border is
      // left out on all four sides: a cell of 17 by 17 is counted over 15 by 15.
      for (int y = at.top() + 1; y < at.bottom(); ++y)
        for (int x = at.left() + 1; x < at.right(); ++x) ++inside[shot.pixel(x, y)];
      // The most frequent colour is taken as the background, so the few pixels of a name or a
      // digit do not decide the check.
      QRgb most = 0;
      for (auto it = inside.begin(); it != inside.end(); ++it)
        if (it.value() > inside.value(most)) most = it.key();
      QVERIFY2(QColor(most) == systemWindowBackground(), qPrintable(where + " inside " + QColor(most).name()));
      const QColor edge(shot.pixel(at.left(), at.center().y()));
      // The sample is taken halfway down the left edge, away from the corners, and has to differ
      // from the inside colour for the border to count as drawn.
      QVERIFY2(edge != systemWindowBackground() && edge != QColor(0, 128, 0), qPrintable(where + " edge " + edge.name()));
    }
  }

  // The opening banner keeps its box; its words show whole and in the middle of it.
  void theOpeningBannerShowsItsWordsWholeInItsBox() {
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    QLabel* banner = static_cast<QLabel*>(window->control(Control::playBallBanner));
    QVERIFY(banner->isVisible());
    QCOMPARE(placeIn(window, banner), QRect(80, 72, 433, 57));
    QCOMPARE(banner->text(), tq(text::playBall));
    // The label is drawn on a transparent image without its background, so any pixel with some
    // alpha belongs to the words.
    QImage ink(banner->size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    banner->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);  // the words alone
    // The limits start out crossed. If nothing is drawn, right stays at -1 and left at the full
    // width, and the first check below fails with those numbers.
    int left = ink.width(), right = -1, top = ink.height(), bottom = -1;
    for (int y = 0; y < ink.height(); ++y)
      for (int x = 0; x < ink.width(); ++x)
        if (qAlpha(ink.pixel(x, y)) > 0) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    const QString bounds = QString("ink %1..%2 x %3..%4").arg(left).arg(right).arg(top).arg(bottom);
    QVERIFY2(right > left, qPrintable(bounds));
    // At least one clear line must remain at each edge, because ink on the outermost line could be
    // the remains of a letter that was cut.
    QVERIFY2(top > 0 && bottom < ink.height() - 1, qPrintable("cut at the top or bottom: " + bounds));
    QVERIFY2(left > 0 && right < ink.width() - 1, qPrintable("cut at a side: " + bounds));
    // Compares the left margin with the right one. In a box 433 wide, ink from column 10 to 420
    // leaves 10 and 12, a difference of 2, which passes.
    QVERIFY2(std::abs(left - (ink.width() - 1 - right)) <= 3, qPrintable("not centred across: " + bounds));
    QVERIFY2(std::abs(top - (ink.height() - 1 - bottom)) <= 3, qPrintable("not centred up and down: " + bounds));
    testing::saveScreenshot(window, "match-00-opening-banner");
  }

  // ---- Play by clicks ----

  void aTopAndABottomHalfByClicks() {
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    QVERIFY(window->control(Control::playBallBanner)->isVisible());
    QCOMPARE(window->boardCell(cell::topRowName)->text(), tq(text::practicePlayerTeam));
    QCOMPARE(window->panelCaption(true)->text(), rn(0));
    QCOMPARE(window->panelCaption(false)->text(), rn(9));
    QCOMPARE(window->boardCell(cell::inningCaption)->text(), tq(text::inningCaption(1)));
    testing::saveScreenshot(window, "match-01-play-ball");
    // The opening is taken in its two steps here: after 2 s the banner is gone but there is no
    // panel yet, and the panel follows at 3 s.
    clock.set(kStartMs + 2000);
    window->tickIntro();
    QVERIFY(!window->control(Control::playBallBanner)->isVisible());
    QVERIFY(!window->control(Control::battingPanel)->isVisible());
    clock.set(kStartMs + 3000);
    window->tickIntro();
    QVERIFY(window->control(Control::battingPanel)->isVisible());
    checkTimersFollowTheState();
    QVERIFY(!window->realTimers()[0]);
    testing::saveScreenshot(window, "match-02-first-rest");

    topPitch("match-03");
    QVERIFY(window->control(Control::battingPanel)->isVisible());
    QCOMPARE(window->panelCaption(true)->text(), rn(1));  // the next batter
    // The number passed for the batting place counts from 0, so 1 is the second batter.
    QCOMPARE(window->boardCell(cell::playerRoleCaption)->text(), tq(text::roleCaption(1)));
    QVERIFY(window->lampLabel(5)->isVisible());  // one out
    QVERIFY(!window->lampLabel(6)->isVisible());
    testing::saveScreenshot(window, "match-04-one-out");
    topPitch();
    topPitch();
    QCOMPARE(static_cast<QLabel*>(window->control(Control::banner))->text(), tq(text::threeOutsChange));
    testing::saveScreenshot(window, "match-05-three-outs");

    sideChange();
    QVERIFY(window->control(Control::fieldingPanel)->isVisible());
    QCOMPARE(placeIn(window, window->control(Control::fieldingPanel)).topLeft(), QPoint(96, 352));
    // Half innings are counted from 1: 1 is the top of the first, 2 its bottom and 3 the top of
    // the second.
    QCOMPARE(window->boardCell(cell::inningCaption)->text(), tq(text::inningCaption(2)));
    QCOMPARE(window->boardCell(cell::playerRoleCaption)->text(), tq(text::pitcherRole));
    // Roster number 0 is both the player's first batter and the pitcher, so the same name returns
    // to the panel with another role.
    QCOMPARE(window->panelCaption(true)->text(), rn(0));  // the player's pitcher
    QCOMPARE(window->panelCaption(false)->text(), rn(9));  // the CP's first batter
    // The batting figures go with the side at bat: hidden now for the player, shown for the CP.
    QVERIFY(!window->figure(true, 0)->isVisible());
    QVERIFY(window->figure(false, 0)->isVisible());
    QCOMPARE(window->conditionLabel(true)->text(), tq(text::conditionFresh));
    // An inning's cell has turned from red to black by the time the other side comes to bat, and
    // the new half already shows its 0 before the first pitch.
    QCOMPARE(window->boardCell(cell::topInning1)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    QCOMPARE(window->boardCell(cell::bottomInning1)->text(), QString("0"));
    for (int k = 0; k < 7; ++k) QVERIFY(!window->lampLabel(k)->isVisible());
    testing::saveScreenshot(window, "match-06-fielding-rest");

    bottomPitch("match-07");
    QVERIFY(window->control(Control::fieldingPanel)->isVisible());
    QCOMPARE(window->panelCaption(false)->text(), rn(10));
    bottomPitch();
    bottomPitch();
    sideChange();
    playPause();  // into a top half the pause's first tick is already the rest step
    QVERIFY(window->control(Control::battingPanel)->isVisible());
    QCOMPARE(window->boardCell(cell::inningCaption)->text(), tq(text::inningCaption(3)));
    QCOMPARE(window->boardCell(cell::topInning1 + 1)->text(), QString("0"));
    // The batting order goes on from where it stopped: batters 0, 1 and 2 were out in the first
    // inning, so number 3 is up.
    QCOMPARE(window->panelCaption(true)->text(), rn(3));
    checkTimersFollowTheState();
    testing::saveScreenshot(window, "match-08-second-inning");
  }

  void theGaugeStepsOneBarPerTickAndFreezesAtThePress() {
    dir->writeNewMatchFiles(GameMode::practice);
    openWindow(GameMode::practice);
    QCOMPARE(MatchWindow::kGaugeStepMs, 20);
    QCOMPARE(window->realTimers()[4], false);
    clock.set(kStartMs + 3000);
    window->tickIntro();
    // The request's draw is queued further down, just before the press, as it is not taken until
    // then.
    random.push(2, 0);
    random.push(6, 0);
    click(window->battingButton(0));
    playThrow();
    playPause();
    // Every run starts from bar 6, where the faces' loop left the level.
    window->tickGauge();
    QVERIFY(window->gaugeBar(6)->isVisible());
    QVERIFY(!window->gaugeBar(5)->isVisible());
    window->tickGauge();
    window->tickGauge();
    window->tickGauge();  // bar 9 lit: all ten go dark, the level wraps to 0
    // Lighting the last bar ends the round within the same tick, so a full gauge is never seen:
    // after the fourth tick, which began at bar 9, all ten are dark.
    for (int k = 0; k < 10; ++k) QVERIFY(!window->gaugeBar(k)->isVisible());
    window->tickGauge();
    window->tickGauge();
    QVERIFY(window->gaugeBar(1)->isVisible());
    random.push(100, 0);
    press(window->dieButton(3));
    // The level is one more than the number of the last bar lit: after the wrap two ticks light
    // bars 0 and 1, which gives 2.
    QCOMPARE(state().gaugeLevel, 2);
    QCOMPARE(state().requestedFace, 3);
    window->tickGauge();  // the gauge stands still once pressed
    QCOMPARE(state().gaugeLevel, 2);
    QVERIFY(window->control(Control::gaugeBox)->isVisible());
    playThrow();
    QVERIFY(window->control(Control::rolledDie)->isVisible());
    // The request was granted, so the face asked for, number 3, is the one that stands out in blue
    // on the player's panel.
    QCOMPARE(window->face(true, 3)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    testing::saveScreenshot(window, "match-09-swing");
    playPause();
  }

  void aRefusedClickLeavesTheRestPoint() {
    openAtFirstRest(GameMode::official);
    QVERIFY(window->control(Control::saveItem)->isEnabled());
    click(window->battingButton(3));  // 盗 塁 with nobody on base
    QCOMPARE(messages.notices().back(), std::string(text::noRunners));
    QVERIFY(window->control(Control::battingPanel)->isVisible());
    // An accepted click disables saving until the next rest point. That the item is still enabled
    // shows the refused one did not start a pitch.
    QVERIFY(window->control(Control::saveItem)->isEnabled());
  }

  void thePitcherChangeButtonOpensTheChangeAndKeepsTheRest() {
    openAtFirstRest(GameMode::practice);
    topPitch();
    topPitch();
    topPitch();
    sideChange();
    changes.playerSlot = 3;
    click(window->fieldingButton(3));
    QCOMPARE(changes.calls, QStringList{"player 1"});
    QCOMPARE(session.formationMode, FormationMode::playerPitcherChange);
    QVERIFY(window->control(Control::fieldingPanel)->isVisible());
    QCOMPARE(window->panelCaption(true)->text(), rn(3));
    // Copies of a pixmap share one cache key, so equal keys show that the label holds the very
    // picture portrait() gives out, without comparing pixels.
    QCOMPARE(static_cast<QLabel*>(window->control(Control::playerPortrait))->pixmap().cacheKey(),
             portrait(3).cacheKey());
    checkTimersFollowTheState();
  }

  void anExhaustedCpPitcherIsChangedThroughTheFormationSide() {
    // The new match's files are written first and three of them are then replaced, so the order
    // counts: the other way round the saved position would be lost.
    dir->writeNewMatchFiles(GameMode::official);
    dir->putText("ten.dzm", "\"0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\","
                            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
    dir->putText("sonohoka.dzm", "\"1\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"１番\",\"ピッチャー\",\"まさお\","
                                 "\"ジョージ\",\"１回の表\",\"0\",\"999\",\"0\",\"0\"\r\n");
    dir->putText("rui.dzm", "\"0\",\"0\",\"0\",\"\",\"\",\"\"\r\n");
    openWindow(GameMode::official, LeagueState::savedMatch);
    // Neither a click nor a tick has happened yet: the change is made while the saved match is
    // being opened, and the batting panel is ready afterwards.
    QCOMPARE(changes.calls, QStringList{"cp"});
    QCOMPARE(window->panelCaption(false)->text(), rn(10));
    QCOMPARE(window->conditionLabel(false)->text(), tq(text::conditionFresh));
    QCOMPARE(static_cast<QLabel*>(window->control(Control::cpPortrait))->pixmap().cacheKey(), portrait(10).cacheKey());
    QVERIFY(window->control(Control::battingPanel)->isVisible());
  }

  // ---- The hover menu bar ----

  void theMenusOpenOnHoverAndCloseOnTheBareParts() {
    openAtFirstRest(GameMode::official);
    auto* file = static_cast<QLabel*>(window->control(Control::fileHeader));
    auto* records = static_cast<QLabel*>(window->control(Control::recordsHeader));
    auto* help = static_cast<QLabel*>(window->control(Control::helpHeader));
    auto* save = static_cast<QLabel*>(window->control(Control::saveItem));
    auto* end = static_cast<QLabel*>(window->control(Control::endItem));
    auto* official = static_cast<QLabel*>(window->control(Control::officialRecordsItem));
    auto* past = static_cast<QLabel*>(window->control(Control::pastSeasonsItem));
    auto* practice = static_cast<QLabel*>(window->control(Control::practiceRecordsItem));
    auto* readMe = static_cast<QLabel*>(window->control(Control::readMeItem));
    QCOMPARE(save->text(), tq(text::matchSaveItem));
    QCOMPARE(end->text(), tq(text::matchEndItem));
    QCOMPARE(readMe->text(), tq(text::matchReadMeItem));
    for (QLabel* i : {save, end, official, past, practice, readMe}) QVERIFY(!i->isVisible());

    hover(file);
    QVERIFY(save->isVisible() && end->isVisible());
    QVERIFY(MatchWindow::isHighlighted(file));
    hover(save);
    QVERIFY(MatchWindow::isHighlighted(save));
    hover(end);
    QVERIFY(MatchWindow::isHighlighted(end));
    QVERIFY(!MatchWindow::isHighlighted(save));
    QCOMPARE(end->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    testing::saveScreenshot(window, "match-10-file-menu");

    // Straight onto 成績: its items, no File item, and the highlight moves.
    hover(records);
    // All three items open, although one of them is disabled in this mode: hovering shows the menu
    // whole.
    QVERIFY(official->isVisible() && past->isVisible() && practice->isVisible());
    QVERIFY(!save->isVisible() && !end->isVisible());
    QVERIFY(!MatchWindow::isHighlighted(file));
    QVERIFY(MatchWindow::isHighlighted(records));
    hover(past);
    QVERIFY(MatchWindow::isHighlighted(past));
    hover(help);
    QVERIFY(readMe->isVisible() && !past->isVisible());

    // Each closing place: the bare strip, a board cell, the bare window.
    hover(window->control(Control::menuStrip), QPoint(60, 5));
    // Column 60 lies between the File header, which ends at 56, and the records header, which
    // starts at 72, so the pointer really was on the bare strip.
    QVERIFY(!readMe->isVisible());
    QVERIFY(!MatchWindow::isHighlighted(help));
    hover(file);
    hover(window->boardCell(cell::inningCaption));
    QVERIFY(!save->isVisible());
    hover(records);
    hover(window, QPoint(200, 300));
    QVERIFY(!past->isVisible());
    // The panels and the strategy panel neither open nor close a menu.
    hover(records);
    hover(window->control(Control::playerPanel), QPoint(100, 200));
    hover(window->control(Control::battingPanel), QPoint(2, 60));
    QVERIFY(past->isVisible());

    // A header's click opens nothing of its own; a reopened menu shows its items normal.
    hover(past);
    // The menu is closed while an item is still highlighted. Opening it again must not bring the
    // old highlight back, which the last check looks for.
    hover(window, QPoint(200, 300));
    click(records);
    QVERIFY(!past->isVisible());
    hover(records);
    QVERIFY(!MatchWindow::isHighlighted(past));
  }

  void whatEachModeEnables_data() {
    QTest::addColumn<bool>("practice");
    QTest::newRow("practice") << true;
    QTest::newRow("official") << false;
  }

  void whatEachModeEnables() {
    QFETCH(bool, practice);
    openAtFirstRest(practice ? GameMode::practice : GameMode::official);
    QCOMPARE(window->control(Control::saveItem)->isEnabled(), !practice);
    QCOMPARE(window->control(Control::officialRecordsItem)->isEnabled(), !practice);
    QCOMPARE(window->control(Control::practiceRecordsItem)->isEnabled(), practice);
    QVERIFY(window->control(Control::pastSeasonsItem)->isEnabled());
    QVERIFY(window->control(Control::endItem)->isEnabled());
    // A disabled item shows greyed and takes no click.
    hover(window->control(Control::recordsHeader));
    auto* greyed = static_cast<QLabel*>(window->control(practice ? Control::officialRecordsItem
                                                                  : Control::practiceRecordsItem));
    QVERIFY(greyed->palette().color(QPalette::Disabled, QPalette::WindowText) != QColor(0, 0, 0));
    // Both messages are expected, one for each part of the click. QtTest fails the test if an
    // announced message does not appear, so these lines also prove that the greyed item let the
    // click pass.
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MousePress\" not accepted by receiving widget");
    QTest::ignoreMessage(QtWarningMsg, "Mouse event \"MouseRelease\" not accepted by receiving widget");
    click(greyed);
    QVERIFY(views.calls.isEmpty());
    click(window->control(practice ? Control::practiceRecordsItem : Control::officialRecordsItem));
    click(window->control(Control::pastSeasonsItem));
    // The list holds two entries for three clicks: the one on the greyed item left nothing.
    QCOMPARE(views.calls, (QStringList{practice ? "practice" : "official", "past"}));
    QVERIFY(window->control(Control::pastSeasonsItem)->isVisible());  // the menu stays open
    // An accepted click takes the save away until the next rest point.
    random.push(2, 0);
    click(window->battingButton(0));
    QVERIFY(!window->control(Control::saveItem)->isEnabled());
  }

  void saveAndEndItems() {
    openAtFirstRest(GameMode::official);
    hover(window->control(Control::fileHeader));
    click(window->control(Control::saveItem));
    QCOMPARE(messages.notices().back(), std::string(text::saved));
    // Read back from the folder, so it shows that the save reached the file and not only the
    // session.
    QCOMPARE(dir->folder().read<LeagueStateRecord>(file::leagueState)->state, 2L);
    QVERIFY(window->control(Control::saveItem)->isVisible());
    QCOMPARE(exits.quits, 0);
    // One draw is enough, because the pitch is left standing after the click. The end item must
    // work there too, at a point where saving is not possible.
    random.push(2, 0);
    click(window->battingButton(0));  // in the middle of a pitch
    click(window->control(Control::endItem));
    QCOMPARE(exits.quits, 1);
  }

  // The application's quit closes every window first and gives up if one refuses: the match
  // window always lets itself be closed, and its close box ends the program.
  void theCloseBoxEndsTheProgram() {
    openAtFirstRest(GameMode::practice);
    // close() returns false when a window refuses the close event, so the result itself is part of
    // the check.
    QVERIFY(window->close());
    QCOMPARE(exits.quits, 1);
  }

  // ---- Tooltips ----

  void thePortraitTipsShowTheProfileOfTheHalf() {
    openAtFirstRest(GameMode::practice);
    auto* tip0 = static_cast<QLabel*>(window->control(Control::profileTip0));
    auto* tip1 = static_cast<QLabel*>(window->control(Control::profileTip1));
    hover(window->control(Control::playerPortrait));
    QVERIFY(tip0->isVisible());
    QCOMPARE(tip0->text(), lines(battingProfile(characterRoster[0])));
    QCOMPARE(tip0->pos(), QPoint(8, 69));
    // Six breaks make seven lines; the count would be 0 if the carriage returns had been left in.
    QCOMPARE(tip0->text().count('\n'), 6);
    hover(window->control(Control::cpPortrait));
    QCOMPARE(tip1->text(), lines(pitchingProfile(characterRoster[9])));
    testing::saveScreenshot(window, "match-11-tips");
    // Onto the figures: still shown; the panel's own surface hides it.
    hover(window->figure(true, 0));
    QVERIFY(tip0->isVisible());
    hover(window->control(Control::playerPanel), QPoint(140, 200));
    QVERIFY(!tip0->isVisible());
    // Each panel hides its own tip only, so the CP's stays up while the pointer is on the player's
    // side. The bare window, further down, hides it.
    QVERIFY(tip1->isVisible());
    // A new batter does not change a shown tip.
    topPitch();
    QCOMPARE(tip1->text(), lines(pitchingProfile(characterRoster[9])));
    hover(window, QPoint(200, 300));
    QVERIFY(!tip1->isVisible());
    // Through the change of sides the roles turn over.
    topPitch();
    topPitch();
    sideChange();
    hover(window->control(Control::playerPortrait));
    // The profile follows the role, not the person: number 0 had the batting text in the top half
    // and has the pitching text now.
    QCOMPARE(tip0->text(), lines(pitchingProfile(characterRoster[0])));
    hover(window->control(Control::cpPortrait));
    QCOMPARE(tip1->text(), lines(battingProfile(characterRoster[9])));
  }

  void theRunnerTipShowsTheLegs() {
    dir->writeNewMatchFiles(GameMode::official);
    dir->putText("ten.dzm", "\"0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\","
                            "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n");
    dir->putText("sonohoka.dzm", "\"1\",\"0\",\"0\",\"0\",\"0\",\"1\",\"0\",\"２番\",\"ピッチャー\",\"ゆうき\","
                                 "\"ジョージ\",\"１回の表\",\"0\",\"0\",\"0\",\"0\"\r\n");
    dir->putText("rui.dzm", "\"1\",\"0\",\"0\",\"\",\"\",\"カッペ\"\r\n");
    openWindow(GameMode::official, LeagueState::savedMatch);
    QVERIFY(window->control(Control::battingPanel)->isVisible());  // a restore opens at its rest point
    QCOMPARE(window->runnerPicture(0)->pixmap().cacheKey(), portrait(6).cacheKey());
    auto* tip = static_cast<QLabel*>(window->control(Control::runnerTip));
    hover(window->runnerPicture(0));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), tq(text::runnerTipFast));
    // The tip stands 10 to the left of the runner's picture and 55 below its top: 344 - 10 = 334
    // and 168 + 55 = 223. For base 1 at (264, 112) the same steps give (254, 167).
    QCOMPARE(tip->pos(), QPoint(334, 223));
    testing::saveScreenshot(window, "match-12-runner-tip");
    hover(window->runnerPicture(1));  // straight onto another face: nothing moves
    QCOMPARE(tip->pos(), QPoint(334, 223));
    // The pointer has to leave the pictures before another base can show its tip, as a move from
    // face to face keeps the old one. An empty base has a text too.
    hover(window, QPoint(200, 300));
    QVERIFY(!tip->isVisible());
    hover(window->runnerPicture(1));
    QCOMPARE(tip->text(), tq(text::runnerTipNone));
    QCOMPARE(tip->pos(), QPoint(254, 167));
  }

  // ---- Rollovers ----

  void theStrategyButtonsLightUnderThePointer() {
    openAtFirstRest(GameMode::practice);
    HotLabel* careful = window->battingButton(0);
    HotLabel* aggressive = window->battingButton(1);
    hover(careful);
    QVERIFY(window->isLit(careful));
    // A second move over the same button must leave it lit and not switch it back.
    hover(careful);
    QVERIFY(window->isLit(careful));
    hover(aggressive);  // onto the neighbour: it lights, the first goes back
    QVERIFY(window->isLit(aggressive));
    QVERIFY(!window->isLit(careful));
    QCOMPARE(aggressive->pixmap().cacheKey(), strategyButton(StrategyPicture::aggressive, true).cacheKey());
    testing::saveScreenshot(window, "match-13-rollover");
    // The point (2, 60) is a bare corner of the panel: the leftmost button starts 24 pixels in.
    // Reaching the panel or its caption puts a lit button back to normal.
    hover(window->control(Control::battingPanel), QPoint(2, 60));
    QVERIFY(!window->isLit(aggressive));
    hover(window->battingButton(2));
    hover(window->strategyCaption(true));
    QVERIFY(!window->isLit(window->battingButton(2)));
    // Straight out of the panel: the window does not restore it.
    hover(window->battingButton(3));
    hover(window, QPoint(200, 300));
    // Only the panel and its parts restore a button, so one left straight for the window stays lit
    // until the next accepted click clears all four.
    QVERIFY(window->isLit(window->battingButton(3)));
    // An accepted click leaves the panel with every button normal for next time.
    random.push(2, 0);
    random.push(6, 0);
    random.push(100, 0);
    hover(window->battingButton(1));
    click(window->battingButton(1));
    for (int k = 0; k < 4; ++k) QVERIFY(!window->isLit(window->battingButton(k)));
    playThrow();
    playPause();
    press(window->dieButton(0));
    playThrow();
    playPause();
    QVERIFY(window->control(Control::battingPanel)->isVisible());
    for (int k = 0; k < 4; ++k) QVERIFY(!window->isLit(window->battingButton(k)));
  }

  void theFieldingAggressiveButtonLooksLikeTheBattingOne() {
    openAtFirstRest(GameMode::practice);
    // Three outs are needed to reach the fielding panel, since a new match starts with the player
    // at bat.
    topPitch();
    topPitch();
    topPitch();
    sideChange();
    hover(window->fieldingButton(0));
    QCOMPARE(window->fieldingButton(0)->pixmap().cacheKey(),
             strategyButton(StrategyPicture::aggressive, true).cacheKey());
    hover(window->fieldingButton(3));
    QVERIFY(window->isLit(window->fieldingButton(3)));
    QVERIFY(!window->isLit(window->fieldingButton(0)));
    hover(window->control(Control::fieldingPanel), QPoint(2, 60));
    QVERIFY(!window->isLit(window->fieldingButton(3)));
  }

  // ---- The end ----

  void theLastOutHandsTheResultOver() {
    dir->writeNewMatchFiles(GameMode::official);
    // Ten fields to a side, nine innings and a total. The first row ends in 1 and 1 and the second
    // is all 0, so the player's side leads and one more out is enough for the win.
    dir->putText("ten.dzm", "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"1\",\"1\","
                            "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n");
    // The leading 18 is the bottom of the ninth, 2 × 9 in the count of half innings. The match
    // stands so near its end that a single pitch finishes it.
    dir->putText("sonohoka.dzm", "\"18\",\"0\",\"2\",\"0\",\"0\",\"0\",\"4\",\"ピッチャー\",\"５番\",\"まさお\","
                                 "\"ガリベン\",\"９回の裏\",\"0\",\"0\",\"0\",\"0\"\r\n");
    dir->putText("rui.dzm", "\"0\",\"0\",\"0\",\"\",\"\",\"\"\r\n");
    openWindow(GameMode::official, LeagueState::savedMatch);
    QVERIFY(window->control(Control::fieldingPanel)->isVisible());
    bottomPitch();
    QVERIFY(state().timers.gameOver);
    QVERIFY(!window->control(Control::fieldingPanel)->isVisible());
    // Copied because both times below count from the same moment, the start of the game-over step:
    // the banner at 2 s and the hand-off at 4 s.
    const std::int64_t stamp = state().stepStartTime;
    clock.set(stamp + 2000);
    window->tickGameOver();
    QVERIFY(window->control(Control::endBanner)->isVisible());
    QCOMPARE(placeIn(window, window->control(Control::endBanner)).topLeft(), QPoint(104, 48));
    QCOMPARE(static_cast<QLabel*>(window->control(Control::endBanner))->text(), tq(text::gameOverBanner));
    testing::saveScreenshot(window, "match-14-game-over");
    // The result must not go out together with the banner; the player gets 2 s to read it first.
    QVERIFY(exits.results.empty());
    clock.set(stamp + 4000);
    window->tickGameOver();
    QCOMPARE(exits.results.size(), std::size_t{1});
    QCOMPARE(qs(exits.results[0].headline), tq(text::practicePlayerTeam) + tq(text::victory));
    QVERIFY(!window->isVisible());
    // The window is hidden at once but deleted later, from the event loop. The TRY form keeps the
    // loop running until the guarded pointer turns null.
    QTRY_VERIFY(window.isNull());  // unloaded
  }
};

// Creates the application and runs the private slots in the order they are declared. The class is
// declared in a source file, so its generated moc code has to be included after it, or the program
// would not link.
QTEST_MAIN(MatchWindowTest)
#include "match_window_test.moc"
