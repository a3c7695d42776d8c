#ifndef STRATOFIRE_PLATFORM_SCREEN_X_PROPERTIES_H
#define STRATOFIRE_PLATFORM_SCREEN_X_PROPERTIES_H

// What the X server says of its windows where SDL has no call for it: a window's
// properties, and whether a window manager runs.

#include <vector>

#include <X11/Xlib.h>

// The 32-bit items of property `name` of `type` on `window`; none where the window or
// the property is missing.
std::vector<unsigned long> X_Property(Display* display, Window window, const char* name, Atom type);

// A window manager names a window of its own on the root window, which names itself too.
bool X_Window_Manager_Runs(Display* display, Window root);

#endif
