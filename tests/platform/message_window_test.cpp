// The game's own message window on a private X server: what the desktop sees of it, and
// every way a player closes it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/screen/message_window.h"
#include "tests/support/private_x_session.h"
#include "tests/support/x_close_request.h"

using namespace std::chrono_literals;

namespace {

// A property's items (8-bit ones as bytes, 32-bit ones as longs, as Xlib hands them over).
std::vector<unsigned long> Property(Display* display, Window window, const char* name, int& format, Atom& type)
{
    unsigned char* data = nullptr;
    unsigned long count = 0, after = 0;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success && data) {
        for (unsigned long i = 0; i < count; ++i)
            items.push_back(format == 32 ? reinterpret_cast<unsigned long*>(data)[i] : data[i]);
        XFree(data);
    }
    return items;
}

std::string Text_Property(Display* display, Window window, const char* name)
{
    int format = 0;
    Atom type = 0;
    std::string text;
    for (unsigned long c : Property(display, window, name, format, type)) text += static_cast<char>(c);
    return text;
}

class MessageWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display_ = x_.Connection();
        if (!display_) GTEST_SKIP() << "no Xvfb";
    }

    // Shows the message on a thread of its own, as the game's main thread would, and
    // waits for the window to be mapped.
    Window Show(const std::string& message, std::chrono::milliseconds close_after = 0ms)
    {
        shown_ = std::async(std::launch::async,
                            [message, close_after] { return Show_Message_Window(message, close_after); });
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (Window window = Find_Window()) return window;
            std::this_thread::sleep_for(20ms);
        }
        ADD_FAILURE() << "no message window";
        return 0;
    }

    // A mapped child of the root whose class is the game's.
    Window Find_Window()
    {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            XClassHint hint{};
            if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
            if (!XGetClassHint(display_, children[i], &hint)) continue;
            if (std::string(hint.res_class) == "Stratofire") found = children[i];
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        if (children) XFree(children);
        return found;
    }

    // True once Show_Message_Window has returned, having shown the window.
    bool Closed_Within(std::chrono::milliseconds time)
    {
        return shown_.valid() && shown_.wait_for(time) == std::future_status::ready && shown_.get();
    }

    void Send(Window window, long mask, XEvent& event)
    {
        XSendEvent(display_, window, False, mask, &event);
        XFlush(display_);
    }
    void Key(Window window, KeySym key)
    {
        XEvent event{};
        event.xkey.type = KeyPress;
        event.xkey.display = display_;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display_);
        event.xkey.keycode = XKeysymToKeycode(display_, key);
        event.xkey.same_screen = True;
        Send(window, KeyPressMask, event);
    }
    void Click(Window window, int x, int y)
    {
        for (int type : {ButtonPress, ButtonRelease}) {
            XEvent event{};
            event.xbutton.type = type;
            event.xbutton.display = display_;
            event.xbutton.window = window;
            event.xbutton.root = DefaultRootWindow(display_);
            event.xbutton.button = Button1;
            event.xbutton.x = x;
            event.xbutton.y = y;
            event.xbutton.same_screen = True;
            Send(window, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, event);
        }
    }
    void Close_Request(Window window)
    {
        XEvent event = Close_Request_For(display_, window);
        Send(window, NoEventMask, event);
    }
    // The OK button is centred at the foot of the window, a margin above its bottom edge.
    void Click_OK(Window window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, window, &attributes);
        Click(window, attributes.width / 2, attributes.height - 16 - 4);
    }

    // Declared first, gone last: a window left open by a failed test then ends with its
    // server instead of keeping the test waiting.
    std::future<bool> shown_;
    PrivateXSession x_;
    Display* display_ = nullptr;
};

