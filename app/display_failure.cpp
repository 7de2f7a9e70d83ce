#include "app/display_failure.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace dorimba::ui {
namespace {

constexpr QLatin1StringView refusedPrefix("could not connect to display");

QtMessageHandler toolkitHandler = nullptr;
std::atomic<bool> displayRefused = false;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1StringView category(context.category ? context.category : "");
  if (category == QLatin1StringView("qt.qpa.xcb") && message.startsWith(refusedPrefix)) {
    displayRefused = true;
    return;
  }
  if (displayRefused) {
    // What follows the refused connection: the plugin that did not load, then the fatal end.
    if (type == QtFatalMsg) {
      const QByteArray display = qgetenv("DISPLAY");
      std::fprintf(stderr, "dorimba: cannot open the display %s\n", display.constData());
      std::fflush(stderr);
      // Still inside the application's constructor: nothing is set up that needs tearing down.
      std::_Exit(1);
    }
    if (category == QLatin1StringView("qt.qpa.plugin")) return;
  }
  toolkitHandler(type, context, message);
}

}  // namespace

bool requireXDisplay() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
  if (platform.isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb");
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("dorimba: the game needs an X display, and DISPLAY is not set\n", stderr);
    return false;
  }
  toolkitHandler = qInstallMessageHandler(handleMessage);
  return true;
}

}  // namespace dorimba::ui
