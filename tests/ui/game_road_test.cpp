// The program's road through its windows, by clicks, as the program wires them: the title's
// new league and its question, the draft, the formation window, the match, the result window
// and back to the title; and the practice road, which leaves the league's files alone.
// Offscreen, with a fake clock, a seeded die and scripted message boxes.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/game.h"  // must compile after the Qt headers
#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/record.h"
#include "common/records.h"
#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/pictures.h"
#include "draft/ui/draft_window.h"
#include "formation/ui/formation_window.h"
#include "league/ui/result_window.h"
#include "league/ui/title_window.h"
#include "match/ui/match_window.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/support/screenshot.h"

using namespace dorimba;
using namespace dorimba::ui;

namespace {

// The one shown window of the given kind, once the unloaded ones are gone.
template <class W>
W* shown() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  W* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* typed = dynamic_cast<W*>(w); typed && w->isVisible()) {
      if (found) qWarning("more than one window of a kind is shown");
      found = typed;
    }
  return found;
}

int shownWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) ++n;
  return n;
}

template <class W>
W* child(QWidget* window, const QString& name) {
  W* w = window->findChild<W*>(name);
  if (!w) qFatal("no control %s", qPrintable(name));
  return w;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

// The player's text as an input method commits it: one change for the whole name.
void commitText(QLineEdit* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

std::string lineOf(const testing_support::TempDir& dir, std::string_view name) {
  const std::string bytes = dir.bytesOf(name);
  auto utf8 = fromCp932(bytes);
  return utf8 ? *utf8 : bytes;
}

// The windows a test leaves open go before its game and its folder do.
void closeAll() {
  for (QWidget* w : QApplication::topLevelWidgets()) delete w;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class GameRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }
  void cleanup() { closeAll(); }

  // Title → "公 式 戦" → "はじめから" (はい) → the draft → the formation window → the match.
  void newLeagueThroughTheWindows() {
    testing_support::TempDir dir;
    SystemRandom random(2026);
    FakeClock clock(1'000'000);
    ScriptedMessages messages;
    Game game(DataFolder(dir.path()), random, clock, messages);
    int ended = 0;
    game.onEnd = [&] { ++ended; };
    game.start();

    TitleWindow* title = shown<TitleWindow>();
    QVERIFY(title);
    QCOMPARE(shownWindows(), 1);
    testing::saveScreenshot(title, "road_title");
    click(title->firstChoice());
    QCOMPARE(title->firstChoice()->text(), qs(text::titleNewLeague));
    QCOMPARE(title->secondChoice()->text(), qs(text::titleContinue));
    messages.answer(true);
    click(title->firstChoice());
    QCOMPARE(qs(messages.shown().back().text), qs(text::askResetLeague));

    // The draft: nine nominations, the settlement, any lottery, the assignment, the name.
    DraftWindow* draft = shown<DraftWindow>();
    QVERIFY(draft);
    QCOMPARE(shownWindows(), 1);
    QCOMPARE(lineOf(dir, file::leagueState), std::string("0\r\n"));
    for (int k : {4, 8, 2, 10, 3, 12, 16, 0, 6}) click(child<QLabel>(draft, QStringLiteral("portrait%1").arg(k)));
    auto* next = child<QPushButton>(draft, "command1");
    for (int guard = 0; next->isVisible() && guard < 8; ++guard) click(next);
    if (draft->draft().phase() == DraftPhase::lottery) {
      for (int t = 0; t < 18; t += 2) {
        auto* ticket = child<QLabel>(draft, QStringLiteral("ticket%1").arg(t));
        if (ticket->isVisible()) click(ticket);
      }
      click(child<QPushButton>(draft, "command4"));
    }
    if (draft->draft().phase() == DraftPhase::assignment) click(child<QPushButton>(draft, "command2"));
    QCOMPARE(draft->draft().phase(), DraftPhase::naming);
    testing::saveScreenshot(draft, "road_draft");
    commitText(child<QLineEdit>(draft, "text1"), QStringLiteral("ドリンバーズ"));
    auto* nameNext = child<QPushButton>(draft, "command3");
    click(nameNext);
    click(nameNext);
    const ConfirmedList drafted = draft->draft().board().playerConfirmed;

    // The formation window: its names are the drafted nine; a swap, a starter, the OK.
    FormationWindow* formation = shown<FormationWindow>();
    QVERIFY(formation);
    QCOMPARE(shownWindows(), 1);
    QCOMPARE(lineOf(dir, file::leagueState), std::string("1\r\n"));
    for (int s = 0; s < 9; ++s) QCOMPARE(formation->nameLabel(s)->text(), qs(drafted[s]));
    click(formation->nameLabel(0));
    click(formation->nameLabel(3));
    QCOMPARE(formation->nameLabel(0)->text(), qs(drafted[3]));
    QCOMPARE(formation->nameLabel(3)->text(), qs(drafted[0]));
    click(formation->okButton());
    click(formation->nameLabel(2));
    testing::saveScreenshot(formation, "road_formation");
    click(formation->okButton());
    const auto lineup = DataFolder(dir.path()).read<LineupRecord>(file::lineup);
    QVERIFY(lineup.ok());
    QCOMPARE(lineup->player[0], drafted[3]);
    QCOMPARE(lineup->player[3], drafted[0]);
    const auto pitchers = DataFolder(dir.path()).read<PitcherAssignmentRecord>(file::pitchers);
    QVERIFY(pitchers.ok());
    QCOMPARE(pitchers->playerSlot, 2L);
    QCOMPARE(lineOf(dir, file::livePitchers), lineOf(dir, file::pitchers));

    // The match opens on the line-up just written.
    MatchWindow* match = shown<MatchWindow>();
    QVERIFY(match);
    QCOMPARE(shownWindows(), 1);
    QCOMPARE(match->machine().state().playerPanel, drafted[3]);
    QCOMPARE(ended, 0);
    closeAll();
  }

  // Title → "練習試合" → the formation window with the split → the match; no league file is
  // written, and the title's practice choice only empties the save point's used pitchers.
  void practiceLeavesTheLeagueAlone() {
    testing_support::TempDir dir;
    SystemRandom random(7);
    FakeClock clock(1'000'000);
    ScriptedMessages messages;
    Game game(DataFolder(dir.path()), random, clock, messages);
    game.onEnd = [] {};
    game.start();
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      before[entry.path().filename().string()] = dir.bytesOf(entry.path().filename().string());

    TitleWindow* title = shown<TitleWindow>();
    QVERIFY(title);
    click(title->secondChoice());
    QVERIFY(game.session().practice());
    FormationWindow* formation = shown<FormationWindow>();
    QVERIFY(formation);
    std::set<QString> names;
    for (int s = 0; s < 18; ++s) names.insert(formation->nameLabel(s)->text());
    QCOMPARE(names.size(), std::size_t(18));  // all eighteen, split into two sides
    click(formation->okButton());
    click(formation->nameLabel(0));
    click(formation->okButton());
    QVERIFY(shown<MatchWindow>());

    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name[0] == 'r') continue;  // the practice match's own files
      if (name == file::usedPitchers) continue;
      QVERIFY2(before.count(name) && before[name] == dir.bytesOf(name), name.c_str());
    }
    closeAll();
  }
};

QTEST_MAIN(GameRoadTest)
#include "game_road_test.moc"
