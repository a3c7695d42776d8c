#ifndef STRATOFIRE_TESTS_SUPPORT_X_CLOSE_REQUEST_H
#define STRATOFIRE_TESTS_SUPPORT_X_CLOSE_REQUEST_H

// The message a window manager sends a window when the player clicks its close button
// (WM_DELETE_WINDOW), for tests that play that click on a private X server.

#include <X11/Xlib.h>

inline XEvent Close_Request_For(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return event;
}

#endif
