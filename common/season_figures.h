#pragma once
// The season's four figures by slot, as an official match and the formation window's figures
// view take them from the files and as a save and a result put them back.

#include <array>
#include <string>
#include <string_view>

#include "common/data_folder.h"
#include "common/records.h"

namespace dorimba {

// The four per-slot figure lists in the order the files pair them.
enum Figure { hitsFigure = 0, atBatsFigure = 1, rbiFigure = 2, homeRunsFigure = 3 };
inline constexpr int kFigures = 4;
using FigureTable = std::array<std::array<std::string, 18>, kFigures>;

// Each figure's eighteen-slot file and the player's own nine, in the order they are read and
// written.
struct FigureFiles {
  std::string_view season, player;
};
inline constexpr std::array<FigureFiles, kFigures> figureFiles = {{{file::hits, file::playerHits},
                                                                   {file::atBats, file::playerAtBats},
                                                                   {file::rbi, file::playerRbi},
                                                                   {file::homeRuns, file::playerHomeRuns}}};

// Reads the eight files in that order: each figure's eighteen slots, with the player's own nine
// over slots 0..8, as his files follow the batting order he last set and the eighteen-slot one
// the order of the last match. A failure names the file.
Loaded<FigureTable> readSeasonFigures(const DataFolder& folder);

// Stages the eight files in that order: each figure's eighteen slots, then its first nine as
// the player's own.
void stageSeasonFigures(WriteBatch& batch, const FigureTable& figures);

}  // namespace dorimba
