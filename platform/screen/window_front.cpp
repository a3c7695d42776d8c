#include "platform/screen/window_front.h"

#include <algorithm>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/process/same_program.h"
#include "platform/screen/display_name.h"
#include "platform/screen/game_window.h"
#include "platform/screen/x_properties.h"

namespace {

// A window gone between two requests raises an error that must not end the program.
int Ignore_Error(Display*, XErrorEvent*)
{
    return 0;
}

bool Belongs_To(Display* display, Window window, long pid)
{
    const std::vector<unsigned long> owner = X_Property(display, window, "_NET_WM_PID", XA_CARDINAL);
    return owner.size() == 1 && static_cast<long>(owner[0]) == pid;
}

// The class the game's window carries (game_window.h).
bool Of_The_Games_Class(Display* display, Window window)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint)) return false;
    const bool ours = hint.res_name && hint.res_class && std::string(hint.res_name) == WINDOW_INSTANCE &&
                      std::string(hint.res_class) == WINDOW_CLASS;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return ours;
}

// A window manager lists the requests it takes on the root window.
bool Window_Manager_Takes_Activation(Display* display, Window root)
{
    if (!X_Window_Manager_Runs(display, root)) return false;
    const std::vector<unsigned long> supported = X_Property(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom activate = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    return std::find(supported.begin(), supported.end(), activate) != supported.end();
}

void Ask_To_Activate(Display* display, Window root, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    // Source 2: the player asked for this window, as a pager passes on a click; an
    // application's own request (1) may be refused to keep focus from being stolen.
    event.xclient.data.l[0] = 2;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

bool Bring_To_Front(const RunningWindowTYPE& running)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XErrorHandler previous = XSetErrorHandler(Ignore_Error);
    bool brought = false;
    XWindowAttributes attributes;
    if (Same_Display_Server(running.display, XDisplayString(display)) && Runs_This_Program(running.pid) &&
        Belongs_To(display, running.window, running.pid) && Of_The_Games_Class(display, running.window) &&
        XGetWindowAttributes(display, running.window, &attributes)) {
        // A window manager keeps its own stacking order: it is asked. Without one, and for
        // a window it does not handle (override-redirect), the window is raised here.
        if (!attributes.override_redirect && Window_Manager_Takes_Activation(display, attributes.root))
            Ask_To_Activate(display, attributes.root, running.window);
        else
            XRaiseWindow(display, running.window);
        brought = true;
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return brought;
}
