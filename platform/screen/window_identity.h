#ifndef STRATOFIRE_PLATFORM_SCREEN_WINDOW_IDENTITY_H
#define STRATOFIRE_PLATFORM_SCREEN_WINDOW_IDENTITY_H

// What the desktop knows the game's windows by: their class (the desktop entry's
// StartupWMClass names it, so docks match the window to its menu entry), their title and
// their icon. Every window the game opens carries all three.

#include <vector>

#include <X11/Xlib.h>

#include "platform/files/running_window.h"

inline constexpr const char* WINDOW_INSTANCE = "stratofire";
inline constexpr const char* WINDOW_CLASS = "Stratofire";
inline constexpr const char* WINDOW_TITLE = "Stratofire";

// Class (WM_CLASS), title (WM_NAME and _NET_WM_NAME), this process and its machine
// (_NET_WM_PID, WM_CLIENT_MACHINE) and, unless it is empty, the icon (_NET_WM_ICON, values
// as Read_Window_Icon gives them) of `window`.
void Set_Window_Identity(Display* display, Window window, const std::vector<unsigned long>& icon);

// Before install_allegro, which makes the window of a windowed mode: the library gives
// it the class from the start, when window managers and docks look at it, and the game's
// icon (48 pixels) in its WM_HINTS, for window managers that do not read _NET_WM_ICON.
void Name_Library_Window();
// After set_gfx_mode: the title, and what the library does not set, on the top-level
// window of the screen it opened (in full screen, a window of its own without a class).
void Mark_Library_Window();
// Where that window is, for a second copy to find it: the display, the top-level window, this process.
RunningWindowTYPE Library_Window();

#endif
