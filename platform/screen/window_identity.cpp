#include "platform/screen/window_identity.h"

#include <climits>
#include <cstring>
#include <string>

#include <unistd.h>

#include <allegro.h>
#include <xalleg.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/screen/window_icon.h"

// The library's icon for the window it makes, as XPM text; not in its headers.
extern "C" void* allegro_icon;

namespace {

// The library's top-level window: its full-screen window or its managed one, whichever
// holds the drawing window; else the one whose parent is the root. Not a frame a window
// manager put around it.
Window Top_Level(Display* display, Window window)
{
    for (;;) {
        if (window == _xwin.fs_window || window == _xwin.wm_window) return window;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

} // namespace

void Set_Window_Identity(Display* display, Window window, const std::vector<unsigned long>& icon)
{
    // XClassHint takes non-const strings, which it does not change.
    std::string instance = WINDOW_INSTANCE, window_class = WINDOW_CLASS;
    XClassHint hint{instance.data(), window_class.data()};
    XSetClassHint(display, window, &hint);
    XStoreName(display, window, WINDOW_TITLE);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(WINDOW_TITLE), static_cast<int>(std::strlen(WINDOW_TITLE)));
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        char* name = host;
        XTextProperty machine{};
        if (XStringListToTextProperty(&name, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    if (!icon.empty())
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                        static_cast<int>(icon.size()));
}

void Name_Library_Window()
{
    xwin_set_window_name(WINDOW_INSTANCE, WINDOW_CLASS);
    // The library's own logo otherwise, for window managers that look at WM_HINTS only.
    static std::vector<std::string> xpm;
    static std::vector<char*> lines;
    xpm = Icon_Xpm(Read_Window_Icon(), 48);
    if (xpm.empty()) return;
    lines.clear();
    for (std::string& line : xpm) lines.push_back(line.data());
    allegro_icon = lines.data();
}

void Mark_Library_Window()
{
    set_window_title(WINDOW_TITLE);
    const std::vector<unsigned long> icon = Read_Window_Icon();
    // The library's input thread shares the connection.
    XLOCK();
    if (_xwin.display && _xwin.window) {
        Set_Window_Identity(_xwin.display, Top_Level(_xwin.display, _xwin.window), icon);
        XFlush(_xwin.display);
    }
    XUNLOCK();
}

RunningWindowTYPE Library_Window()
{
    RunningWindowTYPE running;
    running.pid = getpid();
    XLOCK();
    if (_xwin.display && _xwin.window) {
        running.display = XDisplayString(_xwin.display);
        running.window = Top_Level(_xwin.display, _xwin.window);
    }
    XUNLOCK();
    return running;
}
