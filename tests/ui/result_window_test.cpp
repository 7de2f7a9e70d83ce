// The result window over its rules: the result frame as the hand-off filled it, the OK's save
// and question, the season-end and past-seasons frames, and the read-only views.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "league/leaders.h"
#include "league/ui/records_views.h"
#include "league/ui/result_window.h"
#include "league/views.h"
#include "tests/support/league_files.h"
#include "tests/ui/support/screenshot.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// Stands in for the program's exits and notes each one by name, in order. Comparing the whole list
// with a single entry therefore proves that this exit was taken, once, and that the other was not.
struct RecordingResultExits final : ResultExits {
  QStringList taken;
  void openTitle() override { taken << "title"; }
  void quit() override { taken << "quit"; }
};

// A window that closes itself through deleteLater stays alive until its DeferredDelete event is
// delivered, which normally waits for the event loop. Sending those events here, for all
// receivers, makes the QPointer's answer current; without it a closed window could still look
// alive.
template <class W>
bool gone(const QPointer<W>& w) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return w.isNull();
}

// The name comes back as lower-case "#rrggbb", the form the expected values are written in.
QString colourOf(QLabel* label) { return label->palette().color(QPalette::WindowText).name(); }

// An official match as the hand-off leaves it: ドリームズ beat ＣＰ軍 5 to 3.
ResultSheet officialResult(const char* wins, const char* losses, const char* draws) {
  ResultSheet sheet;
  sheet.front = ResultFrame::result;
  sheet.frameCaption = text::resultFrameOfficial;
  sheet.headline = "ドリームズ勝利！";
  sheet.recordLineVisible = true;
  // Captions and figures alternate over seven cells: cell 0 is the team caption, cells 1, 3 and 5
  // hold wins, losses and draws.
  sheet.recordLine = {"ドリームズ通算成績", wins, "勝", losses, "負", draws, "分"};
  // The innings add up to the totals set below: 1+2+1+1 = 5 for the top row and 1+2 = 3 for the
  // bottom, whose last inning was not played and shows ×.
  const std::array<const char*, 9> top{"1", "0", "2", "0", "0", "1", "0", "1", "0"};
  const std::array<const char*, 9> bottom{"0", "0", "1", "0", "2", "0", "0", "0", "×"};
  // The 24 cells run: both names, nine top innings (2 to 10) and their total (11), nine bottom
  // innings (12 to 20) and their total (21), then both names again. The × of the ninth inning thus
  // lands in cell 12 + 8 = 20.
  sheet.board[0] = sheet.board[22] = "ドリームズ";
  sheet.board[1] = sheet.board[23] = "ＣＰ軍";
  for (int i = 0; i < 9; ++i) {
    sheet.board[2 + i] = top[i];
    sheet.board[12 + i] = bottom[i];
  }
  sheet.board[11] = "5";
  sheet.board[21] = "3";
  for (int s = 0; s < kSlotsPerSide; ++s) {
    sheet.playerNames[s] = characterRoster[s];
    sheet.cpNames[s] = characterRoster[s + kSlotsPerSide];
  }
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns;
  // The remainders give each slot predictable figures. Slot 4 has 4 hits in 10 + 1 = 11 at bats,
  // and the RBI peak of 6 falls on slots 6 and 13, a tie between the two sides that the season-end
  // test relies on.
  for (int s = 0; s < kSlots; ++s) {
    hits[s] = std::to_string(s % 5);
    atBats[s] = std::to_string(10 + s % 3);
    rbi[s] = std::to_string(s % 7);
    homeRuns[s] = std::to_string(s % 2);
  }
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  taitoruhantei(sheet);
  return sheet;
}

}  // namespace

class ResultWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::LeagueFiles> files;
  // QtTest runs all test functions on one object of this class, so these members would carry over
  // from test to test if init() did not reset them.
  Session session;
  ScriptedMessages messages;
  RecordingResultExits exits;

  // The window has no parent and may delete itself, so tests hold it through a QPointer, which
  // turns null at that moment. A test that leaves its window open has to delete it.
  QPointer<ResultWindow> openResult(ResultSheet sheet) {
    auto* w = new ResultWindow(std::move(sheet), files->folder(), session, messages, exits);
    w->show();
    return w;
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }
  void cleanup() { files.reset(); }
  // Runs before each test function and each data row, giving every run a fresh folder and empty
  // records.
  void init() {
    files = std::make_unique<testing::LeagueFiles>();
    files->put("detakaku.dzm", "1");
    // The OK's save is expected to write these same eight names to ppyouin.dzm.
    files->put("dpyouin.dzm", R"x("まさお","ゆうき","","","ジョージ","","","")x");
    // Eighteen fields, six rows of three seasons, joined from two literals into one line.
    // pastCell(season, row) reads field row * 3 + season: pastCell(1, 3) is field 10, じろう(ＣＰ軍).
    files->put("kako.dzm", R"x("1","2","3","ＹＯＵ","ＣＰ","","ドリームズ","ＣＰ軍","","まさお(ドリームズ)",)x"
                           R"x("じろう(ＣＰ軍)","","該当者なし()","ミカ(ＣＰ軍)","","たけし(ドリームズ)","該当者なし()","")x");
    session = Session{};
    messages.clear();
    exits.taken.clear();
  }

  void showsTheResultAsTheHandOffFilledIt() {
    QPointer<ResultWindow> w = openResult(officialResult("3", "1", "0"));
    QCOMPARE(w->windowTitle(), QStringLiteral("試合結果"));
    QCOMPARE(w->size(), QSize(572, 424));
    QVERIFY(w->resultFrame()->isVisible());
    QVERIFY(!w->seasonEndFrame()->isVisible());
    QVERIFY(!w->pastSeasonsFrame()->isVisible());
    QCOMPARE(w->resultFrame()->geometry(), QRect(8, 8, 553, 409));
    QCOMPARE(w->resultFrame()->title(), QStringLiteral("公式戦結果"));
    QCOMPARE(w->headline()->text(), QStringLiteral("ドリームズ勝利！"));
    QCOMPARE(colourOf(w->headline()), QStringLiteral("#ffff00"));
    QCOMPARE(w->boardCell(20)->text(), QStringLiteral("×"));
    QCOMPARE(w->boardCell(20)->alignment(), Qt::AlignCenter);
    QCOMPARE(w->boardCell(4)->geometry(), QRect(272, 64, 17, 17));
    QCOMPARE(w->recordCell(0)->text(), QStringLiteral("ドリームズ通算成績"));
    QVERIFY(w->recordCell(5)->isVisible());
    QCOMPARE(w->nameCell(9)->text(), QStringLiteral("ジョージ"));
    // 4 / 11 is 0.3636…, shown with three digits, a blank in place of the leading zero.
    QCOMPARE(w->averageCell(4)->text(), QStringLiteral(" .363"));
    QCOMPARE(w->averageCell(4)->geometry().topLeft(), QPoint(80, 192 + 24 * 4));
    // Slot 15 is the CP side's row 15 - 9 = 6, so it sits in the right-hand block at y = 192 + 144
    // = 336.
    QCOMPARE(w->rbiCell(15)->geometry().topLeft(), QPoint(440, 192 + 24 * 6));
    // The most RBI (slot 6) stay yellow, every other count turns white.
    QCOMPARE(colourOf(w->rbiCell(6)), QStringLiteral("#ffff00"));
    QCOMPARE(colourOf(w->rbiCell(5)), QStringLiteral("#ffffff"));
    QVERIFY(w->resultOk()->isVisible());
    QVERIFY(!w->figuresViewOk()->isVisible());
    QCOMPARE(w->resultOk()->text(), QStringLiteral("Ｏ　Ｋ"));
    testing::saveScreenshot(w, "result_official");
    QVERIFY(messages.shown().empty());
    // The OK was never pressed, so the window is still open and has to be deleted here.
    delete w;
  }

  void practiceResultKeepsItsCaptionAndHidesTheRecord() {
    // Set before the window is opened, since the session is handed to its constructor.
    session.practiceMode = GameMode::practice;
    ResultSheet sheet = officialResult("0", "0", "0");
    sheet.frameCaption = text::resultFramePractice;
    sheet.recordLineVisible = false;
    sheet.headline = "引き分け";
    QPointer<ResultWindow> w = openResult(sheet);
    QCOMPARE(w->resultFrame()->title(), QStringLiteral("練習試合結果"));
    QVERIFY(!w->recordCell(0)->isVisible());
    testing::saveScreenshot(w, "result_practice");
    // The reply is scripted before the click because the click is handled synchronously, question
    // included. No leads to the title, yes to quitting.
    messages.answer(false);
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    QCOMPARE(exits.taken, QStringList{"title"});
    // The official match announces its save with a notice; a practice match shows none.
    QCOMPARE(messages.notices().size(), 0u);
    QVERIFY(gone(w));
  }

  void okSavesAsksAndUnloads() {
    QPointer<ResultWindow> w = openResult(officialResult("3", "1", "0"));
    messages.answer(true);
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    QCOMPARE(messages.notices(), std::vector<std::string>{"公式戦データをセーブします"});
    // Each figure is written in quotes, and the line ends in CR LF.
    QCOMPARE(files->line("seiseki.dzm"), std::string("\"3\",\"1\",\"0\"\r\n"));
    QCOMPARE(files->line("ppyouin.dzm"), std::string("\"まさお\",\"ゆうき\",\"\",\"\",\"ジョージ\",\"\",\"\",\"\"\r\n"));
    QCOMPARE(exits.taken, QStringList{"quit"});
    QVERIFY(gone(w));
  }

  void titleBarCloseKeepsTheResultUntilItsOk() {
    QPointer<ResultWindow> w = openResult(officialResult("3", "1", "0"));
    // close() returns false when the window refuses the close event. The checks below show that
    // the refusal also left no deletion pending, took no exit and wrote no record.
    QVERIFY(!w->close());
    QVERIFY(!gone(w));
    QVERIFY(exits.taken.isEmpty());
    QVERIFY(files->all().count("seiseki.dzm") == 0);
    messages.answer(false);
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    QCOMPARE(files->line("seiseki.dzm"), std::string("\"3\",\"1\",\"0\"\r\n"));
    QCOMPARE(exits.taken, QStringList{"title"});
    QVERIFY(gone(w));
  }

  void failedSaveKeepsTheWindowForAnotherTry() {
    QPointer<ResultWindow> w = openResult(officialResult("3", "1", "0"));
    files->failWritingAt("anda.dzm");
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    // The first notice announces the save, the second reports the file that could not be written.
    QCOMPARE(messages.notices().size(), 2u);
    QVERIFY(QString::fromStdString(messages.notices()[1]).contains("anda.dzm"));
    QVERIFY(!gone(w));
    QVERIFY(w->resultFrame()->isVisible());
    files->failWritingAt("");
    messages.answer(false);
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    // A single entry after two clicks also shows that the failed try took no exit.
    QCOMPARE(exits.taken, QStringList{"title"});
    QVERIFY(gone(w));
  }

  // In each row wins, losses and draws add up to seven matches (4+2+1, 1+3+3, 3+3+1), which is
  // what makes the OK go on to the season end; the 3-1-0 record of the other tests does not. Wins
  // against losses decide the champion, and draws only fill up the count.
  void seasonEndsThroughItsThreeFrames_data() {
    QTest::addColumn<QString>("wins");
    QTest::addColumn<QString>("losses");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("champion");
    QTest::addColumn<int>("picture");
    QTest::newRow("won") << "4" << "2" << "1" << QStringLiteral("ＹＯＵＲ　ＴＥＡＭ　ドリームズ優勝！")
                         << static_cast<int>(SeasonEndPicture::trophy);
    QTest::newRow("lost") << "1" << "3" << "3" << QStringLiteral("ＣＰ’Ｓ　ＴＥＡＭ　ＣＰ軍優勝！")
                          << static_cast<int>(SeasonEndPicture::cpChampion);
    QTest::newRow("level") << "3" << "3" << "1" << QStringLiteral("両チーム優勝！")
                           << static_cast<int>(SeasonEndPicture::bothChampions);
  }
  void seasonEndsThroughItsThreeFrames() {
    QFETCH(QString, wins);
    QFETCH(QString, losses);
    QFETCH(QString, draws);
    QFETCH(QString, champion);
    QFETCH(int, picture);
    // Named strings keep the c_str() pointers valid while officialResult reads them.
    const std::string w_ = wins.toStdString(), l_ = losses.toStdString(), d_ = draws.toStdString();
    QPointer<ResultWindow> w = openResult(officialResult(w_.c_str(), l_.c_str(), d_.c_str()));
    // No reply is scripted yet: the question comes only when the last of the three frames is
    // closed.
    QTest::mouseClick(w->resultOk(), Qt::LeftButton);
    QVERIFY(w->seasonEndFrame()->isVisible());
    QCOMPARE(w->seasonEndFrame()->title(), QStringLiteral("公式戦全日程終了"));
    QCOMPARE(w->championText()->text(), champion);
    // Copies of a pixmap share its cache key, so equal keys mean the same picture without
    // comparing pixels.
    QCOMPARE(w->championPicture()->pixmap().cacheKey(),
             seasonEndPicture(static_cast<SeasonEndPicture>(picture)).cacheKey());
    // 6 RBI in the player's slot 6 and the CP's slot 13: the later slot is named.
    QCOMPARE(w->leaderName(1)->text(), QStringLiteral("やました"));
    testing::saveScreenshot(w, "season_end_" + QString(QTest::currentDataTag()));

    QTest::mouseClick(w->seasonEndOk(), Qt::LeftButton);
    QVERIFY(w->pastSeasonsFrame()->isVisible());
    QCOMPARE(w->pastSeasonsFrame()->title(), QStringLiteral("公式戦記録（過去３回）"));
    QCOMPARE(w->pastCell(2, 0)->text(), QStringLiteral("3"));
    QVERIFY(w->seasonCloseOk()->isVisible());
    QVERIFY(!w->pastSeasonsViewOk()->isVisible());
    testing::saveScreenshot(w, "past_seasons_close_" + QString(QTest::currentDataTag()));

    messages.answer(false);
    QTest::mouseClick(w->seasonCloseOk(), Qt::LeftButton);
    // init() had put "1" here; closing the season sets it to 0.
    QCOMPARE(files->line("detakaku.dzm"), std::string("0\r\n"));
    QCOMPARE(exits.taken, QStringList{"title"});
    QVERIFY(gone(w));
  }

  void figuresViewHasItsOwnOkOverTheResultOk() {
    // Each side is its team name followed by nine players, twenty fields in all.
    files->put("hensei.dzm",
               R"x("ドリームズ","まさお","ゆうき","だいすけ","シンペイ","キムタケ","りょう","カッペ","たけし","ひでぷー",)x"
               R"x("ＣＰ軍","ジョージ","じろう","ひろみち","ガリベン","やました","ゆう子","ミカ","なおみ","たーちゃん")x");
    for (const char* f : {"anda.dzm", "dasu.dzm", "daten.dzm", "honrui.dzm"}) files->put(f, testing::repeated("\"1\"", 18));
    for (const char* f : {"janda.dzm", "jdasu.dzm", "jdaten.dzm", "jhonrui.dzm"}) files->put(f, testing::repeated("\"2\"", 9));
    files->put("seiseki.dzm", R"x("2","1","0")x");
    Loaded<ResultSheet> view = formationFiguresView(files->folder(), "ドリームズ", "ＣＰ軍");
    QVERIFY(view);
    // This constructor takes the sheet alone, with no folder, session, messages or exits.
    QPointer<ResultWindow> w = new ResultWindow(*view);
    w->show();
    QCOMPARE(w->windowTitle(), QStringLiteral("公式戦成績"));
    QCOMPARE(w->resultFrame()->title(), QStringLiteral("公式戦成績"));
    QVERIFY(!w->headline()->isVisible());
    QVERIFY(!w->resultOk()->isVisible());
    QVERIFY(w->figuresViewOk()->isVisible());
    QCOMPARE(w->figuresViewOk()->geometry(), QRect(464, 40, 65, 25));
    QCOMPARE(w->boardCell(3)->text(), QString());
    testing::saveScreenshot(w, "view_formation_figures");
    // Contents of the whole folder are compared before and after, to show that closing the view
    // writes nothing.
    const auto before = files->all();
    QTest::mouseClick(w->figuresViewOk(), Qt::LeftButton);
    QVERIFY(gone(w));
    QVERIFY(files->all() == before);
  }

  void pastSeasonsViewClosesWithItsOkOrEsc() {
    Loaded<ResultSheet> view = pastSeasonsView(files->folder());
    QVERIFY(view);
    QPointer<ResultWindow> w = new ResultWindow(*view);
    w->show();
    QVERIFY(w->pastSeasonsFrame()->isVisible());
    QVERIFY(!w->resultFrame()->isVisible());
    QVERIFY(!w->seasonCloseOk()->isVisible());
    QVERIFY(w->pastSeasonsViewOk()->isVisible());
    QCOMPARE(w->pastSeasonsViewOk()->geometry(), QRect(240, 368, 65, 25));
    QCOMPARE(w->pastCell(0, 1)->text(), QStringLiteral("ＹＯＵ"));
    QCOMPARE(w->pastCell(1, 3)->text(), QStringLiteral("じろう(ＣＰ軍)"));
    testing::saveScreenshot(w, "view_past_seasons");
    // Esc is tried here; the view's own OK is pressed in the next test.
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(gone(w));
  }

  void recordsViewsAreModalAndReturnOnceClosed() {
    QtRecordsViews views(files->folder(), messages);
    QString caption;
    // Has to be armed before showPastSeasons(), which blocks until the view is closed. The timer
    // fires inside that modal loop, copies the caption while the view still exists, and presses
    // the OK that lets the call return.
    QTimer::singleShot(0, [&] {
      auto* view = dynamic_cast<ResultWindow*>(QApplication::activeModalWidget());
      QVERIFY(view);
      caption = view->pastSeasonsFrame()->title();
      view->pastSeasonsViewOk()->click();
    });
    views.showPastSeasons();
    QCOMPARE(caption, QStringLiteral("公式戦記録（過去３回）"));
    QVERIFY(!QApplication::activeModalWidget());

    // With its file gone the view cannot be loaded, so no timer is needed to close anything.
    files->remove("kako.dzm");
    views.showPastSeasons();  // a notice instead of the view, and back at once
    QCOMPARE(messages.notices().size(), 1u);
    QVERIFY(QString::fromStdString(messages.notices()[0]).contains("kako.dzm"));
  }
};

QTEST_MAIN(ResultWindowTest)
#include "result_window_test.moc"
