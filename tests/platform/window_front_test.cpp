// A second copy brings the running copy's window to the front, on a private X server: a
// full-screen window (override-redirect, no window manager's business) is raised straight
// away, a managed one is handed to the window manager's activate request, and where the
// window is not that copy's, is gone, or no window manager takes the request, nothing is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include "platform/screen/window_front.h"
#include "tests/support/private_x_session.h"

namespace {

class WindowFront : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display_ = x_.Connection();
        if (!display_) GTEST_SKIP() << "no Xvfb";
        root_ = DefaultRootWindow(display_);
    }

    // A mapped top-level window of process `pid`, full screen as the library makes it or managed.
    Window Open(bool full_screen, long pid)
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = full_screen;
        Window window = XCreateWindow(display_, root_, 0, 0, 200, 100, 0, CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect, &attributes);
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        XMapRaised(display_, window);
        XSync(display_, False);
        return window;
    }

    // The root's children from the bottom of the stack to its top.
    std::vector<Window> Stack()
    {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> stack;
        if (XQueryTree(display_, root_, &root, &parent, &children, &count)) stack.assign(children, children + count);
        if (children) XFree(children);
        return stack;
    }

    RunningWindowTYPE Running(Window window, long pid)
    {
        return {x_.Name(), window, pid};
    }

    // This client announces itself as a window manager that takes the activate request,
    // and redirects what other clients ask of the root's children, as one does.
    void Act_As_Window_Manager()
    {
        const Window check = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
        const Atom check_atom = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        for (Window on : {root_, check})
            XChangeProperty(display_, on, check_atom, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&check), 1);
        const Atom supported = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        XChangeProperty(display_, root_, XInternAtom(display_, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&supported), 1);
        XSelectInput(display_, root_, SubstructureRedirectMask);
        XSync(display_, False);
    }

    PrivateXSession x_;
    Display* display_ = nullptr;
    Window root_ = 0;
};

TEST_F(WindowFront, AFullScreenWindowIsRaisedStraightAway)
{
    const long pid = getpid();
    const Window game = Open(true, pid);
    const Window above = Open(true, pid + 1);  // something over it
    ASSERT_EQ(Stack().back(), above);
    EXPECT_TRUE(Bring_To_Front(Running(game, pid)));
    EXPECT_EQ(Stack().back(), game);
}

TEST_F(WindowFront, NothingIsDoneForAWindowThatIsNotTheRunningCopys)
{
    const long pid = getpid();
    const Window game = Open(true, pid);
    const Window managed = Open(false, pid);
    const Window above = Open(true, pid + 1);
    EXPECT_FALSE(Bring_To_Front(Running(game, pid + 1))) << "another process's window";
    RunningWindowTYPE elsewhere = Running(game, pid);
    elsewhere.display = x_.Name() + "1";
    EXPECT_FALSE(Bring_To_Front(elsewhere)) << "on another display";
    EXPECT_FALSE(Bring_To_Front(Running(managed, pid))) << "managed, with no window manager";
    XDestroyWindow(display_, game);
    XSync(display_, False);
    EXPECT_FALSE(Bring_To_Front(Running(game, pid))) << "gone";
    EXPECT_EQ(Stack().back(), above) << "a window was raised";
}

TEST_F(WindowFront, AManagedWindowIsHandedToTheWindowManager)
{
    const long pid = getpid();
    const Window game = Open(false, pid);
    Act_As_Window_Manager();
    EXPECT_TRUE(Bring_To_Front(Running(game, pid)));
    XSync(display_, False);
    XEvent event{};
    bool asked = false;
    while (!asked && XPending(display_)) {
        XNextEvent(display_, &event);
        asked = event.type == ClientMessage &&
                event.xclient.message_type == XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    }
    ASSERT_TRUE(asked) << "no activate request reached the window manager";
    EXPECT_EQ(event.xclient.window, game);
    EXPECT_EQ(event.xclient.data.l[0], 2) << "asked for as the player's own choice";
}

} // namespace
