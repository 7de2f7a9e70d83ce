// The whole game through its rules, window by window in the order the program leads from one to
// the next: the title's new league and its question, the draft, seven official matches each
// through the formation rules and the match machine (every strategy, pitcher changes through the
// formation rules, a save and the title's continue into a fresh machine), the result OK, the
// season end, the past seasons and the close, and the next league's draft. The practice road runs
// between two matches and between a save and its continue, and leaves the league's files alone. The data files are checked
// after every step against what each step is to leave on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/clock.h"
#include "common/messages.h"
#include "common/random.h"
#include "common/records.h"
#include "common/session.h"
#include "common/texts.h"
#include "draft/draft.h"
#include "faces/table_face_source.h"
#include "formation/formation.h"
#include "league/leaders.h"
#include "league/result.h"
#include "league/title.h"
#include "match/match_machine.h"
#include "tests/support/league_files.h"
#include "tests/support/timer_driver.h"

namespace dorimba {
namespace {

using testing::LeagueFiles;
using testing::TimerDriver;

enum class Next { none, draft, formation, match, title, quit };

// Every window's exits, recording which window comes next.
class Road final : public TitleExits, public DraftExits, public FormationExits, public ResultExits {
 public:
  Next next = Next::none;
  Next take() { return std::exchange(next, Next::none); }
  void openDraft() override { next = Next::draft; }
  void openFormation() override { next = Next::formation; }  // the title's and the draft's
  void openMatch() override { next = Next::match; }          // the title's continue and the formation OK
  void closeFormation() override {}
  void showPastSeasons() override {}
  bool pastSeasonsAvailable() const override { return true; }
  void endProgram() override { next = Next::quit; }
  void openTitle() override { next = Next::title; }
  void quit() override { next = Next::quit; }
};

// The match's pitcher changes through the formation rules, as the match window opens the
// formation window: the player's at once (a click on a free name, then the change OK), the CP's
// loaded now and recorded by its own timer two seconds later.
class FormationChanges final : public PitcherChanger {
 public:
  FormationChanges(Session& session, const DataFolder& folder, RandomSource& random, FakeClock& clock,
                   Messages& messages)
      : session_(session), folder_(folder), random_(random), clock_(clock), messages_(messages) {}

  MatchMachine* machine = nullptr;
  int playerChanges = 0;
  int cpChanges = 0;

  void changePlayerPitcher() override {
    FormationCallbacks exits;
    Formation change(session_, folder_, random_, clock_, messages_, exits, &match());
    ASSERT_TRUE(change.load());
    change.setPrompt(text::playerPitcherChangePrompt, 20, true);
    EXPECT_TRUE(change.state().changeOkVisible);
    for (int slot = 0; slot < kSlotsPerSide; ++slot) {
      if (!change.state().nameEnabled[slot]) continue;
      change.clickName(slot);
      break;
    }
    change.pressChangeOk();
    EXPECT_TRUE(change.state().closed);
    ++playerChanges;
  }
  void changeCpPitcher() override {
    cp_ = std::make_unique<Formation>(session_, folder_, random_, clock_, messages_, cpExits_, &match());
    ASSERT_TRUE(cp_->load());
    cp_->setPrompt(text::cpPitcherChangePrompt, 18, true);
    ++cpChanges;
  }
  bool cpWaiting() const { return cp_ != nullptr; }
  // One tick of the CP change's 1-s timer.
  void tickCpChange() {
    if (!cp_) return;
    cp_->tick();
    if (cp_->state().closed) cp_.reset();
  }

 private:
  MatchState& match() { return machine->stateForPitcherChange(); }

