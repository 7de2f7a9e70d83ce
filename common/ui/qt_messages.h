#pragma once
// The message boxes of the windows: a notice with OK, a question with the question icon, a
// title and the buttons "はい" and "いいえ".

#include <QMessageBox>

#include <memory>

#include "common/messages.h"

class QWidget;

namespace dorimba::ui {

class QtMessages final : public Messages {
 public:
  explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
  void notice(std::string_view text) override;
  bool ask(std::string_view text, std::string_view title) override;

  // The boxes as they are shown, for tests that look at them without running them.
  static std::unique_ptr<QMessageBox> makeNotice(std::string_view text, QWidget* parent = nullptr);
  static std::unique_ptr<QMessageBox> makeQuestion(std::string_view text, std::string_view title,
                                                   QWidget* parent = nullptr);

 private:
  QWidget* parent_;
};

}  // namespace dorimba::ui
