/*
 * Moves the season's four figures between one table by slot and their eight files. Both directions
 * walk figureFiles, so table row and file pair always match.
 */
#include "common/season_figures.h"

#include "common/roster.h"

namespace dorimba {

Loaded<FigureTable> readSeasonFigures(const DataFolder& folder) {
  FigureTable figures;
  for (int f = 0; f < kFigures; ++f) {
    Loaded<SeasonTotalsRecord> season = folder.read<SeasonTotalsRecord>(figureFiles[f].season);
    if (!season) return Loaded<FigureTable>::failure(season.error());
    Loaded<PlayerTotalsRecord> own = folder.read<PlayerTotalsRecord>(figureFiles[f].player);
    if (!own) return Loaded<FigureTable>::failure(own.error());
    figures[f] = season->slots;
    // Runs after the whole row is copied, since it replaces slots 0..8; slots 9..17 keep the
    // season file's texts.
    for (int s = 0; s < kSlotsPerSide; ++s) figures[f][s] = own->slots[s];
  }
  return figures;
}

void stageSeasonFigures(WriteBatch& batch, const FigureTable& figures) {
  for (int f = 0; f < kFigures; ++f) {
    PlayerTotalsRecord own;
    for (int s = 0; s < kSlotsPerSide; ++s) own.slots[s] = figures[f][s];
    batch.stage(figureFiles[f].season, SeasonTotalsRecord{figures[f]}).stage(figureFiles[f].player, own);
  }
}

}  // namespace dorimba
