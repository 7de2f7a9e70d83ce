// The program's start over its folder: a folder that another game holds, and a save that a
// crash cut short, are dealt with before the title window reads anything. Offscreen, with
// scripted message boxes.

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"  // must compile after the Qt headers
#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "league/ui/title_window.h"
#include "tests/support/temp_dir.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

using Folder = std::map<std::string, std::string>;

using testing_support::contentsOf;
Folder contentsOf(const testing_support::TempDir& dir) { return contentsOf(dir.path()); }

int shownTitles() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<TitleWindow*>(w) && w->isVisible()) ++n;
  return n;
}

void closeAll() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A save of the league state and the season's hits that was killed after its commit point,
// before either rename.
const std::string kStagedState = "detakaku.dzm.4242.2.tmp";
void layCommittedSave(const testing_support::TempDir& dir) {
  dir.put("detakaku.dzm", "1\r\n");
  dir.put("anda.dzm.4242.1.tmp", "\"0\"\r\n");
  dir.put(kStagedState, "2\r\n");
  dir.put(std::string(file::journal), "anda.dzm\tanda.dzm.4242.1.tmp\ndetakaku.dzm\t" + kStagedState + "\n");
}

}  // namespace

class GameStartTest : public QObject {
  Q_OBJECT

  SystemRandom random_{2026};
  FakeClock clock_{1'000'000};
  ScriptedMessages messages_;
  int ended_ = 0;
  int endStatus_ = -1;

  std::unique_ptr<Game> start(const testing_support::TempDir& dir) { return start(DataFolder(dir.path())); }
  std::unique_ptr<Game> start(const std::filesystem::path& folder) { return start(DataFolder(folder)); }
  std::unique_ptr<Game> start(DataFolder folder) {
    auto game = std::make_unique<Game>(std::move(folder), random_, clock_, messages_);
    game->onEnd = [this](int status) {
      ++ended_;
      endStatus_ = status;
    };
    game->start();
    return game;
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }
  void init() {
    messages_.clear();
    ended_ = 0;
    endStatus_ = -1;
  }
  void cleanup() { closeAll(); }

  // Not even the unfinished save is touched: that is the other game's to finish.
  void aFolderHeldByAnotherGameEndsTheProgramWithTheNoticeAndTouchesNothing() {
    testing_support::TempDir dir;
    layCommittedSave(dir);
    FolderLock otherGame;
    QCOMPARE(otherGame.take(DataFolder(dir.path())), std::string());
    const Folder before = contentsOf(dir);

    auto game = start(dir);
    QCOMPARE(messages_.notices(), std::vector<std::string>{std::string(text::folderInUse)});
    QCOMPARE(ended_, 1);
    QCOMPARE(endStatus_, 1);
    QCOMPARE(shownTitles(), 0);
    QVERIFY(contentsOf(dir) == before);
  }

