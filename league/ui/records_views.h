#pragma once
// The records views as modal result windows over the window that opens them.

#include "common/data_folder.h"
#include "common/messages.h"
#include "league/records_views.h"

class QWidget;

namespace dorimba::ui {

class QtRecordsViews final : public RecordsViews {
 public:
  // `parent`: the window whose menu opens the views (may be null). A file view that cannot
  // read its files shows a notice naming the file instead of the view.
  QtRecordsViews(const DataFolder& folder, Messages& messages, QWidget* parent = nullptr)
      : folder_(folder), messages_(messages), parent_(parent) {}

  void showOfficialFigures(const MatchState& match) override;
  void showPracticeFigures(const MatchState& match) override;
  void showFormationFigures(std::string_view playerTeamBox, std::string_view cpTeamBox) override;
  void showPastSeasons() override;

 private:
  const DataFolder& folder_;
  Messages& messages_;
  QWidget* parent_;
};

}  // namespace dorimba::ui
