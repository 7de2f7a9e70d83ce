#pragma once
// The game's windows need an X display.

namespace dorimba::ui {

// Call first thing in main with its arguments, before the application is made; on false, end
// with status 1. The windows centre themselves and sit at fixed places, which a Wayland
// compositor does not let a program do, so the game asks the toolkit for X even in a Wayland
// session, where XWayland serves it: when no platform is chosen, and in place of every Wayland
// one chosen ("wayland", "wayland-egl", or one in a list such as "wayland;xcb"). The platforms
// are read as the toolkit reads them: from QT_QPA_PLATFORM, or from the option -platform (or
// --platform), which wins over it; a list split at ';', each entry a name or "name:arguments",
// the name in any case. A Wayland entry in an option's value is taken out of that value, and
// argv keeps every other argument. When the platform that results is X and no display is named
// (DISPLAY unset, as in a Wayland session without XWayland) it says so in one line and returns
// false. When the display named cannot be opened, or no platform chosen has a plugin, the
// program says so in one line, naming those platforms as they were asked for, and exits with 1
// once the toolkit has found out, instead of the toolkit's abort with its lines on platform
// plugins and reinstalling. Other platforms (such as offscreen) are left as chosen, and every
// other message passes through unchanged.
bool requireXDisplay(int argc, char** argv);

// Call as soon as the application is made. Only its making finds out about the display and the
// plugins; from here on every message, a fatal end too, goes to the toolkit's own handler
// unchanged.
void applicationMade();

}  // namespace dorimba::ui