TEST_F(MessageWindow, CarriesTheGamesClassTitleAndIconCentredOnTheScreen)
{
    const Window window = Show("stratofire: Stratofire is already running\n");
    ASSERT_NE(window, 0u);
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(display_, window, &hint));
    EXPECT_STREQ(hint.res_name, "stratofire");
    EXPECT_STREQ(hint.res_class, "Stratofire");
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(Text_Property(display_, window, "WM_NAME"), "Stratofire");
    EXPECT_EQ(Text_Property(display_, window, "_NET_WM_NAME"), "Stratofire");
    int format = 0;
    Atom type = 0;
    const std::vector<unsigned long> icon = Property(display_, window, "_NET_WM_ICON", format, type);
    EXPECT_EQ(type, XA_CARDINAL);
    std::vector<unsigned long> sizes;
    for (std::size_t at = 0; at + 1 < icon.size(); at += 2 + icon[at] * icon[at + 1]) sizes.push_back(icon[at]);
    EXPECT_EQ(sizes, (std::vector<unsigned long>{16, 32, 48, 64, 128}));
    const std::vector<unsigned long> window_type = Property(display_, window, "_NET_WM_WINDOW_TYPE", format, type);
    ASSERT_EQ(window_type.size(), 1u);
    EXPECT_EQ(window_type[0], XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False));

    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display_, window, &attributes));
    EXPECT_NEAR(attributes.x + attributes.width / 2, 320, 1);
    EXPECT_NEAR(attributes.y + attributes.height / 2, 240, 1);
    Key(window, XK_Return);
    EXPECT_TRUE(Closed_Within(10s));
}

// Enter, Esc, a click on OK and the window manager's close button each close it; other
// keys and a click beside the button leave it open.
TEST_F(MessageWindow, ClosesOnEnterEscAClickOnOKAndTheCloseButtonOnly)
{
    struct CloseCase
    {
        const char* what;
        std::function<void(Window)> close;
    };
    const CloseCase cases[] = {
        {"Enter", [this](Window w) { Key(w, XK_Return); }},
        {"Enter of the keypad", [this](Window w) { Key(w, XK_KP_Enter); }},
        {"Esc", [this](Window w) { Key(w, XK_Escape); }},
        {"a click on OK", [this](Window w) { Click_OK(w); }},
        {"the close button", [this](Window w) { Close_Request(w); }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Window window = Show("stratofire: the game's data is missing or incomplete:\n  missing folder \"sound/\"\n");
        ASSERT_NE(window, 0u);
        Key(window, XK_space);
        Key(window, XK_a);
        Click(window, 2, 2);
        EXPECT_FALSE(Closed_Within(300ms)) << "closed before it was asked to";
        c.close(window);
        EXPECT_TRUE(Closed_Within(10s));
        // Gone from the screen before the next one comes.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (Find_Window() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
        ASSERT_EQ(Find_Window(), 0u);
    }
}

// Given a time, it goes by itself once it has passed, whatever comes meanwhile: where
// another program holds the keyboard and the pointer, nothing else may reach it.
TEST_F(MessageWindow, GoesByItselfOnceItsTimeHasPassed)
{
    const auto shown_at = std::chrono::steady_clock::now();
    const Window window = Show("stratofire: Stratofire is already running\n", 1500ms);
    ASSERT_NE(window, 0u);
    Key(window, XK_space);
    Click(window, 2, 2);
    EXPECT_FALSE(Closed_Within(500ms)) << "closed before its time";
    EXPECT_TRUE(Closed_Within(10s));
    EXPECT_GE(std::chrono::steady_clock::now() - shown_at, 1500ms);
}

// Where no display can be opened, nothing is shown and nothing waits.
TEST(MessageWindowWithoutDisplay, ReturnsAtOnce)
{
    const char* kept = std::getenv("DISPLAY");
    const std::string kept_value = kept ? kept : "";
    for (const char* display : {static_cast<const char*>(nullptr), ":4093"}) {
        SCOPED_TRACE(display ? display : "DISPLAY unset");
        if (display) setenv("DISPLAY", display, 1);
        else unsetenv("DISPLAY");
        EXPECT_FALSE(Show_Message_Window("stratofire: a message\n"));
    }
    if (kept) setenv("DISPLAY", kept_value.c_str(), 1);
    else unsetenv("DISPLAY");
}

} // namespace
