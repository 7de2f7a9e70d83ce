#pragma once
// The result window: the result frame after a match, the season-end frame and the table of
// past seasons at the close of a season, and the same frames as read-only records views.

#include <QWidget>

#include <array>
#include <optional>

#include "league/result.h"
#include "league/result_sheet.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace dorimba::ui {

class ResultWindow final : public QWidget {
 public:
  // A match's result as the game-over hand-off filled it. Loads at once (reads the match's
  // used pitchers); shown not modal as the program's only window. Unloads itself once its
  // rules hand over to the title or end the program through `exits`.
  ResultWindow(ResultSheet filled, const DataFolder& folder, Session& session, Messages& messages,
               ResultExits& exits, QWidget* parent = nullptr);
  // A records view (league/views.h); show it with showModal. Its OK (and, for the past
  // seasons, Esc) unloads it.
  explicit ResultWindow(ResultSheet view, QWidget* parent = nullptr);

  const ResultSheet& sheet() const { return rules_ ? rules_->sheet() : view_; }

  // ---- Controls, for the tests ----
  QGroupBox* resultFrame() const { return resultFrame_; }
  QGroupBox* seasonEndFrame() const { return seasonEndFrame_; }
  QGroupBox* pastSeasonsFrame() const { return pastFrame_; }
  QPushButton* resultOk() const { return command1_; }
  QPushButton* seasonEndOk() const { return command2_; }
  QPushButton* seasonCloseOk() const { return command3_; }
  QPushButton* pastSeasonsViewOk() const { return command4_; }
  QPushButton* figuresViewOk() const { return command5_; }
  QLabel* headline() const { return headline_; }
  QLabel* boardCell(int k) const { return board_[k]; }
  QLabel* recordCell(int k) const { return recordLine_[k]; }
  QLabel* averageCell(int slot) const { return averages_[slot]; }
  QLabel* rbiCell(int slot) const { return rbi_[slot]; }
  QLabel* homeRunCell(int slot) const { return homeRuns_[slot]; }
  QLabel* nameCell(int slot) const { return names_[slot]; }
  QLabel* championText() const { return championText_; }
  QLabel* championPicture() const { return championPicture_; }
  QLabel* leaderName(int row) const { return leaderNames_[row]; }
  QLabel* leaderCell(int k) const { return leaderCells_[k]; }
  // Row 0..2 of the past seasons; column 0 number, 1 side, 2 team, 3..5 the three leaders.
  QLabel* pastCell(int row, int column) const { return pastCells_[row][column]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void showSheet();
  // After a click handed to the rules: show what changed, or unload once they have handed over.
  void afterRules();

  std::optional<ResultRules> rules_;
  ResultExits* exits_ = nullptr;
  ResultSheet view_;

  QGroupBox* resultFrame_ = nullptr;
  QGroupBox* seasonEndFrame_ = nullptr;
  QGroupBox* pastFrame_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPushButton* command5_ = nullptr;
  QLabel* headline_ = nullptr;
  std::array<QLabel*, 24> board_{};
  std::array<QLabel*, 7> recordLine_{};
  std::array<QLabel*, kSlots> names_{}, averages_{}, rbi_{}, homeRuns_{};
  QLabel* championText_ = nullptr;
  QLabel* championPicture_ = nullptr;
  std::array<QLabel*, 3> leaderNames_{};
  std::array<QLabel*, 9> leaderCells_{};
  std::array<std::array<QLabel*, 6>, 3> pastCells_{};
};

}  // namespace dorimba::ui
