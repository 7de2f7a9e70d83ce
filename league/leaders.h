#pragma once
// The marking of the batting leaders over the result window's figures table.

#include "league/result_sheet.h"

namespace dorimba {

// Leaves yellow only the average, RBI and home-run cells that lead their column over all
// eighteen slots (every tied slot keeps its mark); turns every other one white. Only ever
// turns cells white, so running it twice changes nothing. Expects the four figure texts of
// every slot filled in.
void taitoruhantei(ResultSheet& sheet);

}  // namespace dorimba
