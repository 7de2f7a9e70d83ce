#include "common/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

}  // namespace

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)), dirPrefix_((dir_ / "").native()) {}

std::filesystem::path DataFolder::tempPathOf(std::string_view fileName, std::size_t index) const {
  return dir_ / (std::string(fileName) + "." + std::to_string(index) + ".tmp");
}

void DataFolder::pathTextOf(std::string_view fileName, std::string& path) const {
  // A name with a root replaces the folder, as a path's / does.
  if (fileName.empty() || fileName.front() == '/') {
    path = pathOf(fileName).native();
    return;
  }
  path.assign(dirPrefix_);
  path += fileName;
}

// A match's start-up reads up to a dozen files, so each read makes as few system calls as it
// can: one open, then fstat and read on the descriptor. Only when the open fails is the name
// looked at again, to tell a missing file from one that is there but cannot be read.
std::string DataFolder::readBytes(std::string_view fileName, std::string_view& out) const {
  // The path and the bytes go into buffers kept per thread: with them a read allocates
  // nothing but what the record keeps.
  thread_local std::string path;
  thread_local std::string bytes;
  pathTextOf(fileName, path);
  // O_NONBLOCK: a pipe under a data file's name must not hang the open; like any file that
  // is not a regular one it is turned away as unreadable below. It changes nothing for a
  // regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    std::error_code ec;
    const bool missing = !std::filesystem::is_regular_file(path, ec) && !std::filesystem::exists(path, ec);
    return fileMessage(fileName, missing ? text::fileMissing : text::fileUnreadable);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fileMessage(fileName, text::fileUnreadable);
  }
  // Room for one byte more than the file holds (or than the limit), so that the read which
  // comes back short tells the end without one more call.
  const std::uintmax_t statSize = st.st_size > 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
  bytes.resize(static_cast<std::size_t>(std::min(statSize, kMaxFileBytes) + 1));
  std::size_t got = 0;
  bool failed = false;
  while (got <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got < statSize) continue;   // short of the size the fstat gave: not the end yet
    if (got < bytes.size()) break;  // a regular file's read comes back short only at its end
    // The file grew since the fstat: read on, up to one byte past the limit.
    bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(bytes.size() * 2, kMaxFileBytes + 1)));
  }
  ::close(fd);
  if (failed) return fileMessage(fileName, text::fileUnreadable);
  if (got > kMaxFileBytes) return fileMessage(fileName, text::fileTooLarge);
  out = std::string_view(bytes.data(), got);
  return {};
}

Loaded<Fields> DataFolder::readFields(std::string_view fileName) const {
  std::string_view bytes;
  if (std::string e = readBytes(fileName, bytes); !e.empty()) return Loaded<Fields>::failure(std::move(e));
  return decodeRecord(bytes, fileName);
}

std::string DataFolder::writeTemp(std::string_view fileName, const std::filesystem::path& temp,
                                  const std::string& bytes) const {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fileMessage(fileName, text::fileWriteFailed);
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  // On disk before the rename, so a crash leaves the old file or the new one, never a stub.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && tempWritten_) {
    if (std::string e = tempWritten_(temp); !e.empty()) {
      removeQuietly(temp);
      return e;
    }
  }
  if (!ok) {
    removeQuietly(temp);
    return fileMessage(fileName, text::fileWriteFailed);
  }
  return {};
}

std::string DataFolder::renameIntoPlace(std::string_view fileName, const std::filesystem::path& temp) const {
  std::error_code ec;
  std::filesystem::rename(temp, pathOf(fileName), ec);
  if (ec) {
    removeQuietly(temp);
    return fileMessage(fileName, text::fileWriteFailed);
  }
  if (renamed_) renamed_(pathOf(fileName));
  return {};
}

std::string DataFolder::writeFields(std::string_view fileName, const Fields& fields) const {
  std::optional<std::string> bytes = encodeRecord(fields);
  if (!bytes) return fileMessage(fileName, text::fileNotStorable);
  const std::filesystem::path temp = tempPathOf(fileName);
  if (std::string e = writeTemp(fileName, temp, *bytes); !e.empty()) return e;
  return renameIntoPlace(fileName, temp);
}

std::string DataFolder::ensureStartingFiles() const {
  auto ensure = [&](std::string_view fileName, const auto& record) -> std::string {
    std::error_code ec;
    if (std::filesystem::exists(pathOf(fileName), ec) || ec) return {};
    return write(fileName, record);
  };
  if (std::string e = ensure(file::leagueState, initialLeagueState()); !e.empty()) return e;
  if (std::string e = ensure(file::pastSeasons, initialPastSeasons()); !e.empty()) return e;
  return ensure(file::liveUsedPitchers, emptyUsedPitchers());
}

std::string WriteBatch::commit() {
  std::vector<std::pair<std::string, Fields>> staged = std::move(staged_);
  staged_.clear();

  // Every record must be storable before the first byte is written.
  std::vector<std::string> bytes;
  for (const auto& [fileName, fields] : staged) {
    std::optional<std::string> b = encodeRecord(fields);
    if (!b) return fileMessage(fileName, text::fileNotStorable);
    bytes.push_back(std::move(*b));
  }

  std::vector<std::filesystem::path> temps;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    const std::filesystem::path temp = folder_.tempPathOf(staged[i].first, i);
    if (std::string e = folder_.writeTemp(staged[i].first, temp, bytes[i]); !e.empty()) {
      for (const auto& t : temps) removeQuietly(t);
      return e;
    }
    temps.push_back(temp);
  }

  for (std::size_t i = 0; i < staged.size(); ++i) {
    if (std::string e = folder_.renameIntoPlace(staged[i].first, temps[i]); !e.empty()) {
      for (std::size_t j = i + 1; j < temps.size(); ++j) removeQuietly(temps[j]);
      return e;
    }
  }
  return {};
}

}  // namespace dorimba
