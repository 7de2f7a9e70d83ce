/*
 * Shows, replaces and removes windows, relying on deferred deletion so that a window can close
 * itself from its own handler. The modal show runs a nested event loop that ends when the window
 * hides or is destroyed.
 */
#include "common/ui/windows.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace dorimba::ui {
namespace {

// Ends a modal show when its window hides or goes away.
class ModalEnd final : public QObject {
 public:
  explicit ModalEnd(QEventLoop& loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) loop_.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void showThenUnload(QWidget* next, QWidget* current) {
  next->setAttribute(Qt::WA_DeleteOnClose);
  next->show();
  if (current && current != next) unload(current);
}

void unload(QWidget* window) {
  if (!window) return;
  window->hide();
  // Deleting at once would destroy a window whose handler may still be on the call stack.
  window->deleteLater();
}

void showModal(QWidget* window) {
  // The window may be deleted while the loop runs; the guard then becomes null and prevents use of
  // a dangling pointer.
  QPointer<QWidget> guard(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  ModalEnd end(loop);
  window->installEventFilter(&end);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  // A window that hides during show() has already sent its quit, which has no effect on a loop not
  // yet started, so the loop must not be entered then.
  if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (guard) guard->removeEventFilter(&end);
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void letPendingEventsRun() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace dorimba::ui
