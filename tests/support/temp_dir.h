#pragma once
// A fresh empty folder for one test, removed with everything in it when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorimba::testing_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dorimba-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The bytes of a file in the folder, or "<missing>".
  std::string bytesOf(std::string_view fileName) const {
    std::ifstream in(path_ / std::string(fileName), std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void put(std::string_view fileName, std::string_view bytes) const {
    std::ofstream out(path_ / std::string(fileName), std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  std::filesystem::path path_;
};

// Every entry of a folder by name with its bytes; a folder or anything else that is not a plain
// file stands as "<folder>" or "<other>", never opened (a pipe would wait for a writer).
inline std::map<std::string, std::string> contentsOf(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string& bytes = out[entry.path().filename().string()];
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
      bytes = entry.is_directory() ? "<folder>" : "<other>";
    }
  }
  return out;
}

}  // namespace dorimba::testing_support
