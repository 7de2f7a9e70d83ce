#pragma once
// The end of an official season: the champion and the leaders on the season-end frame, and
// the season entered into the table of the last three seasons.

#include "common/records.h"
#include "league/result_sheet.h"

namespace dorimba {

inline constexpr int kSeasonLength = 7;

// Whether the record line's wins, losses and draws make a full season. More than seven
// counts too, so a season that was left unclosed still closes.
bool seasonComplete(const ResultSheet& sheet);

// Brings the season-end frame to the front with the champion (by wins against losses; draws
// do not count) and the three leaders read from the leader marks. Among tied leaders the last
// in slot order is named; a column without a mark keeps "該当者なし" and its design figure.
void showSeasonEnd(ResultSheet& sheet);

// The table of past seasons with the finished season entered: the winner into the first free
// row (a full table moves up a row, the numbers with it, the new row numbered one past the
// old last), and each leader column into its own first free cell (a full column moves up).
PastSeasonsRecord enterSeason(PastSeasonsRecord table, const ResultSheet& sheet);

}  // namespace dorimba
