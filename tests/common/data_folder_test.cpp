/*
 * Exercises the data folder's storage on real temporary directories: single writes, reads,
 * batches, recovery, the folder lock and the starting files. A batch writes its temporary files,
 * places a journal naming them, then renames each onto its target; hooks at the first two stages
 * let a test look at the disk or inject a failure. The recovery tests lay by hand what an
 * interrupted batch leaves, then compare the folder's contents. Errors come back as text, and an
 * empty string means success. The lock tests and one recovery test fork children, since their
 * outcome depends on which processes are alive.
 */
#include "common/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "common/texts.h"
#include "tests/support/temp_dir.h"

namespace dorimba {
namespace {

using testing_support::TempDir;

// Directory iteration has no defined order, so the names are sorted to be comparable with a
// literal list. Each kind of entry counts, folders and links too, which is how the tests notice a
// temporary file or journal left behind.
std::vector<std::string> filesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A league state is written as a digit and CRLF, so finding these bytes under its name again shows
// that the target was not replaced.
const std::string kOld = "\"old\"\r\n";
const std::string kFull = "disk full";

TEST(DataFolderWrite, AFailureAfterTheTemporaryFileLeavesTheOldFileWhole) {
  TempDir dir;
  dir.put(file::leagueState, kOld);
  DataFolder folder(dir.path());
  bool tempWasWhole = false;
  // The hook runs once the temporary file is written and before the rename. A non-empty string
  // returned from it makes the write fail with that same text.
  folder.setTempWrittenHook([&](const std::filesystem::path& temp) {
    // The temporary file has to be complete at this point and has to lie in the target's own
    // folder, because a rename can only replace a file within one file system.
    tempWasWhole = dir.bytesOf(temp.filename().string()) == "2\r\n" && temp.parent_path() == dir.path();
    return kFull;
  });
  EXPECT_EQ(folder.write(file::leagueState, LeagueStateRecord{2}), kFull);
  EXPECT_TRUE(tempWasWhole);
  EXPECT_EQ(dir.bytesOf(file::leagueState), kOld);
  // A single name in the listing means that the failed write also removed its temporary file.
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{std::string(file::leagueState)});
}

TEST(DataFolderWrite, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.put(file::leagueState, kOld);
  EXPECT_EQ(DataFolder(dir.path()).write(file::leagueState, LeagueStateRecord{1}), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "1\r\n");
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{std::string(file::leagueState)});
}

TEST(DataFolderWrite, AFolderThatCannotBeWrittenNamesTheFile) {
  TempDir dir;
  // "gone" is never created, so no temporary file can be opened there. The message names the file
  // the caller asked for, not the temporary one.
  const std::string error = DataFolder(dir.path() / "gone").write(file::winLossDraw, zeroWinLossDraw());
  EXPECT_EQ(error, fileMessage(file::winLossDraw, text::fileWriteFailed));
}

// ---- reading ----

// What stands under the file's name when it is read.
enum class Lay { nothing, folder, pipe, danglingLink, linkToRecord, recordAtTheLimit, overTheLimit, folderMissing };

struct ReadRow {
  const char* name;
  Lay lay;
  std::string_view notice;  // empty: the record reads back
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the row type's
// namespace. Without it a failing case would print the struct's raw bytes.
void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class DataFolderRead : public testing::TestWithParam<ReadRow> {};

constexpr std::size_t kLimit = 64 * 1024;  // the largest file the game reads

// Lays what is not a plain file under the name; false for the kinds it does not lay.
bool layOddFile(const std::filesystem::path& target, Lay lay) {
  switch (lay) {
    case Lay::folder:
      return std::filesystem::create_directory(target);
    case Lay::pipe:  // must not wait for a writer
      // Opening a pipe for reading normally blocks until a writer opens it, and none ever does
      // here, so a reader that simply opened it would hang the test instead of failing it.
      return mkfifo(target.c_str(), 0644) == 0;
    case Lay::danglingLink:
      // Creating a link does not require its target to exist. The row expects the same notice as
      // for no file at all, since following the link finds nothing.
      std::filesystem::create_symlink(target.parent_path() / "elsewhere", target);
      return true;
    default:
      // A row whose kind has no case above then stops at the caller's ASSERT_TRUE, instead of
      // running against an empty folder.
      return false;
  }
}

TEST_P(DataFolderRead, TellsEveryKindOfFileApart) {
  const ReadRow& r = GetParam();
  TempDir dir;
  const std::filesystem::path target = dir.path() / std::string(file::leagueState);
  std::filesystem::path folderPath = dir.path();
  switch (r.lay) {
    case Lay::nothing:
      break;
    case Lay::folder:
    case Lay::pipe:
    case Lay::danglingLink:
      ASSERT_TRUE(layOddFile(target, r.lay));
      break;
    case Lay::linkToRecord:
      dir.put("elsewhere", "1\r\n");
      // A link to a plain file is followed when a record is read. The journal is held to a
      // stricter rule: there a link is refused even if it leads to valid contents.
      std::filesystem::create_symlink(dir.path() / "elsewhere", target);
      break;
    case Lay::recordAtTheLimit:
    case Lay::overTheLimit: {
      // Blank lines after the record are allowed, so only the size can turn it away.
      std::string bytes = "1\r\n";
      // The limit is inclusive. The three bytes of the record are padded with newlines to 65,536
      // bytes, which still read back, or to 65,537, which are refused as too large.
      bytes.resize(kLimit + (r.lay == Lay::overTheLimit ? 1 : 0), '\n');
      dir.put(file::leagueState, bytes);
      break;
    }
    case Lay::folderMissing:
      // Only the path given to DataFolder changes. The expected notice is the one for a missing
      // file, so a caller can't tell a missing folder from a missing record by it.
      folderPath /= "gone";
      break;
  }
  Loaded<LeagueStateRecord> got = DataFolder(folderPath).read<LeagueStateRecord>(file::leagueState);
  // The asserts stop the test before the result is used the wrong way: the record exists only on
  // success and the error only on failure. Each readable row lays state 1, so one expected value
  // serves them all.
  if (r.notice.empty()) {
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(got->state, 1);
  } else {
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), fileMessage(file::leagueState, r.notice));
  }
}

