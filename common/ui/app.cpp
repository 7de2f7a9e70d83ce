/*
 * Sets up the application once and supplies windows with pixel-sized fonts, desktop colours and
 * colour numbers; the default font takes the same point-to-pixel path as every gameFont call.
 */
#include "common/ui/app.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>

#include <cmath>

#include "common/texts.h"

namespace dorimba::ui {

void installFontSubstitutions() {
  QFont::insertSubstitution(qs(gothicFamily), QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(qs(minchoFamily), QStringLiteral("IPAMincho"));
}

void setUpApplication(QApplication& app) {
  installFontSubstitutions();
  app.setApplicationName(qs(text::programTitle));
  app.setQuitOnLastWindowClosed(false);
  app.setFont(gameFont(gothicFamily, 9.75));
}

// Rounds to the nearest pixel: 9.75 points give exactly 13, and 10 points (13.33) also give 13.
int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont gameFont(std::string_view family, double points, bool bold) {
  QFont font(qs(family));
  font.setPixelSize(pointsToPixels(points));
  font.setBold(bold);
  return font;
}

// Read from the palette at each call, so a later palette change shows only in colours fetched
// afterwards.
QColor systemWindowBackground() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor systemWindowText() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Text); }

// Undoes bgrColor and drops alpha: red 255, green 128, blue 0 give 0x0080FF.
std::uint32_t toBgr(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
         (static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace dorimba::ui
