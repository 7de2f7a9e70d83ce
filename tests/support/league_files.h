#pragma once
// A data folder of its own for one league test: files put in and read back as bytes, every
// file's bytes at once (to show what an action left untouched), the order in which a write
// put its files on disk, and a write that fails at a chosen file.

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/data_folder.h"
#include "common/record.h"
#include "tests/support/temp_dir.h"

namespace dorimba::testing {

class LeagueFiles {
 public:
  LeagueFiles() {
    folder_.setTempWrittenHook([this](const std::filesystem::path& temp) -> std::string {
      std::string name = temp.filename().string();
      name = name.substr(0, name.find(".dzm") + 4);
      written_.push_back(name);
      return name == failAt_ ? "cannot write " + name : std::string();
    });
  }
  const DataFolder& folder() const { return folder_; }

  // Puts one record line, given in UTF-8 without its CR LF, as the game stores it.
  void put(std::string_view fileName, std::string_view utf8Line) const {
    std::ofstream out(temp_.path() / std::string(fileName), std::ios::binary | std::ios::trunc);
    out << *toCp932(utf8Line) << "\r\n";
  }
  void remove(std::string_view fileName) const { std::filesystem::remove(temp_.path() / std::string(fileName)); }
  // The file's line in UTF-8 with its CR LF, or "<missing>".
  std::string line(std::string_view fileName) const {
    std::ifstream in(temp_.path() / std::string(fileName), std::ios::binary);
    if (!in) return "<missing>";
    return *fromCp932(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::map<std::string, std::string> all() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
      files[entry.path().filename().string()] = line(entry.path().filename().string());
    return files;
  }

  // The files that writes put on disk since the last call, in order.
  std::vector<std::string> takeWritten() { return std::exchange(written_, {}); }
  void failWritingAt(std::string fileName) { failAt_ = std::move(fileName); }
  // A disk that fails the folder's flushes, removals or renames as the hook says.
  void setFaultHook(DataFolder::FaultHook hook) { folder_.setFaultHook(std::move(hook)); }

 private:
  testing_support::TempDir temp_;
  DataFolder folder_{temp_.path()};
  std::vector<std::string> written_;
  std::string failAt_;
};

// A record line of n copies of one quoted text.
inline std::string repeated(std::string_view quoted, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(quoted);
  return s;
}

}  // namespace dorimba::testing
