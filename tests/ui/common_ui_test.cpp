// The shared window layer: message boxes, fonts, colours, window helpers and the timer.

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/records.h"  // must compile after the Qt headers
#include "common/session.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/qt_messages.h"
#include "common/ui/timer.h"
#include "common/ui/windows.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

QStringList buttonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text();
  // Sorted because the order of a message box's buttons depends on the platform style; the
  // expected lists below are in sorted order too.
  texts.sort();
  return texts;
}

// Clicks the button with `text` of the message box that the next modal show opens.
void clickWhenShown(const QString& text, QString* seenText = nullptr, QString* seenTitle = nullptr) {
  // The zero timer fires only once an event loop runs, here the one inside the modal show, so this
  // must be called before the call that blocks. The copies made by [=] include the pointers, whose
  // strings must outlive the click.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A failure here leaves only the lambda, not the test slot. If no button matches the text,
    // nothing is clicked and the box stays open, with the caller blocked.
    QVERIFY(box);
    if (seenText) *seenText = box->text();
    if (seenTitle) *seenTitle = box->windowTitle();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == text) b->click();
  });
}

}  // namespace

// Qt Test runs each private slot as a test, except initTestCase, which runs once before them, and
// the _data slots, which supply rows to the test of the same name.
class CommonUiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpApplication(*qApp); }

  void questionHasTheIconTitleAndJapaneseButtons() {
    auto box = QtMessages::makeQuestion("終了しますか？", text::titleConfirm);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->windowTitle(), qs(text::titleConfirm));
    QCOMPARE(box->text(), QStringLiteral("終了しますか？"));
    QCOMPARE(buttonTexts(*box), (QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}));
  }

  void askAnswersByTheButtonClicked_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("yes");
    QTest::newRow("hai") << QStringLiteral("はい") << true;
    QTest::newRow("iie") << QStringLiteral("いいえ") << false;
  }
  void askAnswersByTheButtonClicked() {
    QFETCH(QString, button);
    QFETCH(bool, yes);
    QtMessages messages;
    QString seenText, seenTitle;
    // Scheduled first, because ask() does not return until the box is answered.
    clickWhenShown(button, &seenText, &seenTitle);
    QCOMPARE(messages.ask("データがリセットされますがよろしいですか？", text::titleMatchOver), yes);
    QCOMPARE(seenText, QStringLiteral("データがリセットされますがよろしいですか？"));
    QCOMPARE(seenTitle, qs(text::titleMatchOver));
  }

  void noticeHasOnlyOk() {
    auto box = QtMessages::makeNotice("データがありません");
    QCOMPARE(box->text(), QStringLiteral("データがありません"));
    QCOMPARE(buttonTexts(*box), QStringList{qs(text::buttonOk)});
    QtMessages messages;
    QString seen;
    // notice() returns nothing, so the text picked up by the click is the evidence that a box
    // really opened.
    clickWhenShown(qs(text::buttonOk), &seen);
    messages.notice("データがありません");
    QCOMPARE(seen, QStringLiteral("データがありません"));
  }

  // The toolkit alone would break the reset question before its last "か？" on this 800-px screen.
  void aBoxWrapsItsTextOnlyWhenItIsTooWideForTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("reset question") << qs(text::askResetLeague) << true << true;
    QTest::newRow("saving notice") << qs(text::savingLeague) << false << true;
    QTest::newRow("no data notice") << qs(text::noLeagueData) << false << true;
    // Three copies of the question make the one row that has to wrap.
    QTest::newRow("text wider than the screen") << qs(text::askResetLeague).repeated(3) << true << false;
  }
  void aBoxWrapsItsTextOnlyWhenItIsTooWideForTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(bool, oneLine);
    auto box = question ? QtMessages::makeQuestion(toUtf8(text), text::titleConfirm)
                        : QtMessages::makeNotice(toUtf8(text));
    box->show();
    // The label's size is only meaningful once the box has been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // This is the object name Qt itself gives the label that holds the message text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    const int line = label->fontMetrics().lineSpacing();
    const int needed = label->heightForWidth(label->width());  // the text's height at its width
    QVERIFY2(label->height() >= needed, "the text shows whole");
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY(box->frameGeometry().width() <= screen.width());
    if (oneLine) {
      // Compared with two lines instead of exactly one, which leaves room for margins: with 20 px
      // lines, any needed height under 40 px counts as one line.
      QVERIFY2(needed < 2 * line, qPrintable(QString("%1 px for lines of %2 px").arg(needed).arg(line)));
    } else {
      // The width check tells the two wrappings apart: on 800 available pixels the label must be
      // wider than 600, which a box held to half the screen cannot reach.
      QVERIFY(needed >= 2 * line);
      // Wrapped at the widest the box may be, not at the toolkit's half of the screen.
      QVERIFY(label->width() > screen.width() * 3 / 4);
    }
  }

  void fontsAreSubstitutedAndSizedInPixels() {
    QCOMPARE(QFont::substitute(qs(gothicFamily)).toLower(), QStringLiteral("ipagothic"));
    QCOMPARE(QFont::substitute(qs(minchoFamily)).toLower(), QStringLiteral("ipamincho"));
    // QFontInfo reports the font actually matched, so these two lines also need the IPA fonts to
    // be installed, while the substitution checks above do not.
    QCOMPARE(QFontInfo(gameFont(gothicFamily, 12)).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(QFontInfo(gameFont(minchoFamily, 12)).family(), QStringLiteral("IPAMincho"));
    // Points become pixels at 96 per inch, a factor of 4/3: 9.75 gives 13, 12 gives 16, and 20
    // gives 26.67, rounded to 27.
    QCOMPARE(gameFont(gothicFamily, 9.75).pixelSize(), 13);
    QCOMPARE(gameFont(gothicFamily, 12, true).pixelSize(), 16);
    QVERIFY(gameFont(gothicFamily, 12, true).bold());
    QCOMPARE(pointsToPixels(20), 27);
  }

  void coloursReadBlueGreenRed() {
    // Red sits in the lowest byte and blue in the third: 0x0000FFFF has red FF, green FF and blue
    // 00, which is yellow.
    QCOMPARE(bgrColor(0x0000FFFF), QColor(255, 255, 0));
    QCOMPARE(bgrColor(0x00008000), QColor(0, 128, 0));
    QCOMPARE(bgrColor(0x00FF0000), QColor(0, 0, 255));
    QCOMPARE(toBgr(QColor(255, 255, 128)), 0x0080FFFFu);
    // Fifteen twips make a pixel, for position and size alike: 150, 300, 1500 and 15 become 10,
    // 20, 100 and 1.
    QCOMPARE(twipsRect(150, 300, 1500, 15), QRect(10, 20, 100, 1));
  }

  void showThenUnloadDeletesTheOldWindow() {
    // The widgets have no parent to delete them; a QPointer turns null when its object is
    // destroyed, which is how the test sees the deletion.
    QPointer<QWidget> a = new QWidget;
    showThenUnload(a, nullptr);
    QPointer<QWidget> b = new QWidget;
    showThenUnload(b, a);
    QVERIFY(b->isVisible());
    // Polled, since the deletion may wait for the event loop to run.
    QTRY_VERIFY(a.isNull());
    unload(b);
    QTRY_VERIFY(b.isNull());
  }

  void showModalReturnsWhenTheWindowIsUnloaded() {
    QPointer<QWidget> w = new QWidget;
    bool wasModal = false;
    // Set up before showModal(), which blocks until this callback unloads the window. The result
    // is kept in a local and checked afterwards, where a failure ends the test itself.
    QTimer::singleShot(10, [&] {
      wasModal = QApplication::activeModalWidget() == w;
      unload(w);
    });
    showModal(w);
    QVERIFY(wasModal);
    QTRY_VERIFY(w.isNull());
  }

  void centringPutsTheWindowInTheMiddle() {
    QWidget w;
    w.setFixedSize(200, 100);
    centreOnScreen(&w);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of tolerance, because QRect::center() rounds to whole pixels.
    QVERIFY(qAbs(w.frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - area.center().y()) <= 1);
  }

  void timerTicksOnlyWhileEnabled() {
    int ticks = 0;
    Timer timer(5, [&] { ++ticks; });
    QVERIFY(!timer.enabled());
    // Six intervals long, so a timer that started by itself would have ticked by now.
    QTest::qWait(30);
    QCOMPARE(ticks, 0);
    timer.setEnabled(true);
    // Two ticks show that the timer repeats; polling copes with a slow machine better than a fixed
    // wait.
    QTRY_VERIFY(ticks >= 2);
    timer.setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    QCOMPARE(ticks, stopped);
    // A new interval must be stored without switching a stopped timer back on.
    timer.setInterval(1000);
    QCOMPARE(timer.interval(), 1000);
    QVERIFY(!timer.enabled());
  }
};

// This main creates the QApplication that widgets need. The moc file is included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(CommonUiTest)
#include "common_ui_test.moc"
