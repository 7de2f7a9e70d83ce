#include "common/data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "common/texts.h"

namespace dorimba {
namespace {

// No record of the game comes near this; a bigger file is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

void removeQuietly(const std::filesystem::path& p) {
  std::error_code ignored;
  std::filesystem::remove(p, ignored);
}

// The staged files of an action that never reached its commit point: nothing names them, and
// one that stays is a temporary file the next start removes.
void dropStaged(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) {
  for (const auto& entry : entries) removeQuietly(entry.second);
}

// Writes a new file whole and flushes it: on disk before any rename, so a crash leaves the old
// file or the new one, never a stub.
bool writeFlushed(const std::filesystem::path& path, const std::string& bytes) {
  // O_EXCL: a name that is already there is someone else's file, never to be truncated.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) removeQuietly(path);
  return ok;
}

constexpr std::string_view kTempSuffix = ".tmp";

bool isDataFile(std::string_view name) {
  return std::find(dataFiles.begin(), dataFiles.end(), name) != dataFiles.end();
}

// Only a file the game writes ever has a temporary file: a data file or the journal.
bool isOurFileName(std::string_view name) { return isDataFile(name) || name == file::journal; }

// Takes ".<digits>" off the end of the name and gives the digits; empty when it does not end so.
std::string_view dropNumber(std::string_view& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  const std::string_view digits = name.substr(dot + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  name = name.substr(0, dot);
  return digits;
}

// Whether the digits are a number of type T: the game writes no longer one into a name.
template <class T>
bool fitsIn(std::string_view digits) {
  T value{};
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return ec == std::errc() && end == digits.data() + digits.size();
}

// A temporary file of ours: "<file>.<pid>.<n>.tmp" as written now, or "<file>.<n>.tmp" of an
// older game, where <file> is a file of the game's own and the numbers are a process id and a
// count as the game keeps them.
struct TempName {
  std::string_view of;   // the file it is to replace
  std::string_view pid;  // of the process that wrote it; empty in the older form
};

// Anything that is not a temporary file of ours is the player's, and recovery never touches it.
std::optional<TempName> ourTemp(std::string_view name) {
  if (!name.ends_with(kTempSuffix)) return std::nullopt;
  name.remove_suffix(kTempSuffix.size());
  if (!fitsIn<unsigned long>(dropNumber(name))) return std::nullopt;
  if (isOurFileName(name)) return TempName{name, {}};
  const std::string_view pid = dropNumber(name);
  if (!fitsIn<pid_t>(pid) || !isOurFileName(name)) return std::nullopt;
  return TempName{name, pid};
}

// Whether another game may still be writing the temporary file, to name it in its journal next:
// its process runs. This process has nothing in the making while it recovers, and no game
// writes the older form any more.
bool mayBeAnotherGamesWrite(const TempName& temp) {
  long long pid = 0;
  const auto [end, ec] = std::from_chars(temp.pid.data(), temp.pid.data() + temp.pid.size(), pid);
  if (ec != std::errc() || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// How reading a whole file went.
enum class WholeRead { done, missing, unreadable, tooLarge };

// Whether a link under the file's name is read through or turned away as unreadable.
enum class Links { followed, refused };

// One open, then fstat and read on the descriptor, so the file checked is the file read. Only
// when the open of a name whose links are followed fails is the name looked at again, to tell a
// missing file from one that is there but cannot be read.
WholeRead readWhole(const std::filesystem::path& path, std::string& bytes, Links links = Links::followed) {
  // O_NONBLOCK: a pipe under a file's name must not hang the open; like any file that is not a
  // regular one it is turned away as unreadable below. It changes nothing for a regular file.
  const int fd = ::open(path.c_str(),
                        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == Links::refused ? O_NOFOLLOW : 0));
  if (fd < 0) {
    // A link is there, whether or not it leads anywhere.
    if (links == Links::refused) return errno == ENOENT ? WholeRead::missing : WholeRead::unreadable;
    std::error_code ec;
    const bool missing = !std::filesystem::is_regular_file(path, ec) && !std::filesystem::exists(path, ec);
    return missing ? WholeRead::missing : WholeRead::unreadable;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return WholeRead::unreadable;
  }
  bytes.clear();
  char buffer[4096];
  bool failed = false;
  // One byte past the limit is enough to tell a file that is too large.
  while (bytes.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (failed) return WholeRead::unreadable;
  if (bytes.size() > kMaxFileBytes) return WholeRead::tooLarge;
  return WholeRead::done;
}

// The journal's text: one line per rename, target and staged file apart by a tab.
using JournalEntries = std::vector<std::pair<std::string, std::string>>;

std::string journalText(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) {
  std::string text;
  for (const auto& [target, staged] : entries) text += target + "\t" + staged.filename().string() + "\n";
  return text;
}

// False when the text is not a journal the game could have written (then nothing it names is
// touched): every line names a data file and a temporary file of that same file, which is then
// a plain name of this folder, and no staged file twice.
bool parseJournal(const std::string& text, JournalEntries& entries) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;  // every line of ours ends
    const std::string_view line(text.data() + at, end - at);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    const std::string_view target = line.substr(0, tab), staged = line.substr(tab + 1);
    const std::optional<TempName> temp = ourTemp(staged);
    if (!isDataFile(target) || !temp || temp->of != target) return false;
    if (std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.second == staged; })) return false;
    entries.emplace_back(std::string(target), std::string(staged));
    at = end + 1;
  }
  return !entries.empty();
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path DataFolder::tempPathOf(std::string_view fileName) const {
  // The process id keeps two programs apart (the lock should already), the count two writes
  // of one program.
  static std::atomic<unsigned long> count{0};
  return dir_ / (std::string(fileName) + "." + std::to_string(::getpid()) + "." + std::to_string(++count) +
                 std::string(kTempSuffix));
}

std::string DataFolder::readBytes(std::string_view fileName, std::string& bytes) const {
  // Never a file of a set that an unfinished commit left half old and half new.
  if (std::string e = settle(); !e.empty()) return e;
  switch (readWhole(pathOf(fileName), bytes)) {
    case WholeRead::done:
      return {};
    case WholeRead::missing:
      return fileMessage(fileName, text::fileMissing);
    case WholeRead::unreadable:
      return fileMessage(fileName, text::fileUnreadable);
    case WholeRead::tooLarge:
      return fileMessage(fileName, text::fileTooLarge);
  }
  return fileMessage(fileName, text::fileUnreadable);
}

Loaded<Fields> DataFolder::readFields(std::string_view fileName) const {
  std::string bytes;
  if (std::string e = readBytes(fileName, bytes); !e.empty()) return Loaded<Fields>::failure(std::move(e));
  return decodeRecord(bytes, fileName);
}

std::string DataFolder::writeTemp(std::string_view fileName, const std::filesystem::path& temp,
                                  const std::string& bytes) const {
  if (!writeFlushed(temp, bytes)) return fileMessage(fileName, text::fileWriteFailed);
  if (tempWritten_) {
    if (std::string e = tempWritten_(temp); !e.empty()) {
      removeQuietly(temp);
      return e;
    }
  }
  return {};
}

std::string DataFolder::renameIntoPlace(std::string_view fileName, const std::filesystem::path& temp) const {
  if (!renameFile(temp, pathOf(fileName))) return fileMessage(fileName, text::fileWriteFailed);
  if (renamed_) renamed_(pathOf(fileName));
  return {};
}

DataFolder::DiskFault DataFolder::faultAt(DiskStep step, const std::filesystem::path& path) const {
  return fault_ ? fault_(step, path) : DiskFault::none;
}

bool DataFolder::flushFolder() const {
  const DiskFault fault = faultAt(DiskStep::flush, dir_);
  if (fault == DiskFault::failed) return false;
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok && fault == DiskFault::none;
}

// One file is a batch of one: written whole, renamed and the folder flushed, with no journal.
std::string DataFolder::writeFields(std::string_view fileName, const Fields& fields) const {
  return WriteBatch(*this).stageFields(fileName, fields).commit();
}

bool DataFolder::removeFile(const std::filesystem::path& path) const {
  const DiskFault fault = faultAt(DiskStep::removal, path);
  if (fault == DiskFault::failed) return false;
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec && fault == DiskFault::none;
}

bool DataFolder::renameFile(const std::filesystem::path& from, const std::filesystem::path& to) const {
  const DiskFault fault = faultAt(DiskStep::rename, to);
  if (fault == DiskFault::failed) return false;
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec && fault == DiskFault::none;
}

// Not known to be on disk, so not committed. The staged files go only once the journal is known
// to be gone, since one still there would read them as renames done. A journal that cannot be
// removed keeps them all, and the action is finished whole later, as after any failure past the
// commit point; one removed but not known to be so on disk leaves them to the next start, which
// finds them named by it or not.
void DataFolder::takeBackJournal(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) const {
  if (!removeFile(pathOf(file::journal))) {
    markJournalPending();
    return;
  }
  if (flushFolder())
    for (const auto& entry : entries) removeFile(entry.second);
}

std::string DataFolder::placeJournal(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) const {
  const std::string failed = fileMessage(file::journal, text::fileWriteFailed);
  const std::filesystem::path temp = tempPathOf(file::journal);
  if (!writeFlushed(temp, journalText(entries))) {
    dropStaged(entries);
    return failed;
  }
  if (!renameFile(temp, pathOf(file::journal))) {
    // A rename reported failed may have been done all the same, so the journal is looked for.
    // Until it is known to be gone it may name the staged files, and one that cannot be told
    // is left to the recovery that every read and write of the folder now runs first.
    struct stat st;
    if (::lstat(pathOf(file::journal).c_str(), &st) == 0) {
      takeBackJournal(entries);
    } else if (errno != ENOENT) {
      markJournalPending();
    } else {
      removeQuietly(temp);
      dropStaged(entries);
    }
    return failed;
  }
  if (!flushFolder()) {
    takeBackJournal(entries);
    return failed;
  }
  if (journalPlaced_) journalPlaced_(pathOf(file::journal));
  return {};
}

std::string DataFolder::clearJournal(std::string_view lastFile) const {
  if (!flushFolder()) return fileMessage(lastFile, text::fileWriteFailed);
  // A journal left behind names only renames already done; the next recovery drops it.
  if (!removeFile(pathOf(file::journal)) || !flushFolder()) return fileMessage(file::journal, text::fileWriteFailed);
  return {};
}

std::string DataFolder::recover(FolderHold hold) const {
  hold_ = hold;
  auto stillPending = [this](std::string message) {
    journalPending_ = true;
    return message;
  };
  std::string bytes;
  const WholeRead journal = readWhole(pathOf(file::journal), bytes, Links::refused);
  if (journal != WholeRead::missing) {
    // One that cannot be read at all (a link, a folder, a failed read) tells nothing of who wrote
    // it; one too large is never the game's.
    if (journal == WholeRead::unreadable) return stillPending(fileMessage(file::journal, text::fileUnreadable));
    const std::string notOurs = fileMessage(file::journal, text::fileNotTheGames);
    JournalEntries entries;
    if (journal != WholeRead::done || !parseJournal(bytes, entries)) return stillPending(notOurs);
    // The renames go in order, so the staged files still there are the tail of the list: one
    // there after one that is gone is damage, not progress. The whole list is looked at before
    // the first rename.
    std::size_t firstThere = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      struct stat st;
      if (::lstat((dir_ / entries[i].second).c_str(), &st) != 0) {
        // Not known to be gone, so not known to be renamed: the file cannot be put in place.
        if (errno != ENOENT) return stillPending(fileMessage(entries[i].first, text::fileWriteFailed));
        if (firstThere < i) return stillPending(notOurs);
      } else if (!S_ISREG(st.st_mode)) {
        return stillPending(notOurs);
      } else if (firstThere == entries.size()) {
        firstThere = i;
      }
    }
    for (std::size_t i = firstThere; i < entries.size(); ++i)
      if (!renameFile(dir_ / entries[i].second, pathOf(entries[i].first)))
        return stillPending(fileMessage(entries[i].first, text::fileWriteFailed));
    if (std::string e = clearJournal(entries.back().first); !e.empty()) return stillPending(std::move(e));
  }
  journalPending_ = false;

