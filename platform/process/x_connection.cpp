#include "platform/process/x_connection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>
#include <unistd.h>

#include "platform/process/shown_text.h"

namespace {

void Write_Error(const char* text)
{
    ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// The display's name as the message shows it, made before the library opens the display:
// the handler below may not allocate.
char shown_display_name[256];

// Runs on whichever thread met the broken connection: only write() and _exit() here.
int Lost_Display(Display*)
{
    Write_Error("stratofire: lost the connection to the X display \"");
    Write_Error(shown_display_name);
    Write_Error("\"; the game ends\n");
    _exit(1);
}

} // namespace

std::string Display_Start_Failure(const char* sdl_error)
{
    std::string line = "stratofire: cannot open the game's window";
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        line += ": DISPLAY is not set, and the game needs an X display";
    else
        line += std::string(" on the X display \"") + Shown_Text(name) + "\"";
    if (sdl_error && *sdl_error) line += std::string(" (") + Shown_Text(sdl_error) + ")";
    return line + "\n";
}

void End_Quietly_When_The_Display_Goes()
{
    const char* name = std::getenv("DISPLAY");
    const std::string shown = Shown_Text(name ? name : "");
    std::snprintf(shown_display_name, sizeof shown_display_name, "%s", shown.c_str());
    XSetIOErrorHandler(Lost_Display);
}
