#include "platform/screen/window_front.h"

#include <algorithm>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/process/same_program.h"
#include "platform/screen/display_name.h"
#include "platform/screen/window_identity.h"

namespace {

// A window gone between two requests raises an error that must not end the program.
int Ignore_Error(Display*, XErrorEvent*)
{
    return 0;
}

// The 32-bit items of a property of `type`; none where the window or the property is missing.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> items;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && actual == type && format == 32) {
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

bool Belongs_To(Display* display, Window window, long pid)
{
    const std::vector<unsigned long> owner = Property(display, window, "_NET_WM_PID", XA_CARDINAL);
    return owner.size() == 1 && static_cast<long>(owner[0]) == pid;
}

// The class every window of the game carries (window_identity.h).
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

// A window manager announces itself by a window of its own named on the root, and lists the
// requests it takes.
bool Window_Manager_Takes_Activation(Display* display, Window root)
{
    const std::vector<unsigned long> check = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1 || Property(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check) return false;
    const std::vector<unsigned long> supported = Property(display, root, "_NET_SUPPORTED", XA_ATOM);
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