  Session& session_;
  const DataFolder& folder_;
  RandomSource& random_;
  FakeClock& clock_;
  Messages& messages_;
  FormationCallbacks cpExits_;
  std::unique_ptr<Formation> cp_;
};

template <class R>
R read(const LeagueFiles& files, std::string_view name) {
  Loaded<R> loaded = files.folder().read<R>(name);
  EXPECT_TRUE(loaded.ok()) << loaded.error();
  return loaded.ok() ? *loaded : R{};
}

std::array<std::string, 18> zeros18() {
  std::array<std::string, 18> z;
  z.fill("0");
  return z;
}

const std::array<std::string_view, 4> kSeasonFiles = {file::hits, file::atBats, file::rbi, file::homeRuns};
const std::array<std::string_view, 4> kPlayerFiles = {file::playerHits, file::playerAtBats, file::playerRbi,
                                                      file::playerHomeRuns};

class SeasonRoad : public ::testing::Test {
 protected:
  LeagueFiles files;
  Session session;
  SystemRandom random{20261221};
  ScriptedMessages messages;
  FakeClock clock{1'000'000};
  TableFaceSource faces;
  Road road;
  FormationChanges changes{session, files.folder(), random, clock, messages};

  // What the season has used, over all its matches.
  std::set<BattingStrategy> battingUsed;
  std::set<FieldingStrategy> fieldingUsed;
  int restPoints = 0;
  int saves = 0;

  SeasonRoad() { EXPECT_EQ(files.folder().ensureStartingFiles(), ""); }

  int leagueState() { return static_cast<int>(read<LeagueStateRecord>(files, file::leagueState).state); }

  std::unique_ptr<TitleRules> openTitle() {
    auto title = std::make_unique<TitleRules>(files.folder(), session, messages, road);
    title->load();
    return title;
  }

