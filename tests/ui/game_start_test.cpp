// The program's start over its folder: a folder that another game holds, and a save that a
// crash cut short, are dealt with before the title window reads anything. Offscreen, with
// scripted message boxes.

#include <QApplication>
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

Folder contentsOf(const testing_support::TempDir& dir) {
  Folder out;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    // Only a plain file is opened: a pipe would wait for a writer.
    out[name] = entry.is_regular_file() ? dir.bytesOf(name) : entry.is_directory() ? "<folder>" : "<other>";
  }
  return out;
}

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

  std::unique_ptr<Game> start(const testing_support::TempDir& dir) {
    auto game = std::make_unique<Game>(DataFolder(dir.path()), random_, clock_, messages_);
    game->onEnd = [this] { ++ended_; };
    game->start();
    return game;
  }

 private slots:
  void initTestCase() { setUpApplication(*qApp); }
  void init() {
    messages_.clear();
    ended_ = 0;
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
};

QTEST_MAIN(GameStartTest)
#include "game_start_test.moc"
