#ifndef STRATOFIRE_PLATFORM_SCREEN_WINDOW_FRONT_H
#define STRATOFIRE_PLATFORM_SCREEN_WINDOW_FRONT_H

// A second copy of the game brings the running copy's window to the front rather than open
// one of its own, which a running copy in full screen, holding the keyboard and the pointer,
// would leave the player unable to close.

#include "platform/files/running_window.h"

// True once `running` is found on this process's X server (its display however written),
// still the window of that process, a window of the game's class, and that process a
// running copy of this same program; and brought to the front: a full-screen window
// (override-redirect, which no window manager handles) raised straight away, any other
// by the window manager's activate request (_NET_ACTIVE_WINDOW), or raised straight away
// too where no window manager takes that request. False, having done nothing, otherwise:
// the record is then stale, or was planted to raise another program's window.
bool Bring_To_Front(const RunningWindowTYPE& running);

#endif
