// The formation window over its rules: clicks swap, pick and start the match; the pointer shows
// the card; the match opens it modally for both pitcher changes.

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <filesystem>

#include "common/data_folder.h"  // must compile after the Qt headers
#include "common/roster.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "formation/ui/formation_window.h"
#include "tests/support/match_folder.h"
#include "tests/support/play_doubles.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/pointer.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// Keeps the calls in one list, so that a test can check their order as well as their number: the
// match has to be opened before the formation window is closed.
class Exits final : public FormationExits {
 public:
  QStringList calls;
  void openMatch() override { calls << "openMatch"; }
  void closeFormation() override { calls << "close"; }
  void endProgram() override { calls << "end"; }
};

class Views final : public FormationRecordsViews {
 public:
  QStringList calls;
  void openOfficialRecords(std::string_view playerTeamBox, std::string_view cpTeamBox) override {
    // Both team boxes go into one string, so a single comparison also catches swapped teams.
    calls << "official " + qs(playerTeamBox) + " " + qs(cpTeamBox);
  }
  void openPastSeasons() override { calls << "past"; }
};

// The name of character k. The line-up laid by writeLeague() has character k in slot k, so rn(k)
// is also the name expected there until a swap. Slots 0 to 8 are the player's, 9 to 17 the CP's.
QString rn(int k) { return qs(characterRoster[k]); }

void hover(QWidget* widget) { testing::hover(widget, QPoint(5, 5)); }

void screenshot(QWidget* window, const QString& name) {
  const char* dir = std::getenv("DORIMBA_SCREENSHOTS");
  if (!dir) return;
  std::filesystem::create_directories(dir);
  window->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Decodes the file for readable failure messages. Bytes that are not CP932 give a marker that
// matches no expected record, so the comparison fails instead of the decoding.
std::string bytesAsText(const testing_support::TempDir& dir, std::string_view name) {
  const auto text = fromCp932(dir.bytesOf(name));
  return text ? *text : "<not cp932>";
}

}  // namespace

class FormationWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing_support::TempDir> dir;
  std::unique_ptr<DataFolder> folder;
  Session session;
  ScriptedRandom random;
  ScriptedMessages messages;
  // Moves only when a test advances it, in milliseconds. init() does not reset it, so tests may
  // rely on the time they add but not on an absolute value.
  FakeClock clock{10'000'000};
  Exits exits;
  MatchState match;

  void writeLeague() {
    LineupRecord lineup = dorimba::testing::MatchFolder::defaultLineup();
    lineup.playerTeam = "ドリームズ";
    lineup.cpTeam = "ＣＰタイガース";
    // write() answers with an empty string on success; anything else fails the check. As this runs
    // inside init(), Qt Test then skips the test function itself.
    QCOMPARE(folder->write(file::lineup, lineup), std::string());
    for (auto name : {file::playerHits, file::playerAtBats, file::playerRbi, file::playerHomeRuns})
      QCOMPARE(folder->write(name, PlayerTotalsRecord{{"1", "2", "3", "4", "5", "6", "7", "8", "9"}}), std::string());
    // Character 2 is the one who pitched in the previous match. This record is why slot 2 is
    // greyed when the starter is chosen.
    UsedPitchersRecord previous;
    previous.player = {std::string(characterRoster[2]), "", "", ""};
    QCOMPARE(folder->write(file::previousUsedPitchers, previous), std::string());
  }

  // The mode is set first, since the window is built for the mode in the session. load() is left
  // to the caller, because the records views have to be set between the two.
  FormationWindow* openWindow(FormationMode mode) {
    session.formationMode = mode;
    auto* window = new FormationWindow(session, *folder, random, clock, messages, exits, &match);
    // Closing frees the window, so tests hold it in a QPointer; those that do not close it delete
    // it themselves.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }

  // Gives each test a new folder and a blank session, and drops draws left over from the test
  // before. writeLeague() comes last because it writes through the folder made here.
  void init() {
    dir = std::make_unique<testing_support::TempDir>();
    folder = std::make_unique<DataFolder>(dir->path());
    session = Session{};
    random = ScriptedRandom{};
    messages.clear();
    exits.calls.clear();
    match = testing::newMatch();
    writeLeague();
  }

  void layoutBeforeALeagueMatch() {
    QPointer<FormationWindow> w = openWindow(FormationMode::beforeMatch);
    QVERIFY(w->load());
    w->show();
    QCOMPARE(w->windowTitle(), qs(text::formationCaption));
    QCOMPARE(w->centralWidget()->size(), QSize(588, 350));
    QCOMPARE(w->okButton()->geometry(), QRect(48, 320, 81, 25));
    QCOMPARE(w->okButton()->text(), qs(text::okCaption));
    QCOMPARE(w->promptLabel()->text(), qs(text::formationPromptDesign));
    QCOMPARE(w->nameLabel(0)->text(), rn(0));
    QCOMPARE(w->nameLabel(17)->text(), rn(17));
    // The CP's half counts its batting order anew: slot 9 bears the first caption.
    QCOMPARE(w->orderCaption(9)->text(), qs(text::orderCaptions[0]));
    QCOMPARE(w->nameLabel(1)->y() - w->nameLabel(0)->y(), 24);  // rows 360 twips apart
    QVERIFY(!w->changeOkButton()->isVisible());
    // No views were handed over with setRecordsViews(), so neither records item can be used; a
    // later test sets them and finds both enabled.
    QVERIFY(!w->officialRecordsAction()->isEnabled());  // the records views are not built yet
    QVERIFY(!w->pastSeasonsAction()->isEnabled());
    QVERIFY(w->quitAction()->isEnabled());
    hover(w->nameLabel(5));
    QCOMPARE(w->cardName()->text(), rn(5));
    // The name under the pointer grows to 12 points and changes colour, while the card shows the
    // character.
    QCOMPARE(w->nameLabel(5)->font().pixelSize(), pointsToPixels(12));
    QCOMPARE(toBgr(w->nameLabel(5)->palette().color(QPalette::Active, QPalette::WindowText)), 0x00FFFFu);
    screenshot(w, "formation_before_match");
    delete w;
  }

  void clicksSwapPickAndStartTheMatch() {
    QPointer<FormationWindow> w = openWindow(FormationMode::beforeMatch);
    QVERIFY(w->load());
    w->show();
    QTest::mouseClick(w->nameLabel(0), Qt::LeftButton);
    // The first click only marks the name, with the same larger font as hovering; the second
    // click, on another name, swaps the two.
    QCOMPARE(w->nameLabel(0)->font().pixelSize(), pointsToPixels(12));
    QTest::mouseClick(w->nameLabel(4), Qt::LeftButton);
    QCOMPARE(w->nameLabel(0)->text(), rn(4));
    QCOMPARE(w->nameLabel(4)->text(), rn(0));
    QTest::mouseClick(w->okButton(), Qt::LeftButton);
    QCOMPARE(w->promptLabel()->text(), qs(text::chooseStarterPrompt));
    // The same button first ends the ordering and later starts the match. In between it stays
    // disabled until a starter is picked.
    QVERIFY(!w->okButton()->isEnabled());
    // The swap touched only slots 0 and 4, so slot 2 still holds the previous pitcher.
    QVERIFY(!w->nameLabel(2)->isEnabled());  // pitched in the previous match
    QVERIFY(!w->orderCaption(2)->isEnabled());
    QTest::mouseClick(w->nameLabel(2), Qt::LeftButton);  // a greyed name takes no click
    QVERIFY(!w->pitcherMark(2)->isVisible());
    // The CP's starter is drawn during the click on the player's, so the draw has to be scripted
    // before it. A 4 out of nine means slot 9 + 4 = 13.
    random.push(9, 4);
    QTest::mouseClick(w->nameLabel(0), Qt::LeftButton);
    QVERIFY(w->pitcherMark(0)->isVisible());
    QVERIFY(w->pitcherMark(13)->isVisible());
    QCOMPARE(w->promptLabel()->text(), qs(text::matchStartsPrompt));
    QCOMPARE(w->promptLabel()->font().pixelSize(), pointsToPixels(20));
    screenshot(w, "formation_ready");
    QTest::mouseClick(w->okButton(), Qt::LeftButton);
    QCOMPARE(exits.calls, (QStringList{"openMatch", "close"}));
    // The window may be hidden with its deletion still pending, or already gone, so both are
    // accepted here. QTRY_VERIFY below then runs the event loop until the deletion has happened.
    QVERIFY(!w || !w->isVisible());
    // The record names the CP's slot first, then the player's.
    QCOMPARE(bytesAsText(*dir, file::livePitchers), std::string("13,0\r\n"));
    QTRY_VERIFY(!w);  // unloaded
  }

  void theOpenerIsUnloadedOnceTheWindowShows() {
    // Opening before a match has to replace this mode; otherwise the window would come up for a
    // pitcher change, without its OK button.
    session.formationMode = FormationMode::cpPitcherChange;  // left over from the last match
    QPointer<QWidget> opener = new QWidget;
    opener->show();
    QPointer<FormationWindow> w =
        openFormationBeforeMatch(session, *folder, random, clock, messages, exits, nullptr, opener);
    QVERIFY(w->isVisible());
    QCOMPARE(w->rules().state().mode, FormationMode::beforeMatch);
    QCOMPARE(w->okButton()->isVisible(), true);
    // The opener goes through the event loop, not during the call, so the check waits for it.
    QTRY_VERIFY(!opener);
    delete w;
  }

  void quitEndsTheProgram() {
    QPointer<FormationWindow> w = openWindow(FormationMode::beforeMatch);
    QVERIFY(w->load());
    w->show();
    w->quitAction()->trigger();
    QCOMPARE(exits.calls, (QStringList{"end"}));
    delete w;
  }

  void recordsItemsOpenTheViewsWithTheTeamBoxes() {
    Views views;
    QPointer<FormationWindow> w = openWindow(FormationMode::beforeMatch);
    // Set before load(), after which the items are expected to be enabled.
    w->setRecordsViews(&views);
    QVERIFY(w->load());
    QVERIFY(w->officialRecordsAction()->isEnabled());
    QVERIFY(w->pastSeasonsAction()->isEnabled());
    w->officialRecordsAction()->trigger();
    w->pastSeasonsAction()->trigger();
    // The team names come from the line-up file written in init().
    QCOMPARE(views.calls, (QStringList{"official ドリームズ ＣＰタイガース", "past"}));
    delete w;
  }

  void practiceDisablesTheOfficialRecordsItem() {
    Views views;
    session.practiceMode = GameMode::practice;
    // In practice the line-up is drawn. Scripting i for slot i puts each character in the slot of
    // its own number, so slots 0 and 9 can be checked by name.
    for (int i = 0; i < kSlots; ++i) random.pushSplit(i);
    QPointer<FormationWindow> w = openWindow(FormationMode::beforeMatch);
    w->setRecordsViews(&views);
    QVERIFY(w->load());
    QCOMPARE(w->nameLabel(0)->text(), rn(0));
    QCOMPARE(w->nameLabel(9)->text(), rn(9));
    // The views are set here, so it is practice mode alone that disables this item; past seasons
    // stay available.
    QVERIFY(!w->officialRecordsAction()->isEnabled());
    QVERIFY(w->pastSeasonsAction()->isEnabled());
    delete w;
  }

  void playerChangeThroughTheMatchsChanger() {
    // CP's pitcher in slot 9, player's in slot 0. The used-pitcher lists below agree with it:
    // character 0 for the player, character 9 for the CP.
    QCOMPARE(folder->write(file::livePitchers, PitcherAssignmentRecord{9, 0}), std::string());
    QCOMPARE(folder->write(file::liveUsedPitchers,
                           UsedPitchersRecord{{std::string(characterRoster[0]), "", "", ""},
                                              {std::string(characterRoster[9]), "", "", ""}}),
             std::string());
    session.formationMode = FormationMode::playerPitcherChange;
    // Any value but zero would do: it shows that the change resets the fatigue.
    session.playerPitcherFatigue = 50;
    FormationPitcherChanger changer(session, *folder, random, clock, messages, match, exits, nullptr);
    bool checked = false;
    // changePlayerPitcher() returns only after its modal window is done, so the checks and clicks
    // are queued beforehand and run inside the modal loop.
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<FormationWindow*>(QApplication::activeModalWidget());
      QVERIFY(w);
      QCOMPARE(w->promptLabel()->text(), qs(text::playerPitcherChangePrompt));
      QCOMPARE(w->promptLabel()->font().pixelSize(), pointsToPixels(20));
      QVERIFY(w->changeOkButton()->isVisible());
      QCOMPARE(w->changeOkButton()->geometry(), QRect(48, 320, 81, 25));
      QVERIFY(!w->okButton()->isVisible());
      // The present pitcher cannot be chosen again, and slot 12 belongs to the CP's half.
      QVERIFY(!w->nameLabel(0)->isEnabled());
      QVERIFY(!w->nameLabel(12)->isEnabled());
      QTest::mouseClick(w->nameLabel(6), Qt::LeftButton);
      QVERIFY(w->pitcherMark(6)->isVisible());
      QVERIFY(!w->pitcherMark(0)->isVisible());
      w->close();  // the title bar's close is ignored during a change
      QVERIFY(w->isVisible());
      screenshot(w, "formation_player_change");
      // Set before the click that ends the modal loop. If a check above fails, it leaves only the
      // lambda, and this flag stays false.
      checked = true;
      QTest::mouseClick(w->changeOkButton(), Qt::LeftButton);
    });
    changer.changePlayerPitcher();
    QVERIFY(checked);
    QCOMPARE(session.playerPitcherFatigue, 0);
    QCOMPARE(session.playerPitcherSlot, 6);
    QCOMPARE(match.playerPanel, std::string(characterRoster[6]));
    // Only the second number changes, from 0 to 6; the CP's pitcher stays in slot 9.
    QCOMPARE(bytesAsText(*dir, file::livePitchers), std::string("9,6\r\n"));
  }

  void cpChangeCommitsOnItsTimer() {
    QCOMPARE(folder->write(file::livePitchers, PitcherAssignmentRecord{9, 0}), std::string());
    QCOMPARE(folder->write(file::liveUsedPitchers,
                           UsedPitchersRecord{{std::string(characterRoster[0]), "", "", ""},
                                              {std::string(characterRoster[9]), "", "", ""}}),
             std::string());
    session.formationMode = FormationMode::cpPitcherChange;
    match.cpPitcherChangePending = true;
    // The relief pitcher is drawn from the CP's nine: 3 means slot 9 + 3 = 12, where the mark is
    // expected below.
    random.push(9, 3);
    FormationPitcherChanger changer(session, *folder, random, clock, messages, match, exits, nullptr);
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<FormationWindow*>(QApplication::activeModalWidget());
      QVERIFY(w);
      QCOMPARE(w->promptLabel()->text(), qs(text::cpPitcherChangePrompt));
      // With neither button shown, nothing can be clicked to finish the change; the window's own
      // timer has to do it.
      QVERIFY(!w->okButton()->isVisible() && !w->changeOkButton()->isVisible());
      QVERIFY(!w->fileMenu()->menuAction()->isEnabled());
      QVERIFY(!w->recordsMenu()->menuAction()->isEnabled());
      QVERIFY(w->pitcherMark(12)->isVisible());
      QVERIFY(!w->pitcherMark(9)->isVisible());
      screenshot(w, "formation_cp_change");
      checked = true;
      // The window's timer runs in real time but measures on the fake clock, so without this step
      // the modal loop would not end.
      clock.advance(2'000);  // the next real tick finds two seconds gone
    });
    changer.changeCpPitcher();
    QVERIFY(checked);
    QCOMPARE(session.cpPitcherChangeCount, 1);
    QCOMPARE(match.cpPanel, std::string(characterRoster[12]));
    QVERIFY(!match.cpPitcherChangePending);
    // The counterpart of the player's change: the first number goes from 9 to 12 and the player's
    // slot 0 stays.
    QCOMPARE(bytesAsText(*dir, file::livePitchers), std::string("12,0\r\n"));
  }
};

QTEST_MAIN(FormationWindowTest)
#include "formation_window_test.moc"
