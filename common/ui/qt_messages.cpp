/*
 * Builds the message boxes and runs them modally for the rules, which see only the Messages
 * interface. Building is separate from running, so a box can be examined without blocking.
 */
#include "common/ui/qt_messages.h"

#include <QPushButton>

#include "common/texts.h"
#include "common/ui/app.h"

namespace dorimba::ui {

std::unique_ptr<QMessageBox> QtMessages::makeNotice(std::string_view text, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, qs(text::programTitle), qs(text), QMessageBox::Ok,
                                           parent);
  box->button(QMessageBox::Ok)->setText(qs(text::buttonOk));
  return box;
}

std::unique_ptr<QMessageBox> QtMessages::makeQuestion(std::string_view text, std::string_view title,
                                                      QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, qs(title), qs(text),
                                           QMessageBox::Yes | QMessageBox::No, parent);
  box->button(QMessageBox::Yes)->setText(qs(text::buttonYes));
  box->button(QMessageBox::No)->setText(qs(text::buttonNo));
  // Enter answers Yes, while Escape or closing the box counts as No, so ask() returns true only
  // for an explicit or default Yes.
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box;
}

// exec() blocks until the box is closed; the temporary pointer then deletes it.
void QtMessages::notice(std::string_view text) { makeNotice(text, parent_)->exec(); }

bool QtMessages::ask(std::string_view text, std::string_view title) {
  return makeQuestion(text, title, parent_)->exec() == QMessageBox::Yes;
}

}  // namespace dorimba::ui
