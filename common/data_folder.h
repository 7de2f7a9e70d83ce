#pragma once
// The game's files in its working directory. Every write goes to a temporary file in the same
// folder and is renamed over the old one, so no file is ever left half written.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/records.h"

namespace dorimba {

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path dir = ".");
  const std::filesystem::path& dir() const { return dir_; }

  template <class R>
  Loaded<R> read(std::string_view fileName) const {
    Loaded<Fields> fields = readFields(fileName);
    if (!fields) return Loaded<R>::failure(fields.error());
    return fromFields<R>(*fields, fileName);
  }
  // Writes one file at once. Returns an empty text on success, else the message naming the file.
  template <class R>
  std::string write(std::string_view fileName, const R& record) const {
    return writeFields(fileName, toFields(record));
  }

  Loaded<Fields> readFields(std::string_view fileName) const;
  // The whole file into `bytes`. Empty text on success, else the message naming the file.
  std::string readBytes(std::string_view fileName, std::string& bytes) const;
  std::string writeFields(std::string_view fileName, const Fields& fields) const;

  // Creates each file that a first start reads before anything writes it, when it is missing,
  // with its starting content. Touches nothing else.
  std::string ensureStartingFiles() const;

  // Test seam: called with each temporary file once it is whole on disk, before anything is
  // renamed; a non-empty message makes the write fail at that point, as a full disk would.
  using TempWrittenHook = std::function<std::string(const std::filesystem::path& temp)>;
  void setTempWrittenHook(TempWrittenHook hook) { tempWritten_ = std::move(hook); }
  // Test seam: called with each file's path just after it is renamed into place.
  using RenamedHook = std::function<void(const std::filesystem::path& target)>;
  void setRenamedHook(RenamedHook hook) { renamed_ = std::move(hook); }

  // The steps of a write, shared with WriteBatch. Each gives an empty text or the message.
  std::filesystem::path pathOf(std::string_view fileName) const { return dir_ / std::string(fileName); }
  std::filesystem::path tempPathOf(std::string_view fileName, std::size_t index = 0) const;
  std::string writeTemp(std::string_view fileName, const std::filesystem::path& temp, const std::string& bytes) const;
  std::string renameIntoPlace(std::string_view fileName, const std::filesystem::path& temp) const;

 private:
  std::filesystem::path dir_;
  TempWrittenHook tempWritten_;
  RenamedHook renamed_;
};

// Several files written as one action: every record is encoded and written to its temporary
// file first; only when all are on disk are they renamed into place, in the order staged.
class WriteBatch {
 public:
  explicit WriteBatch(const DataFolder& folder) : folder_(folder) {}
  template <class R>
  WriteBatch& stage(std::string_view fileName, const R& record) {
    staged_.emplace_back(std::string(fileName), toFields(record));
    return *this;
  }
  // Empty text on success, else the message naming the file that failed; on a failure before
  // the renames no file has changed.
  std::string commit();

 private:
  const DataFolder& folder_;
  std::vector<std::pair<std::string, Fields>> staged_;
};

}  // namespace dorimba
