#pragma once
// A data folder of its own for one test, with the files the formation window leaves for a match.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_folder.h"
#include "common/records.h"
#include "common/session.h"
#include "tests/support/temp_dir.h"

namespace dorimba::testing {

// A fresh folder for one test, removed with its files when the test ends.
class MatchFolder {
 public:
  MatchFolder();

  const DataFolder& folder() const { return folder_; }
  const std::filesystem::path& path() const { return temp_.path(); }
  // The bytes of a file, or "<missing>".
  std::string bytesOf(std::string_view fileName) const { return temp_.bytesOf(fileName); }
  void put(std::string_view fileName, std::string_view bytes) const { temp_.put(fileName, bytes); }
  // A file written by hand: the UTF-8 text in code page 932, as the game stores it.
  void putText(std::string_view fileName, std::string_view utf8) const;
  void remove(std::string_view fileName) const;
  // Names of the files in the folder, sorted.
  std::vector<std::string> fileNames() const;

  // The files the formation window leaves for a new match: the roster's first nine for the
  // player (team "ＹＯＵＲ　ＴＥＡＭ"), the last nine for the CP ("ＣＰ’Ｓ ＴＥＡＭ"), the
  // CP's starter at cpSlot and the player's at playerSlot. Official: the season files ("0"
  // everywhere unless given), the player's own files, the record, and the live and save-point
  // pitcher files; practice: the r-files.
  void writeNewMatchFiles(GameMode mode, int cpSlot = 9, int playerSlot = 0);
  // The line-up writeNewMatchFiles writes; a test may change it first.
  LineupRecord lineup = defaultLineup();
  // The roster in order: its first nine for the player, its last nine for the CP.
  static LineupRecord defaultLineup();

 private:
  testing_support::TempDir temp_;
  DataFolder folder_;
};

}  // namespace dorimba::testing
