/*
 * Tests reading and writing of the game's record files against real temporary folders. A write
 * goes to a temporary file first and is then renamed over the old one; a hook that runs between
 * the two steps lets the tests look at the folder at that moment or make the write fail. Batches
 * do the same for several files, with the renames held back until the temporary files are all
 * written. The read tests put different things under a file's name and compare the notice that
 * comes back, and the last group covers the files created at the first start.
 */
#include "common/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "common/texts.h"
#include "tests/support/temp_dir.h"

namespace dorimba {
namespace {

using testing_support::TempDir;

// Sorted because a directory iterator gives entries in no fixed order. Everything in the folder is
// listed, so a leftover temporary file shows up in the comparisons.
std::vector<std::string> filesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Not the bytes of any record written in these tests, so finding them again proves that the file
// was not replaced.
const std::string kOld = "\"old\"\r\n";
const std::string kFull = "disk full";

TEST(DataFolderWrite, AFailureAfterTheTemporaryFileLeavesTheOldFileWhole) {
  TempDir dir;
  dir.put(file::leagueState, kOld);
  DataFolder folder(dir.path());
  bool tempWasWhole = false;
  // A non-empty text returned from the hook makes the write fail with that text. The temporary
  // file must already hold the full record here and lie in the same folder as its target, so that
  // the rename stays within one file system.
  folder.setTempWrittenHook([&](const std::filesystem::path& temp) {
    tempWasWhole = dir.bytesOf(temp.filename().string()) == "2\r\n" && temp.parent_path() == dir.path();
    return kFull;
  });
  EXPECT_EQ(folder.write(file::leagueState, LeagueStateRecord{2}), kFull);
  // The flag starts false, so this also fails if the hook was never called.
  EXPECT_TRUE(tempWasWhole);
  EXPECT_EQ(dir.bytesOf(file::leagueState), kOld);
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{std::string(file::leagueState)});
}

TEST(DataFolderWrite, ReplacesTheOldFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  dir.put(file::leagueState, kOld);
  EXPECT_EQ(DataFolder(dir.path()).write(file::leagueState, LeagueStateRecord{1}), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "1\r\n");
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{std::string(file::leagueState)});
}

// The folder "gone" is never created, and the write must report this rather than create it.
TEST(DataFolderWrite, AFolderThatCannotBeWrittenNamesTheFile) {
  TempDir dir;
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
// googletest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class DataFolderRead : public testing::TestWithParam<ReadRow> {};

constexpr std::size_t kLimit = 64 * 1024;  // the largest file the game reads

TEST_P(DataFolderRead, TellsEveryKindOfFileApart) {
  const ReadRow& r = GetParam();
  TempDir dir;
  const std::filesystem::path target = dir.path() / std::string(file::leagueState);
  std::filesystem::path folderPath = dir.path();
  switch (r.lay) {
    case Lay::nothing:
      break;
    case Lay::folder:
      std::filesystem::create_directory(target);
      break;
    case Lay::pipe:  // must not wait for a writer
      // Opening a pipe for reading normally blocks until a writer opens it, and none comes here,
      // so a reader that waits would hang the test.
      ASSERT_EQ(mkfifo(target.c_str(), 0644), 0);
      break;
    case Lay::danglingLink:
      // "elsewhere" is not created in this case, so the link itself exists but its target does
      // not; the reader must report the file as missing, as if no link were there.
      std::filesystem::create_symlink(dir.path() / "elsewhere", target);
      break;
    case Lay::linkToRecord:
      dir.put("elsewhere", "1\r\n");
      std::filesystem::create_symlink(dir.path() / "elsewhere", target);
      break;
    case Lay::recordAtTheLimit:
    case Lay::overTheLimit: {
      // Blank lines after the record are allowed, so only the size can turn it away.
      std::string bytes = "1\r\n";
      // Pads the 3-byte record to 65536 bytes, which must still load, or to 65537, which must be
      // refused: the limit itself is allowed.
      bytes.resize(kLimit + (r.lay == Lay::overTheLimit ? 1 : 0), '\n');
      dir.put(file::leagueState, bytes);
      break;
    }
    case Lay::folderMissing:
      folderPath /= "gone";
      break;
  }
  Loaded<LeagueStateRecord> got = DataFolder(folderPath).read<LeagueStateRecord>(file::leagueState);
  if (r.notice.empty()) {
    // Must stop the test on failure, since the next line reaches into the loaded record.
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(got->state, 1);
  } else {
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), fileMessage(file::leagueState, r.notice));
  }
}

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
  Loaded<LeagueStateRecord> got = DataFolder(dir.path().string() + "/").read<LeagueStateRecord>(file::leagueState);
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(got->state, 2);
}

