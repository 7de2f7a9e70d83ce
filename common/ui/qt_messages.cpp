#include "common/ui/qt_messages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "common/texts.h"
#include "common/ui/app.h"

namespace dorimba::ui {
namespace {

// Room left beside a box for the window frame, so a box as wide as allowed stays on the screen.
constexpr int kFrameAllowance = 16;

// The widest the toolkit lets a box grow before it breaks the text anywhere and clips it: the
// whole width of a screen of 1024 px or less, otherwise the width less 480 px, at most 1000 px.
int widestBox(const QScreen& screen) {
  const int width = screen.availableGeometry().width();
  const int toolkitLimit = width <= 1024 ? width : std::min(width - 480, 1000);
  return std::min(toolkitLimit, width - kFrameAllowance);
}

// The toolkit wraps a box's text at half the screen's width (500 px at most), so a question that
// fits on one line of the screen, such as the title's reset question, would break before its last
// words. The text's label is held at its one-line width, or at the widest the box may be: the
// text then wraps only when it must.
void wrapOnlyWhereNeeded(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!label || !screen || !box.layout()) return;
  box.ensurePolished();
  label->setWordWrap(false);
  const int oneLine = label->sizeHint().width();
  box.layout()->activate();
  const int besideText = box.layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
  label->setMinimumWidth(std::max(0, std::min(oneLine, widestBox(*screen) - besideText)));
}

}  // namespace

std::unique_ptr<QMessageBox> QtMessages::makeNotice(std::string_view text, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, qs(text::programTitle), qs(text), QMessageBox::Ok,
                                           parent);
  box->button(QMessageBox::Ok)->setText(qs(text::buttonOk));
  wrapOnlyWhereNeeded(*box);
  return box;
}

std::unique_ptr<QMessageBox> QtMessages::makeQuestion(std::string_view text, std::string_view title,
                                                      QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, qs(title), qs(text),
                                           QMessageBox::Yes | QMessageBox::No, parent);
  box->button(QMessageBox::Yes)->setText(qs(text::buttonYes));
  box->button(QMessageBox::No)->setText(qs(text::buttonNo));
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  wrapOnlyWhereNeeded(*box);
  return box;
}

// exec() blocks until the box is closed; the temporary pointer then deletes it.
void QtMessages::notice(std::string_view text) { makeNotice(text, parent_)->exec(); }

bool QtMessages::ask(std::string_view text, std::string_view title) {
  return makeQuestion(text, title, parent_)->exec() == QMessageBox::Yes;
}

}  // namespace dorimba::ui
