#pragma once
// What the result window shows: the result frame's cells as texts, and the leader marks of
// its figure columns. The game-over hand-off and the records views fill it; the result window
// only shows it (and its OK saves from it in the official league).

#include <array>
#include <string>

#include "common/records.h"

namespace dorimba {

enum class ResultFrame { none, result, seasonEnd, pastSeasons };

struct ResultSheet {
  std::string frameCaption;  // "練習試合結果" until an official match or view sets "公式戦結果"
  bool recordLineVisible = false;
  std::array<std::string, 7> recordLine;  // team + "通算成績", wins, "勝", losses, "負", draws, "分"
  std::array<std::string, 24> board;      // scoreboard cells 0..23
  std::array<std::string, 9> playerNames;
  std::array<std::string, 9> cpNames;
  std::string headline;
  std::array<std::string, 18> hits, atBats, rbi, homeRuns, averages;
  // Leader marks: true while the cell keeps its yellow design colour; the leaders marking only
  // ever turns cells white (false).
  std::array<bool, 18> averageYellow{}, rbiYellow{}, homeRunYellow{};
  // Read from the live used-pitcher file when the result window loads.
  UsedPitchersRecord matchUsedPitchers;

  ResultSheet() {
    averageYellow.fill(true);
    rbiYellow.fill(true);
    homeRunYellow.fill(true);
  }
};

}  // namespace dorimba
