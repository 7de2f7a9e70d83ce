// The draft window driven by clicks from the first portrait to the stored line-up.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "common/data_folder.h"  // must compile after the Qt headers
#include "common/messages.h"
#include "common/profiles.h"
#include "common/random.h"
#include "common/record.h"
#include "common/session.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "draft/ui/draft_window.h"
#include "tests/support/temp_dir.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// Stands in for the rest of the program: the counters show how often the window handed over or
// ended, and nothing else is opened. It keeps only a reference to the folder, so the TempDir has
// to be declared before it and outlive it, as in each test below.
class FakeExits final : public DraftExits {
 public:
  explicit FakeExits(const testing_support::TempDir& dir) : dir_(dir) {}
  void openFormation() override {
    ++formationOpened;
    // Read inside the call, not at the end of the test: a line-up that was stored only after the
    // formation window opened would show up here as a mismatch.
    lineupAtOpening = dir_.bytesOf(file::lineup);
  }
  void showPastSeasons() override {}
  bool pastSeasonsAvailable() const override { return false; }
  void endProgram() override { ++ended; }
  int formationOpened = 0;
  int ended = 0;
  std::string lineupAtOpening;

 private:
  const testing_support::TempDir& dir_;
};

// Searches the whole widget tree by object name. A wrong name or type aborts the run with the name
// printed, so callers use the result without a null check; QVERIFY could not stand here, since it
// returns without a value.
template <class W>
W* child(QWidget* window, const QString& name) {
  W* w = window->findChild<W*>(name);
  if (!w) qFatal("no control %s", qPrintable(name));
  return w;
}

