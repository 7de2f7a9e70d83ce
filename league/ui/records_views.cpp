/*
 * Builds the result sheet for the requested records and opens it in a modal result window. The
 * views of a running match are built from its state and open directly; those read from the data
 * folder can fail, and then only a notice appears.
 */
#include "league/ui/records_views.h"

#include "common/ui/windows.h"
#include "league/ui/result_window.h"
#include "league/views.h"

namespace dorimba::ui {
namespace {

void showView(ResultSheet sheet, QWidget* parent) { showModal(new ResultWindow(std::move(sheet), parent)); }

void showView(Loaded<ResultSheet> sheet, Messages& messages, QWidget* parent) {
  if (!sheet) {
    messages.notice(sheet.error());
    return;
  }
  // Passes the unwrapped sheet on to the overload above.
  showView(std::move(sheet.value()), parent);
}

}  // namespace

void QtRecordsViews::showOfficialFigures(const MatchState& match) { showView(officialFiguresView(match), parent_); }

void QtRecordsViews::showPracticeFigures(const MatchState& match) { showView(practiceFiguresView(match), parent_); }

void QtRecordsViews::showFormationFigures(std::string_view playerTeamBox, std::string_view cpTeamBox) {
  showView(formationFiguresView(folder_, playerTeamBox, cpTeamBox), messages_, parent_);
}

void QtRecordsViews::showPastSeasons() { showView(pastSeasonsView(folder_), messages_, parent_); }

}  // namespace dorimba::ui
