/*
 * Shows a message in a small dialog drawn with plain Xlib, on a display connection of its own that
 * is opened and closed within one call. Lay_Out measures the wrapped lines once, and that one
 * Layout is used both by Draw for painting and by In_Button for hit tests, so clicks match what is
 * drawn. Open_Window creates and maps a fixed-size, centred window. Show_Message_Window then runs
 * its own event loop, carrying the button's pressed state from press to release, until a key, the
 * OK button, the window manager's close request or the optional deadline ends it. It then frees
 * everything it made.
 */
#include "platform/screen/message_window.h"

#include <algorithm>
#include <vector>

#include <poll.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/screen/message_lines.h"
#include "platform/screen/window_icon.h"
#include "platform/screen/window_identity.h"

namespace {

const int MARGIN = 16;
const int BUTTON_WIDTH = 88;
// Keeps the dialog and its button readable when the message is only a word or two.
const int MIN_TEXT_WIDTH = 240;
// Passed to Message_Lines as the wrap width in characters; MOST_LINES caps the line count even on
// a tall screen.
const std::size_t COLUMNS = 80;
const std::size_t MOST_LINES = 40;

// Every X server has "fixed"; a larger face reads better where the server has one.
const char* const FONTS[] = {"9x15", "fixed"};

// Window-pixel geometry computed once per message; it is never changed while the window is open.
struct Layout
{
    std::vector<std::string> lines;
    int line_height = 0, ascent = 0;
    int width = 0, height = 0;
    int button_x = 0, button_y = 0, button_height = 0;

    // Half-open ranges: with button_x 100 and BUTTON_WIDTH 88, x 100 to 187 are inside and x 188
    // is not.
    bool In_Button(int x, int y) const
    {
        return x >= button_x && x < button_x + BUTTON_WIDTH && y >= button_y && y < button_y + button_height;
    }
};

struct Colours
{
    unsigned long background, text, button, frame;
};

// Multiplying by 257 spreads 0..255 over X's 16-bit range, so 255 becomes 65535. When the default
// colormap cannot supply the colour, the given black or white pixel is used instead.
unsigned long Colour(Display* display, unsigned red, unsigned green, unsigned blue, unsigned long fallback)
{
    XColor colour{};
    colour.red = static_cast<unsigned short>(red * 257);
    colour.green = static_cast<unsigned short>(green * 257);
    colour.blue = static_cast<unsigned short>(blue * 257);
    if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour)) return fallback;
    return colour.pixel;
}

// Example: a font with ascent 12 and descent 3 gives line_height 15 and button_height 27. On a
// 768-pixel screen, room is (768 - 48 - 27) / 15 = 46, which is clamped to 40 lines. Two lines
// then put the button at y = 16 + 30 + 16 = 62, and the window is 62 + 27 + 16 = 105 tall.
Layout Lay_Out(Display* display, XFontStruct* font, const std::string& message)
{
    Layout layout;
    layout.ascent = font->ascent;
    layout.line_height = font->ascent + font->descent;
    const int screen_height = DisplayHeight(display, DefaultScreen(display));
    layout.button_height = layout.line_height + 12;
    // As many lines as the screen has room for beside the button and the margins.
    const int room = (screen_height - 3 * MARGIN - layout.button_height) / std::max(layout.line_height, 1);
    // The clamp keeps at least one line when the screen leaves no room, which happens when room is
    // 0 or negative.
    layout.lines = Message_Lines(message, COLUMNS, static_cast<std::size_t>(std::clamp<int>(room, 1, MOST_LINES)));
    int text_width = MIN_TEXT_WIDTH;
    for (const std::string& line : layout.lines)
        text_width = std::max(text_width, XTextWidth(font, line.c_str(), static_cast<int>(line.size())));
    layout.width = text_width + 2 * MARGIN;
    // Integer halving: if the width is odd, the button sits one pixel left of the exact centre.
    layout.button_x = (layout.width - BUTTON_WIDTH) / 2;
    layout.button_y = MARGIN + static_cast<int>(layout.lines.size()) * layout.line_height + MARGIN;
    layout.height = layout.button_y + layout.button_height + MARGIN;
    return layout;
}

// Nothing is cleared first: the text is the same on every call, so it lands on its own pixels. The
// button is refilled each time, so its pressed and unpressed looks replace each other.
void Draw(Display* display, Window window, GC gc, XFontStruct* font, const Layout& layout, const Colours& colours,
          bool pressed)
{
    XSetForeground(display, gc, colours.text);
    int y = MARGIN + layout.ascent;
    for (const std::string& line : layout.lines) {
        XDrawString(display, window, gc, MARGIN, y, line.c_str(), static_cast<int>(line.size()));
        y += layout.line_height;
    }
    XSetForeground(display, gc, pressed ? colours.frame : colours.button);
    XFillRectangle(display, window, gc, layout.button_x, layout.button_y, BUTTON_WIDTH, layout.button_height);
    XSetForeground(display, gc, colours.frame);
    // One pixel less in each direction keeps the outline on the filled area's edge pixels.
    XDrawRectangle(display, window, gc, layout.button_x, layout.button_y, BUTTON_WIDTH - 1, layout.button_height - 1);
    XSetForeground(display, gc, pressed ? colours.button : colours.text);
    const char* const label = "OK";
    const int label_width = XTextWidth(font, label, 2);
    // The label's baseline is centred in the button: (27 - 15) / 2 = 6 pixels below its top, plus
    // the ascent.
    XDrawString(display, window, gc, layout.button_x + (BUTTON_WIDTH - label_width) / 2,
                layout.button_y + (layout.button_height - layout.line_height) / 2 + layout.ascent, label, 2);
}

