#pragma once
// The title window: the game's name and its two choices, over the title's rules.

#include <QWidget>

#include "league/title.h"

class QLabel;

namespace dorimba::ui {

class TitleWindow final : public QWidget {
 public:
  // Loads at once (the league state is read here); the window unloads itself when it opens
  // another one through `exits`. A close from outside ends the program through `exits`.
  TitleWindow(const DataFolder& folder, Session& session, Messages& messages, TitleExits& exits,
              QWidget* parent = nullptr);

  const TitleRules& rules() const { return rules_; }
  QLabel* firstChoice() const { return first_; }
  QLabel* secondChoice() const { return second_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showState();

  TitleRules rules_;
  QLabel* name_;
  QLabel* first_;
  QLabel* second_;
};

}  // namespace dorimba::ui