// The last argument turns the row's name into the test's name. GoogleTest accepts only letters,
// digits and underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderRead,
    testing::Values(ReadRow{"missing", Lay::nothing, text::fileMissing},
                    ReadRow{"a_folder", Lay::folder, text::fileUnreadable},
                    ReadRow{"a_pipe", Lay::pipe, text::fileUnreadable},
                    ReadRow{"a_link_to_nothing", Lay::danglingLink, text::fileMissing},
                    ReadRow{"a_link_to_a_record", Lay::linkToRecord, ""},
                    ReadRow{"at_the_size_limit", Lay::recordAtTheLimit, ""},
                    ReadRow{"one_byte_over_the_limit", Lay::overTheLimit, text::fileTooLarge},
                    ReadRow{"in_a_missing_folder", Lay::folderMissing, text::fileMissing}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DataFolderReadPath, AFolderGivenWithItsSeparatorReadsTheSameFiles) {
  TempDir dir;
  dir.put(file::leagueState, "2\r\n");
  // A std::filesystem path that ends in a separator has an empty filename, and its parent_path()
  // is the folder itself. Code that takes such a path apart must still arrive at the same files.
  Loaded<LeagueStateRecord> got = DataFolder(dir.path().string() + "/").read<LeagueStateRecord>(file::leagueState);
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(got->state, 2);
}

// The three files of a result OK, staged in order; `failAt` fails the n-th temporary file.
struct BatchRow {
  const char* name;
  // Counted from 1 in the order of staging: 1 fails before another temporary file exists, while 3
  // fails on the league state, when two finished ones must be cleaned up.
  int failAt;  // 0 for no failure
};
void PrintTo(const BatchRow& row, std::ostream* os) { *os << row.name; }

class WriteBatchCommit : public testing::TestWithParam<BatchRow> {};