// The three files of a result OK, staged in order; `failAt` fails the n-th temporary file.
struct BatchRow {
  const char* name;
  // Counts from 1 in the order staged. The hook raises its counter before comparing, so 0 never
  // matches.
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
    // hits is staged first and would be the first file renamed. If it still holds the old bytes at
    // each call of the hook, no rename has happened before the last temporary file was written.
    oldStillThere.push_back(dir.bytesOf(file::hits) == kOld);
    return written == GetParam().failAt ? kFull : "";
  });
  WriteBatch batch(folder);
  batch.stage(file::hits, zeroSeasonTotals())
      .stage(file::winLossDraw, zeroWinLossDraw())
      .stage(file::leagueState, LeagueStateRecord{1});
  const std::string error = batch.commit();

  // Compared with a list of its own length, because a failing batch may call the hook fewer than
  // three times.
  EXPECT_EQ(oldStillThere, std::vector<bool>(oldStillThere.size(), true));
  if (GetParam().failAt == 0) {
    EXPECT_EQ(error, "");
    EXPECT_EQ(dir.bytesOf(file::winLossDraw), "\"0\",\"0\",\"0\"\r\n");
    EXPECT_EQ(dir.bytesOf(file::leagueState), "1\r\n");
  } else {
    EXPECT_EQ(error, kFull);
    // A failure at the third temporary file must leave the first two targets untouched as well,
    // not just the one that failed.
    for (auto f : {file::hits, file::winLossDraw, file::leagueState}) EXPECT_EQ(dir.bytesOf(f), kOld) << f;
  }
  EXPECT_EQ(filesIn(dir.path()).size(), 3u) << "a temporary file was left behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteBatchCommit,
                         testing::Values(BatchRow{"all_written", 0}, BatchRow{"first_fails", 1},
                                         BatchRow{"last_fails", 3}),
                         [](const auto& row) { return std::string(row.param.name); });

// The same file is staged twice with different values, so the content left at the end shows which
// rename came last: 2 with the order kept, 0 with it reversed.
TEST(WriteBatchCommitOrder, RenamesInTheOrderStaged) {
  TempDir dir;
  DataFolder folder(dir.path());
  WriteBatch batch(folder);
  batch.stage(file::leagueState, LeagueStateRecord{0}).stage(file::leagueState, LeagueStateRecord{2});
  EXPECT_EQ(batch.commit(), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "2\r\n");
}

// The quote mark in the team name cannot be stored. hits is staged before the lineup and is
// storable, yet it must stay as it was: the batch has to turn every record into bytes before it
// writes the first one.
TEST(WriteBatchCommitOrder, AnUnstorableTextStopsTheBatchBeforeAnyFile) {
  TempDir dir;
  dir.put(file::hits, kOld);
  DataFolder folder(dir.path());
  LineupRecord lineup;
  lineup.playerTeam = "\"";
  WriteBatch batch(folder);
  batch.stage(file::hits, zeroSeasonTotals()).stage(file::lineup, lineup);
  EXPECT_EQ(batch.commit(), fileMessage(file::lineup, text::fileNotStorable));
  EXPECT_EQ(dir.bytesOf(file::hits), kOld);
  EXPECT_EQ(filesIn(dir.path()).size(), 1u);
}

// ---- the first start ----

TEST(EnsureStartingFiles, CreatesTheThreeFilesReadBeforeAnythingWritesThem) {
  TempDir dir;
  EXPECT_EQ(DataFolder(dir.path()).ensureStartingFiles(), "");
  EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"detakaku.dzm", "dpyouin.dzm", "kako.dzm"}));
  EXPECT_EQ(dir.bytesOf(file::leagueState), "0\r\n");
  EXPECT_EQ(dir.bytesOf(file::liveUsedPitchers), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  std::string past = "\"1\",\"2\",\"3\"";
  // Three numbered fields and fifteen empty ones, 18 in all.
  for (int i = 0; i < 15; ++i) past += ",\"\"";
  EXPECT_EQ(dir.bytesOf(file::pastSeasons), past + "\r\n");
}

// Only a file's presence counts, not its content: the damaged one is neither repaired nor
// reported, while the one that is missing is still created.
TEST(EnsureStartingFiles, LeavesExistingFilesAloneEvenWhenDamaged) {
  TempDir dir;
  dir.put(file::leagueState, "2\r\n");
  dir.put(file::pastSeasons, "garbage");
  EXPECT_EQ(DataFolder(dir.path()).ensureStartingFiles(), "");
  EXPECT_EQ(dir.bytesOf(file::leagueState), "2\r\n");
  EXPECT_EQ(dir.bytesOf(file::pastSeasons), "garbage");
  EXPECT_EQ(dir.bytesOf(file::liveUsedPitchers), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

// None of the starting files can be created in a folder that does not exist; the error returned is
// the one for leagueState.
TEST(EnsureStartingFiles, AFailureNamesTheFile) {
  TempDir dir;
  EXPECT_EQ(DataFolder(dir.path() / "gone").ensureStartingFiles(),
            fileMessage(file::leagueState, text::fileWriteFailed));
}

}  // namespace
}  // namespace dorimba
