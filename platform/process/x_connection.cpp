#include "platform/process/x_connection.h"

#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>
#include <unistd.h>

namespace {

void Write_Error(const char* text)
{
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Runs on whichever thread met the broken connection: only write() and _exit() here.
int Lost_Display(Display* display)
{
    Write_Error("stratofire: lost the connection to the X display \"");
    Write_Error(display ? DisplayString(display) : "");
    Write_Error("\"; the game ends\n");
    _exit(1);
}

} // namespace

std::string Library_Start_Failure(const char* library_error)
{
    std::string line = "stratofire: cannot start the Allegro library";
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        line += ": DISPLAY is not set, and the game needs an X display";
    else
        line += std::string(" on the X display \"") + name + "\"";
    if (library_error && *library_error) line += std::string(" (") + library_error + ")";
    return line + "\n";
}

void End_Quietly_When_The_Display_Goes()
{
    XSetIOErrorHandler(Lost_Display);
}