TEST_P(WriteBatchCommit, WritesEveryTemporaryFileBeforeTheFirstRename) {
  TempDir dir;
  for (auto f : {file::hits, file::winLossDraw, file::leagueState}) dir.put(f, kOld);
  DataFolder folder(dir.path());
  int written = 0;
  std::vector<bool> oldStillThere;
  folder.setTempWrittenHook([&](const std::filesystem::path&) -> std::string {
    ++written;
    // The hits file is staged first, so it would be the first target replaced. Finding it old at
    // each call shows that no rename has begun while temporary files are still being written.
    oldStillThere.push_back(dir.bytesOf(file::hits) == kOld);
    // The count is raised before this comparison, so it is at least 1 here and a failAt of 0 never
    // matches.
    return written == GetParam().failAt ? kFull : "";
  });
  WriteBatch batch(folder);
  batch.stage(file::hits, zeroSeasonTotals())
      .stage(file::winLossDraw, zeroWinLossDraw())
      .stage(file::leagueState, LeagueStateRecord{1});
  const std::string error = batch.commit();

  // How often the hook runs depends on the row, so the expected vector takes its length from the
  // recorded one.
  EXPECT_EQ(oldStillThere, std::vector<bool>(oldStillThere.size(), true));
  if (GetParam().failAt == 0) {
    EXPECT_EQ(error, "");
    EXPECT_EQ(dir.bytesOf(file::winLossDraw), "\"0\",\"0\",\"0\"\r\n");
    EXPECT_EQ(dir.bytesOf(file::leagueState), "1\r\n");
  } else {
    EXPECT_EQ(error, kFull);
    // A failure on any one temporary file must leave all three targets as they were, even those
    // whose new contents had already been written out.
    for (auto f : {file::hits, file::winLossDraw, file::leagueState}) EXPECT_EQ(dir.bytesOf(f), kOld) << f;
  }
  // Exactly the three targets may remain, in the failing rows as well as the good one, so this
  // also catches a journal that outlives its batch.
  EXPECT_EQ(filesIn(dir.path()).size(), 3u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteBatchCommit,
                         testing::Values(BatchRow{"all_written", 0}, BatchRow{"first_fails", 1},
                                         BatchRow{"last_fails", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WriteBatchCommitOrder, RenamesInTheOrderStaged) {
  TempDir dir;
  DataFolder folder(dir.path());
  WriteBatch batch(folder);
  // Staging one target twice makes the order visible: state 0 lands first and state 2 replaces it;
  // the reverse order would leave 0. Each staging also needs a temporary name of its own, or the
  // first rename would take away the file the second depends on.
  batch.stage(file::leagueState, LeagueStateRecord{0}).stage(file::leagueState, LeagueStateRecord{2});
  EXPECT_EQ(batch.commit(), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "2\r\n");
}

TEST(WriteBatchCommitOrder, AnUnstorableTextStopsTheBatchBeforeAnyFile) {
  TempDir dir;
  dir.put(file::hits, kOld);
  DataFolder folder(dir.path());
  LineupRecord lineup;
  // Text fields are stored between double quotes, so a quote inside the text can't be stored. The
  // faulty record is staged second, after a good one, to show that the whole batch is turned away
  // and not just its tail.
  lineup.playerTeam = "\"";
  WriteBatch batch(folder);
  batch.stage(file::hits, zeroSeasonTotals()).stage(file::lineup, lineup);
  EXPECT_EQ(batch.commit(), fileMessage(file::lineup, text::fileNotStorable));
  EXPECT_EQ(dir.bytesOf(file::hits), kOld);
  EXPECT_EQ(filesIn(dir.path()).size(), 1u);
}

// ---- the journal and what a start finishes ----

TEST(WriteBatchJournal, AtTheCommitPointNamesEveryStagedFileInOrderWhileTheTargetsAreOld) {
  TempDir dir;
  for (auto f : {file::hits, file::leagueState}) dir.put(f, kOld);
  DataFolder folder(dir.path());
  std::vector<std::string> lines;
  bool targetsOld = false;
  // This hook runs when the journal stands under its final name and before the first rename. From
  // that moment the batch counts as committed: a later start will finish it instead of dropping
  // it.
  folder.setJournalPlacedHook([&](const std::filesystem::path& journal) {
    EXPECT_EQ(journal, dir.path() / std::string(file::journal));
    const std::string text = dir.bytesOf(file::journal);
    // Only text closed by a newline counts as a line: "a\nb" would give just "a". The check for
    // two lines below therefore also proves that the last one is terminated.
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(text.substr(at, end - at));
    targetsOld = dir.bytesOf(file::hits) == kOld && dir.bytesOf(file::leagueState) == kOld;
  });
  std::vector<std::string> stagedBytes;
  WriteBatch batch(folder);
  batch.stage(file::hits, zeroSeasonTotals()).stage(file::leagueState, LeagueStateRecord{1});
  // The hook can be set after staging because the temporary files are written during commit. They
  // are written in staged order, so stagedBytes[i] belongs to targets[i].
  folder.setTempWrittenHook([&](const std::filesystem::path& temp) {
    stagedBytes.push_back(dir.bytesOf(temp.filename().string()));
    return std::string();
  });
  ASSERT_EQ(batch.commit(), "");

  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(targetsOld);
  const std::array<std::string_view, 2> targets = {file::hits, file::leagueState};
  for (std::size_t i = 0; i < 2; ++i) {
    // A journal line is the target's name, a tab, and the name of its temporary file. Both are
    // bare names within the folder, without a path.
    const std::size_t tab = lines[i].find('\t');
    ASSERT_NE(tab, std::string::npos) << lines[i];
    EXPECT_EQ(lines[i].substr(0, tab), targets[i]);
    EXPECT_TRUE(lines[i].substr(tab + 1).ends_with(".tmp")) << lines[i];
    EXPECT_EQ(dir.bytesOf(targets[i]), stagedBytes[i]) << "the staged file is what lands";
  }
  EXPECT_EQ(dir.bytesOf(file::leagueState), "1\r\n");
  // The literal names pin what file::hits and file::leagueState are called on disk. The journal is
  // absent because commit removes it after the last rename.
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"anda.dzm", "detakaku.dzm"}));
}

// A folder as a crash or a stray file left it, and what recover() makes of it.
using Folder = std::map<std::string, std::string>;
struct RecoverRow {
  const char* name;
  Folder laid;
  std::string notice;  // empty: recovered
  // Compared as a whole, so a file that should have been removed fails the case just as a lost or
  // altered one does.
  Folder after;        // the whole folder afterwards
};
void PrintTo(const RecoverRow& row, std::ostream* os) { *os << row.name; }

