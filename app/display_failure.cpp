#include "app/display_failure.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace dorimba::ui {
namespace {

constexpr QLatin1StringView refusedPrefix("could not connect to display");
// The toolkit's warning for a platform it has no plugin for, followed by the name in quotes.
constexpr QLatin1StringView missingPluginPrefix("Could not find the Qt platform plugin \"");

QtMessageHandler toolkitHandler = nullptr;
std::atomic<bool> displayRefused = false;
// The platforms asked for that the toolkit has no plugin for, as it names them. Written only
// while the application is being made, before any other thread runs.
QString missingPlatforms;

// Ends the program with one line, still inside the application's constructor, where nothing
// is set up that needs tearing down.
[[noreturn]] void endWithLine(const QByteArray& line) {
  std::fprintf(stderr, "dorimba: %s\n", line.constData());
  std::fflush(stderr);
  std::_Exit(1);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1StringView category(context.category ? context.category : "");
  if (category == QLatin1StringView("qt.qpa.xcb") && message.startsWith(refusedPrefix)) {
    displayRefused = true;
    return;
  }
  if (category == QLatin1StringView("qt.qpa.plugin") && message.startsWith(missingPluginPrefix)) {
    // Held back: the next platform of a list may still serve, and if none does the end below
    // names this one in its single line.
    const QString rest = message.mid(missingPluginPrefix.size());
    const QString name = rest.left(rest.indexOf(QLatin1Char('"')));
    if (!missingPlatforms.isEmpty()) missingPlatforms += QLatin1StringView(", ");
    missingPlatforms += QLatin1Char('"') + name + QLatin1Char('"');
    return;
  }
  if (type == QtFatalMsg) {
    // What follows the refused connection, or no plugin at all: the toolkit's fatal end.
    if (displayRefused) endWithLine("cannot open the display " + qgetenv("DISPLAY"));
    if (!missingPlatforms.isEmpty())
      endWithLine("the toolkit has no platform plugin " + missingPlatforms.toUtf8());
  }
  // After a refused connection the toolkit's lines on plugins that could not be loaded say
  // nothing more to a player.
  if (displayRefused && category == QLatin1StringView("qt.qpa.plugin")) return;
  toolkitHandler(type, context, message);
}

// The part before the first `separator`, or all of it.
QByteArray before(const QByteArray& text, char separator) {
  const qsizetype at = text.indexOf(separator);
  return at < 0 ? text : text.left(at);
}

// A platform is asked for as "name" or "name:arguments".
bool isWayland(const QByteArray& platform) { return before(platform, ':').startsWith("wayland"); }

// The platforms asked for, with every Wayland one taken out: a desktop that asks the toolkit
// for Wayland (as many set for every program) still gets the game on X, through XWayland.
// Nothing asked, or only Wayland, is X.
QByteArray platformsWithoutWayland(const QByteArray& asked) {
  QList<QByteArray> kept;
  for (const QByteArray& platform : asked.split(';'))
    if (!platform.isEmpty() && !isWayland(platform)) kept.append(platform);
  return kept.isEmpty() ? QByteArray("xcb") : kept.join(';');
}

}  // namespace

bool requireXDisplay() {
  const QByteArray platforms = platformsWithoutWayland(qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_QPA_PLATFORM", platforms);
  toolkitHandler = qInstallMessageHandler(handleMessage);
  if (before(before(platforms, ';'), ':') == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("dorimba: the game needs an X display, and DISPLAY is not set\n", stderr);
    return false;
  }
  return true;
}

}  // namespace dorimba::ui
