// Every action that writes several files, run in a child process that is killed with SIGKILL
// after each of its temporary files is on disk, after its journal is in place and after each
// rename, and at random moments: once the program has started again over the folder, every
// file of the action is wholly old or every file wholly new, and the game goes on from it.
// And a rename that is refused part way: the set is finished once the file can be replaced.
// And a disk that fails a flush or a removal around the journal: the same holds.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "draft/draft.h"
#include "league/leaders.h"
#include "league/result.h"
#include "league/result_sheet.h"
#include "tests/faults/fault_files.h"
#include "tests/support/temp_dir.h"

namespace dorimba::faults {
namespace {

using testing_support::TempDir;

// One step of a write that a kill can follow.
enum class Step { temp, journal, rename };
struct Event {
  Step step = Step::temp;
  std::string file;  // the data file; empty for the journal
};

// Counts the write steps of a folder once armed; with killAt set, kills the process with
// SIGKILL at that step, before the write goes on.
class Tripwire {
 public:
  explicit Tripwire(DataFolder& folder, int killAt = -1) : killAt_(killAt) {
    folder.setTempWrittenHook([this](const fs::path& temp) {
      std::string name = temp.filename().string();
      step({Step::temp, name.substr(0, name.find(".dzm") + 4)});
      return std::string();
    });
    folder.setJournalPlacedHook([this](const fs::path&) { step({Step::journal, {}}); });
    folder.setRenamedHook([this](const fs::path& target) { step({Step::rename, target.filename().string()}); });
  }
  void arm() { armed_ = true; }
  const std::vector<Event>& events() const { return events_; }

 private:
  void step(Event e) {
    if (!armed_) return;
    events_.push_back(std::move(e));
    if (static_cast<int>(events_.size()) - 1 == killAt_) ::kill(::getpid(), SIGKILL);
  }
  int killAt_;
  bool armed_ = false;
  std::vector<Event> events_;
};

using Fault = DataFolder::DiskFault;
// Steps of the disk by name and count, with what each does.
using Faults = std::map<std::string, Fault>;

// Once armed, makes the steps of the folder named in `faults` fail, and records every step it
// is asked about, by name and count: "temp anda.dzm 1" is the first temporary file of anda.dzm
// written whole, "flush 2" the folder's second flush, "rename anda.dzm 1" the first rename onto
// anda.dzm, "anda.dzm 1" the first removal of anda.dzm's temporary file, "dorimba.journal 1"
// the journal's first removal. A temporary file's write can only fail.
class FailingDisk {
 public:
  FailingDisk(DataFolder& folder, Faults faults) : faults_(std::move(faults)) {
    folder.setFaultHook([this](DataFolder::DiskStep step, const fs::path& path) {
      using Disk = DataFolder::DiskStep;
      return ask(step == Disk::flush ? "flush" : (step == Disk::rename ? "rename " : "") + fileOf(path));
    });
    folder.setTempWrittenHook([this](const fs::path& temp) {
      return ask("temp " + fileOf(temp)) == Fault::none ? std::string() : "cannot write " + temp.filename().string();
    });
  }
  void arm() { armed_ = true; }
  // The disk mended: every step from now on is done as asked.
  void mend() { faults_.clear(); }
  const std::vector<std::string>& asked() const { return asked_; }

 private:
  static std::string fileOf(const fs::path& path) {
    std::string name = path.filename().string();
    if (const std::size_t dzm = name.find(".dzm"); dzm != std::string::npos) name.resize(dzm + 4);
    return name;
  }
  Fault ask(const std::string& name) {
    if (!armed_) return Fault::none;
    const std::string asked = name + " " + std::to_string(++counts_[name]);
    asked_.push_back(asked);
    const auto fault = faults_.find(asked);
    return fault == faults_.end() ? Fault::none : fault->second;
  }