const std::string kNew = "1\r\n";
// A temporary name is the target's name, a process id, a running count and ".tmp". Here both files
// come from process 4242, as its first and second.
const std::string kHitsTemp = "anda.dzm.4242.1.tmp", kStateTemp = "detakaku.dzm.4242.2.tmp";
const std::string kJournal = std::string(file::journal);
// This constant is built from the ones above it. Initialisation runs from top to bottom within a
// file, so it has to stay below them.
const std::string kBothRenames = "anda.dzm\t" + kHitsTemp + "\ndetakaku.dzm\t" + kStateTemp + "\n";

class Recover : public testing::TestWithParam<RecoverRow> {};

TEST_P(Recover, FinishesACommittedBatchAndDropsWhatNeverCommitted) {
  const RecoverRow& r = GetParam();
  TempDir dir;
  for (const auto& [name, bytes] : r.laid) dir.put(name, bytes);
  EXPECT_EQ(DataFolder(dir.path()).recover(), r.notice);
  Folder now;
  for (const std::string& name : filesIn(dir.path())) now[name] = dir.bytesOf(name);
  EXPECT_EQ(now, r.after);
}

// The deciding fact is whether the journal stands under its final name. If it does, the staged
// files still present are moved onto their targets, and those already gone count as landed. If it
// doesn't, the batch never committed and its temporary files are deleted, so anda.dzm keeps its
// old bytes. Both "hensei.dzm.0.tmp" and the longer form with a process id are recognised, but
// only behind the name of a data file. A damaged journal changes nothing and stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, Recover,
    testing::Values(
        RecoverRow{"journal_in_place_with_every_staged_file",
                   {{"anda.dzm", kOld},
                    {"detakaku.dzm", kOld},
                    {kHitsTemp, kNew},
                    {kStateTemp, kNew},
                    {kJournal, kBothRenames}},
                   "",
                   {{"anda.dzm", kNew}, {"detakaku.dzm", kNew}}},
        // Killed after the first rename: the staged file that is gone has landed already.
        RecoverRow{"journal_in_place_after_the_first_rename",
                   {{"anda.dzm", kNew}, {"detakaku.dzm", kOld}, {kStateTemp, kNew}, {kJournal, kBothRenames}},
                   "",
                   {{"anda.dzm", kNew}, {"detakaku.dzm", kNew}}},
        RecoverRow{
            "journal_with_every_rename_done", {{"anda.dzm", kNew}, {kJournal, kBothRenames}}, "", {{"anda.dzm", kNew}}},
        RecoverRow{
            "journal_that_never_reached_its_place",
            {{"anda.dzm", kOld}, {kHitsTemp, kNew}, {kStateTemp, kNew}, {kJournal + ".4242.3.tmp", kBothRenames}},
            "",
            {{"anda.dzm", kOld}}},
        RecoverRow{"temporary_files_of_an_older_game_and_files_not_ours",
                   {{"hensei.dzm.0.tmp", kNew}, {"notes.tmp", "x"}, {"a.b.tmp", "y"}, {"pitya.dzm.tmp.bak", "z"}},
                   "",
                   {{"notes.tmp", "x"}, {"a.b.tmp", "y"}, {"pitya.dzm.tmp.bak", "z"}}},
        // A name that only looks like a temporary file is the player's own.
        RecoverRow{"a_players_own_temporary_files",
                   {{"memo.2024.tmp", "m"}, {"memo.4242.1.tmp", "n"}, {".dzm.1.tmp", "o"}, {"hensei.1.tmp", "p"}},
                   "",
                   {{"memo.2024.tmp", "m"}, {"memo.4242.1.tmp", "n"}, {".dzm.1.tmp", "o"}, {"hensei.1.tmp", "p"}}},
        // A damaged journal is not acted on: nothing it names is touched.
        RecoverRow{"journal_naming_a_players_file_as_staged",
                   {{"anda.dzm", kOld}, {"memo.2024.tmp", "m"}, {kJournal, "anda.dzm\tmemo.2024.tmp\n"}},
                   fileMessage(file::journal, text::fileNotTheGames),
                   {{"anda.dzm", kOld}, {"memo.2024.tmp", "m"}, {kJournal, "anda.dzm\tmemo.2024.tmp\n"}}},
        RecoverRow{"journal_naming_a_file_outside_the_folder",
                   {{kHitsTemp, kNew}, {kJournal, "../anda.dzm\t" + kHitsTemp + "\n"}},
                   fileMessage(file::journal, text::fileNotTheGames),
                   {{kHitsTemp, kNew}, {kJournal, "../anda.dzm\t" + kHitsTemp + "\n"}}},
        RecoverRow{"journal_cut_short",
                   {{kHitsTemp, kNew}, {kJournal, "anda.dzm\t" + kHitsTemp}},
                   fileMessage(file::journal, text::fileNotTheGames),
                   {{kHitsTemp, kNew}, {kJournal, "anda.dzm\t" + kHitsTemp}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RecoverBlocked, ATargetThatCannotBeReplacedKeepsTheJournalAndItsFilesForTheNextTry) {
  TempDir dir;
  for (const auto& [name, bytes] :
       Folder{{"anda.dzm", kOld}, {kHitsTemp, kNew}, {kStateTemp, kNew}, {kJournal, kBothRenames}})
    dir.put(name, bytes);
  // A folder with something in it stands under the second target's name, and a file can't be
  // renamed onto a folder. The hits file comes first in the journal and isn't blocked, so recovery
  // stops halfway.
  std::filesystem::create_directories(dir.path() / "detakaku.dzm" / "in the way");
  DataFolder folder(dir.path());
  EXPECT_EQ(folder.recover(), fileMessage(file::leagueState, text::fileWriteFailed));
  EXPECT_EQ(dir.bytesOf(kStateTemp), kNew);
  // The journal must survive the failed attempt. Without it the remaining staged file would look
  // like one that never committed, and the next recovery would delete it.
  EXPECT_EQ(dir.bytesOf(kJournal), kBothRenames);
  // Until the set is whole, the folder gives none of it out and takes nothing new.
  EXPECT_EQ(folder.read<SeasonTotalsRecord>(file::hits).error(), fileMessage(file::leagueState, text::fileWriteFailed));
  EXPECT_EQ(folder.write(file::winLossDraw, zeroWinLossDraw()), fileMessage(file::leagueState, text::fileWriteFailed));

  std::filesystem::remove_all(dir.path() / "detakaku.dzm");
  // No explicit recover() is needed: the write first completes the pending batch and then stores
  // its own record. That is why detakaku.dzm appears here along with seiseki.dzm, and why no
  // journal is left.
  EXPECT_EQ(folder.write(file::winLossDraw, zeroWinLossDraw()), "");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"anda.dzm", "detakaku.dzm", "seiseki.dzm"}));
  EXPECT_EQ(dir.bytesOf(file::leagueState), kNew);
}

