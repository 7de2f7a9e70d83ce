#include "app/display_failure.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace dorimba::ui {
namespace {

constexpr QLatin1StringView refusedPrefix("could not connect to display");
// The toolkit's warning for a platform it has no plugin for: the name in quotes, then where it
// looked.
constexpr QLatin1StringView missingPluginPrefix("Could not find the Qt platform plugin \"");
constexpr QLatin1StringView missingPluginSuffix("\" in \"");

QtMessageHandler toolkitHandler = nullptr;
std::atomic<bool> displayRefused = false;
// The names of the platforms the toolkit is to try, in its order and as they were asked for,
// and how many of them it has got past. Written only while the application is being made,
// before any other thread runs.
QList<QByteArray> askedNames;
qsizetype namesTried = 0;
// Those it found no plugin for, each in quotes.
QByteArray missingPlatforms;

// Ends the program with one line, still inside the application's constructor, where nothing
// is set up that needs tearing down.
[[noreturn]] void endWithLine(const QByteArray& line) {
  std::fprintf(stderr, "dorimba: %s\n", line.constData());
  std::fflush(stderr);
  std::_Exit(1);
}

// Whether the toolkit's warning is about `name`. It reads the bytes of a name as Latin-1 and
// lowers them before it looks, and quotes that without escaping anything.
bool warnsOf(const QString& message, const QByteArray& name) {
  const QString asRead = QString::fromLatin1(name).toLower();
  return message.startsWith(missingPluginPrefix + asRead + missingPluginSuffix);
}

// Takes the toolkit's warning of a missing plugin as one of the names asked for, the first one
// not yet tried that it is about; false when it is about none of them.
bool noteMissing(const QString& message) {
  for (qsizetype i = namesTried; i < askedNames.size(); ++i) {
    if (!warnsOf(message, askedNames[i])) continue;
    if (!missingPlatforms.isEmpty()) missingPlatforms += ", ";
    missingPlatforms += '"' + askedNames[i] + '"';
    namesTried = i + 1;
    return true;
  }
  return false;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1StringView category(context.category ? context.category : "");
  if (category == QLatin1StringView("qt.qpa.xcb") && message.startsWith(refusedPrefix)) {
    displayRefused = true;
    return;
  }
  // Held back: the next platform of a list may still serve, and if none does the end below
  // names this one in its single line.
  if (category == QLatin1StringView("qt.qpa.plugin") && message.startsWith(missingPluginPrefix) && noteMissing(message))
    return;
  if (type == QtFatalMsg) {
    // What follows the refused connection, or no plugin at all: the toolkit's fatal end.
    if (displayRefused) endWithLine("cannot open the display " + qgetenv("DISPLAY"));
    if (!missingPlatforms.isEmpty()) endWithLine("the toolkit has no platform plugin " + missingPlatforms);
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

// The platforms of a list as the toolkit tries them: split at ';', the empty parts skipped.
QList<QByteArray> entries(const QByteArray& platforms) {
  QList<QByteArray> all;
  for (const QByteArray& platform : platforms.split(';'))
    if (!platform.isEmpty()) all.append(platform);
  return all;
}

// A platform is asked for as "name" or "name:arguments", and the toolkit matches the name to a
// plugin in any case.
QByteArray nameOf(const QByteArray& platform) { return before(platform, ':'); }
bool isWayland(const QByteArray& platform) { return nameOf(platform).toLower().startsWith("wayland"); }

// The platforms asked for, with every Wayland one taken out: a desktop that asks the toolkit
// for Wayland (as many set for every program) still gets the game on X, through XWayland.
// Nothing asked, or only Wayland, is X.
QByteArray platformsWithoutWayland(const QByteArray& asked) {
  QList<QByteArray> kept;
  for (const QByteArray& platform : entries(asked))
    if (!isWayland(platform)) kept.append(platform);
  return kept.isEmpty() ? QByteArray("xcb") : kept.join(';');
}

// The options of the toolkit's that take the next argument as their value, besides -platform;
// -geometry, -title and -icon only while the platform so far starts with "xcb".
bool takesValue(const QByteArray& option, bool xcbSoFar) {
  for (const char* always :
       {"-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"})
    if (option == always) return true;
  return xcbSoFar && (option == "-geometry" || option == "-title" || option == "-icon");
}

// The rewritten values of -platform; a deque, so they stay where argv points for the program's
// life.
std::deque<QByteArray> rewrittenArguments;

// Reads the command line as the toolkit will, starting from the platforms of the variable:
// "-platform NAME" or "--platform NAME" chooses the platforms, the last one winning. Each
// value has its Wayland platforms taken out in place, so the other arguments stay as they were.
// Returns the platforms the toolkit will try.
QByteArray platformsOfCommandLine(int argc, char** argv, QByteArray platforms) {
  for (int i = 1; i < argc; ++i) {
    if (!argv[i] || argv[i][0] != '-') continue;
    const QByteArray option(argv[i][1] == '-' ? argv[i] + 1 : argv[i]);
    if (option == "-platform") {
      if (++i >= argc) break;
      platforms = platformsWithoutWayland(argv[i]);
      if (platforms != argv[i]) argv[i] = rewrittenArguments.emplace_back(platforms).data();
    } else if (takesValue(option, platforms.startsWith("xcb"))) {
      ++i;
    }
  }
  return platforms;
}

}  // namespace

bool requireXDisplay(int argc, char** argv) {
  const QByteArray fromVariable = platformsWithoutWayland(qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_QPA_PLATFORM", fromVariable);
  const QList<QByteArray> platforms = entries(platformsOfCommandLine(argc, argv, fromVariable));
  if (nameOf(platforms.first()).toLower() == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("dorimba: the game needs an X display, and DISPLAY is not set\n", stderr);
    return false;
  }
  for (const QByteArray& platform : platforms) askedNames.append(nameOf(platform));
  toolkitHandler = qInstallMessageHandler(handleMessage);
  return true;
}

void applicationMade() { qInstallMessageHandler(toolkitHandler); }

}  // namespace dorimba::ui
