/*
 * Reads a window's 32-bit property items through Xlib, and uses them to tell whether a window
 * manager runs.
 */
#include "platform/screen/x_properties.h"

#include <X11/Xatom.h>

std::vector<unsigned long> X_Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> items;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // At most 4096 items are read; a property of another type or format yields none.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && actual == type && format == 32) {
        // Xlib hands format-32 items back as longs.
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

bool X_Window_Manager_Runs(Display* display, Window root)
{
    const std::vector<unsigned long> check = X_Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // A value left on the root window by a window manager that has gone, naming a window that is
    // gone or lacks the property, does not count.
    return check.size() == 1 && X_Property(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
}
