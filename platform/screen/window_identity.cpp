#include "platform/screen/window_identity.h"

#include <cstring>
#include <string>

#include <allegro.h>
#include <xalleg.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/screen/window_icon.h"

// The library's icon for the window it makes, as XPM text; not in its headers.
extern "C" void* allegro_icon;

namespace {

// The window whose parent is the root: the one a window manager would manage.
Window Top_Level(Display* display, Window window)
{
    for (;;) {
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