  // What no journal names is a write that never reached its commit point, unless, in a folder
  // not locked, another game is writing it still.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::optional<TempName> temp = ourTemp(name);
    std::error_code typeError;
    if (!temp || !it->is_regular_file(typeError)) continue;
    if (hold == FolderHold::unlocked && mayBeAnotherGamesWrite(*temp)) continue;
    removeQuietly(it->path());
  }
  return {};
}

std::string DataFolder::ensureStartingFiles() const {
  WriteBatch batch(*this);
  auto ensure = [&](std::string_view fileName, const auto& record) {
    std::error_code ec;
    if (!std::filesystem::exists(pathOf(fileName), ec) && !ec) batch.stage(fileName, record);
  };
  ensure(file::leagueState, initialLeagueState());
  ensure(file::pastSeasons, initialPastSeasons());
  ensure(file::liveUsedPitchers, emptyUsedPitchers());
  return batch.commit();
}

std::string WriteBatch::commit() {
  std::vector<std::pair<std::string, Fields>> staged = std::move(staged_);
  staged_.clear();
  if (staged.empty()) return {};
  if (std::string e = folder_.settle(); !e.empty()) return e;

  // Every record must be storable before the first byte is written.
  std::vector<std::string> bytes;
  for (const auto& [fileName, fields] : staged) {
    std::optional<std::string> b = encodeRecord(fields);
    if (!b) return fileMessage(fileName, text::fileNotStorable);
    bytes.push_back(std::move(*b));
  }

  std::vector<std::pair<std::string, std::filesystem::path>> entries;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    const std::filesystem::path temp = folder_.tempPathOf(staged[i].first);
    if (std::string e = folder_.writeTemp(staged[i].first, temp, bytes[i]); !e.empty()) {
      dropStaged(entries);
      return e;
    }
    entries.emplace_back(staged[i].first, temp);
  }

  // One file is one rename, whole by itself: no journal needed.
  const bool journalled = entries.size() > 1;
  if (journalled) {
    if (std::string e = folder_.placeJournal(entries); !e.empty()) return e;
  }

  for (const auto& [fileName, temp] : entries) {
    if (std::string e = folder_.renameIntoPlace(fileName, temp); !e.empty()) {
      // Committed: the journal and the staged files stay, so the action is finished later.
      if (journalled)
        folder_.markJournalPending();
      else
        removeQuietly(temp);
      return e;
    }
  }
  if (!journalled) return folder_.flushFolder() ? std::string() : fileMessage(entries[0].first, text::fileWriteFailed);
  if (std::string e = folder_.clearJournal(entries.back().first); !e.empty()) {
    folder_.markJournalPending();
    return e;
  }
  return {};
}

std::string FolderLock::take(const DataFolder& folder) {
  release();
  auto refused = [] { return fileMessage(file::folderLock, text::fileUnreadable); };
  // O_NONBLOCK: a pipe under the lock's name must not hang the start. O_NOFOLLOW: a link there
  // must not make the game create or lock a file elsewhere.
  const int fd = ::open(folder.pathOf(file::folderLock).c_str(),
                        O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // A read-only folder is read-only to every game alike: no game can change its files.
    return errno == EROFS ? std::string() : refused();
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refused();
  }
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) {
    fd_ = fd;
    return {};
  }
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return std::string(text::folderInUse);
  // A folder whose file system keeps no locks is played as before: no game can hold it, so
  // none is kept out.
  if (error == ENOLCK || error == EOPNOTSUPP) return {};
  return refused();
}

void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace dorimba
