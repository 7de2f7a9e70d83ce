#pragma once
// Saves a window's picture as <name>.png into the folder named by DORIMBA_SCREENSHOTS, when set.

#include <QDir>
#include <QString>
#include <QWidget>

namespace dorimba::testing {

inline void saveScreenshot(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("DORIMBA_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  window->grab().save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
}

}  // namespace dorimba::testing
