#pragma once
// How windows come and go. Every use of a window starts from a fresh instance and ends by
// unloading it, which deletes it; nothing here quits the program.

#include <QWidget>

namespace dorimba::ui {

// Shows `next` (a fresh window, deleted when it is unloaded), then unloads `current` (may be null).
void showThenUnload(QWidget* next, QWidget* current);

// Hides the window and deletes it once control is back in the event loop, so a window may
// unload itself from one of its own handlers.
void unload(QWidget* window);

// Shows the window modally and returns when it has been unloaded (or hidden). The window is
// deleted when it is unloaded, as with showThenUnload.
void showModal(QWidget* window);

// Places the window in the middle of the screen it is on (the primary screen before it shows).
void centreOnScreen(QWidget* window);

// Lets pending events (clicks, timer ticks) run, for a loop that must stay responsive.
void letPendingEventsRun();

}  // namespace dorimba::ui