// A fixed-size dialog of the game's, centred, closed by the window manager's button too.
Window Open_Window(Display* display, const Layout& layout, const Colours& colours, Atom close_request)
{
    const int screen = DefaultScreen(display);
    // max(0, ...) pins a window larger than the screen to the top-left corner.
    const int x = std::max(0, (DisplayWidth(display, screen) - layout.width) / 2);
    const int y = std::max(0, (DisplayHeight(display, screen) - layout.height) / 2);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(layout.width),
                                        static_cast<unsigned>(layout.height), 0, colours.frame, colours.background);
    Set_Window_Identity(display, window, Read_Window_Icon());
    XSizeHints* size = XAllocSizeHints();
    if (size) {
        // Equal minimum and maximum sizes ask the window manager not to resize the window;
        // PPosition passes on the centred place.
        size->flags = PPosition | PMinSize | PMaxSize;
        size->x = x;
        size->y = y;
        size->min_width = size->max_width = layout.width;
        size->min_height = size->max_height = layout.height;
        XSetWMNormalHints(display, window, size);
        XFree(size);
    }
    XWMHints* hints = XAllocWMHints();
    if (hints) {
        hints->flags = InputHint | StateHint;
        hints->input = True;
        hints->initial_state = NormalState;
        XSetWMHints(display, window, hints);
        XFree(hints);
    }
    Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
    // With WM_DELETE_WINDOW registered, the close button arrives as a ClientMessage handled in the
    // loop.
    XSetWMProtocols(display, window, &close_request, 1);
    // StructureNotifyMask brings the MapNotify that triggers the focus request; ExposureMask
    // brings the redraws.
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XMapRaised(display, window);
    return window;
}

// The focus is asked for once the window shows; a window manager may refuse it, and
// the error that brings must not end the program.
int Ignore_Error(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

bool Show_Message_Window(const std::string& message, std::chrono::milliseconds close_after)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XFontStruct* font = nullptr;
    // The first font that loads wins; the rest are skipped.
    for (const char* name : FONTS)
        if (!font) font = XLoadQueryFont(display, name);
    // Returning false here leaves no window and no open connection behind.
    if (!font) {
        XCloseDisplay(display);
        return false;
    }
    const int screen = DefaultScreen(display);
    const Colours colours{Colour(display, 0xEE, 0xEE, 0xEE, WhitePixel(display, screen)),
                          BlackPixel(display, screen), Colour(display, 0xCC, 0xCC, 0xCC, WhitePixel(display, screen)),
                          Colour(display, 0x55, 0x55, 0x55, BlackPixel(display, screen))};
    const Layout layout = Lay_Out(display, font, message);
    const Atom close_request = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const Window window = Open_Window(display, layout, colours, close_request);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetFont(display, gc, font->fid);
    // The handler applies to the whole process until it is restored after the loop.
    XErrorHandler previous = XSetErrorHandler(Ignore_Error);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point close_at = Clock::now() + close_after;
    bool pressed = false, open = true;
    while (open) {
        // With a deadline and nothing queued, the loop waits on the connection's socket instead of
        // blocking in XNextEvent. Example: with 5000 ms given and 1200 ms gone, poll waits at most
        // 3800 ms. A 0 result means the time is up; anything else loops back so XPending can read
        // the input.
        if (close_after > close_after.zero() && !XPending(display)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(close_at - Clock::now());
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            if (left.count() <= 0 || poll(&connection, 1, static_cast<int>(left.count())) == 0) break;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            // Asked only once the window is mapped, because focus cannot go to an unmapped window.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            break;
        case Expose:
            // Only the last Expose of a series repaints, and it redraws the whole window once.
            if (event.xexpose.count == 0) Draw(display, window, gc, font, layout, colours, pressed);
            break;
        case KeyPress: {
            const KeySym key = XLookupKeysym(&event.xkey, 0);
            // Index 0 is the key's unshifted symbol; every other key leaves the window open.
            open = key != XK_Return && key != XK_KP_Enter && key != XK_Escape;
            break;
        }
        case ButtonPress:
            // A press anywhere else, or with another button, clears the pressed look.
            pressed = event.xbutton.button == Button1 && layout.In_Button(event.xbutton.x, event.xbutton.y);
            Draw(display, window, gc, font, layout, colours, pressed);
            break;
        case ButtonRelease:
            if (event.xbutton.button != Button1) break;
            // The window closes only if the press and the release both fall on OK, so dragging off
            // the button before releasing cancels the click.
            open = !(pressed && layout.In_Button(event.xbutton.x, event.xbutton.y));
            pressed = false;
            Draw(display, window, gc, font, layout, colours, pressed);
            break;
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == close_request) open = false;
            break;
        default:
            break;
        }
    }
    // XSync collects any errors still due from queued requests while they are being ignored,
    // before the old handler returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    XFreeGC(display, gc);
    XDestroyWindow(display, window);
    XFreeFont(display, font);
    XCloseDisplay(display);
    return true;
}
