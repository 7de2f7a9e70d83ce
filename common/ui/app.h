#pragma once
// What every window shares: the application's set-up, fonts in pixels, the game's colours and
// the conversion of texts between the rules (UTF-8) and Qt.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class QApplication;

namespace dorimba::ui {

// Font faces the windows name, mapped to the installed IPA faces so every text shows in one face.
inline constexpr std::string_view gothicFamily = "ＭＳ ゴシック";
inline constexpr std::string_view minchoFamily = "ＭＳ 明朝";

// Font substitutions, the program's name and no quitting when the last window closes: the
// program ends only through an explicit quit.
void setUpApplication(QApplication& app);
// The substitutions alone (also for tests that make their own application).
void installFontSubstitutions();

// Point sizes as pixels at 96 dots per inch, so fixed layouts hold on a screen of any density.
int pointsToPixels(double points);
QFont gameFont(std::string_view family, double points, bool bold = false);

// The layouts give places in twips, 15 to a pixel.
constexpr int twipsToPixels(int twips) { return twips / 15; }
constexpr QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A colour written &H00BBGGRR& (blue in the high byte, red in the low one).
inline QColor bgrColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                         static_cast<int>((bgr >> 16) & 0xFF));
}
// The system's colours of a window's inside and of its text, as text boxes and lists show them:
// white and black on a usual desktop, the user's choice on another.
QColor systemWindowBackground();
QColor systemWindowText();

// The colour as &H00BBGGRR&, for rules that compare colours as numbers.
std::uint32_t toBgr(const QColor& colour);

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

}  // namespace dorimba::ui
