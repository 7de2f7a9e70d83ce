/*
 * Shows the game's name and two clickable labels, and turns mouse events on them into calls to
 * TitleRules. The labels are plain QLabels, so an event filter on the window catches their moves
 * and releases. After such a call showState copies captions and highlight from the rules' state,
 * unless that state says the title has closed, in which case the window unloads.
 */
#include "league/ui/title_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "common/texts.h"
#include "common/ui/app.h"
#include "common/ui/windows.h"

namespace dorimba::ui {
namespace {

// Blue is the high byte here too: 0x80FFFF is full red and green with half blue, a pale yellow.
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLightYellow = 0x80FFFF;

QString colourStyle(std::uint32_t bgr) { return QStringLiteral("color: %1;").arg(bgrColor(bgr).name()); }

QLabel* choiceLabel(QWidget* parent, int top) {
  auto* label = new QLabel(parent);
  label->setGeometry(twipsRect(3360, top, 2295, 495));
  label->setFont(gameFont(gothicFamily, 20.25));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without tracking, Qt sends move events only while a button is held, and pointing at a choice
  // would not light it.
  label->setMouseTracking(true);
  return label;
}

}  // namespace

TitleWindow::TitleWindow(const DataFolder& folder, Session& session, Messages& messages, TitleExits& exits,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), rules_(folder, session, messages, exits) {
  setWindowTitle(qs(text::gameTitle));
  setFixedSize(twipsToPixels(8835), twipsToPixels(5220));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, bgrColor(kGreen));
  setPalette(p);

  name_ = new QLabel(qs(text::gameTitle), this);
  name_->setFont(gameFont(minchoFamily, 36));
  name_->setStyleSheet(colourStyle(kWhite));
  name_->setAlignment(Qt::AlignCenter);
  // width() is already right because setFixedSize ran above.
  name_->setGeometry(0, twipsToPixels(600), width(), twipsToPixels(1200));

  first_ = choiceLabel(this, 2520);
  second_ = choiceLabel(this, 3480);
  first_->installEventFilter(this);
  second_->installEventFilter(this);

  centreOnScreen(this);
  // Loading comes before the first showState, which takes both captions from the rules' state.
  rules_.load();
  showState();
}

// Moves off the labels are not reported to the rules, so the choice last pointed at stays lit.
bool TitleWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool onFirst = watched == first_;
  if (watched != first_ && watched != second_) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::MouseMove) {
    rules_.pointerOver(onFirst ? TitleChoice::first : TitleChoice::second);
    showState();
  } else if (event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (onFirst)
      rules_.clickFirst();
    else
      rules_.clickSecond();
    // A click may have opened another window. Returning true then stops the event here, so the
    // label of an unloaded window does not process it.
    if (rules_.state().closed) {
      unload(this);
      return true;
    }
    showState();
  }
  return QWidget::eventFilter(watched, event);
}

void TitleWindow::closeEvent(QCloseEvent* event) {
  // Only a window manager closes this window (its own unload hides it): the program ends and
  // takes the window with it, so the close itself is refused.
  event->ignore();
  rules_.closeRequested();
}

// Both labels are restyled together, so lighting one also turns the other back to white.
void TitleWindow::showState() {
  const TitleState& s = rules_.state();
  first_->setText(qs(s.firstCaption));
  second_->setText(qs(s.secondCaption));
  first_->setStyleSheet(colourStyle(s.lit == TitleChoice::first ? kLightYellow : kWhite));
  second_->setStyleSheet(colourStyle(s.lit == TitleChoice::second ? kLightYellow : kWhite));
}

}  // namespace dorimba::ui
