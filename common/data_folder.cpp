#include "common/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

DataFolder::DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path DataFolder::tempPathOf(std::string_view fileName, std::size_t index) const {
  return dir_ / (std::string(fileName) + "." + std::to_string(index) + ".tmp");
}

// One open, then fstat and read on the descriptor, so the file checked is the file read. Only
// when the open fails is the name looked at again, to tell a missing file from one that is
// there but cannot be read.
std::string DataFolder::readBytes(std::string_view fileName, std::string& bytes) const {
  const std::filesystem::path path = pathOf(fileName);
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
  if (failed) return fileMessage(fileName, text::fileUnreadable);
  if (bytes.size() > kMaxFileBytes) return fileMessage(fileName, text::fileTooLarge);
  return {};
}

Loaded<Fields> DataFolder::readFields(std::string_view fileName) const {
  std::string bytes;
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
