// A second copy brings the running copy's window to the front, on a private X server: a
// full-screen window (override-redirect, no window manager's business) is raised straight
// away, a managed one is handed to the window manager's activate request, or raised where
// no window manager takes it; and where the window is not the game's (its class), not
// that copy's, the copy is no running copy of this program, or the window is gone,
// nothing is done. The test program stands in for the game: its own pid is a running
// copy of the program that asks.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/screen/window_front.h"
#include "platform/screen/game_window.h"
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

    // A mapped top-level window of process `pid`, full screen as the library makes it or
    // managed, with the game's class unless another is given.
    Window Open(bool full_screen, long pid, const char* instance = WINDOW_INSTANCE, const char* window_class = WINDOW_CLASS)
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = full_screen;
        Window window = XCreateWindow(display_, root_, 0, 0, 200, 100, 0, CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect, &attributes);
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        std::string instance_text = instance, class_text = window_class;
        XClassHint hint{instance_text.data(), class_text.data()};
        XSetClassHint(display_, window, &hint);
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

    // The child has replaced this program with another (until then it is a copy of this one).
    static bool Runs_Other_Program(pid_t child)
    {
        char mine[4096] = {}, its[4096] = {};
        const std::string path = "/proc/" + std::to_string(child) + "/exe";
        return readlink("/proc/self/exe", mine, sizeof mine - 1) > 0 && readlink(path.c_str(), its, sizeof its - 1) > 0 &&
               std::string(mine) != its;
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

// The display as the record names it may be written otherwise than this copy's: the same
// server all the same.
TEST_F(WindowFront, TheSameDisplayWrittenOtherwiseIsTheSameServer)
{
    const long pid = getpid();
    const Window game = Open(true, pid);
    for (const std::string& name : {x_.Name() + ".0", "unix" + x_.Name(), "unix/" + x_.Name() + ".1"}) {
        SCOPED_TRACE(name);
        const Window above = Open(true, pid);
        ASSERT_EQ(Stack().back(), above);
        RunningWindowTYPE running = Running(game, pid);
        running.display = name;
        EXPECT_TRUE(Bring_To_Front(running));
        EXPECT_EQ(Stack().back(), game);
    }
}

// With no window manager to ask, an ordinary top-level window (the full-screen window of a
// game that covers the screen itself) is raised straight away too.
TEST_F(WindowFront, AManagedWindowWithNoWindowManagerIsRaisedStraightAway)
{
    const long pid = getpid();
    const Window game = Open(false, pid);
    const Window above = Open(false, pid);
    ASSERT_EQ(Stack().back(), above);
    EXPECT_TRUE(Bring_To_Front(Running(game, pid)));
    EXPECT_EQ(Stack().back(), game);
}

TEST_F(WindowFront, NothingIsDoneForAWindowThatIsNotTheRunningCopys)
{
    const long pid = getpid();
    const Window game = Open(true, pid);
    const Window other_class = Open(true, pid, "xterm", "XTerm");
    const Window no_class = Open(true, pid, "", "");
    // A running process of another program, whose window claims the game's class.
    const pid_t sleeper = fork();
    if (sleeper == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(sleeper, 0);
    const Window other_program = Open(true, sleeper);
    const Window above = Open(true, pid + 1);
    EXPECT_FALSE(Bring_To_Front(Running(game, pid + 1))) << "another process's window";
    EXPECT_FALSE(Bring_To_Front(Running(other_class, pid))) << "a window of another class";
    EXPECT_FALSE(Bring_To_Front(Running(no_class, pid))) << "a window without the game's class";
    for (int tries = 0; tries < 100 && !Runs_Other_Program(sleeper); ++tries) usleep(10000);
    EXPECT_FALSE(Bring_To_Front(Running(other_program, sleeper))) << "a process of another program";
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
    EXPECT_FALSE(Bring_To_Front(Running(other_program, sleeper))) << "a process that has ended";
    RunningWindowTYPE elsewhere = Running(game, pid);
    elsewhere.display = x_.Name() + "1";
    EXPECT_FALSE(Bring_To_Front(elsewhere)) << "on another display";
    elsewhere.display = "localhost" + x_.Name();
    EXPECT_FALSE(Bring_To_Front(elsewhere)) << "over the network, which may reach another server";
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