// Two kinds of refusal are told apart: a journal that isn't a plain file is unreadable, while one
// that can be read but fails the checks is not the game's.
const std::string kNotTheGames = fileMessage(file::journal, text::fileNotTheGames),
                  kUnreadable = fileMessage(file::journal, text::fileUnreadable);

// A journal the game could not have written, or cannot read, laid in "data" beside a sibling
// folder "outside".
struct CraftedRow {
  const char* name;
  // A function rather than a map of contents, because the rows also need links, pipes and folders.
  // The lambdas capture nothing, which is what lets them convert to this pointer.
  void (*lay)(const std::filesystem::path& data, const std::filesystem::path& outside);
  std::string notice = kNotTheGames;
};
void PrintTo(const CraftedRow& row, std::ostream* os) { *os << row.name; }

void put(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
void putJournal(const std::filesystem::path& data, std::string_view text) { put(data / kJournal, text); }

// Every name under the folder, with its bytes, or what else stands there; no link is followed.
Folder snapshot(const std::filesystem::path& root) {
  Folder out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    // symlink_status describes the entry itself. Plain status would follow a link, and so report
    // whatever lies behind it, or nothing for a dangling one.
    const std::filesystem::file_status st = e.symlink_status();
    const std::string name = e.path().lexically_relative(root).string();
    if (std::filesystem::is_symlink(st)) {
      out[name] = "<link to " + std::filesystem::read_symlink(e.path()).string() + ">";
    } else if (std::filesystem::is_regular_file(st)) {
      std::ifstream in(e.path(), std::ios::binary);
      out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    } else {
      // A pipe is recorded by kind only and is never opened, since reading one without a writer
      // would block.
      out[name] = std::filesystem::is_directory(st) ? "<folder>" : "<other>";
    }
  }
  return out;
}

class RecoverRefuses : public testing::TestWithParam<CraftedRow> {};

