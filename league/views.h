#pragma once
// The sheets the result window shows: the result of a finished match, and the read-only
// views of the figures and of the past seasons. Each starts from a freshly loaded window and
// reads the match or the files; none of them changes either.

#include <string_view>

#include "common/data_folder.h"
#include "common/session.h"
#include "league/result_sheet.h"
#include "play/match_state.h"

namespace dorimba {

// The match's records views: the figures and line score so far with the leaders marked;
// the official one also shows the season's record (finished matches only).
ResultSheet officialFiguresView(const MatchState& match);
ResultSheet practiceFiguresView(const MatchState& match);

// The formation window's view: names from the line-up file, the season totals as
// readSeasonFigures merges them, the record from its file;
// the board shows only the two team names of the formation window's boxes. A file that
// cannot be read fails the view with a message naming it.
Loaded<ResultSheet> formationFiguresView(const DataFolder& folder, std::string_view playerTeamBox,
                                         std::string_view cpTeamBox);

// The table of past seasons as last stored, with the view's own OK in place of the close.
Loaded<ResultSheet> pastSeasonsView(const DataFolder& folder);

}  // namespace dorimba
