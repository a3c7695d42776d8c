#ifndef STRATOFIRE_PLATFORM_SCREEN_MESSAGE_WINDOW_H
#define STRATOFIRE_PLATFORM_SCREEN_MESSAGE_WINDOW_H

// A small window of the game's own that shows a message with an OK button, for the
// refusals a player started from the desktop's menu would otherwise never see. The
// library has no box of its own on X (it runs the xmessage program, which may not be
// installed, works only once the library has started and carries another class), and
// needs nothing but Xlib, so it serves before the library starts as well as after.

#include <chrono>
#include <string>

// Shows `message` (UTF-8, as written on the terminal; see Message_Lines) in a window
// with the game's class, title and icon, centred on the screen, and returns once the
// player closes it: Enter, Esc, a click on OK, or the window manager's close button; or,
// given a time above 0, once it has passed: where the keyboard and the pointer are held by
// another program, the close button may be all the player can work.
// False at once, showing nothing, when no display can be opened.
bool Show_Message_Window(const std::string& message,
                         std::chrono::milliseconds close_after = std::chrono::milliseconds::zero());

#endif
