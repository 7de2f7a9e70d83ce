// The title window over its rules: the layout, the pointer colours, and clicks that reach the
// rules and unload the window when it opens another.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>

#include "common/texts.h"
#include "common/ui/app.h"
#include "league/ui/title_window.h"
#include "tests/support/league_files.h"
#include "tests/ui/support/screenshot.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// Keeps the names of the exits taken, so a test can tell which window would have opened, or that
// none did.
struct RecordingTitleExits final : TitleExits {
  QStringList opened;
  void openDraft() override { opened << "draft"; }
  void openFormation() override { opened << "formation"; }
  void openMatch() override { opened << "match"; }
  void endProgram() override { opened << "end"; }
};

// The event goes straight to the label, so the test does not depend on where the real pointer is.
void moveOver(QLabel* label) {
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(label, &move);
}

QString colourOf(QLabel* label) { return label->palette().color(QPalette::WindowText).name(); }

// Delivers pending deleteLater() requests first; otherwise a window that has just unloaded itself
// would still count as alive.
template <class W>
bool gone(const QPointer<W>& w) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return w.isNull();
}

}  // namespace

class TitleWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::LeagueFiles> files;
  Session session;
  ScriptedMessages messages;
  RecordingTitleExits exits;

  // The league state is written before the window is built, so that it is already in the folder
  // whenever the window reads it.
  QPointer<TitleWindow> open(const char* leagueState) {
    files->put("detakaku.dzm", leagueState);
    auto* w = new TitleWindow(files->folder(), session, messages, exits);
    w->show();
    return w;
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }
  void cleanup() { files.reset(); }
  // Runs before each test function, since the session, messages and exits belong to the one test
  // object and would otherwise keep the previous test's state.
  void init() {
    files = std::make_unique<testing::LeagueFiles>();
    files->put("pyouin.dzm", R"x("まさお","","","","ジョージ","","","")x");
    session = Session{};
    messages.clear();
    exits.opened.clear();
  }

  void laysOutTheBorderlessTitle() {
    QPointer<TitleWindow> w = open("0");
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w->size(), QSize(589, 348));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 0x80, 0));
    QCOMPARE(w->firstChoice()->geometry(), QRect(224, 168, 153, 33));
    QCOMPARE(w->secondChoice()->geometry(), QRect(224, 232, 153, 33));
    QCOMPARE(w->firstChoice()->text(), QStringLiteral("公 式 戦"));
    QCOMPARE(w->secondChoice()->text(), QStringLiteral("練習試合"));
    QCOMPARE(w->firstChoice()->font().pixelSize(), 27);
    // The name label is picked out by its text among the window's child labels.
    QLabel* name = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->text() == QStringLiteral("Dorimba")) name = l;
    QVERIFY(name);
    QCOMPARE(name->font().family(), qs(minchoFamily));
    QCOMPARE(name->font().pixelSize(), 48);
    testing::saveScreenshot(w, "title_mode_pair");
    delete w;
  }

  void pointerSwapsTheColoursAndLeavingKeepsThem() {
    QPointer<TitleWindow> w = open("0");
    QCOMPARE(colourOf(w->firstChoice()), QStringLiteral("#ffffff"));
    moveOver(w->firstChoice());
    QCOMPARE(colourOf(w->firstChoice()), QStringLiteral("#ffff80"));
    QCOMPARE(colourOf(w->secondChoice()), QStringLiteral("#ffffff"));
    moveOver(w->secondChoice());
    // The highlight moves rather than adds up: entering the second choice turns the first back to
    // white. Nothing resets a label merely because the pointer has left it.
    QCOMPARE(colourOf(w->firstChoice()), QStringLiteral("#ffffff"));
    QCOMPARE(colourOf(w->secondChoice()), QStringLiteral("#ffff80"));
    delete w;
  }

  void continueWithoutALeagueSaysSoAndStays() {
    QPointer<TitleWindow> w = open("0");
    // The first click opens nothing. It gives the same two labels their second pair of captions,
    // so later clicks on them mean something else.
    QTest::mouseClick(w->firstChoice(), Qt::LeftButton);
    QCOMPARE(w->firstChoice()->text(), QStringLiteral("はじめから"));
    QCOMPARE(w->secondChoice()->text(), QStringLiteral("つ　づ　き"));
    moveOver(w->secondChoice());
    testing::saveScreenshot(w, "title_league_pair");
    QTest::mouseClick(w->secondChoice(), Qt::LeftButton);
    QCOMPARE(messages.notices(), std::vector<std::string>{"データがありません"});
    // The flush inside gone() makes this a real check that no deletion is waiting.
    QVERIFY(!gone(w));
    QVERIFY(exits.opened.isEmpty());
    delete w;
  }

  void practiceOpensTheFormationAndUnloadsTheTitle() {
    QPointer<TitleWindow> w = open("1");
    // On the first pair the second choice is practice, which opens the formation at once, with no
    // second pair between.
    QTest::mouseClick(w->secondChoice(), Qt::LeftButton);
    QCOMPARE(exits.opened, QStringList{"formation"});
    // The session outlives the title, and the practice mode is left in it after the window has
    // gone.
    QVERIFY(session.practice());
    QVERIFY(gone(w));
  }

  void newLeagueAsksThenOpensTheDraft() {
    QPointer<TitleWindow> w = open("2");
    // This click only brings up the second pair; the question belongs to the next click, so the
    // reply is scripted between the two.
    QTest::mouseClick(w->firstChoice(), Qt::LeftButton);
    messages.answer(true);
    QTest::mouseClick(w->firstChoice(), Qt::LeftButton);
    QCOMPARE(exits.opened, QStringList{"draft"});
    // The state was "2" when the window opened; agreeing to a new league sets it back to 0.
    QCOMPARE(files->line("detakaku.dzm"), std::string("0\r\n"));
    QVERIFY(gone(w));
  }
};

// Supplies main(), which creates the application and runs the private slots as tests. The moc file
// is included below because a Q_OBJECT class declared in a .cpp needs its generated code in the
// same file.
QTEST_MAIN(TitleWindowTest)
#include "title_window_test.moc"
