// A seeded fuzz run of the record reader: random bytes and mutated good records, read as every
// data file of the game. Each input sits in a buffer of its exact size, so a read past its end
// shows under the sanitizer build.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "common/data_folder.h"
#include "tests/faults/fault_files.h"
#include "tests/faults/record_check.h"
#include "tests/support/temp_dir.h"

namespace dorimba::faults {
namespace {

// Bytes a record is made of, so that random inputs get far into the reader: separators, quotes,
// line ends, blanks, digits and signs, and lead and trail bytes of double-byte characters.
constexpr std::string_view kRecordBytes =
    "\",,\"\r\n \t0123456789+-abc\x81\x82\x83\x88\x9f\xe0\xea\xfc\x40\x7e\x80\xa0\xfd\xff";

class Fuzzer {
 public:
  explicit Fuzzer(std::uint64_t seed) : gen_(seed) {}

  std::string randomBytes() {
    std::string out(below(48), '\0');
    const bool anyByte = below(4) == 0;
    for (char& c : out) c = anyByte ? static_cast<char>(below(256)) : kRecordBytes[below(kRecordBytes.size())];
    return out;
  }

  // One or two edits of a good record: bytes flipped, put in, taken out, copied, or the end cut off.
  std::string mutated(std::string bytes) {
    const std::size_t edits = 1 + below(2);
    for (std::size_t e = 0; e < edits; ++e) {
      const std::size_t at = bytes.empty() ? 0 : below(bytes.size());
      switch (below(6)) {
        case 0:
          if (!bytes.empty()) bytes[at] = static_cast<char>(below(256));
          break;
        case 1:
          if (!bytes.empty()) bytes[at] = kRecordBytes[below(kRecordBytes.size())];
          break;
        case 2:
          bytes.insert(bytes.begin() + static_cast<long>(at), kRecordBytes[below(kRecordBytes.size())]);
          break;
        case 3:
          if (!bytes.empty()) bytes.erase(at, 1 + below(3));
          break;
        case 4:
          bytes.insert(at, bytes.substr(below(bytes.size() + 1), below(12)));
          break;
        default:
          bytes.resize(at);
          break;
      }
    }
    return bytes;
  }

  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }

 private:
  std::mt19937_64 gen_;
};

// The input alone in a heap block of its size.
std::string checkExact(const std::string& bytes, const FileReader& reader, bool& decoded) {
  std::unique_ptr<char[]> block(new char[bytes.size() ? bytes.size() : 1]);
  std::copy(bytes.begin(), bytes.end(), block.get());
  return checkRecordBytes(std::string_view(block.get(), bytes.size()), reader, &decoded);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DORIMBA_FUZZ_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DORIMBA_FUZZ_UNDER_ASAN)
// The sanitizer build reads ten times slower; a quarter of the run still checks every read.
constexpr int kInputs = 50'000;
#else
constexpr int kInputs = 200'000;
#endif

TEST(RecordFuzz, SeededInputsKeepEveryPromise) {
  const Snapshot good = seasonInProgress();
  const auto& readers = fileReaders();
  Fuzzer fuzz(20261221);
  int failures = 0;
  int decoded = 0;
  for (int i = 0; i < kInputs && failures < 10; ++i) {
    const FileReader& reader = readers[fuzz.below(readers.size())];
    // Mostly mutations of good records, of this file and of the others.
    std::string bytes;
    if (fuzz.below(4) == 0) {
      bytes = fuzz.randomBytes();
    } else {
      auto it = good.begin();
      std::advance(it, static_cast<long>(fuzz.below(good.size())));
      bytes = fuzz.mutated(fuzz.below(2) ? good.at(std::string(reader.file)) : it->second);
    }
    bool wasRecord = false;
    const std::string broken = checkExact(bytes, reader, wasRecord);
    if (!broken.empty()) {
      ++failures;
      ADD_FAILURE() << reader.file << " from " << ::testing::PrintToString(bytes) << ": " << broken;
    }
    if (wasRecord) ++decoded;
  }
  // The run reaches the readers of the records, not only the first check of the bytes.
  EXPECT_GT(decoded, kInputs / 20);
}

TEST(RecordFuzz, GoodRecordsOfEveryFileRead) {
  const Snapshot good = seasonInProgress();
  for (const FileReader& reader : fileReaders()) {
    const std::string bytes = good.at(std::string(reader.file));
    EXPECT_EQ(checkRecordBytes(bytes, reader), "") << reader.file;
    EXPECT_TRUE(decodeRecord(bytes, reader.file)) << reader.file;
  }
}

// The same through the data folder's read, which adds the file itself: its size and its bytes.
TEST(RecordFuzz, FolderReadsOfMutatedFilesFailNamingTheFile) {
  testing_support::TempDir dir;
  const Snapshot good = seasonInProgress();
  const DataFolder folder(dir.path());
  Fuzzer fuzz(7);
  for (int i = 0; i < 2'000; ++i) {
    const FileReader& reader = fileReaders()[fuzz.below(fileReaders().size())];
    dir.put(reader.file, fuzz.mutated(good.at(std::string(reader.file))));
    const Loaded<Fields> fields = folder.readFields(reader.file);
    if (!fields) {
      ASSERT_TRUE(namesTheFile(fields.error(), reader.file)) << fields.error();
      continue;
    }
    ASSERT_EQ(reader.read(*fields, reader.file), "") << reader.file;
  }
  // Larger than any record of the game.
  dir.put(file::lineup, std::string(70 * 1024, '0'));
  const Loaded<Fields> big = folder.readFields(file::lineup);
  ASSERT_FALSE(big);
  EXPECT_TRUE(namesTheFile(big.error(), file::lineup)) << big.error();
}

}  // namespace
}  // namespace dorimba::faults
