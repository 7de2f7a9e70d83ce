#pragma once
// What the record reader promises for any bytes at all, checked on one input: it gives fields
// or an error that names the file; fields read as the file's record or fail naming it; and
// fields that can be stored again read back the same. Shared by the seeded fuzz run of the
// tests and the libFuzzer target.

#include <array>
#include <string>
#include <string_view>

#include "common/record.h"
#include "common/records.h"

namespace dorimba::faults {

inline bool namesTheFile(const std::string& error, std::string_view fileName) {
  return error.rfind(fileMessage(fileName, ""), 0) == 0;
}

template <class R>
std::string readAs(const Fields& fields, std::string_view fileName) {
  Loaded<R> record = fromFields<R>(fields, fileName);
  if (record) {
    // A record read whole writes back to fields that read as the same record.
    Loaded<R> again = fromFields<R>(toFields(*record), fileName);
    if (!again || !(*again == *record)) return "record does not read back";
    return {};
  }
  if (!namesTheFile(record.error(), fileName)) return "record error names no file: " + record.error();
  return {};
}

struct FileReader {
  std::string_view file;
  std::string (*read)(const Fields&, std::string_view);
};

template <class R>
constexpr FileReader readerOf(std::string_view file) {
  return {file, readAs<R>};
}

// Every data file with the record type the game reads it as.
inline const std::array<FileReader, 23>& fileReaders() {
  static const std::array<FileReader, 23> all = {{
      readerOf<LeagueStateRecord>(file::leagueState),
      readerOf<LineupRecord>(file::lineup),
      readerOf<LineupRecord>(file::practiceLineup),
      readerOf<PitcherAssignmentRecord>(file::pitchers),
      readerOf<PitcherAssignmentRecord>(file::livePitchers),
      readerOf<PitcherAssignmentRecord>(file::practicePitchers),
      readerOf<UsedPitchersRecord>(file::usedPitchers),
      readerOf<UsedPitchersRecord>(file::liveUsedPitchers),
      readerOf<UsedPitchersRecord>(file::previousUsedPitchers),
      readerOf<UsedPitchersRecord>(file::practiceUsedPitchers),
      readerOf<SeasonTotalsRecord>(file::hits),
      readerOf<SeasonTotalsRecord>(file::atBats),
      readerOf<SeasonTotalsRecord>(file::rbi),
      readerOf<SeasonTotalsRecord>(file::homeRuns),
      readerOf<PlayerTotalsRecord>(file::playerHits),
      readerOf<PlayerTotalsRecord>(file::playerAtBats),
      readerOf<PlayerTotalsRecord>(file::playerRbi),
      readerOf<PlayerTotalsRecord>(file::playerHomeRuns),
      readerOf<WinLossDrawRecord>(file::winLossDraw),
      readerOf<PastSeasonsRecord>(file::pastSeasons),
      readerOf<LineScoreRecord>(file::lineScore),
      readerOf<SituationRecord>(file::situation),
      readerOf<BaseStateRecord>(file::bases),
  }};
  return all;
}

// Empty text when every promise holds for these bytes read as the given file. `decoded` tells
// whether the bytes held a record at all.
inline std::string checkRecordBytes(std::string_view bytes, const FileReader& reader, bool* decoded = nullptr) {
  Loaded<Fields> fields = decodeRecord(bytes, reader.file);
  if (decoded) *decoded = fields.ok();
  if (!fields) {
    if (!namesTheFile(fields.error(), reader.file)) return "decode error names no file: " + fields.error();
    return {};
  }
  if (fields->empty()) return "no error and no field";
  if (std::optional<std::string> stored = encodeRecord(*fields)) {
    Loaded<Fields> again = decodeRecord(*stored, reader.file);
    if (!again) return "stored fields do not read back: " + again.error();
    if (!(*again == *fields)) return "stored fields read back changed";
  }
  return reader.read(*fields, reader.file);
}

}  // namespace dorimba::faults
