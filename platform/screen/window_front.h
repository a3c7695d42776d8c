#ifndef STRATOFIRE_PLATFORM_SCREEN_WINDOW_FRONT_H
#define STRATOFIRE_PLATFORM_SCREEN_WINDOW_FRONT_H

// A second copy of the game brings the running copy's window to the front rather than open
// one of its own, which a running copy in full screen, holding the keyboard and the pointer,
// would leave the player unable to close.

#include "platform/files/running_window.h"

// True once `running` is found on this process's display, still the window of that process,
// and brought to the front: a full-screen window (which no window manager handles) raised
// straight away, any other by the window manager's activate request (_NET_ACTIVE_WINDOW).
// False, having done nothing, where it is on another display, gone, or no window manager
// that takes the request is running.
bool Bring_To_Front(const RunningWindowTYPE& running);

#endif