  // The title: "公 式 戦", "はじめから", "はい"; then the draft to its save.
  void newLeague(std::string_view teamName) {
    const std::string pastBefore = files.line(file::pastSeasons);
    auto title = openTitle();
    title->clickFirst();
    EXPECT_EQ(title->state().firstCaption, text::titleNewLeague);
    EXPECT_EQ(title->state().secondCaption, text::titleContinue);
    messages.answer(true);
    title->clickFirst();
    ASSERT_EQ(road.take(), Next::draft);
    EXPECT_EQ(messages.shown().back().text, text::askResetLeague);
    // The reset: every total and the record at "0", both used-pitcher lists of the league
    // empty, no league; the past seasons stay.
    EXPECT_EQ(leagueState(), 0);
    for (auto name : kSeasonFiles) EXPECT_EQ(read<SeasonTotalsRecord>(files, name).slots, zeros18()) << name;
    EXPECT_EQ(read<WinLossDrawRecord>(files, file::winLossDraw).cells, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(read<UsedPitchersRecord>(files, file::usedPitchers), UsedPitchersRecord{});
    EXPECT_EQ(read<UsedPitchersRecord>(files, file::previousUsedPitchers), UsedPitchersRecord{});
    EXPECT_EQ(files.line(file::pastSeasons), pastBefore);
    EXPECT_FALSE(session.practice());

    Draft draft(session, files.folder(), random, messages, road);
    for (int k : {4, 8, 2, 10, 3, 12, 16, 0, 6}) draft.clickPortrait(k);
    while (draft.nextShown()) draft.pressNext();
    for (int guard = 0; draft.phase() == DraftPhase::lottery && guard < 3; ++guard) {
      for (int t = 0; t < 18; t += 2) draft.clickTicket(t);
      if (draft.lotteryNextShown()) draft.pressLotteryNext();
    }
    if (draft.phase() == DraftPhase::assignment) draft.pressAssignNext();
    ASSERT_EQ(draft.phase(), DraftPhase::naming);
    draft.editTeamName(teamName);
    draft.pressNameNext();
    draft.pressNameNext();
    ASSERT_EQ(draft.phase(), DraftPhase::closed);
    ASSERT_EQ(road.take(), Next::formation);
    // The league's line-up: both teams as drafted, all eighteen children once.
    const auto lineup = read<LineupRecord>(files, file::lineup);
    EXPECT_EQ(lineup.playerTeam, teamName);
    EXPECT_EQ(lineup.player, draft.board().playerConfirmed);
    EXPECT_EQ(lineup.cp, draft.board().cpConfirmed);
    std::set<std::string> all(lineup.player.begin(), lineup.player.end());
    all.insert(lineup.cp.begin(), lineup.cp.end());
    EXPECT_EQ(all.size(), 18u);
    EXPECT_EQ(leagueState(), 1);
  }

  // The title's continue between matches: "公 式 戦", "つ　づ　き".
  void continueLeague(Next expected) {
    auto title = openTitle();
    title->clickFirst();
    title->clickSecond();
    ASSERT_EQ(road.take(), expected);
    EXPECT_FALSE(session.practice());
  }

  // The formation before a match: a swap in the batting order, then a starter that may pitch.
  // Checks what its OK leaves for the match.
  void formation(int match, bool practice = false) {
    // The practice match's line-up is the formation's own split, written by its OK.
    const auto lineupBefore = practice ? LineupRecord{} : read<LineupRecord>(files, file::lineup);
    std::array<PlayerTotalsRecord, 4> totalsBefore;
    if (!practice)
      for (int t = 0; t < 4; ++t) totalsBefore[t] = read<PlayerTotalsRecord>(files, kPlayerFiles[t]);
    const auto previous = practice ? UsedPitchersRecord{} : read<UsedPitchersRecord>(files, file::previousUsedPitchers);

    Formation f(session, files.folder(), random, clock, messages, road);
    ASSERT_TRUE(f.load());
    const int a = match % kSlotsPerSide, b = (match + 4) % kSlotsPerSide;
    f.clickName(a);
    f.clickName(b);
    const auto names = f.state().names;
    if (!practice) {
      EXPECT_EQ(names[a], lineupBefore.player[b]);
      EXPECT_EQ(names[b], lineupBefore.player[a]);
    }
    f.pressOk();
    int starter = -1;
    for (int s = (2 * match) % kSlotsPerSide, n = 0; n < kSlotsPerSide; s = (s + 1) % kSlotsPerSide, ++n)
      if (f.state().nameEnabled[s]) {
        starter = s;
        break;
      }
    ASSERT_GE(starter, 0);
    EXPECT_EQ(std::count(previous.player.begin(), previous.player.end(), names[starter]), 0)
        << "a pitcher of the previous match may not start";
    f.clickName(starter);
    f.pressOk();
    ASSERT_EQ(road.take(), Next::match);

    const auto lineup = read<LineupRecord>(files, practice ? file::practiceLineup : file::lineup);
    for (int s = 0; s < kSlotsPerSide; ++s) EXPECT_EQ(lineup.player[s], names[s]);
    const auto pitchers = read<PitcherAssignmentRecord>(files, practice ? file::practicePitchers : file::pitchers);
    EXPECT_EQ(pitchers.playerSlot, starter);
    EXPECT_GE(pitchers.cpSlot, 9);
    EXPECT_LE(pitchers.cpSlot, 17);
    const auto used = read<UsedPitchersRecord>(files, practice ? file::practiceUsedPitchers : file::usedPitchers);
    EXPECT_EQ(used.player[0], names[starter]);
    EXPECT_EQ(used.cp[0], lineup.cp[pitchers.cpSlot - 9]);
    if (practice) return;
    // The save point equals the live copy at the start of every official match.
    EXPECT_EQ(files.line(file::livePitchers), files.line(file::pitchers));
    EXPECT_EQ(files.line(file::liveUsedPitchers), files.line(file::usedPitchers));
    EXPECT_EQ(std::count(previous.cp.begin(), previous.cp.end(), used.cp[0]), 0);
    // The player's totals follow the swap.
    for (int t = 0; t < 4; ++t) {
      auto expected = totalsBefore[t].slots;
      std::swap(expected[a], expected[b]);
      EXPECT_EQ(read<PlayerTotalsRecord>(files, kPlayerFiles[t]).slots, expected) << kPlayerFiles[t];
    }
  }

  std::unique_ptr<MatchMachine> openMachine() {
    auto machine = std::make_unique<MatchMachine>(
        MatchCollaborators{session, files.folder(), random, messages, clock, faces, changes, taitoruhantei});
    changes.machine = machine.get();
    EXPECT_TRUE(machine->open()) << (messages.notices().empty() ? "" : messages.notices().back());
    return machine;
  }

  // Runs the timers to the next wait for the player; a CP change is recorded by its own timer.
  void runTimers(TimerDriver& driver) {
    for (int guard = 0; guard < 100'000; ++guard) {
      const bool stepped = driver.step();
      if (changes.cpWaiting()) {
        if (!stepped) clock.advance(1000);
        changes.tickCpChange();
        driver.sync();
        continue;
      }
      if (!stepped) return;
    }
    FAIL() << "the timers never came to rest";
  }

  // Plays a match from its start-up to the hand-off. saveAt: the rest point (counted over the
  // season) where the match is saved and the program left, to continue from the title.
  ResultSheet playMatch(int match, int saveAt = -1) {
    auto machine = openMachine();
    if (!machine || machine->phase() != MatchPhase::inPlay) return {};
    auto driver = std::make_unique<TimerDriver>(*machine, clock);
    driver->sync();
    int pitch = 0;
    for (int action = 0; action < 20'000; ++action) {
      runTimers(*driver);
      const MatchState& s = machine->state();
      if (machine->phase() == MatchPhase::handedOff) return machine->result();
      if (s.battingPanelVisible || s.fieldingPanelVisible) {
        EXPECT_FALSE(machine->anyTimerRunning()) << "no timer has work at a rest point";
        if (++restPoints == saveAt) {
          saveAndContinue(machine, driver);
          continue;
        }
      }
      if (s.battingPanelVisible) {
        const auto chosen = static_cast<BattingStrategy>(1 + (pitch++ + match) % 4);
        if (machine->clickBattingStrategy(chosen))
          battingUsed.insert(chosen);
        else
          EXPECT_TRUE(machine->clickBattingStrategy(BattingStrategy::careful));
      } else if (s.fieldingPanelVisible) {
        // The player changes his pitcher once in the middle of every match.
        if (s.halfInning == 10 && changes.playerChanges <= match && s.outCount == 0) {
          EXPECT_TRUE(machine->clickPitcherChange());
        } else {
          // Watching the runners on empty bases is refused with a notice.
          const auto chosen = static_cast<FieldingStrategy>(1 + (pitch++ + match) % 3);
          if (machine->clickFieldingStrategy(chosen))
            fieldingUsed.insert(chosen);
          else
            EXPECT_TRUE(machine->clickFieldingStrategy(FieldingStrategy::aggressive));
        }
      } else if (s.requestPadVisible) {
        driver->gaugePasses(3 + pitch % 11);
        EXPECT_TRUE(machine->pressDie(pitch % 6));
      } else {
        ADD_FAILURE() << "nothing waits for the player in half-inning " << s.halfInning;
        return {};
      }
      driver->sync();
    }
    ADD_FAILURE() << "the match did not end";
    return {};
  }

  // The save at a rest point, then the program ends; a fresh start's title continues the saved
  // match in a fresh machine, which must stand exactly where the save left it.
  void saveAndContinue(std::unique_ptr<MatchMachine>& machine, std::unique_ptr<TimerDriver>& driver) {
    ASSERT_TRUE(machine->state().saveItemEnabled);
    const SaveRecords saved = machine->saveRecords();
    ASSERT_TRUE(machine->clickSave());
    ++saves;
    EXPECT_EQ(leagueState(), 2);
    EXPECT_EQ(read<LineScoreRecord>(files, file::lineScore), saved.lineScore);
    EXPECT_EQ(read<SituationRecord>(files, file::situation), saved.situation);
    EXPECT_EQ(read<BaseStateRecord>(files, file::bases), saved.bases);
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(read<SeasonTotalsRecord>(files, kSeasonFiles[t]).slots, saved.figures[t]) << kSeasonFiles[t];
    EXPECT_EQ(files.line(file::pitchers), files.line(file::livePitchers));
    EXPECT_EQ(files.line(file::usedPitchers), files.line(file::liveUsedPitchers));

    driver.reset();
    machine.reset();
    session = Session{};  // the program starts again
    practiceRoad();       // a practice match in between leaves the saved match as it is
    continueLeague(Next::match);
    EXPECT_EQ(session.leagueState, LeagueState::savedMatch);
    machine = openMachine();
    ASSERT_TRUE(machine->restored());
    const SaveRecords restored = machine->saveRecords();
    EXPECT_EQ(restored.lineScore, saved.lineScore);
    EXPECT_EQ(restored.situation, saved.situation);
    EXPECT_EQ(restored.bases, saved.bases);
    EXPECT_EQ(restored.figures, saved.figures);
    driver = std::make_unique<TimerDriver>(*machine, clock);
    driver->sync();
  }

  // The result window after an official match: its OK saves the league. Returns the sheet as
  // the OK left it.
  ResultSheet resultOk(const ResultSheet& handedOff, int match) {
    const auto liveUsed = read<UsedPitchersRecord>(files, file::liveUsedPitchers);
    ResultRules result(handedOff, files.folder(), session, messages, road);
    result.load();
    EXPECT_EQ(result.sheet().matchUsedPitchers, liveUsed);
    const bool seasonOver = match == 7;
    if (!seasonOver) messages.answer(false);  // "終了しますか？": no, the title
    messages.clear();
    result.resultOk();
    EXPECT_EQ(messages.shown().at(0).text, text::savingLeague);
    EXPECT_EQ(leagueState(), 1);
    EXPECT_EQ(read<UsedPitchersRecord>(files, file::previousUsedPitchers), liveUsed);
    const ResultSheet& sheet = result.sheet();
    EXPECT_EQ(read<SeasonTotalsRecord>(files, file::hits).slots, sheet.hits);
    EXPECT_EQ(read<SeasonTotalsRecord>(files, file::atBats).slots, sheet.atBats);
    EXPECT_EQ(read<SeasonTotalsRecord>(files, file::rbi).slots, sheet.rbi);
    EXPECT_EQ(read<SeasonTotalsRecord>(files, file::homeRuns).slots, sheet.homeRuns);
    const auto record = read<WinLossDrawRecord>(files, file::winLossDraw).cells;
    EXPECT_EQ(record[0], sheet.recordLine[record_cell::wins]);
    EXPECT_EQ(record[1], sheet.recordLine[record_cell::losses]);
    EXPECT_EQ(record[2], sheet.recordLine[record_cell::draws]);
    EXPECT_EQ(std::stoi(record[0]) + std::stoi(record[1]) + std::stoi(record[2]), match);
    if (!seasonOver) {
      EXPECT_EQ(messages.shown().back().text, text::askQuit);
      EXPECT_EQ(road.take(), Next::title);
      return sheet;
    }
    return closeSeason(result, record);
  }

  // After the seventh match: the season end, the past seasons, the close.
  ResultSheet closeSeason(ResultRules& result, const std::array<std::string, 3>& record) {
    EXPECT_EQ(result.sheet().front, ResultFrame::seasonEnd);
    const int wins = std::stoi(record[0]), losses = std::stoi(record[1]);
    const std::string& champion = result.sheet().seasonEnd.championText;
    if (wins > losses)
      EXPECT_EQ(champion, "ＹＯＵＲ　ＴＥＡＭ　" + result.sheet().board[22] + "優勝！");
    else if (wins < losses)
      EXPECT_EQ(champion, "ＣＰ’Ｓ　ＴＥＡＭ　" + result.sheet().board[23] + "優勝！");
    else
      EXPECT_EQ(champion, text::bothChampions);
    // The batting champion is a yellow average cell of the last result.
    const ResultSheet& end = result.sheet();
    bool named = end.seasonEnd.battingChampionName == text::noLeader;
    for (int s = 0; s < kSlots; ++s) {
      const std::string& name = s < kSlotsPerSide ? end.playerNames[s] : end.cpNames[s - kSlotsPerSide];
      if (end.averageYellow[s] && name == end.seasonEnd.battingChampionName) named = true;
    }
    EXPECT_TRUE(named) << end.seasonEnd.battingChampionName;

    result.seasonEndOk();
    EXPECT_EQ(result.sheet().front, ResultFrame::pastSeasons);
    const PastSeasonsRecord table = result.sheet().pastSeasons;
    EXPECT_EQ(table.winnerSides[0], wins > losses   ? text::pastWinnerYou
                                    : wins < losses ? text::pastWinnerCp
                                                    : text::pastWinnerBoth);
    EXPECT_EQ(table.battingChampions[0].rfind(end.seasonEnd.battingChampionName, 0), 0u);
    messages.answer(false);
    result.seasonCloseOk();
    EXPECT_EQ(messages.shown().back().text, text::askQuit);
    EXPECT_EQ(road.take(), Next::title);
    EXPECT_EQ(read<PastSeasonsRecord>(files, file::pastSeasons), table);
    for (auto name : kSeasonFiles) EXPECT_EQ(read<SeasonTotalsRecord>(files, name).slots, zeros18()) << name;
    EXPECT_EQ(read<WinLossDrawRecord>(files, file::winLossDraw).cells, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(leagueState(), 0);
    return result.sheet();
  }

  // The practice road: title "練習試合", the formation's split, the match, the result's OK,
  // the title. The league's files stay as they were.
  void practiceRoad() {
    const auto before = files.all();
    const bool savedMatch = leagueState() == 2;
    const Session leagueSession = session;
    auto title = openTitle();
    title->clickSecond();
    ASSERT_EQ(road.take(), Next::formation);
    ASSERT_TRUE(session.practice());
    formation(3, true);
    const ResultSheet handedOff = playMatch(3);
    EXPECT_EQ(handedOff.frameCaption, text::resultFramePractice);
    EXPECT_FALSE(handedOff.recordLineVisible);
    ResultRules result(handedOff, files.folder(), session, messages, road);
    result.load();
    messages.answer(false);
    result.resultOk();
    EXPECT_EQ(road.take(), Next::title);
    const auto after = files.all();
    for (const auto& [name, line] : before) {
      if (name[0] == 'r') continue;  // the practice match's own files
      if (name == file::usedPitchers && !savedMatch) {
        // Emptied by the title's practice choice, as by its continue between matches; a saved
        // match keeps its used pitchers for its resume.
        EXPECT_EQ(read<UsedPitchersRecord>(files, name), UsedPitchersRecord{});
        continue;
      }
      EXPECT_EQ(after.at(name), line) << name << " changed by a practice match";
    }
    for (const auto& [name, line] : after)
      EXPECT_TRUE(before.count(name) || name[0] == 'r' || name == file::usedPitchers)
          << name << " written by a practice match";
    session = leagueSession;
    session.practiceMode = GameMode::official;
  }
};

TEST_F(SeasonRoad, AWholeSeasonFromTheTitleToTheNextLeaguesDraft) {
  newLeague("ドリンバーズ");
  // Between the draft and the first match nothing else is open: the draft leads straight on.
  for (int match = 1; match <= 7; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    if (match > 1) continueLeague(Next::formation);
    formation(match);
    const ResultSheet handedOff = playMatch(match, match == 3 ? restPoints + 40 : -1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(handedOff.frameCaption, text::resultFrameOfficial);
    EXPECT_TRUE(handedOff.recordLineVisible);
    EXPECT_EQ(handedOff.recordLine[0], read<LineupRecord>(files, file::lineup).playerTeam + "通算成績");
    resultOk(handedOff, match);
    if (match == 2) practiceRoad();
  }
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(battingUsed.size(), 4u) << "every batting strategy over the season";
  EXPECT_EQ(fieldingUsed.size(), 3u) << "every fielding strategy over the season";
  EXPECT_GE(changes.playerChanges, 7);
  EXPECT_GE(changes.cpChanges, 1) << "the CP changed its pitcher at least once";
  // No league is left to continue; the next season starts with a new draft.
  continueLeague(Next::none);
  EXPECT_EQ(messages.shown().back().text, text::noLeagueData);
  newLeague("ちびっこ団");
  EXPECT_NE(read<PastSeasonsRecord>(files, file::pastSeasons).winnerSides[0], "");
}

TEST_F(SeasonRoad, PracticeAtTheFirstStartTouchesNoLeagueFile) { practiceRoad(); }

}  // namespace
}  // namespace dorimba