// Does nothing unless the environment variable names a directory. QVERIFY in a helper leaves only
// the helper: a failed save marks the test as failed, but the test goes on with its next line.
void saveScreenshot(QWidget* window, const QString& name) {
  const QByteArray dir = qgetenv("DORIMBA_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(QString::fromUtf8(dir));
  QVERIFY(window->grab().save(QString::fromUtf8(dir) + "/" + name + ".png"));
}

// The player's text as an input method commits it: one change for the whole name.
void commitText(QLineEdit* box, const QString& text) {
  // Typing key by key would send one change per character, while the draft test expects the box to
  // be disabled after a single one. sendEvent() delivers at once, so the window has already
  // reacted when this returns.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

// Builds the one line of the line-up file: player's team, player's names, CP's team, CP's names,
// each in quotes, with commas between and CRLF at the end. Teams "A" and "B" with one name each, x
// and y, give "A","x","B","y". Quotes inside a name are not escaped and the number of names is not
// checked.
std::string lineupBytes(std::string_view team, std::initializer_list<std::string_view> player, std::string_view cpTeam,
                        std::initializer_list<std::string_view> cp) {
  std::string utf8 = "\"" + std::string(team) + "\"";
  for (auto n : player) utf8 += ",\"" + std::string(n) + "\"";
  utf8 += ",\"" + std::string(cpTeam) + "\"";
  for (auto n : cp) utf8 += ",\"" + std::string(n) + "\"";
  return toCp932(utf8 + "\r\n").value();
}

}  // namespace

class DraftWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void theCharacterFrameBearsItsCaptionFromTheLoadUntilAHoverNamesTheCharacter() {
    testing_support::TempDir dir;
    DataFolder folder(dir.path());
    Session session;
    ScriptedMessages messages;
    FakeExits exits(dir);
    ScriptedRandom random;
    // Declared last, so it is destroyed first, while the session, folder, messages and exits it
    // was built on still exist.
    DraftWindow window(session, folder, random, messages, exits);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* frame = child<QWidget>(&window, "characterFrame");
    QCOMPARE(frame->accessibleName(), qs(text::draftFrameCharacter));
    // The caption is drawn into the top border: dark text pixels stand where an empty caption
    // leaves only the grey and white lines of the border.
    const QImage top = frame->grab(QRect(0, 0, frame->width(), frame->fontMetrics().height())).toImage();
    // Counts the pixels with a grey value below 0x60, that is 96 of 255, in a strip as wide as the
    // frame and one text line high.
    int dark = 0;
    for (int y = 0; y < top.height(); ++y)
      for (int x = 0; x < top.width(); ++x) dark += qGray(top.pixel(x, y)) < 0x60;
    // The margin of 20 keeps a few stray dark pixels from passing as a caption; on failure the
    // message gives the count found.
    QVERIFY2(dark > 20, qPrintable(QString("%1 dark pixels").arg(dark)));
    saveScreenshot(&window, "draft_at_load");

    QTest::mouseMove(child<QLabel>(&window, "portrait5"), QPoint(20, 20));
    QCOMPARE(frame->accessibleName(), qs(characterRoster[5]));
  }

  void wholeDraftByClicks() {
    testing_support::TempDir dir;
    DataFolder folder(dir.path());
    Session session;
    ScriptedMessages messages;
    FakeExits exits(dir);
    // CP list 0; three same-rank ties; the free three; the CP's name "団子９兄弟".
    ScriptedRandom random{{6, 0}, {2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 1}, {10, 3}};
    // The window deletes itself at the end of the draft, so it lives on the heap and the QPointer
    // turns null when it goes. The last check relies on that.
    QPointer<DraftWindow> window = new DraftWindow(session, folder, random, messages, exits);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), qs(text::draftCaption));
    // FakeExits reports no past seasons, so the action that would show them has to be greyed.
    const auto actions = window->findChildren<QAction*>();
    for (QAction* a : actions)
      if (a->objectName() == "kiroku") QVERIFY(!a->isEnabled());

    QCOMPARE(child<QWidget>(window, "rosterFrame")->pos(), QPoint(24, 56));
    QCOMPARE(child<QWidget>(window, "characterFrame")->pos(), QPoint(40, 208));
    QCOMPARE(child<QWidget>(window, "pickFrame")->pos(), QPoint(330, 208));
    auto* prompt = child<QLabel>(window, "draftPrompt");
    QCOMPARE(prompt->text(), qs(text::draftPromptNominate));
    // Equal cache keys mean that the label holds the very pixmap portrait(k) hands out, so no
    // pixels need comparing.
    for (int k = 0; k < kRosterSize; ++k)
      QCOMPARE(child<QLabel>(window, QString("portrait%1").arg(k))->pixmap().cacheKey(), portrait(k).cacheKey());
    auto* next = child<QPushButton>(window, "command1");
    // isHidden() asks about the widget's own state, whereas isVisible() also needs each parent to
    // be shown. A button missing only because its frame is hidden would not pass here.
    QVERIFY(next->isHidden());
    QCOMPARE(next->geometry(), QRect(480, 16, 81, 33));

    // Hovering shows the profile; the frame keeps it.
    QTest::mouseMove(child<QLabel>(window, "portrait5"), QPoint(20, 20));
    QCOMPARE(child<QLabel>(window, "characterComment")->text(), qs(characterProfiles[5].comment));
    QCOMPARE(child<QLabel>(window, "characterText0")->text(), qs(characterProfiles[5].batter));
    QCOMPARE(child<QLabel>(window, "characterText1")->text(), qs(characterProfiles[5].pitcher));

    // The position in this list is the nomination row. ryou, hidepu and yuuko at 1, 3 and 7 are
    // the ties the lottery below expects, so reordering the picks also changes the ticket numbers
    // and the expected line-up.
    const std::string_view picks[] = {name::masao, name::ryou, name::jirou, name::hidepu, name::mika,
                                      name::naomi, name::ta,   name::yuuko, name::joji};
    for (int i = 0; i < 9; ++i) {
      // Checked before each of the nine clicks, so the button may appear only after the last one.
      QVERIFY(next->isHidden());
      // Portraits are numbered by roster place, the pick labels by the order of the clicks;
      // rosterIndex() leads from the name to the portrait.
      auto* portrait = child<QLabel>(window, QString("portrait%1").arg(rosterIndex(picks[i])));
      if (i == 3) saveScreenshot(window, "draft_nominating");
      QTest::mouseClick(portrait, Qt::LeftButton);
      QVERIFY(portrait->isHidden());
      QCOMPARE(child<QLabel>(window, QString("pick%1").arg(i))->text(), qs(picks[i]));
    }
    QVERIFY(next->isVisible());
    QTest::mouseClick(child<QLabel>(window, "portrait1"), Qt::LeftButton);  // a tenth: nothing
    QVERIFY(child<QLabel>(window, "portrait1")->isVisible());

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptUnique));
    QVERIFY(child<QWidget>(window, "nominationFrame")->isVisible());
    QCOMPARE(child<QWidget>(window, "nominationFrame")->pos(), QPoint(8, 72));
    QCOMPARE(child<QWidget>(window, "confirmedFrame")->pos(), QPoint(296, 72));
    auto* first = child<QLabel>(window, "playerNomination0");
    QCOMPARE(first->text(), qs(name::masao));
    QCOMPARE(first->palette().color(QPalette::WindowText), bgrColor(0xFF0000));  // marked: unique
    // Row 1 is one of the ties, so it keeps plain black beside the marked unique row 0.
    QCOMPARE(child<QLabel>(window, "playerNomination1")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    saveScreenshot(window, "draft_unique");

    // One button drives three steps: this click confirms the unique nominations, the next two lead
    // on to the ties and then to the lottery, where the button disappears.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptByRank));
    QVERIFY(first->isHidden());
    QCOMPARE(child<QLabel>(window, "playerConfirmed0")->text(), qs(name::masao));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptTies));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptLottery));
    // From here the draft moves on by the tickets alone; command4 takes over once the three ties
    // are drawn.
    QVERIFY(next->isHidden());
    QVERIFY(child<QWidget>(window, "confirmedFrame")->isHidden());

    // Tie rows 1, 3 and 7 show their tickets at 4440 / 5400 twips, 2160 + 480 r down.
    for (int t = 0; t < 18; ++t) {
      auto* ticket = child<QLabel>(window, QString("ticket%1").arg(t));
      // Two tickets share a row, the even number on the left. At 15 twips to the pixel, 4440 and
      // 5400 become 296 and 360, and 2160 + 480 r becomes 144 + 32 r. Ticket 15 is in row 7 on the
      // right, at (360, 368).
      const int r = t / 2;
      QCOMPARE(ticket->isVisible(), r == 1 || r == 3 || r == 7);
      QCOMPARE(ticket->geometry(), QRect(t % 2 == 0 ? 296 : 360, 144 + 32 * r, 57, 17));
    }
    auto* lotteryNext = child<QPushButton>(window, "command4");
    auto* ticket15 = child<QLabel>(window, "ticket15");
    QCOMPARE(ticket15->text(), qs(text::ticketUndrawn));
    QTest::mouseClick(ticket15, Qt::LeftButton);  // ゆう子: ハズレ
    QCOMPARE(ticket15->text(), qs(text::ticketMiss));
    // Drawing one ticket hides its partner, so a tie is decided by a single click.
    QVERIFY(child<QLabel>(window, "ticket14")->isHidden());
    QTest::mouseClick(ticket15, Qt::LeftButton);  // drawn: ignored
    QVERIFY(lotteryNext->isHidden());
    QTest::mouseClick(child<QLabel>(window, "ticket2"), Qt::LeftButton);  // りょう: 当たり
    QCOMPARE(child<QLabel>(window, "ticket2")->text(), qs(text::ticketHit));
    // Two of the three ties are decided. Ticket 7, in row 3, is the last, and only that click
    // brings the button.
    QVERIFY(lotteryNext->isHidden());
    QTest::mouseClick(child<QLabel>(window, "ticket7"), Qt::LeftButton);  // ひでぷー: 当たり
    QVERIFY(lotteryNext->isVisible());
    QCOMPARE(lotteryNext->geometry(), QRect(480, 16, 81, 33));
    saveScreenshot(window, "draft_lottery");

    QTest::mouseClick(lotteryNext, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptAssign));
    QVERIFY(child<QWidget>(window, "unconfirmedFrame")->isVisible());
    QVERIFY(child<QLabel>(window, "unconfirmed1")->isVisible());   // ゆうき, free
    QVERIFY(child<QLabel>(window, "unconfirmed0")->isHidden());    // まさお, the player's
    saveScreenshot(window, "draft_assignment");
    QTest::mouseClick(child<QPushButton>(window, "command2"), Qt::LeftButton);

    QCOMPARE(prompt->text(), qs(text::draftPromptTeamName));
    auto* box = child<QLineEdit>(window, "text1");
    QVERIFY(box->isVisible());
    QVERIFY(box->isEnabled());
    QCOMPARE(box->geometry(), QRect(64, 72, 169, 25));
    QCOMPARE(box->maxLength(), kTeamNameMaxLength);
    commitText(box, QStringLiteral("はらっぱ"));
    // A committed name locks the box and brings two buttons: one accepts the name, the other
    // empties and unlocks the box. The first name goes through the second button, so it must not
    // turn up in the stored line-up.
    QVERIFY(!box->isEnabled());
    auto* nameNext = child<QPushButton>(window, "command3");
    auto* correct = child<QPushButton>(window, "command5");
    QVERIFY(nameNext->isVisible());
    QCOMPARE(correct->text(), qs(text::draftCorrect));
    QTest::mouseClick(correct, Qt::LeftButton);
    QVERIFY(box->isEnabled());
    QCOMPARE(box->text(), QString());
    commitText(box, QStringLiteral("ドリンバーズ"));
    QTest::mouseClick(nameNext, Qt::LeftButton);
    QCOMPARE(prompt->text(), qs(text::draftPromptSave));
    // The button that accepted the name is used again for saving, at a new place.
    QCOMPARE(nameNext->pos(), QPoint(108, 120));
    QVERIFY(correct->isHidden());
    QCOMPARE(child<QLabel>(window, "teamHeader3")->text(), QStringLiteral("ドリンバーズ"));
    QCOMPARE(child<QLabel>(window, "teamHeader2")->text(), qs("団子９兄弟"));
    saveScreenshot(window, "draft_saving");

    // keyClick() hands the key to the widget it is given, focused or not, so the focus needs a
    // check of its own.
    QVERIFY(nameNext->hasFocus());
    QTest::keyClick(nameNext, Qt::Key_Return);  // Enter presses the button with the focus
    // The names stand in the order of their confirmation, not of their nomination: ryou and
    // hidepu, nominated second and fourth, come seventh and eighth because they were won in the
    // lottery. yuuki, never nominated, fills the place of yuuko, who was lost to the CP.
    const std::string expected =
        lineupBytes("ドリンバーズ",
                    {name::masao, name::jirou, name::mika, name::naomi, name::ta, name::joji, name::ryou,
                     name::hidepu, name::yuuki},
                    "団子９兄弟",
                    {name::kappe, name::kimutake, name::takesi, name::sinpei, name::daisuke, name::gariben,
                     name::yuuko, name::hiromiti, name::yamasita});
    QCOMPARE(exits.formationOpened, 1);
    QCOMPARE(exits.lineupAtOpening, expected);
    // The new league state must be both in the file and in the session.
    QCOMPARE(dir.bytesOf(file::leagueState), std::string("1\r\n"));
    QCOMPARE(session.leagueState, LeagueState::betweenMatches);
    // A scripted draw left over would mean that a step of the draft did not draw as expected.
    QVERIFY(random.exhausted());
    // A deferred delete waits for an event loop, and none is running at this point of the test, so
    // it is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
  }

  void closingTheWindowEndsTheProgramWritingNothing() {
    testing_support::TempDir dir;
    DataFolder folder(dir.path());
    Session session;
    ScriptedMessages messages;
    FakeExits exits(dir);
    ScriptedRandom random;
    auto* window = new DraftWindow(session, folder, random, messages, exits);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->close();
    QCOMPARE(exits.ended, 1);
    // bytesOf() answers with this marker when there is no such file, which tells a missing line-up
    // from an empty one.
    QCOMPARE(dir.bytesOf(file::lineup), std::string("<missing>"));
    // Goes before the local objects the window was built on leave scope.
    delete window;
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow the
// class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(DraftWindowTest)
#include "draft_window_test.moc"
