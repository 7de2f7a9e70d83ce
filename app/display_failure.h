#pragma once
// A start on a display that cannot be opened.

namespace dorimba::ui {

// Call first thing in main, before the application is made. When the X display named by
// DISPLAY cannot be opened, the program says so in one line and exits with 1, instead of the
// toolkit's abort with its lines on platform plugins and reinstalling. Starts on another
// platform (QT_QPA_PLATFORM such as offscreen) are left alone, and every other message passes
// through unchanged.
void reportUnopenableDisplay();

}  // namespace dorimba::ui
