#pragma once
// The draft window "選手指名": shows the draft's state and hands every click, hover and edit to
// the rules. Opened by the title's new league; closes itself once the formation window is open.

#include <QWidget>

#include <array>

#include "draft/draft.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorimba {
class DataFolder;
class Messages;
class RandomSource;
struct Session;
}  // namespace dorimba

namespace dorimba::ui {

class ClickLabel;
class CaptionFrame;

class DraftWindow final : public QWidget {
 public:
  // `exits.openFormation()` shows the formation window (with no window to unload: this one
  // unloads itself right after it returns). Show it with showThenUnload(window, title); it
  // deletes itself when it is unloaded. The collaborators must outlive it.
  DraftWindow(Session& session, const DataFolder& folder, RandomSource& random, Messages& messages,
              DraftExits& exits, QWidget* parent = nullptr);
  ~DraftWindow() override;

  const Draft& draft() const { return draft_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void refresh();
  void giveFocus();
  // Runs one rule event and shows its outcome; unloads the window once the draft is over.
  template <class F>
  void act(F&& f);

  DraftExits& exits_;
  Draft draft_;

  QWidget* client_ = nullptr;
  QAction* pastSeasons_ = nullptr;
  QLabel* prompt_ = nullptr;
  CaptionFrame* rosterFrame_ = nullptr;     // Frame1
  CaptionFrame* characterFrame_ = nullptr;  // Frame2
  CaptionFrame* pickFrame_ = nullptr;       // Frame3
  CaptionFrame* nominationFrame_ = nullptr;   // Frame4(0)
  CaptionFrame* confirmedFrame_ = nullptr;    // Frame4(1)
  CaptionFrame* unconfirmedFrame_ = nullptr;  // Frame4(2)
  std::array<ClickLabel*, kRosterSize> portraits_{};
  QLabel* characterComment_ = nullptr;
  std::array<QLabel*, 2> characterTexts_{};
  std::array<QLabel*, 9> pickList_{};
  std::array<QLabel*, 9> playerNominations_{};
  std::array<QLabel*, 9> cpNominations_{};
  std::array<QLabel*, 9> playerConfirmed_{};
  std::array<QLabel*, 9> cpConfirmed_{};
  std::array<QLabel*, kRosterSize> unconfirmed_{};
  std::array<ClickLabel*, 18> tickets_{};
  std::array<QLabel*, 4> teamHeaders_{};
  QPushButton* command1_ = nullptr;  // the settlement's NEXT
  QPushButton* command2_ = nullptr;  // the assignment's NEXT
  QPushButton* command3_ = nullptr;  // naming and saving
  QPushButton* command4_ = nullptr;  // the lottery's NEXT
  QPushButton* command5_ = nullptr;  // 訂  正
  QLineEdit* text1_ = nullptr;
  DraftFocus focusShown_ = DraftFocus::none;
  bool unloading_ = false;
};

}  // namespace dorimba::ui
