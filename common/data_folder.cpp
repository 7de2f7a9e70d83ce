#include "common/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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
constexpr std::string_view kDataSuffix = ".dzm";

// Only a file the game writes ever has a temporary file: a data file or the journal.
bool isOurFileName(std::string_view name) {
  return (name.size() > kDataSuffix.size() && name.ends_with(kDataSuffix)) || name == file::journal;
}

// Takes ".<digits>" off the end of the name; false when it does not end so.
bool dropNumber(std::string_view& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  if (!std::all_of(name.begin() + dot + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  name = name.substr(0, dot);
  return true;
}

// A temporary file of ours: "<name>.<digits>.tmp", or "<name>.<pid>.<n>.tmp" as written now,
// where <name> is a file of the game's own. Anything else in the folder is the player's, and
// recovery never touches it.
bool isOurTemp(std::string_view name) {
  if (!name.ends_with(kTempSuffix)) return false;
  name.remove_suffix(kTempSuffix.size());
  if (!dropNumber(name)) return false;
  if (isOurFileName(name)) return true;
  return dropNumber(name) && isOurFileName(name);
}

// How reading a whole file went.
enum class WholeRead { done, missing, unreadable, tooLarge };

// One open, then fstat and read on the descriptor, so the file checked is the file read. Only
// when the open fails is the name looked at again, to tell a missing file from one that is
// there but cannot be read.
WholeRead readWhole(const std::filesystem::path& path, std::string& bytes) {
  // O_NONBLOCK: a pipe under a file's name must not hang the open; like any file that is not a
  // regular one it is turned away as unreadable below. It changes nothing for a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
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

// A name the journal may use: a plain file of this folder, never a path out of it.
bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The journal's text: one line per rename, target and staged file apart by a tab.
using JournalEntries = std::vector<std::pair<std::string, std::string>>;

std::string journalText(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) {
  std::string text;
  for (const auto& [target, staged] : entries) text += target + "\t" + staged.filename().string() + "\n";
  return text;
}

// False when the text is not a journal of ours (then nothing it names is touched).
bool parseJournal(const std::string& text, JournalEntries& entries) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;  // every line of ours ends
    const std::string_view line(text.data() + at, end - at);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    const std::string_view target = line.substr(0, tab), staged = line.substr(tab + 1);
    if (!isPlainName(target) || !isOurTemp(staged)) return false;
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
  std::error_code ec;
  std::filesystem::rename(temp, pathOf(fileName), ec);
  if (ec) return fileMessage(fileName, text::fileWriteFailed);
  if (renamed_) renamed_(pathOf(fileName));
  return {};
}

bool DataFolder::flushFolder() const {
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// One file is a batch of one: written whole, renamed and the folder flushed, with no journal.
std::string DataFolder::writeFields(std::string_view fileName, const Fields& fields) const {
  return WriteBatch(*this).stageFields(fileName, fields).commit();
}

std::string DataFolder::placeJournal(const std::vector<std::pair<std::string, std::filesystem::path>>& entries) const {
  const std::filesystem::path temp = tempPathOf(file::journal);
  if (!writeFlushed(temp, journalText(entries))) return fileMessage(file::journal, text::fileWriteFailed);
  std::error_code ec;
  std::filesystem::rename(temp, pathOf(file::journal), ec);
  if (ec) {
    removeQuietly(temp);
    return fileMessage(file::journal, text::fileWriteFailed);
  }
  // Not known to be on disk, so not committed: taken back, and the action has changed nothing.
  if (!flushFolder()) {
    removeQuietly(pathOf(file::journal));
    return fileMessage(file::journal, text::fileWriteFailed);
  }
  if (journalPlaced_) journalPlaced_(pathOf(file::journal));
  return {};
}

std::string DataFolder::clearJournal(std::string_view lastFile) const {
  if (!flushFolder()) return fileMessage(lastFile, text::fileWriteFailed);
  std::error_code ec;
  std::filesystem::remove(pathOf(file::journal), ec);
  // A journal left behind names only renames already done; the next recovery drops it.
  if (ec || !flushFolder()) return fileMessage(file::journal, text::fileWriteFailed);
  return {};
}

std::string DataFolder::recover() const {
  JournalEntries entries;
  std::error_code ec;
  std::string bytes;
  const WholeRead journal = readWhole(pathOf(file::journal), bytes);
  if (journal != WholeRead::missing) {
    if (journal != WholeRead::done || !parseJournal(bytes, entries)) {
      journalPending_ = true;
      return fileMessage(file::journal, text::fileUnreadable);
    }
    // A staged file that is gone was renamed already: the renames go in order.
    for (const auto& [target, staged] : entries) {
      const std::filesystem::path stagedPath = dir_ / staged;
      if (!std::filesystem::exists(std::filesystem::symlink_status(stagedPath, ec))) continue;
      std::filesystem::rename(stagedPath, pathOf(target), ec);
      if (ec) {
        journalPending_ = true;
        return fileMessage(target, text::fileWriteFailed);
      }
    }
    if (std::string e = clearJournal(entries.back().first); !e.empty()) {
      journalPending_ = true;
      return e;
    }
  }
  journalPending_ = false;

  // What no journal names is a write that never reached its commit point.
  for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isOurTemp(name) && it->is_regular_file(ec)) removeQuietly(it->path());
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
  auto removeTemps = [&] {
    for (const auto& entry : entries) removeQuietly(entry.second);
  };
  for (std::size_t i = 0; i < staged.size(); ++i) {
    const std::filesystem::path temp = folder_.tempPathOf(staged[i].first);
    if (std::string e = folder_.writeTemp(staged[i].first, temp, bytes[i]); !e.empty()) {
      removeTemps();
      return e;
    }
    entries.emplace_back(staged[i].first, temp);
  }

  // One file is one rename, whole by itself: no journal needed.
  const bool journalled = entries.size() > 1;
  if (journalled) {
    if (std::string e = folder_.placeJournal(entries); !e.empty()) {
      removeTemps();
      return e;
    }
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