TEST_P(RecoverRefuses, TouchesNothingInTheFolderOrOutsideItAndKeepsTheFolderPending) {
  TempDir root;
  const std::filesystem::path data = root.path() / "data", outside = root.path() / "outside";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(outside);
  for (auto f : {file::hits, file::leagueState, file::lineup}) put(data / std::string(f), kOld);
  // Stands in the sibling folder so that a change made through a path or link leading out of the
  // data folder shows up in the snapshot.
  put(outside / "mine", "the player's");
  // A write that never reached its commit point: not even this is removed.
  put(data / "rui.dzm.4242.9.tmp", kNew);
  GetParam().lay(data, outside);
  // Taken after the row has laid its files, so the crafted journal and its staged files must
  // themselves survive unchanged.
  const Folder before = snapshot(root.path());

  DataFolder folder(data);
  EXPECT_EQ(folder.recover(), GetParam().notice);
  EXPECT_EQ(snapshot(root.path()), before);
  // Reads and writes are refused with the same notice for as long as the journal stands. The
  // second snapshot below shows that these two calls, like recover(), change nothing on disk.
  EXPECT_EQ(folder.read<LeagueStateRecord>(file::leagueState).error(), GetParam().notice);
  EXPECT_EQ(folder.write(file::winLossDraw, zeroWinLossDraw()), GetParam().notice);
  EXPECT_EQ(snapshot(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoverRefuses,
    testing::Values(
        CraftedRow{"staged_path_out_of_the_folder",
                   [](const auto& data, const auto& outside) {
                     // The staged file really exists and its last part is a proper temporary name.
                     // Only the path in front of it is wrong, so the refusal can't come from a
                     // missing file.
                     put(outside / "hensei.dzm.1.2.tmp", kNew);
                     putJournal(data, "hensei.dzm\t../outside/hensei.dzm.1.2.tmp\n");
                   }},
        CraftedRow{"absolute_staged_path",
                   [](const auto& data, const auto& outside) {
                     // Appending an absolute path to a std::filesystem path replaces the left side
                     // entirely, so joining this entry to the folder would lead straight out of
                     // it.
                     put(outside / "hensei.dzm.1.2.tmp", kNew);
                     putJournal(data, "hensei.dzm\t" + (outside / "hensei.dzm.1.2.tmp").string() + "\n");
                   }},
        CraftedRow{"staged_file_of_another_target",
                   [](const auto& data, const auto&) {
                     // The staged file is present and well named, but its name begins with
                     // anda.dzm while the line gives hensei.dzm as the target. The two must agree,
                     // or one record would land under another's name.
                     put(data / kHitsTemp, kNew);
                     putJournal(data, "hensei.dzm\t" + kHitsTemp + "\n");
                   }},
        CraftedRow{"target_that_is_not_a_data_file",
                   [](const auto& data, const auto&) {
                     // The temporary name matches its target here, so only the target itself can
                     // give the line away. Carrying it out would overwrite the guide.
                     put(data / "Read Me.txt", "the guide");
                     put(data / "Read Me.txt.4242.1.tmp", "not the guide");
                     putJournal(data, "Read Me.txt\tRead Me.txt.4242.1.tmp\n");
                   }},
        CraftedRow{"target_named_like_a_data_file",
                   [](const auto& data, const auto&) {
                     // The ending .dzm is not enough: the target has to be one of the names the
                     // game itself uses.
                     put(data / "mine.dzm", "the player's");
                     put(data / "mine.dzm.4242.1.tmp", kNew);
                     putJournal(data, "mine.dzm\tmine.dzm.4242.1.tmp\n");
                   }},
        CraftedRow{"the_same_staged_file_twice",
                   [](const auto& data, const auto&) {
                     // Each line is valid by itself and its staged file is present. Only a check
                     // across lines finds that the second rename would have nothing left to move.
                     put(data / kHitsTemp, kNew);
                     putJournal(data, "anda.dzm\t" + kHitsTemp + "\nanda.dzm\t" + kHitsTemp + "\n");
                   }},
        // The renames go in order: a staged file gone after one still there was never renamed.
        CraftedRow{"a_missing_staged_file_after_a_present_one",
                   [](const auto& data, const auto&) {
                     // The reverse, with the hits file's temporary gone and the state's still
                     // present, is accepted as a batch stopped after its first rename.
                     put(data / kHitsTemp, kNew);
                     putJournal(data, kBothRenames);
                   }},
        CraftedRow{"a_missing_staged_file_between_two_present_ones",
                   [](const auto& data, const auto&) {
                     // The three lines read present, missing, present. Looking at just the first
                     // and last would let this through, so each line has to be compared with those
                     // before it.
                     put(data / kHitsTemp, kNew);
                     put(data / "hensei.dzm.4242.3.tmp", kNew);
                     putJournal(data, kBothRenames + "hensei.dzm\thensei.dzm.4242.3.tmp\n");
                   }},
        CraftedRow{"journal_that_is_a_link_to_a_journal_outside",
                   [](const auto& data, const auto& outside) {
                     // The journal's text and both staged files are valid, so following the link
                     // would complete the batch. The link alone is the ground for refusal.
                     put(data / kHitsTemp, kNew);
                     put(data / kStateTemp, kNew);
                     put(outside / kJournal, kBothRenames);
                     std::filesystem::create_symlink(outside / kJournal, data / kJournal);
                   },
                   kUnreadable},
        CraftedRow{"journal_that_is_a_folder",
                   [](const auto& data, const auto&) { std::filesystem::create_directory(data / kJournal); },
                   kUnreadable},
        CraftedRow{"journal_that_is_a_pipe",
                   [](const auto& data, const auto&) { ::mkfifo((data / kJournal).c_str(), 0644); },
                   kUnreadable},
        CraftedRow{"journal_too_large_to_be_the_games",
                   [](const auto& data, const auto&) {
                     put(data / kHitsTemp, kNew);
                     // Each line is 29 bytes long, so the loop stops at 2,260 lines and 65,540
                     // bytes, just over the 65,536 allowed. The notice is the one for a foreign
                     // journal, not the too-large one that a record of this size gets.
                     std::string lines;
                     while (lines.size() <= 64 * 1024) lines += "anda.dzm\t" + kHitsTemp + "\n";
                     putJournal(data, lines);
                   }},
        CraftedRow{"staged_file_that_is_a_link",
                   [](const auto& data, const auto& outside) {
                     // Renaming moves the link itself, not what it points to. The data file would
                     // then be a link to a file outside the folder.
                     std::filesystem::create_symlink(outside / "mine", data / "hensei.dzm.4242.1.tmp");
                     putJournal(data, "hensei.dzm\thensei.dzm.4242.1.tmp\n");
                   }},
        CraftedRow{"staged_file_that_is_a_folder",
                   [](const auto& data, const auto&) {
                     // Something does exist under the staged name, so testing for existence alone
                     // would accept it; it has to be a plain file.
                     std::filesystem::create_directory(data / kHitsTemp);
                     putJournal(data, "anda.dzm\t" + kHitsTemp + "\n");
                   }},
        // The game's temporary names hold a process id and a count it can keep; a longer one,
        // even one too long for the file system, was never written by it.
        CraftedRow{"staged_file_with_a_process_id_longer_than_any",
                   [](const auto& data, const auto&) {
                     // The first line is valid and its staged file is present, yet it must not be
                     // renamed. The whole journal has to be checked before the first file moves.
                     // Looking up the second name may fail with an error of its own instead of
                     // "not found", as 300 digits exceed the usual length limit for a file name.
                     put(data / kHitsTemp, kNew);
                     putJournal(data, "anda.dzm\t" + kHitsTemp + "\ndasu.dzm\tdasu.dzm." + std::string(300, '1') +
                                          ".2.tmp\n");
                   }},
        CraftedRow{"staged_file_with_a_count_longer_than_any",
                   [](const auto& data, const auto&) {
                     // The count is far beyond what 64 bits can hold. The file does exist under
                     // that name, so the refusal has to come from the number.
                     put(data / "anda.dzm.4242.99999999999999999999999.tmp", kNew);
                     putJournal(data, "anda.dzm\tanda.dzm.4242.99999999999999999999999.tmp\n");
                   }}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder that could not be locked may have another game writing in it: its temporary files
// stay while its process runs.
TEST(RecoverUnlocked, RemovesOnlyTheTemporaryFilesWhoseProcessIsGone) {
  int release[2];
  ASSERT_EQ(::pipe(release), 0);
  // This child stands for another running game. It blocks on the pipe until the parent closes the
  // writing end, so its process id stays in use during the checks.
  const pid_t running = ::fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    ::close(release[1]);
    char go;
    (void)!::read(release[0], &go, 1);
    ::_exit(0);
  }
  ::close(release[0]);
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) ::_exit(0);
  int status = 0;
  // Until it is waited for, an exited child remains as a zombie and its id still counts as an
  // existing process. The wait is what makes the id truly gone.
  ASSERT_EQ(::waitpid(gone, &status, 0), gone);

  TempDir dir;
  auto temp = [](std::string_view file, pid_t pid) {
    return std::string(file) + "." + std::to_string(pid) + ".1.tmp";
  };
  const std::string runningsTemp = temp(file::lineup, running), runningsJournal = temp(file::journal, running);
  // Two files belong to the running child, one to the ended child and one to this process; the
  // last has a single number and no process id. Only the child's two may stay: this process's own
  // id does not protect a file found at the start.
  for (const std::string& name : {runningsTemp, runningsJournal, temp(file::lineup, gone), temp(file::bases, ::getpid()),
                                  std::string("hensei.dzm.7.tmp")})
    dir.put(name, kNew);
  DataFolder folder(dir.path());
  EXPECT_EQ(folder.recover(FolderHold::unlocked), "");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{runningsJournal, runningsTemp}));
  // The game holding the lock knows no other writes here.
  EXPECT_EQ(folder.recover(FolderHold::locked), "");
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{});

  ::close(release[1]);
  // The close above ends the child's blocking read, so this wait returns. Waiting first would hang
  // both processes.
  ASSERT_EQ(::waitpid(running, &status, 0), running);
}