  // Something that is not a plain file under the lock's name: no game could hold the folder,
  // so this one ends before it reads or writes anything, the unfinished save included.
  void aLockThatIsNotAFileEndsTheProgramWithItsNoticeAndTouchesNothing_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a pipe") << true;
    QTest::newRow("a folder") << false;
  }
  void aLockThatIsNotAFileEndsTheProgramWithItsNoticeAndTouchesNothing() {
    QFETCH(bool, pipe);
    testing_support::TempDir dir;
    layCommittedSave(dir);
    const std::filesystem::path lock = dir.path() / std::string(file::folderLock);
    if (pipe)
      QCOMPARE(::mkfifo(lock.c_str(), 0644), 0);
    else
      QVERIFY(std::filesystem::create_directory(lock));
    const Folder before = contentsOf(dir);

    auto game = start(dir);
    QCOMPARE(messages_.notices(), std::vector<std::string>{fileMessage(file::folderLock, text::fileUnreadable)});
    QCOMPARE(ended_, 1);
    QCOMPARE(endStatus_, 1);
    QCOMPARE(shownTitles(), 0);
    QVERIFY(contentsOf(dir) == before);
  }

  // A file of the set that cannot be replaced: the program ends before the title reads the
  // mixed set, and a later start, once the file can be replaced, lands the whole save.
  void anUnfinishableSaveEndsTheProgramUntilAStartCanFinishIt() {
    testing_support::TempDir dir;
    layCommittedSave(dir);
    std::filesystem::remove(dir.path() / "detakaku.dzm");
    std::filesystem::create_directories(dir.path() / "detakaku.dzm" / "in the way");

    auto game = start(dir);
    QCOMPARE(messages_.notices(), std::vector<std::string>{fileMessage(file::leagueState, text::fileWriteFailed)});
    QCOMPARE(ended_, 1);
    QCOMPARE(endStatus_, 1);
    QCOMPARE(shownTitles(), 0);
    QCOMPARE(dir.bytesOf(kStagedState), std::string("2\r\n"));
    game.reset();

    std::filesystem::remove_all(dir.path() / "detakaku.dzm");
    messages_.clear();
    game = start(dir);
    QCOMPARE(messages_.notices(), std::vector<std::string>{});
    QCOMPARE(ended_, 1);
    QCOMPARE(shownTitles(), 1);
    QCOMPARE(dir.bytesOf(file::leagueState), std::string("2\r\n"));
    QCOMPARE(dir.bytesOf(file::hits), std::string("\"0\"\r\n"));
    QVERIFY(!std::filesystem::exists(dir.path() / std::string(file::journal)));
    QVERIFY(!std::filesystem::exists(dir.path() / kStagedState));
  }

  // A journal naming a file outside the folder: the start refuses it with a notice naming the
  // journal and touches nothing, in the folder or outside it.
  void aJournalTheGameCouldNotHaveWrittenEndsTheProgramAndTouchesNothing() {
    testing_support::TempDir dir;
    const std::filesystem::path folder = dir.path() / "data", outside = dir.path() / "outside";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    dir.put("data/" + std::string(file::folderLock), "");  // an earlier game's, so the start adds nothing
    dir.put("data/hensei.dzm", "old\r\n");
    dir.put("data/rui.dzm.4242.1.tmp", "stray\r\n");
    dir.put("outside/hensei.dzm.1.2.tmp", "mine\r\n");
    dir.put("data/" + std::string(file::journal), "hensei.dzm\t../outside/hensei.dzm.1.2.tmp\n");
    const Folder beforeData = contentsOf(folder), beforeOutside = contentsOf(outside);

    auto game = start(folder);
    QCOMPARE(messages_.notices(), std::vector<std::string>{fileMessage(file::journal, text::fileNotTheGames)});
    QCOMPARE(ended_, 1);
    QCOMPARE(endStatus_, 1);
    QCOMPARE(shownTitles(), 0);
    QVERIFY(contentsOf(folder) == beforeData);
    QVERIFY(contentsOf(outside) == beforeOutside);
  }

  // A first start that cannot write the files the title reads first (a full disk, say) has
  // nothing to show: it ends after the notice naming the file, and leaves no file of its own.
  void aFirstStartThatCannotWriteItsStartingFilesEndsTheProgram() {
    testing_support::TempDir dir;
    DataFolder folder(dir.path());
    const std::string full = fileMessage(file::pastSeasons, text::fileWriteFailed);
    folder.setTempWrittenHook([&](const std::filesystem::path& temp) {
      return temp.filename().string().starts_with(file::pastSeasons) ? full : std::string();
    });
    auto game = start(std::move(folder));
    QCOMPARE(messages_.notices(), std::vector<std::string>{full});
    QCOMPARE(ended_, 1);
    QCOMPARE(endStatus_, 1);
    QCOMPARE(shownTitles(), 0);
    QVERIFY(contentsOf(dir) == (Folder{{std::string(file::folderLock), ""}}));
  }

  // The program's own end, as main() runs it: the application's exec() gives the status, 1 for
  // a start that was refused and 0 for an end from a window.
  void theProgramsEndIsTheApplicationsExitStatus_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("status");
    QTest::newRow("a folder held by another game") << "held" << 1;
    QTest::newRow("a journal the game could not have written") << "journal" << 1;
    QTest::newRow("the end from the title") << "quit" << 0;
  }
  void theProgramsEndIsTheApplicationsExitStatus() {
    QFETCH(QString, how);
    QFETCH(int, status);
    testing_support::TempDir dir;
    FolderLock otherGame;
    if (how == "held") QCOMPARE(otherGame.take(DataFolder(dir.path())), std::string());
    if (how == "journal") dir.put(std::string(file::journal), "hensei.dzm\t/tmp/hensei.dzm.1.2.tmp\n");

    Game game(DataFolder(dir.path()), random_, clock_, messages_);  // its end left as the program's
    game.start();
    QCOMPARE(shownTitles(), how == "quit" ? 1 : 0);
    if (how == "quit") game.quit();
    // Should nothing end it, the test ends the run itself rather than wait for ever.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10'000);
    QCOMPARE(QCoreApplication::exec(), status);
  }
};

QTEST_MAIN(GameStartTest)
#include "game_start_test.moc"