  Faults faults_;
  bool armed_ = false;
  std::map<std::string, int> counts_;
  std::vector<std::string> asked_;
};

// What a test does around an action: arm() just before the action itself, and afterFailure()
// once the action has failed and shown its notice, which says whether the window then takes its
// next step: its control pressed again, or the road it goes on by.
struct Around {
  std::function<void()> arm;
  std::function<bool()> afterFailure = [] { return false; };
};

// An action with what leads up to it. Returns an empty text when the action went through.
using Action = std::function<std::string(DataFolder& folder, const Around& around)>;

// ---- The actions ----

std::string matchSave(DataFolder& folder, const Around& around) {
  putAll(folder.dir(), {{std::string(file::leagueState), recordBytes(LeagueStateRecord{1})}});
  Session session;
  MatchRun run(session, folder);
  if (!run.open(GameMode::official, LeagueState::betweenMatches)) return "not opened";
  if (!run.toRestAfterOnePitch()) return "no rest point with the save open";
  // An older save point on disk, so that every file the save writes changes.
  Snapshot older;
  for (auto f : {file::hits, file::atBats, file::rbi, file::homeRuns})
    older[std::string(f)] = recordBytes(zeroSeasonTotals());
  for (auto f : {file::playerHits, file::playerAtBats, file::playerRbi, file::playerHomeRuns})
    older[std::string(f)] = recordBytes(zeroPlayerTotals());
  putAll(folder.dir(), older);
  around.arm();
  while (!run.machine->clickSave())
    if (!around.afterFailure()) return "not saved: " + run.messages.notices().back();
  return {};
}

struct ResultTaken final : ResultExits {
  std::string taken;
  void openTitle() override { taken = "title"; }
  void quit() override { taken = "quit"; }
};

// A finished official match's result: the season's figures one past the folder's, the
// record line as given.
ResultSheet finishedMatch(const char* wins, const char* losses, const char* draws) {
  ResultSheet sheet;
  sheet.front = ResultFrame::result;
  sheet.frameCaption = "公式戦結果";
  sheet.recordLineVisible = true;
  sheet.recordLine[record_cell::team] = "ドリームズ通算成績";
  sheet.recordLine[record_cell::wins] = wins;
  sheet.recordLine[record_cell::losses] = losses;
  sheet.recordLine[record_cell::draws] = draws;
  sheet.board[22] = "ドリームズ";
  sheet.board[23] = "ＣＰ軍";
  std::array<std::string, kSlots> hits, atBats, rbi, homeRuns;
  for (int s = 0; s < kSlots; ++s) {
    sheet.playerNames[s % kSlotsPerSide] = roster(s % kSlotsPerSide);
    sheet.cpNames[s % kSlotsPerSide] = roster(cpSlot(s % kSlotsPerSide));
    hits[s] = std::to_string(s % 5 + 1);
    atBats[s] = std::to_string(14 + s);
    rbi[s] = std::to_string(s % 3 + 1);
    homeRuns[s] = std::to_string(s / 2 + 1);
  }
  setFigures(sheet, hits, atBats, rbi, homeRuns);
  taitoruhantei(sheet);
  return sheet;
}

std::string resultOk(DataFolder& folder, const Around& around) {
  Session session;
  ScriptedMessages messages;
  ResultTaken exits;
  ResultRules rules(finishedMatch("3", "1", "1"), folder, session, messages, exits);
  rules.load();
  messages.answer(false);
  around.arm();
  do rules.resultOk();
  while (exits.taken.empty() && around.afterFailure());
  if (exits.taken != "title") return "result OK: " + messages.notices().back();
  return {};
}

std::string seasonClose(DataFolder& folder, const Around& around) {
  Session session;
  ScriptedMessages messages;
  ResultTaken exits;
  ResultRules rules(finishedMatch("4", "2", "1"), folder, session, messages, exits);
  rules.load();
  rules.resultOk();
  rules.seasonEndOk();
  if (rules.sheet().front != ResultFrame::pastSeasons) return "no past seasons";
  messages.answer(false);
  around.arm();
  do rules.seasonCloseOk();
  while (exits.taken.empty() && around.afterFailure());
  if (exits.taken != "title") return "season close: " + messages.notices().back();
  return {};
}

std::string reset(DataFolder& folder, const Around& around) {
  Session session;
  ScriptedMessages messages;
  TitleTaken exits;
  TitleRules title(folder, session, messages, exits);
  title.load();
  title.clickFirst();
  messages.answer(true);
  around.arm();
  title.clickFirst();
  if (exits.taken.empty() && around.afterFailure()) {
    // The continue goes by the league the files now hold: into its saved match when the reset
    // never reached its commit point, else nowhere, since the league was emptied.
    title.clickSecond();
    Loaded<LeagueStateRecord> onDisk = folder.read<LeagueStateRecord>(file::leagueState);
    if (!onDisk) return "league state: " + onDisk.error();
    if (exits.taken == "match") return onDisk->state == 2 ? "" : "the continue resumed a match of the emptied league";
    if (!exits.taken.empty() || onDisk->state != 0) return "the continue went by a league state the files do not hold";
    messages.answer(true);
    title.clickFirst();
  }
  if (exits.taken != "draft") {
    // The reset's own notice, and the title's when it cannot read the league state again.
    std::string shown = "reset:";
    for (const std::string& notice : messages.notices()) shown += " " + notice;
    return shown;
  }
  return {};
}

struct DraftTaken final : DraftExits {
  bool formation = false;
  void openFormation() override { formation = true; }
  void showPastSeasons() override {}
  bool pastSeasonsAvailable() const override { return true; }
  void endProgram() override {}
};

std::string draftSave(DataFolder& folder, const Around& around) {
  putAll(folder.dir(), {{std::string(file::leagueState), recordBytes(LeagueStateRecord{0})}});
  Session session;
  ScriptedMessages messages;
  ScriptedRandom random{{6, 0}, {10, 3}};  // the CP's first list; the fourth team name
  DraftTaken exits;
  Draft draft(session, folder, random, messages, exits);
  for (auto n : {name::jirou, name::yamasita, name::mika, name::naomi, name::ta, name::yuuki, name::masao, name::joji,
                 name::hiromiti})
    draft.clickPortrait(rosterIndex(n));
  draft.pressNext();
  draft.pressNext();
  draft.editTeamName("ドリンバーズ");
  draft.pressNameNext();
  if (draft.phase() != DraftPhase::saving) return "not at the save";
  around.arm();
  do draft.pressNameNext();
  while (!exits.formation && around.afterFailure());
  if (!exits.formation) return "draft save: " + messages.notices().back();
  return {};
}

std::string formationOk(DataFolder& folder, const Around& around) {
  putAll(folder.dir(), {{std::string(file::leagueState), recordBytes(LeagueStateRecord{1})}});
  Session session;
  ScriptedMessages messages;
  SystemRandom random(3);
  FakeClock clock;
  FormationTaken exits;
  Formation formation(session, folder, random, clock, messages, exits);
  if (!formation.load()) return "formation: " + messages.notices().back();
  formation.clickName(0);
  formation.clickName(4);
  formation.pressOk();
  formation.clickName(6);
  if (formation.state().formationStep != 2) return "no starter";
  around.arm();
  do formation.pressOk();
  while (exits.taken != "match" && around.afterFailure());
  if (exits.taken != "match") return "formation OK: " + messages.notices().back();
  return {};
}

std::string practiceFormationOk(DataFolder& folder, const Around& around) {
  Session session;
  session.practiceMode = GameMode::practice;
  ScriptedMessages messages;
  SystemRandom random(5);
  FakeClock clock;
  FormationTaken exits;
  Formation formation(session, folder, random, clock, messages, exits);
  if (!formation.load()) return "formation: " + messages.notices().back();
  formation.pressOk();
  formation.clickName(2);
  around.arm();
  do formation.pressOk();
  while (exits.taken != "match" && around.afterFailure());
  if (exits.taken != "match") return "formation OK: " + messages.notices().back();
  return {};
}

std::string restoreCopy(DataFolder& folder, const Around& around) {
  Session session;
  MatchRun run(session, folder);
  around.arm();
  // A restore that fails goes back to the title, whose continue restores the match again.
  while (!run.open(GameMode::official, LeagueState::savedMatch))
    if (!around.afterFailure()) return "not restored: " + run.messages.notices().back();
  return {};
}

template <FormationMode mode>
std::string pitcherChange(DataFolder& folder, const Around& around) {
  Session session;
  session.formationMode = mode;
  ScriptedMessages messages;
  SystemRandom random(9);
  FakeClock clock(5'000);
  FormationTaken exits;
  MatchState match = testing::newMatch();
  Formation formation(session, folder, random, clock, messages, exits, &match);
  if (!formation.load()) return "formation: " + messages.notices().back();
  auto failed = [&] { return !formation.state().closed || !messages.notices().empty(); };
  if (mode == FormationMode::playerPitcherChange) {
    formation.clickName(6);
    around.arm();
    formation.pressChangeOk();
    if (failed() && around.afterFailure()) {
      messages.clear();
      formation.pressChangeOk();
    }
  } else {
    clock.set(7'000);
    around.arm();
    formation.tick();
    if (failed() && around.afterFailure()) {
      // The window has closed and the match goes on, with the CP's pitcher the files name.
      Loaded<PitcherAssignmentRecord> live = folder.read<PitcherAssignmentRecord>(file::livePitchers);
      if (!live) return "live pitchers: " + live.error();
      if (live->cpSlot != session.cpPitcherSlot)
        return "the match goes on with a CP pitcher the files do not name";
      return {};
    }
  }
  if (failed())
    return "change not recorded" + (messages.notices().empty() ? std::string() : ": " + messages.notices().back());
  return {};
}

// What the window does after the action's notice, once the disk is mended.
enum class NextStep {
  again,   // its control is pressed again
  goesOn,  // it goes on by its road: the title's continue, the match after the CP's change
};

struct KillCase {
  const char* name;
  Action action;
  NextStep next = NextStep::again;
};

class KilledWrite : public ::testing::TestWithParam<KillCase> {
 protected:
  // The whole action once, to learn its steps, its time and the old and new bytes of every file.
  void SetUp() override {
    TempDir reference;
    putAll(reference.path(), fixture);
    DataFolder folder(reference.path());
    Tripwire counting(folder);
    std::chrono::steady_clock::time_point armed;
    ASSERT_EQ(GetParam().action(folder, {[&] {
                                  before = snapshotOf(reference.path());
                                  counting.arm();
                                  armed = std::chrono::steady_clock::now();
                                }}),
              "");
    duration = std::chrono::steady_clock::now() - armed;
    after = snapshotOf(reference.path());
    events = counting.events();
    EXPECT_TRUE(tempFilesIn(reference.path()).empty());
    // One batch: every temporary file first, then the journal, then the renames in the same order.
    ASSERT_EQ(events.size() % 2, 1u);
    files = events.size() / 2;
    ASSERT_GT(files, 1u);
    EXPECT_EQ(events[files].step, Step::journal);
    for (std::size_t i = 0; i < files; ++i) {
      EXPECT_EQ(events[i].step, Step::temp) << i;
      EXPECT_EQ(events[files + 1 + i].step, Step::rename) << i;
      EXPECT_EQ(events[i].file, events[files + 1 + i].file) << i;
      EXPECT_NE(before[events[i].file], after.at(events[i].file))
          << events[i].file << " should change, or its kills show nothing";
      renameOrder.push_back(events[i].file);
    }
  }

  // The folder with the first `renamed` files of the batch new and every other file old.
  Snapshot renamedUpTo(std::size_t renamed) const {
    Snapshot s = before;
    for (std::size_t i = 0; i < renamed; ++i) s[renameOrder[i]] = after.at(renameOrder[i]);
    return s;
  }

  const Snapshot fixture = seasonInProgress();
  Snapshot before, after;
  std::vector<Event> events;
  std::size_t files = 0;
  std::vector<std::string> renameOrder;
  std::chrono::steady_clock::duration duration{};
};

// Runs the action in a child process; `armed` runs in the child just before the action.
template <class Armed>
pid_t runInChild(const Action& action, const fs::path& dir, int killAt, Armed armed) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  int code = 0;
  try {
    DataFolder folder(dir);
    Tripwire wire(folder, killAt);
    code = action(folder, {[&] {
                    armed();
                    wire.arm();
                  }})
                   .empty()
               ? 0
               : 3;
  } catch (...) {
    code = 4;
  }
  ::_exit(code);
}

// What the program's start does with the folder before it reads anything. Empty text when the
// game may go on.
std::string startAgain(const fs::path& dir) {
  if (std::string e = DataFolder(dir).recover(); !e.empty()) return "recovery: " + e;
  EXPECT_TRUE(tempFilesIn(dir).empty()) << "a temporary file outlived the start";
  return {};
}

Snapshot withoutJournal(Snapshot s) {
  s.erase(std::string(file::journal));
  return s;
}

TEST_P(KilledWrite, AfterEachStepTheNextStartFindsTheWholeOldSetOrTheWholeNewOne) {
  for (std::size_t k = 0; k < events.size(); ++k) {
    const bool committed = k >= files;  // the journal is in place
    SCOPED_TRACE("killed after " +
                 std::string(events[k].step == Step::temp      ? "writing the temporary of " + events[k].file
                             : events[k].step == Step::journal ? std::string("placing the journal")
                                                               : "renaming " + events[k].file) +
                 " (step " + std::to_string(k) + ")");
    TempDir dir;
    putAll(dir.path(), fixture);
    const pid_t child = runInChild(GetParam().action, dir.path(), static_cast<int>(k), [] {});
    ASSERT_GE(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    // As the kill left it: the renames done so far, and the journal from the commit point on.
    const Snapshot killed = snapshotOf(dir.path());
    EXPECT_EQ(killed.count(std::string(file::journal)), committed ? 1u : 0u);
    EXPECT_EQ(withoutJournal(killed), renamedUpTo(committed ? k - files : 0));

    ASSERT_EQ(startAgain(dir.path()), "");
    EXPECT_EQ(snapshotOf(dir.path()), committed ? after : before);
    EXPECT_EQ(startFromDisk(dir.path()), "");
  }
}

// Killed from outside at moments spread over the action's time, wherever the child is then
// (inside a write, between two renames, or already done).
TEST_P(KilledWrite, AtAnyMomentTheNextStartFindsTheWholeOldSetOrTheWholeNewOne) {
  std::mt19937 gen(static_cast<unsigned>(events.size()));
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(duration).count() * 3 / 2 + 1;
  std::uniform_int_distribution<long> delay(0, span);
  for (int run = 0; run < 6; ++run) {
    const long waitUs = delay(gen);
    SCOPED_TRACE("killed " + std::to_string(waitUs) + " us after the action began");
    TempDir dir;
    putAll(dir.path(), fixture);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = runInChild(GetParam().action, dir.path(), -1, [&] {
      const char go = 1;
      (void)!::write(ready[1], &go, 1);
    });
    ASSERT_GE(child, 0);
    ::close(ready[1]);
    char go = 0;
    const bool reachedAction = ::read(ready[0], &go, 1) == 1;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(reachedAction);
    ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "child status " << status;

    ASSERT_EQ(startAgain(dir.path()), "");
    const Snapshot now = snapshotOf(dir.path());
    EXPECT_TRUE(now == before || now == after) << "the folder holds a mix of the old set and the new";
    EXPECT_EQ(startFromDisk(dir.path()), "");
  }
}

// A file in the middle of the batch that cannot be replaced once the action has committed (a
// folder stands under its name): the action's notice names it, the folder refuses to be read
// while the set is mixed, and once the file can be replaced the next start lays the whole new
// set down.
TEST_P(KilledWrite, ARenameRefusedPartWayIsFinishedByTheNextStart) {
  const std::string blocked = renameOrder[files / 2];
  TempDir dir;
  putAll(dir.path(), fixture);
  DataFolder folder(dir.path());
  const std::string refused = fileMessage(blocked, text::fileWriteFailed);
  const std::string outcome = GetParam().action(folder, {[&] {
                                                  folder.setJournalPlacedHook([&](const fs::path&) {
                                                    fs::remove(dir.path() / blocked);
                                                    fs::create_directories(dir.path() / blocked / "in the way");
                                                  });
                                                }});
  EXPECT_NE(outcome.find(refused), std::string::npos) << outcome;

  Loaded<LeagueStateRecord> read = folder.read<LeagueStateRecord>(file::leagueState);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), refused);
  EXPECT_EQ(DataFolder(dir.path()).recover(), refused) << "a start while the folder is still in the way";
  EXPECT_TRUE(fs::exists(dir.path() / std::string(file::journal)));

  fs::remove_all(dir.path() / blocked);
  ASSERT_EQ(startAgain(dir.path()), "");
  EXPECT_EQ(snapshotOf(dir.path()), after);
  EXPECT_EQ(startFromDisk(dir.path()), "");
}

struct DiskRun {
  std::string outcome;             // empty when the action went through
  std::vector<std::string> asked;  // every step of the disk the action asked for, in order
};

DiskRun runOnFailingDisk(const Action& action, const fs::path& dir, const Faults& faults) {
  DataFolder folder(dir);
  FailingDisk disk(folder, faults);
  DiskRun run;
  run.outcome = action(folder, {[&] { disk.arm(); }});
  run.asked = disk.asked();
  return run;
}

bool isFlushOrRemoval(const std::string& step) { return !step.starts_with("temp ") && !step.starts_with("rename "); }

std::vector<std::string> flushesAndRemovals(const std::vector<std::string>& steps) {
  std::vector<std::string> kept;
  std::copy_if(steps.begin(), steps.end(), std::back_inserter(kept), isFlushOrRemoval);
  return kept;
}

// `base`, and `base` with one or two of `steps` failing.
void addWithOneOrTwoOf(std::set<Faults>& cases, const Faults& base, const std::vector<std::string>& steps) {
  cases.insert(base);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Faults one = base;
    one.emplace(steps[i], Fault::failed);
    cases.insert(one);
    for (std::size_t j = i + 1; j < steps.size(); ++j) {
      Faults two = one;
      two.emplace(steps[j], Fault::failed);
      cases.insert(two);
    }
  }
}

std::string named(const Faults& faults) {
  std::string text = "the disk:";
  for (const auto& [step, fault] : faults)
    text += " [" + step + (fault == Fault::failed ? " fails" : " done, reported failed") + "]";
  return text;
}

class KilledWriteOnAFailingDisk : public KilledWrite {
 protected:
  // The action once on a disk with these faults, in a folder of its own.
  DiskRun learn(const Faults& faults) const {
    TempDir dir;
    putAll(dir.path(), fixture);
    return runOnFailingDisk(GetParam().action, dir.path(), faults);
  }
  // After the action failed: once the program has started again over the folder, it holds the
  // whole old set or the whole new one, with no journal and no temporary file, and the game goes
  // on from it.
  void expectAWholeSetOnTheNextStart(const fs::path& dir) const {
    if (std::string e = startAgain(dir); !e.empty()) {
      ADD_FAILURE() << e;
      return;
    }
    const Snapshot now = snapshotOf(dir);
    EXPECT_TRUE(now == before || now == after) << "a mix of the old set and the new, or a journal left over";
    EXPECT_EQ(startFromDisk(dir), "");
  }
};

// The flush that would commit the action fails, and with it none, one or two of the steps that
// take the journal back (its removal, the flush after it, the staged files' removals); or one or
// two of the steps that clear the journal after the last rename fail.
TEST_P(KilledWriteOnAFailingDisk, AFlushOrARemovalThatFailsAroundTheJournalLeavesTheNextStartAWholeSet) {
  const std::string commitFlush = "flush 1";
  const Faults commitFails{{commitFlush, Fault::failed}};
  const DiskRun clean = learn({}), takenBack = learn(commitFails);
  ASSERT_EQ(clean.outcome, "");
  const std::vector<std::string> cleanSteps = flushesAndRemovals(clean.asked);
  const std::vector<std::string> takeBackSteps = flushesAndRemovals(takenBack.asked);
  ASSERT_FALSE(cleanSteps.empty());
  ASSERT_EQ(cleanSteps[0], commitFlush);
  ASSERT_FALSE(takeBackSteps.empty());
  for (const std::string& f : renameOrder)
    EXPECT_NE(std::find(takeBackSteps.begin(), takeBackSteps.end(), f + " 1"), takeBackSteps.end())
        << "the take-back never removes the staged " << f;

  std::set<Faults> cases;
  addWithOneOrTwoOf(cases, commitFails, {takeBackSteps.begin() + 1, takeBackSteps.end()});
  for (std::size_t i = 1; i < cleanSteps.size(); ++i) addWithOneOrTwoOf(cases, {{cleanSteps[i], Fault::failed}}, {cleanSteps.begin() + i + 1, cleanSteps.end()});

  for (const Faults& faults : cases) {
    SCOPED_TRACE(named(faults));
    TempDir dir;
    putAll(dir.path(), fixture);
    const DiskRun run = runOnFailingDisk(GetParam().action, dir.path(), faults);
    if (faults.count(commitFlush))
      EXPECT_NE(run.outcome.find(fileMessage(file::journal, text::fileWriteFailed)), std::string::npos) << run.outcome;
    else
      EXPECT_NE(run.outcome, "");
    expectAWholeSetOnTheNextStart(dir.path());
  }
}

// A rename (the journal's own among them), a removal or a flush that the file system does and
// still reports failed, as a network file system that retries a call can, and with it none, one
// or two of the steps that follow it failing.
TEST_P(KilledWriteOnAFailingDisk, ACallDoneButReportedFailedLeavesTheNextStartAWholeSet) {
  const DiskRun clean = learn({});
  ASSERT_EQ(clean.outcome, "");
  ASSERT_NE(std::find(clean.asked.begin(), clean.asked.end(), "rename dorimba.journal 1"), clean.asked.end());
  std::set<Faults> cases;
  for (const std::string& call : clean.asked) {
    if (call.starts_with("temp ")) continue;  // a temporary file reported unwritten is removed at once
    const Faults done{{call, Fault::doneButReportedFailed}};
    const DiskRun run = learn(done);
    const auto at = std::find(run.asked.begin(), run.asked.end(), call);
    ASSERT_NE(at, run.asked.end()) << call;
    addWithOneOrTwoOf(cases, done, {at + 1, run.asked.end()});
  }

  for (const Faults& faults : cases) {
    SCOPED_TRACE(named(faults));
    TempDir dir;
    putAll(dir.path(), fixture);
    EXPECT_NE(runOnFailingDisk(GetParam().action, dir.path(), faults).outcome, "");
    expectAWholeSetOnTheNextStart(dir.path());
  }
}

// Each step of the action failing alone (a rename or a removal also done and reported failed).
// After the action's notice the window takes its next step on the mended disk, and that step
// goes by the files as they stand, not as the window last read them: a control pressed again
// stages the same whole values and ends with the whole new set; the title's continue and the
// match after the CP's change go by what the failed action left.
TEST_P(KilledWriteOnAFailingDisk, AfterAFailedTryTheWindowsNextStepGoesByTheFilesAsTheyStand) {
  const DiskRun clean = learn({});
  ASSERT_EQ(clean.outcome, "");
  for (const std::string& step : clean.asked)
    for (const Fault fault : {Fault::failed, Fault::doneButReportedFailed}) {
      const bool renameOrRemoval = !step.starts_with("temp ") && !step.starts_with("flush");
      if (fault == Fault::doneButReportedFailed && !renameOrRemoval) continue;
      const Faults faults{{step, fault}};
      SCOPED_TRACE(named(faults));
      TempDir dir;
      putAll(dir.path(), fixture);
      DataFolder folder(dir.path());
      FailingDisk disk(folder, faults);
      bool failed = false;
      const std::string outcome = GetParam().action(folder, {[&] { disk.arm(); },
                                                             [&] {
                                                               failed = true;
                                                               disk.mend();
                                                               return true;
                                                             }});
      EXPECT_TRUE(failed) << "the action went through";
      EXPECT_EQ(outcome, "");
      if (GetParam().next == NextStep::again) {
        EXPECT_EQ(snapshotOf(dir.path()), after);
      }
      expectAWholeSetOnTheNextStart(dir.path());
    }
}

const KillCase kActions[] = {
    {"match_save", matchSave},
    {"result_ok", resultOk},
    {"season_close", seasonClose},
    {"reset", reset, NextStep::goesOn},
    {"draft_save", draftSave},
    {"formation_ok", formationOk},
    {"practice_formation_ok", practiceFormationOk},
    {"restore_copy", restoreCopy},
    {"player_pitcher_change", pitcherChange<FormationMode::playerPitcherChange>},
    {"cp_pitcher_change", pitcherChange<FormationMode::cpPitcherChange>, NextStep::goesOn},
};
const auto kRowName = [](const ::testing::TestParamInfo<KillCase>& row) { return std::string(row.param.name); };
INSTANTIATE_TEST_SUITE_P(Actions, KilledWrite, ::testing::ValuesIn(kActions), kRowName);
INSTANTIATE_TEST_SUITE_P(Actions, KilledWriteOnAFailingDisk, ::testing::ValuesIn(kActions), kRowName);

}  // namespace
}  // namespace dorimba::faults
