#ifndef STRATOFIRE_TESTS_SUPPORT_PRIVATE_X_SESSION_H
#define STRATOFIRE_TESTS_SUPPORT_PRIVATE_X_SESSION_H

// A private X server, this process's DISPLAY pointing at it while this lives (code that
// opens "the" display, as the game's windows do, then finds it), and a connection of the
// test's own to it. What was in DISPLAY before comes back after.

#include <cstdlib>
#include <string>

#include <X11/Xlib.h>

#include "tests/support/private_xvfb.h"

class PrivateXSession
{
public:
    PrivateXSession()
    {
        if (server_.Name().empty()) return;
        const char* display = std::getenv("DISPLAY");
        had_display_ = display != nullptr;
        kept_display_ = display ? display : "";
        setenv("DISPLAY", server_.Name().c_str(), 1);
        connection_ = XOpenDisplay(server_.Name().c_str());
    }
    ~PrivateXSession()
    {
        if (connection_) XCloseDisplay(connection_);
        if (server_.Name().empty()) return;
        if (had_display_) setenv("DISPLAY", kept_display_.c_str(), 1);
        else unsetenv("DISPLAY");
    }
    PrivateXSession(const PrivateXSession&) = delete;
    PrivateXSession& operator=(const PrivateXSession&) = delete;

    const std::string& Name() const { return server_.Name(); }
    // Null where the server could not be started or reached.
    Display* Connection() const { return connection_; }

private:
    PrivateXvfb server_;
    bool had_display_ = false;
    std::string kept_display_;
    Display* connection_ = nullptr;
};

#endif
