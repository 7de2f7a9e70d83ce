#pragma once
// The pointer as the window tests move and click it.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>
#include <QtTest>

namespace dorimba::testing {

// The pointer moving over a widget (no button held), at a place inside it.
inline void hover(QWidget* w, QPoint at = QPoint(2, 2)) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// A left click in the middle of a widget.
inline void clickCentre(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace dorimba::testing