// ---- one game per folder ----

TEST(FolderLock, AnotherProcessHoldingTheFolderRefusesTheLockUntilItEnds) {
  TempDir dir;
  DataFolder folder(dir.path());
  // The child reports over "held" whether it got the lock. "release" carries no data: closing its
  // writing end tells the child to finish.
  int held[2], release[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(release[1]);  // so that the parent's close reaches the read below
    // Taken after the fork, so the lock belongs to the child alone. The child leaves through
    // _exit, which skips destructors, including that of its copy of the parent's TempDir.
    FolderLock lock;
    const char ok = lock.take(folder).empty() ? 1 : 0;
    (void)!::write(held[1], &ok, 1);
    char go;
    (void)!::read(release[0], &go, 1);
    ::_exit(0);
  }
  char ok = 0;
  // Blocks until the child has tried for the lock. Without this the parent could ask first and get
  // it.
  ASSERT_EQ(::read(held[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);

  FolderLock second;
  EXPECT_EQ(second.take(folder), text::folderInUse);
  ::close(release[1]);
  int status = 0;
  // The child never releases the lock itself; the end of its process does. Only after this wait is
  // it certain that the next take finds the folder free.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(second.take(folder), "");
  // Held in this process now: a second taker here is refused as well.
  FolderLock third;
  // POSIX record locks made with fcntl would let this through, since they never conflict within
  // one process. The lock has to be of a kind that does.
  EXPECT_EQ(third.take(folder), text::folderInUse);
  for (int fd : {held[0], held[1], release[0]}) ::close(fd);
}

// What stands under the lock's name before a game takes it.
struct LockRow {
  const char* name;
  Lay lay;                  // nothing, or an odd file
  // The file stays behind when a game ends, so its presence alone must not count as "in use"; only
  // a held lock does.
  bool lockFileLeftBehind;  // an empty lock file of an earlier game
  bool refused;             // else the lock is held
};
void PrintTo(const LockRow& row, std::ostream* os) { *os << row.name; }

class FolderLockTake : public testing::TestWithParam<LockRow> {};

TEST_P(FolderLockTake, HoldsThePlainLockFileAndRefusesAnythingElseUnderItsName) {
  const LockRow& r = GetParam();
  TempDir dir;
  const std::filesystem::path lockPath = dir.path() / std::string(file::folderLock);
  if (r.lockFileLeftBehind) dir.put(file::folderLock, "");
  if (r.lay != Lay::nothing) {
    ASSERT_TRUE(layOddFile(lockPath, r.lay));
  }
  const std::vector<std::string> before = filesIn(dir.path());
  DataFolder folder(dir.path());

  FolderLock lock;
  const std::string got = lock.take(folder);
  FolderLock other;
  if (r.refused) {
    EXPECT_EQ(got, fileMessage(file::folderLock, text::fileUnreadable));
    // The dangling link points to "elsewhere" in this same folder. Had the lock file been created
    // through the link, that name would appear as a new entry.
    EXPECT_EQ(filesIn(dir.path()), before) << "nothing is written, not even through a link";
  } else {
    EXPECT_EQ(got, "");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{std::string(file::folderLock)});
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockPath)));
    // An empty result from the first take isn't proof enough. A second taker being refused shows
    // that a lock is really in force.
    EXPECT_EQ(other.take(folder), text::folderInUse) << "the game runs unguarded";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderLockTake,
                         testing::Values(LockRow{"no_lock_file_yet", Lay::nothing, false, false},
                                         LockRow{"the_lock_file_of_an_earlier_game", Lay::nothing, true, false},
                                         LockRow{"a_pipe", Lay::pipe, false, true},
                                         LockRow{"a_folder", Lay::folder, false, true},
                                         LockRow{"a_link_to_nothing", Lay::danglingLink, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- the first start ----

TEST(EnsureStartingFiles, CreatesTheThreeFilesReadBeforeAnythingWritesThem) {
  TempDir dir;
  EXPECT_EQ(DataFolder(dir.path()).ensureStartingFiles(), "");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"detakaku.dzm", "dpyouin.dzm", "kako.dzm"}));
  EXPECT_EQ(dir.bytesOf(file::leagueState), "0\r\n");
  EXPECT_EQ(dir.bytesOf(file::liveUsedPitchers), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  // The row has 18 fields: the numbers 1 to 3, then 15 empty ones.
  std::string past = "\"1\",\"2\",\"3\"";
  for (int i = 0; i < 15; ++i) past += ",\"\"";
  EXPECT_EQ(dir.bytesOf(file::pastSeasons), past + "\r\n");
}

TEST(EnsureStartingFiles, LeavesExistingFilesAloneEvenWhenDamaged) {
  TempDir dir;
  dir.put(file::leagueState, "2\r\n");
  // Existence is the only test applied here. Damaged contents are neither checked nor replaced,
  // and just the one file that is missing gets created.
  dir.put(file::pastSeasons, "garbage");
  EXPECT_EQ(DataFolder(dir.path()).ensureStartingFiles(), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "2\r\n");
  EXPECT_EQ(dir.bytesOf(file::pastSeasons), "garbage");
  EXPECT_EQ(dir.bytesOf(file::liveUsedPitchers), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST(EnsureStartingFiles, AFailureNamesTheFile) {
  TempDir dir;
  // None of the three files can be created in a missing folder, but a single message comes back,
  // the one for the league state.
  EXPECT_EQ(DataFolder(dir.path() / "gone").ensureStartingFiles(),
            fileMessage(file::leagueState, text::fileWriteFailed));
}

}  // namespace
}  // namespace dorimba
