#include "common/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

Loaded<Fields> DataFolder::readFields(std::string_view fileName) const {
  const std::filesystem::path path = pathOf(fileName);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    const bool missing = !std::filesystem::exists(path, ec);
    return Loaded<Fields>::failure(fileMessage(fileName, missing ? text::fileMissing : text::fileUnreadable));
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return Loaded<Fields>::failure(fileMessage(fileName, text::fileUnreadable));
  std::string bytes;
  char buffer[4096];
  bool failed = false;
  while (true) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, in);
    bytes.append(buffer, got);
    if (bytes.size() > kMaxFileBytes) break;
    if (got < sizeof buffer) {
      failed = std::ferror(in) != 0;
      break;
    }
  }
  std::fclose(in);
  if (failed) return Loaded<Fields>::failure(fileMessage(fileName, text::fileUnreadable));
  if (bytes.size() > kMaxFileBytes) return Loaded<Fields>::failure(fileMessage(fileName, text::fileTooLarge));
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
